// A pointer move and a press/release over 5,000 widgets with colliders in 50
// panels: the UI camera's hit test and event sending, per input event.
#include <benchmark/benchmark.h>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"

namespace {

constexpr int kPanels = 50;
constexpr int kPerPanel = 100;

struct Scene {
    pf::Engine engine;
    Scene() {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::Input::Reset();
        pf::Screen::SetSize(1000, 600);
        pf::ui::RegisterUiTypes();
        pf::ui::UiCamera::ResetAll();
        auto* camGo = pf::SceneObject::Create("UICam");
        camGo->transform()->SetPosition(pf::Vector3(0.f, 0.f, -100.f));
        auto* cam = camGo->AddComponent<pf::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(300.f);
        camGo->AddComponent<pf::ui::UiCamera>();
        // A 10 x 10 grid of 80 x 50 buttons per panel, every panel over the same
        // screen, so each pointer position has 50 candidate hits to sort.
        for (int p = 0; p < kPanels; ++p) {
            auto* panelGo = pf::SceneObject::Create("Panel");
            panelGo->AddComponent<pf::ui::Panel>()->SetDepth(p);
            for (int i = 0; i < kPerPanel; ++i) {
                auto* go = pf::SceneObject::Create("W");
                go->transform()->SetParent(panelGo->transform(), false);
                go->transform()->SetLocalPosition(
                    pf::Vector3(-450.f + 100.f * float(i % 10), -270.f + 60.f * float(i / 10), 0.f));
                auto* w = go->AddComponent<pf::ui::Widget>();
                w->SetDimensions(80, 50);
                w->SetDepth(i);
                go->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(80.f, 50.f, 0.f));
                if (i % 10 == 0) go->AddComponent<pf::ui::Button>();
            }
        }
        engine.Step(1.f / 60.f);
    }
};

// The k-th of 100 points spread over the panels, so successive events hit different widgets.
pf::Vector2 GridPoint(int k) { return {50.f + 100.f * float(k % 10), 30.f + 60.f * float((k / 10) % 10)}; }

void PointerMoveThenTap(benchmark::State& state) {
    Scene scene;
    int k = 0;
    for (auto _ : state) {
        const pf::Vector2 point = GridPoint(k++);
        pf::Input::Driver().MovePointer(point);
        scene.engine.Step(1.f / 60.f);
        pf::Input::Driver().PressMouseButton(0);
        scene.engine.Step(1.f / 60.f);
        pf::Input::Driver().ReleaseMouseButton(0);
        scene.engine.Step(1.f / 60.f);
    }
    // Three input events (move, press, release) per iteration.
    state.SetItemsProcessed(state.iterations() * 3);
    pf::ui::UiCamera::ResetAll();
}

// The hit test alone (no frame), as the camera runs it for each event.
void HitTestOnly(benchmark::State& state) {
    Scene scene;
    int k = 0;
    for (auto _ : state) {
        const pf::Vector2 point = GridPoint(k++);
        benchmark::DoNotOptimize(pf::ui::UiCamera::Raycast(point));
    }
    pf::ui::UiCamera::ResetAll();
}

void EmptyFrame(benchmark::State& state) {
    Scene scene;
    pf::Input::Driver().MovePointer(pf::Vector2(-10.f, -10.f));  // off screen: no hit test
    for (auto _ : state) scene.engine.Step(1.f / 60.f);
    pf::ui::UiCamera::ResetAll();
}

} // namespace

BENCHMARK(PointerMoveThenTap)->Unit(benchmark::kMicrosecond);
BENCHMARK(HitTestOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
