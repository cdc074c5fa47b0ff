#include "data/records/ZuSignatureTypeExtension.h"

#include "core/text/LocalizationDB.h"

namespace ZuScript::GameDB {

std::string ZuSignatureTypeExtension::GetPrefixType(ZuE_SignatureType type) {
    switch (type) {
    case ZuE_SignatureType::A_GROWTH: return "A";
    case ZuE_SignatureType::B_GROWTH: return "B";
    case ZuE_SignatureType::C_GROWTH: return "C";
    case ZuE_SignatureType::D_GROWTH: return "D";
    default: return "M";
    }
}

std::string ZuSignatureTypeExtension::GetTypeText(ZuE_SignatureType type) {
    return LocalizationDB::Dynamic("SIGNATURE_DNA_TYPE_" + GetPrefixType(type));
}

} // namespace ZuScript::GameDB
