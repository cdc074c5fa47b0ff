// The --script steps: how they are read, and how a run waits for each
// step's condition, acts once and goes on, frame by frame.
#include "app/InputScript.h"
#include "app/Options.h"
// --- the app's input script ---
#include "app/ClientApp.h"
#include "app/Registration.h"
#include "story/engine/Engine.h"
#include "platform/engine/Application.h"
#include "platform/engine/KeyCode.h"
#include "platform/lib/Random.h"
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DevConsole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/InputField.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiEvents.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"

namespace {

using Lines = std::vector<std::string>;
using Step = app::ScriptStep;

// With no second argument ParseScript splits at line breaks. Six lines go in and four steps come
// out: the "#" line and the blank line give none, so they are not counted in the step numbers
// either.
TEST(InputScript, ReadsEachStepWithItsCondition) {
    const auto steps = app::ParseScript(
        "# to the game-ready screen once the lobby shows\n"
        "tap Btn_GameReady when scene LobbyScene\n"
        "\n"
        "move 7 when log [Notification] ReadyGame  # after the start\n"
        "tap CombatCommand/Button_01\n"
        "tap SearchCollider when shows HUD/Top\n");
    // An ASSERT, not an EXPECT: it leaves the test here on a wrong count, before the indexing
    // below could read past the end of the vector.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].action, Step::Action::Tap);
    EXPECT_EQ(steps[0].target, "Btn_GameReady");
    EXPECT_EQ(steps[0].when, Step::When::Scene);
    EXPECT_EQ(steps[0].condition, "LobbyScene");
    EXPECT_EQ(steps[1].action, Step::Action::Move);
    EXPECT_EQ(steps[1].area, 7);
    EXPECT_EQ(steps[1].when, Step::When::Log);
    // The condition runs to the end of the step, spaces included, but the trailing "#" remark and
    // the blanks before it are cut. Were they kept, the step would wait for a log line that holds
    // the remark too.
    EXPECT_EQ(steps[1].condition, "[Notification] ReadyGame");
    EXPECT_EQ(steps[2].action, Step::Action::Tap);
    // A tap without "when" gets Shows as its condition and its own path as the text of it, so a
    // bare tap never fires at an object that is not there yet.
    EXPECT_EQ(steps[2].when, Step::When::Shows) << "a tap waits for its own object";
    EXPECT_EQ(steps[2].condition, "CombatCommand/Button_01");
    // A written condition replaces the tap's default one and leaves the target alone: the step
    // waits for HUD/Top to show and then taps SearchCollider.
    EXPECT_EQ(steps[3].condition, "HUD/Top");
    EXPECT_EQ(steps[3].target, "SearchCollider");

    // The second argument is the step separator, here the one used for steps given on a command
    // line. The blank after ';' is no part of the next step. A search for the bare letters "when"
    // could split inside "whenever" and leave "ever it moves" as the condition.
    const auto inline_steps = app::ParseScript("tap A; move 3 when log whenever it moves", ';');
    ASSERT_EQ(inline_steps.size(), 2u);
    EXPECT_EQ(inline_steps[1].condition, "whenever it moves") << "\"when\" only as a word";
}

// A push takes the same default as a tap: its own path under Shows. With "when log ready" the
// default gives way to the log condition.
TEST(InputScript, APushWaitsForItsButtonOrItsCondition) {
    const auto steps = app::ParseScript("push Popup/Plus; push Popup/Minus when log ready", ';');
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].action, Step::Action::Push);
    EXPECT_EQ(steps[0].target, "Popup/Plus");
    EXPECT_EQ(steps[0].when, Step::When::Shows);
    EXPECT_EQ(steps[0].condition, "Popup/Plus");
    EXPECT_EQ(steps[1].when, Step::When::Log);
    EXPECT_EQ(steps[1].condition, "ready");
}

TEST(InputScript, AHoldNamesItsObjectAndItsSeconds) {
    // The last word before "when" is the time and what stands before it is the path. "Scanner Box
    // 2" therefore splits into the path "Scanner Box" and the number 2, not into "Scanner" and
    // something unreadable.
    const auto steps = app::ParseScript("hold Open_Lock/Box 0.8; hold Scanner Box 2 when log ready", ';');
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].action, Step::Action::Hold);
    EXPECT_EQ(steps[0].target, "Open_Lock/Box");
    EXPECT_DOUBLE_EQ(steps[0].seconds, 0.8);
    EXPECT_EQ(steps[0].when, Step::When::Shows);
    EXPECT_EQ(steps[0].condition, "Open_Lock/Box");
    EXPECT_EQ(steps[1].target, "Scanner Box") << "the path may hold spaces";
    EXPECT_EQ(steps[1].when, Step::When::Log);
}

// Reads a script that ships with the content instead of one written here, so a change of the step
// grammar that would break that script shows up in this test. DW_SOURCE_DIR has to be defined by
// the build as the root of the source tree.
TEST(InputScript, TheMatchScriptOfTheContentReads) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/battle/scenarios/match-normal.steps");
    // The parentheses around the first iterator are needed: without them the line declares a
    // function named text instead of a string. If the file cannot be opened the text stays empty,
    // which cannot give the steps expected below.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto steps = app::ParseScript(text);
    // The count and the indices below are tied to the content file. Adding or removing a step
    // there shifts the later indices, so both have to be changed together.
    ASSERT_EQ(steps.size(), 19u);
    EXPECT_EQ(steps.front().target, "Btn_GameReady");
    EXPECT_EQ(steps[3].target, "Btn_Main_01");
    // The move is a tap on the island map's area, not a direct call.
    EXPECT_EQ(steps[5].target, "Map/2");
    // Counts Move steps over the whole script, so a direct area call put back at another place
    // than step 5 is caught as well.
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](const auto& s) { return s.action == Step::Action::Move; }), 0);
    EXPECT_EQ(steps[7].action, Step::Action::Wait);
    EXPECT_EQ(steps[16].target, "FieldCommand/Skill");
    EXPECT_EQ(steps.back().target, "CombatCommand/Button_01");
}

// Each text is one step that breaks a single rule: a missing part, a part too many, an unknown
// word, or a number out of range. The ranges are tried just outside: 3601 seconds for a wait, 0
// and 61 for a hold, 100001 pixels for a drag, 0 for a card and 101 for a unit. A new verb should
// add its bad forms here.
TEST(InputScript, RefusesWhatItDoesNotKnowNamingTheStep) {
    const char* bad[] = {"jump 3",      "tap",       "match ranked", "move seven",      "move -1",
                         "move 3 when", "move 3 when rains hard",     "tap X when shows", "move 99999999999999999999",
                         "wait",        "wait soon", "wait -1",      "wait 3601",       "wait nan",
                         "wait 1 when log ready",
                         // --- the drag ---
                         "drag", "drag Toggle", "drag Toggle 3", "drag 3 4", "drag Toggle 3 up",
                         "drag Toggle 100001 0", "drag Toggle 0 nan", "drag Toggle 1 2 when",
                         // --- the expedition's district and preparation ---
                         "district", "district 201", "district 201 x", "district 201 3 4", "district -1 3",
                         "district 201 100001", "prepare now", "tap A when search",
                         "drag card 0 onto enemy 1", "drag card 1 onto foe 1", "drag card 1 onto enemy",
                         "drag card 1 onto ally 101", "drag card 1 onto enemy 1 2",
                         // --- the app's input script ---
                         "key", "key 32", "key space", "key None", "key Space Bar", "key Alpha1 when",
                         "card", "card 1", "card 1 on", "card 1 on enemy", "card 0 on enemy 1", "card 1 on foe 1",
                         "card 1 at enemy 1", "card 1 on ally 101", "card x on ally 1", "card 1 on ally 1 2",
                         // --- the battle's result ---
                         "confirm now", "confirm 1", "confirm when", "end", "end game", "end turn now",
                         "view now", "view when",
                         // --- a button acting on its press ---
                         "push", "push Plus when",
                         // --- a held press ---
                         "hold", "hold Box", "hold Box 0", "hold Box -1", "hold Box 61", "hold Box soon",
                         "hold Box 1 when",
                         // --- a handler called by name ---
                         "call", "call Popup", "call Popup Open now", "call Popup Open when"};
    for (const char* text : bad) {
        try {
            // The good step in front makes the bad one the second, so the message must carry the
            // number of the failing step, counted from 1. With the bad text alone, a parser that
            // always said "step 1" would pass.
            app::ParseScript(std::string("tap Fine\n") + text);
            // Reached only when nothing was thrown. ADD_FAILURE does not leave the loop, so one
            // run lists every text that was wrongly accepted.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::invalid_argument& e) {
            // Only std::invalid_argument is caught. Another exception type, such as
            // std::out_of_range from converting a number with too many digits, would escape the
            // loop and fail the test.
            EXPECT_NE(std::string(e.what()).find("script step 2"), std::string::npos) << e.what();
        }
    }
}

// Both ways of giving a script end in the same Options::script: "--script" reads a file split at
// line breaks, "--script-steps" takes the steps inline, split at ';'. A value may follow as the
// next argument or after '='.
TEST(InputScript, TheOptionsReadAFileOrInlineStepsButNotBoth) {
    dwtest::TempDir dir;
    const std::string file = dir.path() + "/match.steps";
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before ParseOptions opens it below.
    std::ofstream(file) << "tap A\nmove 7\n";
    // Takes the arguments by value, since argv needs pointers to writable characters. The copies
    // live until ParseOptions has returned, which is as long as those pointers are used.
    auto parse = [](std::vector<std::string> args) {
        // The program's name goes in as argv[0], where a real command line has it. It must be
        // inserted before the pointers are taken, because inserting moves the strings and would
        // leave the pointers stale.
        args.insert(args.begin(), "duskwarden");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        return app::ParseOptions(static_cast<int>(argv.size()), argv.data());
    };
    const auto fromFile = parse({"--script", file});
    EXPECT_EQ(fromFile.script.size(), 2u);
    EXPECT_NE(app::Describe(fromFile).find("script=" + file + " (2 steps)"), std::string::npos);
    EXPECT_EQ(parse({"--script-steps=tap A;tap B;tap C"}).script.size(), 3u);
    // One case for each way to fail: a file that does not exist, a step with an unknown verb, both
    // options together, and an empty file name.
    const std::vector<std::vector<std::string>> refused = {{"--script", dir.path() + "/missing"},
                                                           {"--script-steps", "fly 3"},
                                                           {"--script-steps", "tap A", "--script", file},
                                                           {"--script="}};
    for (const auto& args : refused) {
        try {
            parse(args);
            // The last case has a single argument, so args[1] is read only after the size is
            // checked.
            ADD_FAILURE() << "accepted " << args[0] << " " << (args.size() > 1 ? args[1] : "");
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("script"), std::string::npos) << e.what();
        }
    }
}

// Holds the area of the last Move call. It is shared by the tests of the whole file, so the
// fixture sets it back to 0 before each test that uses it.
int moves = 0;
// Stands in for the game's area move and follows the rule of the script calls: an empty string
// means the call was made, other text is the reason it was not, which the script prints as it
// ends. Area 13 is the one that fails.
std::string Move(int area) {
    moves = area;
    return area == 13 ? "no battle socket" : "";
}

// The base of the run tests. The engine is a member, so each test gets its own, built before SetUp
// and destroyed after TearDown. The script is driven by hand through Frame, which makes it certain
// in which frame a step acts.
class InputScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        dwtest::StartInEmptyScene();
        moves = 0;
    }
    void TearDown() override {
        // The handler is static and the tests give it lambdas that refer to their own local
        // variables. Those are gone once the test body has returned, so the handler has to be
        // dropped before another test can raise an event.
        pf::ui::UiCamera::onGenericEvent = nullptr;
        pf::SetLogEcho(true);
    }
    // One frame as the app runs it: the engine steps first, then the script looks. Input the
    // script makes in one call is therefore seen by the engine only in the next call, which is why
    // many tests below count one frame more than might be expected.
    Lines Frame(app::InputScript& script) {
        engine.Step(1.f / 60.f);
        Lines lines;
        script.AfterFrame(lines);
        return lines;
    }
    pf::Engine engine;
};

