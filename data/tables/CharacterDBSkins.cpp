// The character table's skin and grade catalogues: their loading from the
// bundles' XML files, the lookups, the grade sprites, the skin texts and
// pictures and the crops of a skin's full-body picture.
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/XmlCatalogue.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;

namespace {

// Answers null when no CoreResources role is found, so callers have to cope with a null texture.
pf::Texture* LoadTexture2D(const std::string& name, bool setPreload) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture2D(name, setPreload) : nullptr;
}

pf::Texture* LoadTexture(const std::string& name, bool setPreload) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture(name, setPreload) : nullptr;
}

// A picture of the skin code, or the fall-back when the code is 0 or the
// picture is missing.
pf::Texture* SkinPicture(const char* format, std::int32_t code, const char* fallback) {
    // Code 0 never reaches the loader. Only a null result leads to the fall-back, and the answer
    // can still be null when there is no resource manager, as both loads then fail.
    pf::Texture* texture = code == 0 ? nullptr : LoadTexture2D(pf::Format(format, code), true);
    return texture ? texture : LoadTexture(fallback, true);
}

// The skin's full-body pivot on GameDB's table, in fractions of the
// 512-pixel picture; (0, 0) without a table or an entry.
struct Pivot {
    float x = 0;
    float y = 0;
};
// The crop functions are static, so the skin is looked up through GameDB rather than through an
// object. A stored pivot of 256 becomes 0.5. A code without an entry is also logged by
// FindSkinData.
Pivot PivotOf(std::int32_t skinCode) {
    const CharacterDB* table = GameDB::character();
    const CharacterSkinData* skin = table ? table->FindSkinData(skinCode) : nullptr;
    if (!skin) return {};
    return {skin->p_charFullPivotX() / 512.f, skin->p_charFullPivotY() / 512.f};
}

} // namespace

// The default skins are picked out of characterSkins, so that catalogue has to be loaded first.
// They are copies: a later change to an entry in characterSkins does not reach
// characterDefaultSkins.
void CharacterDB::DataLoad() {
    dw::LoadXmlCatalogue("CharacterSkinData.xml", "CharacterSkinData", "SkinCode", "Skin_{0}", characterSkins);
    dw::LoadXmlCatalogue("CharacterGradeData.xml", "CharacterGradeData", "Code", "Grade_{0}", characterGradeDatas);
    for (const CharacterSkinData& skin : characterSkins)
        if (skin.p_defaultSkin()) characterDefaultSkins.push_back(skin);
}

// ===== catalogue lookups =====

const CharacterSkinData* CharacterDB::FindSkinData(std::int32_t skinCode) const {
    // The first entry wins if a code occurs twice. The pointer leads into characterSkins and holds
    // only as long as that container is not changed.
    for (const CharacterSkinData& skin : characterSkins)
        if (skin.p_skinCode() == skinCode) return &skin;
    ZuLogger::LogError("[pivot data is null] skinCode = " + std::to_string(skinCode));
    return nullptr;
}

// Gives copies in table order, so the result outlives changes to the table. A class without skins
// gives an empty list and logs nothing.
std::vector<CharacterSkinData> CharacterDB::FindSkinDatas(std::int32_t characterClass) const {
    std::vector<CharacterSkinData> skins;
    for (const CharacterSkinData& skin : characterSkins)
        if (skin.p_characterClass() == characterClass) skins.push_back(skin);
    return skins;
}

// Searches only the list that DataLoad filled from the entries flagged as default. With several
// defaults for one class the first in table order is taken; a miss is silent, unlike in
// FindSkinData.
const CharacterSkinData* CharacterDB::FindDefaultSkinData(std::int32_t characterClass) const {
    for (const CharacterSkinData& skin : characterDefaultSkins)
        if (skin.p_characterClass() == characterClass) return &skin;
    return nullptr;
}

// The argument is compared with skin codes. An unknown one is logged by FindSkinData and counts as
// having no rig.
bool CharacterDB::ExistLive2D(std::int32_t skintype) const {
    const CharacterSkinData* skin = FindSkinData(skintype);
    return skin && skin->p_existLive2D();
}

// Compares converted grades, not raw codes. An entry whose code is no defined grade converts to
// NONE, so a search for NONE can find such an entry.
const CharacterGradeData* CharacterDB::GetCharacterGradeData(CharacterGrade characterGrade) const {
    for (const CharacterGradeData& grade : characterGradeDatas)
        if (grade.characterGrade() == characterGrade) return &grade;
    ZuLogger::LogError("CharacterDB.GetCharacterGradeData( " + PfEnumTable(characterGrade).ToString(characterGrade) +
                       " ) is null");
    return nullptr;
}

