/*
 * Fetches an image over HTTP into a file, reads the file back, decodes it and keeps hash, texture
 * and bytes in memory by address. DownLoadTexture is a coroutine that polls the request once a
 * frame; a failure on the way sets error, while outcome holds the detail for the log. Success and
 * failure meet at the end, where the request is closed, a failed download's file is removed and
 * the callback runs. Only successes enter the cache, so a failed address is requested again on the
 * next call.
 */
#include "core/ui/WebTextureCache.h"

#include <exception>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/CoreServer.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Files.h"

namespace {

// Disposes the request when the routine ends by any path, also when its host
// is destroyed while the exchange runs: no worker is left writing the file.
struct RequestGuard {
    std::shared_ptr<dw::IWebFileRequest> request;
    // Leaves request empty, so the destructor's call after an explicit Close does nothing.
    // Exceptions are logged here because one escaping the destructor would end the program.
    void Close() {
        if (!request) return;
        try {
            request->Dispose();
        } catch (const std::exception& e) {
            ZuLogger::LogException(e);
        }
        request.reset();
    }
    ~RequestGuard() { Close(); }
};

// Swallows the failure after logging it, so DownLoadTexture still reaches its callback.
void RemoveFile(const std::string& path) {
    try {
        pf::Files::Delete(path);
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
    }
}

} // namespace

void WebTextureCache::Start() { pf::DontDestroyOnLoad(gameObject()); }

std::string WebTextureCache::GetTextureHash(std::span<const std::uint8_t> bytes) {
    return pf::Digest::LowerHex(pf::Digest::Sha1(bytes));
}

pf::Routine WebTextureCache::DownLoadTexture(std::string url, std::string filePath, bool isCheckTimeOut,
                                             DownloadCallback callback) {
    if (auto cached = imageCache.find(url); cached != imageCache.end()) {
        if (callback) callback(std::nullopt, cached->second);
        co_return;
    }
    const pf::Ref<WebTextureCache> self(this);
    RequestGuard guard;
    std::string outcome = "no HTTP layer";
    if (auto* server = dw::RoleOf<dw::CoreServer>()) {
        try {
            guard.request = server->OpenWebFileRequest(url, filePath, kRequestTimeoutMs);
        } catch (const std::exception& e) {
            outcome = e.what();
        }
    }
    std::optional<std::string> error;
    WebTexture record;
    if (!guard.request) {
        error = "failed";
    } else {
        float timer = 0;
        while (!guard.request->IsFinished()) {
            co_await pf::NextFrame{};
            // The component may be gone after the wait. Leaving here avoids touching its members,
            // and the guard's destructor disposes the request; the callback is not run.
            if (!self) co_return;
            timer += pf::Time::DeltaTime();
            // timer adds up frame times and must exceed the limit: with timeOut 3 and frames of
            // 0.5 s, the sixth frame gives 3.0 and goes on, the seventh gives 3.5 and stops.
            if (isCheckTimeOut && timer > timeOut) {
                ZuLogger::LogError("[WebTextureCache.OnDownload] Time Out!");
                error = "Time out";
                outcome = "no answer within " + std::to_string(timeOut) + " s";
                break;
            }
        }
        if (!error) {
            const bool ok = guard.request->IsOK();
            outcome = guard.request->Outcome();
            ZuLogger::DebugHighlight(std::string("[WebTextureCache.OnDownload] complate download / result scucess = ") +
                                     (ok ? "True" : "False"));
            if (ok) {
                auto bytes = std::make_shared<std::vector<std::uint8_t>>();
                try {
                    *bytes = pf::Files::ReadAllBytes(filePath);
                } catch (const std::exception& e) {
                    outcome = e.what();
                }
                pf::Texture2D* texture = nullptr;
                if (!bytes->empty()) {
                    texture = pf::Texture2D::Create(0, 0, pf::TextureFormat::ARGB32, false);
                    if (!texture->LoadImage(*bytes)) {
                        pf::DestroyImmediate(texture);
                        texture = nullptr;
                        outcome = "the body (" + std::to_string(bytes->size()) + " bytes) is not a PNG or JPEG image";
                    }
                } else if (outcome == guard.request->Outcome()) {
                    // A read that threw has already put its message in outcome, which then differs
                    // from the request's text and is kept.
                    outcome = "empty body";
                }
                if (texture) {
                    // Hashed before the move below empties bytes. The record and its cached copy
                    // then share one buffer.
                    record.hash = GetTextureHash(*bytes);
                    record.texture = pf::Ref<pf::Texture2D>(texture);
                    record.bytes = std::move(bytes);
                    imageCache.emplace(url, record);
                } else {
                    error = "failed";
                }
            } else {
                error = "failed";
            }
        }
    }
    // Stopped and freed before anything else, so no worker moves a body to
    // the file afterwards.
    guard.Close();
    if (error) {
        ZuLogger::LogError("[WebTextureCache.OnDownload] " + *error + ": " + url + " (" + outcome + ")");
        if (!filePath.empty() && pf::Files::Exists(filePath)) RemoveFile(filePath);
        record = WebTexture{};
    }
    if (callback) callback(error, record);
}
