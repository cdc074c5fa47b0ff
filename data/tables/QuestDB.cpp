/*
 * Filters quest rows when the table is built, and later turns the kept rows into titles, labels
 * and a reward sprite name. The constructors pass the rows through CheckedRows, which drops a row
 * with an undefined enumeration value or a parameter that names nothing. RefsOf says what a type's
 * parameters name and serves both that check and the label code, so one change there affects both.
 * The check uses the tables handed to the constructor, while labels read GameDB's tables at the
 * moment they are asked for. Lookups by quest id go through Find, and its callers supply their own
 * fallback when it gives null.
 */
#include "data/tables/QuestDB.h"

#include <optional>
#include <utility>

#include "core/config/CharacterClassExtension.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/GoodsTexts.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/VeteranGrade.h"
#include "data/records/ZuEnum.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::CharacterClassExtension;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemGradeExtension;
using Duskwarden::Model::QuestDifficulty;
using Duskwarden::Model::QuestGroupName;
using Duskwarden::Model::QuestProgress;
using Duskwarden::Model::QuestRenewalType;
using Duskwarden::Model::QuestSceneType;
using Duskwarden::Model::QuestTarget;
using Duskwarden::Model::QuestType;
using Duskwarden::Model::QuestWeaponType;
using Duskwarden::Model::QuestWeaponTypeExtension;
using Duskwarden::Model::ZuE_CharacterClass;

