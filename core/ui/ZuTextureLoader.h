#pragma once
// Turns a notice's image into a displayed texture: the local copy in the
// writable folder when its SHA-1 digest fits the notice, else a download from
// the web resource server through WebTextureCache.
//
// Screens (the notice popup, the draw screen, the pick-up banner, the start
// screen's promotion step) carry this component and start its routines on
// their own component; a routine ends without calling back when its host goes.
//
// Decided:
// - The image name comes from the server and becomes a file name: only a
//   single path segment of UTF-8 is accepted (not empty, not "." or "..", no
//   "/", "\" or NUL). Any other name is refused with an error line: no local copy is
//   looked at, nothing is downloaded, and the callback gets no texture, as
//   after a failed download. In the address the name is percent-encoded as
//   one path segment.
// - One "/" joins the web resource root and "Promotion", whether or not the
//   root ends with one.
// - A local copy that does not decode as an image is no copy: it is deleted,
//   as one with the wrong digest is, and the image is downloaded.
// - After a download whose digest matches, a local copy with other bytes is
//   replaced by the downloaded bytes (kept in the cache's record).
//
// Notices are the data model's records: the Notice forms take any record with
// the fields locale, bigSizeImage and imageHash.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/ui/WebTextureCache.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Texture2D;
}

class ZuTextureLoader : public pf::ScriptBehaviour {
public:
    struct TextureInfo {
        std::string locale;    // app language code of the notice ("ko")
        std::string imageName; // file name on the server and in the local folder
        std::string imageHash; // SHA-1, 40 lower-case hex digits; may be empty
    };
    using SetTextureCallback = std::function<void(pf::Texture2D*)>;
    using TextureCallback = std::function<void(pf::Texture2D*)>;
    using RecordCallback = std::function<void(const WebTextureCache::WebTexture&)>;

    template <class Notice>
    static TextureInfo ConvertNoticeToTextureInfo(const Notice& notice) {
        return TextureInfo{notice.locale, notice.bigSizeImage, notice.imageHash};
    }

    // "{root}/Promotion/{language name}/{image name}".
    static std::string GetDowloadURL(const TextureInfo& info);
    template <class Notice>
    static std::string GetDowloadURL(const Notice& notice) {
        return GetDowloadURL(ConvertNoticeToTextureInfo(notice));
    }

    // The writable folder + "/" + the name; "" for a refused name.
    static std::string GetLocalPath(std::string_view fileName);
    // A single path segment that may name a file of the writable folder.
    static bool IsSafeImageName(std::string_view fileName);

    // Shows one image (local copy, else download). ignoreTextureAfterUpdate:
    // when no download record arrives at all, still call back with none.
    pf::Routine LoadTexture(TextureInfo info, SetTextureCallback setTextureCallback, bool ignoreTextureAfterUpdate);
    // The same for a notice, run as a routine of this component and awaited.
    template <class Notice>
        requires(!std::is_same_v<Notice, TextureInfo>)
    pf::Routine LoadTexture(Notice notice, SetTextureCallback setTextureCallback, bool ignoreTextureAfterUpdate) {
        pf::RoutineHandle handle = StartRoutine(
            LoadTexture(ConvertNoticeToTextureInfo(notice), std::move(setTextureCallback), ignoreTextureAfterUpdate));
        co_await handle;
    }

    // The local copy as a new texture, or none (missing, empty, unreadable,
    // wrong digest: the last deleted).
    pf::Routine GetLocalTexture(TextureInfo info, TextureCallback callback);
    // The download; the callback always gets a record (an empty one after a
    // failure or a digest that does not match).
    pf::Routine DownLoadTexture(std::string url, TextureInfo info, bool isCheckTimeOut, RecordCallback callback);

    static std::string GetTextureHash(std::span<const std::uint8_t> bytes) {
        return WebTextureCache::GetTextureHash(bytes);
    }
};
