#pragma once
// Key derivations from passwords.
//
// PasswordDeriveBytes is .NET's PBKDF1 extension with SHA-1,
// written by hand because no standard PBKDF1 gives its output past 20 bytes:
//   base B  = SHA-1 applied `iterations - 1` times to password || salt;
//   block 0 = SHA-1(B), block n = SHA-1(decimal digits of n || B), n <= 999.
// Blocks(n) is the first n bytes of block 0 || block 1 || ..., what a single
// read of n bytes gave. The encrypted files read twice (32 bytes, then 16), and
// the runtime handed out the second read oddly: the IV is bytes 8..15 of block 0
// followed by bytes 0..7 of block 2. FileKey reproduces exactly that pair; other
// sequences of reads are not reproduced.
//
// The file password is a setting of the caller (its default is the one the
// stored files were written with); nothing is built in here.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class PasswordDeriveBytes {
public:
    static constexpr int kMaxBlocks = 1000;

    // Password as UTF-8 bytes; salt as given. Iterations must be at least 1.
    PasswordDeriveBytes(std::string_view password, std::span<const std::uint8_t> salt, int iterations);

    // The first `count` bytes of the block stream; more than kMaxBlocks * 20
    // bytes is a pf::CryptographicException.
    std::vector<std::uint8_t> Blocks(std::size_t count) const;

    struct KeyAndIv {
        std::vector<std::uint8_t> key; // 32 bytes
        std::vector<std::uint8_t> iv;  // 16 bytes
    };
    // The AES-256 key and IV of the encrypted files: SHA-1, 100 iterations,
    // salt = ASCII decimal digits of the password's length in UTF-16 units.
    static KeyAndIv FileKey(std::string_view password);

private:
    std::vector<std::uint8_t> Block(int n) const;
    std::vector<std::uint8_t> base_;
};

// PBKDF2 with HMAC-SHA-1 (RFC 2898 / RFC 8018).
std::vector<std::uint8_t> Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t length);
std::vector<std::uint8_t> Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                         std::size_t length);

} // namespace pf
