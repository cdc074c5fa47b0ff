// The key layer's machinery on a UI camera of its own: handler passes over
// real bindings frame by frame, the state switch, the cursor graph's moves
// and stick choice, and the select key's tap on the control under the
// cursor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input/OvikInput.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/ui/Sprite.h"
#include "settings/Ingame_StateMachine.h"
#include "settings/input/BaseCursorController.h"
#include "settings/input/BaseKeyController.h"
#include "settings/input/Ingame_Cursor.h"
#include "tests/support/InputFixture.h"

namespace {

using Duskwarden::Input::OvikInput;
using Duskwarden::Input::OvikInputManager;

class FrameworkScriptedKeys : public BaseKeyController {
public:
    // The machine asks the current controller this on each Step, so changing the answer field from
    // a test steers the next switch.
    IngameState CheckState() override { return answer; }
    void EnterState() override { calls.push_back(name + ".enter"); }
    void ExitState() override { calls.push_back(name + ".exit"); }
    void Release() override { calls.push_back(name + ".release"); }

    std::string name;
    IngameState answer = IngameState::BASIC;
    // Held by reference, so the log must outlive the controller. The machine test destroys its
    // host before the log leaves scope, because Release still writes to it.
    std::vector<std::string>& calls;
    explicit FrameworkScriptedKeys(std::vector<std::string>& log, std::string n) : name(std::move(n)), calls(log) {}
};

// A graph whose nodes the test lays out itself.
class FrameworkGraph : public BaseCursorController {
public:
    // The home node has to exist before Setup, since GetDefaultNode hands it out and would
    // otherwise return null.
    explicit FrameworkGraph(pf::Transform* home) {
        home_ = MakeNode<CursorNode>(home);
        Setup();
    }
    // A new node has neither links nor a tag; until a test adds them, no move or jump can reach
    // it.
    CursorNode* Add(pf::Transform* place) { return MakeNode<CursorNode>(place); }
    CursorNode* home() const { return home_; }

protected:
    void InitNodes() override {}
    CursorNode* GetDefaultNode() override { return home_; }

private:
    CursorNode* home_ = nullptr;
};

class KeysFrameworkTest : public uiinput::InputFixture {
protected:
    // Only two codes are bound, K for the search and Return for the select, so the others count as
    // unbound. Error lines are collected through a callback that captures the fixture.
    KeysFrameworkTest() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) gameErrors.emplace_back(text);
        });
        OvikInputManager::Clear();
        OvikInputManager::SetInput(OvikActionCode::BASIC_SEARCH, {"K"});
        OvikInputManager::SetInput(OvikActionCode::CURSOR_SELECT, {"Return"});
        pf::SceneObject* cursorObject = pf::SceneObject::Create("Ingame_Cursor");
        cursorObject->transform()->SetParent(root->transform(), false);
        Ingame_Cursor::BuildTemplate(*cursorObject);
        cursor = Ingame_Cursor::Instance();
    }
    // The line view captures this fixture, so it must be removed before the fixture dies or a
    // later log line would call into a destroyed object.
    ~KeysFrameworkTest() override {
        ZuFirebase::SetLineView({});
        OvikInputManager::Clear();
    }

    // Positions are local to the root while CursorAt reads world positions; the tests that compare
    // the two need a root that neither shifts nor scales x.
    pf::Transform* Place(const char* name, float x, float y) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(root->transform(), false);
        o->transform()->SetLocalPosition({x, y, 0});
        return o->transform();
    }
    pf::Vector3 CursorAt() const { return cursor->p_cursor()->transform()->Position(); }

    Ingame_Cursor* cursor = nullptr;
    std::vector<std::string> gameErrors;
};

