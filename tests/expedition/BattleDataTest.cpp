// Who takes part in what: the battle data's lookups and the target rule of
// every target kind, at its edges (ties, dead and missing units, units
// without the effect a kind asks for).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "expedition/battle/ZuPvEBattleData.h"
#include "tests/expedition/BattleTurnFixture.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::PvE::ZuE_PVE_BATTLE_STATE;
using Duskwarden::PvE::ZuPvEBattleData;
using Duskwarden::PvE::ZuPvESkillEffectBase;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::battle::BattleTeam;
using dwtest::battle::InstallBattleUnitTables;
using dwtest::battle::RowEffect;
using dwtest::battle::Strings;
using dwtest::battle::Team;
using dwtest::battle::Unit;
using K = ExpeditionSkillTargetType;
using T = ZuPvETeam::TeamID;
using C = ZuPvETeam::CharacterID;

// "B0" is BLUE FIRST, "R2" RED THIRD.
std::string Name(const Unit& unit) {
    // Any team other than BLUE prints as R, and the digit is the numeric slot, so this is the
    // exact reverse of U below.
    return std::string(unit->p_teamID == T::BLUE ? "B" : "R") + std::to_string(static_cast<int>(unit->p_characterID));
}
// Keeps the order of the list, so comparing the result with an expected list checks the order of
// the units as well as who is in it.
Strings Names(const ZuPvEBattleData::UnitList& units) {
    Strings out;
    for (const auto& unit : units) out.push_back(Name(unit));
    return out;
}

// Two sides of three units, with R2 dead from the start. The members are public because the
// arrange functions reach them through a BattleDataTest reference, which protected access would
// not allow from a derived test.
class BattleDataTest : public ::testing::Test {
public:
    void SetUp() override {
        InstallBattleUnitTables();
        user = BattleTeam({1, 1, 7}, true);
        enemy = BattleTeam({10001, 1, 1}, false);
        data.SetUserTeam(T::BLUE);
        // The player's side goes in first; the ALL case and GetCharacterList expect its units
        // ahead of the enemy's.
        data.AddTeam(user);
        data.AddTeam(enemy);
        enemy->GetCharacter(C::THIRD)->SetHP(0);
    }
    // Turns a name back into a unit: "R2" gives the enemy team and '2' - '0' = 2, the THIRD slot.
    // It reads the fixture's own teams and not the battle data, so it also finds units a lookup
    // leaves out.
    Unit U(const std::string& name) const {
        const Team& team = name[0] == 'B' ? user : enemy;
        return team->GetCharacter(static_cast<C>(name[1] - '0'));
    }
    static void Give(const Unit& unit, std::shared_ptr<ZuPvESkillEffectBase> effect) { unit->AddEffect(std::move(effect)); }

    // Declared first so that it is destroyed last: the battle data and the teams go away while the
    // engine is still held.
    dw::test::CapturedLog log; // holds the engine
    ZuPvEBattleData data;
    Team user;
    Team enemy;
};

// One row of the table: what GetTarget is called with, how the units are prepared, and the names
// expected in order. The team and slot are those of the acting unit; the param is a skill id for
// the kinds that look for an effect.
struct TargetCase {
    const char* name;
    K kind;
    Strings chosen;
    T team;
    C slot;
    float param;
    // May be left empty. The loop tests it before the call, since calling an empty std::function
    // throws.
    std::function<void(BattleDataTest&)> arrange;
    Strings expected;
};

