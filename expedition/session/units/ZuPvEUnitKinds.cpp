/*
 * Turns mastery kinds, unit classes, unit grades and mastery ranks into the names, icons, colours,
 * types and codes that other code needs. Mastery kinds and grades are looked up in two constant
 * tables, and a value without a row gets a neutral answer instead of an error. Unit classes are
 * sorted by number ranges, with wild and boss codes found by taking off the base of their range.
 * Boss skins come from the expedition unit table, and ranks are converted through enumerator
 * names. Nothing here keeps state between calls.
 */
#include "expedition/session/units/ZuPvEUnitKinds.h"

#include <string_view>

#include "core/text/LocalizationDB.h"
#include "data/records/ZuEnum.h"
#include "data/tables/GameDB.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::ZuE_WEAPON_TYPE;

struct MasteryKindRow {
    ZuE_MASTERY_TYPE kind;
    // Key handed to LocalizationDB, not the text to show; changing it breaks the lookup.
    std::string_view nameKey;
    std::string_view icon;
    ZuE_WEAPON_TYPE weapon;
};

constexpr MasteryKindRow kMasteryKinds[] = {
    {ZuE_MASTERY_TYPE::PUNCH, "권법", "Icon_Punch", ZuE_WEAPON_TYPE::PUNCH},
    {ZuE_MASTERY_TYPE::BLUNT, "둔기", "Icon_Blunt", ZuE_WEAPON_TYPE::BLUNT},
    {ZuE_MASTERY_TYPE::BLADE, "베기", "Icon_Blade", ZuE_WEAPON_TYPE::BLADE},
    {ZuE_MASTERY_TYPE::STAB, "찌르기", "Icon_Stab", ZuE_WEAPON_TYPE::STAB},
    {ZuE_MASTERY_TYPE::THROW, "던지기", "Icon_Throw", ZuE_WEAPON_TYPE::THROW},
    {ZuE_MASTERY_TYPE::BOW, "활", "Icon_Bow", ZuE_WEAPON_TYPE::BOW},
    {ZuE_MASTERY_TYPE::GUN, "총", "Icon_Gun", ZuE_WEAPON_TYPE::GUN},
};