// ===== grades and their sprites =====

bool CharacterDB::IsSkinGradeOverCommon(std::int32_t skinCode, bool isActiveLive2D) const {
    const CharacterSkinData* skin = FindSkinData(skinCode);
    if (!skin) return false;
    const ZuE_GRADE grade = isActiveLive2D ? skin->p_gradeLive2D() : skin->p_grade();
    // Relies on the numeric order of ZuE_GRADE: None (0) and Common (1) give false, Uncommon (2)
    // and higher give true.
    return static_cast<std::int32_t>(grade) > static_cast<std::int32_t>(ZuE_GRADE::Common);
}

// Resolves the code to one of the skin's two grades and leaves the naming to the overload that
// takes a grade. An unknown skin gives an empty name, just as a grade without a sprite does.
std::string CharacterDB::GetSkinGradeBgSprite(std::int32_t skinCode, bool isActiveLive2D) const {
    const CharacterSkinData* skin = FindSkinData(skinCode);
    if (!skin) return {};
    return GetSkinGradeBgSprite(isActiveLive2D ? skin->p_gradeLive2D() : skin->p_grade());
}

std::string CharacterDB::GetSkinGradeLineSprite(std::int32_t skinCode, bool isActiveLive2D) const {
    const CharacterSkinData* skin = FindSkinData(skinCode);
    if (!skin) return {};
    return GetSkinGradeLineSprite(isActiveLive2D ? skin->p_gradeLive2D() : skin->p_grade());
}

// The three middle grades use the enumerator's own name, so Rare gives "SkinGrade_Rare" and
// renaming an enumerator changes the sprite asked for. Legend needs its own case because its
// sprite says "Legendary". None and Common have no sprite and give an empty string.
std::string CharacterDB::GetSkinGradeBgSprite(ZuE_GRADE skinGrade) {
    switch (skinGrade) {
    case ZuE_GRADE::Uncommon:
    case ZuE_GRADE::Rare:
    case ZuE_GRADE::Epic: return pf::Format("SkinGrade_{0}", PfEnumTable(skinGrade).ToString(skinGrade));
    case ZuE_GRADE::Legend: return "SkinGrade_Legendary";
    default: return {};
    }
}

std::string CharacterDB::GetSkinGradeLineSprite(ZuE_GRADE skinGrade) {
    switch (skinGrade) {
    case ZuE_GRADE::Uncommon:
    case ZuE_GRADE::Rare:
    case ZuE_GRADE::Epic: return pf::Format("SkinGrade_{0}_Line", PfEnumTable(skinGrade).ToString(skinGrade));
    case ZuE_GRADE::Legend: return "SkinGrade_Legendary_Line";
    default: return {};
    }
}

// Unlike the two functions above, this one has a sprite for Common too; None and undefined values
// give an empty string.
std::string CharacterDB::GetSkinGradeBigBgSprite(ZuE_GRADE skinGrade) {
    switch (skinGrade) {
    case ZuE_GRADE::Common: return "SkinCollection_C";
    case ZuE_GRADE::Uncommon: return "SkinCollection_UC";
    case ZuE_GRADE::Rare: return "SkinCollection_R";
    case ZuE_GRADE::Epic: return "SkinCollection_E";
    case ZuE_GRADE::Legend: return "SkinCollection_L";
    default: return {};
    }
}

// ===== skin texts =====

std::string CharacterDB::GetSkinName(std::int32_t skinCode) { return LocalizationDB::CharacterSkinName(skinCode); }
std::string CharacterDB::GetSkinSlotName(std::int32_t skinCode) {
    return LocalizationDB::CharacterSkinSlotName(skinCode);
}
std::string CharacterDB::GetMatchingSkinName(std::int32_t skinCode) {
    return LocalizationDB::CharacterMatchingName(skinCode);
}

// ===== skin pictures =====

pf::Texture* CharacterDB::GetProfileSprite(std::int32_t skinTypeCode) {
    // The code is padded to five digits: 42 asks for "GoodsTex_CharProfile_00042". The fall-back
    // is the picture numbered 0.
    return SkinPicture("GoodsTex_CharProfile_{0:00000}", skinTypeCode, "GoodsTex_CharProfile_00000");
}

// Asks for the same picture as GetProfileSprite but falls back on "placeholder", so a caller can
// recognise a missing one by its texture name.
pf::Texture* CharacterDB::GetSkinProfileTexture(std::int32_t skinCode) {
    return SkinPicture("GoodsTex_CharProfile_{0:00000}", skinCode, "placeholder");
}

