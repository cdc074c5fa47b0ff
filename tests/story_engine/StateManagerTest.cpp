// The state manager against stateful test services run by the engine host:
// first start, saves, quick saves, loads with their delay on the manual
// clock, resets, refused ids and damaged files that change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "story/engine/ActorServices.h"
#include "story/engine/Engine.h"
#include "story/engine/state/StateManager.h"
#include "tests/story_engine/StateTestFixture.h"

namespace statemanagertest {

using Kestrova::GameStateMap;
using Kestrova::GlobalStateMap;
using Kestrova::SettingsStateMap;

// This record and SecondRecord differ only in FullTypeName. That gives two services of the same
// template separate keys in one map, so neither overwrites the other's value.
struct FirstRecord {
    static constexpr std::string_view FullTypeName = "Kestrova.Tests.First+State";
    int value = 0;
};
PF_JSON_FIELDS(FirstRecord, value);

struct SecondRecord {
    static constexpr std::string_view FullTypeName = "Kestrova.Tests.Second+State";
    int value = 0;
};
PF_JSON_FIELDS(SecondRecord, value);

using Trail = std::vector<std::string>;

// Keeps one number per map kind, writes it as a record of its own type and
// notes every call in the shared trail.
template <class TRecord>
class RecordingService : public Kestrova::IEngineService,
                         public Kestrova::IStatefulService<GameStateMap>,
                         public Kestrova::IStatefulService<GlobalStateMap>,
                         public Kestrova::IStatefulService<SettingsStateMap> {
public:
    // The trail is kept by reference and has to outlive the service. The fixture sees to that by
    // destroying the engine in TearDown, while its trail member still exists.
    RecordingService(std::string name, Trail& trail) : name_(std::move(name)), trail_(trail) {}

    pf::Task<void> InitializeServiceAsync() override { return pf::Task<void>::CompletedTask(); }
    // Clears only the game value, because a reset makes way for another game, while settings and
    // global state belong to the player and stay.
    void ResetService() override {
        Note("reset");
        game = 0;
        // Runs after the entry and the clearing, so a test can note the exact time of the reset.
        if (onReset) onReset();
    }
    void DestroyService() override {}

    // The number is passed by value, so the record holds what the service had when it was asked
    // and later changes do not reach it.
    pf::Task<void> SaveServiceStateAsync(GameStateMap& state) override { return Save(state, game, "save game"); }
    pf::Task<void> LoadServiceStateAsync(const GameStateMap& state) override { return Load(state, game, "load game"); }
    pf::Task<void> SaveServiceStateAsync(GlobalStateMap& state) override { return Save(state, global, "save global"); }
    pf::Task<void> LoadServiceStateAsync(const GlobalStateMap& state) override {
        return Load(state, global, "load global");
    }
    pf::Task<void> SaveServiceStateAsync(SettingsStateMap& state) override {
        return Save(state, settings, "save settings");
    }
    pf::Task<void> LoadServiceStateAsync(const SettingsStateMap& state) override {
        return Load(state, settings, "load settings");
    }

    int game = 0;
    int global = 0;
    int settings = 0;
    // Affects only game maps, so that the start, which loads settings and global state, still
    // succeeds.
    bool failGameLoad = false;
    std::function<void()> onReset;

private:
    void Note(const std::string& what) { trail_.push_back(name_ + " " + what); }
    // All the work is done before the finished task is returned. SavesAskedForTogetherLandInOrder
    // needs this, since it changes the value right after asking for each save.
    pf::Task<void> Save(Kestrova::StateMap& state, int value, const std::string& what) {
        Note(what);
        state.SerializeObject(TRecord{value});
        return pf::Task<void>::CompletedTask();
    }
    // One function serves all three map kinds. The reference says which number to fill, and the
    // text in what doubles as the trail entry and as the test for a game load below.
    pf::Task<void> Load(const Kestrova::StateMap& state, int& value, const std::string& what) {
        Note(what);
        // The call is noted before it fails, so the trail shows which service stopped the load.
        if (failGameLoad && what == "load game") {
            return pf::Task<void>::FromException(
                std::make_exception_ptr(pf::InvalidOperationException("cannot apply")));
        }
        const std::optional<TRecord> record = state.template DeserializeObject<TRecord>();
        // A map without this service's record sets the number to 0 instead of leaving the old one.
        // The first start depends on it: an empty settings map turns 7 into 0.
        value = record ? record->value : 0;
        return pf::Task<void>::CompletedTask();
    }

    std::string name_;
    Trail& trail_;
};

// A service that keeps no state: the manager never asks it.
class PlainService : public Kestrova::IEngineService {
public:
    explicit PlainService(Trail& trail) : trail_(trail) {}
    pf::Task<void> InitializeServiceAsync() override { return pf::Task<void>::CompletedTask(); }
    // Has an entry of its own, so the trails show that a reset reaches services without state too.
    void ResetService() override { trail_.push_back("plain reset"); }
    void DestroyService() override {}

private:
    Trail& trail_;
};

// Answers each save's thumbnail with a red picture.
class RedCamera : public Kestrova::IEngineService, public Kestrova::IThumbnailCamera {
public:
    pf::Task<void> InitializeServiceAsync() override { return pf::Task<void>::CompletedTask(); }
    void ResetService() override {}
    void DestroyService() override {}
    // The size of 8 by 4 is what the thumbnail test looks for after the picture has been saved and
    // read again.
    pf::Texture2D* CaptureThumbnail() override {
        pf::Texture2D* texture = pf::Texture2D::Create(8, 4, pf::TextureFormat::RGB24);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, pf::Color{1, 0, 0, 1});
        return texture;
    }
};

