// Names from outside that become file paths: an image name of a notice, the
// last segment of a download address, a folder below the writable folder.
// Whatever the bytes, a name accepted as one file name stays one file name of
// its folder, the texture loader's escaping and the downloader's decoding of
// an address give the same name back, and an accepted folder stays under the
// root it is joined to.
#include "core/files/FileDownloader.h"
#include "core/ui/ZuTextureLoader.h"
#include "platform/lib/Files.h"
#include "platform/lib/UrlEncoding.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1024) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (ZuTextureLoader::IsSafeImageName(text)) {
        if (!FileDownloader::IsSafeFileName(text)) __builtin_trap();
        const std::string path = pf::Files::Combine("/root/files", text);
        if (pf::Files::DirectoryName(path) != "/root/files" || pf::Files::FileName(path) != text) __builtin_trap();
        if (FileDownloader::FileNameOf("http://host/Promotion/Korean/" + pf::EscapePathSegment(text)) != text)
            __builtin_trap();
    }

    const std::string name = FileDownloader::FileNameOf(text);
    if (FileDownloader::IsSafeFileName(name)) {
        if (name.find('/') != std::string::npos || name == "." || name == "..") __builtin_trap();
    }

    if (FileDownloader::IsSafeFolder(text)) {
        const auto root = std::filesystem::path("/root/files");
        const auto joined = std::filesystem::path(pf::Files::Combine("/root/files", text)).lexically_normal();
        const auto rel = joined.lexically_relative(root);
        if (!rel.empty() && *rel.begin() == "..") __builtin_trap();
    }
    return 0;
}