// Walks three steps through their states: waiting for a log line, waiting for an object to show,
// and acting with no condition. Frames in which nothing happens must give no lines at all.
TEST_F(InputScriptRun, EachStepWaitsForItsConditionActsOnceAndTheNextBegins) {
    pf::SceneObject* hud = pf::SceneObject::Create("Ingame_Basic(Clone)");
    pf::SceneObject* combat = pf::SceneObject::Create("CombatCommand");
    combat->SetParentObject(hud);
    pf::SceneObject* attack = pf::SceneObject::Create("Button_01");
    attack->SetParentObject(combat);
    pf::SceneObject::Create("Button_01"); // the same name elsewhere is not the path
    // Hides the parent, not the button. The button's own flag stays on, so the step holds back
    // only if it asks whether the object is active together with its parents.
    combat->SetActive(false);
    std::vector<pf::SceneObject*> clicked;
    pf::ui::UiCamera::onGenericEvent = [&clicked](pf::SceneObject* go, pf::ui::UiEventKind kind, pf::Vector2) {
        if (kind == pf::ui::UiEventKind::Click) clicked.push_back(go);
    };

    // Move is the first member of ScriptCalls, startMoveMap, as the other tests name it. The
    // members left out stay empty, and a step that needs one of them would end the script with a
    // reason.
    app::InputScript script(app::ParseScript("move 7 when log [Notification] StartGame\n"
                                             "tap CombatCommand/Button_01\n"
                                             "move 9\n"),
                            app::ScriptCalls{Move});
    script.OnLogLine("[Notification] ReadyGame");
    EXPECT_TRUE(Frame(script).empty());
    EXPECT_EQ(moves, 0);
    // The line goes on after the condition's text and still counts, so the condition is matched
    // against a part of the line and not the whole of it. The earlier ReadyGame line shares only
    // the beginning and does not count.
    script.OnLogLine("[Notification] StartGame: 3 survivors");
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 move 7 when log [Notification] StartGame"}));
    EXPECT_EQ(moves, 7);
    EXPECT_TRUE(Frame(script).empty()) << "the button is hidden";
    // Pending names the step the script stands at, counted from 1 as in the printed lines, so a
    // run that times out can tell where it was stuck.
    EXPECT_EQ(script.Pending(), "script: waiting at step 2: tap CombatCommand/Button_01");

    combat->SetActive(true);
    // Nothing reads the touch screen here: the tap is made by name and says so.
    EXPECT_EQ(Frame(script), (Lines{"script: step 2 tap CombatCommand/Button_01",
                                    "script: step 2 pressed by name, as no finger could: nothing of it takes a "
                                    "touch (no enabled collider on it or below it)"}));
    // Compares the whole list, so both a second click and a click on the other Button_01, which is
    // at the root of the scene, would fail here.
    EXPECT_EQ(clicked, std::vector<pf::SceneObject*>{attack}) << "the button under the path, once";
    EXPECT_EQ(Frame(script), (Lines{"script: step 3 move 9"})) << "the step after a tap looks a frame later";
    EXPECT_EQ(moves, 9);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(Frame(script).empty());
}

// A widget-kit button under a UI camera: a tap is a finger at its collider,
// which a box over it takes; the tap waits, naming the box, and the button
// hears the finger's click once the box is gone.
TEST_F(InputScriptRun, ATapOnACoveredKitButtonWaitsNamingTheCoverThenAFingerClicksIt) {
    // A UI camera in the scene makes this tap different from the test before: there is something
    // that reads the touch screen, so the tap goes through input and the hit test instead of being
    // made by name.
    pf::SceneObject* eye = pf::SceneObject::Create("UiCamera");
    pf::Camera* camera = eye->AddComponent<pf::Camera>();
    camera->SetOrthographic(true);
    eye->transform()->SetPosition({0.f, 0.f, -10.f});
    eye->AddComponent<pf::ui::UiCamera>();
    pf::SceneObject* shop = pf::SceneObject::Create("BTN_Shop");
    shop->AddComponent<pf::BoxCollider>()->SetSize({1.f, 1.f, 1.f});
    pf::SceneObject* dimmer = pf::SceneObject::Create("Dimmer");
    pf::SceneObject* shade = pf::SceneObject::Create("BTN_TouchBG");
    shade->SetParentObject(dimmer);
    // Both boxes are centred on the origin. At 20 units a side the shade covers the button's
    // single unit completely, so no point of the button is left for a finger to reach.
    shade->AddComponent<pf::BoxCollider>()->SetSize({20.f, 20.f, 1.f});
    std::vector<pf::SceneObject*> clicked;
    pf::ui::UiCamera::onGenericEvent = [&clicked](pf::SceneObject* go, pf::ui::UiEventKind kind, pf::Vector2) {
        if (kind == pf::ui::UiEventKind::Click) clicked.push_back(go);
    };

    app::InputScript script(app::ParseScript("tap BTN_Shop\nmove 9"), app::ScriptCalls{Move});
    const Lines waits = Frame(script);
    ASSERT_EQ(waits.size(), 1u);
    // rfind with position 0 finds the text only at the very start, so this is a "begins with"
    // test. The line goes on with the screen point, which depends on the screen and the camera and
    // is left open.
    EXPECT_EQ(waits[0].rfind("script: step 1 tap BTN_Shop waits: covered by Dimmer/BTN_TouchBG at (", 0), 0u)
        << waits[0];
    Frame(script);
    EXPECT_TRUE(clicked.empty()) << "nothing is pressed through the cover";

    // Switches off the parent of the covering box. The tap goes ahead in the next look, so a
    // collider under an inactive parent no longer counts as a cover.
    dimmer->SetActive(false);
    // From here the tap takes four frames: the step is printed in this one, the finger comes down
    // in the second, it is lifted and the click arrives in the third, and step 2 acts in the
    // fourth.
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 tap BTN_Shop"}));
    EXPECT_TRUE(clicked.empty()) << "the finger comes down in the next frame";
    EXPECT_TRUE(Frame(script).empty());
    EXPECT_TRUE(Frame(script).empty()) << "the step lasts until the finger is lifted";
    EXPECT_EQ(clicked, std::vector<pf::SceneObject*>{shop});
    EXPECT_EQ(Frame(script), (Lines{"script: step 2 move 9"}));
}

// The screens of the lobby, the battle and the observer seat hang under the
// camera of the UI root the UI manager makes from its template: a control
// placed in the design screen's units (1280 x 720, the origin in the middle)
// is tapped by a finger where the screen shows it, through the widget kit's
// hit test, and nothing is pressed by name.
class InputScriptUiRoot : public InputScriptRun {
protected:
    // The base SetUp has to run first, as it makes the empty scene that the UI root is put into. A
    // failed ASSERT leaves only this function, but gtest then skips the test body, so the tests
    // may use eye without checking it.
    void SetUp() override {
        InputScriptRun::SetUp();
        RegisterUi();
        const pf::Template* source = pf::Resources::Load<pf::Template>("UI_Root");
        ASSERT_NE(source, nullptr);
        pf::SceneObject* root = pf::Instantiate(source);
        // The cover's path in the drag test below begins with this name, so the printed path
        // depends on this line.
        root->SetName("UI_Root"); // as the UI manager names it
        pf::Transform* camera = root->transform()->Find("Camera");
        ASSERT_NE(camera, nullptr);
        eye = camera->gameObject();
        // Captures this, as the lists are members of the fixture. The base TearDown clears the
        // handler while the fixture still exists, so it cannot be called with a dangling pointer.
        pf::ui::UiCamera::onGenericEvent = [this](pf::SceneObject* go, pf::ui::UiEventKind kind, pf::Vector2 state) {
            if (kind == pf::ui::UiEventKind::Click) clicked.push_back(go);
            // A Press event covers both directions: a state.x other than 0 is the finger going
            // down and 0 is it being lifted. The pair keeps that as true or false, so the lists
            // show the order of the two.
            if (kind == pf::ui::UiEventKind::Press) presses.emplace_back(go, state.x != 0.f);
        };
    }
    // A control of the screen at `place`, taking touches over `size`.
    pf::SceneObject* Control(const char* name, pf::Vector3 place, pf::Vector3 size) {
        // Making the control a child of the camera is what lets its local position be given in
        // design units: the scale of the UI root above applies to it. The collider's size is
        // scaled along with it.
        pf::SceneObject* control = pf::CreateChild(*eye, name, pf::TemplateRoot::UI);
        control->transform()->SetLocalPosition(place);
        control->AddComponent<pf::BoxCollider>()->SetSize(size);
        return control;
    }
    pf::SceneObject* eye = nullptr;
    std::vector<pf::SceneObject*> clicked;
    std::vector<std::pair<pf::SceneObject*, bool>> presses;
};

TEST_F(InputScriptUiRoot, ATapIsAFingerWhereTheScreenShowsTheControl) {
    // 1920 x 1080, the headless screen: the design screen at one and a half times.
    ASSERT_EQ(pf::Screen::Width(), 1920);
    ASSERT_EQ(pf::Screen::Height(), 1080);
    pf::SceneObject* shop = Control("BTN_Shop", {400.f, -200.f, 0.f}, {120.f, 60.f, 1.f});
    // A second button in the opposite corner of the screen. The click list must not hold it, which
    // would happen if the finger's x or y were mirrored.
    Control("BTN_Home", {-400.f, 200.f, 0.f}, {120.f, 60.f, 1.f});

    app::InputScript script(app::ParseScript("tap BTN_Shop; move 9", ';'), app::ScriptCalls{Move});
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 tap BTN_Shop"})) << "made by a finger, not by name";
    Frame(script);
    ASSERT_EQ(pf::Input::TouchCount(), 1);
    // The screen's middle is at 960, 540 and a design unit is 1.5 pixels. The button's 400 to the
    // right gives 960 + 600 = 1560, and its -200 gives 540 - 300 = 240, measured from the bottom
    // of the screen.
    EXPECT_NEAR(pf::Input::GetTouch(0).position.x, 1560.f, 0.5f);
    EXPECT_NEAR(pf::Input::GetTouch(0).position.y, 240.f, 0.5f);
    EXPECT_TRUE(Frame(script).empty());
    EXPECT_EQ(clicked, std::vector<pf::SceneObject*>{shop}) << "the button under the finger, once";
    EXPECT_EQ(Frame(script), (Lines{"script: step 2 move 9"}));
}

// A game button drops a click that comes within half a second of the last
// it took: a second tap on it waits, saying so, while the clock stands, and
// lands once the guard has run out, so both taps count.
TEST_F(InputScriptUiRoot, ASecondTapOnAGameButtonWaitsOutItsDoubleClickGuard) {
    // The double-click guard goes by the wall clock and not by the engine's frames. With a clock
    // set by hand the test can let frames pass with no time passing, and no real delay on a slow
    // machine can change the result.
    pf::ManualWallClock wall(pf::WallClock::SystemUtcNowTicks());
    pf::SceneObject* shop = Control("BTN_Shop", {400.f, -200.f, 0.f}, {120.f, 60.f, 1.f});
    int taken = 0;
    // Listens through the game button itself and not through the generic event, because the guard
    // is the button's: the generic event could count a click that the button drops.
    ZuUIButton::EventClick(shop, [&taken] { ++taken; });
    app::InputScript script(app::ParseScript("tap BTN_Shop; tap BTN_Shop", ';'), app::ScriptCalls{});
    Lines lines;
    // Moves the clock before each frame and stops early when the script is done, so the frame
    // counts given below are upper limits. The printed lines are gathered over all the calls.
    const auto run = [&](int frames, std::int64_t ticksPerFrame) {
        for (int i = 0; i < frames && !script.Done(); ++i) {
            wall.SetTicks(wall.Ticks() + ticksPerFrame);
            for (std::string& line : Frame(script)) lines.push_back(std::move(line));
        }
    };
    // Twenty frames are far more than the first tap needs, so the second one has been held back
    // for many frames when the clock has not moved at all.
    run(20, 0);
    EXPECT_EQ(taken, 1) << "the clock stands: the guard holds";
    EXPECT_FALSE(script.Done());
    EXPECT_NE(script.Pending().find("double-click guard"), std::string::npos) << script.Pending();
    // The clock stood still since the first click, so it is now 0.4 s after it, 0.1 s short of the
    // half second.
    wall.SetTicks(wall.Ticks() + pf::TimeSpan::FromSeconds(0.4).Ticks());
    run(3, 0);
    EXPECT_EQ(taken, 1) << "0.4 s after the first: still within the guard";
    // Each frame adds 0.05 s, so after about two of them 0.4 + 0.1 reaches the half second. The
    // other frames leave room for the finger to come down and be lifted.
    run(20, pf::TimeSpan::FromSeconds(0.05).Ticks());
    EXPECT_EQ(taken, 2);
    EXPECT_TRUE(script.Done());
    // The waiting line stands here once although the step waited for more than twenty frames: a
    // reason is printed when it first holds, not in every frame.
    EXPECT_EQ(lines, (Lines{"script: step 1 tap BTN_Shop",
                            "script: step 2 tap BTN_Shop waits: its button takes no second click this soon (its "
                            "double-click guard)",
                            "script: step 2 tap BTN_Shop"}));
}

