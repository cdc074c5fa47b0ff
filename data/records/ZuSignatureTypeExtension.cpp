/*
 * Maps a signature kind to what the UI shows for it: a prefix letter, localized texts, colours and
 * a frame texture. The prefix letter is the hub, since both the key of the kind text and the name
 * of the texture are built from it. The two colour getters share one rule for overriding the
 * alpha. No state is kept between calls.
 */
#include "data/records/ZuSignatureTypeExtension.h"

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"

namespace ZuScript::GameDB {

namespace {

constexpr pf::Color32 A_TYPE_COLOR{255, 111, 186, 255};
constexpr pf::Color32 B_TYPE_COLOR{96, 197, 255, 255};
constexpr pf::Color32 C_TYPE_COLOR{215, 255, 111, 255};
constexpr pf::Color32 D_TYPE_COLOR{255, 209, 111, 255};
constexpr pf::Color32 B_TYPE_EFFECT_COLOR{68, 0, 239, 255};
constexpr pf::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// An alpha of 0 or below means "keep the colour's own", so 0.5 gives a half-transparent colour,
// while 0 cannot be used to ask for an invisible one.
pf::Color WithAlpha(pf::Color color, float alpha) {
    if (alpha > 0) color.a = alpha;
    return color;
}

} // namespace

std::string ZuSignatureTypeExtension::GetPrefixType(ZuE_SignatureType type) {
    switch (type) {
    case ZuE_SignatureType::A_GROWTH: return "A";
    case ZuE_SignatureType::B_GROWTH: return "B";
    case ZuE_SignatureType::C_GROWTH: return "C";
    case ZuE_SignatureType::D_GROWTH: return "D";
    default: return "M";
    }
}

std::string ZuSignatureTypeExtension::GetCategoryType(ZuE_SignatureType type) {
    switch (type) {
    case ZuE_SignatureType::A_GROWTH:
    case ZuE_SignatureType::B_GROWTH: return LocalizationDB::Dynamic("SIGNATURE_TYPE_1");
    case ZuE_SignatureType::C_GROWTH:
    case ZuE_SignatureType::D_GROWTH: return LocalizationDB::Dynamic("SIGNATURE_TYPE_2");
    default: return "MS";
    }
}

std::string ZuSignatureTypeExtension::GetTypeText(ZuE_SignatureType type) {
    return LocalizationDB::Dynamic("SIGNATURE_DNA_TYPE_" + GetPrefixType(type));
}

// For C_GROWTH this joins the texts of SIGNATURE_TYPE_2 and SIGNATURE_DNA_TYPE_C. For NONE the
// first part is the literal MS and the second is looked up under SIGNATURE_DNA_TYPE_M.
std::string ZuSignatureTypeExtension::GetTypeFullText(ZuE_SignatureType type) {
    return GetCategoryType(type) + " " + GetTypeText(type);
}

pf::Color ZuSignatureTypeExtension::GetColor(ZuE_SignatureType type, float alpha) {
    pf::Color color = kGrey;
    switch (type) {
    case ZuE_SignatureType::A_GROWTH: color = pf::Color::FromColor32(A_TYPE_COLOR); break;
    case ZuE_SignatureType::B_GROWTH: color = pf::Color::FromColor32(B_TYPE_COLOR); break;
    case ZuE_SignatureType::C_GROWTH: color = pf::Color::FromColor32(C_TYPE_COLOR); break;
    case ZuE_SignatureType::D_GROWTH: color = pf::Color::FromColor32(D_TYPE_COLOR); break;
    default: break;
    }
    return WithAlpha(color, alpha);
}

pf::Color ZuSignatureTypeExtension::GetEffectColor(ZuE_SignatureType type, float alpha) {
    // GetColor is asked with 0 so that the base keeps its own alpha; the override is then applied
    // once, below, for both branches.
    const pf::Color color =
        type == ZuE_SignatureType::B_GROWTH ? pf::Color::FromColor32(B_TYPE_EFFECT_COLOR) : GetColor(type, 0);
    return WithAlpha(color, alpha);
}

pf::Texture2D* ZuSignatureTypeExtension::GetFrameTexture(ZuE_SignatureType type) {
    const std::string prefix = GetPrefixType(type);
    const std::string name = prefix == "M" ? "rainbow" : "Type_" + prefix;
    // Without the role the result is null, so a caller has to check it before use.
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture2D(name, true) : nullptr;
}

} // namespace ZuScript::GameDB