class StateManagerTest : public statetest::StateTest {
protected:
    void TearDown() override {
        // The engine goes first because its services write to the fixture's trail. Time scale and
        // local zone are process-wide, so they are put back here for the tests that follow.
        Kestrova::Engine::Destroy();
        pf::Time::SetTimeScale(1.0f);
        pf::TimeZone::SetLocal(nullptr);
        statetest::StateTest::TearDown();
    }

    void Start(const Kestrova::StateConfiguration& config = {}, bool withCamera = false) {
        auto firstService = std::make_unique<RecordingService<FirstRecord>>("first", trail);
        auto secondService = std::make_unique<RecordingService<SecondRecord>>("second", trail);
        auto stateService = std::make_unique<Kestrova::StateManager>(config, Kestrova::EngineConfiguration{});
        // The raw pointers are taken before ownership moves to the engine. They are valid until
        // Engine::Destroy and are set anew by the next Start, as SavesOutliveTheEngine shows.
        first = firstService.get();
        second = secondService.get();
        manager = stateService.get();
        std::vector<std::unique_ptr<Kestrova::IEngineService>> services;
        // Without a camera, a saved game has an empty thumbnail text. Most tests use it that way.
        if (withCamera) services.push_back(std::make_unique<RedCamera>());
        // The order is deliberate: the trails list first, plain, second. The second service stands
        // behind the state manager and must still get its state at the start, so the manager
        // cannot hand out the maps before all services are up.
        services.push_back(std::move(firstService));
        services.push_back(std::make_unique<PlainService>(trail));
        services.push_back(std::move(stateService));
        services.push_back(std::move(secondService));
        Finish(Kestrova::Engine::InitializeAsync(Kestrova::EngineConfiguration{}, nullptr, std::move(services)));
        // Drops the settings and global loads of the start. Events are watched only from here on,
        // so a trail begins with what the test itself does.
        trail.clear();
        WatchEvents();
    }

    void WatchEvents() {
        // Builds texts such as "GameQuickSave001 quick with map". The last part shows whether the
        // event carried a map: the event that starts a game load has none, the one that finishes
        // it does.
        const auto args = [](const Kestrova::GameSaveLoadArgs& a) {
            return a.SlotId + (a.Quick ? " quick" : "") + (a.StateMap ? " with map" : "");
        };
        // The handlers copy args, since they are called long after this function has returned.
        manager->OnGameSaveStarted.Add(
            [this, args](const Kestrova::GameSaveLoadArgs& a) { trail.push_back("save started " + args(a)); });
        manager->OnGameSaveFinished.Add(
            [this, args](const Kestrova::GameSaveLoadArgs& a) { trail.push_back("save finished " + args(a)); });
        manager->OnGameLoadStarted.Add(
            [this, args](const Kestrova::GameSaveLoadArgs& a) { trail.push_back("game load started " + args(a)); });
        manager->OnGameLoadFinished.Add(
            [this, args](const Kestrova::GameSaveLoadArgs& a) { trail.push_back("game load finished " + args(a)); });
        manager->OnLoadStarted.Add([this] { trail.push_back("load started"); });
        manager->OnLoadFinished.Add([this] { trail.push_back("load finished"); });
    }