// What a tapped control answers may reach the log before the tap's finger
// is lifted: the step after it, waiting for that line, still sees it; a
// line from before the tap does not count.
TEST_F(InputScriptUiRoot, ALogLineWhileTheTapsFingerIsDownIsTheNextStepsToSee) {
    Control("Btn_Pick", {0.f, 0.f, 0.f}, {100.f, 100.f, 1.f});
    app::InputScript script(app::ParseScript("tap Btn_Pick; move 9 when log changedTeamCharacter", ';'),
                            app::ScriptCalls{Move});
    // This line comes before the script's first look, while step 1 is still the current one. It
    // must not be remembered for step 2.
    script.OnLogLine("changedTeamCharacter: before the tap");
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 tap Btn_Pick"}));
    EXPECT_TRUE(Frame(script).empty()) << "the finger is down";
    script.OnLogLine("changedTeamCharacter: the reply");
    EXPECT_TRUE(Frame(script).empty()) << "lifted: the step ends";
    // The matching line arrived two frames earlier, when step 1 was still running. It counts
    // because lines are gathered from the moment the tap is made, not from the moment the next
    // step begins.
    EXPECT_EQ(Frame(script), (Lines{"script: step 2 move 9 when log changedTeamCharacter"}));
    EXPECT_EQ(moves, 9);

    app::InputScript early(app::ParseScript("tap Btn_Pick; move 7 when log changedTeamCharacter", ';'),
                           app::ScriptCalls{Move});
    early.OnLogLine("changedTeamCharacter: before the tap");
    // The tap needs three frames and the step after it would look in the fourth, so six frames
    // give the move every chance to fire.
    for (int frame = 0; frame < 6; ++frame) Frame(early);
    // The 9 is left over from the first script. Had the old line been taken, the second script's
    // move would have set it to 7.
    EXPECT_EQ(moves, 9) << "a line from before the tap is not the next step's";
    EXPECT_FALSE(early.Done());
}

// A drag goes down where a tap would and the UI camera tells the control:
// the control hears one press and one release, not the script's as well.
TEST_F(InputScriptUiRoot, ADragWaitsWhileCoveredThenTheControlHearsOnePressAndOneRelease) {
    // Here a UI camera reads the finger and sends the events. The script must therefore send none
    // of its own, which it does when there is no such camera.
    pf::SceneObject* toggle = Control("Toggle", {-300.f, 100.f, 0.f}, {80.f, 80.f, 1.f});
    pf::SceneObject* shade = Control("BTN_TouchBG", {0.f, 0.f, 0.f}, {1280.f, 720.f, 1.f});

    app::InputScript script(app::ParseScript("drag Toggle 300 0; move 9", ';'), app::ScriptCalls{Move});
    const Lines waits = Frame(script);
    ASSERT_EQ(waits.size(), 1u);
    // The cover is named by its full path from the root of the scene, so covers with the same name
    // in different screens can be told apart.
    EXPECT_EQ(waits[0].rfind("script: step 1 drag Toggle 300 0 waits: covered by UI_Root/Camera/BTN_TouchBG at (", 0),
              0u)
        << waits[0];
    EXPECT_TRUE(Frame(script).empty()) << "said once";
    EXPECT_EQ(pf::Input::TouchCount(), 0) << "no finger goes down on the cover";

    shade->SetActive(false);
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 drag Toggle 300 0"}));
    // The finger is seen at its starting point and then once for each of the kDragFrames parts,
    // which makes kDragFrames + 1 silent frames. Using the constant keeps the test right when the
    // drag's length is changed.
    for (int frame = 0; frame <= app::InputScript::kDragFrames; ++frame) EXPECT_TRUE(Frame(script).empty());
    EXPECT_EQ(Frame(script), (Lines{"script: step 2 move 9"}));
    // One more frame after the lift, so that an extra press or release sent late would be in the
    // list before it is compared.
    Frame(script);
    EXPECT_EQ(presses, (std::vector<std::pair<pf::SceneObject*, bool>>{{toggle, true}, {toggle, false}}));
    EXPECT_TRUE(clicked.empty()) << "a drag beyond the click threshold clicks nothing";
}

// --- a handler called by name ---
class ScriptCallTarget : public pf::ScriptBehaviour {
public:
    // Counts its calls, so the test can tell a handler called once from one called in every frame.
    void Open() { ++opened; }
    int opened = 0;
};

TEST_F(InputScriptRun, ACallWaitsForItsObjectThenCallsTheNamedMethodOnce) {
    // The script knows the method only by its name as text. The registry is what links "Open" to
    // the member function, so without this registration the call could not find it.
    pf::TypeRegistry::Register<ScriptCallTarget, pf::ScriptBehaviour>("ScriptCallTarget")
        .Method("Open", &ScriptCallTarget::Open);
    pf::SceneObject* popup = pf::SceneObject::Create("Popup");
    auto* target = popup->AddComponent<ScriptCallTarget>();
    popup->SetActive(false);
    app::InputScript script(app::ParseScript("call Popup Open\nmove 9"), app::ScriptCalls{Move});
    EXPECT_TRUE(Frame(script).empty()) << "hidden";
    popup->SetActive(true);
    // Both steps act in the same frame. A call by name uses no finger, so there is nothing to be
    // lifted before the next step may look, unlike after a tap.
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 call Popup Open", "script: step 2 move 9"}));
    EXPECT_EQ(target->opened, 1);
    EXPECT_EQ(moves, 9);
    // Runs the script again after its end to show that a finished call step is not made a second
    // time.
    Frame(script);
    EXPECT_EQ(target->opened, 1) << "once";
}

// A tap among same-named objects names the one by its text: the path and
// the text part at "reading", and the step waits for that one to show.
TEST(InputScriptParse, ATapReadingATextNamesTheObjectThatHoldsIt) {
    // The text after "reading" is kept in two fields with different uses: targetReading picks the
    // object to tap and reading belongs to the Shows condition. A bare tap fills both with the
    // same text, so it waits for the very object it is going to tap.
    const auto steps = app::ParseScript("tap ContentPanel/UI_ChoiceHandlerButton reading Climb down the rope", ';');
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].action, Step::Action::Tap);
    EXPECT_EQ(steps[0].target, "ContentPanel/UI_ChoiceHandlerButton");
    EXPECT_EQ(steps[0].targetReading, "Climb down the rope");
    EXPECT_EQ(steps[0].when, Step::When::Shows);
    EXPECT_EQ(steps[0].reading, "Climb down the rope");
    // The first text has nothing after "reading", the second has no path before it. Neither is
    // taken as a path that happens to hold the word.
    for (const char* bad : {"tap Card reading", "tap reading Ash"})
        EXPECT_THROW(app::ParseScript(bad), std::invalid_argument) << bad;
}

// A list of same-named cards: the step waits until one of them shows the
// text, not for the first card to show.
TEST_F(InputScriptRun, AShowsConditionWithATextWaitsForALabelThereToHoldIt) {
    // Here "reading" belongs to the condition and not to the target, as a move has no object. The
    // text may hold spaces and brackets.
    const auto steps = app::ParseScript("move 4 when shows Grid/Card/Label_Name reading Ash (2)", ';');
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].when, Step::When::Shows);
    EXPECT_EQ(steps[0].condition, "Grid/Card/Label_Name");
    EXPECT_EQ(steps[0].reading, "Ash (2)");
    for (const char* bad : {"move 4 when shows Grid reading", "move 4 when shows reading Ash"})
        EXPECT_THROW(app::ParseScript(bad), std::invalid_argument) << bad;

    pf::SceneObject* grid = pf::SceneObject::Create("Grid");
    std::vector<pf::ui::Label*> names;
    // Both cards get the same name and the same child, so one path fits two labels and only the
    // text can tell them apart.
    for (int i = 0; i < 2; ++i) {
        pf::SceneObject* card = pf::SceneObject::Create("Card");
        card->SetParentObject(grid);
        pf::SceneObject* name = pf::SceneObject::Create("Label_Name");
        name->SetParentObject(card);
        names.push_back(name->AddComponent<pf::ui::Label>());
    }
    names[0]->SetText("Moss");
    // The label's raw text has more in front of the words waited for, and the step still accepts
    // it. The comparison is therefore not one of the whole raw text.
    names[1]->SetText("[[]ff0000]Ash (2)");
    // Hides the card and not its label. The first card is showing all the while under the same
    // path with another text, so the step would fire at once if it looked only at the path or only
    // at the first match.
    names[1]->gameObject()->Parent()->SetActive(false);
    app::InputScript script(steps, app::ScriptCalls{Move});
    EXPECT_TRUE(Frame(script).empty()) << "the card that reads it is hidden";
    names[1]->gameObject()->Parent()->SetActive(true);
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 move 4 when shows Grid/Card/Label_Name reading Ash (2)"}));
    EXPECT_EQ(moves, 4);
}

// A wait measures the game's time, which Frame moves on by 1/60 s, so the test does not depend on
// how fast it runs.
TEST_F(InputScriptRun, AWaitLetsItsGameTimePassFromWhenItBegins) {
    const auto steps = app::ParseScript("wait 0.1; move 9", ';');
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].action, Step::Action::Wait);
    EXPECT_DOUBLE_EQ(steps[0].seconds, 0.1);
    app::InputScript script(steps, app::ScriptCalls{Move});
    // It begins at its first look, after the first frame: five more frames are under 0.1 s.
    for (int frame = 1; frame <= 6; ++frame) EXPECT_TRUE(Frame(script).empty()) << "frame " << frame;
    Lines done;
    // Frame 7 is six frames after the first look, and 6/60 is just 0.1 s. Rounding in the added
    // frame times may put the sum slightly below that, so frame 8 is allowed too, and no later
    // one.
    for (int frame = 7; frame <= 8 && done.empty(); ++frame) done = Frame(script);
    // Two lines from one frame: a wait that has run out holds no finger or key, so the next step
    // looks at once.
    EXPECT_EQ(done, (Lines{"script: step 1 wait 0.1", "script: step 2 move 9"}));
    EXPECT_EQ(moves, 9);
}

// Two ways for a move to fail: the call is there and gives a reason, or the run has no such call.
// In both the script prints the reason and is done, and the steps left over are dropped.
TEST_F(InputScriptRun, ACallThatCannotBeMadeEndsTheScriptSayingWhy) {
    app::InputScript script(app::ParseScript("move 13; move 7", ';'), app::ScriptCalls{Move});
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 move 13 failed: no battle socket; script ended"}));
    EXPECT_TRUE(script.Done());
    // The failing call was really made, as its 13 was recorded, and the second step's 7 never
    // came.
    EXPECT_EQ(moves, 13);
    // All members of the ScriptCalls are empty here. The script has to look before it calls, since
    // calling an empty std::function throws.
    app::InputScript none(app::ParseScript("move 7"), app::ScriptCalls{});
    EXPECT_EQ(Frame(none), (Lines{"script: step 1 move 7 failed: no area moves in this run; script ended"}));
}

} // namespace

