#pragma once
// Message digests over OpenSSL, with the text forms the game stores and sends.
//
// Bytes come in either as a std::string_view (HTTP bodies and UTF-8 text are
// std::string here) or as a span of std::uint8_t; raw digests come back as
// std::vector<std::uint8_t>.
//
// DecimalDigits is the preference-key form: each digest byte printed in decimal
// without padding or separator, so different digests can give the same text
// ((1,23) and (12,3) both read "123"). The stored data depends on it, so it stays.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

enum class DigestKind { Md5, Sha1, Sha256 };

class Digest {
public:
    static std::vector<std::uint8_t> Compute(DigestKind kind, std::span<const std::uint8_t> data);
    static std::vector<std::uint8_t> Compute(DigestKind kind, std::string_view data);

    static std::vector<std::uint8_t> Md5(std::string_view data) { return Compute(DigestKind::Md5, data); }
    static std::vector<std::uint8_t> Md5(std::span<const std::uint8_t> data) { return Compute(DigestKind::Md5, data); }
    static std::vector<std::uint8_t> Sha1(std::string_view data) { return Compute(DigestKind::Sha1, data); }
    static std::vector<std::uint8_t> Sha1(std::span<const std::uint8_t> data) { return Compute(DigestKind::Sha1, data); }
    static std::vector<std::uint8_t> Sha256(std::string_view data) { return Compute(DigestKind::Sha256, data); }
    static std::vector<std::uint8_t> Sha256(std::span<const std::uint8_t> data) { return Compute(DigestKind::Sha256, data); }

    // 32/40/64 lower-case hex digits of the digest of the bytes.
    static std::string Md5Hex(std::string_view data) { return LowerHex(Md5(data)); }
    static std::string Md5UpperHex(std::string_view data) { return UpperHex(Md5(data)); }
    static std::string Sha1Hex(std::string_view data) { return LowerHex(Sha1(data)); }
    static std::string Sha256Hex(std::string_view data) { return LowerHex(Sha256(data)); }
    // MD5 of the bytes as decimal digits, the preference-key form.
    static std::string Md5Decimal(std::string_view data) { return DecimalDigits(Md5(data)); }

    // HMAC over the same digests.
    static std::vector<std::uint8_t> Hmac(DigestKind kind, std::span<const std::uint8_t> key,
                                          std::span<const std::uint8_t> data);
    static std::vector<std::uint8_t> Hmac(DigestKind kind, std::string_view key, std::string_view data);

    static std::string LowerHex(std::span<const std::uint8_t> bytes);
    static std::string UpperHex(std::span<const std::uint8_t> bytes);
    static std::string DecimalDigits(std::span<const std::uint8_t> bytes);
    // Case-insensitive comparison of two hex texts (stored hashes come in either case).
    static bool HexEquals(std::string_view a, std::string_view b);
    // Parses hex digits (either case, even count); anything else is a pf::FormatException.
    static std::vector<std::uint8_t> FromHex(std::string_view hex);

    static std::size_t Size(DigestKind kind);
};

// Incremental digest for data that arrives in pieces (downloads hashed while stored).
class DigestStream {
public:
    explicit DigestStream(DigestKind kind);
    ~DigestStream();
    DigestStream(const DigestStream&) = delete;
    DigestStream& operator=(const DigestStream&) = delete;

    void Update(std::span<const std::uint8_t> data);
    void Update(std::string_view data);
    // Ends the digest; the stream starts over afterwards.
    std::vector<std::uint8_t> Final();

private:
    void* ctx_;
    DigestKind kind_;
};

} // namespace pf