    // Gives a path relative to the data folder, for Path, Text and Write to complete.
    std::string SavesFile(const std::string& name) const { return "KestrovaData/Saves/" + name + ".json"; }

    Trail trail;
    RecordingService<FirstRecord>* first = nullptr;
    RecordingService<SecondRecord>* second = nullptr;
    Kestrova::StateManager* manager = nullptr;
};

TEST_F(StateManagerTest, SlotFoldersComeFromTheGeneratedDataFolder) {
    Kestrova::StateConfiguration config;
    config.SaveFolderName = "Slots";
    Kestrova::EngineConfiguration engineConfig;
    // A backslash in the configured path has to come out as a folder separator, as the expected
    // paths below show.
    engineConfig.GeneratedDataPath = "Data\\Story";
    // Built without an engine: the paths depend on the two configurations alone, and nothing is
    // read or written.
    Kestrova::StateManager state(config, engineConfig);
    EXPECT_EQ(state.GameStateSlotManager().SaveDataPath(), Path("Data/Story/Slots"));
    EXPECT_EQ(state.GlobalStateSlotManager().SlotIdToFilePath("GlobalSave"), Path("Data/Story/Slots/GlobalSave.json"));
    EXPECT_EQ(state.SettingsSlotManager().SlotIdToFilePath("Settings"), Path("Data/Story/Settings.json"));
    // The newest quick save always lies at index 1, so this id is fixed and says nothing about
    // whether the file exists.
    EXPECT_EQ(state.LastQuickSaveSlotId(), "GameQuickSave001");
    EXPECT_TRUE(state.ResetStateOnLoad());
}

TEST_F(StateManagerTest, ConfigurationDefaultsAndTheirJson) {
    const Kestrova::StateConfiguration defaults;
    // The whole text is compared, which fixes the names and order of the fields as well as their
    // values.
    EXPECT_EQ(pf::ToJson(defaults), R"({"SaveFolderName":"Saves","DefaultSettingsSlotId":"Settings",)"
                                    R"("DefaultGlobalSlotId":"GlobalSave","SaveSlotMask":"GameSave{0:000}",)"
                                    R"("QuickSaveSlotMask":"GameQuickSave{0:000}","SaveSlotLimit":99,)"
                                    R"("QuickSaveSlotLimit":9,"LoadStartDelay":0.3,"ResetStateOnLoad":true})");
    // Fields missing from the text keep their defaults, while a delay given as 0 counts as given
    // and replaces 0.3.
    const auto read = pf::FromJson<Kestrova::StateConfiguration>(R"({"SaveSlotLimit":12,"LoadStartDelay":0})");
    EXPECT_EQ(read.SaveSlotLimit, 12);
    EXPECT_EQ(read.LoadStartDelay, 0.0f);
    EXPECT_EQ(read.QuickSaveSlotMask, "GameQuickSave{0:000}");
}

TEST_F(StateManagerTest, FirstStartWritesEmptySettingsAndGlobalStateAndLoadsThem) {
    Trail startTrail;
    auto firstService = std::make_unique<RecordingService<FirstRecord>>("first", startTrail);
    // Values other than 0, so that the zeros checked below can only come from loading the empty
    // maps.
    firstService->settings = 7;
    firstService->global = 8;
    std::vector<std::unique_ptr<Kestrova::IEngineService>> services;
    RecordingService<FirstRecord>* service = firstService.get();
    services.push_back(std::move(firstService));
    services.push_back(
        std::make_unique<Kestrova::StateManager>(Kestrova::StateConfiguration{}, Kestrova::EngineConfiguration{}));
    // Started by hand because Start would clear the two loads that this test wants to see.
    Finish(Kestrova::Engine::InitializeAsync(Kestrova::EngineConfiguration{}, nullptr, std::move(services)));
    EXPECT_EQ(Text("KestrovaData/Settings.json"), R"({"keys":[],"values":[]})");
    EXPECT_EQ(Text(SavesFile("GlobalSave")), R"({"keys":[],"values":[]})");
    // Settings are applied before the global state.
    EXPECT_EQ(startTrail, (Trail{"first load settings", "first load global"}));
    // Started from their defaults.
    EXPECT_EQ(service->settings, 0);
    EXPECT_EQ(service->global, 0);
    auto* state = Kestrova::Engine::GetService<Kestrova::StateManager>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->SettingsState().Count(), 0);
    // Two files exist by now, but neither the settings nor the global state counts as a saved
    // game.
    EXPECT_FALSE(state->AnyGameSaveExists());
    EXPECT_FALSE(state->QuickLoadAvailable());
}