// --- the drag ---

namespace {

TEST(InputScriptDrag, ReadsThePathBeforeItsTwoPixelOffsets) {
    // The path is what stands before the last two numbers, so "TeamInventory/Mate (0)/BG" keeps
    // both its space and its bracketed digit. The offset may be negative or a fraction.
    const auto steps = app::ParseScript(
        "drag PanelAllTeamPlayers/Toggle 120 0\n"
        "drag TeamInventory/Mate (0)/BG -5 2.5 when log box came\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].action, Step::Action::Drag);
    EXPECT_EQ(steps[0].target, "PanelAllTeamPlayers/Toggle");
    // Comparing floats exactly is fine here: 120, 0, -5 and 2.5 all have an exact binary form.
    EXPECT_EQ(steps[0].offset, pf::Vector2(120.f, 0.f));
    EXPECT_EQ(steps[0].when, Step::When::Shows) << "a drag waits for its own object";
    EXPECT_EQ(steps[0].condition, "PanelAllTeamPlayers/Toggle");
    EXPECT_EQ(steps[1].target, "TeamInventory/Mate (0)/BG") << "a path may hold spaces";
    EXPECT_EQ(steps[1].offset, pf::Vector2(-5.f, 2.5f));
    EXPECT_EQ(steps[1].when, Step::When::Log);
    EXPECT_EQ(steps[1].condition, "box came");
}

// The finger and the events a drag gives, frame by frame.
TEST_F(InputScriptRun, ADragPressesMovesTheFingerInEvenPartsThenReleases) {
    pf::SceneObject* wheel = pf::SceneObject::Create("Wheel");
    pf::SceneObject* toggle = pf::SceneObject::Create("Toggle");
    toggle->SetParentObject(wheel);
    // Away from the middle and different in x and y, so swapped or mirrored axes or a finger
    // placed at the screen's centre would give a wrong position below.
    toggle->transform()->SetPosition({0.5f, -0.25f, 0.f});
    std::vector<std::pair<pf::SceneObject*, bool>> presses;
    pf::ui::UiCamera::onGenericEvent = [&presses](pf::SceneObject* go, pf::ui::UiEventKind kind, pf::Vector2 state) {
        if (kind == pf::ui::UiEventKind::Press) presses.emplace_back(go, state.x != 0.f);
    };

    // Without a main camera there is no screen point to put the finger on.
    app::InputScript blind(app::ParseScript("drag Wheel/Toggle 60 -30"), app::ScriptCalls{});
    // The script fails before it sends the press, so no object is left held down by a drag that
    // could not begin. That is why the press list must be empty.
    EXPECT_EQ(Frame(blind), (Lines{"script: step 1 drag Wheel/Toggle 60 -30 failed: no main camera to place the "
                                   "finger; script ended"}));
    EXPECT_TRUE(presses.empty());

    pf::SceneObject* eye = pf::SceneObject::Create("Camera");
    pf::Camera* camera = eye->AddComponent<pf::Camera>();
    camera->SetOrthographic(true);
    // The camera is found by this tag. Without it the drag would end as the one above did.
    eye->SetTag("MainCamera");
    // Worked out with the same camera the script will use, so the expected points hold for
    // whatever size the screen has.
    const pf::Vector3 at = camera->WorldToScreenPoint(toggle->transform()->Position());
    const pf::Vector2 from{at.x, at.y};

    app::InputScript script(app::ParseScript("drag Wheel/Toggle 60 -30; move 9", ';'), app::ScriptCalls{Move});
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 drag Wheel/Toggle 60 -30"}));
    // No UI camera is here to turn the finger into events, so the script tells the object itself,
    // in the frame in which it prints the step. The finger is seen by the engine one frame later.
    EXPECT_EQ(presses, (std::vector<std::pair<pf::SceneObject*, bool>>{{toggle, true}}));
    // The finger goes down where the camera shows the object, then moves a
    // sixth of the way in each frame; the next step waits meanwhile.
    for (int part = 0; part <= app::InputScript::kDragFrames; ++part) {
        EXPECT_TRUE(Frame(script).empty()) << "part " << part;
        ASSERT_EQ(pf::Input::TouchCount(), 1) << "part " << part;
        const pf::Touch touch = pf::Input::GetTouch(0);
        // The share of the way covered: 0 in the first frame and 1 in the last. Halfway, at k =
        // 0.5, the finger stands 30 to the right of its start and 15 below it.
        const float k = static_cast<float>(part) / app::InputScript::kDragFrames;
        EXPECT_NEAR(touch.position.x, from.x + 60.f * k, 1e-3f) << "part " << part;
        EXPECT_NEAR(touch.position.y, from.y - 30.f * k, 1e-3f) << "part " << part;
        EXPECT_EQ(touch.phase, part == 0 ? pf::TouchPhase::Began : pf::TouchPhase::Moved) << "part " << part;
    }
    // Released after the frame that saw it at the end, lifted in the next.
    EXPECT_EQ(presses, (std::vector<std::pair<pf::SceneObject*, bool>>{{toggle, true}, {toggle, false}}));
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(Frame(script), (Lines{"script: step 2 move 9"}));
    // A lifted finger is still reported for one frame, with the phase Ended. The next step has
    // already acted in this same frame.
    ASSERT_EQ(pf::Input::TouchCount(), 1);
    EXPECT_EQ(pf::Input::GetTouch(0).phase, pf::TouchPhase::Ended);
    EXPECT_EQ(moves, 9);
    EXPECT_TRUE(script.Done());
}

// The press stays down for the step's game time; the next step waits.
TEST_F(InputScriptRun, AHoldPressesItsObjectUntilItsGameTimeHasPassedThenReleasesIt) {
    // Box is named through its parent as in a real script, and the release below must go to the
    // same object that heard the press.
    pf::SceneObject* lock = pf::SceneObject::Create("Open_Lock");
    pf::SceneObject* box = pf::SceneObject::Create("Box");
    box->SetParentObject(lock);
    std::vector<std::pair<pf::SceneObject*, bool>> presses;
    pf::ui::UiCamera::onGenericEvent = [&presses](pf::SceneObject* go, pf::ui::UiEventKind kind, pf::Vector2 state) {
        if (kind == pf::ui::UiEventKind::Press) presses.emplace_back(go, state.x != 0.f);
    };

    app::InputScript script(app::ParseScript("hold Open_Lock/Box 0.5; move 9", ';'), app::ScriptCalls{Move});
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 hold Open_Lock/Box 0.5"}));
    EXPECT_EQ(presses, (std::vector<std::pair<pf::SceneObject*, bool>>{{box, true}}));
    // Thirty frames of 1/60 s make the half second: held through the 29th,
    // lifted by the 31st (the clock's rounding may take one frame more).
    for (int frame = 1; frame < 30; ++frame) {
        EXPECT_TRUE(Frame(script).empty()) << "frame " << frame;
        EXPECT_EQ(presses.size(), 1u) << "frame " << frame;
    }
    // Stops as soon as the release is in the list, so the step after it is looked for in exactly
    // the next frame, whether the release came in frame 30 or 31.
    for (int frame = 30; frame <= 31 && presses.size() == 1; ++frame) EXPECT_TRUE(Frame(script).empty());
    EXPECT_EQ(presses, (std::vector<std::pair<pf::SceneObject*, bool>>{{box, true}, {box, false}}));
    EXPECT_EQ(moves, 0) << "the step after it looks in the next frame";
    EXPECT_EQ(Frame(script), (Lines{"script: step 2 move 9"}));
    EXPECT_TRUE(script.Done());

    // An object taken away while held is released without a fault.
    app::InputScript gone(app::ParseScript("hold Open_Lock/Box 0.1"), app::ScriptCalls{});
    EXPECT_EQ(Frame(gone), (Lines{"script: step 1 hold Open_Lock/Box 0.1"}));
    // Destroys the parent and the held box with it. When the time is up the script must notice
    // that its object is gone instead of sending the release through an old pointer.
    pf::Destroy(lock);
    // The hold lasts 0.1 s, which is six frames, so eight are enough for it to end even with a
    // frame lost to rounding.
    for (int frame = 0; frame < 8; ++frame) Frame(gone);
    EXPECT_TRUE(gone.Done());
}

} // namespace

// --- the expedition's steps ---

namespace {

// The first number of a district step goes into area, the field the move step uses as well, and
// the second into district. A search condition keeps the name of the state as text.
TEST(InputScriptExpedition, ReadsTheDistrictPickThePreparationAndTheSearchCondition) {
    const auto steps = app::ParseScript(
        "district 201 3; prepare when search Ready2Action; tap Bag when search Searching", ';');
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].action, Step::Action::District);
    EXPECT_EQ(steps[0].area, 201);
    EXPECT_EQ(steps[0].district, 3);
    // No condition is written, so this is Now. The step still waits for the map to show, but it
    // does so through the run's calls, as the next tests show, and not through its condition.
    EXPECT_EQ(steps[0].when, Step::When::Now);
    EXPECT_EQ(steps[1].action, Step::Action::Prepare);
    EXPECT_EQ(steps[1].when, Step::When::Search);
    EXPECT_EQ(steps[1].condition, "Ready2Action");
    EXPECT_EQ(steps[2].when, Step::When::Search) << "a tap may wait for a search state instead of its object";

}

// What the expedition's calls saw and answer.
struct ExpeditionCalls {
    // What the fake game shows and what it was asked. All of it is static so that the lambdas in
    // Calls need to capture nothing and each copy of the calls sees the same values.
    static inline bool mapShown = false;
    static inline bool selected = false;
    static inline std::string state;
    static inline std::vector<std::pair<int, int>> picks;
    static inline int searches = 0;
    static app::ScriptCalls Calls() {
        app::ScriptCalls calls;
        calls.expeditionMapShown = [] { return mapShown; };
        calls.selectDistrict = [](int field, int district) -> std::string {
            picks.emplace_back(field, district);
            // Field 299 plays the one the run does not have. The pick is recorded before it is
            // refused, so a test can see that it was asked for.
            return field == 299 ? "no field 299 in the run" : "";
        };
        calls.districtSelected = [] { return selected; };
        calls.enterSearch = []() -> std::string {
            ++searches;
            return {};
        };
        calls.searchState = [] { return state; };
        calls.startMoveMap = Move;
        return calls;
    }
    // Static values outlive a test, so the fixture calls this first. Otherwise a map shown in one
    // test would let the first step of the next one act too early.
    static void Reset() {
        mapShown = selected = false;
        state.clear();
        picks.clear();
        searches = 0;
    }
};

class InputScriptExpeditionRun : public InputScriptRun {
protected:
    void SetUp() override {
        InputScriptRun::SetUp();
        ExpeditionCalls::Reset();
    }
};

// The pick waits for the map, the start of the search for the server's
// confirmation, and the step after it for the search's state.
TEST_F(InputScriptExpeditionRun, EachStepWaitsForWhatItsScreenWouldWaitFor) {
    // Each switch of the fake game is turned on alone and one frame is run before and after it, so
    // a step that looked at the wrong one would act too early or not at all.
    app::InputScript script(app::ParseScript("district 201 3; prepare; move 4 when search Ready2Action", ';'),
                            ExpeditionCalls::Calls());
    EXPECT_TRUE(Frame(script).empty());
    EXPECT_TRUE(ExpeditionCalls::picks.empty()) << "no map yet";
    ExpeditionCalls::mapShown = true;
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 district 201 3"}));
    EXPECT_EQ(ExpeditionCalls::picks, (std::vector<std::pair<int, int>>{{201, 3}}));
    EXPECT_TRUE(Frame(script).empty());
    // The pick was made, but that alone does not let the next step act: prepare asks
    // districtSelected, which stays false until the test sets it.
    EXPECT_EQ(ExpeditionCalls::searches, 0) << "the server has not confirmed the district";
    ExpeditionCalls::selected = true;
    EXPECT_EQ(Frame(script), (Lines{"script: step 2 prepare"}));
    EXPECT_EQ(ExpeditionCalls::searches, 1);
    // Another state than the one waited for. The condition compares the name and is not met merely
    // by a search having begun.
    ExpeditionCalls::state = "Searching";
    EXPECT_TRUE(Frame(script).empty());
    ExpeditionCalls::state = "Ready2Action";
    EXPECT_EQ(Frame(script), (Lines{"script: step 3 move 4 when search Ready2Action"}));
    EXPECT_EQ(moves, 4);
    EXPECT_TRUE(script.Done());
}

