#pragma once
// The 128-bit version key of cached bundles. The client never computes one:
// manifests carry it as 32 hexadecimal digits and it is compared as that text,
// so the only contract is an exact round trip between the two forms.
//
// Parse accepts upper or lower case and prints lower case; anything that is
// not exactly 32 hex digits is a pf::FormatException (a manifest with a bad
// hash gives up rather than caching under a made-up key). The all-zero hash is
// the "none" value: IsValid() is false for it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

class Hash128 {
public:
    Hash128() = default;
    explicit Hash128(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Hash128 Parse(std::string_view hex);
    static std::optional<Hash128> TryParse(std::string_view hex);

    std::string ToString() const; // 32 lower-case hex digits
    bool IsValid() const;
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

    friend bool operator==(const Hash128&, const Hash128&) = default;
    friend auto operator<=>(const Hash128&, const Hash128&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace pf
