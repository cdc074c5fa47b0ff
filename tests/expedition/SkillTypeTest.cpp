// The skill type actions as a skill row's run makes them (through the slot
// the battle's registration fills) on the battle of CardDamageTestBattle:
// what each queues for the battle controller, and when it queues nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/battle/skills/types/ZuPvESkillTypes.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Random.h"
#include "tests/expedition/CardDamageTestBattle.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuPvEBattleData;
using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Target = ExpeditionSkillTargetType;

// A script whose effect hooks a case can set.
class SkillTypeTestScript : public Duskwarden::PvE::ZuPvESkillBase {
public:
    float p_playTime() const override { return 0; }
    // Left empty, it accepts and leaves the parameter untouched. A hook that fills the Box decides
    // what slot 4 of the queued message carries; returning false refuses the effect.
    std::function<bool(pf::Box&)> paramHook;
    // The argument goes in and out: it arrives holding the adding row's stacks and whatever the
    // hook leaves there is queued. With 2 on the row, a hook that adds 3 gives 5.
    std::function<bool(std::int32_t&)> stackHook;
    // Counts over the script's whole life, so a case that expects an exact number uses a new
    // script.
    int stackAsked = 0;

protected:
    bool _CheckAddEffectParam(pf::Box& param) override { return paramHook ? paramHook(param) : true; }
    bool _CheckAddEffectStack(std::int32_t& stack) override {
        // Counted before the hook runs, so a refusal is counted as well.
        ++stackAsked;
        return stackHook ? stackHook(stack) : true;
    }
};

// Each case goes through Act, which runs one row and leaves the messages in posted; the Posted
// helpers then read one slot of each message. The units user, ally and e1 to e3 come from the base
// fixture, which makes OUR_TEAM two targets and ENEMY_TEAM three.
class SkillTypeTest : public CardDamageTestBattle {
protected:
    // Rows that differ only in id and skill type, 601 for the first and 501 for the second. That
    // type decides whether the adding row's stacks count.
    static constexpr ExpeditionSkillId kStackEffect = 402, kPlainEffect = 403;

    // The base goes first, so the table put into GameDB here is the one in force when the test
    // body starts. It holds only 402 and 403, which makes 999 an effect without a row.
    void SetUp() override {
        CardDamageTestBattle::SetUp();
        ExpeditionSkillDB::Model model;
        ExpeditionSkillData stack;
        stack.expeditionSkillId = kStackEffect;
        stack.skillType = 601;
        ExpeditionSkillData plain;
        plain.expeditionSkillId = kPlainEffect;
        plain.skillType = 501;
        model.expeditionSkill = {stack, plain};
        GameDB::set_expeditionSkill(std::make_shared<ExpeditionSkillDB>(std::move(model)));
        // A fixed seed makes the random draws of cards and effects the same on each run.
        pf::EngineRandom::InitState(7);
    }

