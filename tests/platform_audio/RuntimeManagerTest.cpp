#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/RuntimeManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace pf::audio {
namespace {

// Lengths and steps are exact in binary so frame arithmetic has no rounding.
constexpr const char* kMaster = R"({"events": [
  {"path": "event:/SFX/UI", "length": 1000},
  {"path": "event:/AMB/Lobby", "length": 1000, "loop": true},
  {"path": "event:/SFX/Fade", "length": 4000, "fadeOut": 500},
  {"path": "event:/Voice/Skill", "length": 2000,
   "properties": {"9": 0, "10": 1, "duration": 2.5, "-big": -2147483648}}
]})";

class RuntimeManagerTest : public ::testing::Test {
protected:
    RuntimeManagerTest() {
        SetLogEcho(false);
        Time::Reset();
        engine = std::make_unique<Engine>();
        Time::UseManualClock();
        logId = AddLogHandler([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(text);
        });
    }
    ~RuntimeManagerTest() override {
        engine.reset();
        RemoveLogHandler(logId);
        Time::Reset();
        SetLogEcho(true);
    }

    void LoadMaster() { ASSERT_EQ(RuntimeManager::LoadBank("Master", std::string_view(kMaster)), Result::OK); }

    PlaybackState StateOf(const EventInstance& instance) {
        PlaybackState state{};
        EXPECT_EQ(instance.GetPlaybackState(state), Result::OK);
        return state;
    }
    int PositionOf(const EventInstance& instance) {
        int ms = -1;
        EXPECT_EQ(instance.GetTimelinePosition(ms), Result::OK);
        return ms;
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) engine->Step(seconds);
    }

    std::unique_ptr<Engine> engine;
    LogHandlerId logId = 0;
    std::vector<std::string> errors;
};

TEST_F(RuntimeManagerTest, BanksLoadListAndUnloadByName) {
    LoadMaster();
    ASSERT_EQ(RuntimeManager::LoadBank("Master.strings", std::string_view(R"({"events": []})")), Result::OK);
    EXPECT_TRUE(RuntimeManager::HasBankLoaded("Master"));
    EXPECT_FALSE(RuntimeManager::HasBankLoaded("master"));

    std::vector<Bank> banks;
    ASSERT_EQ(RuntimeManager::GetBankList(banks), Result::OK);
    ASSERT_EQ(banks.size(), 2u);
    EXPECT_EQ(banks[0].Path(), "bank:/Master");
    EXPECT_EQ(banks[1].Path(), "bank:/Master.strings");

    std::vector<EventDescription> events;
    ASSERT_EQ(banks[0].GetEventList(events), Result::OK);
    std::vector<std::string> paths;
    for (auto& e : events) paths.push_back(e.Path());
    EXPECT_EQ(paths, (std::vector<std::string>{"event:/SFX/UI", "event:/AMB/Lobby", "event:/SFX/Fade", "event:/Voice/Skill"}));

    // A second load of the same name keeps the first bank's events.
    EXPECT_EQ(RuntimeManager::LoadBank("Master", std::string_view(R"({"events": []})")), Result::ERR_EVENT_ALREADY_LOADED);
    EXPECT_TRUE(RuntimeManager::GetEventDescription("event:/SFX/UI").IsValid());

    EventInstance playing = RuntimeManager::CreateInstance("event:/AMB/Lobby");
    ASSERT_EQ(playing.Start(), Result::OK);
    EventDescription description = RuntimeManager::GetEventDescription("event:/SFX/UI");

    ASSERT_EQ(RuntimeManager::UnloadBank("Master"), Result::OK);
    EXPECT_FALSE(RuntimeManager::HasBankLoaded("Master"));
    EXPECT_FALSE(banks[0].IsValid());
    EXPECT_EQ(banks[0].GetEventList(events), Result::ERR_INVALID_HANDLE);
    int length = 0;
    EXPECT_EQ(description.GetLength(length), Result::ERR_INVALID_HANDLE);
    EXPECT_FALSE(playing.IsValid());
    EXPECT_EQ(playing.Stop(StopMode::Immediate), Result::ERR_INVALID_HANDLE);
    EXPECT_FALSE(RuntimeManager::CreateInstance("event:/SFX/UI").IsValid());
    Frames(2, 0.25f); // the frame hook copes with the instance gone

    EXPECT_EQ(RuntimeManager::UnloadBank("Master"), Result::ERR_EVENT_NOTFOUND);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RuntimeManagerTest, GarbageBytesAreRefusedWithALogLineAndNothingLoads) {
    const std::vector<std::string> cases = {
        "",
        std::string("\x00\x01\xff\xfe garbage", 13),
        "{\"events\": [{\"path\": \"event:/A\"",         // truncated
        "[]",
        "{}",
        "{\"events\": {}}",
        "{\"events\": [3]}",
        "{\"events\": [{\"length\": 5}]}",
        "{\"events\": [{\"path\": \"\"}]}",
        "{\"events\": [{\"path\": \"event:/\xc3\x28\"}]}", // invalid UTF-8
        "{\"events\": [{\"path\": \"event:/A\", \"length\": -1}]}",
        "{\"events\": [{\"path\": \"event:/A\", \"length\": 1.5}]}",
        "{\"events\": [{\"path\": \"event:/A\", \"length\": 99999999999}]}",
        "{\"events\": [{\"path\": \"event:/A\", \"loop\": \"yes\"}]}",
        "{\"events\": [{\"path\": \"event:/A\", \"properties\": []}]}",
        "{\"events\": [{\"path\": \"event:/A\", \"properties\": {\"x\": \"1\"}}]}",
        "{\"events\": [{\"path\": \"event:/A\", \"properties\": {\"x\": 3000000000}}]}",
        "{\"events\": [{\"path\": \"event:/A\", \"properties\": {\"x\": 1e300}}]}",
        "{\"events\": [{\"path\": \"event:/A\"}, {\"path\": \"event:/A\"}]}",
        std::string(100000, '['),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.substr(0, 60));
        errors.clear();
        EXPECT_EQ(RuntimeManager::LoadBank("Broken", std::string_view(bytes)), Result::ERR_FILE_BAD);
        EXPECT_FALSE(RuntimeManager::HasBankLoaded("Broken"));
        EXPECT_FALSE(RuntimeManager::GetEventDescription("event:/A").IsValid());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("\"Broken\""), std::string::npos) << errors[0];
    }
}

