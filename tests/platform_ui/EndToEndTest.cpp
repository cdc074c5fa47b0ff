// The kit's parts together, driven by injected touches through the UI
// camera: a horizontal scroll view dragged by its items, its recycling list,
// and a button inside it.
#include "tests/support/InputFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/Physics.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WrapContent.h"

using namespace pf;
using namespace pf::ui;

namespace {

class EndToEndTest : public uiinput::InputFixture {
protected:
    // A 300 x 100 clipped view centred on the origin (world x -150..150).
    ScrollView* MakeView() {
        panel = MakePanel("View", 1);
        panel->SetClipping(Clipping::SoftClip);
        panel->clipSoftness = {0.f, 0.f};
        panel->SetBaseClipRegion({0.f, 0.f, 300.f, 100.f});
        view = panel->gameObject()->AddComponent<ScrollView>();
        view->movement = ScrollView::Movement::Horizontal;
        return view;
    }
    // `count` 100 x 100 draggable items under `parent`, at x = x0 + 100 i.
    std::vector<SceneObject*> MakeItems(SceneObject* parent, int count, float x0) {
        std::vector<SceneObject*> items;
        for (int i = 0; i < count; ++i) {
            std::string name = "Item" + std::to_string(i);
            Widget* w = MakeHit(name.c_str(), parent, x0 + 100.f * float(i), 0.f, 1);
            w->gameObject()->AddComponent<DragScrollView>();
            items.push_back(w->gameObject());
        }
        return items;
    }
    float PanelX() const { return panel->transform()->LocalPosition().x; }
    // A finger dragged from one world x to another in `steps` equal moves,
    // one frame each.
    void DragFinger(float fromX, float toX, int steps, bool release = true) {
        Input::Driver().TouchBegin(0, Screen(fromX, 0));
        Step();
        for (int i = 1; i <= steps; ++i) {
            Input::Driver().TouchMove(0, Screen(fromX + (toX - fromX) * float(i) / float(steps), 0));
            Step();
            afterMove();
        }
        if (release) {
            Input::Driver().TouchEnd(0);
            Step();
        }
    }
    std::function<void()> afterMove = [] {};

