// "Spawn", "despawn", "fx" and "stopFx" over the spawn manager, with a
// template whose appearing and disappearing the test holds open: what each
// command waits for, what the object is handed and when, and the undo of each.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/TemplateBuilder.h"
#include "story/actors/spawn/SpawnManager.h"
#include "story/commands/engine/SpawnCommands.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "tests/story_commands/ActorCommandsStage.h"

namespace Kestrova::spawncommandstest {

using Strings = std::vector<std::string>;
using enginecommandstest::EngineCommandsStage;

// Appears and disappears only when the test lets it.
class GatedPart : public pf::ScriptBehaviour,
                  public Spawn::IParameterized,
                  public Spawn::IAwaitable,
                  public DestroySpawned::IParameterized,
                  public DestroySpawned::IAwaitable {
public:
    static inline Strings journal;
    static inline std::optional<pf::TaskCompletionSource<void>> appearing, disappearing;

    void SetSpawnParameters(const SpawnParameters& p) override { journal.push_back("spawn " + Join(p)); }
    pf::Task<void> AwaitSpawnAsync() override {
        journal.push_back("appearing");
        if (appearing) co_await appearing->Task();
    }
    void SetDestroyParameters(const SpawnParameters& p) override { journal.push_back("destroy " + Join(p)); }
    pf::Task<void> AwaitDestroyAsync() override {
        journal.push_back("disappearing");
        if (disappearing) co_await disappearing->Task();
    }

private:
    static std::string Join(const SpawnParameters& p) {
        std::string out;
        for (const std::string& s : p) out += (out.empty() ? "" : ",") + s;
        return "[" + out + "]";
    }
};

class SpawnCommandsTest : public EngineCommandsStage {
protected:
    void SetUp() override {
        EngineCommandsStage::SetUp();
        GatedPart::journal.clear();
        GatedPart::appearing.reset();
        GatedPart::disappearing.reset();
        for (const char* path : {"Tests/Gated", "Kestrova/FX/Gated"}) {
            pf::RegisterTemplate(path, [](pf::SceneObject& root) { root.AddComponent<GatedPart>(); });
        }
        behaviour = RuntimeBehaviour::Create();
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto spawn = std::make_unique<SpawnManager>(*providers);
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::move(providers));
        services.push_back(std::move(spawn));
        Start(std::move(services));
    }
    // Frames until the journal has that many lines (a template loads over a few frames).
    void FramesUntilJournal(size_t size) {
        for (int i = 0; i < 60 && GatedPart::journal.size() < size; ++i) Frames(1);
        Frames(5);
    }
    static SpawnManager& Spawner() { return *Engine::GetService<SpawnManager>(); }
    static pf::SceneObject* Object(const std::string& path) {
        const std::optional<SpawnedObject> spawned = Spawner().GetSpawnedObject(path);
        return spawned ? spawned->Object.Get() : nullptr;
    }
};

