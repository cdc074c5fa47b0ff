// Downloaded text of any bytes (a version text cut short, another encoding,
// noise): the encoding check never throws, accepts every text that is valid
// UTF-8, and the encoding it picks decodes the bytes to valid UTF-8.
#include "platform/lib/Utf16.h"
#include "startup/ZuResourceUtil.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace {

bool StrictUtf8(std::string_view text) {
    try {
        pf::Utf8StreamDecoder decoder(true);
        decoder.Feed(text);
        decoder.Flush();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const bool utf8 = ZuResourceUtil::_IsUTF8Bytes(bytes);
    if (StrictUtf8(text) && !utf8) __builtin_trap();

    const pf::TextEncoding encoding = ZuResourceUtil::GetEncodingType(bytes);
    if (utf8 && encoding != pf::TextEncoding::Utf8) __builtin_trap();
    const std::string decoded = pf::DecodeText(text, encoding);
    if (!StrictUtf8(decoded)) __builtin_trap();
    return 0;
}