TEST_F(BattleDataTest, EachTargetKindReachesItsUnits) {
    // The returned function runs long after this call, inside the case loop, so it holds its own
    // copy of the values.
    const auto hp = [](std::vector<std::pair<std::string, float>> values) {
        return [values](BattleDataTest& t) {
            for (const auto& [name, value] : values) t.U(name)->SetHP(value);
        };
    };
    // Lays skill 500 with a limit of 3 stacks, of which some are held: 3 of 3 is full, 2 of 3 is
    // not. The type is a parameter because a type 501 effect holding 3 must count as neither full
    // nor unfilled.
    const auto stack = [](std::string name, ExpeditionSkillType type, std::int32_t held) {
        return [=](BattleDataTest& t) { Give(t.U(name), RowEffect::Make(500, 9, type, 0, 3, held)); };
    };
    const auto stacks = [](std::vector<std::function<void(BattleDataTest&)>> all) {
        return [all](BattleDataTest& t) {
            for (const auto& f : all) f(t);
        };
    };
    const std::vector<TargetCase> cases = {
        {"NONE is nobody", K::NONE, {"R0"}, T::BLUE, C::FIRST, 0, {}, {}},
        {"ALL: every alive unit, user team first", K::ALL, {}, T::RED, C::FIRST, 0, {}, {"B0", "B1", "B2", "R0", "R1"}},
        {"MYSELF: the acting unit even when dead", K::MYSELF, {"R0"}, T::RED, C::THIRD, 0, {}, {"R2"}},
        {"MYSELF in an empty slot: nobody", K::MYSELF, {}, T::BLUE, C::NONE, 0, {}, {}},
        {"ENEMY keeps the other team's chosen units in the order chosen", K::ENEMY, {"R1", "B0", "R0"}, T::BLUE,
         C::FIRST, 0, {}, {"R1", "R0"}},
        {"ENEMY does not test the chosen for being alive", K::ENEMY, {"R2"}, T::BLUE, C::FIRST, 0, {}, {"R2"}},
        {"ENEMY without a chosen unit: nobody", K::ENEMY, {}, T::BLUE, C::FIRST, 0, {}, {}},
        {"OUR keeps the own team's chosen units", K::OUR, {"R1", "B2", "B0"}, T::BLUE, C::FIRST, 0, {}, {"B2", "B0"}},
        {"ENEMY_TEAM: the other team's alive units", K::ENEMY_TEAM, {}, T::BLUE, C::FIRST, 0, {}, {"R0", "R1"}},
        {"OUR_TEAM of the computer's side", K::OUR_TEAM, {}, T::RED, C::SECOND, 0, {}, {"R0", "R1"}},
        {"OUR_TEAM_HP_LOWER: a tie keeps the earlier unit", K::OUR_TEAM_HP_LOWER, {}, T::BLUE, C::FIRST, 0,
         hp({{"B0", 150}, {"B1", 100}, {"B2", 100}}), {"B1"}},
        {"OUR_TEAM_HP_LOWER passes over a dead unit", K::OUR_TEAM_HP_LOWER, {}, T::BLUE, C::FIRST, 0,
         hp({{"B0", 0}, {"B1", 120}, {"B2", 100}}), {"B2"}},
        {"OUR_TEAM_HP_HIGHER: a tie keeps the earlier unit", K::OUR_TEAM_HP_HIGHER, {}, T::BLUE, C::FIRST, 0,
         hp({{"B0", 100}, {"B1", 150}, {"B2", 150}}), {"B1"}},
        {"OUR_TEAM_COMPLETE_EFFECT: full stacks of that skill", K::OUR_TEAM_COMPLETE_EFFECT, {}, T::BLUE, C::FIRST,
         500, stacks({stack("B0", 601, 3), stack("B1", 601, 2)}), {"B0"}},
        {"OUR_TEAM_NOT_COMPLETE_EFFECT leaves out units without the effect", K::OUR_TEAM_NOT_COMPLETE_EFFECT, {},
         T::BLUE, C::FIRST, 500, stacks({stack("B0", 601, 3), stack("B1", 601, 2)}), {"B1"}},
        {"a full effect of that id that does not stack counts for neither", K::OUR_TEAM_COMPLETE_EFFECT, {}, T::BLUE,
         C::FIRST, 500, stack("B0", 501, 3), {}},
        {"another skill id counts for neither", K::OUR_TEAM_NOT_COMPLETE_EFFECT, {}, T::BLUE, C::FIRST, 501,
         stack("B1", 601, 2), {}},
        {"ENEMY_TEAM_HAVE_EFFECT: alive enemies holding that skill", K::ENEMY_TEAM_HAVE_EFFECT, {}, T::BLUE, C::FIRST,
         77,
         [](BattleDataTest& t) {
             // The same effect goes to an alive enemy, a dead enemy and an own unit, so a lookup
             // that forgot either the alive test or the side test would return more than R1.
             Give(t.U("R1"), RowEffect::Make(77, 1, 0, 0));
             Give(t.U("R2"), RowEffect::Make(77, 1, 0, 0));
             Give(t.U("B0"), RowEffect::Make(77, 1, 0, 0));
         },
         {"R1"}},
        {"HAVE_DEBUFF_OUR_TEAM: own units under a debuff", K::HAVE_DEBUFF_OUR_TEAM, {}, T::BLUE, C::FIRST, 0,
         [](BattleDataTest& t) {
             // Three near misses around one match: B2 is under the debuff, B0 holds an effect of
             // another type that is none, and R0 has the debuff but stands on the other side.
             Give(t.U("B2"), RowEffect::Make(40, 2, 501, 0));
             Give(t.U("B0"), RowEffect::Make(41, 3, 502, 0));
             Give(t.U("R0"), RowEffect::Make(40, 2, 501, 0));
         },
         {"B2"}},
        {"ENEMY_BUFF is nobody", K::ENEMY_BUFF, {"R0"}, T::BLUE, C::FIRST, 0, {}, {}},
        {"OUR_TEAM_HP_STATIC is nobody", K::OUR_TEAM_HP_STATIC, {"B0"}, T::BLUE, C::FIRST, 0, {}, {}},
        {"ATTACKED_ENEMY is nobody", K::ATTACKED_ENEMY, {"R0"}, T::BLUE, C::FIRST, 0, {}, {}},
        {"an unknown kind is nobody", static_cast<K>(999), {"R0"}, T::BLUE, C::FIRST, 0, {}, {}},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one battle, so effects and HP left by the previous case are wiped before
        // the next one is arranged.
        for (const auto& team : {user, enemy})
            for (const auto& unit : team->GetCharacters()) {
                unit->ClearEffect();
                unit->SetHP(unit->p_MaxHP);
            }
        // The reset above revived R2 along with the rest. It has to be dead again before the
        // arrange step, or ENEMY_TEAM would answer three units.
        enemy->GetCharacter(C::THIRD)->SetHP(0);
        if (c.arrange) c.arrange(*this);
        ZuPvEBattleData::UnitList chosen;
        for (const std::string& name : c.chosen) chosen.push_back(U(name));
        EXPECT_EQ(Names(data.GetTarget(chosen, c.kind, c.team, c.slot, c.param)), c.expected);
    }
}

