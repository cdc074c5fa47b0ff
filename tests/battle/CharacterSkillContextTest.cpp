// A skill of the local character: its timers counted per frame (a timer
// that lands on 0 ends on the next frame; cooldown before duration), the
// finish request and its reply, the server's states, the status rule by
// stack kind, timers and the enable check, and the check's rules against the
// fight's opponent.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/connection/records/BattleUserInfo.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/FieldCharacter.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Json.h"
#include "tests/battle/SkillFinishFixture.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// Tests write just the keys they care about: rdu carries the remaining duration and rco the
// remaining cooldown, as the timers started from them below show.
SkillStatus SkillStatusOf(const std::string& json) { return pf::FromJson<SkillStatus>(json); }

// A plain test, with the engine its captured log holds.
class CharacterSkillPlainTest : public ::testing::Test {
protected:
    dw::test::CapturedLog log;
};

// The local player with one skill row, its hub, and the statuses the skill
// button is told; over a plain test, or over the battle facade against the
// battle peer for the finish requests.
template <class Base>
class CharacterSkillFixture : public Base {
protected:
    // The base is set up first and torn down last, so whatever engine or peer it provides is there
    // for as long as this fixture's own state.
    void SetUp() override {
        Base::SetUp();
        // The same id as the "ski" in the replies and states below, and the number the finish
        // requests are expected to carry.
        row.id = row.skillId = 1001;
        // Notes one entry per announcement, not per change, so a repeated status shows up as a
        // repeated entry.
        hub.OnUpdateSkillStatus.Subscribe([this](CharacterSkillContext& c) { statuses.push_back(c.skillStatus); });
        // Class 1 is the one that the opponent test's table gives skin 100101, which makes that
        // skin a player of the same class.
        player.fieldCharacter->characterClass = 1;
        // The server's remaining times count only while a battle socket
        // measures the round trip; this one measures none.
        dwtest::BattleSession().battleSocketLatency = []() -> std::optional<float> { return 0.0f; };
    }
    // The session double and the game tables are global, so they are emptied here; otherwise the
    // next test would start with this one's latency hook or characters.
    void TearDown() override {
        dwtest::BattleSession() = {};
        GameDB::Clear();
        Base::TearDown();
    }

    // Tests fill in the row's stack kind and target rules before calling this. The context is a
    // local of the test, so it is destroyed before the hub and player it works with.
    std::unique_ptr<CharacterSkillContext> Make() { return CharacterSkillContextFactory::Create(row, player); }

    // Declared before the player because the player is built from it; members are destroyed in
    // reverse order, so the hub also outlives the player.
    IngameEventManager hub;
    PlayerContext player{hub};
    SkillData row;
    std::vector<ZuE_SkillStatus> statuses;
};

using CharacterSkillContextTest = CharacterSkillFixture<CharacterSkillPlainTest>;
using CharacterSkillFinishTest = CharacterSkillFixture<dwtest::SkillFinishFixture>;

TEST_F(CharacterSkillFinishTest, ATimerThatLandsOnZeroEndsOnTheNextFrame) {
    // The answers are queued before any frame runs, since a timer that ends sends its request from
    // within Progress.
    Answer({NewState(R"({"ski":1001})")});
    auto skill = Make();
    skill->StartCoolTime(0.5f);
    // Quarters and halves are exact in binary floating point: 0.5 - 0.25 - 0.25 is precisely 0, so
    // the two frames land on the boundary without rounding.
    skill->Progress(0.25f);
    skill->Progress(0.25f);
    EXPECT_EQ(skill->cooltime, 0.0f);
    EXPECT_TRUE(skill->isCoolTimeRunning) << "exactly 0 is not past its length";
    EXPECT_TRUE(Asked().empty());
    // This frame would take the timer to -0.25. Being below 0 ends it, sends the request, and
    // leaves the stored time at 0 rather than negative.
    skill->Progress(0.25f);
    EXPECT_FALSE(skill->isCoolTimeRunning);
    EXPECT_EQ(skill->cooltime, 0.0f);
    EXPECT_EQ(Asked(), (std::vector<int>{1001}));
}

