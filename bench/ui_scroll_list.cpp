// A 10,000-row recycled list scrolled by injected drags for 600 frames: the
// view, the wrap content's rebinding and the item callbacks, per frame.
// A 300 x 500 vertical view over rows of 100 keeps six items whatever the
// length of the list.
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUIScrollViewItem.h"
#include "ui/widgets/ZuUIWrapContent.h"

namespace {

constexpr int kRows = 10000;
constexpr int kFrames = 600;

// A row that keeps what it shows, as a list item's label would.
class Row : public ZuUIScrollViewItem {
public:
    Row() = default;
    Row(const Row& other) : ZuUIScrollViewItem(other) {}
    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override { shown = std::any_cast<int>(data); }
    int shown = -1;

protected:
    void _Init() override {}
};

struct Scene {
    pf::Engine engine;
    ZuUIScrollView* view = nullptr;
    std::vector<int> rows;

    Scene() {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::Input::Reset();
        pf::Screen::SetSize(1000, 600);
        pf::ui::RegisterUiTypes();
        pf::ui::UiCamera::ResetAll();
        pf::TypeRegistry::Register<Row, ZuUIScrollViewItem>("Row");
        auto* camGo = pf::SceneObject::Create("UICam");
        camGo->transform()->SetPosition(pf::Vector3(0.f, 0.f, -100.f));
        auto* cam = camGo->AddComponent<pf::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(300.f);
        camGo->AddComponent<pf::ui::UiCamera>();

        auto* proto = pf::SceneObject::Create("Row");
        proto->SetActive(false);
        proto->AddComponent<pf::ui::Widget>()->SetDimensions(300, 100);
        proto->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(300.f, 100.f, 0.f));
        proto->AddComponent<Row>();

        auto* viewGo = pf::SceneObject::Create("List");
        viewGo->SetActive(false);
        auto* panel = viewGo->AddComponent<pf::ui::Panel>();
        panel->SetClipping(pf::ui::Clipping::SoftClip);
        panel->SetBaseClipRegion({0.f, 0.f, 300.f, 500.f});
        auto* container = pf::SceneObject::Create("Container");
        container->transform()->SetParent(viewGo->transform(), false);
        container->AddComponent<ZuUIWrapContent>()->itemSize = 100;
        view = viewGo->AddComponent<ZuUIScrollView>();
        view->movement = pf::ui::ScrollView::Movement::Vertical;
        viewGo->SetActive(true);
        view->SetTemplate(proto);
        rows.resize(kRows);
        for (int k = 0; k < kRows; ++k) rows[static_cast<size_t>(k)] = k;
        view->SetData(rows);
        engine.Step(1.f / 60.f);
    }
    ~Scene() { pf::ui::UiCamera::ResetAll(); }

    // Screen (500, 300) is the world origin.
    void Pointer(float worldY) { pf::Input::Driver().MovePointer(pf::Vector2(500.f, 300.f + worldY)); }
};

// 600 frames of drags: 20 upward flicks of 300 px over 24 frames, each
// followed by 6 frames of momentum.
void ScrollRecycledList(benchmark::State& state) {
    Scene scene;
    int pass = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass starts somewhere else in the list, far from its end.
        scene.view->MoveToItemPos((pass++ * 1237) % 9000);
        scene.engine.Step(1.f / 60.f);
        state.ResumeTiming();
        for (int gesture = 0; gesture < 20; ++gesture) {
            scene.Pointer(-150.f);
            pf::Input::Driver().PressMouseButton(0);
            scene.engine.Step(1.f / 60.f);
            for (int i = 1; i < 24; ++i) {
                scene.Pointer(-150.f + 300.f * float(i) / 23.f);
                scene.engine.Step(1.f / 60.f);
            }
            pf::Input::Driver().ReleaseMouseButton(0);
            for (int i = 0; i < 6; ++i) scene.engine.Step(1.f / 60.f);
        }
    }
    state.counters["frames"] = benchmark::Counter(double(state.iterations()) * kFrames);
    // Time per frame, in seconds (printed with its SI prefix, e.g. 90us).
    state.counters["per_frame"] =
        benchmark::Counter(double(state.iterations()) * kFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["items"] = double(scene.view->LiveItems().size());
}

} // namespace

BENCHMARK(ScrollRecycledList)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
