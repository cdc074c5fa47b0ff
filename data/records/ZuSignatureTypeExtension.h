#pragma once
// The helpers of the signature kinds: prefix letter, category and kind
// texts, colours and frame texture.
#include <string>

#include "data/records/GoodsSubTypes.h"
#include "platform/lib/Color.h"

namespace pf {
class Texture2D;
}

namespace ZuScript::GameDB {

struct ZuSignatureTypeExtension {
    // "A" to "D" for the four growth kinds; "M" for NONE and the fixed kinds.
    static std::string GetPrefixType(ZuE_SignatureType type);
    // The text of "SIGNATURE_TYPE_1" (A and B growth) or "SIGNATURE_TYPE_2"
    // (C and D growth); every other kind gives the literal "MS", unlooked-up.
    static std::string GetCategoryType(ZuE_SignatureType type);
    // The text of "SIGNATURE_DNA_TYPE_" and the prefix letter (the key itself
    // when the text database lacks it).
    static std::string GetTypeText(ZuE_SignatureType type);
    // GetCategoryType, a blank, GetTypeText.
    static std::string GetTypeFullText(ZuE_SignatureType type);
    // The growth kinds' colours (A_TYPE_COLOR ... D_TYPE_COLOR), the
    // platform's grey for every other kind; an alpha above 0 replaces the
    // colour's.
    static pf::Color GetColor(ZuE_SignatureType type, float alpha);
    // B growth: B_TYPE_EFFECT_COLOR; every other kind GetColor(type, 0); then
    // the same alpha rule.
    static pf::Color GetEffectColor(ZuE_SignatureType type, float alpha);
    // "Type_A" ... "Type_D" for the growth kinds, "rainbow" otherwise, loaded
    // with preload; none without a resource manager.
    static pf::Texture2D* GetFrameTexture(ZuE_SignatureType type);
};

} // namespace ZuScript::GameDB
