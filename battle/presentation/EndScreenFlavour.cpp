/*
 * Chooses the text key family for an end screen and draws one of its variants. Solo ends go
 * through an ordered list of tests where the first match wins; team ends look the score up in a
 * band table, unless the match was a draw. The chosen family then goes to Draw, which picks a
 * number, builds the key and loads the localized text.
 */
#include "battle/presentation/EndScreenFlavour.h"

#include "core/text/LocalizationDB.h"
#include "data/model/DeadReasonResult.h"
#include "data/records/BattleRecords.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"

namespace EndScreenFlavour {
namespace {
using Type = Duskwarden::Model::DeadReasonResult::Type;

// Team families by the team's score, highest band first; a score of 1 falls
// in the lowest band, not in "1~5".
struct ScoreBand {
    std::int32_t atLeast;
    FlavourFamily family;
};

// Relies on the bands running from high to low: a score of 12 fails 16 and takes the band at 11.
// The last band starts at INT32_MIN, so every score finds a match inside the loop.
FlavourFamily ByScore(const ScoreBand (&bands)[5], std::int32_t score) {
    for (const ScoreBand& band : bands) {
        if (score >= band.atLeast) return band.family;
    }
    return bands[4].family;
}

constexpr ScoreBand TeamDefeatBands[5] = {
    {16, {"팀_16~20킬 패배_{0:00}", 5}}, {11, {"팀_11~15킬 패배_{0:00}", 4}},    {6, {"팀_6~10킬 패배_{0:00}", 6}},
    {2, {"팀_1~5킬 패배_{0:00}", 6}},    {INT32_MIN, {"팀_0킬 패배_{0:00}", 5}},
};
constexpr ScoreBand TeamVictoryBands[5] = {
    {16, {"팀_16~20킬 우승_{0:00}", 5}}, {11, {"팀_11~15킬 우승_{0:00}", 5}},    {6, {"팀_6~10킬 우승_{0:00}", 7}},
    {2, {"팀_1~5킬 우승_{0:00}", 7}},    {INT32_MIN, {"팀_0킬 우승_{0:00}", 5}},
};
constexpr FlavourFamily Draws{"무승부_{0:00}", 4};
} // namespace

// The cause outranks the placing: a trap death at rank 9 gets the trap family. Any rank below 5
// takes the last one.
FlavourFamily Defeat(const Duskwarden::Model::BattleResult& result, const Duskwarden::Model::DeadReasonResult& reason) {
    if (reason.type == Type::Trap) return {"트랩 킬 패배_{0:00}", 7};
    if (reason.type == Type::SystemShutdown) return {"해킹 패배_{0:00}", 7};
    if (result.rank >= 8) return {"8~10위 패배_{0:00}", 7};
    if (result.rank >= 5) return {"5~7위 패배_{0:00}", 7};
    return {"2~4위 패배_{0:00}", 7};
}

FlavourFamily TeamDefeat(bool draw, std::int32_t ownTeamScore) {
    return draw ? Draws : ByScore(TeamDefeatBands, ownTeamScore);
}

// Special wins come before kill counts, so a hacking win with 8 kills keeps the hacking family.
// With 4 and up and 0 and below handled, 1 to 3 kills remain for the last line.
FlavourFamily Victory(const Duskwarden::Model::BattleResult& result, const VictoryFacts& facts) {
    if (result.hackingWin) return {"해킹 우승_{0:00}", 7};
    if (facts.runnerUpTrappedByMe) return {"트랩 킬 우승_{0:00}", 7};
    if (facts.comebackOverRunnerUp) return {"역전우승_{0:00}", 7};
    if (result.playerKillCount >= 7) return {"7~9킬 우승_{0:00}", 7};
    if (result.playerKillCount >= 4) return {"4~6킬 우승_{0:00}", 7};
    if (result.playerKillCount <= 0) return {"0킬 우승_{0:00}", 7};
    return {"1~3킬 우승_{0:00}", 7};
}

FlavourFamily TeamVictory(bool draw, std::int32_t ownTeamScore) {
    return draw ? Draws : ByScore(TeamVictoryBands, ownTeamScore);
}

// The format pads to two digits, so 3 ends the key in "_03".
std::string Key(const FlavourFamily& family, int n) { return pf::Format(family.format, n); }

std::string Draw(const FlavourFamily& family) {
    // The upper bound is exclusive, hence the + 1: a last of 7 draws from 1 to 7.
    return LocalizationDB::LoadText(Key(family, pf::EngineRandom::Range(1, family.last + 1)));
}
} // namespace EndScreenFlavour