// The cooldown's request goes first: its reply (the one answered at once)
// starts a cooldown and leaves the duration's end unreported until the
// second, held back, is in.
TEST_F(CharacterSkillFinishTest, BothTimersEndingOnOneFrameSendTwoRequestsCooldownFirst) {
    // The delay separates the two replies, so the state between them can be checked; answered
    // together, they could not be told apart.
    nlohmann::json held = NewState(R"({"ski":1001})");
    held["delayMs"] = 300;
    Answer({NewState(R"({"ski":1001,"rco":6})"), held});
    auto skill = Make();
    // The duration is started first on purpose of the order check: the requests follow the order
    // in which Progress counts the timers, not the order they were started in.
    skill->StartDuration(1, 0.2f);
    skill->StartCoolTime(0.1f);
    // One frame of 0.5 passes both 0.1 and 0.2, so both timers end inside this single call.
    skill->Progress(0.5f);
    EXPECT_FALSE(skill->isFinishDurationCall);
    // The first reply's rco of 6 is what sets this flag again, so waiting for it means waiting for
    // exactly that reply.
    ASSERT_TRUE(StepUntil([&] { return skill->isCoolTimeRunning; }, 2.0));
    EXPECT_FALSE(skill->isFinishDurationCall) << "the first reply answered the cooldown";
    // Both requests carry the same skill id, so the list proves their number but not their order;
    // the flags around it tell which reply was which. Asking for the list also lets the held reply
    // arrive.
    EXPECT_EQ(Asked(), (std::vector<int>{1001, 1001}));
    EXPECT_TRUE(skill->isFinishDurationCall);
}

TEST_F(CharacterSkillFinishTest, AStateWithDurationAndCooldownStartsOnlyTheDurationTheReplyBringsTheCooldown) {
    Answer({NewState(R"({"ski":1001,"rco":6})")});
    auto skill = Make();
    // With both times above 0 the duration wins: the skill counts 0.5 down and the cooldown of 8
    // is left alone.
    const SkillStatus both = SkillStatusOf(R"({"ski":1001,"isa":true,"rdu":0.5,"rco":8,"idr":0.5,"ict":8})");
    skill->Init(&both);
    EXPECT_TRUE(skill->isDurationRunning);
    EXPECT_FALSE(skill->isCoolTimeRunning);
    EXPECT_EQ(skill->skillStatus, ZuE_SkillStatus::Activate);

    // 0.75 passes the 0.5 duration. The skill stops being active at once, on the local count,
    // while the report flag waits for the server.
    skill->Progress(0.75f);
    EXPECT_FALSE(skill->isActivate);
    EXPECT_FALSE(skill->isFinishDurationCall) << "reported once the reply is in";
    EXPECT_EQ(Asked(), (std::vector<int>{1001}));
    EXPECT_TRUE(skill->isCoolTimeRunning);
    // The 6 is the reply's rco, not the 8 that came with the initial state, so the server's latest
    // value decides the cooldown.
    EXPECT_FLOAT_EQ(skill->cooltime, 6);
    EXPECT_EQ(skill->skillStatus, ZuE_SkillStatus::Cooldown);
    EXPECT_TRUE(skill->isFinishDurationCall);
}

TEST_F(CharacterSkillFinishTest, AFailedFinishRequestOnlyRecomputesTheStatus) {
    // A refusal brings no state to apply, so no timer may start from it; the status is worked out
    // again from the two stopped timers and comes to Enable.
    Answer({Refused()});
    auto skill = Make();
    skill->StartCoolTime(0.1f);
    skill->Progress(0.2f);
    // The timer has already stopped here, yet the status still reads Cooldown, because the end of
    // a timer leaves the status to the reply.
    EXPECT_EQ(skill->skillStatus, ZuE_SkillStatus::Cooldown) << "until the reply";
    ASSERT_EQ(Asked(), (std::vector<int>{1001}));
    EXPECT_FALSE(skill->isCoolTimeRunning);
    EXPECT_FALSE(skill->isDurationRunning);
    EXPECT_EQ(skill->skillStatus, ZuE_SkillStatus::Enable);
}

