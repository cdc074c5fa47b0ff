#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Selectable.h"
#include "platform/engine/HeadlessView.h"

using namespace pf;
using namespace pf::canvas;
using canvastest::CanvasFixture;

namespace {

std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class PointerProbe : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Heard().push_back(Name() + ".enter"); }
    void OnPointerExit(PointerEventData&) override { Heard().push_back(Name() + ".exit"); }
    void OnPointerDown(PointerEventData&) override { Heard().push_back(Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { Heard().push_back(Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { Heard().push_back(Name() + ".click"); }
};

class EventSystemTest : public CanvasFixture {
protected:
    EventSystemTest() {
        Heard().clear();
        dispatcher = StandaloneInputModule::CreateDispatcher();
        events = dispatcher->GetComponent<EventSystem>();
    }
    SceneObject* Target(const std::string& name, SceneObject* parent, Vector2 center, Vector2 size) {
        SceneObject* o = MakeRect(name, parent, center, size);
        o->AddComponent<Image>();
        o->AddComponent<PointerProbe>();
        return o;
    }
    void Tap(Vector2 at) {
        Input::Driver().Tap(at);
        Step();
        Step();
    }
    SceneObject* dispatcher = nullptr;
    EventSystem* events = nullptr;
};

} // namespace

TEST_F(EventSystemTest, ClickGoesOnlyToTheTopmostTarget) {
    Target("Back", root, {400, 300}, {200, 200});
    Target("Front", root, {400, 300}, {50, 50}); // later sibling: drawn on top
    Tap({400, 300});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Front.enter", "Front.down", "Front.up", "Front.click",
                                                 "Front.exit"}));
    Heard().clear();
    // Outside the front one, the back one takes it.
    Tap({330, 300});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Back.enter", "Back.down", "Back.up", "Back.click", "Back.exit"}));
}

TEST_F(EventSystemTest, HitOrderFollowsSortingOrderThenDrawingOrder) {
    SceneObject* high = MakeRect("HighCanvas", nullptr, {400, 300}, {800, 600});
    high->SetParentObject(nullptr);
    Canvas* second = high->AddComponent<Canvas>();
    Target("OnHigh", high, {400, 300}, {100, 100});
    Target("Child", Target("Parent", root, {400, 300}, {100, 100}), {400, 300}, {100, 100});

    // Equal orders: the canvas made later is on top.
    EXPECT_EQ(EventSystem::GameObjectAt({400, 300})->Name(), "OnHigh");
    second->SetSortingOrder(-1);
    auto hits = EventSystem::RaycastAll({400, 300});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->Name(), "Child");
    EXPECT_EQ(hits[1].gameObject->Name(), "Parent");
    EXPECT_EQ(hits[2].gameObject->Name(), "OnHigh");
}

TEST_F(EventSystemTest, CoveredTargetGetsNoTapUnlessTheCoverLetsRaysThrough) {
    Target("Button", root, {400, 300}, {100, 100});
    SceneObject* cover = Target("Cover", root, {400, 300}, {800, 600});
    Tap({400, 300});
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "Button.click"), 0);
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "Cover.click"), 1);

    Heard().clear();
    cover->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({400, 300});
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "Button.click"), 1);
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "Cover.click"), 0);

    Heard().clear();
    cover->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    cover->GetComponent<Image>()->SetRaycastTarget(false);
    Tap({400, 300});
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "Button.click"), 1);
}

TEST_F(EventSystemTest, ReleaseOutsideThePressedTargetIsNoClick) {
    Target("A", root, {200, 300}, {100, 100});
    Target("B", root, {600, 300}, {100, 100});
    Input::Driver().MovePointer({200, 300});
    Input::Driver().PressMouseButton(0);
    Step();
    Input::Driver().MovePointer({600, 300});
    Step();
    Input::Driver().ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A.enter", "A.down", "A.exit", "B.enter", "A.up"}));
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_EQ(events->ObjectUnderPointer()->Name(), "B");
}

TEST_F(EventSystemTest, HoverEntersParentsFirstAndExitsOnlyWhatWasLeft) {
    SceneObject* parent = Target("Parent", root, {400, 300}, {300, 300});
    Target("Child", parent, {400, 300}, {50, 50});
    Input::Driver().MovePointer({400, 300});
    Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Parent.enter", "Child.enter"}));
    Heard().clear();
    Input::Driver().MovePointer({300, 300});
    Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Child.exit"}));
    Heard().clear();
    Input::Driver().MovePointer({10, 10});
    Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Parent.exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ButtonClickRaisesOnClickOnlyWhenInteractableAndSelectsIt) {
    SceneObject* o = MakeRect("Ok", root, {400, 300}, {100, 50});
    o->AddComponent<Image>();
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    Tap({400, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events->currentSelectedGameObject(), o);

    button->SetInteractable(false);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    Tap({400, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(HeadlessView::Render().find("Button not interactable disabled"), std::string::npos)
        << HeadlessView::Render();

    button->SetInteractable(true);
    o->SetActive(false);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, OnlyTheFirstEnabledEventSystemDispatches) {
    SceneObject* second = StandaloneInputModule::CreateDispatcher("Second");
    EXPECT_EQ(EventSystem::current(), events);
    Target("T", root, {400, 300}, {100, 100});
    Tap({400, 300});
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "T.click"), 1);
    dispatcher->SetActive(false);
    EXPECT_EQ(EventSystem::current(), second->GetComponent<EventSystem>());
}
