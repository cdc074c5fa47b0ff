// A printed line of a long story: the print command's whole way (the active
// printer's text and reveal, the wait for input, the backlog's new entry) run
// frame by frame until the line waits for the player, with the stock backlog
// already holding 999 entries (PrintLineAfter5000: 5,000 entries, to show
// the cost flat). PrintFirstLine is the same line printed with an empty
// backlog, in the same run. Each run prints one line on a stage of
// its own (the backlog grows with every line), so both repeat many times and
// report their medians.
//
// Counters: PrintThousandthLine's and PrintLineAfter5000's "ratio_to_first" is its time over
// PrintFirstLine's median (0 when that was filtered out), what a full backlog
// adds to a line; "entries" is the backlog's size before the line. Numbers from a sanitizer build say little:
// compare in a RelWithDebInfo build without DW_SANITIZE.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/Brief.h"
#include "bench/BaselineRuns.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/backlog/BacklogPanel.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/ui/UIManager.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/commands/engine/PrintText.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/script/ScriptPlayer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kStoryPrintStep = 1.f / 60.f;
constexpr int kStoryPrintFrameLimit = 600;
const char* const kStoryPrintLine = "The wind took the ash from the road, and a bell rang twice below the walls.";

dwbench::BaselineRuns firstLineRuns;

// The story engine as the application registers it, with the stock backlog,
// printing at full speed (the reveal takes one frame).
struct StoryPrintStage {
    dwtest::TempDir data;
    pf::Engine engine;
    Kestrova::BacklogPanel* backlog = nullptr;
    bool ready = false;

    StoryPrintStage() {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Application::SetPersistentDataPath(data.path());
        Kestrova::ServiceTable::Clear();
        pf::canvas::RegisterCanvasTypes();
        engine.Step(kStoryPrintStep);
        RegisterStoryEngine();
        RegisterStoryActors();
        RegisterStoryCommands();
        Kestrova::BacklogPanel::RegisterStockTemplate();
        // The start reads its configuration off the main thread: real time.
        pf::Task<void> start = Kestrova::RuntimeInitializer::InitializeAsync();
        if (!dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }, 10) ||
            !start.IsCompletedSuccessfully())
            return;
        Kestrova::Engine::GetService<Kestrova::TextPrinterManager>()->SetPrintSpeed(1);
        backlog = dynamic_cast<Kestrova::BacklogPanel*>(
            Kestrova::Engine::GetService<Kestrova::UIManager>()->GetUI<Kestrova::IBacklogUI>());
        ready = backlog != nullptr;
    }
    ~StoryPrintStage() {
        Kestrova::Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(kStoryPrintStep);
        Kestrova::ServiceTable::Clear();
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Input::Reset();
    }

    template <class T>
    bool Finish(const pf::Task<T>& task) {
        for (int i = 0; i < kStoryPrintFrameLimit && !task.IsCompleted(); ++i) engine.Step(kStoryPrintStep);
        return task.IsCompleted();
    }

    // One line printed until it waits, then the wait ended as a tap would.
    bool PrintLine() {
        auto print = std::make_shared<Kestrova::PrintText>();
        print->Text.Assign(kStoryPrintLine);
        print->ActorId.Assign("Zividu");
        if (!Finish(print->ExecuteAsync())) return false;
        Kestrova::Engine::GetService<Kestrova::ScriptPlayer>()->SetWaitingForInputActive(false);
        return true;
    }
};

void RunPrintBenchmark(benchmark::State& state, int entries, double& perLine) {
    StoryPrintStage stage;
    if (!stage.ready) {
        state.SkipWithError("the story engine or its backlog did not start");
        return;
    }
    for (int i = 0; i < entries; ++i)
        stage.backlog->AddMessage("Line " + std::to_string(i) + " of the story so far.", "Tovu", "");
    stage.engine.Step(kStoryPrintStep);
    bool failed = false;
    perLine = dwbench::TimedLoop(state, [&] {
        if (!stage.PrintLine()) failed = true;
    });
    if (failed) state.SkipWithError("a line did not finish printing");
    state.counters["entries"] = entries;
}

void PrintFirstLine(benchmark::State& state) {
    double perLine = 0;
    RunPrintBenchmark(state, 0, perLine);
    firstLineRuns.Add(state.iterations(), perLine);
}

void PrintAfterEntries(benchmark::State& state, int entries) {
    double perLine = 0;
    RunPrintBenchmark(state, entries, perLine);
    const double first = firstLineRuns.Median();
    state.counters["ratio_to_first"] = first > 0 ? perLine / first : 0;
}

// A brief run fills a short backlog: the checks are the same.
void PrintThousandthLine(benchmark::State& state) { PrintAfterEntries(state, dwbench::BriefOr(10, 999)); }
void PrintLineAfter5000(benchmark::State& state) { PrintAfterEntries(state, dwbench::BriefOr(50, 5000)); }

} // namespace

BENCHMARK(PrintFirstLine)->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(dwbench::Times(31))->ReportAggregatesOnly(true);
BENCHMARK(PrintThousandthLine)->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(dwbench::Times(31))->ReportAggregatesOnly(true);
BENCHMARK(PrintLineAfter5000)->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(dwbench::Times(31))->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
