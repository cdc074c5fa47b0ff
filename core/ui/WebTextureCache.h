#pragma once
// The one persistent downloader of web images (promotion and notice images):
// each address is fetched over HTTP into a file at most once per run, and
// every downloaded image stays in memory for the rest of the run.
//
// Decided:
// - The HTTP exchange is the network library's (dw::CoreServer::OpenWebFileRequest,
//   played by net): this component only looks at it once a frame.
// - A download that does not end OK, and one whose body does not decode as a
//   PNG or JPEG image, hands over an empty record and logs one error line
//   naming the address and the outcome; the file it may have written at the
//   target path (an error page, a cut-off body) is removed, so it can never
//   stand as a local copy.
// - A record keeps the downloaded bytes as well, so the texture loader can
//   write a local copy anew with exactly the bytes whose digest matched.
// - The memory cache only grows (nothing is removed or replaced) and has no
//   size limit, as promotions are few.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/app/SingletonComponent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace pf {
class Texture2D;
}

class WebTextureCache : public SingletonComponent<WebTextureCache> {
public:
    // A downloaded image; one with neither hash nor texture stands for a
    // failed download.
    struct WebTexture {
        std::string hash;
        pf::Ref<pf::Texture2D> texture;
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    };
    // Error text (none on success) and the record.
    using DownloadCallback = std::function<void(const std::optional<std::string>& error, const WebTexture& record)>;

    // The HTTP request's own time-out.
    static constexpr int kRequestTimeoutMs = 60000;
    // Seconds before a download that checks its time-out gives up.
    float timeOut = 3;

    // Answers a cached address at once (no request, no file); otherwise
    // downloads into filePath and calls back once, when it ends.
    pf::Routine DownLoadTexture(std::string url, std::string filePath, bool isCheckTimeOut, DownloadCallback callback);

    // SHA-1 of the bytes as 40 lower-case hexadecimal digits.
    static std::string GetTextureHash(std::span<const std::uint8_t> bytes);

    bool IsCached(const std::string& url) const { return imageCache.count(url) != 0; }

protected:
    void Start() override;

private:
    std::map<std::string, WebTexture> imageCache;
};
