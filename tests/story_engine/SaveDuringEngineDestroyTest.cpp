// Saves whose file work is still running when the story engine is destroyed
// (a quick save just before a story ends): the worker's completion resumes
// them on a later frame, after the state manager and its slot managers are
// gone. A write already asked for still lands whole on disk, what needs the
// freed managers or services is abandoned as canceled, and nothing resumes
// into freed memory (ASan builds catch the last).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "story/engine/Engine.h"
#include "story/engine/state/StateManager.h"
#include "tests/story_engine/StateTestFixture.h"

namespace savedestroytest {

using Kestrova::GameStateMap;
using Kestrova::GlobalStateMap;
using Kestrova::SettingsStateMap;

struct Record {
    static constexpr std::string_view FullTypeName = "Kestrova.Tests.Kept+State";
    int value = 0;
};
PF_JSON_FIELDS(Record, value);

// Holds every slot file's rename on its worker until let go, so a write can
// be caught half-way while the main thread destroys the engine.
class RenameGate {
public:
    static RenameGate& Instance() {
        static RenameGate gate;
        return gate;
    }
    static void Hook(const std::string&) { Instance().Pass(); }

    void Close() {
        std::lock_guard lock(mutex_);
        open_ = false;
        arrived_ = 0;
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // True once a worker waits at the gate.
    bool AwaitArrival() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return arrived_ > 0; });
    }

private:
    void Pass() {
        std::unique_lock lock(mutex_);
        ++arrived_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int arrived_ = 0;
};

// One number per map kind, written as one record; a game save and a
// settings load can be held in the service's own wait.
class KeptService : public Kestrova::IEngineService,
                    public Kestrova::IStatefulService<GameStateMap>,
                    public Kestrova::IStatefulService<GlobalStateMap>,
                    public Kestrova::IStatefulService<SettingsStateMap> {
public:
    pf::Task<void> InitializeServiceAsync() override { return pf::Task<void>::CompletedTask(); }
    void ResetService() override {}
    void DestroyService() override {}

    pf::Task<void> SaveServiceStateAsync(GameStateMap& state) override {
        state.SerializeObject(Record{game});
        return holdGameSave ? holdGameSave->Task() : pf::Task<void>::CompletedTask();
    }
    pf::Task<void> LoadServiceStateAsync(const GameStateMap& state) override { return Load(state, game); }
    pf::Task<void> SaveServiceStateAsync(GlobalStateMap& state) override { return Save(state, global); }
    pf::Task<void> LoadServiceStateAsync(const GlobalStateMap& state) override { return Load(state, global); }
    pf::Task<void> SaveServiceStateAsync(SettingsStateMap& state) override { return Save(state, settings); }
    pf::Task<void> LoadServiceStateAsync(const SettingsStateMap& state) override {
        if (!holdSettingsLoad) return Load(state, settings);
        settingsLoadHeld = true;
        return holdSettingsLoad->Task();
    }

    int game = 0;
    int global = 0;
    int settings = 0;
    std::optional<pf::TaskCompletionSource<void>> holdGameSave;
    std::optional<pf::TaskCompletionSource<void>> holdSettingsLoad;
    bool settingsLoadHeld = false;

private:
    static pf::Task<void> Save(Kestrova::StateMap& state, int value) {
        state.SerializeObject(Record{value});
        return pf::Task<void>::CompletedTask();
    }
    static pf::Task<void> Load(const Kestrova::StateMap& state, int& value) {
        const std::optional<Record> record = state.DeserializeObject<Record>();
        value = record ? record->value : 0;
        return pf::Task<void>::CompletedTask();
    }
};

class SaveDuringEngineDestroyTest : public statetest::StateTest {
protected:
    void SetUp() override {
        statetest::StateTest::SetUp();
        Start();
    }
    void TearDown() override {
        RenameGate::Instance().Open();
        Kestrova::Engine::Destroy();
        statetest::StateTest::TearDown();
    }

