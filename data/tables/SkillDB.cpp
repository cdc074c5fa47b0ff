/*
 * Builds the immutable table of skill rows and answers questions about one row: texts, icons,
 * colours and small rules. Rows are filtered once, in the SkillDB constructor, and later calls
 * only read them. A caller passes a row id or a Skill value, Find returns the matching row, and
 * the row then works from its own skillId for texts and icons, so the two ids must not be mixed.
 * The id switches in the unnamed namespace feed the icon choice, which tries them in a fixed
 * order. Texts come from LocalizationDB, and the expedition check reads a separate table.
 */
#include "data/tables/SkillDB.h"

#include <unordered_set>
#include <utility>

#include "core/app/Roles.h"
#include "core/config/ZuConstants.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringExtension.h"
#include "data/records/ZuAtlasType.h"
#include "data/tables/DataExpeditionItemSkills.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"

using namespace Duskwarden::Model;

namespace {

// Added to skillId, not to the row id, to form the expedition's text key: skillId 5001 looks up
// 105001.
constexpr std::int32_t kPvETextOffset = 100000;

// The value is passed twice: its type selects the enumeration's table, then its number is looked
// up there. An enumeration with a fixed underlying type can hold any number of that type, so a
// number from the server can lack a name.
template <class E>
bool SkillEnumDefined(E value) {
    return PfEnumTable(value).IsDefined(value);
}

// The first enumeration field of the row that holds an undefined value, or
// none when every one is defined.
const char* UndefinedField(const SkillData& row) {
    // A newly added enumeration field of SkillData needs its own line here, or its undefined
    // values pass unnoticed. The order only decides which field is named when several are
    // undefined.
    if (!SkillEnumDefined(row.skillType)) return "skillType";
    if (!SkillEnumDefined(row.holder)) return "holder";
    if (!SkillEnumDefined(row.stackType)) return "stackType";
    if (!SkillEnumDefined(row.durationType)) return "durationType";
    if (!SkillEnumDefined(row.skillActiveTarget)) return "skillActiveTarget";
    if (!SkillEnumDefined(row.skillLogNotiType)) return "skillLogNotiType";
    if (!SkillEnumDefined(row.skillActiveNotiType)) return "skillActiveNotiType";
    if (!SkillEnumDefined(row.skillColor)) return "skillColor";
    if (!SkillEnumDefined(row.mapType)) return "mapType";
    return nullptr;
}

// Takes the rows by value so that accepted ones can be moved out instead of copied. The relative
// order of the accepted rows is that of the input.
std::vector<SkillData> CheckedRows(std::vector<SkillData> rows) {
    std::unordered_set<std::int32_t> ids;
    // All ids are collected before the first row is judged, because a row may name a status effect
    // whose own row comes later in the list.
    for (const SkillData& row : rows) ids.insert(row.id);
    std::vector<SkillData> kept;
    kept.reserve(rows.size());
    for (SkillData& row : rows) {
        // Checked before the status effects, so a row that fails both checks is logged once, for
        // its field.
        if (const char* field = UndefinedField(row)) {
            ZuLogger::LogError("[SkillDB] row rid " + std::to_string(row.id) + " skipped: undefined " + field);
            continue;
        }
        bool missing = false;
        for (std::int32_t effect : row.statusEffects) {
            if (ids.count(effect)) continue;
            ZuLogger::LogError("[SkillDB] row rid " + std::to_string(row.id) + " skipped: status effect " +
                               std::to_string(effect) + " has no row");
            missing = true;
            // One missing effect is enough to drop the row; stopping here keeps it to one log line
            // per row.
            break;
        }
        // The move comes last because it empties the row's effect list, which the loop above still
        // reads.
        if (!missing) kept.push_back(std::move(row));
    }
    return kept;
}

// Team versions and effects that show the skill they come from.
std::int32_t DisplaySource(std::int32_t id) {
    // The mapping is applied once and not followed further: 12001 gives 1001, and 12315 gives
    // 11505, which stands for itself. An id without a case is returned unchanged, so the result
    // can always be used as an id.
    switch (id) {
    case 1501: case 12001: case 12301: return 1001;
    case 1502: return 1002;
    case 1505: return 1005;
    case 1506: return 1006;
    case 12501: return 1009;
    case 1511: return 1011;
    case 12002: return 1013;
    case 12003: return 1016;
    case 12004: return 1017;
    case 12005: return 1018;
    case 1520: return 1020;
    case 1523: case 12013: case 12313: return 1023;
    case 1528: return 1028;
    case 2501: case 13501: return 2001;
    case 13502: return 2002;
    case 2504: return 2004;
    case 12007: return 2007;
    case 12008: return 2008;
    case 12009: return 2009;
    case 12010: return 2010;
    case 2513: return 2013;
    case 2515: return 2015;
    case 2519: return 2019;
    case 2520: return 2020;
    case 13517: return 2028;
    case 12036: return 2036;
    case 3504: return 3004;
    case 12502: return 3005;
    case 12503: return 3006;
    case 3507: return 3007;
    case 3508: case 12504: return 3008;
    case 11502: return 3010;
    case 3511: return 3011;
    case 3517: return 3017;
    case 3521: return 3021;
    case 3523: return 3023;
    case 11001: return 5001;
    case 11002: return 5004;
    case 11501: return 5027;
    case 13001: return 5028;
    case 11003: return 5029;
    case 11504: return 5055;
    case 14001: return 6002;
    case 14004: return 6003;
    case 14002: return 6004;
    case 14003: return 6005;
    case 14005: return 6301;
    case 14006: return 6302;
    case 14007: return 6304;
    case 14008: return 6305;
    case 12315: return 11505;
    case 12808: return 12508;
    case 13813: return 13513;
    case 13814: return 13514;
    default: return id;
    }
}

// Icons another skill's icon stands for; 0 when the skill has its own.
std::int32_t BorrowedIcon(std::int32_t id) {
    // Kept apart from DisplaySource because these ids change only the icon name: for 1510 the icon
    // is that of 1010, while UISkillId still answers 1510.
    switch (id) {
    case 1510: case 13818: return 1010;
    case 2503: return 2003;
    case 2505: return 2005;
    case 2509: return 2009;
    case 11508: return 11503;
    case 12012: case 12505: return 12505;
    case 13528: return 2023;
    case 13541: return 3006;
    default: return 0;
    }
}

// Complete sprite names that don't follow the SkillIcon pattern; nullptr lets GetIconSprite go on
// to the next rule.
const char* FixedIcon(std::int32_t id) {
    switch (id) {
    case 10001: return "S300030";
    case 10002: return "S300040";
    case 10003: return "S300050";
    case 10004: return "S300060";
    case 10008: return "S300020";
    case 10009: return "S300010";
    case 10010: return "S300070";
    default: return nullptr;
    }
}

} // namespace