    // What ev means depends on the type and its keyword: an effect id for 201, a share for 301
    // with CHARACTER_MAX_HP, a count for 701 with RANDOM_CARD. Fields not set here keep their
    // defaults, so a test that needs stacks sets additionStack itself.
    static ExpeditionSkillData TypeRow(ExpeditionSkillType type, std::string subParam1, float ev,
                                       Target target = Target::ENEMY_TEAM, std::string subParam2 = {}) {
        ExpeditionSkillData row;
        row.expeditionSkillId = 880;
        row.skillType = type;
        row.subParam1 = std::move(subParam1);
        row.subParam2 = std::move(subParam2);
        row.effectValue = ev;
        row.expeditionTargetType = target;
        return row;
    }
    // Runs the row's skill type action for the user on the chosen units;
    // answers the action's flag and leaves what it queued in `posted`.
    bool Act(SkillTypeTestScript& script, const ExpeditionSkillData& row, Units chosen = {}) {
        // With nobody chosen the script still gets a list, an empty one, and not a null pointer.
        script.Initialize(row, user, std::make_shared<Units>(std::move(chosen)), nullptr, &battle);
        // The queue keeps growing through a test, so its length before the run marks where this
        // run's messages begin. Without it a second Act would also report what the first one
        // queued.
        const std::size_t mark = Queued().size();
        const bool flag = script.ExecuteSkill();
        // Replaces the earlier contents, so after a run that queues nothing posted is empty.
        posted = ToController(mark);
        return flag;
    }
    // For rows that need no hooks. The script dies on return, but posted stays readable.
    bool Act(const ExpeditionSkillData& row, Units chosen = {}) {
        SkillTypeTestScript script;
        return Act(script, row, std::move(chosen));
    }
    std::vector<std::int32_t> PostedIds() const { return Ids(posted); }
    // One entry per message in queue order, so comparing with a list checks count, order and units
    // at once.
    Units PostedUnits(std::size_t slot) const {
        Units units;
        for (const ZuEventMessage& m : posted) units.push_back(BattleParamsObject<ZuPvECharacter>(m, slot));
        return units;
    }
    // A message whose slot holds no such number gives -1 rather than being skipped, so the result
    // stays as long as posted and a missing value shows up as a mismatch.
    template <class T>
    std::vector<T> PostedNumbers(std::size_t slot) const {
        std::vector<T> values;
        for (const ZuEventMessage& m : posted) values.push_back(BattleParamsNumber<T>(m, slot).value_or(T(-1)));
        return values;
    }
    // The same convention as PostedNumbers, with -1 for a slot that holds no float; the amounts
    // expected in these tests are positive.
    std::vector<float> PostedFloats(std::size_t slot) const {
        std::vector<float> values;
        for (const ZuEventMessage& m : posted) {
            const float* v = BattleParamsValue<float>(m, slot);
            values.push_back(v ? *v : -1.f);
        }
        return values;
    }

    // Holds the last run only. The damage test fills it by hand because it has to step in between
    // Initialize and ExecuteSkill.
    std::vector<ZuEventMessage> posted;
};

TEST_F(SkillTypeTest, EachTypeQueuesItsRequestOnTheRowsTargets) {
    // The RANDOM_CARD case needs a card in hand; with an empty hand it would queue nothing.
    battle.SetCardList({std::make_shared<ZuPvESimpleCardInfo>(31, user, nullptr, 1)});
    const struct {
        ExpeditionSkillType type;
        const char* subParam1;
        float ev;
        Target target;
        // Mostly one event per target, so three for ENEMY_TEAM and two for OUR_TEAM. RANDOM_CARD
        // instead queues one per card asked for.
        std::vector<std::int32_t> ids;
        // Not the same as having queued something: the 1002 row queues its request and still
        // answers false.
        bool flag;
    } cases[] = {
        {201, "EXPEDITION_SKILL_ID", 403.f, Target::ENEMY_TEAM, {11019, 11019, 11019}, true},
        {301, "CHARACTER_MAX_HP", 0.5f, Target::OUR_TEAM, {11102, 11102}, true},
        {302, "", 2.9f, Target::OUR_TEAM, {11031, 11031}, true},
        {401, "", 1.f, Target::ENEMY_TEAM, {}, false},
        {501, "", 1.f, Target::ENEMY_TEAM, {}, false},
        {701, "EXPEDITION_GROUP_ID", 7.f, Target::ENEMY_TEAM, {11027, 11027, 11027}, true},
        {701, "RANDOM_CARD", 1.f, Target::ENEMY_TEAM, {11009}, true},
        {901, "TOP_MASTERY", 5.f, Target::MYSELF, {}, false},
        {1002, "EXPEDITION_CARD_ID", 12.f, Target::MYSELF, {11030}, false},
        {1101, "CURRENCY_MY_HP", 0.2f, Target::ENEMY_TEAM, {11101, 11101, 11101}, true},
        {1101, "CURRENCY_MY_SP", 0.2f, Target::MYSELF, {11106}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.subParam1);
        EXPECT_EQ(Act(TypeRow(c.type, c.subParam1, c.ev, c.target)), c.flag);
        EXPECT_EQ(PostedIds(), c.ids);
        // Card removals, event 11009, carry a sender id of their own; the other requests share
        // one.
        for (const ZuEventMessage& m : posted)
            EXPECT_EQ(m.senderId, m.eventId == 11009 ? 20205 : 20003);
    }
    // The amounts that are truncated.
    Act(TypeRow(302, "", 2.9f, Target::OUR_TEAM));
    // The 2.9 on the row reaches both units as 2; rounding would have made it 3.
    EXPECT_EQ(PostedUnits(0), (Units{user, ally}));
    EXPECT_EQ(PostedNumbers<std::int32_t>(1), (std::vector<std::int32_t>{2, 2}));
    Act(TypeRow(1002, "EXPEDITION_CARD_ID", 12.9f, Target::MYSELF));
    EXPECT_EQ(PostedUnits(0), Units{user});
    EXPECT_EQ(PostedNumbers<std::int32_t>(1), std::vector<std::int32_t>{12});
}

