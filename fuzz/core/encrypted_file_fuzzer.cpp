// Encrypted files from arbitrary bytes. The first byte chooses:
// - even: the rest is a file on disk; reading it either gives UTF-8 text or
//   fails with pf::CryptographicException, never anything else;
// - odd: the rest is a text; written and read back it is the same text (when
//   it is UTF-8), and the file cut by one byte fails to read.
#include "core/config/OvikFileHandler.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/Utf16.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unistd.h>

namespace {
const std::string& Path() {
    static const std::string path = "/tmp/dw-encrypted-file-fuzz-" + std::to_string(getpid());
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 4096) return 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) == 0) {
        pf::Files::WriteAllBytes(Path(), rest);
        try {
            const std::string text = OvikFileHandler::ReadEncryptFile(Path());
            if (!pf::IsValidUtf8(text)) __builtin_trap();
        } catch (const pf::CryptographicException&) {
        }
        return 0;
    }
    if (!pf::IsValidUtf8(rest)) {
        try {
            OvikFileHandler::WriteEncryptFile(Path(), rest);
            __builtin_trap(); // text that is not UTF-8 is refused
        } catch (const pf::ArgumentException&) {
        }
        return 0;
    }
    OvikFileHandler::WriteEncryptFile(Path(), rest);
    if (OvikFileHandler::ReadEncryptFile(Path()) != rest) __builtin_trap();
    auto bytes = pf::Files::ReadAllBytes(Path());
    if (bytes.size() % 16 != 0 || bytes.size() < 16) __builtin_trap();
    bytes.pop_back();
    pf::Files::WriteAllBytes(Path(), bytes);
    try {
        OvikFileHandler::ReadEncryptFile(Path());
        __builtin_trap();
    } catch (const pf::CryptographicException&) {
    }
    return 0;
}