TEST_F(BattleDataTest, RandomKindsPickAliveUnitsOfTheirSide) {
    std::map<std::string, int> enemyPicks;
    std::map<std::string, int> anyPicks;
    std::set<std::size_t> independentSizes;
    int r0Taken = 0;
    constexpr int kDraws = 400;
    // A fixed seed makes the 400 rounds the same on every run, so the counts below cannot fail by
    // chance.
    pf::EngineRandom::InitState(11);
    for (int i = 0; i < kDraws; ++i) {
        for (const auto& unit : data.GetTarget({}, K::ENEMY_RANDOM, T::BLUE, C::FIRST, 0)) ++enemyPicks[Name(unit)];
        for (const auto& unit : data.GetTarget({}, K::ALL_RANDOM, T::BLUE, C::FIRST, 0)) ++anyPicks[Name(unit)];
        // Asked for RED, whose own side holds the dead unit, so this checks that the dead are
        // skipped among allies too. The size is asserted before the first entry is read.
        const Strings our = Names(data.GetTarget({}, K::OUR_RANDOM, T::RED, C::FIRST, 0));
        ASSERT_EQ(our.size(), 1u);
        EXPECT_NE(our[0], "R2");
        const Strings independent = Names(data.GetTarget({}, K::ENEMY_TEAM_RANDOM_INDEPENDENT, T::BLUE, C::FIRST, 0));
        independentSizes.insert(independent.size());
        // Looks at the first entry alone, which relies on the result keeping slot order: R0, when
        // taken, stands ahead of R1.
        if (!independent.empty() && independent[0] == "R0") ++r0Taken;
        for (const std::string& name : independent) EXPECT_NE(name, "R2");
    }
    EXPECT_EQ(enemyPicks.size(), 2u); // R0 and R1, never the dead R2
    // B0, B1, B2, R0 and R1: the acting unit itself can be drawn as well.
    EXPECT_EQ(anyPicks.size(), 5u);
    EXPECT_EQ(independentSizes, (std::set<std::size_t>{0, 1, 2})); // none, some or all
    // Each enemy is taken or left with even odds, so R0 is expected in 200 of 400 rounds. The
    // margin of 50 is five standard deviations, as one is sqrt(400 * 0.5 * 0.5) = 10.
    EXPECT_NEAR(r0Taken, kDraws / 2, kDraws / 8);
}

