/*
 * Tests the immediate-mode GUI without a display. Each engine Step runs OnGUI once, and
 * GuiRecorder keeps the calls made in it as a pass that the tests read back. Clicks are injected
 * into the recorder before the Step that should see them. Drawer lets a test supply its drawing
 * code as a lambda, and a few tests call the GUI functions directly and read the pass still being
 * recorded.
 */
#include "platform/engine/Gui.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

// Runs `draw` in every OnGUI and counts the passes.
class Drawer : public Behaviour {
public:
    void OnGUI() override {
        // Counted before the check below, so frames without a draw function are included.
        ++passes;
        if (draw) draw();
    }
    std::function<void()> draw;
    int passes = 0;
};

class GuiTest : public ::testing::Test {
protected:
    // The global state is cleared before the engine is built, so nothing from an earlier test
    // reaches it. The drawer comes last, as its object is placed in the engine's scene.
    GuiTest() {
        SetLogEcho(false);
        Time::Reset();
        Input::Reset();
        Application::Reset();
        GuiRecorder::Reset();
        engine = std::make_unique<Engine>();
        drawer = SceneObject::Create("overlay")->AddComponent<Drawer>();
    }
    ~GuiTest() override {
        // The engine goes first, so whatever its teardown changes in the global state is still
        // wiped by the resets below.
        engine.reset();
        GuiRecorder::Reset();
        Time::Reset();
        Application::Reset();
        SetLogEcho(true);
    }

    std::unique_ptr<Engine> engine;
    // Not owned here; it belongs to the "overlay" object and must not be used once the engine is
    // gone.
    Drawer* drawer = nullptr;
};

TEST_F(GuiTest, AButtonReportsAnInjectedClickInThatFrameOnly) {
    std::vector<bool> pressed;
    drawer->draw = [&] {
        pressed.push_back(GUI::Button(Rect(20, 300, 200, 50), "Starting Weapon Set Popup\nTest"));
        GUI::Button(Rect(20, 400, 200, 50), "Starting Armor Set Popup\nTest");
    };
    engine->Step(0.016f);
    // Falls inside the first button, which covers x 20 to 220 and y 300 to 350. The step after it
    // has no click and must read false again.
    GuiRecorder::InjectClick(Vector2(100, 320));
    engine->Step(0.016f);
    engine->Step(0.016f);
    GuiRecorder::InjectClick(Vector2(100, 380)); // between the buttons
    engine->Step(0.016f);
    // A click can also be aimed at a control's text, with no position given.
    GuiRecorder::InjectClick(std::string("Starting Weapon Set Popup\nTest"));
    engine->Step(0.016f);
    EXPECT_EQ(pressed, (std::vector<bool>{false, true, false, false, true}));
    EXPECT_EQ(drawer->passes, 5);
    EXPECT_EQ(GuiRecorder::PassCount(), 5);
}

TEST_F(GuiTest, PassesRecordWhatWasDrawnWithStyleAndColour) {
    drawer->draw = [] {
        GUIStyle style;
        style.alignment = TextAnchor::UpperLeft;
        // Integer arithmetic: 2160 / 100 gives 21, the value checked below.
        style.fontSize = 1080 * 2 / 100;
        GUI::SetColor(Color{0.f, 0.f, 0.5f, 1.f});
        GUI::Label(Rect(0, 0, 1920, 21), "16.7 ms (60 fps)", style);
        // The colour is stored with each call, so this change must not reach the label already
        // recorded with blue at 0.5.
        GUI::SetColor(Color{1.f, 1.f, 1.f, 1.f});
        GUI::Box(Rect(0, 10, 1920, 21), "DrawCalls = 3");
    };
    engine->Step(0.016f);
    const auto& pass = GuiRecorder::LastPass();
    ASSERT_EQ(pass.size(), 2u);
    EXPECT_EQ(pass[0].kind, GuiCallKind::Label);
    EXPECT_EQ(pass[0].text, "16.7 ms (60 fps)");
    EXPECT_EQ(pass[0].fontSize, 21);
    EXPECT_FLOAT_EQ(pass[0].color.b, 0.5f);
    EXPECT_EQ(pass[1].styleName, "box");
    EXPECT_EQ(GuiRecorder::Describe(), "Label [0,0 1920x21] '16.7 ms (60 fps)'\nBox [0,10 1920x21] 'DrawCalls = 3'\n");

    // A frame without OnGUI drawing leaves an empty pass, not the old one.
    drawer->draw = nullptr;
    engine->Step(0.016f);
    EXPECT_TRUE(GuiRecorder::LastPass().empty());
}

