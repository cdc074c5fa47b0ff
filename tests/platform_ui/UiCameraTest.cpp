/*
 * Feeds mouse, touch and simulated input to the UI camera and checks which object is hit and which
 * events it gets, in which order. Hit builds a hit area with a Recorder, and TakeLog returns and
 * empties what the recorders wrote. An entry such as "Left:Click@-1" holds the object's name, the
 * event and the pointer id. Driver input takes effect at the next Step, while the Simulate calls
 * deliver their events before they return.
 */
#include "tests/support/InputFixture.h"

#include "platform/ui/EventListener.h"

using namespace pf;
using namespace pf::ui;
using uiinput::Recorder;
using uiinput::Strings;

namespace {

class UiCameraTest : public uiinput::InputFixture {
protected:
    // Returns the object rather than the widget, since the tests compare it with hits, hover and
    // selection.
    SceneObject* Hit(const char* name, SceneObject* parent, float x, float y, int depth) {
        Widget* w = MakeHit(name, parent, x, y, depth);
        w->gameObject()->AddComponent<Recorder>();
        return w->gameObject();
    }
    void MouseDown(Vector2 p) {
        // The pointer moves before the button goes down and both are handled in the same Step, so
        // the press counts at p and not at the pointer's old place.
        Input::Driver().MovePointer(p);
        Input::Driver().PressMouseButton(0);
        Step();
    }
    void MouseUp(Vector2 p) {
        Input::Driver().MovePointer(p);
        // The release comes in the same frame as the move. A test that wants the camera to see the
        // move while the button is held must Step in between.
        Input::Driver().ReleaseMouseButton(0);
        Step();
    }
};

// One stack of overlapping hit areas per column; each row says which object
// a pointer over that column must reach.
TEST_F(UiCameraTest, TopHitFollowsDepthPanelsAndFilters) {
    Panel* p0 = MakePanel("P0", 0);
    Panel* p1 = MakePanel("P1", 1);
    SceneObject* a = p0->gameObject();
    // x = -400: widget depth decides inside one panel.
    Hit("A_low", a, -400, 0, 1);
    Hit("A_high", a, -400, 0, 5);
    // x = -250: the panel's depth outweighs any widget depth below 1000.
    Hit("B_deep", a, -250, 0, 50);
    Hit("B_panel1", p1->gameObject(), -250, 0, 0);
    // x = -100: a disabled collider on top is not hit.
    Hit("C_low", a, -100, 0, 1);
    Hit("C_off", a, -100, 0, 9)->GetComponent<BoxCollider>()->SetEnabled(false);
    // x = 50: an inactive object on top is not hit.
    Hit("D_low", a, 50, 0, 1);
    // Deactivated right after it is made, at depth 9, so it would win over D_low if inactive
    // objects counted.
    Hit("D_inactive", a, 50, 0, 9)->SetActive(false);
    // x = 200: a layer outside the event mask is not hit.
    Hit("E_low", a, 200, 0, 1);
    Hit("E_layer8", a, 200, 0, 9)->SetLayer(8);
    // Sets all bits but bit 8, so every other layer still takes events.
    uiCam->eventReceiverMask = ~(1u << 8);
    // x = 350: a clipping panel whose region leaves the point out.
    Hit("F_low", a, 350, 0, 1);
    Panel* clip = MakePanel("Clip", 5);
    clip->SetClipping(Clipping::SoftClip);
    // Read as centre and size, the region covers x from 300 to 400 and y from 150 to 250. The
    // point (350, 0) lies outside and (350, 200) inside.
    clip->SetBaseClipRegion(Vector4(350.f, 200.f, 100.f, 100.f));
    Hit("F_clipped", clip->gameObject(), 350, 0, 9);
    // x = 350, y = 200: inside that region it does count.
    Hit("F_visible", clip->gameObject(), 350, 200, 9);
    // x = -400, y = 200: a fully transparent widget is not hit.
    Hit("G_low", a, -400, 200, 1);
    Hit("G_clear", a, -400, 200, 9)->GetComponent<Widget>()->SetAlpha(0.f);
    Step();

    // A null expected name means that nothing may be hit; it is compared as "none", so a failure
    // prints a readable name.
    struct Case {
        float x, y;
        const char* expected;
    } cases[] = {
        {-400, 0, "A_high"}, {-250, 0, "B_panel1"}, {-100, 0, "C_low"}, {50, 0, "D_low"},
        {200, 0, "E_low"},   {350, 0, "F_low"},     {350, 200, "F_visible"}, {-400, 200, "G_low"},
        {0, -250, nullptr},
    };
    for (const Case& c : cases) {
        SceneObject* hit = UiCamera::Raycast(Screen(c.x, c.y));
        EXPECT_EQ(hit ? hit->Name() : std::string("none"), c.expected ? c.expected : "none")
            << "at " << c.x << "," << c.y;
    }
    // The list runs from top to bottom: A_high comes first, then A_low.
    auto all = UiCamera::RaycastAll(Screen(-400, 0));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Name(), "A_low");
}

