#pragma once
// The value form of the encrypted preference store, shared with the
// expedition's run save: Triple DES in ECB mode with PKCS#7 padding, keyed by
// the MD5 digest of a passphrase (two-key Triple DES), Base64 outside.
//
// The values on players' devices were written this way, so the cipher stays
// although ECB under a bare MD5 of a passphrase is weak: it hides the values
// from a casual reader of the preferences file, nothing more.
//
// Only the UTF-8 forms exist: nothing stores text in another encoding.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZuTripleDES {
public:
    ZuTripleDES() = delete;

    // MD5 of the key's UTF-8 bytes: the 16-byte Triple DES key.
    static std::vector<std::uint8_t> CreateSecret(std::string_view key);

    // Standard Base64 (padded, no line breaks) of the encryption of the text's
    // UTF-8 bytes. Text that is not UTF-8 is a pf::ArgumentException.
    static std::string EncodeTripleDES(std::string_view strKey, std::string_view strValue);
    // The reverse; the empty text gives the empty text without decrypting.
    // Text that is not Base64 is a pf::FormatException; a wrong passphrase or
    // damaged bytes (bad length, bad padding, a result that is not UTF-8) a
    // pf::CryptographicException.
    static std::string DecodeTripleDES(std::string_view strKey, std::string_view strValue);
};
