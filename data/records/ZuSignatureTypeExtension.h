#pragma once
// What the goods texts need of the signature kinds: the prefix letter and the
// kind's text. The signature table brings the rest of the kinds' helpers.
#include <string>

#include "data/records/GoodsSubTypes.h"

namespace ZuScript::GameDB {

struct ZuSignatureTypeExtension {
    // "A" to "D" for the four growth kinds; "M" for NONE and the fixed kinds.
    static std::string GetPrefixType(ZuE_SignatureType type);
    // The text of "SIGNATURE_DNA_TYPE_" and the prefix letter (the key itself
    // when the text database lacks it).
    static std::string GetTypeText(ZuE_SignatureType type);
};

} // namespace ZuScript::GameDB
