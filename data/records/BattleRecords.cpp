/*
 * Reads the result reply's values leniently and derives what the screens show from the match
 * records: rewards without bonuses, mode tags, averages and grades. The readers run while a
 * BattleResult is parsed and replace a bad value with 0, an empty list or the field's default, so
 * parsing goes on. The getters compute from the current fields on every call and store nothing,
 * except _GetMasteryRank, which may rewrite its record. Perk rows and mastery grades come from the
 * RecordGameTables role, and both lookups allow for its absence.
 */
#include "data/records/BattleRecords.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/PlayModeExtension.h"
#include "data/records/RecordGameTables.h"
#include "data/records/VeteranGrade.h"
#include "data/records/ZuEnum.h"
#include "platform/lib/MathUtil.h"

namespace Duskwarden::Model {

// ---- BattleResult --------------------------------------------------------------

void JsonResultAmount::Read(pf::JsonReader& r, std::int32_t& out) {
    // The type is tested before ReadDouble, so text or a flag is stepped over whole and the reader
    // stands at the next field.
    if (r.Type() != pf::JsonType::Number) {
        ZuLogger::LogWarning("[BattleResult] " + r.Path() + " is not a number; read as 0");
        r.Skip();
        out = 0;
        return;
    }
    // Every 32-bit integer is exact as a double, and anything beyond the
    // 64-bit range still reads as one.
    const double value = r.ReadDouble();
    // The range test has to come before the cast below, because converting a double outside the
    // int range is undefined. Comparing with trunc finds fractions: 3.0 passes as 3, while 2.5
    // gives 0.
    if (!std::isfinite(value) || value != std::trunc(value) ||
        value < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        value > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        ZuLogger::LogWarning("[BattleResult] " + r.Path() + " is not a 32-bit whole number; read as 0");
        out = 0;
        return;
    }
    out = static_cast<std::int32_t>(value);
}

// Kept out of the header so that the field templates there can warn without including the logger.
void JsonResultFieldWarning::Log(const std::string& path, const char* why) {
    ZuLogger::LogWarning("[BattleResult] " + path + " has the wrong kind of value; read as its default (" +
                         std::string(why) + ")");
}

// Clearing first means a reused vector keeps no old entries, even when the value turns out not to
// be a list.
void JsonResultGoods::Read(pf::JsonReader& r, std::vector<Goods>& out) {
    out.clear();
    if (r.Type() != pf::JsonType::Array) {
        ZuLogger::LogWarning("[BattleResult] " + r.Path() + " is not a list; read as empty");
        r.Skip();
        return;
    }
    r.ReadArray([&out](pf::JsonReader& element) {
        if (element.Type() != pf::JsonType::Object) {
            ZuLogger::LogWarning("[BattleResult] " + element.Path() + " is not a goods entry; skipped");
            element.Skip();
            return;
        }
        Goods goods;
        // Keys may come in any order. A code or sub type that is not text falls through to the
        // final Skip and keeps its default, and the entry is still added.
        element.ReadObject([&goods](std::string_view key, pf::JsonReader& value) {
            if (key == "a") {
                if (!value.IsNull()) JsonResultAmount::Read(value, goods.amount);
            } else if ((key == "c" || key == "subType") && value.Type() == pf::JsonType::String) {
                std::string text(value.ReadString());
                if (key == "c")
                    goods.goodsCode = std::move(text);
                else
                    goods.set_subType(std::move(text));
            } else {
                value.Skip();
            }
        });
        out.push_back(std::move(goods));
    });
}

// The sums wrap at 32 bits as .NET's unchecked integer arithmetic does,
// instead of overflowing on values no real reply carries.
std::int32_t BattleResult::GetNormalRewardGold() const {
    // The first operand is widened, so the whole subtraction runs in 64 bits and only the end
    // result is wrapped. A total of 500 with a boost bonus of 100 and a league bonus of 50 gives
    // 350.
    return pf::WrapToInt(std::int64_t{gainedGold} - boostBonusGold - leagueBonusGold - normalBattleBonusGold -
                         bonusEventGold - avatarBonusGold);
}

std::int32_t BattleResult::GetNormalRewardVornPoint() const {
    return pf::WrapToInt(std::int64_t{vornpoint} - boostBonusVornpoint - diaryBonusVornpoint - bonusEventVornpoint -
                         avatarBonusVornpoint);
}

std::int32_t BattleResult::GetNormalRewardGem() const {
    // 2147483647 plus 1 wraps to -2147483648 here.
    return pf::WrapToInt(std::int64_t{expertResearchSupport} + gainedGem);
}

std::int32_t BattleResult::GetTournamentRewardGem() const {
    return pf::WrapToInt(std::int64_t{tournamentKillBonusGem} + gainedGem);
}

bool BattleResult::IsTournamentFinalWinner() const { return tournamentFinalStage && rank == 1; }

// ---- BattleHistory -------------------------------------------------------------

namespace {

// Gives null both for an unknown id and while no tables role is present, so callers must check the
// pointer.
const PerkData* Perk(std::int32_t id) {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return tables ? tables->FindPerk(id) : nullptr;
}

// The tag colours of the game's colour constants.
constexpr pf::Color32 PRIVATE_TAG{106, 102, 111, 76};
constexpr pf::Color32 SINGLE_TAG{65, 119, 175, 76};
constexpr pf::Color32 NORMAL_TAG{193, 213, 225, 76};
constexpr pf::Color32 RANK_TAG{207, 93, 93, 76};
constexpr pf::Color32 TEAM_TAG{80, 136, 115, 76};
constexpr pf::Color32 TOURNAMENT_TAG{214, 166, 90, 76};
constexpr pf::Color32 SCENARIO_TAG{147, 111, 193, 76};

} // namespace

bool BattleHistory::IsTeamMode() const {
    return gameMode == static_cast<int>(PlayMode::TEAM) || gameMode == static_cast<int>(PlayMode::TEAM_PRIVATE);
}

// The position tells the slot, and this order differs from the field order. An empty slot stays in
// the list as its stored code, which keeps the size at six.
std::vector<std::int32_t> BattleHistory::GetEquipmentList() const { return {weapon, head, arm, chest, leg, trinket}; }

const PerkData* BattleHistory::GetPerkData() const { return Perk(mainPerk); }
const PerkData* BattleHistory::GetFirstAchievementPerkData() const { return Perk(firstPerk); }
const PerkData* BattleHistory::GetSecondAchievementPerkData() const { return Perk(secondPerk); }

void BattleHistory::GetTopFamiliarity(ZuE_WEAPON_TYPE& _Type, float& _Familiarity) const {
    const std::array<std::pair<ZuE_WEAPON_TYPE, float>, 7> order{{
        {ZuE_WEAPON_TYPE::GUN, gunFamiliarity},
        {ZuE_WEAPON_TYPE::BLADE, bladeFamiliarity},
        {ZuE_WEAPON_TYPE::THROW, throwFamiliarity},
        {ZuE_WEAPON_TYPE::PUNCH, punchFamiliarity},
        {ZuE_WEAPON_TYPE::BOW, bowFamiliarity},
        {ZuE_WEAPON_TYPE::BLUNT, bluntFamiliarity},
        {ZuE_WEAPON_TYPE::STAB, stabFamiliarity},
    }};
    _Type = ZuE_WEAPON_TYPE::NONE;
    _Familiarity = 0;
    for (const auto& [type, familiarity] : order) {
        // The strict comparison against a start of 0 settles ties: gun 3, blade 5 and bow 5 give
        // BLADE with 5, as bow does not exceed it.
        if (familiarity > _Familiarity) {
            _Type = type;
            _Familiarity = familiarity;
        }
    }
}

std::pair<std::string, pf::Color32> BattleHistory::GetBattleTagInfo() const {
    const PlayMode mode = static_cast<PlayMode>(gameMode);
    // A number that is no defined mode matches none of the cases.
    if (!ZuEnum::IsDefined(mode)) return {std::string(), pf::Color32{0, 0, 0, 0}};
    switch (mode) {
    case PlayMode::HIDDEN: return {LocalizationDB::Dynamic("비공개"), PRIVATE_TAG};
    case PlayMode::AI: return {LocalizationDB::Dynamic("싱글"), SINGLE_TAG};
    case PlayMode::NORMAL: return {LocalizationDB::Dynamic("도감일반"), NORMAL_TAG};
    // A promotion match changes only the text; the colour stays that of ranked play.
    case PlayMode::RANK: return {LocalizationDB::Dynamic(upgrade ? "Promotion_System_01" : "랭크"), RANK_TAG};
    case PlayMode::TEAM: return {LocalizationDB::Dynamic("팀대전"), TEAM_TAG};
    case PlayMode::TEAM_PRIVATE: return {PlayModeExtension::GetName(mode), PRIVATE_TAG};
    case PlayMode::TOURNURMENT: return {PlayModeExtension::GetName(mode), TOURNAMENT_TAG};
    case PlayMode::TUTORIAL: return {LocalizationDB::Dynamic("시나리오"), SCENARIO_TAG};
    default: return {std::string(), pf::Color32{0, 0, 0, 0}};
    }
}

// ---- BattleRecordDetail --------------------------------------------------------

float BattleRecordDetail::GetWinPercent() const {
    // The zero test on playCount prevents a division by zero. Both counts are cast before
    // dividing, so 3 wins in 8 games give 37.5, not 0.
    if (winCount == 0 || playCount == 0) return 0;
    return static_cast<float>(winCount) / static_cast<float>(playCount) * 100.f;
}

float BattleRecordDetail::GetKillPerGameValue() const {
    if (playerKillCount == 0 || playCount == 0) return 0;
    return static_cast<float>(playerKillCount) / static_cast<float>(playCount);
}

std::int32_t BattleRecordDetail::GetAveragePlayTime() const {
    if (playCount == 0) return 0;
    // 1000 seconds over 3 games give 333. A float holds whole numbers exactly only up to 16777216,
    // so larger totals may be rounded before the division.
    return pf::TruncateToInt(static_cast<float>(playTime) / static_cast<float>(playCount));
}

std::string BattleRecordDetail::GetMasteryRank() const {
    if (masteryResult < 1) return "F";
    // The fraction is lost before the grade lookup: 1999 over 2 games counts as 999. With no games
    // the lookup still runs, with 0.
    const std::int32_t perGame = playCount == 0 ? 0 : masteryResult / playCount;
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return VeteranGradeExtension::GetName(
        tables ? tables->MasteryGrade(ZuE_WEAPON_TYPE::PUNCH, static_cast<float>(perGame)) : VeteranGrade::NONE);
}

std::string BattleRecordDetail::_GetMasteryRank() {
    // The replacement is written back, so this method cannot be const, and the field itself reads
    // "F" from then on. Other names are only converted for display and stay stored as received.
    if (getMasteryRank == "NONE") {
        getMasteryRank = "F";
        return getMasteryRank;
    }
    return VeteranGradeExtension::ShowName(getMasteryRank);
}

} // namespace Duskwarden::Model
