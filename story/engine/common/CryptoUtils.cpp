/*
 * Thin forwarding layer over the platform library's hash, digest, Base64 and random helpers,
 * holding no state of its own.
 */
#include "story/engine/common/CryptoUtils.h"

#include "platform/lib/Base64.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Random.h"
#include "platform/lib/SuperFastHash.h"

namespace Kestrova {

std::int32_t CryptoUtils::PersistentHashCode(std::string_view text) { return pf::SuperFastHash::ComputeText(text); }

std::string CryptoUtils::PersistentHexCode(std::string_view text) { return pf::SuperFastHash::HexOfText(text); }

std::vector<std::uint8_t> CryptoUtils::Sha256(std::string_view text) { return pf::Digest::Sha256(text); }

std::string CryptoUtils::Base64UriEncodeNoPadding(std::span<const std::uint8_t> bytes) {
    return pf::Base64::EncodeUrlNoPadding(bytes);
}

std::string CryptoUtils::RandomDataBase64Uri(std::size_t length) {
    // The length counts random bytes, not characters: 16 bytes come out as 22 characters, 32 bytes
    // as 43.
    return Base64UriEncodeNoPadding(pf::StrongRandom::Bytes(length));
}

} // namespace Kestrova
