/*
 * Turns a story actor's name and appearance into a texture name, and cuts sprites out of a UI
 * atlas. ConvertPath looks the name up in the class, monster, researcher and actor-type enums in
 * that order and hands it to the first rule that knows it; a name in none of them is tried as a
 * standalone picture. The rules share the enum lookups and the dot splitter above them, and two of
 * them also ask the resource registry whether a picture exists. ConvertSprite is independent of
 * that path, and neither method keeps state between calls.
 */
#include "story/commands/mode/KestoEngineResourceConverter.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/text/StringUtil.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/Format.h"
#include "platform/ui/Atlas.h"
#include "story/commands/mode/ZovuzaStoryTool.h"

namespace ZovuzaPass::Story {

namespace {

std::string ResourceConverterUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = pf::ascii::ToUpper(c);
    return out;
}

std::string ResourceConverterLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = pf::ascii::ToLower(c);
    return out;
}

// The existence test: as written, upper, lower, lower then title case.
template <class E>
bool ResourceConverterIsDefinedAllCase(std::string_view name) {
    const auto& table = PfEnumTable(E{});
    const std::string lower = ResourceConverterLower(name);
    return table.FindName(name) || table.FindName(ResourceConverterUpper(name)) || table.FindName(lower) ||
           table.FindName(StringUtil::GetTitleCase(lower));
}

// The value: as written, lower then title case, upper.
template <class E>
bool ResourceConverterTryGetAllCase(std::string_view name, E& value) {
    // On failure the value becomes the enum's zero, so callers that ignore the result can test for
    // zero instead. That works for ResearcherActor and MonsterActor too, where no member has the
    // value 0.
    const auto& table = PfEnumTable(E{});
    for (const std::string& candidate :
         {std::string(name), StringUtil::GetForceTitleCase(name), ResourceConverterUpper(name)}) {
        if (auto found = table.FindName(candidate)) {
            value = *found;
            return true;
        }
    }
    value = E{};
    return false;
}

template <class E>
std::string ResourceConverterNameOf(E value) {
    auto name = PfEnumTable(value).NameOf(value);
    // A value without a member gives its number, so an unmatched researcher appears as "0" in the
    // trace.
    return name ? std::string(*name) : std::to_string(static_cast<std::int64_t>(value));
}