TEST_F(KeysFrameworkTest, TwoHandlersOfOneCodeRunUntilOneEndsThePass) {
    std::vector<std::string> unused;
    FrameworkScriptedKeys keys(unused, "keys");
    std::vector<std::string> ran;
    bool firstGoesOn = false;
    // The handler's return value decides the pass: false stops later handlers of the same code,
    // true lets them run. The flag is captured by reference so the second half can change it
    // without defining the handler again.
    keys.DefAction(OvikActionCode::BASIC_SEARCH, [&](const OvikInput& input) {
        ran.push_back(std::string("first:") + (input.isKeyDown() ? "down" : "-"));
        return firstGoesOn;
    });
    keys.DefAction(OvikActionCode::BASIC_SEARCH, [&](const OvikInput& input) {
        ran.push_back(std::string("second:") + (input.isKeyDown() ? "down" : "-"));
        return true;
    });
    keys.DefAction(OvikActionCode::BASIC_SEARCH, {});
    EXPECT_EQ(keys.p_eventContainer().size(), 2u) << "an empty handler is not kept";

    pf::Input::Driver().PressKey(pf::KeyCode::K);
    // The frame must step before ProcessInput, so that the press becomes a key-down in the frame
    // the handlers read.
    Step();
    keys.ProcessInput();
    EXPECT_EQ(ran, std::vector<std::string>{"first:down"});

    ran.clear();
    firstGoesOn = true;
    Step(); // still held: down only in the frame it went down
    keys.ProcessInput();
    EXPECT_EQ(ran, (std::vector<std::string>{"first:-", "second:-"}));
}

TEST_F(KeysFrameworkTest, AThrowingHandlerIsLoggedWithItsCodeAndTheNextStillRuns) {
    std::vector<std::string> unused;
    FrameworkScriptedKeys keys(unused, "keys");
    bool laterRan = false;
    keys.DefAction(OvikActionCode::BASIC_SEARCH,
                   [](const OvikInput&) -> bool { throw std::runtime_error("Ingame_Basic not found"); });
    keys.DefAction(OvikActionCode::CURSOR_SELECT, [&](const OvikInput&) {
        laterRan = true;
        return true;
    });
    // No key has been pressed, yet both handlers run: a pass calls them regardless of input, and
    // each handler examines the input for itself.
    EXPECT_NO_THROW(keys.ProcessInput());
    EXPECT_TRUE(laterRan);
    ASSERT_EQ(gameErrors.size(), 1u);
    // Finding the text at position 0 makes this a prefix check, so whatever follows the first line
    // break is left open.
    EXPECT_EQ(gameErrors[0].rfind("[ProcessInput : BASIC_SEARCH ] Ingame_Basic not found\n", 0), 0u) << gameErrors[0];
}

TEST_F(KeysFrameworkTest, AnEmptyListDoesNothingAndAnUnboundCodeReadsNeverPressed) {
    std::vector<std::string> unused;
    FrameworkScriptedKeys keys(unused, "keys");
    EXPECT_NO_THROW(keys.ProcessInput());
    // Starts as true so that the test fails if the handler never runs. K is held to show that
    // another code's key does not leak into the unbound one.
    bool pressed = true;
    keys.DefAction(OvikActionCode::RESULT_VIEW, [&](const OvikInput& input) {
        pressed = input.isPressed() || input.isKeyDown();
        return true;
    });
    pf::Input::Driver().PressKey(pf::KeyCode::K);
    Step();
    keys.ProcessInput();
    EXPECT_FALSE(pressed);
}

TEST_F(KeysFrameworkTest, APadCountsOnlyWhenConnectedUnderAName) {
    std::vector<std::string> unused;
    FrameworkScriptedKeys keys(unused, "keys");
    struct Case {
        std::vector<std::string> pads;
        bool usingPad;
    };
    // An empty name stands for a slot without a pad: one empty entry does not count, but a named
    // pad in the second slot does, so the whole list has to be examined.
    const Case cases[] = {{{}, false}, {{""}, false}, {{"", "Wireless Controller"}, true}};
    for (const Case& row : cases) {
        pf::Input::SetJoystickNames(row.pads);
        EXPECT_EQ(keys.IsPlayerUsingPad(), row.usingPad) << row.pads.size() << " pads";
    }
    pf::Input::SetJoystickNames({});
}

