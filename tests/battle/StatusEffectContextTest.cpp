// The local player's status effects on the frame clock: the kind the factory
// picks by skill id, runs that start at 0, runs that end within one frame,
// effects from the join record, the server-driven kinds that ask when their
// time runs out (the blood drop that keeps its stack, the transformation,
// the stacks counted down by the server), the icon and skill kinds, the
// looping sound and the trace text.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/skills/StatusEffectContext_Special.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/FieldCharacter.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/tables/SkillDB.h"
#include "platform/audio/EventDescription.h"
#include "platform/audio/RuntimeManager.h"
#include "platform/engine/Engine.h"
#include "core/app/ZuGameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/battle/SkillFinishFixture.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

using namespace Duskwarden::Model;
using Events = std::vector<std::string>;

// The id fills both id fields. The table duration of 10 differs from the run times used in the
// tests, so a trace such as "4.5/10" shows which number came from the row and which from the
// status.
SkillData RowOf(int id, int tableDuration = 10, int maxStack = 3) {
    SkillData row;
    row.id = row.skillId = id;
    row.duration = tableDuration;
    row.maxStack = maxStack;
    return row;
}

TEST(StatusEffectFactoryTest, TheSkillIdPicksTheKindAndEveryOtherIdGetsThePlainOne) {
    dw::test::CapturedLog log;
    IngameEventManager hub;
    struct Case {
        int id;
        std::type_index kind;
    };
    const std::vector<Case> cases{
        {11003, typeid(StatusEffectContext_AutoDecreaseStack)},
        {12005, typeid(StatusEffectContext_RequestData)},
        {12011, typeid(StatusEffectContext_RequestData)},
        {13510, typeid(StatusEffectContext_RequestData)},
        {13530, typeid(StatusEffectContext_RequestData)},
        {13531, typeid(StatusEffectContext_RequestData)},
        {70510, typeid(StatusEffectContext_RequestData)},
        {12036, typeid(StatusEffectContext_PlaySound_Loop)},
        {13514, typeid(StatusEffectContext_PlaySound_Loop)},
        {13814, typeid(StatusEffectContext_PlaySound_Loop)},
        {14001, typeid(StatusEffectContext_PlaySound_Loop)},
        {13511, typeid(StatusEffectContext_PlaySound)},
        {13513, typeid(StatusEffectContext_PlaySound)},
        {13813, typeid(StatusEffectContext_PlaySound)},
        {13517, typeid(StatusEffectContext_Transform)},
        {13528, typeid(StatusEffectContext_InvisibleStatusIcon)},
        {14005, typeid(StatusEffectContext_UpdateSkill)},
        {10008, typeid(StatusEffectContext)},
        {0, typeid(StatusEffectContext)},
    };
    // The context keeps the row's address instead of a copy, as the check on data shows, so the
    // row is declared first and outlives the context built on it.
    for (const Case& c : cases) {
        const SkillData row = RowOf(c.id);
        const auto context = StatusEffectContextFactory::Create(row, hub);
        // typeid on the dereferenced pointer gives the exact dynamic type. A subclass of the
        // expected kind would therefore fail here, which a dynamic_cast would let through.
        EXPECT_EQ(std::type_index(typeid(*context)), c.kind) << c.id;
        EXPECT_EQ(context->data, &row);
    }
    const SkillData octagon = RowOf(13528);
    EXPECT_FALSE(StatusEffectContextFactory::Create(octagon, hub)->isShowStatusIcon());
    const SkillData plain = RowOf(10008);
    const auto context = StatusEffectContextFactory::Create(plain, hub);
    EXPECT_TRUE(context->isShowStatusIcon());
    EXPECT_FALSE(context->isShowPlusMinus());
    EXPECT_FALSE(context->IsActiveTransform());
    EXPECT_EQ(context->GetRenewType(), StatusEffectContext::RenewType::NewIcon);
    // No id in the table above yields this kind, so it is constructed directly. It differs from
    // the plain context by keeping its icon on a renewal.
    EXPECT_EQ(StatusEffectContext_RenewType(&plain, hub).GetRenewType(), StatusEffectContext::RenewType::KeepIcon);
}