TEST_F(CharacterSkillContextTest, WithoutTheFacadeNothingIsSentAndTheTimerStaysStopped) {
    // Guards the premise: a facade left alive by another test would turn this into a test of
    // sending.
    ASSERT_EQ(Ingame_Socket::instance(), nullptr);
    auto skill = Make();
    skill->StartCoolTime(0.1f);
    skill->Progress(0.2f);
    EXPECT_FALSE(skill->isCoolTimeRunning);
    EXPECT_EQ(skill->skillStatus, ZuE_SkillStatus::Cooldown) << "no reply: the status waits for the server";
}

TEST_F(CharacterSkillContextTest, ARetriedCooldownKeepsTheRunningCountdown) {
    auto skill = Make();
    // A remaining time of 0 starts nothing, so a retry without a cooldown cannot put the skill
    // into one.
    skill->RetryCoolTime(0);
    EXPECT_FALSE(skill->isCoolTimeRunning);
    skill->RetryCoolTime(4);
    skill->Progress(1);
    // The countdown stands at 4 - 1 = 3. The 9 is ignored because a cooldown is running; taking it
    // would lengthen the wait on each retry.
    skill->RetryCoolTime(9);
    EXPECT_FLOAT_EQ(skill->cooltime, 3);
}

TEST_F(CharacterSkillFinishTest, TheFinishOfADurationIsReportedOnceAlsoAfterTheServerEndedIt) {
    // The peer stays silent so that no reply changes the flags or timers between the calls, and
    // the first request remains pending for the count below.
    Answer({nlohmann::json{{"silent", true}}});
    auto skill = Make();
    EXPECT_FALSE(skill->TryFinishDurationCall()) << "nothing started yet";
    skill->Activate(SkillStatusOf(R"({"ski":1001,"rdu":5})"));
    // The first call sends the request and marks the duration as reported, which is why the second
    // one returns false and sends nothing.
    EXPECT_TRUE(skill->TryFinishDurationCall());
    EXPECT_FALSE(skill->TryFinishDurationCall());
    ASSERT_TRUE(peer.WaitForRequests(1));

    // A new activation clears the mark, so this duration can be reported again.
    skill->Activate(SkillStatusOf(R"({"ski":1001,"rdu":5})"));
    skill->Deactivate(SkillStatusOf(R"({"ski":1001,"rco":2})"));
    // The one pending request is still the unanswered one from the first activation; Deactivate
    // added none.
    EXPECT_EQ(client->PendingRequests().size(), 1u) << "a server end sends nothing";
    EXPECT_TRUE(skill->isCoolTimeRunning);
    EXPECT_TRUE(skill->TryFinishDurationCall()) << "but still counts as unreported";
    ASSERT_TRUE(peer.WaitForRequests(2));
    EXPECT_EQ(peer.RequestMethods(), (std::vector<std::string>(2, "finishSkillDuration")));
}

TEST_F(CharacterSkillContextTest, AnActivationWithoutDurationIsADeactivation) {
    auto skill = Make();
    // With rdu at 0 there is nothing to count, so the state takes the path of an ended skill and
    // its rco of 3 starts the cooldown.
    skill->Activate(SkillStatusOf(R"({"ski":1001,"rdu":0,"rco":3})"));
    EXPECT_FALSE(skill->isActivate);
    EXPECT_TRUE(skill->isCoolTimeRunning);
    // A state without a remaining cooldown also stops the one that is running, and with no timer
    // left the status returns to Enable.
    skill->Deactivate(SkillStatusOf(R"({"ski":1001})"));
    EXPECT_FALSE(skill->isCoolTimeRunning);
    EXPECT_EQ(skill->skillStatus, ZuE_SkillStatus::Enable);
}