TEST_F(UiCameraTest, ClickOnlyWhenReleasedOverThePressedObject) {
    Panel* p = MakePanel("P", 0);
    Hit("Left", p->gameObject(), -200, 0, 1);
    Hit("Right", p->gameObject(), 200, 0, 1);
    Step();
    Input::SetMousePresent(true);
    MouseDown(Screen(-200, 0));
    MouseUp(Screen(-200, 0));
    Strings log = TakeLog();
    // No hover while a button is held; the release over the object brings it.
    EXPECT_EQ(log, (Strings{"Left:Press(true)@-1", "Left:Select(true)@-1", "Left:Press(false)@-1",
                            "Left:Hover(true)@-1", "Left:Click@-1"}));

    // Pressed on Left, released over Right: the release goes to Left, no click.
    Step(30);
    // Throws away whatever the idle frames logged, so the counts below cover only the second
    // press.
    TakeLog();
    MouseDown(Screen(-200, 0));
    Input::Driver().MovePointer(Screen(200, 0));
    // A frame with the button held over Right, so the move is handled before the release.
    Step();
    MouseUp(Screen(200, 0));
    log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Left:Press(false)@-1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Left:Click@-1"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Right:Click@-1"), 0);
    // Right does learn of the release, through a Drop that carries the pressed object, Left.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Right:Drop(Left)@-1"), 1);
    EXPECT_EQ(UiCamera::ObjectUnderReleasedPointer()->Name(), "Right");
    EXPECT_TRUE(errors.empty());
}

TEST_F(UiCameraTest, DragBeyondThresholdCancelsClick) {
    Panel* p = MakePanel("P", 0);
    Hit("Big", p->gameObject(), 0, 0, 1);
    Step();
    // Two limits are at work. A move of 2 starts no drag, 8 starts one but still clicks, and 30
    // drags and loses the click. So a drag alone does not cancel a click; the larger distance
    // does.
    struct Case {
        float moveBy;
        bool dragStarts, clicks;
    } cases[] = {{2.f, false, true}, {8.f, true, true}, {30.f, true, false}};
    for (const Case& c : cases) {
        // Clears the pointer state left by the case before, and TakeLog then drops its events.
        UiCamera::ResetAll();
        TakeLog();
        MouseDown(Screen(0, 0));
        Input::Driver().MovePointer(Screen(c.moveBy, 0));
        Step();
        MouseUp(Screen(c.moveBy, 0));
        Strings log = TakeLog();
        bool dragged = std::find(log.begin(), log.end(), "Big:DragStart@-1") != log.end();
        bool clicked = std::find(log.begin(), log.end(), "Big:Click@-1") != log.end();
        EXPECT_EQ(dragged, c.dragStarts) << c.moveBy;
        EXPECT_EQ(clicked, c.clicks) << c.moveBy;
        Step(30);
    }
}

TEST_F(UiCameraTest, DoubleClickWithinAQuarterSecond) {
    Panel* p = MakePanel("P", 0);
    Hit("B", p->gameObject(), 0, 0, 1);
    Step();
    // The four calls take one Step each, which keeps the second click inside the window.
    MouseDown(Screen(0, 0));
    MouseUp(Screen(0, 0));
    MouseDown(Screen(0, 0));
    MouseUp(Screen(0, 0));
    Strings log = TakeLog();
    // The double click comes on top of the second click and does not replace it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:Click@-1"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:DoubleClick@-1"), 1);
    // Slower than the window: two plain clicks.
    Step(60);
    MouseDown(Screen(0, 0));
    MouseUp(Screen(0, 0));
    Step(30);
    MouseDown(Screen(0, 0));
    MouseUp(Screen(0, 0));
    log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:DoubleClick@-1"), 0);
}