TEST_F(GuiTest, TogglesFlipOnAClickAndDisabledControlsTakeNone) {
    bool on = false;
    drawer->draw = [&] {
        // The caller holds the state: Toggle returns the new value, which has to be stored back or
        // the click would be lost.
        on = GUI::Toggle(Rect(0, 0, 50, 20), on, "AWS", GUI::Skin().GetStyle("Button"));
        GUI::SetEnabled(false);
        GUI::Button(Rect(100, 0, 50, 20), "locked");
        GUI::SetEnabled(true);
        GUI::Button(Rect(100, 0, 50, 20), "open"); // same place, drawn later
    };
    GuiRecorder::InjectClick(std::string("AWS"));
    engine->Step(0.016f);
    EXPECT_TRUE(on);
    EXPECT_TRUE(GuiRecorder::LastPass()[0].pressed);
    // No click is pending, so the toggle keeps its value instead of flipping again.
    engine->Step(0.016f);
    EXPECT_TRUE(on);

    GuiRecorder::InjectClick(Vector2(120, 10));
    engine->Step(0.016f);
    const auto& pass = GuiRecorder::LastPass();
    // Both buttons cover the clicked point. The disabled one must not use the click up, so that it
    // reaches the enabled one drawn later.
    EXPECT_FALSE(pass[1].pressed);
    EXPECT_FALSE(pass[1].enabled);
    EXPECT_TRUE(pass[2].pressed);
    EXPECT_THROW(GUI::Skin().GetStyle("nope"), ArgumentException);
}

TEST_F(GuiTest, WindowsAndAreasOffsetTheirContents) {
    bool closed = false;
    Rect window(20, 20, 250, 125);
    drawer->draw = [&] {
        window = GUI::Window(0, window, [&](int) {
            GUILayout::BeginHorizontal();
            GUILayout::Button("<< previous");
            GUILayout::Button("next >>");
            GUILayout::EndHorizontal();
            // The button stands on the left of || so that it is drawn in each pass; the other way
            // round it would be skipped once closed is true.
            closed = GUILayout::Button("Close window") || closed;
            GUI::DragWindow(Rect(0, 0, 10000, 20));
        }, "Kestrova ver. 1.0");
    };
    engine->Step(0.016f);
    const auto& pass = GuiRecorder::LastPass();
    // The window, the begin and end of the row, three buttons and the drag strip.
    ASSERT_EQ(pass.size(), 7u);
    EXPECT_EQ(pass[0].kind, GuiCallKind::Window);
    EXPECT_EQ(pass[2].rect, Rect(20, 20, 100, 20));
    // Recorded positions are absolute. The second button starts at 20 + 100 plus a gap of 2, and
    // the next row at 20 + 20 + 2 = 42.
    EXPECT_EQ(pass[3].rect, Rect(122, 20, 100, 20));
    EXPECT_EQ(pass[5].text, "Close window");
    EXPECT_EQ(pass[5].rect, Rect(20, 42, 250, 20));
    EXPECT_EQ(pass[6].rect, Rect(20, 20, 10000, 20));

    GuiRecorder::InjectClick(Vector2(30, 50));
    engine->Step(0.016f);
    EXPECT_TRUE(closed);
}

TEST_F(GuiTest, LayoutGroupsMustBeClosedInOrder) {
    Screen::SetSize(800, 600);
    GUILayout::BeginArea(Rect(10, 10, 300, 300));
    GUILayout::Label("a");
    GUILayout::Space(8);
    GUILayout::Label("b", {GUILayout::Height(40)});
    // The innermost open group is an area, so this raises and leaves the area open for the EndArea
    // below.
    EXPECT_THROW(GUILayout::EndHorizontal(), InvalidOperationException);
    GUILayout::EndArea();
    EXPECT_THROW(GUILayout::EndArea(), InvalidOperationException);
    EXPECT_THROW(GUI::EndGroup(), InvalidOperationException);
    const auto& pass = GuiRecorder::CurrentPass();
    EXPECT_EQ(pass[1].rect, Rect(10, 10, 300, 20));
    // "a" takes y 10 to 30; the gap of 2 and the space of 8 then bring "b" to 40.
    EXPECT_EQ(pass[3].rect, Rect(10, 40, 300, 40));

    // Outside any area, layout starts at the screen's corner.
    GuiRecorder::EndPass();
    GUILayout::Button("top");
    EXPECT_EQ(GuiRecorder::CurrentPass()[0].rect, Rect(0, 0, 800, 20));
}

TEST_F(GuiTest, TextFieldsCutAtCharacterBoundaries) {
    EXPECT_EQ(GUI::TextField(Rect(0, 0, 10, 10), "abc", 2), "ab");
    // The limit counts bytes. The accented letter takes two, so a cut at 2 would split it, and it
    // is dropped whole.
    EXPECT_EQ(GUI::TextField(Rect(0, 0, 10, 10), "a\xC3\xA9", 2), "a");
    EXPECT_EQ(GUI::TextField(Rect(0, 0, 10, 10), "name"), "name");
}

} // namespace
} // namespace pf