// The finish requests go to the battle facade, against the battle peer.
class StatusEffectCountdownTest : public dwtest::SkillFinishFixture {
protected:
    // The base set-up runs first, then the session is registered and the latency is answered with
    // a present value of zero. The handlers write the hub's four events into one list, so a test
    // can check their order across kinds as well as their number.
    void SetUp() override {
        SkillFinishFixture::SetUp();
        RegisterBattleSession();
        IngameProgress::Instance();
        dwtest::BattleSession().battleSocketLatency = []() -> std::optional<float> { return 0.0f; };
        hub.OnStatusEffectActivated.Subscribe([this](StatusEffectContext& c) { Note("activated", c); });
        hub.OnStatusEffectUpdated.Subscribe([this](StatusEffectContext& c) { Note("updated", c); });
        hub.OnStatusEffectTransform.Subscribe([this](StatusEffectContext& c) { Note("transform", c); });
        hub.OnStatusEffectDeactivated.Subscribe(
            [this](int id) { events.push_back("deactivated " + std::to_string(id)); });
    }
    // The session double is shared beyond this fixture, so assigning an empty value drops the
    // latency function before the base tears down.
    void TearDown() override {
        dwtest::BattleSession() = {};
        SkillFinishFixture::TearDown();
    }

    // The stack is read while the event is being raised, so the text holds the count a subscriber
    // would see at that moment, for example "updated 11003 stack 2".
    void Note(const std::string& what, const StatusEffectContext& c) {
        events.push_back(what + " " + std::to_string(c.skillId) + " stack " + std::to_string(c.stackCount));
    }
    // Effects hold a pointer to their row. Each row sits in its own allocation, so a growing
    // vector moves the pointers and not the rows, and earlier effects stay valid when a test makes
    // several. The player is passed as well, which the skill-changing kind needs to reach the
    // skill list.
    std::unique_ptr<StatusEffectContext> Make(int id) {
        rows.push_back(std::make_unique<SkillData>(RowOf(id)));
        return StatusEffectContextFactory::Create(*rows.back(), hub, &player);
    }
    // The time covered is n times dt, so Frames(5, 0.25f) runs 1.25 seconds. Tests choose n and dt
    // separately because an effect ends on a frame and not at an exact time.
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Hands over the events so far and leaves the list empty, so the next expectation covers just
    // what happened since. Many tests call it after Activate merely to discard the "activated"
    // entry.
    Events Take() { return std::exchange(events, {}); }

    dwtest::Lines log; // the engine is the fixture's
    // The player is built from the hub, so the hub has to be declared before it. Members are
    // destroyed in reverse order, which also lets the player go before the hub it refers to.
    IngameEventManager hub;
    PlayerContext player{hub};
    std::vector<std::unique_ptr<SkillData>> rows;
    Events events;
};

// Covers a plain effect, one that asks the server and one whose stacks the server counts. A start
// of 0 or -1 means no countdown: 600 frames of 0.1 run about 60 seconds, yet no event is raised,
// no request is sent and the duration is not even clamped to zero.
TEST_F(StatusEffectCountdownTest, ARunThatStartsAtZeroOrLessNeverEndsOnTheClient) {
    Answer({NoState()});
    for (float start : {0.0f, -1.0f}) {
        for (int id : {10008, 13530, 11003}) {
            auto effect = Make(id);
            effect->Activate(StatusEffect(id, 1, 3, start, false));
            Take();
            Frames(600, 0.1f);
            EXPECT_TRUE(Take().empty()) << id << " from " << start;
            EXPECT_EQ(effect->duration, start) << "left as it came";
            EXPECT_TRUE(effect->isActivating);
        }
    }
    EXPECT_TRUE(Asked().empty());
}

// A quarter second is exact in binary, so 1.0 goes through 0.75, 0.5 and 0.25 to exactly 0 on the
// fourth frame, and reaching zero is enough to end the run. After three frames 0.25 is left and
// the effect is still active.
TEST_F(StatusEffectCountdownTest, ARunEndsOnTheFrameItsTimeReachesZero) {
    struct Case {
        float start, frame;
        int frames;
        bool ended;
    };
    const std::vector<Case> cases{
        {0.1f, 0.25f, 1, true},  // past it in one frame
        {0.25f, 0.25f, 1, true}, // exactly to it in one frame
        {1.0f, 0.25f, 4, true},  // landing on it over several frames
        {1.0f, 0.25f, 3, false}, // one frame short
    };
    for (const Case& c : cases) {
        auto effect = Make(10008);
        effect->Activate(StatusEffect(10008, 1, 3, c.start, true));
        Take();
        Frames(c.frames, c.frame);
        EXPECT_EQ(Take(), (c.ended ? Events{"deactivated 10008"} : Events{})) << c.start << " by " << c.frame;
        EXPECT_EQ(effect->isActivating, !c.ended);
        if (c.ended) {
            // The remaining time is clamped. Plain subtraction in the first case would leave 0.1 -
            // 0.25 = -0.15, and readers of the duration would see a negative number.
            EXPECT_EQ(effect->duration, 0.0f);
        }
    }
}

