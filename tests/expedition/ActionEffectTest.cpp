// Effects as the battle controller lays them: the first of a group, a second
// one of a timed, permanent or stack group, counting down in the giver's
// turns, and running at a step, each with what the battle screen is told.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/expedition/ActionFixture.h"

namespace {

using Duskwarden::Event::ZuEventMessage;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvESkillEffectBase;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::ActionFixture;

using ActionEffectTest = ActionFixture;

// Lays effects through the controller and compares the units' effect lists with the events queued
// for the battle screen. A test notes the queue's length as a mark, acts, and reads what came
// after it: 11206 for a new effect, 11208 for a changed one, 11207 for a removed one. Units find
// an effect by its group, not by its id, so 10 covers the three timed rows, 11 the permanent one
// and 12 the stack. The queue is not dispatched here, so requests made by effects stay in it and
// can be counted.
TEST_F(ActionEffectTest, TheFirstEffectOfAGroupIsShownOnlyWithAnIcon) {
    std::size_t mark = Queued().size();
    controller->AddEffect(enemy, first, kTimed, 0, {});
    const auto laid = first->GetEffect(10);
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(laid->p_giveUser(), enemy);
    EXPECT_EQ(laid->p_turnCount(), 1);
    const std::vector<ZuEventMessage> shown = ToScreen(mark);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].eventId, 11206);
    ASSERT_EQ(shown[0].param.size(), 2u);
    EXPECT_EQ(shown[0].param[0].CastObject<ZuPvECharacter>(), first);
    EXPECT_EQ(shown[0].param[1].CastObject<ZuPvESkillEffectBase>(), laid);

    mark = Queued().size();
    // The fixture's detail table lists icons for 100201 and 100202 alone, so this effect is laid
    // without an event.
    controller->AddEffect(enemy, first, kPermanent, 0, {});
    EXPECT_TRUE(first->HaveEffect(11));
    EXPECT_TRUE(IdsToScreen(mark).empty()) << "no icon, not shown";

    // Without a row, or without a class, nothing is laid.
    controller->AddEffect(enemy, second, 99999, 0, {});
    // From here the row is found but the maker returns no object, the second way for an effect not
    // to be laid.
    engines->effect = [](const ZuPvECharacter&, ExpeditionSkillId) { return nullptr; };
    controller->AddEffect(enemy, second, kTimed, 0, {});
    EXPECT_TRUE(second->GetEffectList().empty());
    EXPECT_TRUE(Logged("[BATTLE LOG] Not find skill effect script. ID: 100201"));
}

TEST_F(ActionEffectTest, ASecondEffectOfAGroupReplacesATimedOneButNeverAPermanentOne) {
    controller->AddEffect(enemy, first, kTimed, 0, {});
    // Holding the old effect keeps its address from being reused, so the comparison with the new
    // one is meaningful.
    const auto old = first->GetEffect(10);
    // Called on the effect itself, not through the controller, so it stays in the list with a
    // count of 0 until it is replaced.
    old->RemvoeOneTurn();
    ASSERT_EQ(old->p_turnCount(), 0);
    std::size_t mark = Queued().size();
    controller->AddEffect(enemy, first, kTimedAgain, 0, {});
    const auto fresh = first->GetEffect(10);
    ASSERT_NE(fresh, old);
    EXPECT_EQ(fresh->p_id(), kTimedAgain);
    EXPECT_EQ(fresh->p_turnCount(), 3) << "its own full duration";
    // A replacement is told as one update, not as a removal followed by an addition.
    EXPECT_EQ(IdsToScreen(mark), (std::vector<std::int32_t>{11208}));

    // A replacement without turns is removed at once.
    mark = Queued().size();
    // This row has a duration of 0. It takes the place of the effect with three turns and goes in
    // the same call, so the screen hears of the removal and nothing else.
    controller->AddEffect(enemy, first, kTimedNone, 0, {});
    EXPECT_FALSE(first->HaveEffect(10));
    EXPECT_EQ(IdsToScreen(mark), (std::vector<std::int32_t>{11207}));

    controller->AddEffect(enemy, first, kPermanent, 0, {});
    const auto permanent = first->GetEffect(11);
    mark = Queued().size();
    // A different giver is used on purpose: had the effect been replaced or altered, p_giveUser
    // would now be second.
    controller->AddEffect(second, first, kPermanent, 0, {});
    EXPECT_EQ(first->GetEffect(11), permanent);
    EXPECT_EQ(permanent->p_giveUser(), enemy);
    EXPECT_TRUE(IdsToScreen(mark).empty());
}