// The first matching row wins. The pointer leads into a constant table, so it stays valid; null
// means the kind has no row, and callers must test for it.
const MasteryKindRow* KindRow(ZuE_MASTERY_TYPE kind) {
    for (const MasteryKindRow& row : kMasteryKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

struct GradeRow {
    ZuE_UNIT_GRADE grade;
    std::string_view nameKey;
    pf::Color32 colour;
};

constexpr GradeRow kGrades[] = {
    {ZuE_UNIT_GRADE::GRADE_COMMON, "일반", {0xFF, 0xFF, 0xFF, 0xFF}},
    {ZuE_UNIT_GRADE::GRADE_UNCOMMON, "고급", {0x9E, 0xFF, 0x87, 0xFF}},
    {ZuE_UNIT_GRADE::GRADE_RARE, "희귀", {0x87, 0xDC, 0xFF, 0xFF}},
    {ZuE_UNIT_GRADE::GRADE_EPIC, "영웅", {0xE7, 0x87, 0xFF, 0xFF}},
    {ZuE_UNIT_GRADE::GRADE_LEGEND, "전설", {0xFF, 0xDF, 0x87, 0xFF}},
};

const GradeRow* GradeOf(ZuE_UNIT_GRADE grade) {
    for (const GradeRow& row : kGrades)
        if (row.grade == grade) return &row;
    return nullptr;
}

// Writes out on both paths, so a failed TryGet call leaves 0 there and not the caller's earlier
// value.
bool Yield(bool holds, std::int32_t value, std::int32_t& out) {
    out = holds ? value : 0;
    return holds;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one matches at every
// position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string ZuPvE_MasteryTypeExtension::GetName(ZuE_MASTERY_TYPE weaponType) {
    const MasteryKindRow* row = KindRow(weaponType);
    return row ? LocalizationDB::Dynamic(row->nameKey) : std::string();
}

std::string ZuPvE_MasteryTypeExtension::GetIconName(ZuE_MASTERY_TYPE weaponType) {
    const MasteryKindRow* row = KindRow(weaponType);
    return row ? std::string(row->icon) : std::string();
}

ZuE_WEAPON_TYPE ZuPvE_MasteryTypeExtension::GetWeaponType(ZuE_MASTERY_TYPE weaponType) {
    const MasteryKindRow* row = KindRow(weaponType);
    return row ? row->weapon : ZuE_WEAPON_TYPE::NONE;
}

bool ZuPvE_MasteryTypeExtension::TryGetCharacter(std::int32_t classType, std::int32_t& characterCode) {
    return Yield(IsCharacter(classType), classType, characterCode);
}

// Gives the number within the wild range: class 10003 yields 3.
bool ZuPvE_MasteryTypeExtension::TryGetWildMonster(std::int32_t classType, std::int32_t& monsterCode) {
    return Yield(IsWildMonster(classType), classType - 10000, monsterCode);
}

// Unlike the wild and boss variants, hands back the whole class number with no base taken off.
bool ZuPvE_MasteryTypeExtension::TryGetNamedMonster(std::int32_t classType, std::int32_t& monsterCode) {
    return Yield(IsNamedMonster(classType), classType, monsterCode);
}

bool ZuPvE_MasteryTypeExtension::TryGetDummyMonster(std::int32_t classType, std::int32_t& dummyCode) {
    return Yield(IsDummyMonster(classType), classType, dummyCode);
}

bool ZuPvE_MasteryTypeExtension::TryGetBossMonster(std::int32_t classType, std::int32_t& bossCode) {
    return Yield(IsBossMonster(classType), classType - 30000, bossCode);
}

// The tests depend on their order, as each upper range is ruled out before the next is tried.
// Bounds are exclusive: 30001 is a boss but 30000 a dummy, and 20000 is still named. Only 10001 to
// 10007 reach the last line as wild animals; 10008 is named, and 10000 or less, zero and negatives
// included, is a character.
ZuE_UNIT_TYPE ZuPvE_MasteryTypeExtension::GetUnitType(std::int32_t classType) {
    if (classType > 30000) return ZuE_UNIT_TYPE::BOSS_TYPE;
    if (classType > 20000) return ZuE_UNIT_TYPE::DUMMY_TYPE;
    if (classType > 10007) return ZuE_UNIT_TYPE::NAMED_TYPE;
    if (classType < 10001) return ZuE_UNIT_TYPE::CHARACTER_TYPE;
    return ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE;
}

// 0 stands for a missing table or a missing row alike.
std::int32_t ZuPvE_MasteryTypeExtension::GetBossSkinCode(std::int32_t classType, std::int32_t unitGrade) {
    const ExpeditionUnitDB* table = GameDB::expeditionUnit();
    const ExpeditionUnitData* row = table ? table->Find(classType, unitGrade) : nullptr;
    return row ? row->bossSkinType : 0;
}

// Accepts a full class number or a boss number without its base: 5 is looked up as 5 first, then
// as 30005, both at common grade. On failure skinCode holds the second lookup's result, which is
// below 1.
bool ZuPvE_MasteryTypeExtension::TryGetBossSkinCode(std::int32_t classType, std::int32_t& skinCode) {
    constexpr auto common = static_cast<std::int32_t>(ZuE_UNIT_GRADE::GRADE_COMMON);
    skinCode = GetBossSkinCode(classType, common);
    if (skinCode >= 1) return true;
    const auto boss = static_cast<std::int32_t>(ZuEnum::ConvertInt<ZuE_UNIT_CLASS>(30000 + classType));
    skinCode = GetBossSkinCode(boss, common);
    return skinCode >= 1;
}

std::string ZuPvE_UnitGradeExtension::GetName(ZuE_UNIT_GRADE grade) {
    const GradeRow* row = GradeOf(grade);
    return row ? LocalizationDB::Dynamic(row->nameKey) : std::string();
}

// A grade without a row gets the same white as the common grade, so the colour alone can't tell
// them apart.
pf::Color ZuPvE_UnitGradeExtension::GetColor(ZuE_UNIT_GRADE grade) {
    const GradeRow* row = GradeOf(grade);
    return pf::Color::FromColor32(row ? row->colour : pf::Color32{0xFF, 0xFF, 0xFF, 0xFF});
}

// Only the last two decimal digits carry the rank: 1203 gives code 3. The two enumerations are
// joined by enumerator name, not by number, so renaming an entry in one of them alone breaks the
// match.
ZuE_MASTERY_RANK_TYPE Zu_MasteryRankTypeExtention::GetMasteryRankType(std::int32_t mastery) {
    const auto code = ZuEnum::ConvertInt<ZuE_MASTERY_RANK_CODE_TYPE>(mastery % 100);
    return ZuEnum::Convert<ZuE_MASTERY_RANK_TYPE>(PfEnumTable(code).ToString(code));
}

// The enumerator's own name is the shown text, so a name such as A_PLUS reads A+.
std::string Zu_MasteryRankTypeExtention::GetName(ZuE_MASTERY_RANK_TYPE rank) {
    std::string name = PfEnumTable(rank).ToString(rank);
    ReplaceAll(name, "_PLUS", "+");
    return name;
}

std::string Zu_MasteryRankTypeExtention::GetMainRankSprName(ZuE_MASTERY_RANK_TYPE rank) {
    return MasteryRankSpriteName(rank);
}

} // namespace Duskwarden::PvE