// UpdateStatus fills in the state without raising an event or setting isActivating, yet the
// countdown runs, so ticking must not be made to depend on that flag. The 1.0 second is used up on
// the fourth frame, and the fifth shows that the end is not raised twice.
TEST_F(StatusEffectCountdownTest, AnEffectFromTheJoinRecordCountsAndEndsWithoutHavingBeenActivated) {
    auto effect = Make(10008);
    effect->UpdateStatus(StatusEffect(10008, 2, 3, 1.0f, true));
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(effect->isActivating);
    Frames(5, 0.25f);
    EXPECT_EQ(Take(), Events{"deactivated 10008"});
}

TEST_F(StatusEffectCountdownTest, AnEndedEffectNoLongerCountsAndARemovedOneEndsSilently) {
    auto ended = Make(10008);
    ended->Activate(StatusEffect(10008, 1, 3, 0.1f, true));
    Frames(1, 0.2f);
    // Update still writes the new stack and time and raises its event after the end, but it does
    // not restart the countdown: two more seconds of frames leave the duration at 1.0. An effect
    // that has not ended behaves differently, as the stack test shows when it starts a new run
    // through Update.
    ended->Update(StatusEffect(10008, 2, 3, 1.0f, true));
    EXPECT_EQ(Take(), (Events{"activated 10008 stack 1", "deactivated 10008", "updated 10008 stack 2"}));
    Frames(20, 0.1f);
    EXPECT_FLOAT_EQ(ended->duration, 1.0f) << "an ended effect takes no more ticks";
    EXPECT_TRUE(Take().empty());

    auto removed = Make(10008);
    removed->Activate(StatusEffect(10008, 1, 3, 1.0f, true));
    // Remove detaches the effect from the clock before its time is up. The plain kind raises no
    // "deactivated" for it, so whoever removes an effect can't count on that event.
    removed->Remove();
    Frames(20, 0.1f);
    EXPECT_EQ(Take(), Events{"activated 10008 stack 1"});
    EXPECT_FLOAT_EQ(removed->duration, 1.0f);
}

// Running out of time sends a request, and the end waits for the reply. What the reply says does
// not decide the outcome: 12005 ends on success and on failure, while 13530 ends at stack 0 and
// stays with 1 or 2 stacks left, even when the request failed.
TEST_F(StatusEffectCountdownTest, ServerDrivenEffectsEndOnTheAnswerAndTheBloodDropKeepsAStack) {
    struct Case {
        int id, stack;
        bool failed; // the request failed: an answer with no state
        bool ends;
    };
    const std::vector<Case> cases{
        {12005, 1, false, true}, {13530, 0, false, true}, {13530, 1, false, false},
        {13530, 2, true, false}, {12005, 0, true, true},
    };
    std::vector<nlohmann::json> answers;
    // One reply is queued per case, in the order of the cases. The successful ones carry the same
    // state for 12005 as for 13530, so an effect that copied its reply would show up in the stack
    // check below.
    for (const Case& c : cases) answers.push_back(Later(c.failed ? Refused() : NewState(R"({"ski":13530,"stc":1})")));
    Answer(answers);
    std::vector<int> asked;
    for (const Case& c : cases) {
        auto effect = Make(c.id);
        effect->Activate(StatusEffect(c.id, c.stack, 3, 0.2f, true));
        Take();
        Frames(1, 0.25f);
        // This check has to come before Asked(), because the held reply gets through during that
        // call. After it the "deactivated" entry may already be in the list.
        EXPECT_TRUE(Take().empty()) << "the effect waits for the server's word";
        asked.push_back(c.id);
        // Asked() returns the ids of the whole test so far, which is why the expected list grows
        // with the loop and is not cleared between cases.
        ASSERT_EQ(Asked(), asked);
        EXPECT_EQ(Take(), (c.ends ? Events{"deactivated " + std::to_string(c.id)} : Events{})) << c.id;
        EXPECT_EQ(effect->duration, 0.0f);
        EXPECT_EQ(effect->stackCount, c.stack) << "the answer's state is not taken";
        // An effect that stays sits at a duration of 0. Ten more frames prove that resting at zero
        // does not count as running out again, which would send a request on every frame.
        Frames(10, 0.25f);
        EXPECT_EQ(Asked(), asked) << "asked once";
    }
}