TEST_F(StateManagerTest, StartReadsTheStoredSettingsAndGlobalState) {
    // Each file holds a record for just one of the two services. The other finds nothing under its
    // key and ends at 0, as the check of second->settings shows.
    Write("KestrovaData/Settings.json", R"({"keys":["Kestrova.Tests.First+State"],"values":["{\"value\":4}"]})");
    Write(SavesFile("GlobalSave"), R"({"keys":["Kestrova.Tests.Second+State"],"values":["{\"value\":6}"]})");
    Start();
    EXPECT_EQ(first->settings, 4);
    EXPECT_EQ(second->settings, 0);
    EXPECT_EQ(second->global, 6);
    EXPECT_EQ(manager->GlobalState().Count(), 1);
}

TEST_F(StateManagerTest, ADamagedSettingsFileFailsTheStart) {
    // The text breaks off inside the keys list. Only a missing file is replaced by defaults. A
    // damaged one fails the start with the parse error and stays on disk as it was.
    Write("KestrovaData/Settings.json", "{\"keys\":[");
    std::vector<std::unique_ptr<Kestrova::IEngineService>> services;
    services.push_back(
        std::make_unique<Kestrova::StateManager>(Kestrova::StateConfiguration{}, Kestrova::EngineConfiguration{}));
    auto start = Kestrova::Engine::InitializeAsync(Kestrova::EngineConfiguration{}, nullptr, std::move(services));
    Finish(start);
    EXPECT_TRUE(start.IsFaulted());
    EXPECT_THROW(start.GetResult(), pf::JsonException);
    EXPECT_EQ(Text("KestrovaData/Settings.json"), "{\"keys\":[");
}

TEST_F(StateManagerTest, GameSaveWritesTheSlotThenTheGlobalStateThenFinishes) {
    // Zone and clock are both fixed, so the date in the file can be compared as exact text. The
    // clock's time reappears unchanged, hence it is taken as local time.
    pf::TimeZone::SetLocal(pf::TimeZone::Kst());
    pf::ManualWallClock clock(pf::DateTime(2026, 12, 30, 21, 15, 3));
    Start();
    first->game = 11;
    second->game = 22;
    first->global = 5;
    // A listener may add records of its own. The started event comes before the services are
    // asked, so this key stands first in the file.
    manager->OnGameSaveStarted.Add(
        [](const Kestrova::GameSaveLoadArgs& args) { args.StateMap->Set("Kestrova.UI.CustomUI+GameState", "{}"); });
    // Added after the handler from WatchEvents and called after it, which is why "slot on disk"
    // follows the finished entry. It proves that the event is not raised before the file is there.
    manager->OnGameSaveFinished.Add([this](const Kestrova::GameSaveLoadArgs&) {
        trail.push_back(pf::Files::Exists(Path(SavesFile("GameSave003"))) ? "slot on disk" : "no slot yet");
    });
    const auto saved = Result(manager->SaveGameAsync("GameSave003"));
    // Both services are asked for their game records first and for their global ones after that.
    // The finished event comes last, once both are dealt with.
    EXPECT_EQ(trail,
              (Trail{"save started GameSave003 with map", "first save game", "second save game", "first save global",
                     "second save global", "save finished GameSave003 with map", "slot on disk"}));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->saveDateTime, "2026-12-30 21:15:03");
    const std::string file = Text(SavesFile("GameSave003"));
    const pf::JsonValue json = pf::JsonValue::Parse(file);
    EXPECT_EQ(json.Keys(), (std::vector<std::string>{"keys", "values", "saveDateTime", "thumbnailBase64"}));
    EXPECT_EQ(json.Get("keys").Dump(),
              R"(["Kestrova.UI.CustomUI+GameState","Kestrova.Tests.First+State","Kestrova.Tests.Second+State"])");
    EXPECT_EQ(json.Get("values").Dump(), R"(["{}","{\"value\":11}","{\"value\":22}"])");
    EXPECT_EQ(json.Get("thumbnailBase64").AsString(), "");
    // Each game save writes the global state too. The second service has a record with 0 because
    // it writes one whether or not its value was ever changed.
    EXPECT_EQ(
        Text(SavesFile("GlobalSave")),
        R"({"keys":["Kestrova.Tests.First+State","Kestrova.Tests.Second+State"],"values":["{\"value\":5}","{\"value\":0}"]})");
    EXPECT_TRUE(manager->AnyGameSaveExists());
}