TEST_F(CharacterSkillContextTest, TheStatusByStackKindTimersAndCheck) {
    struct Case {
        StackType kind;
        int stack, maxStack;
        bool duration, cooldown, prisonCamp;
        ZuE_SkillStatus expected;
    };
    using S = ZuE_SkillStatus;
    // For CHARGE a running duration comes first, then a partly used stack, then the cooldown, then
    // the check: 1/3 while cooling down gives RemainStack, but 0/3 gives Cooldown. A stack counts
    // as partly used when it lies above 0 and below the maximum, so 3/3 and 1/0 fall through to
    // the check.
    const Case cases[] = {
        {StackType::NONE, 0, 0, true, true, false, S::Activate},
        {StackType::NONE, 0, 0, false, true, false, S::Cooldown},
        {StackType::NONE, 0, 0, false, false, false, S::Enable},
        {StackType::NONE, 0, 0, false, false, true, S::Disable},
        {StackType::CHARGE, 1, 3, false, false, false, S::RemainStack},
        {StackType::CHARGE, 1, 3, false, true, false, S::RemainStack}, // charges left while cooling down
        {StackType::CHARGE, 1, 3, true, false, false, S::Activate},
        {StackType::CHARGE, 0, 3, false, true, false, S::Cooldown},
        {StackType::CHARGE, 3, 3, false, false, false, S::Enable},    // all charges: the check decides
        {StackType::CHARGE, 1, 0, false, false, false, S::Enable},
        {StackType::STACK_AVAILABLE, 2, 5, false, false, false, S::Enable},
        {StackType::STACK_AVAILABLE, 2, 5, true, false, false, S::Disable}, // only the check counts
        {StackType::AUTO_INCREASE_STACK_AVAILABLE, 0, 5, false, false, true, S::Disable},
        {StackType::APPEARANCE_STACK, 1, 3, false, false, false, S::Enable},
        {static_cast<StackType>(15), 1, 3, false, false, false, S::Enable}, // an unknown kind has no stacks
    };
    for (const Case& c : cases) {
        // The kind is set before the context is made; each round gets a fresh one, so no status or
        // stack carries over from the case before.
        row.stackType = c.kind;
        auto skill = Make();
        // Field type 23 makes the enable check fail and 1 lets it pass, which gives the table its
        // Disable rows without any opponent.
        player.currentFieldType = c.prisonCamp ? 23 : 1;
        skill->SetStack(c.stack, c.maxStack);
        // The flags are set directly, without lengths, because the status depends on whether a
        // timer runs and no frame is counted here.
        skill->isDurationRunning = c.duration;
        skill->isCoolTimeRunning = c.cooldown;
        skill->UpdateStatus();
        EXPECT_EQ(skill->skillStatus, c.expected)
            << "kind " << int(c.kind) << " " << c.stack << "/" << c.maxStack << " d" << c.duration << " c"
            << c.cooldown << " prison " << c.prisonCamp;
    }
}

TEST_F(CharacterSkillContextTest, RemainingStacksAreAnnouncedOnEveryRecomputation) {
    row.stackType = StackType::CHARGE;
    auto skill = Make();
    skill->SetStack(1, 3);
    skill->UpdateStatus();
    skill->UpdateStatus();
    // Two entries for two updates: neither making the context nor SetStack announces anything by
    // itself.
    EXPECT_EQ(statuses, (std::vector<ZuE_SkillStatus>{ZuE_SkillStatus::RemainStack, ZuE_SkillStatus::RemainStack}));

    statuses.clear();
    skill->SetStack(3, 3);
    // Going from RemainStack to Enable is a change and is announced; the second update finds
    // Enable already set and stays quiet.
    skill->UpdateStatus();
    skill->UpdateStatus();
    EXPECT_EQ(statuses, (std::vector<ZuE_SkillStatus>{ZuE_SkillStatus::Enable})) << "an unchanged status is quiet";
}

