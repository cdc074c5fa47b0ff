/*
 * Checks which family of end-screen lines is picked for a finished battle. Each test walks a table
 * of outcomes, asks the matching picker for a family and hands it to one shared check, which
 * compares the key of variant 1 and the family's last number. The rows sit on both sides of each
 * limit and combine conditions, so they pin both the ranges and the order in which conditions are
 * tried. No scene or engine is needed, and no state passes between rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/presentation/EndScreenFlavour.h"
#include "data/model/DeadReasonResult.h"
#include "data/records/BattleRecords.h"

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::DeadReasonResult;
namespace Flavour = EndScreenFlavour;

namespace {
struct Expect {
    std::string key; // variant 1's key
    int last;
};

// Variant 1's key stands for the whole pattern, since the family's text differs from its keys only
// in the number. The last number is compared apart, because two families may share it.
void ExpectFamily(const FlavourFamily& family, const Expect& expected) {
    EXPECT_EQ(Flavour::Key(family, 1), expected.key);
    EXPECT_EQ(family.last, expected.last);
}
} // namespace

TEST(EndScreenFlavour, KeyWritesTheNumberWithTwoDigits) {
    // The {0:00} part pads to two digits: 3 becomes 03, while 12 stays as it is.
    const FlavourFamily trap{"트랩 킬 패배_{0:00}", 7};
    EXPECT_EQ(Flavour::Key(trap, 3), "트랩 킬 패배_03");
    EXPECT_EQ(Flavour::Key(trap, 12), "트랩 킬 패배_12");
}

TEST(EndScreenFlavour, DefeatByCauseThenPlacing) {
    struct Case {
        DeadReasonResult::Type type;
        int rank;
        Expect expected;
    };
    // The first two rows carry a rank that has a placing family of its own, so they show that the
    // cause of death goes before the rank. The Damage rows then test the limits: 8 falls in 8~10,
    // 7 and 5 in 5~7, 4 in 2~4.
    const Case cases[] = {
        {DeadReasonResult::Type::Trap, 9, {"트랩 킬 패배_01", 7}},
        {DeadReasonResult::Type::SystemShutdown, 2, {"해킹 패배_01", 7}},
        {DeadReasonResult::Type::Damage, 8, {"8~10위 패배_01", 7}},
        {DeadReasonResult::Type::Damage, 7, {"5~7위 패배_01", 7}},
        {DeadReasonResult::Type::Damage, 5, {"5~7위 패배_01", 7}},
        {DeadReasonResult::Type::Damage, 4, {"2~4위 패배_01", 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        BattleResult result;
        result.rank = c.rank;
        ExpectFamily(Flavour::Defeat(result, DeadReasonResult(c.type)), c.expected);
    }
}

TEST(EndScreenFlavour, VictoryByHowTheMatchWent) {
    struct Case {
        bool hacking;
        Flavour::VictoryFacts facts;
        int kills;
        Expect expected;
    };
    // Each of the first rows drops the condition that won the row before, while 8 kills stay:
    // hacking beats both facts, the first fact beats the second, and the second beats the kill
    // count. Only with empty facts do the kills decide.
    const Case cases[] = {
        {true, {true, true}, 8, {"해킹 우승_01", 7}},
        {false, {true, true}, 8, {"트랩 킬 우승_01", 7}},
        {false, {false, true}, 8, {"역전우승_01", 7}},
        {false, {}, 7, {"7~9킬 우승_01", 7}},
        {false, {}, 6, {"4~6킬 우승_01", 7}},
        {false, {}, 4, {"4~6킬 우승_01", 7}},
        {false, {}, 3, {"1~3킬 우승_01", 7}},
        {false, {}, 1, {"1~3킬 우승_01", 7}},
        {false, {}, 0, {"0킬 우승_01", 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        BattleResult result;
        result.hackingWin = c.hacking;
        result.playerKillCount = c.kills;
        ExpectFamily(Flavour::Victory(result, c.facts), c.expected);
    }
}

TEST(EndScreenFlavour, TeamFamiliesByScoreBand) {
    struct Case {
        int score;
        Expect defeat;
        Expect victory;
    };
    // The lowest band takes scores 0 and 1, and the next one starts at 2. The last number can
    // differ between defeat and victory of one band, as in 11~15 with 4 and 5.
    const Case cases[] = {
        {16, {"팀_16~20킬 패배_01", 5}, {"팀_16~20킬 우승_01", 5}},
        {15, {"팀_11~15킬 패배_01", 4}, {"팀_11~15킬 우승_01", 5}},
        {11, {"팀_11~15킬 패배_01", 4}, {"팀_11~15킬 우승_01", 5}},
        {10, {"팀_6~10킬 패배_01", 6}, {"팀_6~10킬 우승_01", 7}},
        {6, {"팀_6~10킬 패배_01", 6}, {"팀_6~10킬 우승_01", 7}},
        {5, {"팀_1~5킬 패배_01", 6}, {"팀_1~5킬 우승_01", 7}},
        {2, {"팀_1~5킬 패배_01", 6}, {"팀_1~5킬 우승_01", 7}},
        {1, {"팀_0킬 패배_01", 5}, {"팀_0킬 우승_01", 5}},
        {0, {"팀_0킬 패배_01", 5}, {"팀_0킬 우승_01", 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        ExpectFamily(Flavour::TeamDefeat(false, c.score), c.defeat);
        ExpectFamily(Flavour::TeamVictory(false, c.score), c.victory);
    }
    // A score of 20 would fall in the 16~20 band, so these lines show that a draw is tested before
    // the score and gives both sides the same family.
    ExpectFamily(Flavour::TeamDefeat(true, 20), {"무승부_01", 4});
    ExpectFamily(Flavour::TeamVictory(true, 20), {"무승부_01", 4});
}
