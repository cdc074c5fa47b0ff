/*
 * Sends pointer input through the driver and checks which objects the event system picks, in what
 * order they hear of it, and who is left out. Targets carry an Image to be hit and a PointerProbe
 * that appends to one shared log, which a test compares or counts after stepping. Input takes
 * effect only when the fixture steps, so each test moves or taps, steps, then reads; the log must
 * be cleared between phases of one test. RaycastAll and GameObjectAt are also asked directly,
 * without any input.
 */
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
#include "platform/engine/Instantiate.h"

using namespace pf;
using namespace pf::canvas;
using canvastest::CanvasFixture;

namespace {

// One log for all probes. Being static it outlives a single test, so the fixture's constructor
// empties it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Logs each pointer event as the object's name and the event, such as "Front.down", so one vector
// shows the order across several objects.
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
    // The image gives the ray something to hit, and the probe logs what arrives. Later calls under
    // the same parent are drawn on top.
    SceneObject* Target(const std::string& name, SceneObject* parent, Vector2 center, Vector2 size) {
        SceneObject* o = MakeRect(name, parent, center, size);
        o->AddComponent<Image>();
        o->AddComponent<PointerProbe>();
        return o;
    }
    // Steps twice so that the whole tap, from enter to exit, has been dispatched before the log is
    // read.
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
    // The exit closes the list although the pointer never moved: once the tap is over, nothing is
    // hovered any more.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Front.enter", "Front.down", "Front.up", "Front.click",
                                                 "Front.exit"}));
    Heard().clear();
    // Outside the front one, the back one takes it.
    Tap({330, 300});
    // x = 330 is inside the back target's 300 to 500 but left of the front one's 375 to 425.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Back.enter", "Back.down", "Back.up", "Back.click", "Back.exit"}));
}

TEST_F(EventSystemTest, HitOrderFollowsSortingOrderThenDrawingOrder) {
    SceneObject* high = MakeRect("HighCanvas", nullptr, {400, 300}, {800, 600});
    // Without a parent the second canvas is a root of its own, to be ordered against the fixture's
    // canvas.
    high->SetParentObject(nullptr);
    Canvas* second = high->AddComponent<Canvas>();
    Target("OnHigh", high, {400, 300}, {100, 100});
    // The inner call runs first, so Parent exists before Child is made inside it.
    Target("Child", Target("Parent", root, {400, 300}, {100, 100}), {400, 300}, {100, 100});

    // Equal orders: the canvas made later is on top.
    EXPECT_EQ(EventSystem::GameObjectAt({400, 300})->Name(), "OnHigh");
    // The sorting order outweighs the order of creation: the whole second canvas drops beneath the
    // first.
    second->SetSortingOrder(-1);
    auto hits = EventSystem::RaycastAll({400, 300});
    ASSERT_EQ(hits.size(), 3u);
    // Hits come topmost first. A child is drawn over its parent, so it precedes it here.
    EXPECT_EQ(hits[0].gameObject->Name(), "Child");
    EXPECT_EQ(hits[1].gameObject->Name(), "Parent");
    EXPECT_EQ(hits[2].gameObject->Name(), "OnHigh");
}

TEST_F(EventSystemTest, CoveredTargetGetsNoTapUnlessTheCoverLetsRaysThrough) {
    Target("Button", root, {400, 300}, {100, 100});
    // A later sibling as large as the screen, so it lies over the button everywhere.
    SceneObject* cover = Target("Cover", root, {400, 300}, {800, 600});
    Tap({400, 300});
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "Button.click"), 0);
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "Cover.click"), 1);

    Heard().clear();
    // The group acts on the cover's own image too, and the tap falls through to the button.
    cover->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({400, 300});
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "Button.click"), 1);
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "Cover.click"), 0);

    Heard().clear();
    // The group blocks again, which leaves the image's own flag as the only thing that lets the
    // ray through.
    cover->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    cover->GetComponent<Image>()->SetRaycastTarget(false);
    Tap({400, 300});
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "Button.click"), 1);
}