TEST_F(RuntimeManagerTest, UnknownPathGivesAnInvalidInstanceWithoutAnError) {
    LoadMaster();
    EventInstance instance;
    EXPECT_EQ(RuntimeManager::CreateInstance("event:/SFX/Nope", instance), Result::ERR_EVENT_NOTFOUND);
    EXPECT_FALSE(instance.IsValid());
    EXPECT_FALSE(RuntimeManager::CreateInstance("event:/sfx/ui").IsValid()); // paths compare exactly

    bool paused = true;
    PlaybackState state{};
    int ms = 0;
    float volume = 0.f;
    EventDescription description;
    EXPECT_EQ(instance.Start(), Result::ERR_INVALID_HANDLE);
    EXPECT_EQ(instance.SetPaused(true), Result::ERR_INVALID_HANDLE);
    EXPECT_EQ(instance.GetPaused(paused), Result::ERR_INVALID_HANDLE);
    EXPECT_EQ(instance.GetPlaybackState(state), Result::ERR_INVALID_HANDLE);
    EXPECT_EQ(instance.SetTimelinePosition(10), Result::ERR_INVALID_HANDLE);
    EXPECT_EQ(instance.GetTimelinePosition(ms), Result::ERR_INVALID_HANDLE);
    EXPECT_EQ(instance.SetVolume(1.f), Result::ERR_INVALID_HANDLE);
    EXPECT_EQ(instance.GetVolume(volume), Result::ERR_INVALID_HANDLE);
    EXPECT_EQ(instance.Stop(StopMode::AllowFadeOut), Result::ERR_INVALID_HANDLE);
    EXPECT_EQ(instance.Release(), Result::ERR_INVALID_HANDLE);
    EXPECT_EQ(instance.GetDescription(description), Result::ERR_INVALID_HANDLE);
    EXPECT_FALSE(description.IsValid());
    EXPECT_EQ(RuntimeManager::InstanceCount(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RuntimeManagerTest, InstancePlaysItsLengthInRealTimeAndPauseHoldsIt) {
    LoadMaster();
    Time::SetTimeScale(0.f); // sound keeps real time
    EventInstance sfx = RuntimeManager::CreateInstance("event:/SFX/UI");
    ASSERT_TRUE(sfx.IsValid());
    EXPECT_EQ(StateOf(sfx), PlaybackState::Stopped);

    ASSERT_EQ(sfx.Start(), Result::OK);
    EXPECT_EQ(StateOf(sfx), PlaybackState::Starting);
    Frames(1, 0.25f);
    EXPECT_EQ(StateOf(sfx), PlaybackState::Playing);
    EXPECT_EQ(PositionOf(sfx), 250);

    ASSERT_EQ(sfx.SetPaused(true), Result::OK);
    Frames(8, 0.25f);
    bool paused = false;
    ASSERT_EQ(sfx.GetPaused(paused), Result::OK);
    EXPECT_TRUE(paused);
    EXPECT_EQ(StateOf(sfx), PlaybackState::Playing);
    EXPECT_EQ(PositionOf(sfx), 250);

    ASSERT_EQ(sfx.SetPaused(false), Result::OK);
    Frames(2, 0.25f);
    EXPECT_EQ(PositionOf(sfx), 750);
    EXPECT_EQ(StateOf(sfx), PlaybackState::Playing);
    Frames(1, 0.25f);
    EXPECT_EQ(StateOf(sfx), PlaybackState::Stopped);
    EXPECT_TRUE(sfx.IsValid()); // not released: the handle stays usable

    // A position set while stopped is where the next start begins.
    ASSERT_EQ(sfx.SetTimelinePosition(750), Result::OK);
    ASSERT_EQ(sfx.Start(), Result::OK);
    Frames(1, 0.125f);
    EXPECT_EQ(PositionOf(sfx), 875);
    Frames(1, 0.125f);
    EXPECT_EQ(StateOf(sfx), PlaybackState::Stopped);
}

TEST_F(RuntimeManagerTest, LoopingEventWrapsForeverAndStartRestarts) {
    LoadMaster();
    EventInstance bgm = RuntimeManager::CreateInstance("event:/AMB/Lobby");
    ASSERT_EQ(bgm.Start(), Result::OK);
    Frames(10, 0.25f);
    EXPECT_EQ(StateOf(bgm), PlaybackState::Playing);
    EXPECT_EQ(PositionOf(bgm), 500);
    Frames(400, 0.25f);
    EXPECT_EQ(StateOf(bgm), PlaybackState::Playing);

    ASSERT_EQ(bgm.Start(), Result::OK);
    EXPECT_EQ(StateOf(bgm), PlaybackState::Starting);
    EXPECT_EQ(PositionOf(bgm), 0);
}

TEST_F(RuntimeManagerTest, StopModes) {
    LoadMaster();
    EventInstance fade = RuntimeManager::CreateInstance("event:/SFX/Fade");
    ASSERT_EQ(fade.Start(), Result::OK);
    Frames(1, 0.25f);
    ASSERT_EQ(fade.Stop(StopMode::AllowFadeOut), Result::OK);
    EXPECT_EQ(StateOf(fade), PlaybackState::Stopping);
    Frames(1, 0.25f);
    EXPECT_EQ(StateOf(fade), PlaybackState::Stopping);
    EXPECT_EQ(PositionOf(fade), 500);
    ASSERT_EQ(fade.SetPaused(true), Result::OK); // a paused fade waits
    Frames(4, 0.25f);
    EXPECT_EQ(StateOf(fade), PlaybackState::Stopping);
    ASSERT_EQ(fade.SetPaused(false), Result::OK);
    Frames(1, 0.25f);
    EXPECT_EQ(StateOf(fade), PlaybackState::Stopped);
    EXPECT_EQ(PositionOf(fade), 0);

    // An immediate stop cuts a fade short.
    ASSERT_EQ(fade.Start(), Result::OK);
    Frames(1, 0.25f);
    ASSERT_EQ(fade.Stop(StopMode::AllowFadeOut), Result::OK);
    ASSERT_EQ(fade.Stop(StopMode::Immediate), Result::OK);
    EXPECT_EQ(StateOf(fade), PlaybackState::Stopped);

    // Without a fade-out time, allowing one still stops at once.
    EventInstance sfx = RuntimeManager::CreateInstance("event:/SFX/UI");
    ASSERT_EQ(sfx.Start(), Result::OK);
    Frames(1, 0.25f);
    ASSERT_EQ(sfx.Stop(StopMode::AllowFadeOut), Result::OK);
    EXPECT_EQ(StateOf(sfx), PlaybackState::Stopped);
}

TEST_F(RuntimeManagerTest, RecordKeepsStartsAndStopsInOrderWhileOnAndStaysBounded) {
    LoadMaster();
    EventInstance ui = RuntimeManager::CreateInstance("event:/SFX/UI");
    EventInstance lobby = RuntimeManager::CreateInstance("event:/AMB/Lobby");
    ASSERT_EQ(ui.Start(), Result::OK); // before recording: not kept
    ASSERT_EQ(ui.Stop(StopMode::Immediate), Result::OK);
    RuntimeManager::SetRecording(true);
    ASSERT_EQ(lobby.Start(), Result::OK);
    ASSERT_EQ(ui.Start(), Result::OK);
    Frames(1, 0.25f);
    ASSERT_EQ(ui.Stop(StopMode::AllowFadeOut), Result::OK);
    ASSERT_EQ(ui.Stop(StopMode::Immediate), Result::OK); // already stopped: no second stop
    const auto taken = RuntimeManager::TakeRecords();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].path, "event:/AMB/Lobby");
    EXPECT_TRUE(taken[0].started);
    EXPECT_EQ(taken[1].path, "event:/SFX/UI");
    EXPECT_TRUE(taken[1].started);
    EXPECT_EQ(taken[2].path, "event:/SFX/UI");
    EXPECT_FALSE(taken[2].started);
    EXPECT_TRUE(RuntimeManager::TakeRecords().empty()) << "taken once";

    // At the limit every record waits; one past it drops the oldest.
    for (std::size_t i = 0; i < RuntimeManager::kRecordLimit; ++i) ASSERT_EQ(ui.Start(), Result::OK);
    EXPECT_EQ(RuntimeManager::TakeRecords().size(), RuntimeManager::kRecordLimit);
    ASSERT_EQ(lobby.Stop(StopMode::Immediate), Result::OK);
    for (std::size_t i = 0; i < RuntimeManager::kRecordLimit; ++i) ASSERT_EQ(ui.Start(), Result::OK);
    const auto bounded = RuntimeManager::TakeRecords();
    ASSERT_EQ(bounded.size(), RuntimeManager::kRecordLimit);
    EXPECT_EQ(bounded.front().path, "event:/SFX/UI") << "the lobby's stop was the oldest";

    ASSERT_EQ(ui.Start(), Result::OK);
    RuntimeManager::SetRecording(false);
    ASSERT_EQ(lobby.Start(), Result::OK);
    EXPECT_TRUE(RuntimeManager::TakeRecords().empty()) << "off drops what waited and keeps nothing";
}