TEST_F(StatusEffectCountdownTest, WithNoOneToAskAServerDrivenEffectStaysAtZeroAndALateAnswerIsDropped) {
    Answer({Later(Refused())});
    auto gone = Make(13531);
    gone->Activate(StatusEffect(13531, 1, 3, 0.2f, true));
    Frames(1, 0.25f);
    // Makes sure the request is really under way before the effect is destroyed. Without this the
    // reply would have nothing to arrive late for, and the test would pass without testing
    // anything.
    ASSERT_EQ(client->PendingRequests().size(), 1u);
    gone.reset();
    EXPECT_EQ(Asked(), std::vector<int>{13531}) << "answered after the effect was gone";

    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND); // the game has ended
    auto kept = Make(13510);
    kept->Activate(StatusEffect(13510, 1, 3, 0.2f, true));
    Frames(3, 0.25f);
    EXPECT_EQ(Asked(), std::vector<int>{13531}) << "nothing more is sent";
    // Nothing has been taken since the start, so this list covers both effects. The two
    // activations alone show that neither the dropped reply nor the run that could not ask raised
    // an end.
    EXPECT_EQ(Take(), (Events{"activated 13531 stack 1", "activated 13510 stack 1"}));
    EXPECT_TRUE(kept->isActivating);
    EXPECT_EQ(kept->duration, 0.0f);
}

TEST_F(StatusEffectCountdownTest, ATransformationIsRaisedOnceAfterTheActivationAndEndsAtOnceWhenItsTimeRunsOut) {
    // The icon panel renews every effect while it handles the activation.
    hub.OnStatusEffectActivated.Subscribe([](StatusEffectContext& c) { c.ReActivate(); });
    Answer({NewState(R"({"ski":13517,"stc":1,"rdu":5})")});
    auto transform = Make(13517);
    transform->Activate(StatusEffect(13517, 1, 1, 0.2f, true));
    EXPECT_EQ(Take(), (Events{"activated 13517 stack 1", "transform 13517 stack 1"}));
    EXPECT_TRUE(transform->IsActiveTransform());
    transform->ReActivate();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(log.Texts().back(), "[StatusEffectContext_Transform.Activate]StatusEffectContext_Transform Activate");

    // Here the end is raised in the frame itself, before Asked() lets the reply in, unlike the
    // kinds that wait. The reply offers 5 more seconds at stack 1, but the duration stays at 0, so
    // it does not revive the transformation.
    Frames(1, 0.25f);
    EXPECT_EQ(Take(), Events{"deactivated 13517"}) << "ended without waiting";
    EXPECT_FALSE(transform->IsActiveTransform());
    EXPECT_EQ(Asked(), std::vector<int>{13517}) << "the server is told";
    EXPECT_TRUE(Take().empty()) << "and nothing waits for its answer";
    EXPECT_EQ(transform->duration, 0.0f);

    // From the join record: the panel's renewal turns it on.
    auto joined = Make(13517);
    joined->UpdateStatus(StatusEffect(13517, 1, 1, 5.0f, true));
    joined->ReActivate();
    joined->ReActivate();
    EXPECT_EQ(Take(), Events{"transform 13517 stack 1"});
    EXPECT_TRUE(joined->IsActiveTransform());
}