TEST_F(SpawnCommandsTest, EachCommandWaitsForTheObjectAndEachUndoHoldsOnlyOnce) {
    GatedPart::appearing.emplace();
    auto& spawn = Make<Spawn>("@Spawn Tests/Gated params:1,2");
    pf::Task<void> spawning = spawn.ExecuteAsync();
    FramesUntilJournal(2);
    EXPECT_FALSE(spawning.IsCompleted()) << "the spawn completes when the object has appeared";
    EXPECT_EQ(GatedPart::journal, (Strings{"spawn [1,2]", "appearing"})) << "parameters before the wait";
    GatedPart::appearing->SetResult();
    Finish(spawning);
    pf::SceneObject* first = Object("Tests/Gated");
    ASSERT_NE(first, nullptr);

    GatedPart::journal.clear();
    GatedPart::disappearing.emplace();
    auto& despawn = Make<DestroySpawned>("@despawn Tests/Gated params:9");
    pf::Task<void> removing = despawn.ExecuteAsync();
    FramesUntilJournal(2);
    EXPECT_FALSE(removing.IsCompleted()) << "the removal waits for the object to disappear";
    EXPECT_EQ(GatedPart::journal, (Strings{"destroy [9]", "disappearing"}));
    EXPECT_FALSE(first->IsDying()) << "removed only once it has disappeared";
    GatedPart::disappearing->SetResult();
    Finish(removing);
    EXPECT_FALSE(Spawner().IsObjectSpawned("Tests/Gated"));

    // Undoing the removal spawns with the first spawn's parameters; once.
    GatedPart::journal.clear();
    GatedPart::appearing.reset();
    for (int undo = 0; undo < 2; ++undo) {
        Finish(despawn.UndoAsync());
        EXPECT_EQ(GatedPart::journal, (Strings{"spawn [1,2]", "appearing"})) << "undo " << undo;
        EXPECT_TRUE(Spawner().IsObjectSpawned("Tests/Gated")) << "undo " << undo;
    }

    // Undoing the spawn removes the object at once, without its removal steps; once.
    GatedPart::journal.clear();
    GatedPart::disappearing.emplace();
    for (int undo = 0; undo < 2; ++undo) {
        pf::Task<void> undoing = spawn.UndoAsync();
        EXPECT_TRUE(undoing.IsCompleted()) << "undo " << undo;
        EXPECT_FALSE(Spawner().IsObjectSpawned("Tests/Gated")) << "undo " << undo;
    }
    EXPECT_TRUE(GatedPart::journal.empty());
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(SpawnCommandsTest, StockEffectsAreFoundUnderTheirFolderAndRefusedSpawnsAreNotUndone) {
    auto& fx = Run<SpawnFx>("@fx Gated params:3");
    EXPECT_EQ(fx.FullPath(), "Kestrova/FX/Gated");
    EXPECT_TRUE(Spawner().IsObjectSpawned("Kestrova/FX/Gated"));
    EXPECT_FALSE(Spawner().IsObjectSpawned("Gated"));
    // A plain spawn of the same name is another path: "Gated" has no template.
    auto& plain = Run<Spawn>("@Spawn Gated");
    EXPECT_FALSE(Spawner().IsObjectSpawned("Gated"));
    EXPECT_FALSE(Warnings().empty()) << "the manager warns of the missing template";

    // A second spawn of a spawned path is refused: its undo leaves the first object.
    auto& twice = Run<SpawnFx>("@fx Gated");
    lines.clear();
    Finish(twice.UndoAsync());
    Finish(plain.UndoAsync());
    EXPECT_TRUE(Spawner().IsObjectSpawned("Kestrova/FX/Gated"));
    EXPECT_TRUE(Warnings().empty()) << "nothing to remove, nothing to warn of: " << Warnings().front();

    // "stopFx" of an effect that is not spawned: the warning names the full path, nothing recorded.
    auto& stopRain = Run<DestroySpawnedFx>("@stopFx Rain");
    EXPECT_EQ(Warnings(), Strings{"Failed to destroy spawned object 'Kestrova/FX/Rain': the object is not found."});
    Finish(stopRain.UndoAsync());
    EXPECT_FALSE(Spawner().IsObjectSpawned("Kestrova/FX/Rain"));

    GatedPart::journal.clear();
    auto& stop = Run<DestroySpawnedFx>("@stopFx Gated");
    EXPECT_EQ(GatedPart::journal, (Strings{"destroy []", "disappearing"}));
    EXPECT_FALSE(Spawner().IsObjectSpawned("Kestrova/FX/Gated"));
    Finish(stop.UndoAsync());
    EXPECT_EQ(Spawner().GetSpawnedObject("Kestrova/FX/Gated")->State.Params, SpawnParameters{"3"});
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// An engine without the spawn manager: each command says so and completes, and nothing is undone.
class SpawnCommandsWithoutManagerTest : public EngineCommandsStage {};

TEST_F(SpawnCommandsWithoutManagerTest, EachCommandLogsTheMissingManagerAndCompletes) {
    std::vector<std::unique_ptr<IEngineService>> services;
    services.push_back(std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{}));
    Start(std::move(services));
    auto& fx = Run<SpawnFx>("@fx Snow");
    auto& stop = Run<DestroySpawnedFx>("@stopFx Snow");
    Finish(fx.HoldResourcesAsync());
    fx.ReleaseResources();
    Finish(fx.UndoAsync());
    Finish(stop.UndoAsync());
    EXPECT_EQ(Errors(), (Strings{"Can't resolve the spawn manager; `Kestrova/FX/Snow` is not spawned.",
                                 "Can't resolve the spawn manager; `Kestrova/FX/Snow` is not destroyed."}));
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

} // namespace Kestrova::spawncommandstest
