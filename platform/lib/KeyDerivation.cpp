/*
 * Derives keys and IVs from passwords, by repeated SHA-1 hashing in PasswordDeriveBytes or by
 * OpenSSL's PBKDF2. The constructor does the iterated hashing once and keeps only the result in
 * base_, so blocks can then be computed in any order, and repeatedly, without changing the object.
 * FileKey runs both steps with its own salt rule and iteration count.
 */
#include "platform/lib/KeyDerivation.h"

#include "platform/lib/Digest.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"

#include <openssl/evp.h>

#include <limits>

namespace pf {

PasswordDeriveBytes::PasswordDeriveBytes(std::string_view password, std::span<const std::uint8_t> salt,
                                         int iterations) {
    if (iterations < 1)
        throw ArgumentOutOfRangeException("PasswordDeriveBytes iterations must be at least 1, got " +
                                          std::to_string(iterations));
    std::string first(password);
    first.append(reinterpret_cast<const char*>(salt.data()), salt.size());
    base_ = Digest::Sha1(first);
    // The hash above is the first application, so 100 iterations add 98 here, 99 in all; the final
    // one is left to Block.
    for (int i = 1; i < iterations - 1; ++i) base_ = Digest::Sha1(base_);
}

std::vector<std::uint8_t> PasswordDeriveBytes::Block(int n) const {
    if (n == 0) return Digest::Sha1(base_);
    // The prefix is decimal text, not a raw byte: block 12 hashes the characters "12" and then
    // base_.
    std::string input = std::to_string(n);
    input.append(reinterpret_cast<const char*>(base_.data()), base_.size());
    return Digest::Sha1(input);
}

std::vector<std::uint8_t> PasswordDeriveBytes::Blocks(std::size_t count) const {
    // Digests are 20 bytes, so this caps the stream at 20000 bytes and keeps n in the loop below
    // 1000.
    if (count > static_cast<std::size_t>(kMaxBlocks) * 20)
        throw CryptographicException("PasswordDeriveBytes can give at most " + std::to_string(kMaxBlocks * 20) +
                                     " bytes, " + std::to_string(count) + " requested");
    std::vector<std::uint8_t> out;
    // Whole blocks are appended, so out can overshoot before the final resize trims it: a count of
    // 32 takes two blocks, 40 bytes, and drops 8.
    out.reserve(count + 20);
    for (int n = 0; out.size() < count; ++n) {
        auto b = Block(n);
        out.insert(out.end(), b.begin(), b.end());
    }
    out.resize(count);
    return out;
}

PasswordDeriveBytes::KeyAndIv PasswordDeriveBytes::FileKey(std::string_view password) {
    std::string salt = std::to_string(Utf16Length(password));
    PasswordDeriveBytes d(password, {reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size()}, 100);
    auto b0 = d.Block(0), b1 = d.Block(1), b2 = d.Block(2);
    KeyAndIv r;
    r.key.assign(b0.begin(), b0.end());
    // All 20 bytes of block 0 plus 12 of block 1 make the 32-byte key.
    r.key.insert(r.key.end(), b1.begin(), b1.begin() + 12);
    r.iv.assign(b0.begin() + 8, b0.begin() + 16);
    r.iv.insert(r.iv.end(), b2.begin(), b2.begin() + 8);
    return r;
}

std::vector<std::uint8_t> Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t length) {
    if (iterations < 1)
        throw ArgumentOutOfRangeException("PBKDF2 iterations must be at least 1, got " + std::to_string(iterations));
    // OpenSSL takes these lengths as int; larger sizes are refused before the casts below could
    // change their value.
    if (length > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        password.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        salt.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw ArgumentOutOfRangeException("PBKDF2 input or output too long");
    std::vector<std::uint8_t> out(length);
    if (length == 0) return out;
    // OpenSSL reads a null password as empty only when told its length is 0; give it a real pointer.
    static const char kEmpty = 0;
    const char* pw = password.empty() ? &kEmpty : password.data();
    static const std::uint8_t kNoSalt = 0;
    const std::uint8_t* s = salt.empty() ? &kNoSalt : salt.data();
    if (PKCS5_PBKDF2_HMAC_SHA1(pw, static_cast<int>(password.size()), s, static_cast<int>(salt.size()), iterations,
                               static_cast<int>(length), out.data()) != 1)
        throw CryptographicException("PBKDF2-HMAC-SHA1 derivation failed");
    return out;
}

std::vector<std::uint8_t> Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                         std::size_t length) {
    return Pbkdf2HmacSha1(password, {reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size()}, iterations,
                          length);
}

} // namespace pf