// There is at least one part, even for empty text, so callers may read parts[0] unchecked.
// "DEFAULT.03" gives "DEFAULT" and "03"; a trailing dot gives an empty last part.
std::vector<std::string> ResourceConverterSplitDots(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.emplace_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Int32.TryParse with the invariant culture: blanks around, an optional sign.
bool ResourceConverterTryParseInt(std::string_view text, int& value) {
    while (!text.empty() && pf::ascii::IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && pf::ascii::IsSpace(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "2a" fails at the "a", although value may already hold 2.
    // Use value only after a true result.
    return error == std::errc() && end == text.data() + text.size();
}

// Without a player of the resource role every picture counts as absent, so numbered variants fall
// back to their base picture and standalone names come out empty.
bool ResourceConverterExists(const std::string& name) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources && resources->IsExistResource(name);
}

// For a class of value 1, "ANGRY" gives "CharFull_00101_ANGRY", "DEFAULT.03" gives
// "CharFull_00103" and "FULL.02" gives "CharFull_00102_FULL". A failed lookup returns before
// skinCode is written.
std::string CharacterTexture(std::string_view objectName, std::string_view option, int& skinCode) {
    using Duskwarden::Model::ZuE_CharacterClass;
    const std::vector<std::string> parts = ResourceConverterSplitDots(option);
    ZuE_CharacterClass characterClass{};
    ZuE_CharacterState state{};
    const bool classFound = ResourceConverterTryGetAllCase(objectName, characterClass);
    const bool stateFound = ResourceConverterTryGetAllCase(parts[0], state);
    // "None" and "NONE" are real members and pass the lookup, so the zero values are refused
    // separately.
    if (!classFound || !stateFound || characterClass == ZuE_CharacterClass::None || state == ZuE_CharacterState::NONE) {
        ZuLogger::SimpleTraceError("characterName or state is Wrong || " + std::string(objectName) + " || " +
                                   ResourceConverterUpper(objectName) + " || " + std::string(option) + " || " +
                                   ResourceConverterUpper(option));
        return {};
    }
    const int code = static_cast<int>(characterClass);
    const bool hasPart = parts.size() > 1;
    std::string name;
    if (state == ZuE_CharacterState::DEFAULT) {
        // The part after the dot goes in as written and is not looked up in the registry; without
        // one, "01" is used.
        name = hasPart ? pf::Format("CharFull_{0:000}{1}", code, parts[1]) : pf::Format("CharFull_{0:000}01", code);
    } else if (state == ZuE_CharacterState::FULL) {
        name = hasPart ? pf::Format("CharFull_{0:000}{1}_{2}", code, parts[1], ResourceConverterNameOf(state))
                       : pf::Format("CharFull_{0:000}01_{1}", code, ResourceConverterNameOf(state));
    } else {
        name = pf::Format("CharFull_{0:000}01_{1}", code, ResourceConverterUpper(ResourceConverterNameOf(state)));
        int variant = 0;
        // Here the part is a variant number and is used only if its picture is registered:
        // "ANGRY.2" becomes "CharFull_00101_ANGRY_02" when that name with ".png" exists, and
        // otherwise stays "CharFull_00101_ANGRY".
        if (hasPart && ResourceConverterTryParseInt(parts[1], variant) &&
            ResourceConverterExists(pf::Format("{0}_{1:00}.png", name, variant)))
            name = pf::Format("{0}_{1:00}", name, variant);
    }
    // Class 12 gives 1201, whatever part the option named.
    skinCode = code * 100 + 1;
    return name;
}

std::string ResearcherTexture(std::string_view objectName, std::string_view option) {
    ResearcherActor researcher{};
    ZuE_CharacterState state{};
    // Both results are ignored because a failed lookup leaves zero, which the test below refuses.
    ResourceConverterTryGetAllCase(objectName, researcher);
    ResourceConverterTryGetAllCase(ResourceConverterSplitDots(option)[0], state);
    if (static_cast<int>(researcher) != 0 && state != ZuE_CharacterState::NONE) {
        // The default expression has no suffix: "ZUZED" stays "ZUZED", while "SAD" makes it
        // "ZUZED_SAD". The name keeps the caller's letter case.
        if (state == ZuE_CharacterState::DEFAULT) return std::string(objectName);
        return pf::Format("{0}_{1}", objectName, ResourceConverterUpper(ResourceConverterNameOf(state)));
    }
    ZuLogger::SimpleTraceError(pf::Format("{0} or {1} is Wrong || {2} || {3} || {4} || {5}", "researcherActor",
                                          "researcherState", ResourceConverterNameOf(researcher),
                                          ResourceConverterUpper(objectName), option, ResourceConverterUpper(option)));
    return {};
}

// An unknown expression reads as NONE and, like DEFAULT, gives the plain name; only values above
// DEFAULT add a suffix. For "Key" with "SAD" the registry is asked for
// "StandaloneTexture_Key_SAD.png", and the name is returned without the extension.
std::string StandaloneTexture(std::string_view objectName, std::string_view option) {
    const std::string name = StringUtil::GetForceTitleCase(objectName);
    ZuE_CharacterState state{};
    ResourceConverterTryGetAllCase(ResourceConverterSplitDots(option)[0], state);
    const std::string texture = static_cast<int>(state) > static_cast<int>(ZuE_CharacterState::DEFAULT)
                                    ? pf::Format("StandaloneTexture_{0}_{1}", name,
                                                 ResourceConverterUpper(ResourceConverterNameOf(state)))
                                    : "StandaloneTexture_" + name;
    return ResourceConverterExists(texture + ".png") ? texture : std::string();
}

} // namespace

std::string KestoEngineResourceConverter::ConvertPath(std::string_view objectName, std::string_view option,
                                                      int& skinCode) const {
    if (objectName.empty() || option.empty()) {
        ZuLogger::SimpleTraceError("objectName or option is Null or Empty");
        return {};
    }
    // The order of these tests decides which rule wins for a name found in more than one enum.
    // Only this branch receives skinCode, so a caller should initialise it first.
    if (ResourceConverterIsDefinedAllCase<Duskwarden::Model::ZuE_CharacterClass>(objectName))
        return CharacterTexture(objectName, option, skinCode);
    if (ResourceConverterIsDefinedAllCase<MonsterActor>(objectName)) {
        MonsterActor monster{};
        ResourceConverterTryGetAllCase(objectName, monster);
        // The appearance plays no part here, though it must not be empty: BAT gives "MobFull_003"
        // with any expression.
        return pf::Format("MobFull_{0:000}", static_cast<int>(monster));
    }
    if (ResourceConverterIsDefinedAllCase<ResearcherActor>(objectName)) return ResearcherTexture(objectName, option);
    if (ResourceConverterIsDefinedAllCase<ActorType>(objectName)) return std::string(option);
    return StandaloneTexture(objectName, option);
}

// In a texture 1024 pixels high, an entry at y 100 with height 50 starts at 1024 - 100 - 50 = 874
// from the bottom; a correctValue of 10 lowers that to 864.
pf::Sprite* KestoEngineResourceConverter::ConvertSprite(std::string_view spriteName, pf::ui::Atlas* atlas,
                                                        int correctValue) const {
    if (spriteName.empty() || !atlas) {
        ZuLogger::SimpleTraceError("spriteName is Empty or atlas is Null");
        return nullptr;
    }
    // The height and the sprite both need a Texture2D, so another texture type ends here just as a
    // missing one does. This case is traced only while the dev tool runs.
    auto* texture = dynamic_cast<pf::Texture2D*>(atlas->GetTexture());
    if (!texture) {
        if (ZovuzaStoryTool::IsDevToolRunning()) ZuLogger::SimpleTrace("Load Atlas || " + atlas->Name());
        return nullptr;
    }
    const pf::ui::SpriteData* entry = atlas->GetSprite(spriteName);
    if (!entry) {
        ZuLogger::SimpleTraceError("spriteData is Null || spriteName = " + std::string(spriteName));
        return nullptr;
    }
    // Atlas entries count y from the top edge, sprites from the bottom edge.
    const pf::Rect rect(static_cast<float>(entry->x),
                        static_cast<float>(texture->Height() - correctValue - entry->y - entry->height),
                        static_cast<float>(entry->width), static_cast<float>(entry->height));
    // A sprite reads its border as (left, bottom, right, top): each inset
    // keeps its own side.
    const pf::Vector4 border(static_cast<float>(entry->borderLeft), static_cast<float>(entry->borderBottom),
                             static_cast<float>(entry->borderRight), static_cast<float>(entry->borderTop));
    // The pivot is the centre and 100 pixels make one unit. Each call creates another sprite and
    // nothing here caches it, so repeated requests for one name add up unless the caller keeps the
    // result.
    pf::Sprite* sprite = pf::Sprite::Create(texture, rect, pf::Vector2(0.5f, 0.5f), 100.0f, 0,
                                            pf::SpriteMeshType::FullRect, border);
    if (!sprite) {
        ZuLogger::SimpleTraceError("sprite is Null");
        return nullptr;
    }
    sprite->SetName(std::string(spriteName));
    return sprite;
}

} // namespace ZovuzaPass::Story
