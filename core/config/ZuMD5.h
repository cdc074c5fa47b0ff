#pragma once
// The key form of the encrypted preference store: the MD5 digest of a name.
#include <string>
#include <string_view>

class ZuMD5 {
public:
    ZuMD5() = delete;

    // The 16 digest bytes of the text's UTF-8 bytes, in digest order, each
    // written in decimal without leading zeros or separators (0x00 gives "0",
    // 0xFF gives "255"): 16 to 48 ASCII digits. Two digests can give the same
    // text ((1, 23) and (12, 3) both read "123"); the keys already stored on
    // devices have this form, so it stays.
    static std::string EncodeMD5(std::string_view strValue);
};
