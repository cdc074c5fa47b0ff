/*
 * Turns bytes or text into MD5, SHA-1 or SHA-256 digests and HMACs through OpenSSL, and converts
 * raw digests to and from printed forms. One-shot calls go through Digest, whose text overloads
 * view the characters as bytes and forward to the span versions. DigestStream keeps an OpenSSL
 * context between Update calls for data arriving in pieces. An OpenSSL call that reports failure
 * while hashing becomes a CryptographicException, while malformed hex gives a FormatException.
 */
#include "platform/lib/Digest.h"

#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace pf {
namespace {

const EVP_MD* Md(DigestKind kind) {
    switch (kind) {
    case DigestKind::Md5: return EVP_md5();
    case DigestKind::Sha1: return EVP_sha1();
    case DigestKind::Sha256: return EVP_sha256();
    }
    // Reached only when kind holds a number cast from outside the three enumerators.
    throw ArgumentException("unknown digest kind");
}

// Views the characters without copying, so the span is valid only while the text behind s lives.
std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string Hex(std::span<const std::uint8_t> bytes, const char* digits) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // The high nibble comes first: 0xAF gives digits[10], then digits[15], so digits must hold
        // 16 characters.
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

} // namespace

std::size_t Digest::Size(DigestKind kind) { return static_cast<std::size_t>(EVP_MD_get_size(Md(kind))); }

std::vector<std::uint8_t> Digest::Compute(DigestKind kind, std::span<const std::uint8_t> data) {
    // The buffer starts at OpenSSL's largest digest size and is cut to the length reported, 16, 20
    // or 32 bytes by kind.
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &len, Md(kind), nullptr) != 1)
        throw CryptographicException("digest computation failed");
    out.resize(len);
    return out;
}

std::vector<std::uint8_t> Digest::Compute(DigestKind kind, std::string_view data) {
    return Compute(kind, AsBytes(data));
}

std::vector<std::uint8_t> Digest::Hmac(DigestKind kind, std::span<const std::uint8_t> key,
                                       std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    // HMAC() treats a null key as "no key given"; an empty key must still be a key.
    static const std::uint8_t kEmpty = 0;
    // The length passed below stays 0 for an empty key, so the byte at kEmpty only supplies a
    // non-null address.
    const std::uint8_t* k = key.empty() ? &kEmpty : key.data();
    if (!HMAC(Md(kind), k, static_cast<int>(key.size()), data.data(), data.size(), out.data(), &len))
        throw CryptographicException("HMAC computation failed");
    out.resize(len);
    return out;
}

std::vector<std::uint8_t> Digest::Hmac(DigestKind kind, std::string_view key, std::string_view data) {
    return Hmac(kind, AsBytes(key), AsBytes(data));
}

std::string Digest::LowerHex(std::span<const std::uint8_t> bytes) { return Hex(bytes, "0123456789abcdef"); }
std::string Digest::UpperHex(std::span<const std::uint8_t> bytes) { return Hex(bytes, "0123456789ABCDEF"); }

std::string Digest::DecimalDigits(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    for (std::uint8_t b : bytes) out += std::to_string(b);
    return out;
}

bool Digest::HexEquals(std::string_view a, std::string_view b) {
    return ascii::EqualsIgnoreCase(a, b);
}

std::vector<std::uint8_t> Digest::FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0)
        throw FormatException("hex text has an odd number of digits (" + std::to_string(hex.size()) + ")");
    std::vector<std::uint8_t> out(hex.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        int hi = ascii::HexValue(hex[2 * i]), lo = ascii::HexValue(hex[2 * i + 1]);
        // The high digit is tested first, so the offset names the first bad character of the pair:
        // "1g" reports 1.
        if (hi < 0 || lo < 0)
            throw FormatException("hex text has a non-hex character at offset " +
                                  std::to_string(2 * i + (hi < 0 ? 0 : 1)));
        out[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return out;
}

DigestStream::DigestStream(DigestKind kind) : ctx_(EVP_MD_CTX_new()), kind_(kind) {
    // A destructor doesn't run for an object whose constructor throws, so the context is freed
    // here before throwing; EVP_MD_CTX_free accepts null.
    if (!ctx_ || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), Md(kind), nullptr) != 1) {
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_));
        throw CryptographicException("digest initialisation failed");
    }
}

DigestStream::~DigestStream() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_)); }

void DigestStream::Update(std::span<const std::uint8_t> data) {
    if (EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), data.data(), data.size()) != 1)
        throw CryptographicException("digest update failed");
}

void DigestStream::Update(std::string_view data) { Update(AsBytes(data)); }

std::vector<std::uint8_t> DigestStream::Final() {
    auto* ctx = static_cast<EVP_MD_CTX*>(ctx_);
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    // Finalising leaves the context unusable for more updates, so it is initialised again with the
    // same kind, ready for the next message.
    if (EVP_DigestFinal_ex(ctx, out.data(), &len) != 1 || EVP_DigestInit_ex(ctx, Md(kind_), nullptr) != 1)
        throw CryptographicException("digest finalisation failed");
    out.resize(len);
    return out;
}

} // namespace pf