TEST_F(KeysFrameworkTest, TheMachineSwitchesOnlyToStatesWithAControllerAndReentersTheCurrentOne) {
    pf::SceneObject* host = pf::SceneObject::Create("Ingame_StateMachine");
    Ingame_StateMachine* machine = host->AddComponent<Ingame_StateMachine>();
    ASSERT_EQ(machine, Ingame_StateMachine::Instance());
    std::vector<std::string> calls;
    auto basic = std::make_unique<FrameworkScriptedKeys>(calls, "basic");
    auto battle = std::make_unique<FrameworkScriptedKeys>(calls, "battle");
    // The raw pointers are taken before the owners are moved into the machine; they stay usable
    // only until the host is destroyed.
    FrameworkScriptedKeys* basicKeys = basic.get();
    FrameworkScriptedKeys* battleKeys = battle.get();
    battleKeys->answer = IngameState::BATTLE;
    machine->Register(IngameState::BASIC, std::move(basic));
    machine->Register(IngameState::BATTLE, std::move(battle));

    // No controller is registered for this state, so the request is refused and the machine stays
    // at NONE.
    machine->SetCurrentState(IngameState::STANCE);
    EXPECT_EQ(machine->p_currentState(), IngameState::NONE);
    machine->SetCurrentState(IngameState::BASIC);
    machine->SetCurrentState(IngameState::BASIC);
    // Setting the current state again leaves and re-enters it, which gives the exit and second
    // enter.
    EXPECT_EQ(calls, (std::vector<std::string>{"basic.enter", "basic.exit", "basic.enter"}));

    calls.clear();
    basicKeys->answer = IngameState::BATTLE;
    machine->Step();
    EXPECT_EQ(machine->p_currentState(), IngameState::BATTLE);
    // The battle controller answers with its own state here, and the log shows no second enter:
    // unlike SetCurrentState, a Step that yields the same state does not re-enter it.
    machine->Step();                          // the current controller judges now
    battleKeys->answer = IngameState::STANCE; // a state no controller answers for
    machine->Step();
    EXPECT_EQ(machine->p_currentState(), IngameState::BATTLE);
    EXPECT_EQ(calls, (std::vector<std::string>{"basic.exit", "battle.enter"}));

    calls.clear();
    pf::DestroyImmediate(host);
    // Destroying the host releases both controllers, including the one that is not current, and
    // does not call exit on the current one first.
    EXPECT_EQ(calls, (std::vector<std::string>{"basic.release", "battle.release"}));
}

TEST_F(KeysFrameworkTest, UndrivenTheMachineBuildsNothingAtBattleStart) {
    Ingame_StateMachine::SetDriven(false);
    Ingame_StateMachine* machine = Ingame_StateMachine::Instance();
    machine->Init();
    Step();
    EXPECT_FALSE(machine->p_built());
    EXPECT_EQ(machine->ControllerOf(IngameState::BASIC), nullptr);
}

TEST_F(KeysFrameworkTest, TagsJumpsAndMovesWithoutALink) {
    FrameworkGraph graph(Place("Home", 0, 0));
    CursorNode* a = graph.Add(Place("A", 100, 0));
    CursorNode* b = graph.Add(Place("B", 200, 0));
    graph.SetTag("a", a);
    // Two tags share one node, so looking up the current node's tag is ambiguous; the order of
    // adding settles it.
    graph.SetTag("first", b);
    graph.SetTag("second", b);
    graph.SetTag("a", a); // re-adding keeps the tag's place in the order
    graph.home()->LinkNode(CursorMover::RIGHT, a);

    EXPECT_EQ(graph.GetCursorNode("missing"), nullptr);
    graph.SetNode("missing");
    EXPECT_EQ(graph.p_currentNode(), graph.home());

    graph.SetNode("second");
    EXPECT_EQ(graph.GetCurrentNodeTag(), std::optional<std::string>("first")) << "the tag added first wins";
    EXPECT_TRUE(graph.CheckNode("second"));
    EXPECT_FLOAT_EQ(CursorAt().x, 200.0f);

    // A jump to the node already current neither moves nor shows the cursor.
    cursor->Hide();
    graph.SetNode("first");
    EXPECT_FALSE(cursor->isVisible());

    // A move without a link stays and re-places (and so shows) the cursor.
    graph.Move(CursorMover::UP);
    EXPECT_EQ(graph.p_currentNode(), b);
    EXPECT_TRUE(cursor->isVisible());

    // Cancel goes home and always hides, though home is a visible node.
    graph.Cancel();
    EXPECT_EQ(graph.p_currentNode(), graph.home());
    EXPECT_FALSE(cursor->isVisible());
    graph.Move(CursorMover::RIGHT);
    EXPECT_EQ(graph.p_currentNode(), a);
}