TEST_F(UiCameraTest, TouchIdsForMouseButtonsAndFingers) {
    Panel* p = MakePanel("P", 0);
    Hit("B", p->gameObject(), 0, 0, 1);
    Step();
    // With the simulation on, the finger could also arrive as a left mouse click and add an entry
    // with id -1.
    Input::SetSimulateMouseWithTouches(false);
    Input::Driver().MovePointer(Screen(0, 0));
    // A mouse button gets the id -1 - button, so 1 and 2 become -2 and -3. Mouse ids are negative
    // and cannot clash with fingers, which keep their own number, such as 3 below.
    for (int button : {1, 2}) {
        Input::Driver().PressMouseButton(button);
        Step();
        Input::Driver().ReleaseMouseButton(button);
        Step();
    }
    Input::Driver().TouchBegin(3, Screen(0, 0));
    Step();
    Input::Driver().TouchEnd(3);
    Step();
    Strings clicks;
    // The log also holds presses, selections and hovers; only the clicks matter here.
    for (const auto& e : TakeLog())
        if (e.find(":Click@") != std::string::npos) clicks.push_back(e);
    EXPECT_EQ(clicks, (Strings{"B:Click@-2", "B:Click@-3", "B:Click@3"}));
    // The record of a touch is gone once its release has been handled.
    EXPECT_EQ(UiCamera::GetTouch(3), nullptr);
}

TEST_F(UiCameraTest, TwoFingersPressTwoObjects) {
    Panel* p = MakePanel("P", 0);
    Hit("L", p->gameObject(), -200, 0, 1);
    Hit("R", p->gameObject(), 200, 0, 1);
    Step();
    // Both fingers go down before a single Step, so the camera has to keep two presses apart
    // within one frame.
    Input::Driver().TouchBegin(0, Screen(-200, 0));
    Input::Driver().TouchBegin(1, Screen(200, 0));
    Step();
    EXPECT_EQ(UiCamera::CountInputSources(), 2);
    EXPECT_TRUE(UiCamera::IsPressed());
    Input::Driver().TouchEnd(0);
    Input::Driver().TouchEnd(1);
    Step();
    Strings log = TakeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "L:Click@0"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "R:Click@1"), log.end());
    EXPECT_FALSE(UiCamera::IsPressed());
}

TEST_F(UiCameraTest, HoverAndSelectionMove) {
    Panel* p = MakePanel("P", 0);
    SceneObject* l = Hit("L", p->gameObject(), -200, 0, 1);
    SceneObject* r = Hit("R", p->gameObject(), 200, 0, 1);
    Step();
    Input::Driver().MovePointer(Screen(-200, 0));
    Step();
    EXPECT_EQ(UiCamera::HoveredObject(), l);
    Input::Driver().MovePointer(Screen(200, 0));
    Step();
    EXPECT_EQ(UiCamera::HoveredObject(), r);
    // The old object is told that the hover has ended before the new one is told that it has
    // begun.
    EXPECT_EQ(TakeLog(), (Strings{"L:Hover(true)@-1", "L:Hover(false)@-1", "R:Hover(true)@-1"}));

    MouseDown(Screen(200, 0));
    MouseUp(Screen(200, 0));
    EXPECT_EQ(UiCamera::SelectedObject(), r);
    MouseDown(Screen(-200, 0));
    // Selection changes on the press; the button is still down here.
    EXPECT_EQ(UiCamera::SelectedObject(), l);
    MouseUp(Screen(-200, 0));
    // Pressing on nothing drops the selection.
    MouseDown(Screen(0, -250));
    EXPECT_EQ(UiCamera::SelectedObject(), nullptr);
    Strings log = TakeLog();
    // R lost the selection to L, and L lost it to the empty spot, so both were told.
    EXPECT_NE(std::find(log.begin(), log.end(), "R:Select(false)@-1"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "L:Select(false)@-1"), log.end());
    EXPECT_FALSE(UiCamera::IsOverUI());
}