    void Start() {
        auto kept = std::make_unique<KeptService>();
        auto state = std::make_unique<Kestrova::StateManager>(Kestrova::StateConfiguration{},
                                                              Kestrova::EngineConfiguration{});
        service = kept.get();
        manager = state.get();
        std::vector<std::unique_ptr<Kestrova::IEngineService>> services;
        services.push_back(std::move(kept));
        services.push_back(std::move(state));
        Finish(Kestrova::Engine::InitializeAsync(Kestrova::EngineConfiguration{}, nullptr, std::move(services)));
    }

    // Every later slot rename waits until Release.
    void HoldWrites() {
        RenameGate::Instance().Close();
        pf::Files::SetBeforeRenameHookForTests(&RenameGate::Hook);
    }
    void Release() {
        RenameGate::Instance().Open();
        pf::Files::SetBeforeRenameHookForTests(nullptr);
    }
    // The engine goes while a worker is inside a write, then the frames run on.
    template <class T>
    void DestroyMidWriteThenFinish(const pf::Task<T>& task) {
        ASSERT_TRUE(RenameGate::Instance().AwaitArrival()) << "no write reached its rename";
        ASSERT_FALSE(task.IsCompleted());
        Kestrova::Engine::Destroy();
        service = nullptr;
        manager = nullptr;
        Release();
        Finish(task);
    }

    int RecordIn(const std::string& relative) {
        const pf::JsonValue file = pf::JsonValue::Parse(Text(relative));
        const pf::JsonValue keys = file.Get("keys");
        EXPECT_EQ(keys.Dump(), R"(["Kestrova.Tests.Kept+State"])") << relative;
        return pf::FromJson<Record>(file.Get("values").At(0).AsString()).value;
    }

    KeptService* service = nullptr;
    Kestrova::StateManager* manager = nullptr;
};

constexpr const char* GlobalFile = "KestrovaData/Saves/GlobalSave.json";

TEST_F(SaveDuringEngineDestroyTest, AGameSaveMidWriteLandsWholeAndLeavesTheGlobalStateAsItWas) {
    struct Case {
        const char* name;
        bool quick;
        const char* file;
    };
    for (const Case& c : {Case{"game save", false, "KestrovaData/Saves/GameSave004.json"},
                          Case{"quick save", true, "KestrovaData/Saves/GameQuickSave001.json"}}) {
        SCOPED_TRACE(c.name);
        const std::string globalBefore = Text(GlobalFile);
        service->game = 41;
        service->global = 42;
        HoldWrites();
        auto save = c.quick ? manager->QuickSaveAsync() : manager->SaveGameAsync("GameSave004");
        DestroyMidWriteThenFinish(save);
        // The slot is whole; the global state could no longer be gathered,
        // so the one of the previous save stays, and the save says so.
        EXPECT_TRUE(save.IsCanceled());
        EXPECT_EQ(RecordIn(c.file), 41);
        EXPECT_EQ(Text(GlobalFile), globalBefore);
        EXPECT_TRUE(errors.empty());
        // A new engine loads the save back.
        Start();
        auto load = c.quick ? manager->QuickLoadAsync() : manager->LoadGameAsync("GameSave004");
        Finish(load);
        ASSERT_NE(load.GetResult(), nullptr);
        EXPECT_EQ(service->game, 41);
        EXPECT_EQ(service->global, 0);
    }
}