TEST_F(InputScriptExpeditionRun, APickTheRunCannotMakeOrARunWithoutTheExpeditionEndsTheScript) {
    ExpeditionCalls::mapShown = true;
    // The map shows and the call is made, but it gives back a reason. The prepare step must not
    // follow a pick that failed, hence no search is counted.
    app::InputScript script(app::ParseScript("district 299 1; prepare", ';'), ExpeditionCalls::Calls());
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 district 299 1 failed: no field 299 in the run; script ended"}));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(ExpeditionCalls::searches, 0);

    // With no calls at all the first step fails at once instead of waiting for a district that
    // could never be confirmed.
    app::InputScript none(app::ParseScript("prepare; district 201 3", ';'), app::ScriptCalls{});
    EXPECT_EQ(Frame(none), (Lines{"script: step 1 prepare failed: no expedition in this run; script ended"}));
    // A condition is treated differently from a step: without a searchState call it simply does
    // not hold, so the script waits and no failure is printed.
    app::InputScript waiting(app::ParseScript("move 2 when search Ready2Action"), app::ScriptCalls{Move});
    EXPECT_TRUE(Frame(waiting).empty()) << "no search state without the expedition";
}

} // namespace

// --- the app's input script ---
namespace {

// The step keeps the key as an int, hence the casts. Names are looked up as the KeyCode
// enumerators are spelled, so "Alpha1" is a key while "space" and "32" are refused in the list of
// bad steps above.
TEST(InputScript, AKeyStepNamesTheKeyAsTheEngineSpellsIt) {
    const auto steps = app::ParseScript("key Space; key Alpha1 when search Ready2Action; key JoystickButton0", ';');
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].action, Step::Action::Key);
    EXPECT_EQ(steps[0].key, static_cast<int>(pf::KeyCode::Space));
    EXPECT_EQ(steps[0].when, Step::When::Now);
    EXPECT_EQ(steps[1].key, static_cast<int>(pf::KeyCode::Alpha1));
    EXPECT_EQ(steps[1].when, Step::When::Search);
    EXPECT_EQ(steps[1].condition, "Ready2Action");
    EXPECT_EQ(steps[2].key, static_cast<int>(pf::KeyCode::JoystickButton0));
}

// Steps the engine and the script apart from each other, without Frame, because a key is down for
// the first time only between the engine's step and the script's next look.
TEST_F(InputScriptRun, AKeyGoesDownInTheNextFrameAndTheStepAfterItLooksThen) {
    app::InputScript script(app::ParseScript("key F; key G", ';'), {});
    Lines lines = Frame(script);
    ASSERT_EQ(lines, Lines{"script: step 1 key F"}) << "one key a frame, as a tap";
    engine.Step(1.f / 60.f);
    EXPECT_TRUE(pf::Input::GetKeyDown(pf::KeyCode::F));
    EXPECT_FALSE(pf::Input::GetKeyDown(pf::KeyCode::G));
    // Adds to the lines of the first frame, as the list is not emptied. Only the last one is new,
    // so only that is compared.
    script.AfterFrame(lines);
    EXPECT_EQ(lines.back(), "script: step 2 key G");
    engine.Step(1.f / 60.f);
    // F comes up in the frame in which G goes down: each key is held for one frame, so two steps
    // in a row never overlap.
    EXPECT_FALSE(pf::Input::GetKey(pf::KeyCode::F)) << "released a frame after it went down";
    EXPECT_TRUE(pf::Input::GetKeyDown(pf::KeyCode::G));
    EXPECT_TRUE(script.Done());
    // The script is done, but G went down just now. One more frame lets it up again, as the frame
    // after F did, so that no pressed key is left in the engine's shared input.
    engine.Step(1.f / 60.f);
}

// At file scope so that the calls' lambdas can reach them without capturing. The -1 cannot be
// mistaken for a card or a unit, which are counted from 0 in the calls.
int droppedCard = -1, droppedUnit = -1;
bool droppedOnEnemy = false, scriptChoosing = false;

// The script counts cards and units from 1, the calls from 0: "card 2 on enemy 2" arrives as card
// 1 on unit 1. That is the unit the fake battle accepts, while "ally 3" arrives as unit 2 and is
// refused.
TEST_F(InputScriptRun, ACardStepWaitsForThePlayersChoiceAndDropsTheCardOnTheUnit) {
    app::ScriptCalls calls;
    calls.choosingCard = [] { return scriptChoosing; };
    calls.dropCard = [](int card, bool enemy, int unit) -> std::string {
        droppedCard = card;
        droppedOnEnemy = enemy;
        droppedUnit = unit;
        return unit == 1 ? "" : "no unit";
    };
    app::InputScript script(app::ParseScript("card 2 on enemy 2; card 1 on ally 3", ';'), calls);
    // Set here and not left to its first value, as it is shared and keeps what an earlier run of
    // the test wrote.
    scriptChoosing = false;
    EXPECT_TRUE(Frame(script).empty()) << "the battle is not waiting for a card";
    scriptChoosing = true;
    EXPECT_EQ(Frame(script), Lines{"script: step 1 card 2 on enemy 2"});
    EXPECT_EQ(droppedCard, 1);
    EXPECT_TRUE(droppedOnEnemy);
    EXPECT_EQ(droppedUnit, 1);
    // The second drop comes a frame later and not in the same one, although the battle still says
    // it is waiting for a card.
    const Lines last = Frame(script);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0], "script: step 2 card 1 on ally 3 failed: no unit; script ended");
    EXPECT_FALSE(droppedOnEnemy);
}

// Asks the game's real calls instead of fakes, with no battle running. Both must be filled in, as
// an empty one would end a script with a different reason, and neither may fail for want of a
// battle.
TEST(InputScript, TheGamesCardDropSaysWhyWithoutABattle) {
    const app::ScriptCalls calls = app::GameScriptCalls();
    ASSERT_NE(calls.dropCard, nullptr);
    ASSERT_NE(calls.choosingCard, nullptr);
    EXPECT_FALSE(calls.choosingCard());
    EXPECT_EQ(calls.dropCard(0, true, 0), "no expedition battle");
}

// Does for the seed tests what the lambda in the options test does: it owns the strings that argv
// points to until ParseOptions has read them.
app::Options ParseSeedArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "duskwarden");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(InputScript, TheSeedIsAWholeNumberOfSixtyFourBits) {
    // No seed and the seed 0 are two different things: the optional stays empty here, while the
    // next line expects it to hold 0. Code that tests the number instead of the optional would
    // lose the seed 0.
    EXPECT_FALSE(ParseSeedArgs({}).seed.has_value());
    EXPECT_EQ(ParseSeedArgs({"--seed", "0"}).seed, 0u);
    // The largest unsigned number of 64 bits. The text refused below that ends in 616 is one more,
    // which would wrap round to 0 if the overflow went unnoticed.
    EXPECT_EQ(ParseSeedArgs({"--seed=18446744073709551615"}).seed, 18446744073709551615ull);
    EXPECT_NE(app::Describe(ParseSeedArgs({"--seed", "42"})).find(" seed=42"), std::string::npos);
    // Only plain digits are taken: no sign, no blank, no exponent. "-1" matters most, as C's
    // unsigned conversions accept it and turn it into a huge number.
    for (const char* bad : {"", "-1", "+1", "x", "4 2", "18446744073709551616", "1e3"}) {
        try {
            ParseSeedArgs({"--seed", bad});
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("--seed"), std::string::npos) << e.what();
        }
    }
}

// What the engine's generator gives after a short fast run with that seed.
std::vector<int> DrawsAfterARun(std::optional<std::uint64_t> seed, const std::string& data) {
    app::Options options;
    // The run is kept as small as it can be: fast, without a view, three frames and no server
    // check. Only the seed differs between the calls, so a difference in the draws can come only
    // from it.
    options.fast = true;
    options.dataDir = data;
    options.view = "none";
    options.frames = 3;
    options.serverCheck = false;
    options.seed = seed;
    std::ostringstream out;
    app::RunFrames(options, out, app::RegisterDemoScenes);
    // Clears what the run left in the application, so that the next call starts from the same
    // state. The generator is still the run's, and the draws below are taken from it.
    pf::Application::Reset();
    std::vector<int> draws;
    // Four draws out of a million values each: two different seeds giving the same four by chance
    // is far less likely than one in a billion.
    for (int i = 0; i < 4; ++i) draws.push_back(pf::EngineRandom::Range(0, 1000000));
    return draws;
}

TEST(InputScript, OneSeedMakesTheEnginesRandomSourceRepeat) {
    pf::SetLogEcho(false);
    dwtest::TempDir dir;
    const auto first = DrawsAfterARun(20261230, dir.path());
    EXPECT_EQ(DrawsAfterARun(20261230, dir.path()), first);
    EXPECT_NE(DrawsAfterARun(7, dir.path()), first);
    // Takes the seeded generator out again. It is shared by the whole process, and later tests
    // would otherwise go on drawing from it.
    pf::EngineRandom::SetGenerator(nullptr);
    pf::SetLogEcho(true);
}

} // namespace

// --- the battle's result ---
namespace {

// Shared with the capture-free lambdas below. The test sets both again at its start, so it can be
// repeated in one process.
bool scriptResultShown = false;
int scriptConfirms = 0;

// The confirm waits for the won battle's result, closes it once, and a step
// after it waits again; without the battle's calls it says why.
TEST_F(InputScriptRun, AConfirmWaitsForTheWonBattlesResultAndClosesItOnce) {
    scriptResultShown = false;
    scriptConfirms = 0;
    app::ScriptCalls calls;
    calls.battleResultShown = [] { return scriptResultShown; };
    calls.confirmBattleResult = []() -> std::string {
        ++scriptConfirms;
        // Closing the result also makes it stop showing, as in the game. A step that confirmed
        // again would therefore have to wait for a new result.
        scriptResultShown = false;
        return {};
    };
    calls.startMoveMap = Move;
    app::InputScript script(app::ParseScript("confirm; move 6", ';'), calls);
    EXPECT_TRUE(Frame(script).empty()) << "no result waits";
    EXPECT_EQ(scriptConfirms, 0);
    scriptResultShown = true;
    EXPECT_EQ(Frame(script), Lines{"script: step 1 confirm"}) << "the step after it looks in the next frame";
    EXPECT_EQ(scriptConfirms, 1);
    EXPECT_EQ(Frame(script), Lines{"script: step 2 move 6"});
    EXPECT_EQ(scriptConfirms, 1);

    // A confirm may have a written condition. The condition's text here is two words, and both
    // belong to it.
    const auto steps = app::ParseScript("confirm when log Battle finish");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].action, Step::Action::Confirm);
    EXPECT_EQ(steps[0].when, Step::When::Log);

    // Without the calls a bare confirm does not wait for a result that cannot come: it ends the
    // script at the first look.
    app::InputScript none(app::ParseScript("confirm"), app::ScriptCalls{});
    EXPECT_EQ(Frame(none), Lines{"script: step 1 confirm failed: no expedition battle in this run; script ended"});
}

bool scriptTurnChoosing = false;
int scriptTurnEnds = 0;

