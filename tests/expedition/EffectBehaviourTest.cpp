// What an effect asks of the battle controller when it acts: the request
// each behaviour queues on the bus (from BATTLE_EFFECT_BASE to
// BATTLE_CONTROLLER, its parameters by position), and the cases in which it
// queues nothing and the effect does not act.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "tests/expedition/EffectFixture.h"

namespace {

using Duskwarden::Event::ZuEventMessage;
using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvESkillEffectBase;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::EffectFixture;
using Side = ZuPvETeam::TeamID;

// Run makes an effect between giver and holder and returns the request it queued; HitOf unpacks
// that request when it is a damage request. Counter-attacks need a hit, so their test calls
// Execute itself.
class EffectBehaviourTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        giver = Unit(Side::BLUE);
        holder = Unit(Side::RED, ZuPvETeam::CharacterID::SECOND, 7); // 250 HP
    }
    // Runs an effect of the row at its step; the one request it queued, or
    // none (then the effect did not act either).
    std::optional<ZuEventMessage> Run(ExpeditionSkillData row) {
        // The row is a copy, so the caller's stays unchanged. Its step is set to the one passed to
        // Execute below, so a silent effect cannot be blamed on a different step.
        row.skillStep = ExpeditionSkillStep::START_MY_TURN;
        const auto effect = Made(giver, holder, row);
        // Taken after the effect is made and before it runs, so anything queued earlier is left
        // out.
        const std::size_t mark = Queued().size();
        const bool acted = effect->Execute(ExpeditionSkillStep::START_MY_TURN);
        const std::vector<ZuEventMessage> queued = QueuedSince(mark);
        // Checks both directions: an effect that reports acting must have queued something, and
        // one that queued must report it.
        EXPECT_EQ(acted, !queued.empty());
        if (queued.empty()) return std::nullopt;
        // Fatal assertions cannot be used in a function that returns a value, so a surplus request
        // is reported and the first one still returned.
        EXPECT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].senderId, 20004);
        EXPECT_EQ(queued[0].receiverId, 20000);
        return queued[0];
    }
    static ZuPvEDamageData HitOf(const ZuEventMessage& message) {
        EXPECT_EQ(message.eventId, 11101);
        EXPECT_EQ(message.param.size(), 1u);
        // at() throws on an empty parameter list, since the expectation above records the failure
        // but does not stop.
        return message.param.at(0).Unbox<ZuPvEDamageData>();
    }

    std::shared_ptr<ZuPvECharacter> giver, holder;
};

// Fractions are cut off, not rounded: 2.9 becomes 2. Both requests name the holder first, but the
// card draw puts the target type second, which moves its amount to the third place.
TEST_F(EffectBehaviourTest, ActionCostAndCardDrawAskForTheTruncatedAmountOfTheHolder) {
    auto spend = Run(Row(102, 2.9f));
    ASSERT_TRUE(spend);
    EXPECT_EQ(spend->eventId, 11017);
    ASSERT_EQ(spend->param.size(), 2u);
    EXPECT_EQ(spend->param[0].CastObject<ZuPvECharacter>(), holder);
    EXPECT_EQ(spend->param[1].Unbox<std::int32_t>(), 2);

    ExpeditionSkillData draw = Row(401, 2.5f);
    draw.expeditionTargetType = ExpeditionSkillTargetType::MYSELF;
    auto cards = Run(draw);
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->eventId, 11007);
    ASSERT_EQ(cards->param.size(), 3u);
    EXPECT_EQ(cards->param[0].CastObject<ZuPvECharacter>(), holder);
    EXPECT_EQ(cards->param[1].Unbox<ExpeditionSkillTargetType>(), ExpeditionSkillTargetType::MYSELF);
    EXPECT_EQ(cards->param[2].Unbox<std::int32_t>(), 2);
}

TEST_F(EffectBehaviourTest, NoAmountNoHolderOrAWrongKeywordQueuesNothing) {
    struct Case {
        const char* what;
        ExpeditionSkillData row;
    };
    // Each row has one reason to stay silent. The recovery with the wrong keyword has a valid
    // amount, and the recovery of 0 has the right keyword.
    const Case cases[] = {
        {"action cost 0", Row(102, 0.f)},
        {"card draw below 0", Row(401, -1.f)},
        {"damage over time 0", Row(301, 0.f, "CURRENCY_MY_HP")},
        {"recovery without its keyword", Row(801, 0.1f, "CHARACTER_CUR_HP")},
        {"recovery 0", Row(801, 0.f, "CHARACTER_MAX_HP")},
        {"counter-attack without a hit", Row(901, 0.5f, "HIT_DAMAGE_RESULT")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Run(c.row));
    }
    // Run hands this pointer to Made, so the effect now gets a null holder. The amount of 3 would
    // otherwise be enough to queue a request.
    holder.reset();
    EXPECT_FALSE(Run(Row(102, 3.f))) << "the holder is gone";
}