TEST_F(UiCameraTest, SimulateTapReachesTheObjectAndListeners) {
    Panel* p = MakePanel("P", 0);
    SceneObject* b = Hit("B", p->gameObject(), 0, 0, 1);
    Step();
    int clicks = 0;
    std::vector<bool> presses;
    EventListener* l = EventListener::Get(b);
    // Asking again returns the same listener, so handlers set earlier are kept.
    EXPECT_EQ(EventListener::Get(b), l);
    l->onClick = [&](SceneObject* go) {
        EXPECT_EQ(go, b);
        ++clicks;
    };
    l->onPress = [&](SceneObject*, bool on) { presses.push_back(on); };
    std::vector<UiEventKind> generic;
    UiCamera::onGenericEvent = [&](SceneObject*, UiEventKind k, Vector2) { generic.push_back(k); };
    UiCamera::SimulateTap(Screen(10, 10));
    // No Step is needed: the whole tap has been delivered when SimulateTap returns.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    // A simulated tap uses id 0 and brings no hover events, unlike the mouse.
    EXPECT_EQ(TakeLog(), (Strings{"B:Press(true)@0", "B:Select(true)@0", "B:Press(false)@0", "B:Click@0"}));
    EXPECT_NE(std::find(generic.begin(), generic.end(), UiEventKind::Click), generic.end());
    // A tap on nothing does nothing.
    UiCamera::SimulateTap(Screen(0, -250));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiCamera::GetTouch(0), nullptr);
}

// A screen laid over others hands a touch on: the press and release reach
// the top object outside it, and without it the top object as before.
TEST_F(UiCameraTest, ASimulatedTapCanPassOverOneSubtree) {
    Panel* low = MakePanel("Low", 0);
    Panel* high = MakePanel("High", 5);
    Hit("Beneath", low->gameObject(), 0, 0, 1);
    SceneObject* over = Hit("Over", high->gameObject(), 0, 0, 1);
    Hit("OverChild", over, 0, 0, 2);
    Step();
    // The last argument names the subtree to ignore. Without it the High panel, at depth 5, would
    // win. The release gets it too, so that it finds Beneath again and the click counts.
    UiCamera::SimulatePress(Screen(0, 0), 7, high->gameObject());
    UiCamera::SimulateRelease(Screen(0, 0), 7, high->gameObject());
    EXPECT_EQ(TakeLog(), (Strings{"Beneath:Press(true)@7", "Beneath:Select(true)@7", "Beneath:Press(false)@7",
                                  "Beneath:Click@7"}));
    UiCamera::SimulatePress(Screen(0, 0), 7);
    UiCamera::SimulateRelease(Screen(0, 0), 7);
    const Strings log = TakeLog();
    ASSERT_FALSE(log.empty());
    // With nothing left out, the child at depth 2 wins over its parent at depth 1.
    EXPECT_EQ(log.front(), "OverChild:Press(true)@7");
}

TEST_F(UiCameraTest, ListenerDestroyingItsObjectDuringClick) {
    Panel* p = MakePanel("P", 0);
    SceneObject* b = Hit("B", p->gameObject(), 0, 0, 1);
    b->AddComponent<Recorder>();  // a second receiver after the listener
    Step();
    // The object disappears while its own click is being delivered, so the camera must cope with a
    // target that dies halfway through.
    EventListener::Get(b)->onClick = [](SceneObject* go) { pf::DestroyImmediate(go); };
    UiCamera::SimulateTap(Screen(0, 0));
    Step(2);
    EXPECT_EQ(UiCamera::Raycast(Screen(0, 0)), nullptr);
    // The press had selected the object; the selection must read as null and not point at the
    // destroyed one.
    EXPECT_EQ(UiCamera::SelectedObject(), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(UiCameraTest, ThrowingHandlerIsLoggedAndOthersStillRun) {
    Panel* p = MakePanel("P", 0);
    SceneObject* b = Hit("B", p->gameObject(), 0, 0, 1);
    Step();
    EventListener::Get(b)->onClick = [](SceneObject*) { throw std::runtime_error("boom"); };
    // Added after the listener, so the object has a recorder on either side of the throwing
    // handler. Both must log the click.
    b->AddComponent<Recorder>();
    UiCamera::SimulateTap(Screen(0, 0));
    Strings log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:Click@0"), 2);  // both recorders
    // The exception is caught and logged once; it does not reach the test.
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