// The turn end waits, as a card drop does, for the battle to wait for the
// player's card, and ends the turn once.
TEST_F(InputScriptRun, ATurnEndWaitsForThePlayersChoiceAndEndsTheTurnOnce) {
    scriptTurnChoosing = false;
    scriptTurnEnds = 0;
    app::ScriptCalls calls;
    calls.choosingCard = [] { return scriptTurnChoosing; };
    calls.endTurn = []() -> std::string {
        ++scriptTurnEnds;
        // Ending the turn ends the choice as well, so the second "end turn" finds nothing to end
        // until the test gives the turn back to the player.
        scriptTurnChoosing = false;
        return {};
    };
    app::InputScript script(app::ParseScript("end turn; end turn", ';'), calls);
    // Two blanks between the words: the verb is read word by word and not compared with the text
    // "end turn".
    const auto steps = app::ParseScript("end  turn");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].action, Step::Action::EndTurn);
    EXPECT_TRUE(Frame(script).empty()) << "the battle is not waiting for a card";
    scriptTurnChoosing = true;
    EXPECT_EQ(Frame(script), Lines{"script: step 1 end turn"});
    EXPECT_EQ(scriptTurnEnds, 1);
    EXPECT_TRUE(Frame(script).empty()) << "the next turn end waits for the player's next turn";
    scriptTurnChoosing = true;
    EXPECT_EQ(Frame(script), Lines{"script: step 2 end turn"});
    EXPECT_EQ(scriptTurnEnds, 2);
}

// The game's calls are asked directly, without a script that would first wait. Each has to check
// for itself that there is a battle, and it answers with the reason a script would print.
TEST(InputScript, TheGamesConfirmSaysWhyWithoutABattleResult) {
    const app::ScriptCalls calls = app::GameScriptCalls();
    ASSERT_NE(calls.battleResultShown, nullptr);
    ASSERT_NE(calls.confirmBattleResult, nullptr);
    EXPECT_FALSE(calls.battleResultShown());
    EXPECT_EQ(calls.confirmBattleResult(), "no expedition battle result waits");
    ASSERT_NE(calls.endTurn, nullptr);
    EXPECT_EQ(calls.endTurn(), "the battle does not wait for the player's card");
}

} // namespace

// --- a card dragged onto a unit ---

namespace {

// Three steps that begin alike: "onto" with a side and a unit makes a DragCard, while two numbers
// make the ordinary Drag. Here, too, a written condition replaces the one the step would have.
TEST(InputScriptCardDrag, ReadsTheCardTheSideAndTheUnitAndRefusesOtherForms) {
    const auto steps = app::ParseScript("drag card 2 onto enemy 1; drag card 1 onto ally 3 when log turn; "
                                        "drag card 3 4",
                                        ';');
    ASSERT_EQ(steps.size(), 3u);
    using Step = app::ScriptStep;
    EXPECT_EQ(steps[0].action, Step::Action::DragCard);
    // The step keeps the numbers as written, counted from 1. They are turned into indices from 0
    // only when the calls are made.
    EXPECT_EQ((std::vector<int>{steps[0].card, steps[0].unit}), (std::vector<int>{2, 1}));
    EXPECT_TRUE(steps[0].enemy);
    EXPECT_EQ(steps[1].action, Step::Action::DragCard);
    EXPECT_FALSE(steps[1].enemy);
    EXPECT_EQ(steps[1].unit, 3);
    EXPECT_EQ(steps[1].when, Step::When::Log);
    // An object named "card" dragged by pixels is still an ordinary drag.
    EXPECT_EQ(steps[2].action, Step::Action::Drag);
    EXPECT_EQ(steps[2].target, "card");

    // The text has "card" and "onto", so it must not fall back to an ordinary drag when its rest
    // cannot be read. Both the card 0 and the unit 101 are outside the range.
    for (const char* text : {"drag card 1 onto", "drag card 1 onto enemy", "drag card 0 onto enemy 1",
                             "drag card 1 onto foe 1", "drag card 1 onto enemy 101", "drag card x onto enemy 1",
                             "drag card 1 onto enemy 1 2", "drag card 1 onto enemy 1 when"}) {
        EXPECT_THROW(app::ParseScript(text), std::invalid_argument) << text;
    }
}

// What the fake battle answers, set by the test, and what it was last asked. A null object means
// that the card or the unit is not there yet.
bool dragChoosing = false;
pf::SceneObject* dragCardObject = nullptr;
pf::SceneObject* dragEnemyObject = nullptr;
int dragAskedCard = -1, dragAskedUnit = -1;
bool dragAskedEnemy = false;

TEST_F(InputScriptRun, ACardDragWaitsForTheChoiceAndBothEndsThenMovesTheFingerFromTheCardOntoTheUnit) {
    pf::SceneObject* eye = pf::SceneObject::Create("Camera");
    pf::Camera* camera = eye->AddComponent<pf::Camera>();
    camera->SetOrthographic(true);
    eye->SetTag("MainCamera");
    pf::SceneObject* card = pf::SceneObject::Create("Card");
    // The card and the unit differ in both x and y, so the finger has to move along both axes and
    // neither can be left out unnoticed.
    card->transform()->SetPosition({-0.5f, -0.75f, 0.f});
    pf::SceneObject* enemy = pf::SceneObject::Create("Enemy");
    enemy->transform()->SetPosition({0.25f, 0.5f, 0.f});
    std::vector<std::pair<pf::SceneObject*, bool>> presses;
    pf::ui::UiCamera::onGenericEvent = [&presses](pf::SceneObject* go, pf::ui::UiEventKind kind, pf::Vector2 state) {
        if (kind == pf::ui::UiEventKind::Press) presses.emplace_back(go, state.x != 0.f);
    };
    app::ScriptCalls calls;
    calls.choosingCard = [] { return dragChoosing; };
    calls.handCardObject = [](int n) {
        dragAskedCard = n;
        return dragCardObject;
    };
    calls.unitObject = [](bool isEnemy, int n) {
        dragAskedEnemy = isEnemy;
        dragAskedUnit = n;
        return dragEnemyObject;
    };
    // The calls are handed over only once all three are filled in. The lambdas read the variables
    // at file scope at each call, so the test can change the answers while the script is running.
    app::InputScript script(app::ParseScript("drag card 2 onto enemy 3"), calls);

    // Each of the three conditions holds the step back on its own.
    struct Wait {
        bool choosing;
        pf::SceneObject* card;
        pf::SceneObject* enemy;
    };
    // In each round just one of the three is missing, so a check that was left out shows as a
    // touch or a press in that round.
    for (const Wait& wait : {Wait{false, card, enemy}, Wait{true, nullptr, enemy}, Wait{true, card, nullptr}}) {
        dragChoosing = wait.choosing;
        dragCardObject = wait.card;
        dragEnemyObject = wait.enemy;
        EXPECT_TRUE(Frame(script).empty());
        EXPECT_EQ(pf::Input::TouchCount(), 0);
    }
    EXPECT_TRUE(presses.empty());

    dragChoosing = true;
    dragCardObject = card;
    dragEnemyObject = enemy;
    EXPECT_EQ(Frame(script), Lines{"script: step 1 drag card 2 onto enemy 3"});
    // "card 2 onto enemy 3" asks for card 1 and unit 2, the same shift by one as in the card step
    // without a finger.
    EXPECT_EQ((std::vector<int>{dragAskedCard, dragAskedUnit}), (std::vector<int>{1, 2})) << "counted from 0";
    EXPECT_TRUE(dragAskedEnemy);
    EXPECT_EQ(presses, (std::vector<std::pair<pf::SceneObject*, bool>>{{card, true}}));
    const pf::Vector3 from = camera->WorldToScreenPoint(card->transform()->Position());
    const pf::Vector3 to = camera->WorldToScreenPoint(enemy->transform()->Position());
    // Guards the test itself: if the two points fell together, the positions checked in the loop
    // would be right even for a finger that never moved.
    ASSERT_GT(std::abs(to.x - from.x) + std::abs(to.y - from.y), 10.f) << "the two ends apart on screen";
    for (int part = 0; part <= app::InputScript::kDragFrames; ++part) {
        EXPECT_TRUE(Frame(script).empty()) << "part " << part;
        ASSERT_EQ(pf::Input::TouchCount(), 1) << "part " << part;
        const pf::Touch touch = pf::Input::GetTouch(0);
        const float k = static_cast<float>(part) / app::InputScript::kDragFrames;
        EXPECT_NEAR(touch.position.x, from.x + (to.x - from.x) * k, 1e-3f) << "part " << part;
        EXPECT_NEAR(touch.position.y, from.y + (to.y - from.y) * k, 1e-3f) << "part " << part;
    }
    // The press and the release both go to the card, where the drag began. The unit hears neither
    // from the script.
    EXPECT_EQ(presses, (std::vector<std::pair<pf::SceneObject*, bool>>{{card, true}, {card, false}}));
    EXPECT_TRUE(Frame(script).empty());
    ASSERT_EQ(pf::Input::TouchCount(), 1);
    EXPECT_EQ(pf::Input::GetTouch(0).phase, pf::TouchPhase::Ended) << "lifted over the unit";
    EXPECT_NEAR(pf::Input::GetTouch(0).position.x, to.x, 1e-3f);
    EXPECT_TRUE(script.Done());
}

// The game's calls answer null when there is no battle, which a drag step takes as "not yet" and
// goes on waiting.
TEST(InputScriptCardDrag, TheGamesObjectsAreNoneWithoutABattle) {
    const app::ScriptCalls calls = app::GameScriptCalls();
    ASSERT_NE(calls.handCardObject, nullptr);
    ASSERT_NE(calls.unitObject, nullptr);
    EXPECT_EQ(calls.handCardObject(0), nullptr);
    EXPECT_EQ(calls.unitObject(true, 0), nullptr);
    EXPECT_EQ(calls.unitObject(false, 0), nullptr);
}

} // namespace

// --- the walk ---

namespace {

std::string walkState;

// The state to reach is kept in target and must be a single word. A walk takes no "when": its own
// "until" already says what it watches.
TEST(InputScriptWalk, ReadsTheStateItWalksToAndRefusesOtherForms) {
    const auto steps = app::ParseScript("walk until EnemySpotted");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].action, app::ScriptStep::Action::Walk);
    EXPECT_EQ(steps[0].target, "EnemySpotted");
    for (const char* text : {"walk", "walk EnemySpotted", "walk until", "walk until A B", "walk to EnemySpotted",
                             "walk until EnemySpotted when log x"}) {
        EXPECT_THROW(app::ParseScript(text), std::invalid_argument) << text;
    }
}

// Which key each frame's walk pressed: Space while the party stands ready, G
// on a find, none while the search is busy, then the step ends at its state.
TEST_F(InputScriptRun, AWalkStepsWhenReadyGivesUpFindsAndEndsAtItsState) {
    app::ScriptCalls calls;
    calls.searchState = [] { return walkState; };
    calls.startMoveMap = Move;
    app::InputScript script(app::ParseScript("walk until EnemySpotted; move 4", ';'), calls);
    // Each call is two engine frames but one look of the script: Frame lets the script decide, and
    // the bare Step makes the key go down where it can be read. kWalkPause is therefore counted in
    // calls of this lambda and not in engine frames.
    const auto pressed = [&](const char* state) {
        walkState = state;
        Frame(script);
        engine.Step(1.f / 60.f); // the key goes down in this frame
        if (pf::Input::GetKeyDown(pf::KeyCode::Space)) return std::string("Space");
        if (pf::Input::GetKeyDown(pf::KeyCode::G)) return std::string("G");
        return std::string();
    };
    struct Row {
        const char* state;
        const char* key;
    };
    // The last row repeats the first one after a find, to show that the walk takes up stepping
    // again and does not stay in an earlier state.
    for (const Row& row : {Row{"Ready2Action", "Space"}, Row{"Searching", ""}, Row{"ItemFound", "G"},
                           Row{"Ready2Action", "Space"}}) {
        EXPECT_EQ(pressed(row.state), row.key) << row.state;
        // The pause between two presses: the key goes up again first.
        for (int i = 0; i < app::InputScript::kWalkPause; ++i) pressed(row.state);
    }
    EXPECT_EQ(moves, 0);
    walkState = "EnemySpotted";
    // The walk prints its line only when it arrives. It presses no key in that frame, so the next
    // step follows at once.
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 walk until EnemySpotted", "script: step 2 move 4"}));
    EXPECT_EQ(moves, 4);
}