TEST_F(StateManagerTest, EveryGameSaveKeepsTheCamerasThumbnail) {
    Start({}, true);
    const auto saved = Result(manager->SaveGameAsync("GameSave001"));
    ASSERT_FALSE(saved->thumbnailBase64.empty());
    // Read back from disk through the slot manager, so the picture has gone through the text form
    // in the file.
    const auto loaded = Result(manager->GameStateSlotManager().LoadAsync("GameSave001"));
    pf::Texture2D* thumbnail = loaded->GetThumbnail();
    EXPECT_EQ(thumbnail->Width(), 8);
    // A lower bound instead of exact red, as the picture was encoded and decoded on its way.
    EXPECT_GT(thumbnail->GetPixel(3, 2).r, 0.8f);
}

TEST_F(StateManagerTest, QuickSavesRotateAndTheNewestLoads) {
    Start();
    first->game = 1;
    const auto firstSave = Result(manager->QuickSaveAsync());
    first->game = 2;
    Finish(manager->QuickSaveAsync());
    EXPECT_EQ(trail.front(), "save started GameQuickSave001 quick with map");
    EXPECT_EQ(manager->LastQuickSaveSlotId(), "GameQuickSave001");
    EXPECT_TRUE(manager->QuickLoadAvailable());
    // The first quick save was moved to index 2 when the second one was written, and it still
    // holds its own value.
    EXPECT_EQ(
        Result(manager->GameStateSlotManager().LoadAsync("GameQuickSave002"))->DeserializeObject<FirstRecord>()->value,
        1);
    // Neither of the saved values, so the 2 checked below must come from the load.
    first->game = 9;
    trail.clear();
    const auto loaded = Result(manager->QuickLoadAsync());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(first->game, 2);
    EXPECT_EQ(trail.front(), "load started");
    EXPECT_EQ(trail[1], "game load started GameQuickSave001 quick");
    EXPECT_EQ(trail.back(), "game load finished GameQuickSave001 quick with map");
}

TEST_F(StateManagerTest, QuickLoadWithoutAQuickSaveLogsAndDoesNothing) {
    Start();
    EXPECT_EQ(Result(manager->QuickLoadAsync()), nullptr);
    // The wording differs from that of a normal load, which is checked further down, so the log
    // tells the two kinds of request apart.
    EXPECT_EQ(errors, std::vector<std::string>{
                          "Slot 'GameQuickSave001' not found when quick-loading 'Kestrova.GameStateMap' data."});
    // The slot is looked up before anything is announced or reset: a request for a missing slot
    // leaves the running game alone.
    EXPECT_TRUE(trail.empty());
    EXPECT_EQ(Result(manager->LoadGameAsync("GameSave042")), nullptr);
    EXPECT_EQ(errors.back(), "Slot 'GameSave042' not found when loading 'Kestrova.GameStateMap' data.");
    EXPECT_TRUE(trail.empty());
}

TEST_F(StateManagerTest, LoadAnnouncesResetsEveryServiceInOrderThenLoadsThem) {
    Start();
    first->game = 3;
    second->game = 4;
    Finish(manager->SaveGameAsync("GameSave002"));
    // The values move away from the saved 3 and 4, so finding these again proves that the load
    // applied them.
    first->game = 30;
    second->game = 40;
    trail.clear();
    const auto loaded = Result(manager->LoadGameAsync("GameSave002"));
    ASSERT_NE(loaded, nullptr);
    // All resets come before the first load, so no service applies its state while another still
    // holds the old game. The plain service is reset but not asked to load.
    EXPECT_EQ(trail, (Trail{"load started", "game load started GameSave002", "first reset", "plain reset",
                            "second reset", "first load game", "second load game", "load finished",
                            "game load finished GameSave002 with map"}));
    EXPECT_EQ(first->game, 3);
    EXPECT_EQ(second->game, 4);
}

struct DelayCase {
    float delay;
    float timeScale;
    float frameSeconds; // real seconds a frame
    double minimumGame; // game time from the announcement to the reset
    double maximumGame;
};