// The reply's stc becomes the stack, rdu the remaining time and idr the initial time. The first
// reply turns stack 3 into 2 with 2 seconds left: seven frames of 0.25 leave 0.25, and the eighth
// reaches zero and asks for the next stack.
TEST_F(StatusEffectCountdownTest, StackedEffectsTakeTheNextStackFromTheServer) {
    const nlohmann::json none = NewState(R"({"ski":11003,"stc":0,"rdu":5})");
    Answer({NewState(R"({"ski":11003,"stc":2,"stm":3,"rdu":2,"idr":4})"), NoState(), none, none});
    auto lower = Make(11003);
    lower->Activate(StatusEffect(11003, 3, 3, 0.2f, true));
    Take();
    Frames(1, 0.25f);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Take(), Events{"updated 11003 stack 2"});
    EXPECT_FLOAT_EQ(lower->duration, 2.0f);
    EXPECT_FLOAT_EQ(lower->initialDuration, 4.0f);
    Frames(7, 0.25f);
    EXPECT_EQ(Asked().size(), 1u) << "the next stack counts again";
    Frames(1, 0.25f);
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_EQ(log.Errors().back(), "skillStatus is Null") << "the second answer has no state";
    EXPECT_EQ(lower->stackCount, 2) << "left as it was";
    EXPECT_TRUE(Take().empty());

    // The next run's answer ends the effect at stack 0.
    lower->Update(StatusEffect(11003, 2, 3, 0.2f, true));
    Take();
    Frames(1, 0.25f);
    ASSERT_EQ(Asked().size(), 3u);
    EXPECT_EQ(Take(), Events{"deactivated 11003"});

    const SkillData row = RowOf(11003);
    // Built directly, since no id in the factory test yields this kind. It receives the same stack
    // 0 reply that ended the decreasing kind, but takes it as an update to stack 0 with 5 seconds
    // and goes on.
    StatusEffectContext_AutoIncreaseStack raise(&row, hub);
    raise.Activate(StatusEffect(11003, 1, 3, 0.2f, true));
    Take();
    Frames(1, 0.25f);
    ASSERT_EQ(Asked().size(), 4u);
    EXPECT_EQ(Take(), Events{"updated 11003 stack 0"}) << "an answer never ends the increasing kind";
    EXPECT_FLOAT_EQ(raise.duration, 5.0f);
}

// The end comes out of Activate itself: no frame is stepped and 5 seconds were still to run. The
// activation is raised first, so a listener sees a complete pair even for stack 0.
TEST_F(StatusEffectCountdownTest, APlusMinusEffectWithoutAStackEndsAsItStarts) {
    const SkillData row = RowOf(20001);
    StatusEffectContext_PlusMinusStatusIcon none(&row, hub), one(&row, hub);
    EXPECT_TRUE(none.isShowPlusMinus());
    none.Activate(StatusEffect(20001, 0, 3, 5.0f, true));
    one.Activate(StatusEffect(20001, 1, 3, 5.0f, true));
    EXPECT_EQ(Take(), (Events{"activated 20001 stack 0", "deactivated 20001", "activated 20001 stack 1"}));
}

// The skill is found through the player handed over by Make. The test compares with NE because it
// cares that the status was computed again, not which status the skill ends up with.
TEST_F(StatusEffectCountdownTest, ASkillChangingEffectHasThePlayersSkillsReReadAtItsStartAndEnd) {
    SkillData skillRow;
    skillRow.id = skillRow.skillId = 1001;
    player.characterSkillContextList.push_back(CharacterSkillContextFactory::Create(skillRow, player));
    CharacterSkillContext& skill = *player.characterSkillContextList.back();
    skill.skillStatus = ZuE_SkillStatus::RemainStack; // a mark the re-read overwrites
    auto provoke = Make(14005);
    provoke->Activate(StatusEffect(14005, 1, 1, 0.2f, true));
    EXPECT_NE(skill.skillStatus, ZuE_SkillStatus::RemainStack);
    // The mark has to be set again, because the re-read at the start already replaced it.
    // Otherwise the check after the end would pass on the earlier result.
    skill.skillStatus = ZuE_SkillStatus::RemainStack;
    Frames(1, 0.25f);
    EXPECT_NE(skill.skillStatus, ZuE_SkillStatus::RemainStack);
    EXPECT_EQ(Take().back(), "deactivated 14005");
}

TEST_F(StatusEffectCountdownTest, TheTraceTextAndTheReadersWithAndWithoutARow) {
    auto effect = Make(10008);
    effect->Activate(StatusEffect(10008, 2, 3, 4.5f, true));
    EXPECT_EQ(effect->GetInfo(), "SkillId: 10008 || Dura: 4.5/10 || Stack: 2/3");
    EXPECT_EQ(log.Texts().back(), "SkillId: 10008 || Dura: 4.5/10 || Stack: 2/3") << "the hub's trace";

    // A context without a row must still answer its readers: numbers come out as 0 and the name
    // and icon as empty text, so logging it needs no check for a missing row.
    StatusEffectContext bare(nullptr, hub);
    EXPECT_EQ(bare.GetInfo(), "SkillId: 0 || Dura: 0/0 || Stack: 0/0");
    EXPECT_EQ(bare.GetSkillName(), "");
    EXPECT_EQ(bare.GetSkillIcon(), "");
}

} // namespace