// The state stays the same for good, so the walk uses up its presses. The limit keeps a script
// from walking forever in a search that is stuck.
TEST_F(InputScriptRun, AWalkThatNeverArrivesEndsTheScriptSayingWhy) {
    app::ScriptCalls calls;
    calls.searchState = [] { return walkState; };
    app::InputScript script(app::ParseScript("walk until EnemySpotted"), calls);
    walkState = "Ready2Action";
    Lines last;
    // A press and its pause take kWalkPause + 1 frames. The bound leaves one such round more than
    // the allowed kWalkPresses, so the loop itself ends even if the walk does not give up.
    for (int frame = 0; frame < (app::InputScript::kWalkPause + 1) * (app::InputScript::kWalkPresses + 1) && last.empty();
         ++frame)
        last = Frame(script);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_NE(last[0].find("failed: the search did not reach EnemySpotted in"), std::string::npos) << last[0];
    EXPECT_TRUE(script.Done());

    app::InputScript blind(app::ParseScript("walk until EnemySpotted"), app::ScriptCalls{});
    EXPECT_EQ(Frame(blind), (Lines{"script: step 1 walk until EnemySpotted failed: no expedition in this run; script ended"}));
}

} // namespace

// --- the story engine's canvas controls and the season pass's stories ---
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateBuilder.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/commands/mode/ZuZovuzaStoryManager.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

// A story panel: a canvas, its group and a button under it.
struct StoryPanel {
    // Raw pointers: the objects belong to the scene. The clicks are counted by the button's own
    // listener, so they show that the button really acted.
    pf::SceneObject* root = nullptr;
    pf::canvas::CanvasGroup* group = nullptr;
    pf::canvas::Button* button = nullptr;
    int clicks = 0;
};

// Fills a panel that the caller owns instead of returning one, because the click listener keeps a
// reference to it. The panel has to stay at its address for as long as the button can be clicked.
void MakeStoryPanel(StoryPanel& panel, const char* buttonName) {
    panel.root = pf::SceneObject::Create("StoryScreen(Clone)");
    panel.root->AddComponent<pf::canvas::Canvas>();
    panel.group = panel.root->AddComponent<pf::canvas::CanvasGroup>();
    pf::SceneObject* object = pf::CreateChild(*panel.root, buttonName, pf::TemplateRoot::UI);
    object->AddComponent<pf::canvas::Image>();
    panel.button = object->AddComponent<pf::canvas::Button>();
    panel.button->onClick().Add([&panel] { ++panel.clicks; });
}

TEST_F(InputScriptRun, ATapOnACanvasButtonWaitsUntilItWouldTakeThePointerThenClicksItOnce) {
    StoryPanel panel;
    MakeStoryPanel(panel, "LogButton");
    int kitClicks = 0;
    // Counts clicks on the widget kit's side. The canvas has its own events, and one tap must not
    // reach both.
    pf::ui::UiCamera::onGenericEvent = [&kitClicks](pf::SceneObject*, pf::ui::UiEventKind kind, pf::Vector2) {
        if (kind == pf::ui::UiEventKind::Click) ++kitClicks;
    };
    // Gives the scene something that passes the finger on to canvas controls, so that the taps
    // below go through the canvas's own input.
    pf::canvas::StandaloneInputModule::CreateDispatcher();
    // A faded-out panel: still active, its group lets no ray through.
    panel.group->SetBlocksRaycasts(false);
    app::InputScript script(app::ParseScript("tap StoryScreen(Clone)/LogButton"), {});
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 tap StoryScreen(Clone)/LogButton waits: it takes no touch now "
                                    "(its canvas group lets rays through, or it is not interactable)"}));
    // Puts one obstacle in place of the other. The printed reason covers both, so the change gives
    // no new line.
    panel.group->SetBlocksRaycasts(true);
    panel.button->SetInteractable(false);
    EXPECT_TRUE(Frame(script).empty()) << "a button that is not interactable takes no tap; the reason is said once";
    panel.button->SetInteractable(true);
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 tap StoryScreen(Clone)/LogButton"}));
    // The finger goes down in the next frame and is lifted in the one after.
    EXPECT_EQ(panel.clicks, 0);
    Frame(script);
    EXPECT_FALSE(script.Done()) << "the step lasts until the finger is lifted";
    Frame(script);
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_EQ(kitClicks, 0) << "the widget kit hears nothing of a canvas tap";
    EXPECT_TRUE(script.Done());
}

TEST_F(InputScriptRun, ATapOnAPartOfACanvasControlReachesTheControlAbove) {
    StoryPanel panel;
    MakeStoryPanel(panel, "UI_ChoiceHandlerButton");
    // The text has no button of its own. A tap on it has to climb to the nearest control above,
    // which is the button that holds it.
    pf::SceneObject* label = pf::CreateChild(*panel.button->gameObject(), "Text", pf::TemplateRoot::UI);
    (void)label;
    pf::canvas::StandaloneInputModule::CreateDispatcher();
    app::InputScript script(app::ParseScript("tap UI_ChoiceHandlerButton/Text"), {});
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 tap UI_ChoiceHandlerButton/Text"}));
    Frame(script);
    Frame(script);
    EXPECT_EQ(panel.clicks, 1);
}

// A panel over a story button takes the finger: the tap waits, naming it,
// and lands once the panel lets rays through.
TEST_F(InputScriptRun, ATapOnACoveredCanvasButtonWaitsNamingTheCoverUntilAFingerWouldReachIt) {
    StoryPanel panel;
    MakeStoryPanel(panel, "LogButton");
    pf::canvas::StandaloneInputModule::CreateDispatcher();
    // Added after the button under the same parent, and canvas siblings are drawn in order, so it
    // lies on top and takes the ray first.
    pf::SceneObject* cover = pf::CreateChild(*panel.root, "Backlog", pf::TemplateRoot::UI);
    cover->AddComponent<pf::canvas::Image>();
    // The cover has a group of its own, so it can be made to let rays through without changing the
    // button's panel.
    auto* coverGroup = cover->AddComponent<pf::canvas::CanvasGroup>();
    app::InputScript script(app::ParseScript("tap LogButton"), {});
    const Lines waits = Frame(script);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0].rfind("script: step 1 tap LogButton waits: covered by StoryScreen(Clone)/Backlog at (", 0), 0u)
        << waits[0];
    // The reason stays available through Pending after it has been printed once, so a stuck run
    // can still name the cover.
    EXPECT_NE(script.Pending().find("covered by StoryScreen(Clone)/Backlog"), std::string::npos);
    Frame(script);
    Frame(script);
    EXPECT_EQ(panel.clicks, 0) << "a covered button is never pressed";
    coverGroup->SetBlocksRaycasts(false);
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 tap LogButton"}));
    Frame(script);
    Frame(script);
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_TRUE(script.Done());
}

// The first number is kept as episode and the second as chapter. Both have to be at least 1 and
// both must be there.
TEST(InputScript, AStoryStepNamesTheEpisodeAndTheStep) {
    const auto steps = app::ParseScript("story 1 1; story 12 3 when scene LobbyScene", ';');
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].action, Step::Action::Story);
    EXPECT_EQ(steps[0].episode, 1);
    EXPECT_EQ(steps[0].chapter, 1);
    EXPECT_EQ(steps[0].when, Step::When::Now);
    EXPECT_EQ(steps[1].episode, 12);
    EXPECT_EQ(steps[1].chapter, 3);
    EXPECT_EQ(steps[1].when, Step::When::Scene);
    for (const char* refused : {"story", "story 1", "story 0 1", "story 1 0", "story one 1", "story 1 1 1",
                                "story 10000 1"}) {
        EXPECT_THROW(app::ParseScript(refused), std::invalid_argument) << refused;
    }
    // The verb is compared as a whole word, so one that merely begins like "story" is not taken
    // for it.
    EXPECT_THROW(app::ParseScript("stories 1 1"), std::invalid_argument);
}

// "collection CODE" and "scenario ID": a whole number from 1 to the verb's
// limit, alone.
TEST(InputScript, ACollectionOrScenarioStepNamesItsCode) {
    // One row for each verb, with its highest code as text, since 2147483648 does not fit the int
    // the code is kept in. 2147483647 is the largest 32-bit int.
    struct Case {
        const char* verb;
        Step::Action action;
        std::string last;     // the highest code taken
        std::string pastLast; // one past it
    };
    for (const Case& c : {Case{"collection", Step::Action::Collection, "9999", "10000"},
                          Case{"scenario", Step::Action::Scenario, "2147483647", "2147483648"}}) {
        SCOPED_TRACE(c.verb);
        const std::string verb = c.verb;
        const auto steps = app::ParseScript(verb + " 1; " + verb + " " + c.last + " when scene LobbyScene", ';');
        ASSERT_EQ(steps.size(), 2u);
        EXPECT_EQ(steps[0].action, c.action);
        EXPECT_EQ(steps[0].code, 1);
        // Compared as text, so the same row can build the step and check its result.
        EXPECT_EQ(std::to_string(steps[1].code), c.last);
        EXPECT_EQ(steps[1].when, Step::When::Scene);
        for (const std::string& refused :
             {verb, verb + " 0", verb + " -1", verb + " " + c.pastLast, verb + " 1 1", verb + " one"})
            EXPECT_THROW(app::ParseScript(refused), std::invalid_argument) << refused;
    }
}

// --- a real finger ---

TEST_F(InputScriptRun, ATouchPutsAFingerWhereTheObjectShowsAndLiftsItWithoutTellingTheObject) {
    EXPECT_THROW(app::ParseScript("touch"), std::invalid_argument);
    // The condition is complete but the object is missing. The word "when" must not be taken for
    // the path.
    EXPECT_THROW(app::ParseScript("touch when shows A"), std::invalid_argument);
    pf::SceneObject* pointer = pf::SceneObject::Create("Pointer");
    pf::SceneObject* hand = pf::SceneObject::Create("Hand");
    hand->SetParentObject(pointer);
    hand->transform()->SetPosition({0.25f, -0.5f, 0.f});
    // Counts events of all kinds. A touch only moves the finger, unlike a tap, a drag or a hold,
    // which may also tell the object by name.
    int told = 0;
    pf::ui::UiCamera::onGenericEvent = [&told](pf::SceneObject*, pf::ui::UiEventKind, pf::Vector2) { ++told; };

    app::InputScript blind(app::ParseScript("touch Pointer/Hand"), app::ScriptCalls{});
    EXPECT_EQ(Frame(blind), (Lines{"script: step 1 touch Pointer/Hand failed: no main camera to place the finger; "
                                   "script ended"}));

    pf::SceneObject* eye = pf::SceneObject::Create("Camera");
    pf::Camera* camera = eye->AddComponent<pf::Camera>();
    camera->SetOrthographic(true);
    eye->SetTag("MainCamera");
    const pf::Vector3 at = camera->WorldToScreenPoint(hand->transform()->Position());
    app::InputScript script(app::ParseScript("touch Pointer/Hand when log ready; move 4", ';'), app::ScriptCalls{Move});
    // This line counts although it comes before the first frame: the step waiting for it is
    // already the current one. Only lines from before an earlier step acted are lost to the next.
    script.OnLogLine("ready");
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 touch Pointer/Hand when log ready"}));
    // Down in the next frame, where the camera shows the object; up in the one after.
    EXPECT_EQ(Frame(script), (Lines{"script: step 2 move 4"}));
    ASSERT_EQ(pf::Input::TouchCount(), 1);
    EXPECT_EQ(pf::Input::GetTouch(0).phase, pf::TouchPhase::Began);
    EXPECT_NEAR(pf::Input::GetTouch(0).position.x, at.x, 1e-3f);
    EXPECT_NEAR(pf::Input::GetTouch(0).position.y, at.y, 1e-3f);
    // Only now is the finger lifted, though step 2 has long acted: a touch does not hold back the
    // step after it, while a tap does until its finger is up.
    Frame(script);
    ASSERT_EQ(pf::Input::TouchCount(), 1);
    EXPECT_EQ(pf::Input::GetTouch(0).phase, pf::TouchPhase::Ended);
    EXPECT_EQ(told, 0) << "only what reads the touch screen hears it";
    EXPECT_TRUE(script.Done());
}