TEST_F(RuntimeManagerTest, ReleasedInstanceEndsWhenItStops) {
    LoadMaster();
    EventInstance sfx = RuntimeManager::CreateInstance("event:/SFX/UI");
    ASSERT_EQ(sfx.Start(), Result::OK);
    ASSERT_EQ(sfx.Release(), Result::OK);
    Frames(3, 0.25f);
    EXPECT_TRUE(sfx.IsValid());
    EXPECT_EQ(StateOf(sfx), PlaybackState::Playing);
    Frames(1, 0.25f);
    EXPECT_FALSE(sfx.IsValid());

    EventInstance fade = RuntimeManager::CreateInstance("event:/SFX/Fade");
    ASSERT_EQ(fade.Start(), Result::OK);
    Frames(1, 0.25f);
    ASSERT_EQ(fade.Stop(StopMode::AllowFadeOut), Result::OK);
    ASSERT_EQ(fade.Release(), Result::OK);
    EXPECT_TRUE(fade.IsValid());
    Frames(2, 0.25f);
    EXPECT_FALSE(fade.IsValid());

    EventInstance idle = RuntimeManager::CreateInstance("event:/AMB/Lobby");
    ASSERT_EQ(idle.Release(), Result::OK);
    EXPECT_FALSE(idle.IsValid());
    EXPECT_EQ(RuntimeManager::InstanceCount(), 0);
}