// ---- SkillHolderExtension and SkillColorExtension ----

std::string SkillHolderExtension::GetColor(SkillHolder holder, const std::string& param) {
    switch (holder) {
    case SkillHolder::CHARACTER:
    case SkillHolder::POTENTIAL: return "[EE82EE]" + param + "[-]";
    case SkillHolder::ITEM: return "[E0FFFF]" + param + "[-]";
    default: return param;
    }
}

bool SkillHolderExtension::IsUnique(SkillHolder holder) {
    return holder == SkillHolder::CHARACTER || holder == SkillHolder::POTENTIAL;
}

// GetColor below doesn't use these three; it takes its colours from ZuConstants, so a change here
// leaves the skill frames as they are.
const pf::Color SkillColorExtension::RED_COLOR{0.99f, 0.28f, 0.25f, 1.f};
const pf::Color SkillColorExtension::BLUE_COLOR{0.34f, 0.96f, 0.87f, 1.f};
// The f suffix matters: 161 / 255.f is about 0.63, whereas integer division would give 0.
const pf::Color SkillColorExtension::GREEN_COLOR{161 / 255.f, 255 / 255.f, 100 / 255.f, 1.f};

pf::Color SkillColorExtension::GetColor(SkillColor color) {
    switch (color) {
    case SkillColor::GREEN: return ZuConstants::Colors::SKILL_GREEN_COLOR;
    case SkillColor::RED: return ZuConstants::Colors::SKILL_RED_COLOR;
    case SkillColor::BLUE: return ZuConstants::Colors::SKILL_BLUE_COLOR;
    default: return pf::Color{1.f, 1.f, 1.f, 1.f};
    }
}

// ---- SkillData texts ----

std::string SkillData::GetName(bool isPvEModeItem) const {
    // The offset applies to this name, the description and the additional description; the other
    // text getters use the plain skillId.
    return LocalizationDB::SkillName(isPvEModeItem ? skillId + kPvETextOffset : skillId);
}

std::string SkillData::GetName_EnableEmpty() const { return LocalizationDB::SkillIgnoreName(skillId); }

std::string SkillData::GetCaseByCaseName() const { return LocalizationDB::CaseByCaseSkillName(skillId); }

std::string SkillData::GetColorName() const { return SkillHolderExtension::GetColor(holder, GetName(false)); }

std::string SkillData::GetDesc(bool isPvEModeItem) const {
    return LocalizationDB::SkillDesc(isPvEModeItem ? skillId + kPvETextOffset : skillId);
}