TEST_F(ActionEffectTest, AStackEffectGrowsToItsMaximumAndThenIsLeftAlone) {
    controller->AddEffect(first, first, kStack, 1, {});
    const auto stack = first->GetEffect(12);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->p_stackCount(), 2) << "initialStack 1 + 1";
    std::size_t mark = Queued().size();
    // 2 + 5 would be 7, but the row's maxStack of 3 holds it. The count still changed, so an
    // update is announced.
    controller->AddEffect(first, first, kStack, 5, {});
    EXPECT_EQ(first->GetEffect(12), stack) << "the new object is dropped";
    EXPECT_EQ(stack->p_stackCount(), 3);
    EXPECT_EQ(IdsToScreen(mark), (std::vector<std::int32_t>{11208}));
    mark = Queued().size();
    controller->AddEffect(first, first, kStack, 1, {});
    EXPECT_EQ(stack->p_stackCount(), 3);
    EXPECT_TRUE(IdsToScreen(mark).empty()) << "at its maximum: no event";
}

TEST_F(ActionEffectTest, TurnsCountDownOnlyAtTheTurnStartsOfTheGiversSide) {
    // Given by BLUE in BLUE's turn, lasting one turn; a stack effect of the
    // same giver beside it.
    controller->AddEffect(first, enemy, kTimed, 0, {});
    controller->AddEffect(first, enemy, kStack, 0, {});
    // Kept so that the removal event can be compared with the effect after the unit has dropped
    // it.
    const auto timed = enemy->GetEffect(10);
    auto& data = *controller->p_battleData();

    // RED is the side of the unit that holds the effect. Its turn leaves the count at 1, because
    // the giver is on BLUE.
    data.ChangeTurn(ZuPvETeam::TeamID::RED);
    std::size_t mark = Queued().size();
    controller->RemoveOneTurnEffect();
    EXPECT_EQ(timed->p_turnCount(), 1) << "the other side's turn";
    EXPECT_TRUE(IdsToScreen(mark).empty());

    data.ChangeTurn(ZuPvETeam::TeamID::BLUE);
    mark = Queued().size();
    // The count goes from 1 to 0 and the effect is removed. The stack row has a duration of 2 and
    // the same giver, yet stays.
    controller->RemoveOneTurnEffect();
    EXPECT_FALSE(enemy->HaveEffect(10));
    EXPECT_TRUE(enemy->HaveEffect(12)) << "stacks are never counted down";
    const std::vector<ZuEventMessage> shown = ToScreen(mark);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].eventId, 11207);
    EXPECT_EQ(shown[0].param[0].CastObject<ZuPvECharacter>(), enemy);
    EXPECT_EQ(shown[0].param[1].CastObject<ZuPvESkillEffectBase>(), timed);
}

TEST_F(ActionEffectTest, AStepRunsTheEffectsOfTheSideWhoseTurnItIs) {
    ExpeditionSkillData row = Row(102, 1.f);
    row.skillStep = ExpeditionSkillStep::START_MY_TURN;
    row.duration = 2;
    // Each effect comes from the opposite side. Running at a step goes by the side of the holder,
    // unlike the countdown, which goes by the giver.
    const auto mine = Made(enemy, first, row);
    const auto theirs = Made(first, enemy, row);
    // Added straight to the units, past the controller, so laying them queues no event for the
    // screen.
    first->AddEffect(mine);
    enemy->AddEffect(theirs);
    std::size_t mark = Queued().size();
    controller->CheckEffect(ExpeditionSkillStep::START_MY_TURN);
    std::int32_t spends = 0;
    for (const ZuEventMessage& message : QueuedSince(mark))
        if (message.eventId == 11017) {
            // 11017 is the effect's request to spend action cost; its first parameter names the
            // unit that pays.
            ++spends;
            EXPECT_EQ(message.param[0].CastObject<ZuPvECharacter>(), first);
        }
    EXPECT_EQ(spends, 1) << "only BLUE's units act";
    EXPECT_EQ(IdsToScreen(mark), (std::vector<std::int32_t>{11208})) << "the effect that acted is updated";

    mark = Queued().size();
    // Both rows are bound to START_MY_TURN, so another step of the same turn runs neither.
    controller->CheckEffect(ExpeditionSkillStep::END_MY_TURN);
    EXPECT_TRUE(QueuedSince(mark).empty());
}

} // namespace
