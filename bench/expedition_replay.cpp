// The replayed expedition battles played headless, beside as many frames of
// the same engine with an empty scene, in the same run: battles per second,
// and what a battle frame costs over the engine's own frame. The battles are
// the replay tests' rows (tests/expedition/ReplayRows.h): the sample
// content's rows, the real battle controller, card maker, skill engine and
// computer team on the expedition scene's bus, nobody signed in, so nothing
// is sent to a server.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "data/DataRegistration.h"
#include "expedition/battle/ExpeditionBattleRegistration.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/expedition/ReplayRows.h"
#include "tests/expedition/ReplayRun.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace dwtest::replay;

constexpr int kPvE = 8;

void StartOnEmptyScene() {
    pf::SetLogEcho(std::getenv("DW_BENCH_LOG") != nullptr);
    pf::Time::Reset();
    pf::Time::UseManualClock();
    pf::Time::SetFixedDeltaTime(ReplayBattle::kFrame);
    pf::SceneManager::ClearBuildList();
    pf::SceneManager::RegisterScene(0, "Empty", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(0);
}

// Frames one pass over the rows takes, measured once so the empty-scene
// benchmark steps as many.
std::int64_t replayFrames = 0;

void BM_ReplayBattles(benchmark::State& state) {
    pf::Engine engine;
    StartOnEmptyScene();
    RegisterData();
    RegisterExpeditionBattle();
    LoadReplayContent();
    pf::SceneManager::RegisterScene(kPvE, "PvE", [](pf::Scene& scene) {
        BuildExpeditionSceneWith(scene, ExpeditionSceneOptions::WithoutScreens());
    });
    pf::SceneManager::LoadScene(kPvE);
    engine.Step(ReplayBattle::kFrame);
    if (!Duskwarden::PvE::ZuPvEScene::p_sGameManager()) {
        state.SkipWithError("the expedition scene has no run manager");
        return;
    }
    ReplayBattle battle([&engine] { engine.Step(ReplayBattle::kFrame); });
    std::int64_t battles = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (const ReplayRow& row : ReplayRows()) {
            const ReplayResult result = battle.Run(row);
            benchmark::DoNotOptimize(result.turns);
            if (std::getenv("DW_BENCH_LOG"))
                std::fprintf(stderr, "%s: %s after %d turns, %d frames\n", row.name, result.winner.c_str(),
                             result.turns, result.frames);
            frames += result.frames;
            ++battles;
        }
    }
    if (state.iterations() > 0) replayFrames = frames / static_cast<std::int64_t>(state.iterations());
    state.counters["battles_per_s"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    state.counters["frames_per_pass"] = static_cast<double>(replayFrames);
    state.SetItemsProcessed(frames);
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
}
BENCHMARK(BM_ReplayBattles)->Unit(benchmark::kMillisecond);

// As many frames as one pass of the rows took, on an empty scene.
void BM_EmptySceneFrames(benchmark::State& state) {
    pf::Engine engine;
    StartOnEmptyScene();
    const std::int64_t frames = replayFrames > 0 ? replayFrames : 1000;
    for (auto _ : state)
        for (std::int64_t i = 0; i < frames; ++i) engine.Step(ReplayBattle::kFrame);
    state.counters["frames_per_pass"] = static_cast<double>(frames);
    state.SetItemsProcessed(state.iterations() * frames);
}
BENCHMARK(BM_EmptySceneFrames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