std::string SkillData::GetDescAdd(bool isPvEModeItem) const {
    return LocalizationDB::SkillDescAdd(isPvEModeItem ? skillId + kPvETextOffset : skillId);
}

std::string SkillData::GetBroadcastDescAdd() const { return LocalizationDB::SkillBroadcastDesc(skillId); }

std::string SkillData::GetActionLog() const { return LocalizationDB::SkillActionLog(skillId); }

std::string SkillData::GetSkillTypeDesc() const {
    // The Korean word doubles as the lookup key, so it must match the localization entry exactly.
    // EFFECT and NONE leave before any lookup.
    const char* kind = nullptr;
    switch (skillType) {
    case SkillType::PASSIVE: kind = "패시브"; break;
    case SkillType::FIELD: kind = "필드"; break;
    case SkillType::COMBAT: kind = "컴뱃"; break;
    default: return std::string();
    }
    return LocalizationDB::Dynamic("타입") + ": " + LocalizationDB::Dynamic(kind);
}

std::string SkillData::getCoolTimeDesc() const {
    if (coolTime < 1) return std::string();
    // Label and value are looked up separately here, while the tooltip label below uses one
    // combined key. In Korean, a coolTime of 30 reads "쿨타임: 30초" here and "(쿨타임 30초)" there.
    return LocalizationDB::Dynamic("쿨타임") + ": " + LocalizationDB::StringFormat("{0}초", coolTime);
}

std::string SkillData::GetCoolTimeTooltipLabel() const {
    if (coolTime < 1) return std::string();
    return "(" + LocalizationDB::StringFormat("쿨타임 {0}초", coolTime) + ")";
}

// ---- SkillData rules ----

SkillActivateType SkillData::skillActivateType() const {
    // The holder matters only for FIELD: a passive or combat skill of a POTENTIAL holder still
    // gives Passive or Combat.
    switch (skillType) {
    case SkillType::PASSIVE: return SkillActivateType::Passive;
    case SkillType::COMBAT: return SkillActivateType::Combat;
    case SkillType::FIELD:
        return holder == SkillHolder::POTENTIAL ? SkillActivateType::Potential : SkillActivateType::Field;
    default: return SkillActivateType::None;
    }
}

bool SkillData::IsDefenceSkill(bool containBoth) const {
    return skillLogNotiType == SkillLogNotiType::Defence || skillLogNotiType == SkillLogNotiType::DefenceOnlyMe ||
           (containBoth && skillLogNotiType == SkillLogNotiType::Both);
}

bool SkillData::IsTeamStimuli() const { return skillId == 15001; }

bool SkillData::IsTeamUnstoppable() const { return skillId == 15002; }

bool SkillData::IsBuffEffect() const { return skillType == SkillType::EFFECT && skillColor == SkillColor::GREEN; }

bool SkillData::IsRecoveryDeBuff() const { return skillId == 10008 || skillId == 10009 || skillId == 10010; }

bool SkillData::UseableSkill(bool isPvEModeItem) const {
    if (!isPvEModeItem) return true;
    const auto* expedition = dw::RoleOf<dw::DataExpeditionItemSkills>();
    // When the expedition table isn't available, the answer for an expedition item is false.
    return expedition && expedition->Exists(skillId);
}

bool SkillData::PlayerTarget() const { return skillActiveTarget == SkillActiveTarget::CHARACTER; }

bool SkillData::IsStackAvailableType() const {
    return stackType == StackType::STACK_AVAILABLE || stackType == StackType::AUTO_INCREASE_STACK_AVAILABLE;
}

pf::Color SkillData::GetFrameColor() const { return SkillColorExtension::GetColor(skillColor); }

pf::Color SkillData::GetFrameColor(const std::string& casterName) const {
    // Another caster's skill gets the red frame whatever its own skillColor is, even a green one.
    return StringExtension::IsMine(casterName) ? GetFrameColor() : SkillColorExtension::GetColor(SkillColor::RED);
}

std::int32_t SkillData::UISkillId() const { return DisplaySource(skillId); }

std::string SkillData::GetIconSprite() const {
    // The order of the rules decides: appearance stacks come first and use the skill's own id,
    // then fixed names, then borrowed icons, and last the display source. For example, 13528
    // borrows "SkillIcon_2023", while 12001 has no earlier match and gets "SkillIcon_1001".
    if (stackType == StackType::APPEARANCE_STACK || stackType == StackType::EXAUST_CHARGE_APPEARANCE_STACK ||
        stackType == StackType::EXAUST_CHARGE_APPEARANCE_STACK_INVISIBLE)
        return GetDefaultAppearanceIconSprite(skillId);
    if (const char* fixed = FixedIcon(skillId)) return fixed;
    if (const std::int32_t borrowed = BorrowedIcon(skillId)) return GetIconSprite(borrowed);
    return GetIconSprite(UISkillId());
}