namespace {

int Number(QuestType type) { return static_cast<int>(type); }

// What a type's parameters name: checked when the table is made, shown by
// the label.
enum class Ref { None, Area, Character, Perk, Monster, Skill, Item, ItemGrade, VeteranGrade, WeaponMastery };

// The things param1 and param2 of a type name.
std::pair<Ref, Ref> RefsOf(int type) {
    // A type not listed here falls to the default: its parameters are not checked, and a label
    // shows them as plain numbers unless getQuestProgressLabel has its own case for it. A new type
    // whose parameter is an id needs an entry here to get both the check and the name.
    switch (type) {
    case 101: return {Ref::Area, Ref::None};
    case 207: return {Ref::Character, Ref::None};
    case 208: return {Ref::Perk, Ref::None};
    case 601: return {Ref::WeaponMastery, Ref::None};
    case 804:
    case 813: return {Ref::Monster, Ref::None};
    case 1201:
    case 1211: return {Ref::Skill, Ref::None};
    case 1301: return {Ref::VeteranGrade, Ref::None};
    case 1401:
    case 1403:
    case 1405:
    case 1601:
    case 1701: return {Ref::ItemGrade, Ref::None};
    case 1402: return {Ref::Item, Ref::None};
    case 1404: return {Ref::Item, Ref::Item};
    // Here param1 is the item and param2 the area. The label shows them the other way round, so it
    // has its own case for 1501.
    case 1501: return {Ref::Item, Ref::Area};
    default: return {Ref::None, Ref::None};
    }
}

// The weapon kind and grade a mastery quest's param1 packs: 305 is BLADE
// (300) at grade 5.
QuestWeaponType MasteryWeapon(std::int32_t param) { return static_cast<QuestWeaponType>(param / 100 * 100); }
// The last two decimal digits hold the grade, which leaves the hundreds for the weapon kind: 1213
// splits into kind 1200 and grade 13.
VeteranGrade MasteryGrade(std::int32_t param) { return static_cast<VeteranGrade>(param % 100); }

// Why a parameter does not name a thing; none when it does (or when its
// table is not given).
std::optional<std::string> Missing(Ref ref, std::int32_t value, const QuestDB::References& tables) {
    // The number goes into each message so that the error line shows which id was not found. The
    // texts are fragments, which CheckedRows completes with the quest id and type.
    const std::string number = std::to_string(value);
    switch (ref) {
    case Ref::None: return std::nullopt;
    case Ref::Area:
        // A null table skips the check and the parameter passes. The perk, monster, skill and item
        // cases follow the same rule.
        if (tables.fields && !tables.fields->Find(value)) return "area " + number + " has no row";
        return std::nullopt;
    case Ref::Character:
        // The enumeration is checked even when no character table is given. Zero is refused
        // explicitly, so it fails whether or not the enumeration defines it.
        if (!ZuEnum::IsDefined(static_cast<ZuE_CharacterClass>(value)) || value == 0)
            return "character class " + number + " is not defined";
        if (tables.characters && !tables.characters->Find(value)) return "character " + number + " has no row";
        return std::nullopt;
    case Ref::Perk:
        if (tables.perks && !tables.perks->GetPerkData(value)) return "perk " + number + " has no row";
        return std::nullopt;
    case Ref::Monster:
        if (tables.monsters && tables.monsters->FindClass(value).empty()) return "monster " + number + " has no row";
        return std::nullopt;
    case Ref::Skill:
        if (tables.skills && !tables.skills->Find(value)) return "skill " + number + " has no row";
        return std::nullopt;
    case Ref::Item: {
        // TryFindFast needs somewhere to put the row it finds. Just its true or false result
        // matters here.
        const ItemData* found = nullptr;
        if (tables.items && !tables.items->TryFindFast(value, found)) return "item " + number + " has no row";
        return std::nullopt;
    }
    case Ref::ItemGrade:
        // The grade cases need no table, because the enumeration itself lists the valid values.
        // They are therefore checked whatever References holds.
        if (!ZuEnum::IsDefined(static_cast<ItemGrade>(value))) return "item grade " + number + " is not defined";
        return std::nullopt;
    case Ref::VeteranGrade:
        if (!ZuEnum::IsDefined(static_cast<VeteranGrade>(value))) return "mastery grade " + number + " is not defined";
        return std::nullopt;
    case Ref::WeaponMastery:
        // Both halves of the packed number must be defined, so a valid weapon kind with an unknown
        // grade is still refused.
        if (!ZuEnum::IsDefined(MasteryWeapon(value)) || !ZuEnum::IsDefined(MasteryGrade(value)))
            return "weapon mastery " + number + " is not defined";
        return std::nullopt;
    }
    return std::nullopt;
}

// The first enumeration field whose value its enumeration lacks; none when
// all are defined.
const char* UndefinedField(const QuestData& row) {
    if (!ZuEnum::IsDefined(row.type)) return "quest type";
    if (!ZuEnum::IsDefined(row.questRenewalType)) return "renewal type";
    if (!ZuEnum::IsDefined(row.questTarget)) return "target";
    if (!ZuEnum::IsDefined(row.questScenetype)) return "scene type";
    if (!ZuEnum::IsDefined(row.questGroupName)) return "group name";
    if (!ZuEnum::IsDefined(row.questDifficulty)) return "difficulty";
    return nullptr;
}

// Takes the rows by value so that the kept ones can be moved out instead of copied. Kept rows stay
// in their incoming order, which matters to Find when two rows share an id.
std::vector<QuestData> CheckedRows(std::vector<QuestData> rows, const QuestDB::References& tables) {
    std::vector<QuestData> kept;
    kept.reserve(rows.size());
    for (QuestData& row : rows) {
        // Built before the row can be moved from, and used by both error lines below.
        const std::string key = "[QuestDB] row qid " + std::to_string(row.questId) + " skipped: ";
        if (const char* field = UndefinedField(row)) {
            ZuLogger::LogError(key + "undefined " + field);
            continue;
        }
        const auto [first, second] = RefsOf(Number(row.type));
        std::optional<std::string> why = Missing(first, row.param1, tables);
        // The second parameter is checked when the first one passed, so a row with two bad
        // parameters logs one line, about the first.
        if (!why) why = Missing(second, row.param2, tables);
        if (why) {
            ZuLogger::LogError(key + "type " + std::to_string(Number(row.type)) + " names " + *why);
            continue;
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

// The grade's name in its colour tag ("[afaba4]E+[-]").
// Decided: kept here until the mastery-grade helpers carry the colours; the
// colours are the grade colours of the battle screens.
std::string GradeColorName(VeteranGrade grade) {
    // The starting colour stays for each grade the switch does not list. A_PLUS, for example,
    // gives its name between "[829fb6]" and "[-]".
    const char* colour = "afaba4";
    switch (grade) {
    case VeteranGrade::B:
    case VeteranGrade::B_PLUS: colour = "b8886f"; break;
    case VeteranGrade::A:
    case VeteranGrade::A_PLUS: colour = "829fb6"; break;
    case VeteranGrade::S:
    case VeteranGrade::SS: colour = "d0a258"; break;
    default: break;
    }
    return pf::Format("[{0}]{1}[-]", colour, VeteranGradeExtension::GetName(grade));
}

// The shown name of what a parameter names, read from GameDB's tables now.
std::string NameOf(Ref ref, std::int32_t value) {
    // Unlike the check, this looks up GameDB's tables on each call, so a table may be null here
    // even if the row was checked against one. Such a lookup gives an empty text instead of
    // failing.
    switch (ref) {
    case Ref::Area: {
        const FieldTypeDB* fields = GameDB::fieldType();
        return fields ? fields->GetFieldName(value) : std::string();
    }
    case Ref::Character:
        return CharacterClassExtension::GetName(ZuEnum::ConvertInt<ZuE_CharacterClass>(value));
    case Ref::Perk: {
        const PerkDB* perks = GameDB::perk();
        return perks ? perks->GetPerkTitleMain(value).value_or(std::string()) : std::string();
    }
    case Ref::Monster: {
        const MonsterDB* monsters = GameDB::monster();
        return monsters ? monsters->GetName(value) : std::string();
    }
    case Ref::Skill: {
        const SkillDB* skills = GameDB::skill();
        // The colour tag is added even around an empty name, so without a skill table the result
        // is "[EE82EE][-]".
        return pf::Format("[EE82EE]{0}[-]", skills ? skills->GetName(value) : std::string());
    }
    case Ref::Item: {
        const ItemDB* items = GameDB::item();
        return items ? items->GetColorItemName(value) : std::string();
    }
    case Ref::ItemGrade: return ItemGradeExtension::GetName(static_cast<ItemGrade>(value));
    case Ref::VeteranGrade: return GradeColorName(static_cast<VeteranGrade>(value));
    case Ref::WeaponMastery:
        return QuestWeaponTypeExtension::GetName(MasteryWeapon(value)) + " " +
               GradeColorName(MasteryGrade(value));
    case Ref::None: break;
    }
    // Ref::None ends up here, as the other cases return their own text. The value is then shown as
    // a number.
    return std::to_string(value);
}

// The currency and vote amounts: their label shows the count alone.
bool IsAmountType(int type) {
    switch (type) {
    case 11001:
    case 11002:
    case 11003:
    case 11005:
    case 11006:
    case 11017: return true;
    default: return false;
    }
}

} // namespace

// Works in three steps: pick the two values to show, pick the text key, then format. Types needing
// a special order or a mix of name and number have their own case; the rest follow RefsOf.
std::string QuestData::getQuestProgressLabel() const {
    const int number = Number(type);
    std::string first;
    std::string second;
    switch (number) {
    case 301:
    case 1801: first = std::to_string(param1); break;
    case 11002:
    case 11005: first = std::to_string(param2); break;
    case 1401:
    case 1403:
    case 1405:
    case 1601:
    case 1701:
        // RefsOf lists just the grade for these types. The default case would leave param2 out of
        // the label, so it is added here as a number.
        first = NameOf(Ref::ItemGrade, param1);
        second = std::to_string(param2);
        break;
    case 1501:
        first = NameOf(Ref::Area, param2);
        second = NameOf(Ref::Item, param1);
        break;
    default: {
        const auto [ref1, ref2] = RefsOf(number);
        // With no named first parameter both values are passed as numbers.
        if (ref1 == Ref::None) {
            first = std::to_string(param1);
            second = std::to_string(param2);
        } else {
            first = NameOf(ref1, param1);
            if (ref2 != Ref::None) second = NameOf(ref2, param2);
        }
    }
    }

    std::string key;
    // Special forms exist for particular values: type 302 with param1 1 uses "Quest_302_1", with
    // param1 2 it uses "Quest_302". Type 1701 with param2 6 uses "Quest_1701_6".
    if (number >= 301 && number <= 303 && param1 == 1)
        key = pf::Format("Quest_{0}_1", number);
    else if (number == 1701 && param2 == 6)
        key = pf::Format("Quest_{0}_6", number);
    else
        key = pf::Format("Quest_{0}", number);

    // For an amount type with a nonzero count, the count becomes the sole argument and the two
    // values chosen above are dropped. With a count of 0 those values are used after all, which is
    // why 11002 and 11005 have a case in the switch.
    if (count != 0 && IsAmountType(number)) return LocalizationDB::StringFormat(key, count);
    return LocalizationDB::StringFormat(key, first, second);
}

std::string QuestData::getQuestProgressLabel(std::int32_t curCount) const {
    std::string label = getQuestProgressLabel();
    // The reached count is shown as given, without limiting it to the needed one: 3 of 10 adds "
    // (3/10)", and 12 of 10 adds " (12/10)".
    if (count >= 1) return pf::Format("{0} ({1}/{2})", label, curCount, count);
    return label;
}

std::string QuestData::getQuestTypeTitle() const {
    // param1 goes in as a raw number, even for types where the progress label would show a name.
    return LocalizationDB::StringFormat(pf::Format("QuestTitle_{0}", Number(type)), param1);
}

// Reads GameDB's tables once, at construction. Tables that should take part in the check must be
// loaded before this runs; a null one leaves its ids unchecked.
QuestDB::QuestDB(Model model)
    : QuestDB(std::move(model), References{GameDB::fieldType(), GameDB::character(), GameDB::perk(),
                                           GameDB::monster(), GameDB::skill(), GameDB::item()}) {}

// questData is const, so the filtering has to happen in the initializer and nothing can be dropped
// afterwards.
QuestDB::QuestDB(Model model, const References& tables) : questData(CheckedRows(std::move(model.questData), tables)) {}

// Scans from the front, so with duplicate ids the later rows stay in questData but are not reached
// here. The pointer refers into questData and must not outlive this table.
const QuestData* QuestDB::Find(std::int32_t questId) const {
    for (const QuestData& row : questData)
        if (row.questId == questId) return &row;
    return nullptr;
}

std::string QuestDB::GetQuestProgressLabel(const QuestProgress& questProgress, bool isIncludeCount) const {
    const QuestData* row = Find(questProgress.questId);
    if (!row) return NotFoundText;
    return isIncludeCount ? row->getQuestProgressLabel(questProgress.progress) : row->getQuestProgressLabel();
}

std::string QuestDB::GetQuestTypeTitle(const QuestProgress& questProgress) const {
    const QuestData* row = Find(questProgress.questId);
    if (!row) return NotFoundText;
    std::string title = row->getQuestTypeTitle();
    ZuLogger::Log(pf::Format("[QUEST] Qid: {0} Renew: {1} Diff: {2} Group: {3} GroupId: {4}", row->questId,
                             PfEnumTable(row->questRenewalType).ToString(row->questRenewalType),
                             PfEnumTable(row->questDifficulty).ToString(row->questDifficulty), title, row->groupId));
    return title;
}

QuestRenewalType QuestDB::GetQuestRenewalType(std::int32_t questId) const {
    const QuestData* row = Find(questId);
    // NONE is also the default of a row's own field, so this result alone does not prove that the
    // quest is absent.
    return row ? row->questRenewalType : QuestRenewalType::NONE;
}

std::string QuestDB::GetQuestRewardBoxSprite(std::int32_t questId) const {
    const QuestData* row = Find(questId);
    if (!row) return std::string();
    // A missing sprite becomes the same empty text as a missing quest, so callers have one case to
    // handle.
    return GoodsTexts::GetSpriteName(row->rewardGoods).value_or(std::string());
}
