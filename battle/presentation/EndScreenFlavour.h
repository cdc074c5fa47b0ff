#pragma once
// The flavour texts of the defeat and victory screens: each end picks a key
// family from how the match went, and the text is the family's format with a
// two-digit number drawn uniformly from the family's range.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Duskwarden::Model {
struct BattleResult;
class DeadReasonResult;
} // namespace Duskwarden::Model

struct FlavourFamily {
    std::string_view format; // a text key format holding "{0:00}"
    int last = 1;            // the number is drawn from 1 to last
};

namespace EndScreenFlavour {
// Shown when the defeat has no result or no reason.
inline constexpr std::string_view UnknownDefeat = "패배 이유를 알 수 없음";
// Shown when the victory has no result, or a team end has no notice.
inline constexpr std::string_view UnknownVictory = "우승 이유를 알 수 없음";

// A solo defeat, by the cause and then the placing.
FlavourFamily Defeat(const Duskwarden::Model::BattleResult& result, const Duskwarden::Model::DeadReasonResult& reason);
// A team's defeat: a draw when no team won, else by the team's score.
FlavourFamily TeamDefeat(bool draw, std::int32_t ownTeamScore);

// What the victory's family depends on besides the result itself; both read
// the runner-up (rank 2) entries of the final status list.
struct VictoryFacts {
    bool runnerUpTrappedByMe = false;  // a runner-up died in the local player's trap
    bool comebackOverRunnerUp = false; // a runner-up was more seasoned and higher in level
};
FlavourFamily Victory(const Duskwarden::Model::BattleResult& result, const VictoryFacts& facts);
// A team's victory or draw, by the team's score.
FlavourFamily TeamVictory(bool draw, std::int32_t ownTeamScore);

// The key of variant n of the family.
std::string Key(const FlavourFamily& family, int n);
// The text of a variant drawn at random.
std::string Draw(const FlavourFamily& family);
} // namespace EndScreenFlavour