// The lobby's screens have no main camera: the camera that draws the
// object's layer places the finger, not one that draws other layers.
TEST_F(InputScriptRun, ATouchWithoutAMainCameraPutsTheFingerWhereTheCameraOfTheObjectsLayerShowsIt) {
    constexpr int kTouchUiLayer = 5;
    pf::SceneObject* banner = pf::SceneObject::Create("Banner");
    banner->SetLayer(kTouchUiLayer);
    banner->transform()->SetPosition({0.25f, -0.5f, 0.f});
    pf::SceneObject* worldEye = pf::SceneObject::Create("WorldCamera");
    pf::Camera* world = worldEye->AddComponent<pf::Camera>();
    world->SetOrthographic(true);
    // Draws every layer except the banner's. This camera is also made first, so choosing simply
    // the first camera found would give the wrong point.
    world->SetCullingMask(~(1u << kTouchUiLayer));
    worldEye->transform()->SetPosition({3.f, 2.f, -10.f});
    pf::SceneObject* uiEye = pf::SceneObject::Create("UiCamera");
    pf::Camera* ui = uiEye->AddComponent<pf::Camera>();
    ui->SetOrthographic(true);
    ui->SetCullingMask(1u << kTouchUiLayer);
    uiEye->transform()->SetPosition({0.f, 0.f, -10.f});
    const pf::Vector3 at = ui->WorldToScreenPoint(banner->transform()->Position());
    // Guards the test itself: if both cameras gave the same x, the check at the end could not tell
    // which one was used.
    ASSERT_GT(std::abs(at.x - world->WorldToScreenPoint(banner->transform()->Position()).x), 1.f)
        << "the two cameras show the object apart";

    app::InputScript script(app::ParseScript("touch Banner"), app::ScriptCalls{});
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 touch Banner"}));
    // Down in the next frame.
    Frame(script);
    ASSERT_EQ(pf::Input::TouchCount(), 1);
    EXPECT_EQ(pf::Input::GetTouch(0).phase, pf::TouchPhase::Began);
    EXPECT_NEAR(pf::Input::GetTouch(0).position.x, at.x, 1e-3f);
    EXPECT_NEAR(pf::Input::GetTouch(0).position.y, at.y, 1e-3f);
}

// Empty calls again: the step has no condition, so it fails at the first look and the reason names
// what the run lacks.
TEST_F(InputScriptRun, AStoryStepWithoutTheStoryModeEndsTheScriptSayingWhy) {
    app::InputScript script(app::ParseScript("story 1 1"), {});
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 story 1 1 failed: no story mode in this run; script ended"}));
}

class InputScriptStoryRun : public InputScriptRun {
protected:
    void SetUp() override {
        // The base SetUp makes the scene before the message box is put into it. The folders are
        // set before the game's modules are registered, so these never see the paths of a real
        // install.
        InputScriptRun::SetUp();
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetPersistentDataPath(dir.path());
        app::RegisterGameModules({});
        // The fake resources know a single script, the one of episode 1, step 1. Every other story
        // counts as not downloaded.
        dwtest::CoreRoles().Resources().isExistResource = [](const std::string& name) { return name == "E01S01.kesto"; };
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // The box is made known to the UI manager in two places, as a global UI and as its message
        // box, so the game finds the recording one by either way.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        // The pattern and the title are the only texts set here. Together they give "Play The
        // Gate?", so the test can compare a whole sentence without loading real texts.
        LocalizationDB::localData.Set("SB_APS_1", "Play {0}?");
        LocalizationDB::localData.Set("Ismpass/Title/1/1", "The Gate");
    }
    void TearDown() override {
        // The order matters: the managers and the story engine go first, then a few frames run
        // while the fakes and the texts are still in place, and only then are these cleared. The
        // base TearDown comes last, as its SetUp came first.
        ZuZovuzaStoryManager::ResetInstanceForTests();
        ZuKestrovaManager::ResetInstanceForTests();
        Kestrova::Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        dwtest::CoreRoles().Reset();
        LocalizationDB::localData.clear();
        pf::SceneManager::ClearBuildList();
        pf::Application::Reset();
        InputScriptRun::TearDown();
    }

    // A member, so the folder outlives TearDown, where the application is made to forget its path.
    dwtest::TempDir dir;
    // Belongs to its scene object. The pointer is for reading what was shown and must not be
    // deleted here.
    dwtest::RecordingMessageBox* box = nullptr;
};

TEST_F(InputScriptStoryRun, AStoryStepAsksWithTheSeasonPassBoxAsThePlayButtonDoes) {
    app::InputScript script(app::ParseScript("story 1 1"), app::GameScriptCalls());
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 story 1 1"}));
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().message, "Play The Gate?");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    // The box alone could come from any story. This value shows that the manager has noted which
    // one to play if the player agrees.
    EXPECT_EQ(std::get<1>(ZuZovuzaStoryManager::Instance().GetZovuzaStoryScriptInfo()), 1);
    EXPECT_TRUE(script.Done());

    // An episode that is not downloaded opens no box.
    app::InputScript missing(app::ParseScript("story 2 4"), app::GameScriptCalls());
    // The step is printed as done and not as failed: the call was made, and it is the game that
    // decides to do nothing. The box's count stays at the one from before.
    EXPECT_EQ(Frame(missing), (Lines{"script: step 1 story 2 4"}));
    EXPECT_EQ(box->shown.size(), 1u);
}

// The same holds for a collection story: no failure in the script, no story engine started, and no
// question asked.
TEST_F(InputScriptStoryRun, ACollectionStoryThatIsNotDownloadedStartsNothing) {
    app::InputScript script(app::ParseScript("collection 12"), app::GameScriptCalls());
    EXPECT_EQ(Frame(script), (Lines{"script: step 1 collection 12"}));
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(ZuKestrovaManager::Instance().p_isInitialized());
    EXPECT_TRUE(box->shown.empty());
}

} // namespace

namespace {

// A list's cards are clones of one template ("Card(Clone)0", ...): a path
// names them by the template's name and "reading" picks the card by a label
// below it; names that only begin like it are other objects.
TEST_F(InputScriptRun, APathNamesAListsCardsByTheirTemplateAndReadingPicksOneByALabelBelow) {
    pf::SceneObject* grid = pf::SceneObject::Create("Grid");
    // Builds a card whose text is on a child label, so finding a card by its text means looking
    // below the object that the path names. The grid pointer is copied into the lambda.
    const auto card = [grid](const std::string& name, const std::string& text) {
        pf::SceneObject* object = pf::SceneObject::Create(name);
        object->SetParentObject(grid);
        pf::SceneObject* label = pf::SceneObject::Create("Label_CharacterName");
        label->SetParentObject(object);
        label->AddComponent<pf::ui::Label>()->SetText(text);
        return object;
    };
    pf::SceneObject* plain = card("Card", "Moss");
    pf::SceneObject* first = card("Card(Clone)", "Ash");
    pf::SceneObject* third = card("Card(Clone)3", "Zahir");
    card("Card(Clone)x", "Rurad");
    card("CardBack(Clone)1", "Kes");
    card("Card(Clone)4", "Hidden")->SetActive(false);

    // Each row is asked of FindShown directly, which keeps the naming rule apart from the tap. A
    // null means that no showing object fits both the path and the text, even when one of the two
    // fits.
    const struct {
        const char* path;
        const char* reading;
        pf::SceneObject* found;
    } cases[] = {
        {"Grid/Card", "Moss", plain},   // the name itself
        {"Card", "Ash", first},         // a clone without an index
        {"Grid/Card", "Zahir", third},  // a list's clone, by a label below it
        {"Card", "Rurad", nullptr},     // "(Clone)" and more than an index
        {"Card", "Kes", nullptr},       // another template's clone
        {"Card", "Hidden", nullptr},    // a hidden card does not show
        {"Card(Clone)3", "Zahir", third}, // the clone's own name still answers
        {"Grid/Card", "Nobody", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::FindShown(c.path, c.reading), c.found) << c.path << " reading " << c.reading;

    std::vector<pf::SceneObject*> clicked;
    pf::ui::UiCamera::onGenericEvent = [&clicked](pf::SceneObject* go, pf::ui::UiEventKind kind, pf::Vector2) {
        if (kind == pf::ui::UiEventKind::Click) clicked.push_back(go);
    };
    app::InputScript script(app::ParseScript("tap Grid/Card reading Zahir", ';'), app::ScriptCalls{Move});
    // Only the first line is compared: the cards have no collider, so a second line follows saying
    // that the press was made by name.
    EXPECT_EQ(Frame(script).front(), "script: step 1 tap Grid/Card reading Zahir");
    EXPECT_EQ(clicked, std::vector<pf::SceneObject*>{third}) << "the card, not its label";
}

} // namespace

TEST_F(InputScriptRun, ATypeStepSelectsItsFieldAndTypesItsTextInTheNextFrame) {
    // Only the first word is the path here, unlike in a tap or a drag, since all after it is text
    // to be typed. "player 7004" keeps its space, and "when" still begins a condition.
    const auto steps = app::ParseScript("type Input_Name player 7004; type Field Ann when scene Lobby", ';');
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].action, Step::Action::Type);
    EXPECT_EQ(steps[0].target, "Input_Name");
    EXPECT_EQ(steps[0].typed, "player 7004") << "the rest of the step, spaces kept";
    EXPECT_EQ(steps[0].when, Step::When::Shows);
    EXPECT_EQ(steps[1].when, Step::When::Scene);
    EXPECT_EQ(steps[1].typed, "Ann");
    for (const char* refused : {"type", "type Field"}) EXPECT_THROW(app::ParseScript(refused, ';'), std::invalid_argument);

    pf::SceneObject* go = pf::SceneObject::Create("Field");
    auto* field = go->AddComponent<pf::ui::InputField>();
    pf::SceneObject::Create("Plain");
    app::InputScript script(app::ParseScript("type Field ab; type Plain cd", ';'), {});
    Lines lines = Frame(script);
    ASSERT_EQ(lines, Lines{"script: step 1 type Field ab"});
    // The field is selected in the frame that prints the step, but the text goes through the input
    // and arrives with the engine's next step, hence the check after it.
    EXPECT_TRUE(field->IsSelected());
    engine.Step(1.f / 60.f);
    EXPECT_EQ(field->Value(), "ab");
    script.AfterFrame(lines);
    // An object without a text field takes no text: the script ends saying why.
    ASSERT_FALSE(lines.empty());
    // Plain is there and showing, so the default condition is met. What fails is the typing
    // itself, and waiting longer would not change that, so the script ends.
    EXPECT_NE(lines.back().find("failed: \"Plain\" is no text field on screen"), std::string::npos) << lines.back();
    EXPECT_TRUE(script.Done());
}

TEST_F(InputScriptRun, AConsoleStepTypesItsLineIntoTheOpenConsoleAndEndsTheScriptWhenItIsClosed) {
    EXPECT_THROW(app::ParseScript("console", ';'), std::invalid_argument);
    std::vector<std::string> got;
    // The console is shared by the whole process. Resetting it first gives the closed state that
    // the first part of the test relies on.
    pf::DevConsole::Reset();
    pf::DevConsole::RegisterCommand("nav", [&](const std::string& a) { got.push_back("nav:" + a); });
    // The command exists, but the console is closed. The typed letters would go to whatever else
    // reads the keyboard, so the script ends instead.
    app::InputScript closed(app::ParseScript("console nav", ';'), {});
    Lines lines = Frame(closed);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("failed: the developer console is not open"), std::string::npos) << lines.back();

    pf::DevConsole::SetEnabled(true);
    pf::DevConsole::SetVisible(true);
    app::InputScript open(app::ParseScript("console nav twice", ';'), {});
    lines = Frame(open);
    EXPECT_EQ(lines, Lines{"script: step 1 console nav twice"});
    // The line is carried out only when the engine handles the typed input. The command gets what
    // follows its name, so "nav twice" arrives as "twice".
    engine.Step(1.f / 60.f);
    EXPECT_EQ(got, std::vector<std::string>{"nav:twice"}) << "typed as a keyboard would, with its line break";
    // Removes the command, whose lambda refers to the local list, before that list goes out of
    // scope, and closes the console for the tests that follow.
    pf::DevConsole::Reset();
}