class StateManagerDelay : public StateManagerTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(StateManagerDelay, ResetWaitsTheDelayInGameTime) {
    // A case gives the delay in game time and the frame length in real time. A frame therefore
    // advances the game by frameSeconds times timeScale: 0.01 s at scale 10 is 0.1 s of game time.
    const DelayCase c = GetParam();
    Kestrova::StateConfiguration config;
    config.LoadStartDelay = c.delay;
    Start(config);
    pf::Time::SetTimeScale(c.timeScale);
    // The value -1 means that the moment was never reached. The assertions below catch that before
    // any difference is taken.
    double announced = -1, reset = -1, announcedReal = -1, resetReal = -1;
    manager->OnLoadStarted.Add([&] {
        announced = pf::Time::TimeAsDouble();
        announcedReal = pf::Time::UnscaledTimeAsDouble();
    });
    first->onReset = [&] {
        reset = pf::Time::TimeAsDouble();
        resetReal = pf::Time::UnscaledTimeAsDouble();
    };
    auto resetting = manager->ResetStateAsync();
    // A delay of zero or less does not wait even one frame: the reset has already run when
    // ResetStateAsync returns, before Finish steps anything.
    if (c.delay <= 0) {
        EXPECT_EQ(reset, announced); // inside the call, before any frame
    }
    Finish(resetting, c.frameSeconds);
    ASSERT_GE(announced, 0);
    ASSERT_GE(reset, 0);
    // The tolerance absorbs the rounding from adding up many frame times.
    EXPECT_GE(reset - announced, c.minimumGame - 1e-6);
    EXPECT_LE(reset - announced, c.maximumGame + 1e-6);
    // Checks that both clocks measured the same wait: 0.3 s of game time at scale 10 must be 0.03
    // s of real time.
    if (c.delay > 0) {
        EXPECT_NEAR(resetReal - announcedReal, (reset - announced) / c.timeScale, 1e-6);
    }
}

// The upper limits allow three frames beyond the delay. For 1.5 s with frames of 0.25 s that is
// 1.5 + 3 * 0.25 = 2.25. The cases 0 and -1 allow no time at all.
INSTANTIATE_TEST_SUITE_P(Delays, StateManagerDelay,
                         ::testing::Values(DelayCase{0.0f, 1.0f, 0.1f, 0.0, 0.0},
                                           // 0.3 s at the default scale: three frames of 0.1 s, and
                                           // at most three more while the awaiting levels resume.
                                           DelayCase{0.3f, 1.0f, 0.1f, 0.3, 0.6},
                                           // Time scale 10: 0.03 s of real time, frames of 0.01 s.
                                           DelayCase{0.3f, 10.0f, 0.01f, 0.3, 0.6},
                                           DelayCase{1.5f, 1.0f, 0.25f, 1.5, 2.25},
                                           DelayCase{-1.0f, 1.0f, 0.1f, 0.0, 0.0}));

TEST_F(StateManagerTest, ResetRunsItsTasksOneAfterTheOther) {
    Kestrova::StateConfiguration config;
    // Without a delay the announcement and the resets happen at once, so the frames stepped below
    // test the tasks alone.
    config.LoadStartDelay = 0;
    Start(config);
    // Keeps the first task open until the test completes it.
    pf::TaskCompletionSource<void> firstTask;
    bool secondStarted = false;
    std::vector<std::function<pf::Task<void>()>> tasks;
    tasks.push_back([&] {
        trail.push_back("task 1");
        return firstTask.Task();
    });
    tasks.push_back([&] {
        secondStarted = true;
        trail.push_back("task 2");
        return pf::Task<void>::CompletedTask();
    });
    auto resetting = manager->ResetStateAsync(std::move(tasks));
    // Five frames would be ample for the second task to start if it did not wait for the first.
    for (int frame = 0; frame < 5; ++frame) engine.Step(0.1f);
    EXPECT_FALSE(secondStarted);
    EXPECT_FALSE(resetting.IsCompleted());
    firstTask.SetResult();
    Finish(resetting);
    // The tasks come after all the resets and before the closing event, which is the place where a
    // game load applies its map.
    EXPECT_EQ(trail, (Trail{"load started", "first reset", "plain reset", "second reset", "task 1", "task 2",
                            "load finished"}));
}

TEST_F(StateManagerTest, ResetWithoutTasksStillAnnouncesAndResets) {
    Start();
    // The default delay applies here, and Finish steps the frames until it is over.
    Finish(manager->ResetStateAsync());
    EXPECT_EQ(trail, (Trail{"load started", "first reset", "plain reset", "second reset", "load finished"}));
}

