/*
 * Compares the text view of a running engine with exact expected strings. Scenes come first with
 * their active objects indented by depth, then what the GUI drew, then the console if it is shown.
 * Tests register describers, which turn a component's state into text after its type name.
 * Sections with nothing to show are left out, which the tests check along with the contents.
 */
#include "CoreTestSupport.h"

#include <stdexcept>
#include <string>

#include "platform/engine/DevConsole.h"
#include "platform/engine/Gui.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/ScriptBehaviour.h"

using namespace coretest;
using pf::HeadlessView;
using pf::SceneObject;

namespace {

// Stand-ins for the widget kit's components.
class FakeLabel : public pf::Behaviour {
public:
    std::string text;
};
class FancyLabel : public FakeLabel {};
class FakeButton : public pf::Behaviour {};

class HeadlessViewTest : public EngineTest {
protected:
    // Describers, console and recorded GUI calls are global and would otherwise show up in the
    // output of later tests.
    ~HeadlessViewTest() override {
        HeadlessView::ClearDescribers();
        pf::DevConsole::Reset();
        pf::GuiRecorder::Reset();
    }
};

// The line break in its text shows that drawn text is escaped in the output.
class OverlayLabel : public pf::ScriptBehaviour {
public:
    void OnGUI() override { pf::GUI::Label(pf::Rect(10, 20, 100, 30), "Over\nall"); }
};

TEST_F(HeadlessViewTest, PrintsScenesAndActiveObjectsByDepthWithTheirComponents) {
    // Registered for the base class only, while the object below carries a FancyLabel, so the
    // lookup has to fall back to the base.
    HeadlessView::RegisterDescriber<FakeLabel>([](const FakeLabel& l) { return "\"" + l.text + "\""; });
    // A describer that throws must not stop the view: its message is printed in place of the
    // description.
    HeadlessView::RegisterDescriber<FakeButton>([](const FakeButton&) -> std::string { throw std::runtime_error("no state"); });

    SceneObject* root = SceneObject::CreateWith<P1>("Popup");
    SceneObject* title = SceneObject::Create("Title");
    title->SetParentObject(root);
    title->AddComponent<FancyLabel>()->text = "Two\nlines";
    auto* button = title->AddComponent<FakeButton>();
    // A disabled component stays in the list with a mark, unlike an inactive object, which is left
    // out.
    button->SetEnabled(false);
    SceneObject* hidden = SceneObject::CreateWith<P2>("Hidden");
    hidden->SetParentObject(root);
    SceneObject::Create("UnderHidden")->SetParentObject(hidden);
    // "UnderHidden" is not switched off itself; it has to disappear because its parent is
    // inactive.
    hidden->SetActive(false);
    SceneObject* deep = SceneObject::Create("Deep");
    deep->SetParentObject(title);
    SceneObject* dying = SceneObject::Create("Dying");
    engine->Step(0.02f);
    pf::Destroy(dying); // waits for the end of a frame: still there, not seen
    pf::DontDestroyOnLoad(SceneObject::Create("Keeper"));

    // Each level adds two spaces, and a line break in a label is printed as a backslash and n, so
    // an object keeps to one line. The persistent scene is listed last.
    EXPECT_EQ(HeadlessView::Render(),
              "scene Scene #0 (active)\n"
              "  Popup: P1\n"
              "    Title: FancyLabel \"Two\\nlines\" | FakeButton(disabled) <describe failed: no state>\n"
              "      Deep\n"
              "scene DontDestroyOnLoad #-1\n"
              "  Keeper\n");
}

TEST_F(HeadlessViewTest, AnExactDescriberWinsOverABaseOneAndTheEmptyPersistentSceneIsLeftOut) {
    // The base describer is registered first, so a lookup that took the first match would print
    // "base" for both labels.
    HeadlessView::RegisterDescriber<FakeLabel>([](const FakeLabel&) { return std::string("base"); });
    HeadlessView::RegisterDescriber<FancyLabel>([](const FancyLabel&) { return std::string("fancy"); });
    SceneObject* o = SceneObject::Create("Labels");
    o->AddComponent<FakeLabel>();
    o->AddComponent<FancyLabel>();
    EXPECT_EQ(HeadlessView::Render(), "scene Scene #0 (active)\n  Labels: FakeLabel base | FancyLabel fancy\n");
}

TEST_F(HeadlessViewTest, WhatIsDrawnOverTheScenesFollowsThemWhileItIsDrawn) {
    SceneObject* overlay = SceneObject::CreateWith<OverlayLabel>("Overlay");
    engine->Step(0.02f);
    EXPECT_EQ(HeadlessView::Render(),
              "scene Scene #0 (active)\n"
              "  Overlay: OverlayLabel\n"
              "gui\n"
              "  Label [10,20 100x30] 'Over\\nall'\n");
    pf::Destroy(overlay);
    engine->Step(0.02f);
    engine->Step(0.02f);
    EXPECT_EQ(HeadlessView::Render(), "scene Scene #0 (active)\n") << "nothing drawn, nothing over the scenes";

    pf::DevConsole::SetEnabled(true);
    // Lines printed while the console is closed are kept and appear once it is opened.
    for (int i = 0; i < 20; ++i) pf::DevConsole::Print("line " + std::to_string(i));
    EXPECT_EQ(HeadlessView::Render(), "scene Scene #0 (active)\n") << "closed, the console is not drawn";
    pf::DevConsole::SetVisible(true);
    std::string expected = "scene Scene #0 (active)\nconsole\n";
    for (int i = 20 - static_cast<int>(pf::DevConsole::DrawnHistoryLines()); i < 20; ++i)
        expected += "  line " + std::to_string(i) + "\n";
    EXPECT_EQ(HeadlessView::Render(), expected + "  ] _\n") << "its newest lines and its input line";
}

} // namespace
