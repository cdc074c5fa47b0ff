/*
 * Translates between transition types and the shader keywords on a material, and supplies each
 * type's default parameters. EnableKeyword and GetEnabled mirror each other: a material is left
 * with at most one transition keyword, and having none means Crossfade. Keywords are built from
 * the enum's names, so renaming an enum value also changes the keyword the shader must declare.
 */
#include "story/actors/pictures/TransitionUtils.h"

#include <map>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/Material.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"

namespace Kestrova {

namespace {

// Holds an entry for every TransitionType. A type added without one makes GetDefaultParams log an
// error and return zeros.
const std::map<TransitionType, pf::Vector4>& TransitionDefaultParams() {
    static const std::map<TransitionType, pf::Vector4> table = {
        {TransitionType::Crossfade, {0, 0, 0, 0}},     {TransitionType::BandedSwirl, {5, 10, 0, 0}},
        {TransitionType::Blinds, {6, 0, 0, 0}},        {TransitionType::CircleReveal, {0.25f, 0, 0, 0}},
        {TransitionType::CircleStretch, {0, 0, 0, 0}}, {TransitionType::CloudReveal, {0, 0, 0, 0}},
        {TransitionType::Crumble, {0, 0, 0, 0}},       {TransitionType::Disolve, {99999, 0, 0, 0}},
        {TransitionType::DropFade, {0, 0, 0, 0}},      {TransitionType::LineReveal, {0.025f, 0.5f, 0.5f, 0}},
        {TransitionType::Pixelate, {0, 0, 0, 0}},      {TransitionType::RadialBlur, {0, 0, 0, 0}},
        {TransitionType::RadialWiggle, {0, 0, 0, 0}},  {TransitionType::RandomCircleReveal, {0, 0, 0, 0}},
        {TransitionType::Ripple, {20, 10, 0.05f, 0}},  {TransitionType::RotateCrumble, {0, 0, 0, 0}},
        {TransitionType::Saturate, {0, 0, 0, 0}},      {TransitionType::Shrink, {200, 0, 0, 0}},
        {TransitionType::SlideIn, {1, 0, 0, 0}},       {TransitionType::SwirlGrid, {15, 10, 0, 0}},
        {TransitionType::Swirl, {15, 0, 0, 0}},        {TransitionType::Water, {0, 0, 0, 0}},
        {TransitionType::Waterfall, {0, 0, 0, 0}},     {TransitionType::Wave, {0.1f, 14, 20, 0}},
        {TransitionType::Custom, {0, 0, 0, 0}},
    };
    return table;
}

// substr shortens itself to the text available, so a keyword shorter than the prefix simply
// compares unequal.
bool IsTransitionKeyword(std::string_view keyword) {
    return keyword.substr(0, TransitionUtils::KeywordPrefix.size()) == TransitionUtils::KeywordPrefix;
}

} // namespace

std::string TransitionUtils::GetShaderKeyword(TransitionType type) {
    // CircleReveal becomes the prefix followed by CIRCLEREVEAL.
    std::string name = PfEnumTable(type).ToString(type);
    for (char& c : name) c = pf::ascii::ToUpper(c);
    return std::string(KeywordPrefix) + name;
}

pf::Vector4 TransitionUtils::GetDefaultParams(TransitionType type) {
    const auto& table = TransitionDefaultParams();
    if (auto it = table.find(type); it != table.end()) return it->second;
    ZuLogger::LogError("Default transition params for '" + PfEnumTable(type).ToString(type) + "' not defined.");
    return {0, 0, 0, 0};
}

TransitionType TransitionUtils::TypeFromString(std::string_view name) {
    // Case has to be ignored here, as GetEnabled passes the upper-case rest of a keyword such as
    // CIRCLEREVEAL.
    if (auto type = PfEnumTable(TransitionType{}).FindName(name, true)) return *type;
    throw pf::ArgumentException("Requested value '" + std::string(name) + "' was not found in TransitionType.");
}

TransitionType TransitionUtils::GetEnabled(const pf::Material& material) {
    for (const std::string& keyword : material.ShaderKeywords()) {
        if (IsTransitionKeyword(keyword) && material.IsKeywordEnabled(keyword)) {
            // The first enabled transition keyword decides. One that names no type makes
            // TypeFromString throw out of this method.
            return TypeFromString(std::string_view(keyword).substr(KeywordPrefix.size()));
        }
    }
    return TransitionType::Crossfade;
}

void TransitionUtils::EnableKeyword(pf::Material& material, TransitionType type) {
    // A copy: disabling changes the list being read.
    const std::vector<std::string> enabled = material.ShaderKeywords();
    for (const std::string& keyword : enabled) {
        // Only transition keywords are cleared, so the material's other shader features stay as
        // they were.
        if (IsTransitionKeyword(keyword)) material.DisableKeyword(keyword);
    }
    if (type != TransitionType::Crossfade) material.EnableKeyword(GetShaderKeyword(type));
}

} // namespace Kestrova