// Each row fails for one reason, with the rest of it valid. Ids and counts are truncated before
// they are tested, so 0.9 and 0.7 count as nothing, while a share such as 0.2 for CURRENCY_MY_HP
// is a proper amount. ENEMY means the chosen units, and none are chosen here.
TEST_F(SkillTypeTest, NoAmountOrNoTargetsOrAnUnknownKeywordQueuesNothing) {
    // With a card in hand, the RANDOM_CARD row of 0.7 fails on its amount and not on an empty
    // hand.
    battle.SetCardList({std::make_shared<ZuPvESimpleCardInfo>(31, user, nullptr, 1)});
    const struct {
        ExpeditionSkillType type;
        const char* subParam1;
        float ev;
        Target target;
    } cases[] = {
        // no amount
        {201, "EXPEDITION_SKILL_ID", 0.f, Target::ENEMY_TEAM},
        {201, "EXPEDITION_SKILL_ID", 0.9f, Target::ENEMY_TEAM}, // truncates to 0
        {301, "CHARACTER_MAX_HP", -1.f, Target::OUR_TEAM},
        {302, "", 0.f, Target::OUR_TEAM},
        {701, "EXPEDITION_GROUP_ID", 0.5f, Target::ENEMY_TEAM},
        {701, "EXPEDITION_SKILL_ID", 0.f, Target::ENEMY_TEAM},
        {701, "RANDOM_CARD", 0.7f, Target::ENEMY_TEAM},
        {1101, "CURRENCY_MY_HP", 0.f, Target::ENEMY_TEAM},
        // no targets: ENEMY with nobody chosen
        {201, "EXPEDITION_SKILL_ID", 403.f, Target::ENEMY},
        {301, "CHARACTER_MAX_HP", 0.5f, Target::ENEMY},
        {302, "", 1.f, Target::ENEMY},
        {701, "EXPEDITION_GROUP_ID", 7.f, Target::ENEMY},
        {701, "EXPEDITION_SKILL_ID", 7.f, Target::ENEMY},
        {901, "TOP_MASTERY", 5.f, Target::ENEMY},
        {1101, "CURRENCY_MY_HP", 0.2f, Target::ENEMY},
        {1101, "CURRENCY_MY_SP", 0.2f, Target::ENEMY},
        // keywords compared exactly
        {201, "expedition_skill_id", 403.f, Target::ENEMY_TEAM},
        {301, "CHARACTER_MAX_HP ", 0.5f, Target::OUR_TEAM},
        {701, "RANDOM", 1.f, Target::ENEMY_TEAM},
        {1002, "EXPEDITION_CARD", 1.f, Target::MYSELF},
        {1101, "CURRENCY_MY_STAMINA", 0.2f, Target::ENEMY_TEAM},
        // an effect row that does not exist
        {201, "EXPEDITION_SKILL_ID", 999.f, Target::ENEMY_TEAM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.subParam1 + " " + std::to_string(c.ev));
        EXPECT_FALSE(Act(TypeRow(c.type, c.subParam1, c.ev, c.target)));
        EXPECT_TRUE(posted.empty());
    }
    // The card request needs neither targets nor an amount.
    EXPECT_FALSE(Act(TypeRow(1002, "EXPEDITION_CARD_ID", 0.f, Target::ENEMY)));
    // Posted although the action answered false, so the flag cannot be used to tell whether a card
    // was requested.
    EXPECT_EQ(PostedIds(), std::vector<std::int32_t>{11030});
    EXPECT_EQ(PostedNumbers<std::int32_t>(1), std::vector<std::int32_t>{0});
    // Nor does removing cards need targets, but it needs a hand.
    EXPECT_TRUE(Act(TypeRow(701, "RANDOM_CARD", 1.f, Target::ENEMY)));
    // Only the hand changes, so the refusal that follows is due to it: ENEMY_TEAM does have
    // targets.
    battle.SetCardList({});
    EXPECT_FALSE(Act(TypeRow(701, "RANDOM_CARD", 1.f, Target::ENEMY_TEAM)));
    EXPECT_TRUE(posted.empty());
}

