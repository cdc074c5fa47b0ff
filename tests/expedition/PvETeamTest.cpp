// A team's membership and the queries of the battle and the screens: the
// joining order after removals, the leader, provoking and passive units,
// search stamina, track places and the AI machine.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "expedition/battle/ai/ZuAIController.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Random.h"
#include "tests/support/PvECharacterFixture.h"

namespace {

using Duskwarden::PvE::ZuE_UNIT_CLASS;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::PvECharacterFixture;
using Slot = ZuPvETeam::CharacterID;

// An effect of a skill with that sub type and group.
class SkillEffect : public Duskwarden::PvE::ZuPvESkillEffectBase {
public:
    // Skill is static because it runs to make the base's argument, before this object exists.
    SkillEffect(std::int32_t subType, std::int32_t group) : ZuPvESkillEffectBase(Skill(subType, group)) {}

private:
    // Only the two fields that the team's queries tell effects apart by are set: the sub type for
    // provoking and the group for playing dead. Tests pass 0 for the one they don't need.
    static ExpeditionSkillData Skill(std::int32_t subType, std::int32_t group) {
        ExpeditionSkillData skill;
        skill.skillSubType = subType;
        skill.skillGroupId = group;
        return skill;
    }
};

// The row is filled by hand, so a test can choose any class, such as 30007, and the unit starts
// alive with 100 health.
std::shared_ptr<ZuPvECharacter> UnitOf(std::int32_t unitClass) {
    ExpeditionUnitData row;
    row.unitClass = unitClass;
    row.unitGrade = 201;
    row.health = 100;
    row.stamina = 50;
    return std::make_shared<ZuPvECharacter>(row, 0.f);
}

using TeamMembersTest = PvECharacterFixture;

// Slots and joining places are separate. Removing FIRST and then SECOND frees places 0 and 1, and
// the last one freed is used first: d takes slot FIRST but place 1, e takes SECOND but place 0.
// Listed by place, that gives e, d, c.
TEST_F(TeamMembersTest, AUnitJoiningAfterARemovalTakesThePlaceOfTheLastRemoved) {
    const auto a = Unit(), b = Unit(), c = Unit(), d = Unit(), e = Unit();
    auto team = ZuPvETeam::BuildTeam(a, b, c);
    team->RemoveCharacter(Slot::FIRST);
    team->RemoveCharacter(Slot::SECOND);
    // Removing from an empty slot must not free a place again, or the units that join next would
    // get the wrong order.
    team->RemoveCharacter(Slot::SECOND); // nothing there any more
    EXPECT_EQ(team->GetCharacters(), std::vector<ZuPvETeam::Unit>{c});
    team->AddCharacter(d); // FIRST, in SECOND's former place
    team->AddCharacter(e); // SECOND, in FIRST's former place
    EXPECT_EQ(team->GetCharacter(Slot::FIRST), d);
    EXPECT_EQ(team->GetCharacter(Slot::SECOND), e);
    EXPECT_EQ(team->GetCharacters(), (std::vector<ZuPvETeam::Unit>{e, d, c}));
    // The clear also forgets the freed places, so a is listed before b although it sits in slot
    // THIRD.
    team->ClearAll();
    EXPECT_EQ(team->p_Count(), 0);
    team->AddCharacter(Slot::THIRD, a);
    team->AddCharacter(b);
    EXPECT_EQ(team->GetCharacters(), (std::vector<ZuPvETeam::Unit>{a, b})) << "after a clear, order starts anew";
}

TEST_F(TeamMembersTest, TheLeaderIsTheAliveUnitInTheLowestSlot) {
    const auto first = Unit(), second = Unit(), third = Unit();
    auto team = std::make_shared<ZuPvETeam>();
    team->AddCharacter(Slot::THIRD, third);
    team->AddCharacter(Slot::SECOND, second);
    team->AddCharacter(Slot::FIRST, first);
    // The units joined in the order third, second, first, so a leader chosen by joining order
    // would be `third`.
    EXPECT_EQ(team->p_LeaderCharacter(), first) << "by slot, not by joining order";
    first->SetHP(0);
    EXPECT_EQ(team->p_LeaderCharacter(), second);
    // Unlike the leader, this list follows the joining order, so `third` comes before `second`.
    EXPECT_EQ(team->GetAliveCharacters(), (std::vector<ZuPvETeam::Unit>{third, second}));
    // Half a point of HP already counts as fallen; a check for exactly 0 would keep this unit as
    // leader.
    second->SetHP(0.5f);
    third->SetHP(0);
    EXPECT_EQ(team->p_LeaderCharacter(), nullptr);
    EXPECT_TRUE(team->GetAliveCharacters().empty());
}

TEST_F(TeamMembersTest, ClassQueriesFindTheFirstUnitOfTheClass) {
    // Two units share class 1, so the query has to return the one that joined first. A class that
    // nobody has gives null.
    const auto jenny = Unit(7), zividu = Unit(1), other = Unit(1);
    const auto team = ZuPvETeam::BuildTeam(jenny, zividu, other);
    EXPECT_EQ(team->GetCharacter(ZuE_UNIT_CLASS::ZIVIDU), zividu);
    EXPECT_EQ(team->GetCharacter(ZuE_UNIT_CLASS::MAGE), nullptr);
    EXPECT_TRUE(team->IsHaveCharacter(ZuE_UNIT_CLASS::JENNY));
    EXPECT_FALSE(team->IsHaveCharacter(ZuE_UNIT_CLASS::CROW));
}

TEST_F(TeamMembersTest, OnlyAliveUnitsUnderAProvokingEffectProvoke) {
    const auto provoking = Unit(), fallen = Unit(), plain = Unit();
    provoking->AddEffect(std::make_shared<SkillEffect>(ZuPvETeam::kEffectProvoke, 0));
    fallen->AddEffect(std::make_shared<SkillEffect>(ZuPvETeam::kEffectProvoke, 0));
    fallen->SetHP(0);
    // An effect of the neighbouring sub type shows that the exact type counts, not just having an
    // effect.
    plain->AddEffect(std::make_shared<SkillEffect>(ZuPvETeam::kEffectProvoke + 1, 0));
    // The provoking unit joins last, so the query has to go on past the plain and the fallen one.
    const auto team = ZuPvETeam::BuildTeam(plain, fallen, provoking);
    EXPECT_EQ(team->GetProvokeCharacter(), std::vector<ZuPvETeam::Unit>{provoking});
}

TEST_F(TeamMembersTest, AFallenJennyTakesPassiveStepsUntilSheAlreadyPlaysDead) {
    const auto alive = Unit(), jenny = UnitOf(7), bossJenny = UnitOf(30007);
    const auto team = ZuPvETeam::BuildTeam(bossJenny, jenny, alive);
    EXPECT_EQ(team->GetPassiveCharactersList(), (std::vector<ZuPvETeam::Unit>{bossJenny, jenny, alive}));
    jenny->SetHP(0);
    bossJenny->SetHP(0);
    // The living come first in joining order, then the fallen of these two classes in a fixed
    // order: JENNY is listed before BOSS_JENNY although the boss joined first.
    EXPECT_EQ(team->GetPassiveCharactersList(), (std::vector<ZuPvETeam::Unit>{alive, jenny, bossJenny}))
        << "the alive, then JENNY, then BOSS_JENNY";
    // Playing dead is recognised by the skill's group, so the sub type can stay 0. It takes out
    // only the unit that carries it, and bossJenny stays listed.
    jenny->AddEffect(std::make_shared<SkillEffect>(0, ZuPvETeam::kSkillGroupPlayDead));
    EXPECT_EQ(team->GetPassiveCharactersList(), (std::vector<ZuPvETeam::Unit>{alive, bossJenny}));
    const auto fallen = Unit();
    fallen->SetHP(0);
    EXPECT_EQ(ZuPvETeam::BuildTeam(fallen)->GetPassiveCharactersList(), std::vector<ZuPvETeam::Unit>{})
        << "another fallen unit takes none";
}

// The unit with the least stamina decides for the team: with 10 left, a step costing 10 is
// possible and one costing 10.5 is not.
TEST_F(TeamMembersTest, ATeamCanSearchWhileEveryUnitHasTheStaminaOfAStep) {
    const auto rested = Unit(), tired = Unit();
    tired->SetStamina(10);
    const auto team = ZuPvETeam::BuildTeam(rested, tired);
    EXPECT_TRUE(team->IsSearchable(10)) << "at the limit";
    EXPECT_FALSE(team->IsSearchable(10.5f)) << "past it";
    // With no unit to fall short, an empty team passes at any cost, so callers can't read true as
    // a sign that somebody is there.
    EXPECT_TRUE(std::make_shared<ZuPvETeam>()->IsSearchable(1000));
}

TEST_F(TeamMembersTest, ATeamsPlaceIsNeverBelowZero) {
    ZuPvETeam team;
    team.SetPosition(-3);
    EXPECT_FLOAT_EQ(team.p_Position, 0);
    team.SetPosition(7.5f);
    EXPECT_FLOAT_EQ(team.p_Position, 7.5f);
}

TEST_F(TeamMembersTest, APlaceOnTheTrackIsOutOfViewUnlessTheWholeTrackIsInView) {
    pf::EngineRandom::InitState(99);
    bool inView = false;
    for (int i = 0; i < 300; ++i) {
        // The view reaches the visibility less 1 to each side, here from 4 - 9 to 4 + 9, which
        // covers the whole track of 10. No place is out of view, so any from 0 to 9 may come back.
        const float place = ZuPvETeam::GetRandomPosition(4, 10, 10); // view 0 .. 10: all of it
        EXPECT_GE(place, 0.f);
        EXPECT_LE(place, 9.f);
        inView = inView || (place > 1 && place < 8);
    }
    EXPECT_TRUE(inView) << "places in view too";
    const struct {
        int searchCount;
        float visibility, back, ahead;
    } cases[] = {{10, 4, 7, 13}, {2, 4, 0, 5}, {18, 4, 15, 20}};
    for (const auto& c : cases)
        for (int i = 0; i < 200; ++i) {
            const float place = ZuPvETeam::GetRandomPosition(c.searchCount, c.visibility, 20);
            // At an end of the track only one side is left: for 2 the place must be beyond 5, and
            // for 18 it must be below 15.
            EXPECT_TRUE(place < c.back || place > c.ahead) << c.searchCount << ": " << place;
            EXPECT_GE(place, 0.f);
            EXPECT_LE(place, 19.f);
        }
    EXPECT_FLOAT_EQ(ZuPvETeam::GetRandomPosition(), 0) << "no run";
    // The generator is shared by the process, so the seeded one is removed for the tests that
    // follow.
    pf::EngineRandom::SetGenerator(nullptr);
}

// The machine is made by the first SetAISatate of a computer team. A team of the user ignores the
// call and stays without one, so its pointer has to be checked before use.
TEST_F(TeamMembersTest, OnlyAComputerTeamMakesItsAIMachineOnceAndSwitchesIt) {
    using Duskwarden::PvE::ZuAIController;
    using Duskwarden::PvE::ZuE_AI_STATE;
    constexpr auto kWait = static_cast<std::int32_t>(ZuE_AI_STATE::Wait);
    constexpr auto kWaitForMove = static_cast<std::int32_t>(ZuE_AI_STATE::WaitForMove);
    ZuPvETeam user;
    user.SetTeam(true);
    user.SetAISatate(kWait);
    EXPECT_FALSE(user.p_AIConteoller);

    ZuPvETeam enemy;
    enemy.SetTeam(false);
    enemy.SetAISatate(kWait);
    // The raw pointer is kept to show below that the second switch changes the state inside the
    // same machine and makes no new one.
    const auto* made = dynamic_cast<const ZuAIController*>(enemy.p_AIConteoller.get());
    ASSERT_NE(made, nullptr) << "the team's own AI controller";
    EXPECT_EQ(made->GetCurrentAIType(), ZuE_AI_STATE::Wait);
    ASSERT_TRUE(made->CurrentState);
    EXPECT_EQ(made->CurrentState->StateKey(), "Wait");
    enemy.SetAISatate(kWaitForMove);
    EXPECT_EQ(enemy.p_AIConteoller.get(), made) << "made once";
    EXPECT_EQ(made->GetCurrentAIType(), ZuE_AI_STATE::WaitForMove);
    EXPECT_EQ(made->CurrentState->StateKey(), "WaitForMove");
}

// A brain given to the controller decides each switch, with its parameters;
// a switch to the current kind is not decided again.
TEST_F(TeamMembersTest, TheAIBrainDecidesEachSwitchOfTheMachineOnce) {
    using Duskwarden::PvE::ZuAIController;
    using Duskwarden::PvE::ZuE_AI_STATE;
    // It notes each decision and the number of its parameters, which shows both how often the
    // controller asks and that the parameters get through.
    struct NotingBrain : Duskwarden::PvE::ZuAIBrain {
        void Decide(ZuPvETeam&, ZuE_AI_STATE state, const std::vector<std::any>& param) override {
            states.push_back(state);
            sizes.push_back(param.size());
        }
        std::vector<ZuE_AI_STATE> states;
        std::vector<std::size_t> sizes;
    };
    ZuPvETeam enemy;
    enemy.SetTeam(false);
    auto brain = std::make_shared<NotingBrain>();
    auto machine = std::make_shared<ZuAIController>(enemy, brain);
    machine->Initialize();
    // The machine is put in place before the first switch, so the team uses it and doesn't make
    // its own, which would lack this brain.
    enemy.p_AIConteoller = machine;
    enemy.SetAISatate(static_cast<std::int32_t>(ZuE_AI_STATE::Wait));
    // The repeated Wait adds no entry: of the three calls only two reach the brain, with 0 and 1
    // parameters.
    enemy.SetAISatate(static_cast<std::int32_t>(ZuE_AI_STATE::Wait));
    enemy.SetAISatate(static_cast<std::int32_t>(ZuE_AI_STATE::UseCardOrItem), {std::any(5)});
    EXPECT_EQ(brain->states, (std::vector<ZuE_AI_STATE>{ZuE_AI_STATE::Wait, ZuE_AI_STATE::UseCardOrItem}));
    EXPECT_EQ(brain->sizes, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(machine->GetCurrentAIType(), ZuE_AI_STATE::UseCardOrItem);
    // With a brain the controller still records the current kind but creates no state object, so
    // CurrentState must not be used without a check.
    EXPECT_FALSE(machine->CurrentState) << "the brain, not the states, decided";
}

} // namespace
