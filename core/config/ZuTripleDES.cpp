/*
 * Forwards key derivation and both text directions to the platform cipher; a value decodes only
 * with the passphrase it was encoded with.
 */
#include "core/config/ZuTripleDES.h"

#include "platform/lib/TripleDes.h"

std::vector<std::uint8_t> ZuTripleDES::CreateSecret(std::string_view key) { return pf::TripleDes::CreateSecret(key); }

std::string ZuTripleDES::EncodeTripleDES(std::string_view strKey, std::string_view strValue) {
    return pf::TripleDes::EncryptTextToBase64(strKey, strValue);
}

std::string ZuTripleDES::DecodeTripleDES(std::string_view strKey, std::string_view strValue) {
    return pf::TripleDes::DecryptBase64ToText(strKey, strValue);
}
