/*
 * Answers questions about playable characters from rows that are checked once at construction and
 * then searched front to back. A row turns its own codes into texts, pictures and skill rows by
 * asking LocalizationDB and the other tables behind GameDB, while its stat blocks derive maximum
 * values and weapon rankings. Lookups by class code go through CharacterDB::Find, which logs a
 * miss, so the methods built on it just return their empty answer. Returned row pointers refer to
 * the tables' own storage and are not owned by the caller.
 */
#include "data/tables/CharacterDB.h"

#include <algorithm>
#include <array>

#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/model/CharacterAbility.h"
#include "data/records/ZuEnum.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/MonsterDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;

namespace {

// The order the mastery maps are filled in.
constexpr ZuE_WEAPON_TYPE kMasteryOrder[] = {ZuE_WEAPON_TYPE::PUNCH, ZuE_WEAPON_TYPE::BLUNT, ZuE_WEAPON_TYPE::BLADE,
                                             ZuE_WEAPON_TYPE::STAB,  ZuE_WEAPON_TYPE::GUN,   ZuE_WEAPON_TYPE::BOW,
                                             ZuE_WEAPON_TYPE::THROW};

// Highest familiarity first; a stable sort keeps the fixed order among ties.
MasteryMap SortedByFamiliarity(MasteryMap map) {
    // The comparison must be strict: with >= two equal entries would each come before the other,
    // which std::stable_sort does not allow.
    std::stable_sort(map.begin(), map.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return map;
}

// A base of 500 with a gain of 40 over 17 level-ups gives 500 + 680 = 1180.
float Ceiling(float base, float gain, std::int32_t count) {
    // Single precision throughout, as the detail screens show it.
    return base + gain * static_cast<float>(count);
}

} // namespace

// ===== CharacterStat =====

float CharacterStat::MaxHeath() const { return Ceiling(maxHealth, levelUpMaxHealthIncr, MAX_LEVEL_COUNT); }
float CharacterStat::MaxStamina() const { return Ceiling(maxStamina, levelUpMaxStaminaIncr, MAX_LEVEL_COUNT); }
float CharacterStat::MaxOffence() const { return Ceiling(offence, levelUpOffenceIncr, MAX_LEVEL_COUNT); }
float CharacterStat::MaxDefence() const { return Ceiling(defence, levelUpDefenceIncr, MAX_LEVEL_COUNT); }

std::vector<float> CharacterStat::Familiarities() const {
    // This order differs from GetMastery(), so the same position names a different weapon in the
    // two lists: position 0 is blade here and PUNCH there.
    return {bladeFamiliarity, bowFamiliarity, bluntFamiliarity, gunFamiliarity,
            stabFamiliarity,  punchFamiliarity, throwFamiliarity};
}

MasteryMap CharacterStat::GetMastery() const {
    // The order of this list is what decides ties in the sorted and top lists, so reordering it
    // changes their results.
    return {{ZuE_WEAPON_TYPE::PUNCH, punchFamiliarity}, {ZuE_WEAPON_TYPE::BLUNT, bluntFamiliarity},
            {ZuE_WEAPON_TYPE::BLADE, bladeFamiliarity}, {ZuE_WEAPON_TYPE::STAB, stabFamiliarity},
            {ZuE_WEAPON_TYPE::GUN, gunFamiliarity},     {ZuE_WEAPON_TYPE::BOW, bowFamiliarity},
            {ZuE_WEAPON_TYPE::THROW, throwFamiliarity}};
}

MasteryMap CharacterStat::GetMastery(const std::vector<ZuE_WEAPON_TYPE>& ignoreTypes) const {
    MasteryMap map = GetMastery();
    // std::erase_if leaves the remaining entries in their order. Ignored types that occur twice or
    // not at all do no harm.
    std::erase_if(map, [&](const auto& entry) {
        return std::find(ignoreTypes.begin(), ignoreTypes.end(), entry.first) != ignoreTypes.end();
    });
    return map;
}

MasteryMap CharacterStat::GetMastery(const std::function<bool(ZuE_WEAPON_TYPE, float)>& condition) const {
    MasteryMap kept;
    // Calling an empty std::function throws std::bad_function_call, so it is caught here before
    // the loop.
    if (!condition) return kept;
    for (const auto& entry : GetMastery())
        if (condition(entry.first, entry.second)) kept.push_back(entry);
    return kept;
}

// Sorts first, so the front entry holds the maximum, then collects the entries exactly equal to
// it. With blade 80, gun 80 and the rest at 60, the result is BLADE and GUN; with all values at 0
// it is all seven types.
MasteryMap CharacterStat::GetTopMastery() const {
    const MasteryMap sorted = SortedByFamiliarity(GetMastery());
    MasteryMap top;
    for (const auto& entry : sorted)
        if (top.empty() || entry.second == top.front().second) top.push_back(entry);
    // The ties keep the fixed order: the stable sort left them in it.
    return top;
}

// Drops the familiarity values, so a caller can't tell from the result which neighbours are tied.
std::vector<ZuE_WEAPON_TYPE> CharacterStat::GetSortingMastery() const {
    std::vector<ZuE_WEAPON_TYPE> types;
    for (const auto& entry : SortedByFamiliarity(GetMastery())) types.push_back(entry.first);
    return types;
}

CharacterAbility CharacterStat::CreateCharacterAbility() const {
    CharacterAbility ability;
    ability.health = health;
    ability.stamina = stamina;
    ability.offence = offence;
    ability.defence = defence;
    ability.level = level;
    ability.exp = exp;
    // The block's maxHealth goes into the inherent field alone, whereas maxStamina below fills
    // both the plain and the inherent one.
    ability.inherentMaxHealth = maxHealth;
    ability.maxStamina = maxStamina;
    ability.inherentMaxStamina = maxStamina;
    return ability;
}

// ===== diaries =====

std::string RecordeNameExtension::GetName(RecordName record) {
    switch (record) {
    case RecordName::PATTERN: return LocalizationDB::Dynamic("행동 패턴");
    case RecordName::WEAKNESS: return LocalizationDB::Dynamic("약점과 트라우마");
    case RecordName::LIKE: return LocalizationDB::Dynamic("좋아하는 것과 싫어하는 것");
    case RecordName::INTERVIEW: return LocalizationDB::Dynamic("주변 인터뷰");
    // GetDiaryName casts a raw integer to RecordName, so undefined values do arrive here and must
    // give the empty text.
    default: return {};
    }
}

std::string CharacterDiaryData::GetDiaryName(std::int32_t recodeType) const {
    // The entry just proves that the section exists; the title comes from the number itself.
    // Asking for 0 can match a selection entry, yet still gives the empty text because NONE has no
    // title.
    for (const CharacterDairy& entry : characterDiaries)
        if (entry.diary == recodeType) return RecordeNameExtension::GetName(static_cast<RecordName>(recodeType));
    return {};
}

// objectType decides which table objectData is a code for, so the same number can name a monster,
// an item or a skill.
std::string CharacterDairy::GetObjectString() const {
    // A code its table lacks (or a table not loaded) names nothing.
    switch (static_cast<DiaryTargetType>(objectType)) {
    case DiaryTargetType::MONSTER: {
        const MonsterDB* monsters = GameDB::monster();
        return monsters ? monsters->GetName(objectData) : std::string();
    }
    case DiaryTargetType::ITEM: {
        const ItemDB* items = GameDB::item();
        // The item lookup is read directly as an object, while the skill lookup below gives a
        // pointer that has to be tested.
        return items ? items->Find(objectData).itemName : std::string();
    }
    case DiaryTargetType::SKILL: {
        const SkillDB* skills = GameDB::skill();
        const SkillData* skill = skills ? skills->Find(objectData) : nullptr;
        return skill ? skill->GetName(false) : std::string();
    }
    default: return {};
    }
}

std::string CharacterDairy::GetRecordString() const {
    if (diary != 0) {
        const std::string object = GetObjectString();
        // The order is part of the text format: the record title receives the count as its first
        // argument and the object name as its second.
        const std::array<pf::FormatArg, 2> args{pf::FormatArg(factor), pf::FormatArg(object)};
        return LocalizationDB::RecordTitle(researcherDairyType, LocalizationDB::Args(args));
    }
    // Diary 0 has no record title, so its line is built from the character's code text. An unknown
    // class is logged by Find and gives the empty text.
    const CharacterDB* table = GameDB::character();
    const CharacterClassData* row = table ? table->Find(characterClass) : nullptr;
    if (!row) return {};
    return LocalizationDB::StringFormat("lobby_scenario/record/select_0", row->Code());
}

// ===== CharacterClassData =====

std::string CharacterClassData::Name() const {
    return characterNum == 0 ? std::string() : LocalizationDB::Character("Name", characterNum);
}
std::string CharacterClassData::Code() const {
    return characterNum == 0 ? std::string() : LocalizationDB::Character("Code", characterNum);
}
std::string CharacterClassData::FullName() const {
    return characterNum == 0 ? std::string() : LocalizationDB::Character("FullName", characterNum);
}
std::string CharacterClassData::Story() const { return LocalizationDB::Character("Story", characterNum); }
std::string CharacterClassData::Profile() const {
    return characterNum == 0 ? std::string() : LocalizationDB::Character("Char_Profile", characterNum);
}
std::optional<std::vector<std::string>> CharacterClassData::Guide_against() const {
    // None is distinct from an empty list here, so callers must test the optional before reading
    // the parts.
    if (characterNum == 0) return std::nullopt;
    return LocalizationDB::CharacterLongText("Guide_Against", characterNum);
}
std::optional<std::vector<std::string>> CharacterClassData::Guide_play() const {
    if (characterNum == 0) return std::nullopt;
    return LocalizationDB::CharacterLongText("Guide_Play", characterNum);
}
std::optional<std::string> CharacterClassData::Title() const {
    if (characterNum == 0) return std::nullopt;
    return LocalizationDB::CharacterTitle(characterNum);
}
std::string CharacterClassData::GuideLink() const {
    return characterNum == 0 ? std::string() : LocalizationDB::Character("Guide_Link", characterNum);
}

// The picture lookup is static, so it works from the skin code alone. Unlike DefaultSkin(), a row
// of code 0 is not turned away here.
pf::Texture* CharacterClassData::ProfileTexture() const { return CharacterDB::GetProfileSprite(defaultSkinCode); }

pf::Texture* CharacterClassData::DefaultSkin() const {
    // The false asks for the picture without its overlay.
    return characterNum == 0 ? nullptr : CharacterDB::GetSkinTexture(defaultSkinCode, false);
}

ZuE_CharacterClass CharacterClassData::CharacterClassType() const {
    return ZuEnum::ConvertInt<ZuE_CharacterClass>(characterNum);
}

// Levels count from 1 and entries from 0: with 20 blocks, level 1 reads entry 0, level 20 reads
// entry 19, and 0 or 21 answers null.
const CharacterStat* CharacterClassData::GetSelectLevelAbilityData(std::int32_t level) const {
    if (ability.empty()) {
        ZuLogger::LogError("ERROR:: 해당 캐릭터의 데이터가 없습니다");
        return nullptr;
    }
    // Decided: a level outside the blocks is logged and answers none rather
    // than reading past the list.
    if (level < 1 || static_cast<std::size_t>(level) > ability.size()) {
        ZuLogger::LogError("[CharacterClassData.GetSelectLevelAbilityData] level out of range: " +
                           std::to_string(level) + " || characterNum = " + std::to_string(characterNum));
        return nullptr;
    }
    // The range test has to come first: level 0 would wrap to a huge index in this unsigned
    // subtraction. The pointer stays valid as long as the row's stat list is not changed.
    return &ability[static_cast<std::size_t>(level) - 1];
}

const CharacterStat* CharacterClassData::GetSelectLevelAbilityData(CharacterGrade grade) const {
    // The grade's number is used directly as the level, so it goes through the same range test and
    // logging.
    return GetSelectLevelAbilityData(static_cast<std::int32_t>(grade));
}

// Skipped ids leave no gap, so a position in the result need not match the position in skills. A
// skill table that is not loaded gives an empty list without a log line.
std::vector<const SkillData*> CharacterClassData::FindSkillData() const {
    std::vector<const SkillData*> rows;
    const SkillDB* table = GameDB::skill();
    if (!table) return rows;
    for (std::int32_t id : skills)
        if (const SkillData* row = table->Find(id)) rows.push_back(row);
    return rows;
}

std::vector<const SkillData*> CharacterClassData::FindExistEffectSkills() const {
    std::vector<const SkillData*> rows = FindSkillData();
    // Removes entries from the local list of pointers; the skill rows themselves are untouched.
    std::erase_if(rows, [](const SkillData* row) { return row->skillLogNotiType != SkillLogNotiType::Cast_Effect; });
    return rows;
}

// Candidates are chosen by raw familiarity before the bonus counts. With blade and gun tied at 50,
// a bonus of 10 and just blade in randomMasteryType, blade reaches 60 and is kept with the value
// 50, while gun is dropped. A weapon at 49 is not considered, whatever its bonus.
MasteryMap CharacterClassData::FindMainFamiliarities() const {
    MasteryMap kept;
    if (ability.empty()) return kept;
    const CharacterStat& first = ability.front();
    for (const auto& [type, familiarity] : first.GetTopMastery()) {
        const bool bonused = std::find(randomMasteryType.begin(), randomMasteryType.end(), type) !=
                             randomMasteryType.end();
        const float bonus = bonused ? first.additionalFamiliarity : 0.f;
        if (familiarity + bonus >= 60.0f) kept.emplace_back(type, familiarity);
    }
    // The kept entries all share the top familiarity, so the stable sort leaves them in the fixed
    // order.
    return SortedByFamiliarity(std::move(kept));
}

// ===== CharacterDB: construction =====

namespace {

// One undefined weapon type rejects the whole row, not just that entry. The check stops at the
// first problem, so a row causes at most one log line.
bool IsUsableRow(const CharacterClassData& row) {
    if (!ZuEnum::IsDefinedInt<ZuE_CharacterClass>(row.characterNum)) {
        ZuLogger::LogError("[CharacterDB] row skipped: undefined character class, characterNum = " +
                           std::to_string(row.characterNum));
        return false;
    }
    for (ZuE_WEAPON_TYPE type : row.randomMasteryType) {
        if (!ZuEnum::IsDefined(type)) {
            ZuLogger::LogError("[CharacterDB] row skipped: undefined weapon type " +
                               std::to_string(static_cast<int>(type)) +
                               ", characterNum = " + std::to_string(row.characterNum));
            return false;
        }
    }
    return true;
}

} // namespace

// The diaries are moved in unchecked, so a diary can remain for a character whose row was skipped.
CharacterDB::CharacterDB(Model model) : characterDairy(std::move(model.characterDairy)) {
    // Decided: a row of an undefined class or weapon type is skipped with
    // one log line, so its lookups answer none instead of a row that no
    // class names.
    for (CharacterClassData& row : model.characters)
        if (IsUsableRow(row)) characterClasses.push_back(std::move(row));
    // Runs last, when the kept character rows are already in place.
    DataLoad();
}

// ===== CharacterDB: rows =====

const CharacterClassData* CharacterDB::Find(std::int32_t characterCode) const {
    // The answer points into characterClasses and stays valid while the table lives and that list
    // is unchanged.
    for (const CharacterClassData& row : characterClasses)
        if (row.characterNum == characterCode) return &row;
    ZuLogger::LogError("[CharacterDB.Find data is null] characterCode = " + std::to_string(characterCode));
    return nullptr;
}

const CharacterClassData* CharacterDB::Find(ZuE_CharacterClass classType) const {
    return Find(static_cast<std::int32_t>(classType));
}

bool CharacterDB::TryFind(std::int32_t characterCode, const CharacterClassData*& data) const {
    // data is overwritten even on failure, so a caller's earlier pointer is replaced by null. The
    // miss is still logged by Find.
    data = Find(characterCode);
    return data != nullptr;
}

bool CharacterDB::TryFind(ZuE_CharacterClass classType, const CharacterClassData*& data) const {
    data = Find(classType);
    return data != nullptr;
}

// Searches the skins lists and not defaultSkinCode, so a default skin is found here only if its
// row also lists it there. Pass showLog as false to probe for a code that may be absent.
const CharacterClassData* CharacterDB::FindClassDataBySkinType(std::int32_t skinType, bool showLog) const {
    for (const CharacterClassData& row : characterClasses)
        if (std::find(row.skins.begin(), row.skins.end(), skinType) != row.skins.end()) return &row;
    if (showLog)
        ZuLogger::LogError("[CharacterDB.FindClassDataBySkinType data is null] skinType = " + std::to_string(skinType));
    return nullptr;
}

bool CharacterDB::IsDefaultSkin(std::int32_t characterSkinType) const {
    // A row that never received a default skin holds 0, so with such a row the code 0 also counts
    // as a default skin.
    return std::any_of(characterClasses.begin(), characterClasses.end(),
                       [&](const CharacterClassData& row) { return row.defaultSkinCode == characterSkinType; });
}

std::int32_t CharacterDB::GetDefaultSkinType(std::int32_t characterClass) const {
    const CharacterClassData* row = Find(characterClass);
    // 0 equals CharacterSkinType_None, so a missing row and a row without a default skin look the
    // same to the caller.
    return row ? row->defaultSkinCode : 0;
}

const std::vector<std::int32_t>* CharacterDB::GetCharacterSkills(std::int32_t characterCode) const {
    const CharacterClassData* row = Find(characterCode);
    // Null means there is no such row, while a pointer to an empty list means a character without
    // skills.
    return row ? &row->skills : nullptr;
}

std::vector<const SkillData*> CharacterDB::FindSkillData(std::int32_t characterClass) const {
    const CharacterClassData* row = Find(characterClass);
    return row ? row->FindSkillData() : std::vector<const SkillData*>{};
}

const CharacterDiaryData* CharacterDB::FindDiaryData(std::int32_t characterCode) const {
    for (const CharacterDiaryData& diary : characterDairy)
        if (diary.code == characterCode) return &diary;
    ZuLogger::LogError("[CharacterDB.FindDiaryData data is null] characterCode = " + std::to_string(characterCode));
    return nullptr;
}

// The size is made signed before the subtraction, so 5 rows give 4 and an empty table gives -1
// rather than a huge unsigned number.
std::int32_t CharacterDB::GetCharacterCount() const { return static_cast<std::int32_t>(characterClasses.size()) - 1; }

// ===== CharacterDB: names =====

std::string CharacterDB::GetCharacterName(std::int32_t characterClass) const {
    const CharacterClassData* row = Find(characterClass);
    return row ? row->Name() : std::string();
}

// Turns the text into a class value first and then searches by that value. Text that names no
// class gives the empty text without a log line.
std::string CharacterDB::GetCharacterName(std::string_view characterClass) const {
    ZuE_CharacterClass type{};
    if (!ZuEnum::TryGetValueAllCase(characterClass, type)) return {};
    const CharacterClassData* row = Find(type);
    if (!row) {
        // Find has already logged the numeric code; this line adds the text the caller passed.
        ZuLogger::SimpleTraceError("data is Null || characterClass = " + std::string(characterClass));
        return {};
    }
    return row->Name();
}

bool CharacterDB::TryGetCharacterName(std::string_view characterClass, std::string& name) const {
    name = GetCharacterName(characterClass);
    // Success is judged by the text, so a row that exists but has an empty name, such as the row
    // of code 0, also answers false.
    return !name.empty();
}

std::string CharacterDB::GetCharacterColorName(std::int32_t characterClass) const {
    const CharacterClassData* row = Find(characterClass);
    if (!row) return {};
    // The tags are added even around an empty name, giving "[FEE3AC][-]". An empty result
    // therefore means the row is missing, not that its name is.
    return pf::Format("[FEE3AC]{0}[-]", row->Name());
}
