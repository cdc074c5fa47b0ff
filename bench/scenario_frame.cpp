// A frame of the scenario interpreter with 50 lines of 4 running jobs each
// beside a frame of the same interpreter with nothing to play, in the same
// run: what a busy scenario costs the frame over the engine's own work (the
// batch walk, the pooled contexts, each job's update).
//
// The jobs are a method of the bench's own that never finishes and reads one
// parameter and one switch every update, as the stock waits and fades do; so
// every frame does the same work and no line ever moves on.
//
// Counters: BusyFrame's "ratio_to_idle" is its time per frame over
// IdleFrame's median (0 when that was filtered out); "contexts" the job contexts in use.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BaselineRuns.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioMethod.h"
#include "tutorial/scenario/ScenarioRegistration.h"

namespace {

constexpr float kScenarioBenchStep = 1.f / 60.f;
constexpr int kScenarioBenchLines = 50;
constexpr int kScenarioBenchJobsPerLine = 4;

dwbench::BaselineRuns idleRuns;

class BenchHold : public Scenario::ScenarioMethod {
public:
    std::string GetID() const override { return "benchHold"; }
    bool IsBlockMethod() const override { return false; }
    bool Update(Scenario::JobContext& context) override {
        // What a timed method reads each frame: its length and the switch it may wait on.
        benchmark::DoNotOptimize(context.GetValue<std::int32_t>("ms"));
        return context.p_manager().GetSwitch("go") == "done";
    }
};

struct ScenarioStage {
    pf::Engine engine;
    Scenario::ScenarioManager* manager = nullptr;

    explicit ScenarioStage(int lines) {
        pf::SetLogEcho(std::getenv("DW_BENCH_LOG") != nullptr);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Scenario", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        RegisterScenario();
        Scenario::ScenarioMethodGroups::Add<BenchHold>(std::string(Scenario::ScenarioMethodGroups::kBaseGroup));
        manager = pf::SceneObject::Create("Scenario")->AddComponent<Scenario::ScenarioManager>();
        std::string jobs;
        for (int j = 0; j < kScenarioBenchJobsPerLine; ++j) jobs += "<benchHold ms='" + std::to_string(100 * (j + 1)) + "'/>";
        for (int i = 0; i < lines; ++i)
            manager->BindQueue(std::make_shared<Scenario::JobQueue>("<contents>" + jobs + "</contents>"));
        for (int i = 0; i < 3; ++i) engine.Step(kScenarioBenchStep);
    }
    ~ScenarioStage() {
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
};

void IdleFrame(benchmark::State& state) {
    ScenarioStage stage(0);
    const double perFrame = dwbench::TimedLoop(state, [&stage] { stage.engine.Step(kScenarioBenchStep); });
    idleRuns.Add(state.iterations(), perFrame);
}

void BusyFrame(benchmark::State& state) {
    ScenarioStage stage(kScenarioBenchLines);
    if (stage.manager->ContextCount() < kScenarioBenchLines * kScenarioBenchJobsPerLine) {
        state.SkipWithError("the lines' jobs did not all start");
        return;
    }
    const double perFrame = dwbench::TimedLoop(state, [&stage] { stage.engine.Step(kScenarioBenchStep); });
    const double idle = idleRuns.Median();
    state.counters["ratio_to_idle"] = idle > 0 ? perFrame / idle : 0;
    state.counters["contexts"] = stage.manager->ContextCount();
}

} // namespace

BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
