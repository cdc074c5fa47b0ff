/*
 * Shows a notice's image by trying the file in the writable folder first and the web second.
 * LoadTexture checks the name, awaits GetLocalTexture and, when that yields nothing, awaits
 * DownLoadTexture, which goes through the shared WebTextureCache and checks the digest. Results
 * travel back through callbacks that fill locals of the awaiting routine. A local file with the
 * wrong digest or an undecodable body is deleted during the lookup, before the download starts.
 */
#include "core/ui/ZuTextureLoader.h"

#include <exception>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/CoreServer.h"
#include "core/config/OvikFileHandler.h"
#include "core/log/ZuLogger.h"
#include "core/text/SupportLanguage.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Files.h"
#include "platform/lib/Format.h"
#include "platform/lib/UrlEncoding.h"
#include "platform/lib/Utf16.h"

namespace {

void DeleteLocal(const std::string& path) {
    try {
        pf::Files::Delete(path);
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
    }
}

} // namespace

bool ZuTextureLoader::IsSafeImageName(std::string_view fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") return false;
    // Not UTF-8: the address (decoded by the server as UTF-8) would name
    // another file than the local copy.
    if (!pf::IsValidUtf8(fileName)) return false;
    // The length 3 is given because a view built from the bare literal would stop at the NUL and
    // miss it.
    return fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string ZuTextureLoader::GetLocalPath(std::string_view fileName) {
    // GetLocalTexture and DownLoadTexture take the empty path as a refusal, so the name check also
    // holds when they are called directly.
    if (!IsSafeImageName(fileName)) return {};
    return OvikFileHandler::GetWritablePath() + "/" + std::string(fileName);
}

std::string ZuTextureLoader::GetDowloadURL(const TextureInfo& info) {
    std::string root;
    if (auto* server = dw::RoleOf<dw::CoreServer>()) root = server->WebResourceUrl();
    // One trailing slash is dropped because the format below adds its own. Without a server role
    // the root stays empty and the result starts with "/Promotion/".
    if (!root.empty() && root.back() == '/') root.pop_back();
    const std::string language =
        SupportLanguageExtension::Name(SupportLanguageExtension::FromAppLanguageCode(info.locale));
    return pf::Format("{0}/Promotion/{1}/{2}", root, language, pf::EscapePathSegment(info.imageName));
}

pf::Routine ZuTextureLoader::LoadTexture(TextureInfo info, SetTextureCallback setTextureCallback,
                                         bool ignoreTextureAfterUpdate) {
    if (!IsSafeImageName(info.imageName)) {
        ZuLogger::LogError("[TextureLoader.LoadTexture] refused image name \"" + info.imageName +
                           "\": not a single file name");
        if (setTextureCallback) setTextureCallback(nullptr);
        co_return;
    }
    pf::Texture2D* local = nullptr;
    co_await GetLocalTexture(info, [&local](pf::Texture2D* texture) { local = texture; });
    if (local) {
        if (setTextureCallback) setTextureCallback(local);
        co_return;
    }
    std::optional<WebTextureCache::WebTexture> record;
    // false leaves out the cache's timeOut limit, so only the kRequestTimeoutMs given to the
    // request applies.
    co_await DownLoadTexture(GetDowloadURL(info), info, false,
                             [&record](const WebTextureCache::WebTexture& got) { record = got; });
    if (record) {
        // Null after a failed download or a digest mismatch, since both deliver an empty record.
        // Otherwise the texture is the one held in the cache and shared with later calls for this
        // address, unlike a local copy, which is created anew per call.
        if (setTextureCallback) setTextureCallback(record->texture.Get());
    } else {
        ZuLogger::LogError("Failed download  texture");
        if (ignoreTextureAfterUpdate && setTextureCallback) setTextureCallback(nullptr);
    }
}

pf::Routine ZuTextureLoader::GetLocalTexture(TextureInfo info, TextureCallback callback) {
    const std::string path = GetLocalPath(info.imageName);
    if (path.empty() || !pf::Files::Exists(path)) {
        if (callback) callback(nullptr);
        co_return;
    }
    ZuLogger::Debug("[TextureLoader.GetLocalTexture] localTexture exist");
    ZuLogger::Debug("[TextureLoader.GetLocalTexture]  loading local texture ");
    bool isDone = false;
    std::optional<std::vector<std::uint8_t>> bytes;
    // The answer may come before ReadFile returns or frames later; the loop below covers both. A
    // read without data leaves bytes empty and the file in place.
    OvikFileHandler::ReadFile(path, [&](const std::optional<std::vector<std::uint8_t>>& read) {
        bytes = read;
        isDone = true;
    });
    while (!isDone) co_await pf::NextFrame{};
    ZuLogger::Debug(std::string("[TextureLoader.GetLocalTexture] isDone = ") + (isDone ? "True" : "False"));
    pf::Texture2D* texture = nullptr;
    if (bytes) {
        // An empty digest accepts whatever copy is there. Otherwise the comparison is exact, so a
        // digest in upper-case hex does not match and the file is deleted.
        if (info.imageHash.empty() || info.imageHash == GetTextureHash(*bytes)) {
            ZuLogger::Debug("[TextureLoader.GetLocalTexture] matched hash");
            texture = pf::Texture2D::Create(2, 2, pf::TextureFormat::RGB24, false);
            if (!texture->LoadImage(*bytes)) {
                ZuLogger::LogError("[TextureLoader.GetLocalTexture] not an image, removed: " + path);
                pf::DestroyImmediate(texture);
                texture = nullptr;
                DeleteLocal(path);
            }
        } else {
            ZuLogger::Debug("[TextureLoader.GetLocalTexture] not matched hash -> have to update");
            DeleteLocal(path);
        }
    }
    if (callback) callback(texture);
}

pf::Routine ZuTextureLoader::DownLoadTexture(std::string url, TextureInfo info, bool isCheckTimeOut,
                                             RecordCallback callback) {
    ZuLogger::Debug("[TextureLoader.DownLoadTexture] url = {0}", url);
    const std::string path = GetLocalPath(info.imageName);
    WebTextureCache* cache = path.empty() ? nullptr : WebTextureCache::Instance();
    std::optional<WebTextureCache::WebTexture> record;
    if (cache) {
        co_await cache->DownLoadTexture(url, path, isCheckTimeOut,
                                        [&record](const std::optional<std::string>&,
                                                  const WebTextureCache::WebTexture& got) { record = got; });
    }
    if (!record || !record->texture) {
        if (callback) callback(WebTextureCache::WebTexture{});
        co_return;
    }
    ZuLogger::Debug("[TextureLoader.DownLoadTexture] server hash = " + info.imageHash +
                    " / downloaded texture hash = " + record->hash);
    // Unlike in the local lookup, an empty digest is refused here. The image itself stays in the
    // cache, so a later call for the address gets the same bytes without a new request.
    if (info.imageHash.empty() || info.imageHash != record->hash) {
        ZuLogger::LogError("[TextureLoader.DownLoadTexture] hashString not matched");
        if (callback) callback(WebTextureCache::WebTexture{});
        co_return;
    }
    // A fresh download has just written this file, so a difference is mainly met when the cache
    // answered from memory, which leaves the disk untouched. A missing file is not written here.
    if (pf::Files::Exists(path)) {
        ZuLogger::Debug("[TextureLoader.DownLoadTexture] already exist localFile");
        const auto storedBytes = OvikFileHandler::ReadFileBytes(path);
        // An unreadable file gives "", which no 40-digit hash equals, so it is replaced too.
        const std::string stored = storedBytes ? GetTextureHash(*storedBytes) : std::string();
        if (stored != record->hash) {
            ZuLogger::Debug("[TextureLoader.DownLoadTexture] downloaded texture hash  = " + record->hash + " / " + stored);
            ZuLogger::Debug("[TextureLoader.DownLoadTexture] not matched hash => update localFile");
            DeleteLocal(path);
            if (record->bytes) OvikFileHandler::WriteFile(path, std::span<const std::uint8_t>(*record->bytes));
        }
    }
    if (callback) callback(*record);
}
