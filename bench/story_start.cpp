// A story's start with a full save folder: the story engine as the
// application registers it (the stock panels and menus, the save-and-load menu
// among them) started on a persistent data folder whose "KestrovaData/Saves"
// holds 99 game saves and 9 quick saves, a story played and frames stepped
// until its first line waits for the player. StartWithoutSaves is the same
// start on an empty save folder, in the same run.
//
// The saves are made once, by the engine's own save path (a story waiting at
// its first line, saved into every game slot, then quick-saved nine times),
// and copied into a fresh data folder before each run; the copy is not timed.
// Each run starts an engine of its own, so both repeat many times and report
// their medians.
//
// Counters: StartWithSaves's "ratio_to_none" is its time over
// StartWithoutSaves's median (0 when that was filtered out), what the saves
// add to a story's start; "saves" is the number of slot files the run found,
// "frames" the frames stepped until the line waited. Numbers from a sanitizer
// build say little: compare in a RelWithDebInfo build without DW_SANITIZE.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/Brief.h"
#include "bench/BaselineRuns.h"
#include "bench/StoryEngineStage.h"
#include "platform/engine/Time.h"
#include "platform/lib/Files.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "tests/support/TempDir.h"

namespace {

// Wall-clock cap on anything the stage waits for: the start reads its
// configuration and the saves on workers.
constexpr double kStoryStartCapSeconds = 30;
constexpr const char* kStoryStartScript =
    "Tovu: The wind took the ash from the road, and a bell rang twice below the walls.\n"
    "Tovu: Nobody came up the stairs.\n";

dwbench::BaselineRuns withoutSavesRuns;

// The story engine on a data folder whose save folder holds a copy of
// `savesFrom` (none: an empty folder).
struct StoryStartStage : dwbench::StoryEngineStage {
    explicit StoryStartStage(const std::string* savesFrom) : StoryEngineStage(kStoryStartCapSeconds) {
        const std::string saves = SaveFolder();
        pf::Files::CreateDirectory(saves);
        if (savesFrom) {
            for (const std::string& file : pf::Files::GetFiles(*savesFrom, "*.json"))
                pf::Files::Copy(file, pf::Files::Combine(saves, pf::Files::FileName(file)));
        }
        Register();
    }

    std::string SaveFolder() const { return data.path() + "/KestrovaData/Saves"; }

    // The engine's start, the story's start and its first line, until that
    // line waits for the player.
    bool StartStory() {
        if (!Finish(Kestrova::RuntimeInitializer::InitializeAsync())) return false;
        auto* player = Kestrova::Engine::GetService<Kestrova::ScriptPlayer>();
        if (!player) return false;
        auto script = std::make_shared<const Kestrova::Script>("E01S01", std::string_view(kStoryStartScript));
        if (!Finish(player->PreloadAndPlayAsync(script))) return false;
        return StepUntil([&] { return player->IsWaitingForInput; });
    }
};

// The 99 game saves and 9 quick saves, made once through the engine's own
// save path; none when a save failed.
const std::string* SavesToCopy() {
    static std::unique_ptr<dwtest::TempDir> kept;
    static bool made = false;
    if (made) return kept ? &kept->path() : nullptr;
    made = true;
    auto folder = std::make_unique<dwtest::TempDir>();
    {
        StoryStartStage stage(nullptr);
        if (!stage.StartStory()) return nullptr;
        auto* state = Kestrova::Engine::GetService<Kestrova::StateManager>();
        if (!state) return nullptr;
        Kestrova::GameStateSlotManager& slots = state->GameStateSlotManager();
        for (int index = 1; index <= slots.SaveSlotLimit; ++index)
            if (!stage.Finish(state->SaveGameAsync(slots.IndexToSaveSlotId(index)))) return nullptr;
        for (int index = 1; index <= slots.QuickSaveSlotLimit; ++index)
            if (!stage.Finish(state->QuickSaveAsync())) return nullptr;
        for (const std::string& file : pf::Files::GetFiles(stage.SaveFolder(), "*.json"))
            pf::Files::Copy(file, pf::Files::Combine(folder->path(), pf::Files::FileName(file)));
    }
    kept = std::move(folder);
    return &kept->path();
}

void RunStartBenchmark(benchmark::State& state, bool withSaves, double& perStart) {
    const std::string* saves = nullptr;
    if (withSaves && !(saves = SavesToCopy())) {
        state.SkipWithError("the saves could not be made");
        return;
    }
    StoryStartStage stage(saves);
    const int found = static_cast<int>(pf::Files::GetFiles(stage.SaveFolder(), "GameSave*.json").size() +
                                       pf::Files::GetFiles(stage.SaveFolder(), "GameQuickSave*.json").size());
    bool failed = false;
    perStart = dwbench::TimedLoop(state, [&] {
        if (!stage.StartStory()) failed = true;
    });
    if (failed) state.SkipWithError("the story did not reach its first line");
    state.counters["saves"] = found;
    state.counters["frames"] = stage.frames;
}

void StartWithoutSaves(benchmark::State& state) {
    double perStart = 0;
    RunStartBenchmark(state, false, perStart);
    withoutSavesRuns.Add(state.iterations(), perStart);
}

void StartWithSaves(benchmark::State& state) {
    double perStart = 0;
    RunStartBenchmark(state, true, perStart);
    const double none = withoutSavesRuns.Median();
    state.counters["ratio_to_none"] = none > 0 ? perStart / none : 0;
}

} // namespace

BENCHMARK(StartWithoutSaves)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(dwbench::Times(15))->ReportAggregatesOnly(true);
BENCHMARK(StartWithSaves)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(dwbench::Times(15))->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
