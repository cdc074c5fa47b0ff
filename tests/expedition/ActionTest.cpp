// The battle controller's operations on units, and what each announces to
// the battle screen (BATTLE_BATTLE_UI, 20100), parameters by position:
// recovery, stamina, action cost, damage with its counter-attacks and kill
// count, and the events that name a unit no longer there or carry a
// parameter of another kind.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "expedition/battle/skills/effects/ZuPvEEffectSkillTypes.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "tests/expedition/ActionFixture.h"

namespace {

using Duskwarden::Event::ZuEventMessage;
using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Duskwarden::PvE::ZuE_OBJECT_ID;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::ActionFixture;

using ActionTest = ActionFixture;

// Calls the controller's operations directly, or posts them as events and dispatches the bus, then
// checks the unit and the events for the battle screen. Direct calls work without Initialize;
// posted requests need it first and take effect at Dispatch. Where a screen event gives values
// before and after, they are the real ones, once rounding and limits have been applied. Operations
// that change nothing mostly stay silent, but stamina recovery announces even a gain of zero.
TEST_F(ActionTest, AHealOfLessThanOneRestoresOneAndOthersTheirWholePart) {
    struct Case {
        const char* what;
        float hp;
        float amount;
        bool resurrection;
        std::optional<float> after; // none: nothing happens, nothing is announced
    };
    // The amount loses its fraction but is at least 1: 0.4 heals 1, and 2.9 heals 2. From 199 a
    // heal of 5 stops at the maximum of 200, so the gain announced is 1.
    const Case cases[] = {
        {"0.4", 100, 0.4f, false, 101.f},
        {"2.9", 100, 2.9f, false, 102.f},
        {"up to the maximum", 199, 5.f, false, 200.f},
        {"a fallen unit without resurrection", 0, 50.f, false, std::nullopt},
        {"a fallen unit with resurrection", 0, 50.f, true, 50.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        second->SetHP(c.hp);
        const std::size_t mark = Queued().size();
        controller->Action_Recovery_HP(first, second, c.amount, c.resurrection);
        const std::vector<ZuEventMessage> shown = ToScreen(mark);
        if (!c.after) {
            EXPECT_TRUE(shown.empty());
            // The fallen unit must still be at 0: silence alone would not show that the heal was
            // refused.
            EXPECT_FLOAT_EQ(second->p_CurHP(), c.hp);
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        const ZuEventMessage& heal = shown[0];
        EXPECT_EQ(heal.eventId, 11209);
        ASSERT_EQ(heal.param.size(), 5u);
        EXPECT_EQ(heal.param[0].CastObject<ZuPvECharacter>(), second);
        EXPECT_FLOAT_EQ(heal.param[1].Unbox<float>(), c.hp);
        EXPECT_FLOAT_EQ(heal.param[2].Unbox<float>(), *c.after);
        // The gain is worked out from the two values, not from the requested amount, so rounding
        // and the maximum show in it.
        EXPECT_FLOAT_EQ(heal.param[3].Unbox<float>(), *c.after - c.hp);
        EXPECT_EQ(heal.param[4].Unbox<bool>(), c.resurrection);
    }
}

TEST_F(ActionTest, StaminaRecoveryKeepsNoMinimumAndStaminaUseNoFloor) {
    first->SetStamina(10);
    std::size_t mark = Queued().size();
    // 0.5 is cut to 0 and, unlike a heal, is not raised to 1. The event is sent anyway, with 10
    // before, 10 after and a gain of 0.
    controller->Action_Recovery_Stamina(second, first, 0.5f);
    std::vector<ZuEventMessage> shown = ToScreen(mark);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].eventId, 11210);
    ASSERT_EQ(shown[0].param.size(), 4u);
    EXPECT_FLOAT_EQ(shown[0].param[1].Unbox<float>(), 10.f);
    EXPECT_FLOAT_EQ(shown[0].param[2].Unbox<float>(), 10.f);
    EXPECT_FLOAT_EQ(shown[0].param[3].Unbox<float>(), 0.f);

    mark = Queued().size();
    // 12.7 is cut to 12, and 10 - 12 leaves -2: the use of stamina does not stop at zero.
    controller->Action_Conume_Stamina(first, 12.7f);
    EXPECT_FLOAT_EQ(first->p_CurStamina(), -2.f);
    EXPECT_EQ(IdsToScreen(mark), (std::vector<std::int32_t>{11216}));
}

TEST_F(ActionTest, ActionCostIsSpentDownToZeroAndRecoveredPastTheMaximum) {
    struct Case {
        const char* what;
        bool recover;
        std::int32_t current, cost;
        std::optional<std::int32_t> after; // none: nothing announced
    };
    // The maximum decides whether recovery happens, not how far it goes: 2 of 3 plus 2 gives 4,
    // while 3 of 3 gains nothing. Spending stops at zero, so 3 from 2 leaves 0, and a unit already
    // at 0 causes no event.
    const Case cases[] = {
        {"recover 2 at 2 of 3", true, 2, 2, 4},    {"recover at 3 of 3", true, 3, 2, std::nullopt},
        {"recover 0", true, 1, 0, std::nullopt},   {"spend 3 at 2", false, 2, 3, 0},
        {"spend at 0", false, 0, 1, std::nullopt}, {"spend 0", false, 2, 0, std::nullopt},
        {"spend 1 at 3", false, 3, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first->p_MaxActionCost = 3;
        first->SetActionCost(c.current);
        const std::size_t mark = Queued().size();
        if (c.recover)
            controller->RecoveryActionCost(first, c.cost);
        else
            controller->ConsumeActionCost(first, c.cost);
        const std::vector<ZuEventMessage> shown = ToScreen(mark);
        // Without an expected result the cost must be what the case started with.
        EXPECT_EQ(first->p_ActionCost(), c.after.value_or(c.current));
        if (!c.after) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].eventId, 11205);
        ASSERT_EQ(shown[0].param.size(), 2u);
        EXPECT_EQ(shown[0].param[0].CastObject<ZuPvECharacter>(), first);
        EXPECT_EQ(shown[0].param[1].Unbox<std::int32_t>(), *c.after);
    }
}

