#pragma once
// Triple DES in ECB mode with PKCS#7 padding: the cipher of the encrypted
// preference store and the expedition run save. Values already on devices use
// it, so the mode stays although ECB with a key derived from a passphrase by a
// bare MD5 is weak; the passphrase is a setting of the caller, never built in here.
//
// A 16-byte key is two-key EDE (the third DES key is the first), the form that
// MD5(passphrase) gives; a 24-byte key is three-key EDE.
//
// Decryption fails loudly rather than returning garbage: a bad ciphertext
// length, bad padding (almost always a wrong key) or a plaintext that is not
// UTF-8 in the text forms is a pf::CryptographicException, and bad Base64 a
// pf::FormatException. Every text written by EncryptTextToBase64 is UTF-8, so
// the UTF-8 check only removes the 1-in-256 case of a wrong key that happens
// to leave valid-looking padding.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class TripleDes {
public:
    // The 16-byte key: MD5 of the passphrase's UTF-8 bytes.
    static std::vector<std::uint8_t> CreateSecret(std::string_view passphrase);

    static std::vector<std::uint8_t> EncryptEcb(std::span<const std::uint8_t> key,
                                                std::span<const std::uint8_t> plaintext);
    static std::vector<std::uint8_t> DecryptEcb(std::span<const std::uint8_t> key,
                                                std::span<const std::uint8_t> ciphertext);

    // Base64 of EncryptEcb(CreateSecret(passphrase), UTF-8 text); text that is
    // not valid UTF-8 is a pf::ArgumentException.
    static std::string EncryptTextToBase64(std::string_view passphrase, std::string_view text);
    // The reverse; empty input gives empty text without decrypting.
    static std::string DecryptBase64ToText(std::string_view passphrase, std::string_view base64);
};

} // namespace pf