TEST_F(CharacterSkillContextTest, TheCheckAgainstTheFightsOpponent) {
    // The class of a player is found from the skin through these lists: 100101 belongs to class 1,
    // the local player's own, and 100201 to class 2.
    GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
        R"({"characters":[{"cod":1,"acs":[100101]},{"cod":2,"acs":[100201]}]})")));
    auto player2 = [](int skin) {
        EnemyInfomation enemy;
        enemy.userNickname = "Ash";
        enemy.activeCharacterSkinType = skin;
        return BattleUserInfo(enemy);
    };
    MonsterInfomation bear;
    bear.monsterClass = 4;
    const BattleUserInfo animal(bear);

    struct Case {
        SkillActiveTarget target;
        bool allowSameClass;
        const BattleUserInfo* opponent;
        bool enabled;
    };
    // Skin 999 is in neither list, so no class can be found for it. That refuses the skill, just
    // as the same class does, instead of passing as a different one.
    const BattleUserInfo sameClass = player2(100101), otherClass = player2(100201), unknown = player2(999);
    for (const Case& c : {Case{SkillActiveTarget::CHARACTER, false, &animal, false},
                          Case{SkillActiveTarget::ALL, false, &animal, true},
                          Case{SkillActiveTarget::ALL, false, &sameClass, false},
                          Case{SkillActiveTarget::ALL, true, &sameClass, true},
                          Case{SkillActiveTarget::ALL, false, &otherClass, true},
                          Case{SkillActiveTarget::ALL, false, &unknown, false}, // no class found
                          Case{SkillActiveTarget::CHARACTER, false, nullptr, true}}) {
        // Both rules are written to the row before the context is made, so each case is checked
        // under its own pair.
        row.skillActiveTarget = c.target;
        row.allowSameCharacterClass = c.allowSameClass;
        auto skill = Make();
        EXPECT_EQ(skill->CheckEnable(c.opponent), c.enabled)
            << int(c.target) << " " << c.allowSameClass << " " << (c.opponent ? c.opponent->nickname : "none");
    }

    row.skillActiveTarget = SkillActiveTarget::CHARACTER;
    auto skill = Make();
    // Settles the status with no opponent first, so the Disable that follows can come only from
    // the fight's start.
    skill->UpdateStatus();
    // No UpdateStatus call follows: the context hears the hub's event, takes the animal as its
    // opponent and recomputes. The end of the fight forgets the opponent and recomputes again.
    hub.StartBattle(BattleMode::NormalAttack, &animal);
    EXPECT_EQ(skill->skillStatus, ZuE_SkillStatus::Disable);
    hub.EndBattle(BattleMode::NormalAttack, &animal);
    EXPECT_EQ(skill->skillStatus, ZuE_SkillStatus::Enable);
    EXPECT_FALSE(skill->currentEnemy.has_value());
}

TEST_F(CharacterSkillFinishTest, AReplyAfterTheContextEndedFindsNothing) {
    Answer({NewState(R"({"ski":1001,"rco":4})")});
    auto skill = Make();
    skill->StartCoolTime(0.1f);
    skill->Progress(0.2f);
    // The request is already on its way when the context goes, so its reply will arrive with no
    // skill to apply it to.
    skill.reset();
    EXPECT_EQ(hub.OnUpdateBattle.Count(), 0u) << "the fight events are taken back";
    // Taken after the destruction, so announcements made while the context was alive are not
    // counted against the late reply.
    const std::size_t before = statuses.size();
    EXPECT_EQ(Asked(), (std::vector<int>{1001})) << "the reply came, and must not touch the destroyed context";
    EXPECT_EQ(statuses.size(), before);
}

} // namespace