TEST_F(ActionTest, AnActionCostEffectOfTwoPointNineSpendsTwoOfThree) {
    // The behaviour's request, carried out by the controller when the bus is
    // dispatched.
    controller->Initialize();
    first->p_MaxActionCost = 3;
    first->SetActionCost(3);
    // The effect's value of 2.9 is cut to 2, so 3 - 2 leaves 1.
    ExpeditionSkillData row = Row(102, 2.9f);
    row.skillStep = ExpeditionSkillStep::START_MY_TURN;
    const auto effect = Made(enemy, first, row);
    // Running the effect just posts its request. The cost changes in Dispatch, and only because
    // Initialize connected the controller to the bus.
    ASSERT_TRUE(effect->Execute(ExpeditionSkillStep::START_MY_TURN));
    Dispatch();
    EXPECT_EQ(first->p_ActionCost(), 1);
}

TEST_F(ActionTest, ASurvivedAttackOfTheOtherSideStartsTheCounterAttacks) {
    struct Case {
        const char* what;
        bool enemyAttacks;
        ZuE_DAMAGE_TYPE type;
        float damage;
        bool immune;
        bool counters;
    };
    const Case cases[] = {
        {"an attack of the other side", true, ZuE_DAMAGE_TYPE::ATTACK, 40, false, true},
        {"an attack of its own side", false, ZuE_DAMAGE_TYPE::ATTACK, 40, false, false},
        {"damage over time", true, ZuE_DAMAGE_TYPE::DEBUFF, 40, false, false},
        {"an immune holder", true, ZuE_DAMAGE_TYPE::ATTACK, 40, true, false},
        {"a lethal attack", true, ZuE_DAMAGE_TYPE::ATTACK, 500, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first->SetHP(200);
        // Drops the effects of the case before; an immunity left over would suppress the
        // counter-attack in the next one.
        first->ClearEffect();
        controller->AddEffect(first, first, kCounter, 0, {});
        ASSERT_TRUE(first->HaveEffect(13));
        // Immunity is an effect of the holder, recognised by its sub type. It is added directly,
        // next to the counter effect, so the case differs from the first in this alone.
        if (c.immune) first->AddEffect(Made(first, first, Row(ZuPvEDamageData::kImmuneSubType, 1.f)));
        const ZuPvEDamageData hit = Hit(c.enemyAttacks ? enemy : second, first, c.damage, c.type);
        // Taken after the effects are laid, so that their own events do not come first in what is
        // read below.
        const std::size_t mark = Queued().size();
        controller->Action_Damage(hit);
        bool countered = false;
        for (const ZuEventMessage& message : QueuedSince(mark))
            if (message.eventId == 11101 && message.senderId == 20004) countered = true;
        EXPECT_EQ(countered, c.counters);
        const std::vector<ZuEventMessage> shown = ToScreen(mark);
        ASSERT_FALSE(shown.empty());
        // 200 is the health set above, so damage from there on fells the unit.
        const bool lethal = c.damage >= 200;
        EXPECT_EQ(shown[0].eventId, lethal ? 11203 : 11202);
        // A lethal hit is told as 11203 with two parameters. The 11202 of a survived hit has a
        // third, the health left.
        ASSERT_EQ(shown[0].param.size(), lethal ? 2u : 3u);
        EXPECT_FLOAT_EQ(shown[0].param[1].Unbox<float>(), 200.f);
        if (!lethal) {
            // Compared with the unit and not with 200 - 40, so the check also fits the immune
            // holder, whatever it lost.
            EXPECT_FLOAT_EQ(shown[0].param[2].Unbox<float>(), first->p_CurHP());
        }
    }
}

TEST_F(ActionTest, AFallenJennyWithoutPlayingDeadAddsNoKill) {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ASSERT_NE(run, nullptr);
    // Counts are kept by unit type and grade, so both felled units are looked up under the grade
    // of the first.
    const auto kills = [&] { return run->GetKillCount(ZuE_UNIT_TYPE::CHARACTER_TYPE, enemy->p_Grade); };
    const std::int32_t before = kills();
    controller->Action_Damage(Hit(first, enemy, 1000, ZuE_DAMAGE_TYPE::ATTACK));
    EXPECT_FALSE(enemy->p_isAlive());
    EXPECT_EQ(kills(), before);

    // A standing unit of the same class that plays dead counts when felled.
    auto other = Unit(ZuPvETeam::TeamID::RED, ZuPvETeam::CharacterID::SECOND, 7);
    enemyTeam->AddCharacter(other);
    ExpeditionSkillData playDead = Row(101, 0.f);
    // The group marks the effect as playing dead. It is the one deliberate difference from the
    // unit felled above, and it turns no kill into one.
    playDead.skillGroupId = 39;
    other->AddEffect(Made(other, other, playDead));
    controller->Action_Damage(Hit(first, other, 1000, ZuE_DAMAGE_TYPE::ATTACK));
    EXPECT_EQ(kills(), before + 1);
    // The user's own fallen units are never counted.
    controller->Action_Damage(Hit(enemy, second, 1000, ZuE_DAMAGE_TYPE::ATTACK));
    EXPECT_EQ(kills(), before + 1);
}

TEST_F(ActionTest, AnEventNamingAGoneUnitOrWithAParameterOfAnotherKindDoesNothing) {
    controller->Initialize();
    // Built like the others but never added to a team, so the controller has no such unit to find.
    const auto stranger = Unit(ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::THIRD);
    // Below the maximum of 200, so that a heal let through by mistake would show.
    first->SetHP(100);
    using Id = ZuE_EVENT_MESSAGE_ID;
    using Obj = ZuE_OBJECT_ID;
    // Sends a request the way a skill does, through the bus to the controller, so the checks on
    // its parameters are exercised.
    const auto post = [](Id id, std::vector<pf::Box> param) {
        ZuPvEScene::RegistEvent(id, Obj::BATTLE_SKILL_BASE, Obj::BATTLE_CONTROLLER, std::move(param));
    };
    post(Id::BATTLE_CONTROLLER_ACTION_RECOVERY_HP, {pf::Box(first), pf::Box(stranger), pf::Box(10.f), pf::Box(false)});
    // 10.0 is a double where a float is expected. Boxed values are not converted, so the event is
    // ignored; the next one has the right kinds but lacks the last parameter.
    post(Id::BATTLE_CONTROLLER_ACTION_RECOVERY_HP, {pf::Box(first), pf::Box(first), pf::Box(10.0), pf::Box(false)});
    post(Id::BATTLE_CONTROLLER_ACTION_RECOVERY_HP, {pf::Box(first), pf::Box(first), pf::Box(10.f)});
    // Here the cost is a float where an int is expected. The unit gets 2 points before the
    // dispatch, so a spent one would be seen.
    post(Id::BATTLE_CONTROLLER_CONSUME_ACTION_COST, {pf::Box(first), pf::Box(1.f)});
    post(Id::BATTLE_CONTROLLER_ADD_EFFECT, {pf::Box(first), pf::Box(stranger), pf::Box(kTimed), pf::Box(1), {}});
    post(Id::BATTLE_CONTROLLER_ACTION_DAMAGE, {pf::Box(std::string("hit"))});
    // The box holds the right kind of value, but the damage inside it names the unit that is in no
    // team.
    post(Id::BATTLE_CONTROLLER_ACTION_DAMAGE, {pf::Box(Hit(enemy, stranger, 10, ZuE_DAMAGE_TYPE::ATTACK))});
    first->SetActionCost(2);
    Dispatch(); // afterwards the queue holds only what the dispatch posted
    EXPECT_FLOAT_EQ(first->p_CurHP(), 100.f);
    EXPECT_EQ(first->p_ActionCost(), 2);
    EXPECT_TRUE(stranger->GetEffectList().empty());
    EXPECT_FLOAT_EQ(stranger->p_CurHP(), 200.f);
    EXPECT_TRUE(IdsToScreen(0).empty());

    // The same heal with the right kinds does its work.
    post(Id::BATTLE_CONTROLLER_ACTION_RECOVERY_HP, {pf::Box(first), pf::Box(first), pf::Box(10.f), pf::Box(false)});
    // 100 + 10 gives 110. This proves the controller was listening all along, so the silence above
    // came from the parameters and not from a missing connection.
    Dispatch();
    EXPECT_FLOAT_EQ(first->p_CurHP(), 110.f);
}

} // namespace