TEST_F(EffectBehaviourTest, DamageOverTimeIsADebuffOfTheGiverOnTheHolder) {
    // Below the maximum of 250, so a tenth of the current HP (12) cannot be mistaken for a tenth
    // of the maximum (25).
    holder->SetHP(120);
    struct Case {
        const char* keyword;
        float damage;
    };
    // An unknown keyword still queues a hit, with damage 0, whereas an amount of 0 in the row
    // queues nothing.
    for (const Case& c : {Case{"CURRENCY_MY_HP", 12.f}, Case{"SOMETHING_ELSE", 0.f}}) {
        SCOPED_TRACE(c.keyword);
        auto message = Run(Row(301, 0.1f, c.keyword));
        ASSERT_TRUE(message);
        const ZuPvEDamageData hit = HitOf(*message);
        EXPECT_EQ(hit.attacker.lock(), giver);
        EXPECT_EQ(hit.target.lock(), holder);
        EXPECT_FLOAT_EQ(hit.damage, c.damage);
        EXPECT_EQ(hit.type, ZuE_DAMAGE_TYPE::DEBUFF);
        EXPECT_EQ(hit.turn, 0);
    }
    // The giver (ZIVIDU) has offence 30, the holder (JENNY) none.
    auto byOffence = Run(Row(301, 0.2f, "FINISH_AP_RESULT"));
    ASSERT_TRUE(byOffence);
    // 0.2 of the giver's 30 is 6; taking the holder's offence by mistake would give 0.
    EXPECT_FLOAT_EQ(HitOf(*byOffence).damage, 6.f) << "the giver's final offence";
}

TEST_F(EffectBehaviourTest, RecoveryHealsAShareOfTheHoldersMaximumByTheGiverWithoutRevival) {
    // Pins the base of the share: 0.1 of 250 is the 25 expected below.
    ASSERT_FLOAT_EQ(holder->p_MaxHP, 250.f);
    auto message = Run(Row(801, 0.1f, "CHARACTER_MAX_HP"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->eventId, 11102);
    ASSERT_EQ(message->param.size(), 4u);
    EXPECT_EQ(message->param[0].CastObject<ZuPvECharacter>(), giver);
    EXPECT_EQ(message->param[1].CastObject<ZuPvECharacter>(), holder);
    EXPECT_FLOAT_EQ(message->param[2].Unbox<float>(), 25.f);
    EXPECT_FALSE(message->param[3].Unbox<bool>());
}

TEST_F(EffectBehaviourTest, ACounterAttackStrikesTheAttackerOfTheHitItHolds) {
    const auto attacker = Unit(Side::BLUE, ZuPvETeam::CharacterID::THIRD);
    ExpeditionSkillData row = Row(901, 0.5f, "HIT_DAMAGE_RESULT");
    // The holder is its own giver here, so the strike back must name it as the attacker.
    const auto effect = Made(holder, holder, row);
    ZuPvEDamageData hit;
    hit.attacker = attacker;
    hit.target = holder;
    hit.damage = 40;
    hit.type = ZuE_DAMAGE_TYPE::ATTACK;

    std::size_t mark = Queued().size();
    ASSERT_TRUE(effect->Execute(&hit));
    std::vector<ZuEventMessage> queued = QueuedSince(mark);
    ASSERT_EQ(queued.size(), 1u);
    // The roles are swapped against the incoming hit, and the damage is half of its 40.
    const ZuPvEDamageData back = HitOf(queued[0]);
    EXPECT_EQ(back.attacker.lock(), holder);
    EXPECT_EQ(back.target.lock(), attacker);
    EXPECT_FLOAT_EQ(back.damage, 20.f);
    EXPECT_EQ(back.type, ZuE_DAMAGE_TYPE::COUNTER_ATTACK);

    // The hit is kept: a run without a new one strikes back at it again.
    mark = Queued().size();
    // The row was not changed after the effect was made from it, so this is the effect's own step.
    EXPECT_TRUE(effect->Execute(row.skillStep));
    EXPECT_EQ(QueuedSince(mark).size(), 1u);

    struct Case {
        const char* what;
        bool immune;
        bool withAttacker;
    };
    for (const Case& c : {Case{"an immune holder reports 0", true, true}, Case{"no attacker", false, false}}) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so the change made for one does not reach the next.
        ZuPvEDamageData other = hit;
        // Immunity is the hit target's immune effect.
        const auto immune = Unit(Side::RED, ZuPvETeam::CharacterID::THIRD);
        ExpeditionSkillData immuneRow;
        immuneRow.skillSubType = ZuPvEDamageData::kImmuneSubType;
        immune->AddEffect(std::make_shared<ZuPvESkillEffectBase>(immuneRow));
        if (c.immune) other.target = immune;
        if (!c.withAttacker) other.attacker.reset();
        mark = Queued().size();
        // The effect still holds the earlier valid hit, so false also shows that an unusable new
        // hit does not fall back on the old one.
        EXPECT_FALSE(effect->Execute(&other));
        EXPECT_EQ(QueuedSince(mark).size(), 0u);
    }
}

} // namespace
