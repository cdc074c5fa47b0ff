// A frame of the canvas UI with the pointer moving over a shown panel of 100
// widgets (10 of them buttons), beside the same frame with a large panel
// hidden on the same canvas: the 5,000 widgets of bench/ui_hit_test.cpp, 50
// panels of 100 with every tenth a button, under a canvas group at alpha 0
// that lets rays through, as the story's panels hide. The hidden panel is
// neither hit-tested nor looked at by the canvas pass, so both frames should
// cost the same.
//
// Counters: HiddenPanelFrame's "ratio_to_bare" is its time over BareFrame's
// median (0 when that was filtered out); "widgets" counts the graphics of
// the scene. Numbers from a sanitizer build say little: compare in a
// RelWithDebInfo build without DW_SANITIZE.
#include <benchmark/benchmark.h>

#include "bench/Brief.h"
#include "bench/BaselineRuns.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Image.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr float kCanvasFrame = 1.f / 60.f;
constexpr int kHiddenPanels = 50;
constexpr int kWidgetsPerPanel = 100;

dwbench::BaselineRuns bareFrameRuns;

class CanvasFrameStage {
public:
    explicit CanvasFrameStage(bool withHiddenPanel) {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Screen::SetSize(1000, 600);
        pf::canvas::RegisterCanvasTypes();
        pf::canvas::StandaloneInputModule::CreateDispatcher();
        canvas_ = pf::SceneObject::CreateUI("Canvas");
        canvas_->AddComponent<pf::canvas::Canvas>();
        engine_.Step(kCanvasFrame);
        Panel(canvas_, "Shown");
        if (withHiddenPanel) {
            pf::SceneObject* hidden = Child(canvas_, "Hidden", {500.f, 300.f}, {1000.f, 600.f});
            auto* group = hidden->AddComponent<pf::canvas::CanvasGroup>();
            group->SetAlpha(0.f);
            group->SetBlocksRaycasts(false);
            group->SetInteractable(false);
            for (int p = 0; p < kHiddenPanels; ++p) Panel(hidden, "Panel");
        }
        engine_.Step(kCanvasFrame);
    }

    // One frame with the pointer a button further along the shown grid.
    void Frame() {
        const int at = frame_++ % kWidgetsPerPanel;
        pf::Input::Driver().MovePointer({50.f + 100.f * float(at % 10), 30.f + 60.f * float(at / 10)});
        engine_.Step(kCanvasFrame);
    }

    static std::size_t Widgets() { return pf::canvas::Graphic::EnabledGraphics().size(); }

private:
    static pf::SceneObject* Child(pf::SceneObject* parent, const char* name, pf::Vector2 center, pf::Vector2 size) {
        pf::SceneObject* o = pf::SceneObject::CreateUI(name);
        o->SetParentObject(parent);
        auto* rect = static_cast<pf::RectTransform*>(o->transform());
        rect->SetLocalScale({1.f, 1.f, 1.f});
        rect->SetSizeDelta(size);
        pf::Vector3 local = parent->transform()->InverseTransformPoint({center.x, center.y, 0.f});
        rect->SetLocalPosition({local.x, local.y, 0.f});
        return o;
    }

    // A 10 x 10 grid of 80 x 50 widgets over the whole screen.
    static void Panel(pf::SceneObject* parent, const char* name) {
        pf::SceneObject* panel = Child(parent, name, {500.f, 300.f}, {1000.f, 600.f});
        for (int i = 0; i < kWidgetsPerPanel; ++i) {
            pf::SceneObject* widget =
                Child(panel, "W", {50.f + 100.f * float(i % 10), 30.f + 60.f * float(i / 10)}, {80.f, 50.f});
            widget->AddComponent<pf::canvas::Image>();
            if (i % 10 == 0) widget->AddComponent<pf::canvas::Button>();
        }
    }

    pf::Engine engine_;
    pf::SceneObject* canvas_ = nullptr;
    long frame_ = 0;
};

void BareFrame(benchmark::State& state) {
    CanvasFrameStage stage(false);
    const double perFrame = dwbench::TimedLoop(state, [&] { stage.Frame(); });
    bareFrameRuns.Add(state.iterations(), perFrame);
    state.counters["widgets"] = static_cast<double>(CanvasFrameStage::Widgets());
}

void HiddenPanelFrame(benchmark::State& state) {
    CanvasFrameStage stage(true);
    const double perFrame = dwbench::TimedLoop(state, [&] { stage.Frame(); });
    const double bare = bareFrameRuns.Median();
    state.counters["ratio_to_bare"] = bare > 0 ? perFrame / bare : 0;
    state.counters["widgets"] = static_cast<double>(CanvasFrameStage::Widgets());
}

} // namespace

BENCHMARK(BareFrame)->Unit(benchmark::kMicrosecond)->Repetitions(dwbench::Times(9))->ReportAggregatesOnly(true);
BENCHMARK(HiddenPanelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(dwbench::Times(9))->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
