#pragma once
// AES-256-CBC with PKCS#7 padding, and the encrypted text files built on it.
//
// File form (the files already on devices): no header and no stored IV, only
// the ciphertext of UTF-8 BOM (EF BB BF) || text, under the key and IV that
// PasswordDeriveBytes::FileKey derives from the file password. Every file shares
// that IV, so equal leading blocks show; the format stays for compatibility.
// The password is the caller's setting, never built in here.
//
// Decryption never returns garbage as success: a length that is not a positive
// multiple of 16, bad padding, or (for text) bytes that are not UTF-8 after
// the BOM is dropped is a pf::CryptographicException.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Aes {
public:
    static std::vector<std::uint8_t> EncryptCbc(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> iv16,
                                                std::span<const std::uint8_t> plaintext);
    static std::vector<std::uint8_t> DecryptCbc(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> iv16,
                                                std::span<const std::uint8_t> ciphertext);

    // The bytes of an encrypted file holding `text` (UTF-8; anything else is a
    // pf::ArgumentException).
    static std::vector<std::uint8_t> EncryptFileText(std::string_view password, std::string_view text);
    // The same for the text that the parts make together, without joining
    // them; each part must be whole UTF-8 by itself.
    static std::vector<std::uint8_t> EncryptFileText(std::string_view password, std::span<const std::string_view> parts);
    // The text of an encrypted file, a leading UTF-8 BOM dropped.
    static std::string DecryptFileText(std::string_view password, std::span<const std::uint8_t> bytes);
    static std::string DecryptFileText(std::string_view password, std::string_view bytes);
};

} // namespace pf