TEST_F(BattleDataTest, RandomPicksFromNobodyAreNone) {
    // R2 is dead since SetUp, so these two leave RED without an alive unit.
    enemy->GetCharacter(C::FIRST)->SetHP(0);
    enemy->GetCharacter(C::SECOND)->SetHP(0);
    EXPECT_EQ(data.GetRandomEnemyTarget(T::BLUE), nullptr);
    // The direct pick above answers null, while GetTarget must answer an empty list and not a list
    // holding a null unit.
    EXPECT_TRUE(data.GetTarget({}, K::ENEMY_RANDOM, T::BLUE, C::FIRST, 0).empty());
    EXPECT_TRUE(data.GetTarget({}, K::ENEMY_TEAM_RANDOM_INDEPENDENT, T::BLUE, C::FIRST, 0).empty());
}

TEST_F(BattleDataTest, LookupsByTeamAndSlot) {
    EXPECT_EQ(ZuPvEBattleData::GetEnemyTeamID(T::BLUE), T::RED);
    EXPECT_EQ(ZuPvEBattleData::GetEnemyTeamID(T::RED), T::BLUE);
    // A value outside the two teams falls to BLUE; RED is the answer for BLUE alone.
    EXPECT_EQ(ZuPvEBattleData::GetEnemyTeamID(static_cast<T>(5)), T::BLUE);
    EXPECT_EQ(data.GetTeam(T::RED), enemy);
    EXPECT_EQ(data.GetEnemyTeam(T::BLUE), enemy);
    EXPECT_EQ(data.GetEnemyTeam(T::RED), user);
    // The last argument asks for an alive unit: the dead R2 is found without it and is null with
    // it.
    EXPECT_EQ(data.FindCharacter(T::RED, C::THIRD, false), U("R2"));
    EXPECT_EQ(data.FindCharacter(T::RED, C::THIRD, true), nullptr);
    EXPECT_EQ(data.FindCharacter(T::BLUE, C::NONE, false), nullptr);
    EXPECT_EQ(Names(data.FindEnemyCharacterList(T::BLUE)), (Strings{"R0", "R1"}));
    EXPECT_EQ(Names(data.GetCharacterList()), (Strings{"B0", "B1", "B2", "R0", "R1"}));
}

TEST_F(BattleDataTest, ProvokersAreTheOtherSidesAliveProvokingUnits) {
    constexpr ExpeditionSkillSubType kProvoke = 1101;
    // One provoking unit that counts, one dead, and one on the player's side. The two questions
    // below must split them by side and drop R2.
    Give(U("R1"), RowEffect::Make(60, 5, 0, kProvoke));
    Give(U("R2"), RowEffect::Make(60, 5, 0, kProvoke));
    Give(U("B0"), RowEffect::Make(60, 5, 0, kProvoke));
    EXPECT_EQ(Names(data.FindEnemyProvokeCharacterList(T::BLUE)), (Strings{"R1"}));
    EXPECT_EQ(Names(data.FindEnemyProvokeCharacterList(T::RED)), (Strings{"B0"}));
}

TEST_F(BattleDataTest, AClearedBattleAnswersNobodyAndKeepsItsSides) {
    // Moves everything Clear has to reset away from its cleared value, and hands the turn to the
    // computer so the check of the kept turn differs from the user team.
    data.ChangeTurn(T::RED);
    data.AddTurnCount(3);
    data.SetStateData(ZuE_PVE_BATTLE_STATE::TurnInit, {pf::Box(1)});
    data.Clear();
    EXPECT_TRUE(data.p_listTeam().empty());
    EXPECT_EQ(data.p_curTurnCount(), 0);
    EXPECT_EQ(data.p_curStateType(), ZuE_PVE_BATTLE_STATE::Count);
    EXPECT_TRUE(data.p_curParam().empty());
    EXPECT_EQ(data.p_curTeam(), T::RED);
    EXPECT_EQ(data.p_userTeam(), T::BLUE);
    EXPECT_FALSE(data.IsUserTurn());
    // With the teams gone, the kinds that search a side, compare HP, draw at random or look up the
    // acting unit must all cope with finding no team.
    for (const K kind : {K::ALL, K::OUR_TEAM, K::ENEMY_TEAM, K::MYSELF, K::OUR_TEAM_HP_LOWER, K::ENEMY_RANDOM})
        EXPECT_TRUE(data.GetTarget({}, kind, T::BLUE, C::FIRST, 0).empty());
}

} // namespace