pf::Texture* CharacterDB::GetEventStatTexture(std::int32_t skinTypeCode) {
    return SkinPicture("Fx_Event_Attack_Char_{0:00000}", skinTypeCode, "Fx_Event_Attack_Char_00000");
}

pf::Texture* CharacterDB::GetSkinTexture(std::int32_t skinCode, bool isOverlay) {
    // The resource manager answers a missing name with its own placeholder,
    // so a full-body picture is asked for only when the registry holds it:
    // the matching card tells "placeholder" apart to fall back on the class's
    // default skin.
    const std::string name = pf::Format(isOverlay ? "CharFullOverlay_{0:00000}" : "CharFull_{0:00000}", skinCode);
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::Texture* texture = nullptr;
    // The registry is asked with the ".png" ending, while the loader takes the name without it.
    if (skinCode != 0 && resources && resources->IsExistResource(name + ".png")) texture = LoadTexture2D(name, true);
    return texture ? texture : LoadTexture("placeholder", true);
}

pf::Texture* CharacterDB::GetUnknownTextue() { return LoadTexture("unkown", true); }

pf::Texture* CharacterDB::GetDefaultProfileSprite(std::int32_t characterClass) const {
    const CharacterClassData* row = Find(characterClass);
    // Code 0 makes GetProfileSprite go straight to its fall-back picture.
    return row ? row->ProfileTexture() : GetProfileSprite(0);
}

pf::Texture* CharacterDB::GetDefaultSkinTexture(std::int32_t characterClass) const {
    const CharacterClassData* row = Find(characterClass);
    return row ? row->DefaultSkin() : LoadTexture("CharProfile_00000", true);
}

// Goes from the skin to its class and answers the picture of that class's default skin, not that
// of the skin passed in.
pf::Texture* CharacterDB::GetDefaultSkinTextureToSkinCode(std::int32_t skinCode) const {
    const CharacterClassData* row = FindClassDataBySkinType(skinCode, false);
    if (row) return row->DefaultSkin();
    ZuLogger::SimpleTraceError("Missin skinCode || " + std::to_string(skinCode));
    return LoadTexture("CharProfile_00000", true);
}

// A class without a row is passed on as skin code 0, which yields the fall-back effect picture.
pf::Texture* CharacterDB::GetDefaultEventStateTexture(std::int32_t characterCode) const {
    const CharacterClassData* row = Find(characterCode);
    return GetEventStatTexture(row ? row->defaultSkinCode : 0);
}

pf::Texture* CharacterDB::GetDefaultEventStateTexture(ZuE_CharacterClass characterClass) const {
    return GetDefaultEventStateTexture(static_cast<std::int32_t>(characterClass));
}

std::optional<std::map<std::int32_t, pf::Texture2D*>> CharacterDB::GetSkinTexturePieces(std::int32_t skinCode,
                                                                                         bool isOverlay) {
    // No value means only that the code was 0. A skin without pieces, or a missing resource
    // manager, gives an empty map instead.
    if (skinCode == 0) return std::nullopt;
    std::map<std::int32_t, pf::Texture2D*> pieces;
    auto* resources = dw::RoleOf<dw::CoreResources>();
    if (!resources) return pieces;
    // Piece 3 of skin 42 is "CharFull_00042_03". The key is the piece number from 0 to 7, and a
    // missing piece leaves a gap rather than moving the later ones down.
    for (std::int32_t piece = 0; piece < 8; ++piece) {
        const std::string name = pf::Format(isOverlay ? "CharFullOverlay_{0:00000}_{1:00}" : "CharFull_{0:00000}_{1:00}",
                                            skinCode, piece);
        if (!resources->IsExistResource(name + ".png")) continue;
        if (pf::Texture2D* texture = resources->LoadTexture2D(name, false)) pieces[piece] = texture;
    }
    return pieces;
}

// ===== the matching card =====

CharacterDB::TextureInfo CharacterDB::GetMatchingCardTextureInfo(const Character& character) const {
    if (character.activeCharacterSkinType > 0) {
        pf::Texture* texture = GetSkinTexture(character.activeCharacterSkinType, false);
        // GetSkinTexture puts "placeholder" in for a missing picture, so a non-null texture alone
        // does not prove that the skin has one. Picture and crop must come from the same skin
        // code, or the crop would use another skin's pivot.
        if (texture && texture->Name() != "placeholder")
            return {texture, GetMatchingCharacterRect(character.activeCharacterSkinType)};
    }
    // The default skin's picture is not tested again: if it is missing too, or the class has no
    // row, the card shows the placeholder.
    const CharacterClassData* row = Find(character.characterClass);
    const std::int32_t skinCode = row ? row->defaultSkinCode : 0;
    return {GetSkinTexture(skinCode, false), GetMatchingCharacterRect(skinCode)};
}