    Panel* panel = nullptr;
    ScrollView* view = nullptr;
};

TEST_F(EndToEndTest, DraggedViewFollowsTheFingerCoastsAndSpringsBack) {
    MakeView();
    MakeItems(panel->gameObject(), 5, -100.f);  // content -150..350: it can move 200 to the left
    Step();

    // Past the touch drag threshold (40) the drag starts where the finger is,
    // then the content follows it one to one.
    Input::Driver().TouchBegin(0, Screen(0, 0));
    Step();
    Input::Driver().TouchMove(0, Screen(-50, 0));
    Step();
    EXPECT_FLOAT_EQ(PanelX(), 0.f);
    EXPECT_TRUE(view->isDragging());
    for (float x : {-80.f, -110.f}) {
        Input::Driver().TouchMove(0, Screen(x, 0));
        Step();
        EXPECT_NEAR(PanelX(), x + 50.f, 1e-3f);
    }
    // The clip region stays put on screen while the content moves.
    EXPECT_NEAR(panel->ClipOffset().x, 60.f, 1e-3f);
    Input::Driver().TouchEnd(0);
    Step();
    float released = PanelX();
    Step(5);
    EXPECT_LT(PanelX(), released - 1.f) << "momentum keeps it moving";
    Step(240);
    float rest = PanelX();
    Step(10);
    EXPECT_FLOAT_EQ(PanelX(), rest) << "the momentum dies out";
    EXPECT_GT(rest, -200.f);

    // Dragged past the left edge it follows at half speed and springs back
    // to the edge once let go.
    float start = PanelX();
    DragFinger(0.f, 300.f, 10);
    EXPECT_GT(PanelX(), 0.f);
    EXPECT_LT(PanelX() - start, 300.f - 40.f);
    Step(300);
    EXPECT_NEAR(PanelX(), 0.f, 0.5f);
    EXPECT_NEAR(panel->ClipOffset().x, 0.f, 0.5f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EndToEndTest, WrapContentRecyclesItemsWhileDragged) {
    MakeView();
    auto* content = SceneObject::Create("Wrap");
    content->transform()->SetParent(panel->transform(), false);
    content->transform()->SetLocalPosition({-100.f, 0.f, 0.f});
    auto items = MakeItems(content, 5, 0.f);
    auto* wrap = content->AddComponent<WrapContent>();
    wrap->cullContent = false;
    std::vector<std::pair<std::string, int>> bound;
    wrap->onInitializeItem = [&](SceneObject* go, int, int realIndex) { bound.emplace_back(go->Name(), realIndex); };
    Step();
    bound.clear();

    // After every move the five items sit 100 apart, none further than half
    // their span (250) from the view's centre, each reported at its place.
    afterMove = [&] {
        std::set<int> places;
        float centre = content->transform()->InverseTransformPoint(Vector3::zero).x;
        for (SceneObject* it : items) {
            float x = it->transform()->LocalPosition().x;
            EXPECT_FLOAT_EQ(x, std::round(x / 100.f) * 100.f) << it->Name();
            EXPECT_LE(std::fabs(x - centre), 250.f + 1e-3f) << it->Name();
            places.insert(int(std::round(x / 100.f)));
        }
        ASSERT_EQ(places.size(), 5u);
        EXPECT_EQ(*places.rbegin() - *places.begin(), 4);
    };
    // 20 px a frame; the drag starts on the third move (past 40 px), so the
    // content moves 18 x 20 = 360 px.
    DragFinger(100.f, -320.f, 21, false);
    EXPECT_NEAR(PanelX(), -360.f, 1e-3f);
    // At start the list centres on the view, so item 4 waits on the left
    // (at -1). The view's centre is now at 460 in the list: item 4, then
    // items 0..2 left on the left and came back on the right, in order.
    std::vector<std::pair<std::string, int>> expected = {{"Item4", 4}, {"Item0", 5}, {"Item1", 6}, {"Item2", 7}};
    EXPECT_EQ(bound, expected);
    for (auto& [name, place] : bound)
        EXPECT_FLOAT_EQ(content->transform()->Find(name)->LocalPosition().x, 100.f * float(place)) << name;

    // The recycled items are hit where they now are (world x = list x - 460).
    EXPECT_EQ(UiCamera::Raycast(Screen(-80.f, 0.f)), content->transform()->Find("Item4")->gameObject());
    EXPECT_EQ(UiCamera::Raycast(Screen(20.f, 0.f)), content->transform()->Find("Item0")->gameObject());
    Input::Driver().TouchEnd(0);
    Step();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EndToEndTest, ButtonInTheViewClicksOnATapButNotWhenThePressBecameADrag) {
    MakeView();
    auto items = MakeItems(panel->gameObject(), 5, -100.f);
    int clicks = 0;
    auto* button = items[1]->AddComponent<Button>();  // at world x 0
    EventDelegate::Add(button->onClick, EventDelegate([&] { ++clicks; }));
    Step();

    struct Case {
        const char* what;
        float toX;
        int clicks;
    } cases[] = {
        {"tap", 0.f, 1},
        {"small wobble", -8.f, 1},
        {"drag", -120.f, 0},
    };
    for (const auto& c : cases) {
        clicks = 0;
        float before = PanelX();
        DragFinger(0.f, c.toX, 4);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        if (c.clicks == 0) {
            EXPECT_LT(PanelX(), before) << c.what;
        }
        Step(300);
        view->ResetPosition();
        Step();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The camera's hit test keeps a copy of the scene's colliders: every change
// to the scene shows in the next hit, as a plain ray cast sees it.
TEST_F(EndToEndTest, HitTestFollowsSceneChanges) {
    Panel* p = MakePanel("P", 0);
    Widget* a = MakeHit("A", p->gameObject(), 0, 0, 1);
    Step();
    auto top = [&](float x, float y) {
        SceneObject* go = UiCamera::Raycast(Screen(x, y));
        return go ? go->Name() : std::string("none");
    };
    SceneObject* b = nullptr;
    struct Case {
        const char* what;
        std::function<void()> change;
        float x, y;
        const char* expected;
    } cases[] = {
        {"start", [] {}, 0, 0, "A"},
        {"moved", [&] { a->transform()->SetLocalPosition({200.f, 0.f, 0.f}); }, 200, 0, "A"},
        {"old place empty", [] {}, 0, 0, "none"},
        {"parent moved", [&] { p->transform()->SetLocalPosition({0.f, 100.f, 0.f}); }, 200, 100, "A"},
        {"rotated 90 degrees", [&] {
             a->transform()->SetLocalScale({2.f, 1.f, 1.f});
             a->transform()->SetLocalEulerAngles({0.f, 0.f, 90.f});
         }, 200, 190, "A"},
        {"new object above", [&] { b = MakeHit("B", p->gameObject(), 200, 0, 5)->gameObject(); }, 200, 100, "B"},
        {"collider disabled", [&] { b->GetComponent<BoxCollider>()->SetEnabled(false); }, 200, 100, "A"},
        {"collider enabled", [&] { b->GetComponent<BoxCollider>()->SetEnabled(true); }, 200, 100, "B"},
        {"object inactive", [&] { b->SetActive(false); }, 200, 100, "A"},
        {"reparented to the root", [&] {
             b->SetActive(true);
             b->transform()->SetParent(root->transform(), false);
             b->transform()->SetLocalPosition({-300.f, -200.f, 0.f});
         }, -300, -200, "B"},
        {"collider added elsewhere", [&] {
             b->transform()->SetParent(p->transform(), false);
             b->transform()->SetLocalPosition({-300.f, 0.f, 0.f});
             root->AddComponent<BoxCollider>()->SetSize({50.f, 50.f, 0.f});
         }, 0, 0, "Root"},
        {"layer masked out", [&] { root->SetLayer(5); uiCam->eventReceiverMask = ~(1u << 5); }, 0, 0, "none"},
        {"destroyed", [&] {
             uiCam->eventReceiverMask = 0xFFFFFFFFu;
             Destroy(b);
         }, -300, 100, "none"},
    };
    for (const auto& c : cases) {
        c.change();
        Step();
        EXPECT_EQ(top(c.x, c.y), c.expected) << c.what;
        // A plain ray cast agrees on whether anything is there.
        Ray ray = cam->ScreenPointToRay(Vector3(Screen(c.x, c.y).x, Screen(c.x, c.y).y, 0.f));
        bool any = false;
        for (const RaycastHit& h : Physics::RaycastAll(ray, 1000.f, cam->CullingMask() & uiCam->eventReceiverMask))
            any = any || h.collider.Get();
        EXPECT_EQ(any, std::string(c.expected) != "none") << c.what;
    }
}

} // namespace