class StateManagerRefusedId : public StateManagerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StateManagerRefusedId, NothingIsAnnouncedWrittenOrReset) {
    Start();
    // Taken after the start, which has already written the global state, so the comparison below
    // shows only what the refused calls would add or remove.
    const std::vector<std::string> before = pf::Files::GetFiles(Path("KestrovaData/Saves"));
    auto save = manager->SaveGameAsync(GetParam());
    Finish(save);
    EXPECT_TRUE(save.IsFaulted());
    EXPECT_THROW(save.GetResult(), pf::ArgumentException);
    auto load = manager->LoadGameAsync(GetParam());
    Finish(load);
    EXPECT_THROW(load.GetResult(), pf::ArgumentException);
    // Neither call announces anything, so listeners never see an id that was refused.
    EXPECT_TRUE(trail.empty());
    EXPECT_EQ(pf::Files::GetFiles(Path("KestrovaData/Saves")), before);
    EXPECT_FALSE(pf::Files::Exists(Path("KestrovaData/Settings.json.json")));
}

INSTANTIATE_TEST_SUITE_P(Ids, StateManagerRefusedId,
                         ::testing::Values(std::string(""), std::string("../Settings"), std::string("../../escape"),
                                           std::string("sub/GameSave001"), std::string("C:\\GameSave001")));

TEST_F(StateManagerTest, ASlotBeyondTheLimitIsSavedAndCountedButNotListed) {
    Start();
    Finish(manager->SaveGameAsync("GameSave150"));
    EXPECT_TRUE(manager->AnyGameSaveExists());
    const auto listed = Result(manager->GameStateSlotManager().LoadAllSaveSlotsAsync());
    EXPECT_EQ(listed.size(), 99u);
    EXPECT_FALSE(listed.ContainsKey("GameSave150"));
    // The limit bounds listings only: whoever knows the id can still load the slot.
    EXPECT_NE(Result(manager->LoadGameAsync("GameSave150")), nullptr);
}

struct DamagedSlot {
    // Names the test case, while text goes into the file unchanged.
    const char* name;
    const char* text;
};

class StateManagerDamagedSlot : public StateManagerTest, public ::testing::WithParamInterface<DamagedSlot> {};

TEST_P(StateManagerDamagedSlot, LoadFailsWithItsErrorAndChangesNothing) {
    Start();
    // A live value that is not on disk, so any reset or load would destroy it visibly.
    first->game = 12;
    Write(SavesFile("GameSave004"), GetParam().text);
    auto load = manager->LoadGameAsync("GameSave004");
    Finish(load);
    ASSERT_TRUE(load.IsFaulted());
    // The file is read and parsed completely before the load is announced. That order is what lets
    // a player go on with the running game after a failed load.
    EXPECT_THROW(load.GetResult(), pf::JsonException);
    EXPECT_TRUE(trail.empty()); // no event, no reset, no service asked
    EXPECT_EQ(first->game, 12);
}

// The last case is sound JSON outside, but its record text has a key without quotes. It must fail
// here, before a service comes to deserialize it.
INSTANTIATE_TEST_SUITE_P(
    Files, StateManagerDamagedSlot,
    ::testing::Values(DamagedSlot{"NotJson", "GameSave004"},
                      DamagedSlot{"Truncated", R"({"keys":["Kestrova.Tests.First+State"],"values":["{\"va)"},
                      DamagedSlot{"Unpaired", R"({"keys":["Kestrova.Tests.First+State"],"values":[]})"},
                      DamagedSlot{"RecordNotJson",
                                  R"({"keys":["Kestrova.Tests.First+State"],"values":["{value:1}"]})"}),
    [](const ::testing::TestParamInfo<DamagedSlot>& info) { return std::string(info.param.name); });

TEST_F(StateManagerTest, AServiceFailingToApplyFailsTheLoadBeforeItsEnd) {
    Start();
    Finish(manager->SaveGameAsync("GameSave001"));
    // Set after the save, so the file is good and only applying it fails.
    first->failGameLoad = true;
    trail.clear();
    auto load = manager->LoadGameAsync("GameSave001");
    Finish(load);
    EXPECT_THROW(load.GetResult(), pf::InvalidOperationException);
    // The second service is not asked once the first has failed. By now the resets have already
    // run, so unlike a damaged file this failure does not leave the old game in place.
    EXPECT_EQ(trail.back(), "first load game");
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "load finished"), 0);
}