TEST_F(SkillTypeTest, AddEffectTakesTheTruncatedIdAndTheAddingRowsStacksForAStackEffect) {
    ExpeditionSkillData row = TypeRow(201, "EXPEDITION_SKILL_ID", 402.7f);
    // Set on the row that adds the effect, not on the row of effect 402.
    row.additionStack = 2;
    SkillTypeTestScript script;
    EXPECT_TRUE(Act(script, row));
    // Slot 0 is the giver, repeated for each message, slot 1 the target, slot 2 the effect id and
    // slot 3 the stacks.
    EXPECT_EQ(PostedUnits(0), (Units{user, user, user}));
    EXPECT_EQ(PostedUnits(1), (Units{e1, e2, e3}));
    EXPECT_EQ(PostedNumbers<std::int32_t>(2), (std::vector<std::int32_t>{402, 402, 402}));
    EXPECT_EQ(PostedNumbers<std::int32_t>(3), (std::vector<std::int32_t>{2, 2, 2}));
    // Asserted before posted[0] is read below.
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_TRUE(posted[0].param.at(4).IsNull());
    // Three targets but one question: the stacks are settled once per run and shared by all
    // messages.
    EXPECT_EQ(script.stackAsked, 1);

    // A plain effect is added once, whatever the row's stacks; its stack
    // hook is not asked.
    row.effectValue = 403.2f;
    SkillTypeTestScript plain;
    // Would refuse the effect if it were asked, so the successful run already shows that a plain
    // effect skips it.
    plain.stackHook = [](std::int32_t&) { return false; };
    EXPECT_TRUE(Act(plain, row));
    EXPECT_EQ(PostedNumbers<std::int32_t>(3), (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_EQ(plain.stackAsked, 0);
}

TEST_F(SkillTypeTest, TheScriptsEffectHooksGiveAParameterAndStacksOrRefuseForEveryTarget) {
    ExpeditionSkillData row = TypeRow(201, "EXPEDITION_SKILL_ID", 402.f);
    row.additionStack = 2;
    {
        SkillTypeTestScript script;
        // The Box is written in place, and the same 77 is expected in slot 4 for each target.
        script.paramHook = [](pf::Box& param) {
            param = pf::Box(std::int32_t{77});
            return true;
        };
        script.stackHook = [](std::int32_t& stack) {
            stack += 3;
            return true;
        };
        EXPECT_TRUE(Act(script, row));
        EXPECT_EQ(PostedNumbers<std::int32_t>(3), (std::vector<std::int32_t>{5, 5, 5}));
        for (const ZuEventMessage& m : posted) EXPECT_EQ(BattleParamsNumber<std::int32_t>(m, 4).value_or(0), 77);
    }
    // One hook refuses while the other accepts, so each is shown to be enough by itself. The row
    // adds 402, a stack effect, as otherwise the stack hook would not be asked.
    const struct {
        bool param, stack;
    } refusals[] = {{false, true}, {true, false}};
    for (const auto& r : refusals) {
        SkillTypeTestScript script;
        script.paramHook = [&](pf::Box&) { return r.param; };
        script.stackHook = [&](std::int32_t&) { return r.stack; };
        EXPECT_FALSE(Act(script, row));
        EXPECT_TRUE(posted.empty());
    }
}

// The amounts come from the user's own level, HP and stamina. From 80 HP a share of 0.5 gives 40,
// and from 60 stamina it gives 30. At level 10 the level rows fit 10 * 2 + 1 = 21 and 10 / 4 + 1 =
// 3.5.
TEST_F(SkillTypeTest, RecoveryReckonsFromTheUserAndHealsEveryTargetAlike) {
    user->p_Level = 10;
    user->SetHP(80);
    user->SetStamina(60);
    // Set apart from the user's 80 so that reckoning per target would show: half of 20 is 10, yet
    // the ally is given 40 as well.
    ally->SetHP(20);
    const struct {
        const char* subParam1;
        float ev;
        float amount;
        bool revive;
    } cases[] = {
        {"CHARACTER_MAX_HP", 0.5f, 100.f, false},          {"RESURRECTION_CHARACTER_MAX_HP", 0.25f, 50.f, true},
        {"NOW_CHARACTER_HP", 0.5f, 40.f, false},           {"CURRENCY_MY_SP_FOR_HP", 0.5f, 30.f, false},
        {"CHARACTER_LEVEL_MULTIPLY", 2.f, 21.f, false},    {"CHARACTER_LEVEL_DIVISION", 4.f, 3.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subParam1);
        EXPECT_TRUE(Act(TypeRow(301, c.subParam1, c.ev, Target::OUR_TEAM)));
        EXPECT_EQ(PostedIds(), (std::vector<std::int32_t>{11102, 11102}));
        EXPECT_EQ(PostedUnits(0), (Units{user, user}));
        EXPECT_EQ(PostedUnits(1), (Units{user, ally}));
        EXPECT_EQ(PostedFloats(2), (std::vector<float>{c.amount, c.amount}));
        for (const ZuEventMessage& m : posted) {
            // Checked for presence first, so a missing flag is not taken for false.
            ASSERT_TRUE(BattleParamsNumber<bool>(m, 3).has_value());
            EXPECT_EQ(*BattleParamsNumber<bool>(m, 3), c.revive);
        }
    }
}

TEST_F(SkillTypeTest, RecoveryFromTheRunsDamageNeedsHitsThatDealtSomething) {
    const ExpeditionSkillData row = TypeRow(301, "DAMAGE_RESULT", 0.5f, Target::MYSELF);
    EXPECT_FALSE(Act(row));
    EXPECT_TRUE(posted.empty());

    // The reported damage counts: 10.7 reports 10.
    SkillTypeTestScript script;
    // Act cannot serve here, since the damage has to be handed over after Initialize and before
    // ExecuteSkill.
    script.Initialize(row, user, std::make_shared<Units>(), nullptr, &battle);
    script.SetDamageData({ZuPvEDamageData(user, e1, 10.7f, ZuE_DAMAGE_TYPE::ATTACK),
                          ZuPvEDamageData(user, e2, 5.f, ZuE_DAMAGE_TYPE::ATTACK)});
    const std::size_t mark = Queued().size();
    EXPECT_TRUE(script.ExecuteSkill());
    posted = ToController(mark);
    // (10 + 5) * 0.5 = 7.5; with the raw 10.7 it would have been 7.85.
    EXPECT_EQ(PostedFloats(2), std::vector<float>{7.5f});
}

// The action only queues requests and takes nothing from the hand itself, so a hand of one card
// can be drawn three times and give three requests for card 31.
TEST_F(SkillTypeTest, RemoveRandomCardsDrawsFromTheUnchangedHand) {
    const auto card = std::make_shared<ZuPvESimpleCardInfo>(31, user, nullptr, 1);
    battle.SetCardList({card});
    EXPECT_TRUE(Act(TypeRow(701, "RANDOM_CARD", 3.f)));
    EXPECT_EQ(PostedIds(), (std::vector<std::int32_t>{11009, 11009, 11009}));
    EXPECT_EQ(PostedNumbers<ZuPvETeam::TeamID>(0), std::vector<ZuPvETeam::TeamID>(3, ZuPvETeam::TeamID::BLUE));
    // Slot 0 names the team, slot 1 the card type and slot 2 the card's number.
    EXPECT_EQ(PostedNumbers<ZuPvESimpleCardInfo::ZuE_CARD_TYPE>(1),
              std::vector<ZuPvESimpleCardInfo::ZuE_CARD_TYPE>(3, ZuPvESimpleCardInfo::ZuE_CARD_TYPE::Skill));
    EXPECT_EQ(PostedNumbers<std::int32_t>(2), std::vector<std::int32_t>(3, 31));
    for (const ZuEventMessage& m : posted) EXPECT_EQ(m.senderId, 20205);

    // Every card of a larger hand can come up.
    ZuPvEBattleData::CardList hand;
    for (int n = 40; n < 44; ++n) hand.push_back(std::make_shared<ZuPvESimpleCardInfo>(n, user, nullptr, 1));
    battle.SetCardList(hand);
    // With four cards and even draws, the chance that a given card stays out of 200 is 0.75 to the
    // power 200, about 1e-25.
    EXPECT_TRUE(Act(TypeRow(701, "RANDOM_CARD", 200.f)));
    const auto numbers = PostedNumbers<std::int32_t>(2);
    EXPECT_EQ(numbers.size(), 200u);
    EXPECT_EQ(std::set<std::int32_t>(numbers.begin(), numbers.end()), (std::set<std::int32_t>{40, 41, 42, 43}));
}

TEST_F(SkillTypeTest, RemoveByEffectTypeTakesDistinctEffectsOfThatTypeFromEachTarget) {
    // Lays count effects of one type with consecutive ids on a unit: first 610 and count 5 give
    // 610 to 614. The row is handed over directly, so these ids need not be in the table of SetUp.
    const auto holding = [](ZuPvECharacter& unit, ExpeditionSkillId first, int count, ExpeditionSkillType type) {
        for (int i = 0; i < count; ++i) {
            ExpeditionSkillData row;
            row.expeditionSkillId = first + i;
            row.skillType = type;
            Lay(unit, {}, row);
        }
    };
    holding(*e1, 610, 5, 501);
    holding(*e1, 690, 2, 401); // another type stays
    holding(*e2, 620, 1, 501);
    // Repeated because the picks are random: with even picks that allowed repeats, two out of five
    // would coincide only one time in five. Nothing is removed between rounds, as the requests are
    // merely queued.
    for (int round = 0; round < 5; ++round) {
        EXPECT_TRUE(Act(TypeRow(701, "EXPEDITION_EFFECT_TYPE", 2.f, Target::ENEMY_TEAM, "DEBUFF")));
        ASSERT_EQ(PostedIds(), (std::vector<std::int32_t>{11020, 11020, 11020}));
        // Two are asked of each target: e1 has five to pick from, e2 has one and gives that, and
        // e3 holds none and gets no request.
        EXPECT_EQ(PostedUnits(0), (Units{e1, e1, e2}));
        const auto ids = PostedNumbers<std::int32_t>(1);
        EXPECT_NE(ids[0], ids[1]);
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(ids[i] >= 610 && ids[i] < 615) << ids[i];
        EXPECT_EQ(ids[2], 620);
    }
    // More asked for than held: each held once.
    EXPECT_TRUE(Act(TypeRow(701, "EXPEDITION_EFFECT_TYPE", 9.f, Target::ENEMY_TEAM, "DEBUFF")));
    auto ids = PostedNumbers<std::int32_t>(1);
    // The order of the picks is random, so they are sorted before comparing.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{610, 611, 612, 613, 614, 620}));

    // A name that is no skill type is logged and removes nothing.
    std::vector<std::string> failed;
    // The hook is global and refers to the local failed, so it has to be taken out again before
    // that vector goes away.
    pf::SetEnumLogHook([&](std::string_view line) { failed.emplace_back(line); });
    EXPECT_FALSE(Act(TypeRow(701, "EXPEDITION_EFFECT_TYPE", 2.f, Target::ENEMY_TEAM, "Debuff")));
    pf::SetEnumLogHook({});
    EXPECT_TRUE(posted.empty());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("[ Fail the Enum Convert ] \"Debuff\""), std::string::npos) << failed[0];
    // The log hook is already gone, so this checks only that NONE removes nothing.
    EXPECT_FALSE(Act(TypeRow(701, "EXPEDITION_EFFECT_TYPE", 2.f, Target::ENEMY_TEAM, "NONE")));
    EXPECT_TRUE(posted.empty());
}

// This test lays no effects, so the requests go out without regard to what the targets hold.
// Removal by row uses event 11020 and removal by group 11027, each with the unit in slot 0 and the
// id in slot 1.
TEST_F(SkillTypeTest, RemoveByGroupOrRowTakesTheTruncatedIdForEachTarget) {
    EXPECT_TRUE(Act(TypeRow(701, "EXPEDITION_SKILL_ID", 12.9f, Target::OUR_TEAM)));
    EXPECT_EQ(PostedIds(), (std::vector<std::int32_t>{11020, 11020}));
    EXPECT_EQ(PostedUnits(0), (Units{user, ally}));
    EXPECT_EQ(PostedNumbers<std::int32_t>(1), (std::vector<std::int32_t>{12, 12}));
    EXPECT_TRUE(Act(TypeRow(701, "EXPEDITION_GROUP_ID", 1.f, Target::MYSELF)));
    EXPECT_EQ(PostedIds(), std::vector<std::int32_t>{11027});
    EXPECT_EQ(PostedNumbers<std::int32_t>(1), std::vector<std::int32_t>{1});
}

TEST_F(SkillTypeTest, ConsumeTakesAShareOfEachTargetsOwnHPOrStamina) {
    e1->SetHP(50);
    e2->SetHP(120);
    // ENEMY takes the units passed as chosen, so e3 is left out.
    EXPECT_TRUE(Act(TypeRow(1101, "CURRENCY_MY_HP", 0.2f, Target::ENEMY), {e1, e2}));
    ASSERT_EQ(posted.size(), 2u);
    // 0.2 of 50 and 0.2 of 120: each target pays from its own HP, unlike recovery, which reckons
    // from the user.
    const float expected[] = {10.f, 24.f};
    for (std::size_t i = 0; i < 2; ++i) {
        // The HP request carries a whole damage object in slot 0, whereas the stamina request
        // below carries the unit and a plain amount.
        const ZuPvEDamageData* hit = BattleParamsValue<ZuPvEDamageData>(posted[i], 0);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->p_type(), ZuE_DAMAGE_TYPE::CONSUME);
        EXPECT_EQ(hit->p_attacker(), user);
        EXPECT_FLOAT_EQ(hit->damage, expected[i]);
        EXPECT_TRUE(hit->p_targetAlive());
    }
    EXPECT_EQ(BattleParamsValue<ZuPvEDamageData>(posted[1], 0)->p_target(), e2);

    e1->SetStamina(40);
    e2->SetStamina(10);
    EXPECT_TRUE(Act(TypeRow(1101, "CURRENCY_MY_SP", 0.5f, Target::ENEMY), {e1, e2}));
    EXPECT_EQ(PostedIds(), (std::vector<std::int32_t>{11106, 11106}));
    EXPECT_EQ(PostedUnits(0), (Units{e1, e2}));
    // Half of 40 and half of 10, again from each target's own stamina.
    EXPECT_EQ(PostedFloats(1), (std::vector<float>{20.f, 5.f}));
}

TEST_F(SkillTypeTest, MasteryGrowsOnlyForTopMasteryAndIsNeverReportedAsPosted) {
    const auto kind = user->GetCurMasteryType();
    // Growth is measured from this value, so the test does not depend on the experience the
    // fixture starts with.
    const float before = user->GetMasteryExp(kind);
    EXPECT_FALSE(Act(TypeRow(901, "TOP_MASTERY", 5.f, Target::MYSELF)));
    EXPECT_FLOAT_EQ(user->GetMasteryExp(kind), before + 5.f);
    EXPECT_FALSE(Act(TypeRow(901, "MASTERY", 5.f, Target::MYSELF)));
    // Still 5 above the start and not 10, so the keyword MASTERY added nothing.
    EXPECT_FLOAT_EQ(user->GetMasteryExp(kind), before + 5.f);
    // Speaks for the MASTERY row, the last one run; the table of the first test checks that
    // TOP_MASTERY queues nothing either.
    EXPECT_TRUE(posted.empty());
}

} // namespace
} // namespace dwtest