TEST_F(SaveDuringEngineDestroyTest, SettingsAndGlobalSavesMidWriteLandWholeAndSucceed) {
    struct Case {
        const char* name;
        bool settings;
        const char* file;
    };
    for (const Case& c : {Case{"settings", true, "KestrovaData/Settings.json"}, Case{"global", false, GlobalFile}}) {
        SCOPED_TRACE(c.name);
        service->settings = 7;
        service->global = 8;
        HoldWrites();
        std::optional<pf::Task<std::shared_ptr<SettingsStateMap>>> settings;
        std::optional<pf::Task<std::shared_ptr<GlobalStateMap>>> global;
        if (c.settings)
            settings = manager->SaveSettingsAsync();
        else
            global = manager->SaveGlobalStateAsync();
        if (settings) DestroyMidWriteThenFinish(*settings);
        if (global) DestroyMidWriteThenFinish(*global);
        // Nothing was left to do after the write: it is a whole save.
        EXPECT_TRUE(settings ? settings->IsCompletedSuccessfully() : global->IsCompletedSuccessfully());
        EXPECT_EQ(RecordIn(c.file), c.settings ? 7 : 8);
        Start();
        EXPECT_EQ(c.settings ? service->settings : service->global, c.settings ? 7 : 8);
    }
}

TEST_F(SaveDuringEngineDestroyTest, WorkQueuedBehindTheWriteFinishesItsWritesAndDropsItsReads) {
    Finish(manager->SaveGameAsync("GameSave001"));
    HoldWrites();
    service->game = 1;
    auto first = manager->QuickSaveAsync();
    service->game = 2;
    auto second = manager->QuickSaveAsync();
    auto read = manager->GameStateSlotManager().LoadAsync("GameSave001");
    auto listing = manager->GameStateSlotManager().LoadAllSaveSlotsAsync();
    auto load = manager->LoadGameAsync("GameSave001");
    DestroyMidWriteThenFinish(first);
    Finish(second);
    Finish(load);
    Finish(read);
    Finish(listing);
    // Both quick saves were asked for, so both land, in order, rotated.
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_EQ(RecordIn("KestrovaData/Saves/GameQuickSave001.json"), 2);
    EXPECT_EQ(RecordIn("KestrovaData/Saves/GameQuickSave002.json"), 1);
    // The reads had no one left to hand their data to.
    EXPECT_TRUE(read.IsCanceled());
    EXPECT_TRUE(listing.IsCanceled());
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveDuringEngineDestroyTest, ASaveStillGatheringRecordsWritesNothing) {
    service->game = 5;
    service->holdGameSave.emplace();
    pf::TaskCompletionSource<void> hold = *service->holdGameSave;
    auto save = manager->SaveGameAsync("GameSave002");
    Kestrova::Engine::Destroy();
    hold.TrySetResult();
    Finish(save);
    EXPECT_TRUE(save.IsCanceled());
    EXPECT_FALSE(pf::Files::Exists(Path("KestrovaData/Saves/GameSave002.json")));
}

// The start-up keeps the state manager alive while it is suspended, but not
// the services it is applying the settings to.
TEST_F(SaveDuringEngineDestroyTest, AStartUpDestroyedWhileAServiceAppliesItsSettingsGoesNoFurther) {
    Kestrova::Engine::Destroy();
    auto held = std::make_unique<KeptService>();
    held->holdSettingsLoad.emplace();
    const pf::TaskCompletionSource<void> hold = *held->holdSettingsLoad;
    const bool* asked = &held->settingsLoadHeld;
    std::vector<std::unique_ptr<Kestrova::IEngineService>> services;
    services.push_back(std::move(held));
    services.push_back(std::make_unique<KeptService>());
    services.push_back(
        std::make_unique<Kestrova::StateManager>(Kestrova::StateConfiguration{}, Kestrova::EngineConfiguration{}));
    auto start = Kestrova::Engine::InitializeAsync(Kestrova::EngineConfiguration{}, nullptr, std::move(services));
    for (int frame = 0; frame < 10000 && !*asked; ++frame) {
        engine.Step(0.016f);
        if (!*asked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(*asked);
    Kestrova::Engine::Destroy();
    hold.TrySetResult();
    Finish(start);
    EXPECT_TRUE(start.IsCanceled());
    EXPECT_FALSE(Kestrova::Engine::IsInitializing());
    EXPECT_EQ(Kestrova::Engine::GetService<Kestrova::StateManager>(), nullptr);
}

} // namespace savedestroytest