std::string SkillData::GetIconSprite(std::int32_t id) const { return pf::Format(SKILL_FORMAT, id); }

std::string SkillData::GetDefaultAppearanceIconSprite(std::int32_t id) const {
    // The suffix is the stack count only when the skill starts at its maximum: maxStack 3 with
    // initialStack 3 ends in "_3", with initialStack 0 it ends in "_0".
    return pf::Format("SkillIcon_{0}_{1}", id, maxStack == initialStack ? maxStack : 0);
}

ZuE_ATLAS_TYPE SkillData::GetAtlas() const {
    return holder == SkillHolder::POTENTIAL ? ZuE_ATLAS_TYPE::PotentialIcons : ZuE_ATLAS_TYPE::StatusIcons;
}

SkillSprite SkillData::GetOvikSprite() const {
    // 14009 is drawn from the potential atlas although GetAtlas reports the
    // status atlas for it: the status icons ask GetAtlas, the icon GetOvikSprite.
    const bool potential = holder == SkillHolder::POTENTIAL || skillId == 14009;
    return SkillSprite{potential ? ZuE_ATLAS_TYPE::PotentialIcons : ZuE_ATLAS_TYPE::StatusIcons, GetIconSprite()};
}

std::string SkillData::GetFieldEffectIcon() const {
    // Matches skillId directly, without UISkillId, so a skill and its effect are both listed where
    // they share an icon, as 2001 and 13501 do.
    switch (skillId) {
    case 2001: case 13501: return "Ingame_Char_Abil_Icon_004";
    case 2002: case 13502: return "Ingame_Char_Abil_Icon_005";
    case 2018: case 13503: return "Ingame_Char_Abil_Icon_006";
    case 13528: return "Ingame_Char_Abil_Icon_012";
    case 13541: return "Ingame_Char_Abil_Icon_014";
    case 13544: return "Ingame_Char_Abil_Icon_015";
    case 13545: return "Ingame_Char_Abil_Icon_016";
    default: return std::string();
    }
}

// ---- SkillDB ----

SkillDB::SkillDB(Model model) : skillData(CheckedRows(std::move(model.skillData))) {}

const SkillData* SkillDB::Find(std::int32_t id) const {
    // A linear search in which the first of several rows with the same id wins. The pointer refers
    // into this table's constant vector, so it stays valid as long as this SkillDB object lives.
    for (const SkillData& row : skillData)
        if (row.id == id) return &row;
    return nullptr;
}

const SkillData* SkillDB::Find(Skill skill) const { return Find(static_cast<std::int32_t>(skill)); }

std::string SkillDB::GetName(std::int32_t id) const {
    const SkillData* row = Find(id);
    // The argument is a row id, but the text follows the row's skillId, so rows sharing a skillId
    // share a name.
    return row ? row->GetName(false) : std::string();
}

std::string SkillDB::GetColorName(std::int32_t id) const {
    const SkillData* row = Find(id);
    return row ? row->GetColorName() : std::string();
}

std::string SkillDB::GetTooltipName(std::int32_t id) const {
    const SkillData* row = Find(id);
    return row ? row->GetCaseByCaseName() : std::string();
}

std::string SkillDB::GetDesc(std::int32_t id) const {
    const SkillData* row = Find(id);
    return row ? row->GetDesc(false) : std::string();
}

std::string SkillDB::GetIconSprite(std::int32_t id) const {
    const SkillData* row = Find(id);
    return row ? row->GetIconSprite() : std::string();
}

SkillHolder SkillDB::GetHolder(std::int32_t id) const {
    const SkillData* row = Find(id);
    // NONE can also be a found row's real holder; use Find to tell a missing row apart.
    return row ? row->holder : SkillHolder::NONE;
}

const SkillData* SkillDB::GetRandom() const {
    // An empty table has no valid index to draw, so it must be ruled out first.
    if (skillData.empty()) return nullptr;
    // The upper bound is the row count itself, so the indexing below relies on Range leaving that
    // bound out.
    const int index = pf::EngineRandom::Range(0, static_cast<int>(skillData.size()));
    return &skillData[static_cast<std::size_t>(index)];
}

const SkillData* SkillExtension::data(Skill skill) {
    // NONE is answered before the table is fetched. A null result can therefore mean NONE, no
    // table or no row, and callers must check for it.
    if (skill == Skill::NONE) return nullptr;
    const SkillDB* table = GameDB::skill();
    return table ? table->Find(skill) : nullptr;
}