TEST_F(KeysFrameworkTest, TheStickTakesTheNeighbourWithinSixtyDegreesFirstAmongEquals) {
    FrameworkGraph graph(Place("Home", 0, 0));
    CursorNode* up = graph.Add(Place("Up", 0, 100));
    CursorNode* upLeft = graph.Add(Place("UpLeft", -100, 100));
    CursorNode* upRight = graph.Add(Place("UpRight", 100, 100));
    CursorNode* hidden = graph.Add(Place("Right", 100, 0));
    hidden->GetTransform()->gameObject()->SetActive(false);
    // Linked without a direction, the nodes become stick neighbours, and their order here decides
    // ties.
    for (CursorNode* n : {up, upLeft, upRight, hidden}) graph.home()->LinkNode(n);

    struct Case {
        const char* name;
        pf::Vector2 stick;
        CursorNode* reached; // none: stays home
    };
    // The choice goes by the dot product of the stick and the direction to each neighbour. For the
    // stick (1, 0) the hidden node would score 1, up-right scores about 0.71 and up scores 0, so
    // up-right wins. For (0, -1) the best score is 0, below the 0.5 limit.
    const Case cases[] = {
        {"straight up", {0, 1}, up},
        {"up-right, ties none", {1, 1}, upRight},
        // (1, 1) and (-1, 1) lie at 45 degrees either side of straight up:
        // equal dots, so the one listed earlier wins.
        {"straight up beats the diagonals", {0, 0.9f}, up},
        {"right: the hidden one is never chosen, up-right lies at 45", {1, 0}, upRight},
        {"down: nothing within 60 degrees", {0, -1}, nullptr},
    };
    for (const Case& row : cases) {
        // Each case has to start from home, as a successful move leaves the graph on the
        // neighbour.
        graph.Cancel();
        graph.Move(row.stick);
        EXPECT_EQ(graph.p_currentNode(), row.reached ? row.reached : graph.home()) << row.name;
    }

    // Exactly 60 degrees is too far: the stick (1, 1.7320508) normalises to
    // (0.5, 0.8660254) in floats, a dot of exactly 0.5 with a node along x.
    FrameworkGraph edge(Place("EdgeHome", 0, 0));
    CursorNode* along = edge.Add(Place("Along", 100, 0));
    edge.home()->LinkNode(along);
    edge.Move(pf::Vector2{1.0f, 1.7320508f});
    EXPECT_EQ(edge.p_currentNode(), edge.home()) << "60 degrees";
    // The length is about 1.972, so the dot is 1 / 1.972, about 0.507, just above the limit.
    edge.Move(pf::Vector2{1.0f, 1.7f});
    EXPECT_EQ(edge.p_currentNode(), along) << "just inside 60 degrees";
}

TEST_F(KeysFrameworkTest, TheBoundSelectTapsTheControlUnderTheCursorOnlyWhileItShows) {
    cam->gameObject()->SetTag("MainCamera");
    pf::ui::Widget* button = MakeHit<pf::ui::Widget>("Button", MakePanel("Panel", 0)->gameObject(), 150, 50, 1);
    button->gameObject()->AddComponent<uiinput::Recorder>();
    FrameworkGraph graph(Place("Home", -300, -200));
    CursorNode* onButton = graph.Add(button->transform());
    graph.SetTag("button", onButton);
    std::vector<std::string> unused;
    FrameworkScriptedKeys keys(unused, "keys");
    // The test defines no handler itself; binding the graph is what gives this controller its
    // reaction to the select key.
    keys.BindCursor(&graph);

    graph.SetNode("button");
    // The jump showed the cursor, so it is hidden afterwards; the node under it stays current,
    // which leaves visibility as the only difference from the second half.
    cursor->Hide();
    pf::Input::Driver().TapKey(pf::KeyCode::Return);
    Step();
    keys.ProcessInput();
    // The tap is played out over the following frames, so the log is read only after two more
    // steps.
    Step(2);
    EXPECT_TRUE(uiinput::Recorder::Log().empty()) << "a hidden cursor taps nothing";

    cursor->Show();
    pf::Input::Driver().TapKey(pf::KeyCode::Return);
    Step();
    keys.ProcessInput();
    Step(2);
    const auto& log = uiinput::Recorder::Log();
    // Searched for rather than compared as a whole, because the log may hold other events of the
    // same tap beside the click.
    EXPECT_NE(std::find(log.begin(), log.end(), "Button:Click@" + std::to_string(0)), log.end())
        << ::testing::PrintToString(log);
}

} // namespace