// A panel over a full-screen target, its button at the centre: what hides
// the panel (or the canvas above it) takes the tap away from the button, the
// back target getting it where it stays shown, unless a group below ignores
// the hiding one; a disabled group hides nothing.
TEST_F(EventSystemTest, WhatAGroupOrADisabledCanvasHidesTakesNoTap) {
    struct Case {
        const char* what;
        // A plain function pointer is enough: the lambdas capture nothing and work only on the
        // three objects passed in.
        void (*hide)(SceneObject* holder, SceneObject* panel, SceneObject* button);
        const char* clicked; // "" when nothing takes the tap
    };
    const Case cases[] = {
        {"nothing hidden", [](SceneObject*, SceneObject*, SceneObject*) {}, "Button"},
        {"a group on the panel lets rays through",
         [](SceneObject*, SceneObject* panel, SceneObject*) {
             panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         "Back"},
        {"a disabled group on the panel that would let rays through",
         [](SceneObject*, SceneObject* panel, SceneObject*) {
             auto* group = panel->AddComponent<CanvasGroup>();
             group->SetBlocksRaycasts(false);
             // A disabled group has no say, so its false flag does not reach the button.
             group->SetEnabled(false);
         },
         "Button"},
        {"a disabled canvas on the panel",
         [](SceneObject*, SceneObject* panel, SceneObject*) { panel->AddComponent<Canvas>()->SetEnabled(false); },
         "Back"},
        {"a group ignoring its parents under the hiding one",
         [](SceneObject*, SceneObject* panel, SceneObject* button) {
             panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             // The button's own group cuts it off from the panel's group, so the ray still hits
             // it.
             button->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         "Button"},
        {"the ignoring group disabled again",
         [](SceneObject*, SceneObject* panel, SceneObject* button) {
             panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             auto* own = button->AddComponent<CanvasGroup>();
             own->SetIgnoreParentGroups(true);
             // Once disabled, the button's group no longer shields it, and the panel's flag
             // applies again.
             own->SetEnabled(false);
         },
         "Back"},
        {"a group above the root canvas",
         [](SceneObject* holder, SceneObject*, SceneObject*) {
             // The holder is above both targets, so neither Back nor Button can take the tap.
             holder->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         ""},
        // The inner canvas is still a root (a disabled canvas above counts
        // for nothing), yet what the disabled one holds is hidden.
        {"a disabled canvas above the root canvas",
         [](SceneObject* holder, SceneObject*, SceneObject*) { holder->AddComponent<Canvas>()->SetEnabled(false); },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* holder = SceneObject::Create("Holder");
        // The fixture's root goes under a fresh holder so that a case can act from above the root
        // canvas.
        root->SetParentObject(holder);
        SceneObject* back = Target("Back", root, {400, 300}, {800, 600});
        SceneObject* panel = MakeRect("Panel", root, {400, 300}, {400, 300});
        SceneObject* button = Target("Button", panel, {400, 300}, {100, 100});
        c.hide(holder, panel, button);
        // Cleared after the case is set up, so the counts cover this tap alone.
        Heard().clear();
        Tap({400, 300});
        // Held as a string so that the comparisons below compare text and not pointers.
        const std::string clicked = c.clicked;
        for (const char* name : {"Back", "Button"})
            EXPECT_EQ(std::count(Heard().begin(), Heard().end(), std::string(name) + ".click"), name == clicked ? 1 : 0)
                << name;
        // The direct query must agree with the tap: the same object, or null where nothing was
        // clicked.
        EXPECT_EQ(EventSystem::GameObjectAt({400, 300}),
                  clicked == "Back" ? back : (clicked == "Button" ? button : nullptr));
        // The root is taken out first, or it would go down with the holder and the next case would
        // have no canvas. Button needs no call of its own, being a child of panel.
        root->SetParentObject(nullptr);
        Destroy(holder);
        Destroy(back);
        Destroy(panel);
        Step();
    }
}

TEST_F(EventSystemTest, ReleaseOutsideThePressedTargetIsNoClick) {
    Target("A", root, {200, 300}, {100, 100});
    Target("B", root, {600, 300}, {100, 100});
    Input::Driver().MovePointer({200, 300});
    // Press, move and release are each followed by a step, so they are dispatched one after
    // another.
    Input::Driver().PressMouseButton(0);
    Step();
    Input::Driver().MovePointer({600, 300});
    Step();
    Input::Driver().ReleaseMouseButton(0);
    Step();
    // The up goes to A, where the press began, although the pointer is over B by then. B hears
    // only the enter, and neither gets a click.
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
    // x = 300 is still inside the parent's 250 to 550 but outside the child's 375 to 425, so the
    // parent hears neither an exit nor a second enter.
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
    // Losing interactability drops the selection at once, without a step.
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    Tap({400, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(HeadlessView::Render().find("Button not interactable disabled"), std::string::npos)
        << HeadlessView::Render();

    // Made interactable again so that the inactive object is the only thing left to stop Press.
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
    // Two systems dispatching the same tap would give 2 here.
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "T.click"), 1);
    dispatcher->SetActive(false);
    // Switching off the first system's object hands the role to the second straight away.
    EXPECT_EQ(EventSystem::current(), second->GetComponent<EventSystem>());
}
