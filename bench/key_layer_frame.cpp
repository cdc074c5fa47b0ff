// A battle frame with the key layer on beside an empty frame of the same
// engine: the input phase refreshing all 107 bindings (a key, a pad button
// and an axis each, as the base file binds them) and the state machine's
// step, which asks the current controller for its state and runs one pass
// of a plain screen's fourteen handlers, every one reading its binding and
// passing on as nothing is pressed.
//
// Counters: LayerFrame's "ratio_to_empty" is its time per frame over
// EmptyFrame's median (0 when that was filtered out); "bindings" the
// bindings refreshed and "handlers" the handlers run each frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BaselineRuns.h"
#include "core/input/OvikInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "settings/Ingame_StateMachine.h"
#include "settings/input/BaseKeyController.h"

namespace {

constexpr float kKeyBenchStep = 1.f / 60.f;
constexpr int kKeyBenchHandlers = 14;

dwbench::BaselineRuns emptyRuns;

class BenchScreenKeys : public BaseKeyController {
public:
    BenchScreenKeys() {
        for (int i = 0; i < kKeyBenchHandlers; ++i) {
            const auto code = static_cast<OvikActionCode>(static_cast<int>(OvikActionCode::BASIC_SEARCH) + i);
            DefAction(code, [](const OvikInput& input) { return !input.isKeyDown(); });
        }
    }
    IngameState CheckState() override { return IngameState::BASIC; }
};

struct KeyStage {
    pf::Engine engine;
    Ingame_StateMachine* machine = nullptr;
    int bindings = 0;

    explicit KeyStage(bool layer) {
        pf::SetLogEcho(std::getenv("DW_BENCH_LOG") != nullptr);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::Input::Reset();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        using Duskwarden::Input::OvikInputManager;
        OvikInputManager::Clear();
        if (layer) {
            for (OvikActionCode code : PfEnumTable(OvikActionCode{}).Values()) {
                if (code == OvikActionCode::NONE) continue;
                OvikInputManager::SetInput(code, {"Space", "JoystickButton0", "+Horizontal"});
                ++bindings;
            }
            machine = pf::SceneObject::Create("Ingame_StateMachine")->AddComponent<Ingame_StateMachine>();
            machine->Register(IngameState::BASIC, std::make_unique<BenchScreenKeys>());
            machine->SetCurrentState(IngameState::BASIC);
        }
        for (int i = 0; i < 3; ++i) Frame();
    }
    ~KeyStage() {
        Duskwarden::Input::OvikInputManager::Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    void Frame() {
        engine.Step(kKeyBenchStep);
        if (machine) machine->Step();
    }
};

void EmptyFrame(benchmark::State& state) {
    KeyStage stage(false);
    const double perFrame = dwbench::TimedLoop(state, [&stage] { stage.Frame(); });
    emptyRuns.Add(state.iterations(), perFrame);
}

void LayerFrame(benchmark::State& state) {
    KeyStage stage(true);
    if (stage.bindings != 107) {
        state.SkipWithError("not every action is bound");
        return;
    }
    const double perFrame = dwbench::TimedLoop(state, [&stage] { stage.Frame(); });
    const double empty = emptyRuns.Median();
    state.counters["ratio_to_empty"] = empty > 0 ? perFrame / empty : 0;
    state.counters["bindings"] = stage.bindings;
    state.counters["handlers"] = kKeyBenchHandlers;
}

} // namespace

BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayerFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