bool CharacterDB::TryGetMatchingCardTextureInfo(const Character& character, TextureInfo& info) const {
    info = GetMatchingCardTextureInfo(character);
    return info.first != nullptr || !(info.second == pf::Rect(0, 0, 0, 0));
}

// ===== crops (single precision, left to right) =====

pf::Rect CharacterDB::GetMatchingCharacterRect(std::int32_t skinCode) {
    // Half the size is taken off the pivot to centre the crop on it, then a small shift is
    // applied. A pivot of 0.5 in both directions gives x = 0.5 - 0.21875 - 0.01 = 0.27125 and y =
    // 0.5 - 0.2646484375 - 0.06 = 0.1753515625. The size equals 224 by 271 pixels of the 512.
    const Pivot p = PivotOf(skinCode);
    return {p.x - 0.21875f - 0.01f, p.y - 0.2646484375f - 0.06f, 0.4375f, 0.529296875f};
}

// Centred in the same way: 0.2925 and 0.1175 are half of the width and height, so a changed size
// needs its offset changed with it.
pf::Rect CharacterDB::GetCharacterObserverDetailListRect(std::int32_t skinCode) {
    const Pivot p = PivotOf(skinCode);
    return {p.x - 0.2925f - 0.04f, p.y - 0.1175f - 0.02f, 0.585f, 0.235f};
}

pf::Rect CharacterDB::GetStoryCharacterRect(std::int32_t skinCode) {
    const Pivot p = PivotOf(skinCode);
    return {p.x - 0.173828125f - 0.01f, p.y - 0.22265625f - 0.06f, 0.34765625f, 0.4453125f};
}

// The size is the whole picture, so this only shifts it. The first offsets are half of the size
// used in GetLobbyCharacterItemRect, not of the size here.
pf::Rect CharacterDB::GetCharacterItemRect(std::int32_t skinCode) {
    const Pivot p = PivotOf(skinCode);
    return {p.x - 0.21484375f - 0.134f, p.y - 0.244140625f - 0.271f, 1.f, 1.f};
}

pf::Rect CharacterDB::GetLobbyCharacterItemRect(std::int32_t skinCode) {
    const Pivot p = PivotOf(skinCode);
    return {p.x - 0.21484375f - 0.01f, p.y - 0.244140625f - 0.1f, 0.4296875f, 0.48828125f};
}

pf::Rect CharacterDB::GetSkillEffectPosition(std::int32_t skinCode) {
    const Pivot p = PivotOf(skinCode);
    return {p.x - 0.46f, p.y - 0.5f, 1.f, 1.f};
}

// The pivot is halved, so the crop moves half as far as the pivot does: 0.5 in both directions
// gives x = 0.25 and y = 0.21.
pf::Rect CharacterDB::GetRectCharacterTeamView(std::int32_t skinCode) {
    const Pivot p = PivotOf(skinCode);
    return {p.x * 0.5f, p.y * 0.5f - 0.04f, 0.546f, 0.625f};
}

// Centred vertically only. The pivot lies 0.68 into a width of 0.867, so the origin can be
// negative: a pivot x of 0.5 gives -0.18.
pf::Rect CharacterDB::GetRectTeamPlayer(std::int32_t skinCode) {
    const Pivot p = PivotOf(skinCode);
    return {p.x - 0.68f, p.y - 0.117f - 0.01f, 0.867f, 0.234f};
}

pf::Rect CharacterDB::GetCharacterCollectionRect(std::int32_t skinCode) {
    const Pivot p = PivotOf(skinCode);
    return {p.x - 0.289f, p.y - 0.3475f, 0.55f, 0.55f};
}

// Has the same numbers as GetCharacterCollectionRect but its own copy of them; a change there does
// not carry over.
pf::Rect CharacterDB::GetVoteVotingItemRect(std::int32_t skinCode) {
    const Pivot p = PivotOf(skinCode);
    return {p.x - 0.289f, p.y - 0.3475f, 0.55f, 0.55f};
}

// Gives an offset in widget units instead of a crop, negated so that the picture moves against its
// pivot. With size 1000 and a pivot of 0.5 in both directions, x is 0.02 * -1000 = -20 and y is
// -0.26 * -1000 = 260.
pf::Vector3 CharacterDB::GetLocalPosSeasonReview(std::int32_t skinCode, std::int32_t widgetSize) {
    const Pivot p = PivotOf(skinCode);
    const float s = -static_cast<float>(widgetSize);
    return {(p.x - 0.48f) * s, (p.y - 0.76f) * s, 0.f};
}