namespace {

// The looping sound lasts as long as its effect; removal ends both. The
// sound manager reads its banks through the text-asset hook.
class StatusEffectSoundTest : public ::testing::Test {
protected:
    // The order matters: the voice language and the asset hook must be in place before Init, which
    // reads the banks through that hook. The manual clock makes playback advance with the stepped
    // frames.
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        LocalizationDB::voiceLanguage = SupportLanguage::Korean;
        // Both sounds are 60 seconds long, far beyond the test, so silence can't come from a sound
        // running out. Just the looping one has a fade, of half a second.
        const std::map<std::string, std::string> assets{
            {"Duskwarden_Sound_Korean_Master.strings.bytes", R"({"events": []})"},
            {"SoundTypeData.xml", R"(<SoundTypeData><Entry SoundType="SFX"/></SoundTypeData>)"},
            {"Duskwarden_Sound_Korean_SFX.bytes",
             R"({"events": [{"path": "event:/Skill/StatusEffect/Skill_12036", "length": 60000, "fadeOut": 500},
                            {"path": "event:/Skill/StatusEffect/Skill_13511", "length": 60000}]})"},
        };
        // The map is captured by copy because the hook is called after SetUp has returned and its
        // local map is gone. An unknown name gives nullopt, the answer for an asset that does not
        // exist.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [assets](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            auto it = assets.find(name);
            if (it == assets.end()) return std::nullopt;
            return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
        };
        ZuSoundManager::Instance().Init();
        hub.OnStatusEffectDeactivated.Subscribe([this](int id) { ended.push_back(id); });
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTextAsset = {};
        LocalizationDB::voiceLanguage = SupportLanguage{};
        pf::SceneManager::ClearBuildList();
    }

    // True if at least one instance of the event has not fully stopped. One that is still fading
    // out counts as sounding, so callers must step past the fade before they expect false.
    static bool Sounding(const std::string& path) {
        std::vector<pf::audio::EventInstance> list;
        pf::audio::RuntimeManager::GetEventDescription(path).GetInstanceList(list);
        for (const pf::audio::EventInstance& instance : list) {
            pf::audio::PlaybackState state{};
            if (instance.IsValid() && instance.GetPlaybackState(state) == pf::audio::Result::OK &&
                state != pf::audio::PlaybackState::Stopped)
                return true;
        }
        return false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) pf::Engine::Require().Step(0.25f);
    }

    dw::test::CapturedLog log;
    IngameEventManager hub;
    std::vector<int> ended;
};

// Both effects start at 0 and so never run out, which leaves Remove as the one way to end them.
// The looping kind raises its end on removal, the one-shot kind does not, and the list still holds
// a single entry at the close.
TEST_F(StatusEffectSoundTest, ALoopingSoundStopsWhenItsEffectIsRemovedAndAPlainRemovalRaisesNothing) {
    const SkillData loopRow = RowOf(12036), onceRow = RowOf(13511);
    auto loop = StatusEffectContextFactory::Create(loopRow, hub);
    loop->Activate(StatusEffect(12036, 1, 1, 0.0f, false));
    Frames(1);
    EXPECT_TRUE(Sounding("event:/Skill/StatusEffect/Skill_12036"));
    loop->Remove();
    EXPECT_EQ(ended, std::vector<int>{12036});
    // Four frames make one second, twice the length of the fade. Asking right after Remove could
    // still find the instance playing out.
    Frames(4);
    EXPECT_FALSE(Sounding("event:/Skill/StatusEffect/Skill_12036")) << "faded out";

    auto once = StatusEffectContextFactory::Create(onceRow, hub);
    once->Activate(StatusEffect(13511, 1, 1, 0.0f, false));
    Frames(1);
    EXPECT_TRUE(Sounding("event:/Skill/StatusEffect/Skill_13511"));
    once->Remove();
    EXPECT_EQ(ended, std::vector<int>{12036}) << "a plain removal raises nothing";
}

} // namespace