TEST_F(StateManagerTest, GlobalWriteFailingFailsTheSaveButKeepsTheGameSlot) {
    Start();
    const std::string globalBefore = Text(SavesFile("GlobalSave"));
    // A folder where the global state's file is replaced: its rename fails.
    pf::Files::Delete(Path(SavesFile("GlobalSave")));
    // The folder is not empty, so a file cannot simply take its place.
    pf::Files::CreateDirectory(Path(SavesFile("GlobalSave")) + "/blocked");
    first->game = 77;
    auto save = manager->SaveGameAsync("GameSave009");
    Finish(save);
    ASSERT_TRUE(save.IsFaulted());
    EXPECT_THROW(save.GetResult(), pf::IOException);
    // The finished event stands for both files being written, so it stays away although the slot
    // itself is complete.
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "save finished GameSave009 with map"), 0);
    // The slot is written before the global state and is not taken back when that fails, so the
    // player's game survives a save that reports an error.
    const auto kept = Result(manager->GameStateSlotManager().LoadAsync("GameSave009"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->DeserializeObject<FirstRecord>()->value, 77);
}

TEST_F(StateManagerTest, SettingsAndGlobalSavesWriteTheLiveMaps) {
    Start();
    // Set straight in the live map under a key that belongs to neither service.
    manager->SettingsState().Set("Kestrova.Tests.Gone+Settings", "{}");
    first->settings = 3;
    const auto settings = Result(manager->SaveSettingsAsync());
    // The returned pointer is the live map itself, not a copy, so changing it changes the
    // manager's state.
    EXPECT_EQ(settings.get(), &manager->SettingsState());
    // A record no service writes any more stays in the live map.
    EXPECT_EQ(pf::JsonValue::Parse(Text("KestrovaData/Settings.json")).Get("keys").Dump(),
              R"(["Kestrova.Tests.Gone+Settings","Kestrova.Tests.First+State","Kestrova.Tests.Second+State"])");
    // Moves away from the saved 3, so the check after the load proves that the file was read.
    first->settings = 0;
    const auto reread = Result(manager->LoadSettingsAsync());
    // The services got their values from the map just read, although the manager goes on using its
    // own live map.
    EXPECT_EQ(first->settings, 3);
    EXPECT_NE(reread.get(), &manager->SettingsState()); // the live map is not replaced
    second->global = 8;
    Finish(manager->SaveGlobalStateAsync());
    second->global = 0;
    Finish(manager->LoadGlobalStateAsync());
    EXPECT_EQ(second->global, 8);
}

TEST_F(StateManagerTest, SavesOutliveTheEngine) {
    Start();
    first->game = 5;
    second->global = 6;
    first->settings = 7;
    // This also writes the global state, which is how the 6 set above survives without a
    // SaveGlobalStateAsync call.
    Finish(manager->SaveGameAsync("GameSave010"));
    Finish(manager->SaveSettingsAsync());
    // Ends the services and with them the fixture's raw pointers, which must not be used until the
    // second Start has set them again.
    Kestrova::Engine::Destroy();
    Start();
    EXPECT_EQ(second->global, 6);
    EXPECT_EQ(first->settings, 7);
    // A start restores settings and global state but no game. That takes an explicit load, as
    // below.
    EXPECT_EQ(first->game, 0);
    EXPECT_TRUE(manager->AnyGameSaveExists());
    Finish(manager->LoadGameAsync("GameSave010"));
    EXPECT_EQ(first->game, 5);
}

TEST_F(StateManagerTest, SavesAskedForTogetherLandInOrder) {
    Start();
    first->game = 1;
    // The value changes right after each call and no frame is stepped in between, so a save that
    // read the services later would store 3 in all three slots.
    auto a = manager->QuickSaveAsync();
    first->game = 2;
    auto b = manager->QuickSaveAsync();
    first->game = 3;
    auto c = manager->SaveGameAsync("GameSave001");
    Finish(a);
    Finish(b);
    Finish(c);
    // Reads through the slot manager rather than by loading a game, so the live services are not
    // reset between the checks.
    const auto value = [this](const std::string& slotId) {
        return Result(manager->GameStateSlotManager().LoadAsync(slotId))->DeserializeObject<FirstRecord>()->value;
    };
    // Each save took its records when it was asked for.
    EXPECT_EQ(value("GameQuickSave001"), 2);
    // The first quick save was written to index 1 and then moved here by the second one's
    // rotation, which had to wait until that write was done.
    EXPECT_EQ(value("GameQuickSave002"), 1);
    EXPECT_EQ(value("GameSave001"), 3);
}

} // namespace statemanagertest
