// The run's global experience and level, the battle preparation time, the
// kill counts and the gold reward estimate of the result screens.
//
// Decided:
// - The estimate's penalty is applied in whole tenths on integers, so a total
//   such as 40 at a rate of 0.7 gives 28 and not 27 from a float rounding.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/log/ZuLogger.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvECharacter.h"

namespace Duskwarden::PvE {

namespace {

// Continues that cost nothing, and the most tenths the penalty takes.
constexpr std::int32_t kFreeContinues = 4;
// Capping at 9 tenths leaves at least one tenth of the reward, so the rate is never 0 and the
// result screens can divide by it.
constexpr std::int32_t kMaxPenaltyTenths = 9;

// With 4 free continues, 4 or fewer give 0, 6 give 2, and 13 or more stay at 9.
std::int32_t PenaltyTenths(std::int32_t continueCount) {
    return std::clamp(continueCount - kFreeContinues, 0, kMaxPenaltyTenths);
}

} // namespace

void ZuPvEGameManager::AddCharacterExp(ZuPvETeam::CharacterID id, float exp) {
    if (!myTeam) return;
    AddCharacterExp(myTeam->GetCharacter(id), exp);
}

// Null and dead units gain nothing. The level is read before the experience is added, so a rise
// can be seen afterwards; rising several levels in one call still gives the global bonus once.
void ZuPvEGameManager::AddCharacterExp(const std::shared_ptr<ZuPvECharacter>& target, float exp) {
    if (!target || !target->p_isAlive()) return;
    const std::int32_t level = target->p_Level;
    target->AddExp(exp);
    if (target->p_Level > level) AddGlobalExp(ZuE_PVE_CONSTANT::CHARACTER_LV_UP_EXP);
}

// Each living unit gets the full amount; it is not split among them.
void ZuPvEGameManager::AddTeamExp(float exp) {
    if (!myTeam) return;
    for (const std::shared_ptr<ZuPvECharacter>& unit : myTeam->GetCharacters()) AddCharacterExp(unit, exp);
}

void ZuPvEGameManager::AddGlobalExp(ZuE_PVE_CONSTANT type) {
    const ZuPvEGlobalConstantDB& table = ZuPvEGlobalConstantDB::Instance();
    // The constant loses its fraction before the rate is applied: 12.8 at a rate of 1.5 gives 18,
    // not 19.2.
    const auto base = static_cast<std::int32_t>(table.FindContantData(type));
    float rate = 1;
    switch (difficulty) {
    case ZuE_EXPEDITION_DIFFICULTY::HARD: rate = table.FindContantData(ZuE_PVE_CONSTANT::HARD_EXP_RATE); break;
    case ZuE_EXPEDITION_DIFFICULTY::NORMAL: rate = table.FindContantData(ZuE_PVE_CONSTANT::NORMAL_EXP_RATE); break;
    case ZuE_EXPEDITION_DIFFICULTY::EASY: rate = table.FindContantData(ZuE_PVE_CONSTANT::EASY_EXP_RATE); break;
    default: break;
    }
    AddGlobalExp(rate * static_cast<float>(base));
    ZuLogger::Debug(pf::Format("[PvE - GlobalExp] 경험치 타입[{0}], 추가 경험치[{1}], 난이도 배율[{2}], "
                               "현재 글로벌 경험치[{3}], 현재 레벨[{4}]",
                               PfEnumTable(type).ToString(type), base, rate, globalExp, p_globalLv()));
}

// The level is worked out from the experience on each call. Part points do not count, so 99.9 is
// looked up as 99, and the clamp keeps the answer between 1 and kMaxGlobalLv whatever the table
// returns.
std::int32_t ZuPvEGameManager::p_globalLv() const {
    const std::int32_t level =
        ZuPvEGlobalConstantDB::Instance().GetGlobalLv_FromExp(static_cast<std::int32_t>(std::floor(globalExp)));
    return std::clamp(level, 1, kMaxGlobalLv);
}

// Each global level shortens the time on NORMAL and HARD, down to PREPARATION_TIME_MIN. EASY has
// no limit, so callers must cope with infinity. An unknown difficulty gets the default time
// without the level cut.
float ZuPvEGameManager::GetPrepareTime() const {
    float time = PREPARATION_TIME_DEFAULT;
    const float byLevel = PREPARATION_TIME_GLOBAL_LV_RATE * static_cast<float>(p_globalLv());
    switch (difficulty) {
    case ZuE_EXPEDITION_DIFFICULTY::EASY: return std::numeric_limits<float>::infinity();
    case ZuE_EXPEDITION_DIFFICULTY::NORMAL: time = PREPARATION_NORMAL_TIME + PREPARATION_TIME_DEFAULT - byLevel; break;
    case ZuE_EXPEDITION_DIFFICULTY::HARD: time = PREPARATION_HARD_TIME + PREPARATION_TIME_DEFAULT - byLevel; break;
    default:
        ZuLogger::LogWarning(pf::Format("Invalid Difficulty type[{0}].", static_cast<std::int32_t>(difficulty)));
        break;
    }
    return std::max(time, PREPARATION_TIME_MIN);
}

void ZuPvEGameManager::AddKillCount(ZuE_UNIT_TYPE unitType, ZuE_UNIT_GRADE unitGrade, std::int32_t count) {
    p_killCountDic[unitType][unitGrade] += count;
}

std::int32_t ZuPvEGameManager::GetKillCount(ZuE_UNIT_TYPE unitType, ZuE_UNIT_GRADE unitGrade) const {
    // Find leaves the dictionary unchanged, where indexing as in AddKillCount would create an
    // entry.
    const auto* grades = p_killCountDic.Find(unitType);
    if (!grades) return 0;
    // NONE asks for all grades of the unit type together.
    if (unitGrade == ZuE_UNIT_GRADE::NONE) {
        std::int32_t sum = 0;
        for (const auto& [grade, count] : *grades) sum += count;
        return sum;
    }
    const std::int32_t* count = grades->Find(unitGrade);
    return count ? *count : 0;
}

std::int32_t ZuPvEGameManager::p_totalKillCount() const {
    std::int32_t sum = 0;
    for (const auto& [kind, grades] : p_killCountDic)
        for (const auto& [grade, count] : grades) sum += count;
    return sum;
}

std::int32_t ZuPvEGameManager::p_DifficultyGoldRate() const {
    switch (difficulty) {
    case ZuE_EXPEDITION_DIFFICULTY::HARD: return 5;
    case ZuE_EXPEDITION_DIFFICULTY::NORMAL: return 2;
    default: return 1;
    }
}

// Seven continues are three beyond the free ones, giving 0.7.
float ZuPvEGameManager::GetPenaltyRateForContinueCount() const {
    return static_cast<float>(10 - PenaltyTenths(continueCount)) / 10.f;
}

std::int32_t ZuPvEGameManager::GetTotalReward(bool isWin) const {
    // Once a reward result with goods is there, its amount replaces the estimate, and isWin no
    // longer matters.
    if (p_gameRewardResult && p_gameRewardResult->goods) return p_gameRewardResult->goods->amount;
    std::int32_t openLabo = 0;
    std::int32_t afterLabo = 0;
    if (const ExpeditionAreaDB* areas = GameDB::expeditionArea()) {
        if (const ExpeditionGlobalInfo* info = areas->FindGlobalInfo(static_cast<std::int32_t>(difficulty))) {
            openLabo = info->openLaboCount;
            afterLabo = info->afterLaboCount;
        }
    }
    // Days count one by one up to openLabo. From that day on a bonus is added that shrinks daily:
    // with openLabo 10 and afterLabo 5, day 7 gives 7, day 10 gives 10 + 5 = 15, and day 12 gives
    // 10 + 3 = 13.
    std::int32_t days = std::min(p_SurvivalDay, openLabo);
    if (p_SurvivalDay >= openLabo) days += openLabo + afterLabo - p_SurvivalDay;
    // On HARD with 13 days, a win reward of 20 and a basic reward of 10, the sum is 20 + 65 + 10 =
    // 95. Six continues take two tenths, leaving 76.
    const std::int32_t sum = (isWin ? p_winReward : 0) + p_DifficultyGoldRate() * days + p_basicReward;
    // Integer division truncates toward zero, as the float product would.
    return sum * (10 - PenaltyTenths(continueCount)) / 10;
}

std::int32_t ZuPvEGameManager::GetOriginTotalReward(bool isWin) const {
    const std::int32_t total = GetTotalReward(isWin);
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const bool booster = player && player->p_invenManager && player->p_invenManager->isActivePvEBooster();
    // Integer halving drops an odd unit: 75 becomes 37.
    return booster ? total / 2 : total;
}

// Undoes the penalty, then removes the fixed parts, leaving the share earned by days: 76 / 0.8 -
// 10 - 20 = 65. Because the total was truncated to a whole number, the result can fall slightly
// below the true share.
float ZuPvEGameManager::GetDifficultyReward(bool isWin) const {
    const auto total = static_cast<float>(GetOriginTotalReward(isWin));
    return total / GetPenaltyRateForContinueCount() - static_cast<float>(p_basicReward) -
           static_cast<float>(isWin ? p_winReward : 0);
}

// The result is zero or negative, being what the continues took away: 76 - 76 / 0.8 = -19.
float ZuPvEGameManager::GetPenaltyReward(bool isWin) const {
    const auto total = static_cast<float>(GetOriginTotalReward(isWin));
    return total - total / GetPenaltyRateForContinueCount();
}

} // namespace Duskwarden::PvE