TEST_F(RuntimeManagerTest, UserPropertiesFoundAndMissing) {
    LoadMaster();
    EventInstance skill = RuntimeManager::CreateInstance("event:/Voice/Skill");
    EventDescription description;
    ASSERT_EQ(skill.GetDescription(description), Result::OK);
    EXPECT_TRUE(description == RuntimeManager::GetEventDescription("event:/Voice/Skill"));

    struct Case {
        const char* name;
        Result result;
        UserPropertyType type;
        int intValue;
        float floatValue;
    };
    const Case cases[] = {
        {"9", Result::OK, UserPropertyType::Int, 0, 0.f},
        {"10", Result::OK, UserPropertyType::Int, 1, 0.f},
        {"duration", Result::OK, UserPropertyType::Float, 0, 2.5f},
        {"-big", Result::OK, UserPropertyType::Int, std::numeric_limits<int>::min(), 0.f},
        {"11", Result::ERR_EVENT_NOTFOUND, {}, 0, 0.f},
        {"Duration", Result::ERR_EVENT_NOTFOUND, {}, 0, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProperty property;
        ASSERT_EQ(description.GetUserProperty(c.name, property), c.result);
        if (c.result != Result::OK) continue;
        EXPECT_EQ(property.name, c.name);
        EXPECT_EQ(property.type, c.type);
        EXPECT_EQ(property.intValue, c.intValue);
        EXPECT_EQ(property.floatValue, c.floatValue);
    }

    int length = 0;
    ASSERT_EQ(description.GetLength(length), Result::OK);
    EXPECT_EQ(length, 2000);
    UserProperty property;
    EXPECT_EQ(EventDescription().GetUserProperty("9", property), Result::ERR_INVALID_HANDLE);
}

TEST_F(RuntimeManagerTest, PendingLoadsFinishAfterFramesOrOnWait) {
    RuntimeManager::SetLoadDelayFrames(2);
    LoadMaster();
    EXPECT_TRUE(RuntimeManager::HasBankLoaded("Master"));
    EXPECT_TRUE(RuntimeManager::AnyBankLoading());
    EXPECT_FALSE(RuntimeManager::CreateInstance("event:/SFX/UI").IsValid());
    Bank bank;
    ASSERT_EQ(RuntimeManager::GetBank("Master", bank), Result::OK);
    std::vector<EventDescription> events;
    EXPECT_EQ(bank.GetEventList(events), Result::ERR_NOTREADY);

    Frames(1, 0.25f);
    EXPECT_FALSE(RuntimeManager::GetEventDescription("event:/SFX/UI").IsValid());
    Frames(1, 0.25f);
    EXPECT_TRUE(RuntimeManager::GetEventDescription("event:/SFX/UI").IsValid());
    EXPECT_EQ(bank.GetEventList(events), Result::OK);

    ASSERT_EQ(RuntimeManager::LoadBank("Other", std::string_view(R"({"events": [{"path": "event:/Other"}]})")), Result::OK);
    EXPECT_FALSE(RuntimeManager::GetEventDescription("event:/Other").IsValid());
    RuntimeManager::WaitForAllLoads();
    EXPECT_FALSE(RuntimeManager::AnyBankLoading());
    EXPECT_TRUE(RuntimeManager::GetEventDescription("event:/Other").IsValid());
}

TEST_F(RuntimeManagerTest, VolumePosition3DAndRefusedValues) {
    LoadMaster();
    EventInstance sfx = RuntimeManager::CreateInstance("event:/SFX/UI");
    float volume = 0.f;
    ASSERT_EQ(sfx.GetVolume(volume), Result::OK);
    EXPECT_EQ(volume, 1.f);
    ASSERT_EQ(sfx.SetVolume(0.5f), Result::OK);
    for (float bad : {-0.1f, std::nanf(""), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(sfx.SetVolume(bad), Result::ERR_INVALID_PARAM);
    ASSERT_EQ(sfx.GetVolume(volume), Result::OK);
    EXPECT_EQ(volume, 0.5f);
    EXPECT_EQ(sfx.SetTimelinePosition(-1), Result::ERR_INVALID_PARAM);

    Attributes3D where;
    where.position = Vector3(1.f, 2.f, 3.f);
    ASSERT_EQ(sfx.Set3DAttributes(where), Result::OK);
    Attributes3D read;
    ASSERT_EQ(sfx.Get3DAttributes(read), Result::OK);
    EXPECT_EQ(read.position.y, 2.f);
}

TEST_F(RuntimeManagerTest, StateResetsWithTheEngineAndTheNextEngineDrivesPlayback) {
    LoadMaster();
    EventInstance old = RuntimeManager::CreateInstance("event:/SFX/UI");
    ASSERT_EQ(old.Start(), Result::OK);
    engine.reset();
    EXPECT_FALSE(RuntimeManager::HasBankLoaded("Master"));
    EXPECT_FALSE(old.IsValid());

    engine = std::make_unique<Engine>();
    Time::UseManualClock();
    LoadMaster();
    EventInstance a = RuntimeManager::CreateInstance("event:/SFX/UI");
    EventInstance b = RuntimeManager::CreateInstance("event:/AMB/Lobby");
    ASSERT_EQ(a.Start(), Result::OK);
    ASSERT_EQ(b.Start(), Result::OK);
    Frames(1, 0.25f);
    // One hook per engine: each instance moves by the frame once.
    EXPECT_EQ(PositionOf(a), 250);
    EXPECT_EQ(PositionOf(b), 250);
}

} // namespace
} // namespace pf::audio
