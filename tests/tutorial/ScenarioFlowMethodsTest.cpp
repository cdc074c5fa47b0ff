// The stock flow methods in the interpreter on the manual game clock:
// waits, switches, conditions, loops, parallel lines, the reload into
// another scenario and the change of scene. A probe "mark" notes the frame
// each of its elements started in.
#include "tests/tutorial/ScenarioStage.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioLoader.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioMethod.h"
#include "tutorial/scenario/UITexturePool.h"
#include "platform/ui/TextureWidget.h"

namespace {

using Scenario::JobContext;
using Scenario::JobQueue;
using Scenario::ScenarioLoader;
using Scenario::ScenarioManager;
using Scenario::ScenarioMethodGroups;

// Every start of a mark by name: the frames it started in.
std::map<std::string, std::vector<int>>& Marks() {
    // The map lives as long as the process and is shared by all tests, so SetUp and every test
    // that plays several scripts clear it.
    static std::map<std::string, std::vector<int>> marks;
    return marks;
}

// Notes its start; with `set`/`to` it also writes a switch.
class Mark : public Scenario::ScenarioMethod {
public:
    std::string GetID() const override { return "mark"; }
    // Not blocking, so elements after a mark start in the same frame. A mark in front of a wait
    // therefore gives the frame in which that wait began.
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override {
        // Stores the absolute frame number, which Starts() later turns into a distance from the
        // first frame. A mark without a name is filed under the empty text.
        Marks()[context.GetValue("name").value_or("")].push_back(pf::Time::FrameCount());
        // `set` without `to` writes an empty text, as the switch element does without a value.
        if (const auto key = context.GetValue("set")) context.p_manager().SetSwitch(*key, context.GetValue("to").value_or(""));
    }
};

// The smallest scenario the tests need: its only content is a mark carrying the id, so a test can
// tell which record was played.
std::string TestScenarioFile(const std::string& id) {
    return "<s><scene id=\"" + id + "\" name=\"n\"/><summary goal=\"g\" desc=\"d\"/><contents><mark name=\"loaded " +
           id + "\"/></contents></s>";
}

// Plays short scripts with 0.1 s frames and compares the frame numbers in which marks started.
// Play() runs the first frame and remembers its number in `first`; marks file absolute numbers and
// Starts() subtracts `first`, so 0 is the frame in which a script begins. SetUp also supplies
// empty scenes and four small scenario files, which the loading tests use. Since the loader, the
// marks and the battle root outlive a test, SetUp and TearDown clear them.
class ScenarioFlowMethodsTest : public ScenarioStage {
protected:
    void SetUp() override {
        ScenarioStage::SetUp();
        frameStep = 0.1f;
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        // Registered under the enum's own number and name, with builders that do nothing: the
        // tests only look at which scene is current.
        for (auto scene : {ZuE_GAMESCENE_TYPE::LobbyScene, ZuE_GAMESCENE_TYPE::Ingame})
            pf::SceneManager::RegisterScene(static_cast<int>(scene), PfEnumTable(scene).ToString(scene),
                                            [](pf::Scene&) {});
        // Starts each test in scene 0, the StartScene that the refused scene changes must still
        // find current.
        pf::SceneManager::LoadScene(0);
        Marks().clear();
        RegisterTutorial();
        // Joins the base group, next to the stock methods, so that scripts can write `mark` like
        // any other element.
        ScenarioMethodGroups::Add<Mark>(std::string(ScenarioMethodGroups::kBaseGroup));
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            // Ids and file names are paired by position: Tutorial_1.xml, for example, gives the
            // scenario 10101. Entries have to be added to both lists and to the loop's count.
            const std::string ids[] = {"10001", "10002", "10101", "10201"};
            const std::string files[] = {"Intro.xml", "Intro_Skip.xml", "Tutorial_1.xml", "Education.xml"};
            for (int i = 0; i < 4; ++i)
                if (name == files[i]) {
                    const std::string text = TestScenarioFile(ids[i]);
                    return std::vector<std::uint8_t>(text.begin(), text.end());
                }
            // An unknown name is reported as absent, which differs from a file that exists and is
            // empty.
            return std::nullopt;
        };
        GameDB::LoadScenario();
        ScenarioLoader::Instance().Clear();
        manager = pf::SceneObject::Create("Scenario")->AddComponent<ScenarioManager>();
    }
    void TearDown() override {
        // The sceneLoad tests may leave a battle root behind, and others assert that there is
        // none.
        if (Ingame::inst()) Ingame::Destroy();
        ScenarioLoader::Instance().Clear();
        ScenarioStage::TearDown();
    }

    // Binds the script and runs one frame, so on return the first batch has already started.
    // Whatever a test sets after Play() comes too late for elements of frame 0.
    void Play(const std::string& body) {
        manager->BindQueue(std::make_shared<JobQueue>("<contents>" + body + "</contents>"));
        Frames(1);
        first = pf::Time::FrameCount();
    }
    // Frames after the first one in which the mark started, in order.
    std::vector<int> Starts(const std::string& name) const {
        // A mark that never started gives an empty list, which is how tests say "did not play".
        // With `first` at 50, a start in frame 57 is returned as 7.
        std::vector<int> frames;
        const auto found = Marks().find(name);
        if (found != Marks().end())
            for (int frame : found->second) frames.push_back(frame - first);
        return frames;
    }

    int first = 0;
};

TEST_F(ScenarioFlowMethodsTest, AWaitEndsInTheFirstFrameItsTimeHasPassedAndABadOrAbsentTimeEndsAtOnce) {
    struct Case {
        const char* what;
        std::string wait;
        float dt;
        int after; // frame, after the first, in which the next batch starts
        bool error;
    };
    // The frame in which a wait starts adds no time. In steps of 0.25 s, 1500 ms are reached in
    // frame 6 (6 x 0.25 = 1.5) and the next batch starts in frame 7, whereas 1501 ms need frame 7
    // (1.75 s) and the next batch starts in frame 8.
    const Case cases[] = {
        {"1500 ms in frames of 0.1 s: done in frame 15", "<wait ms='1500'/>", 0.1f, 16, false},
        {"1500 ms in frames of 0.25 s: done in frame 6", "<wait ms='1500'/>", 0.25f, 7, false},
        {"1499.5 ms still needs the frame at 1.5 s", "<wait ms='1499.5'/>", 0.25f, 7, false},
        {"1501 ms needs the frame after it", "<wait ms='1501'/>", 0.25f, 8, false},
        {"no ms: done in the frame it started", "<wait/>", 0.1f, 1, false},
        {"ms 0: the same", "<wait ms='0'/>", 0.1f, 1, false},
        {"a bad ms is logged and ends on the first update", "<wait ms='soon'/>", 0.1f, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Marks().clear();
        errors.clear();
        manager->Init();
        // Bound by hand instead of through Play(), because Play() would run the first frame with
        // the fixture's step and not with this row's.
        manager->BindQueue(std::make_shared<JobQueue>("<contents>" + c.wait + "<mark name='next'/></contents>"));
        engine.Step(c.dt);
        first = pf::Time::FrameCount();
        // Twenty frames are 2 s even at the shorter step, enough for the longest wait in the
        // table.
        Frames(20, c.dt);
        // Comparing the whole list also proves that the mark started exactly once.
        EXPECT_EQ(Starts("next"), std::vector<int>{c.after});
        EXPECT_EQ(!errors.empty(), c.error);
    }
}

TEST_F(ScenarioFlowMethodsTest, SwitchStoresItsValueAndSyncWaitsForTheWholeBatch) {
    // Each of the three switches takes a frame (0, 1 and 2). In frame 3 the wait and the mark
    // start together because the wait does not block; its 300 ms are over in frame 6, which lets
    // sync go and starts the last mark in frame 7.
    Play("<switch id='door' value='open'/><switch id='empty'/><switch value='lost'/>"
         "<wait ms='300' block='false'/><mark name='beside'/><sync/><mark name='after'/>");
    Frames(10);
    EXPECT_EQ(manager->GetSwitch("door"), "open");
    // A stored empty text is a value, unlike a switch never set, which reads as nullopt.
    EXPECT_EQ(manager->GetSwitch("empty"), "") << "no value stores an empty text";
    EXPECT_TRUE(LoggedError("no switch key")) << "a switch without id is refused";
    EXPECT_EQ(Starts("beside"), std::vector<int>{3}) << "each switch ends its batch";
    EXPECT_EQ(Starts("after"), std::vector<int>{7}) << "sync waits for the wait beside it (done in frame 6)";
}

TEST_F(ScenarioFlowMethodsTest, AConditionPlaysItsChildrenOnlyOnExactlyTrueAndHoldsItsLineUntilTheyAreDone) {
    struct Case {
        const char* what;
        std::optional<std::string> value;
        std::vector<int> child;
        std::vector<int> after;
    };
    // In the first row the child and its wait start in frame 0 and the wait is done in frame 3;
    // the children's line is then wound up and the mark behind the condition starts in frame 5. A
    // condition that is passed costs one frame.
    const Case cases[] = {
        {"true: the children play and the line waits for their wait", "true", {0}, {5}},
        {"True: the comparison is exact, the element is passed", "True", {}, {1}},
        {"never set: passed", std::nullopt, {}, {1}},
        {"false: passed", "false", {}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Marks().clear();
        manager->Init();
        // Has to happen before Play(), since the condition reads the switch in frame 0.
        if (c.value) manager->SetSwitch("go", *c.value);
        Play("<condition switch='go'><mark name='child'/><wait ms='300'/></condition><mark name='after'/>");
        Frames(10);
        EXPECT_EQ(Starts("child"), c.child);
        EXPECT_EQ(Starts("after"), c.after);
    }
    Marks().clear();
    manager->Init();
    Play("<condition><mark name='child'/></condition><mark name='after'/>");
    Frames(3);
    EXPECT_TRUE(LoggedError("no switch key"));
    EXPECT_EQ(Starts("child"), std::vector<int>{});
    EXPECT_EQ(Starts("after"), std::vector<int>{1}) << "without a key it is passed";
    manager->Init();
    Play("<condition switch='x'/><mark name='empty'/>");
    manager->SetSwitch("x", "true");
    EXPECT_EQ(Starts("empty"), std::vector<int>{});
    Frames(2);
    EXPECT_EQ(Starts("empty"), std::vector<int>{1}) << "a condition without children holds nothing";
}

TEST_F(ScenarioFlowMethodsTest, ALoopRunsPassAfterPassUntilAnotherLineSetsFalseAndLeavesNoLinesBehind) {
    // After the loop's first frame the line goes on: the mark and the 1000 ms wait start in frame
    // 1, the wait is over in frame 11 and the switch turns false in frame 12. The loop would have
    // begun its next pass in that same frame, so the pass from frame 9 is the last.
    Play("<loop switch='again'><mark name='pass'/><wait ms='200'/></loop><mark name='after'/>"
         "<wait ms='1000'/><mark name='stop' set='again' to='false'/>");
    // Only the first frame has run, and the loop has already written its switch. Other lines can
    // therefore read it and set it to false.
    EXPECT_EQ(manager->GetSwitch("again"), "true") << "a switch never set starts the loop";
    Frames(20);
    // A pass: the mark and its wait (2 frames), then the loop element again
    // in the next frame, whose children start in the frame after.
    EXPECT_EQ(Starts("pass"), (std::vector<int>{0, 3, 6, 9}));
    EXPECT_EQ(Starts("after"), std::vector<int>{1}) << "the loop holds its line one frame only";
    EXPECT_EQ(Starts("stop"), std::vector<int>{12});
    EXPECT_EQ(manager->GetSwitch("again"), "false");
    EXPECT_EQ(manager->Lines().size(), 1u) << "played-out pass lines are dropped; the scenario's own line stays";

    // Many passes leave the line list as short as one.
    Marks().clear();
    manager->Init();
    // A body without any waiting time makes the passes as short as they get, so that many fit into
    // the run.
    Play("<loop switch='spin'><mark name='pass'/><sync/></loop>");
    Frames(300);
    // 300 frames at about three frames a pass give roughly a hundred; the bound leaves some room.
    EXPECT_GT(Starts("pass").size(), 90u);
    // The count must not grow with the passes. A line kept for each finished pass would give more
    // than ninety here.
    EXPECT_LE(manager->Lines().size(), 3u) << "the scenario's line, the running pass and at most the one ending";

    // A switch that reads anything else but true lets the running pass end.
    manager->SetSwitch("spin", "later");
    // The switch is not looked at in the middle of a pass, so the running one gets time to end
    // before the passes are counted.
    Frames(5);
    const std::size_t passes = Starts("pass").size();
    Frames(10);
    // Ten more frames would hold about three further passes if the loop were still alive.
    EXPECT_EQ(Starts("pass").size(), passes);
    EXPECT_EQ(manager->Lines().size(), 1u);
}

TEST_F(ScenarioFlowMethodsTest, ALoopWhoseSwitchIsFalseOrMissingPlaysNothing) {
    // A value set beforehand is respected: the loop turns only an unset switch into true.
    manager->SetSwitch("again", "false");
    Play("<loop switch='again'><mark name='pass'/></loop><mark name='after'/>");
    Frames(5);
    EXPECT_EQ(Starts("pass"), std::vector<int>{});
    EXPECT_EQ(Starts("after"), std::vector<int>{1});
    EXPECT_EQ(manager->GetSwitch("again"), "false");
    // A false switch is an ordinary case and logs nothing, in contrast to the missing key below.
    EXPECT_TRUE(errors.empty());

    Marks().clear();
    manager->Init();
    Play("<loop><mark name='pass'/></loop><mark name='after'/>");
    Frames(5);
    EXPECT_TRUE(LoggedError("no switch key"));
    EXPECT_EQ(Starts("pass"), std::vector<int>{});
    EXPECT_EQ(Starts("after"), std::vector<int>{1});
}

TEST_F(ScenarioFlowMethodsTest, TwoParallelsInARowRunTheirLinesSideBySideAndAreDroppedWhenDone) {
    // Each parallel takes one frame of the main line, so the second starts in frame 1 and the last
    // mark in frame 2. Line a waits from frame 0 to 5 and ends in 6; line b waits from 1 to 3 and
    // ends in 4.
    Play("<parallel><mark name='a'/><wait ms='500'/><mark name='a end'/></parallel>"
         "<parallel><mark name='b'/><wait ms='200'/><mark name='b end'/></parallel><mark name='own'/>");
    Frames(10);
    EXPECT_EQ(Starts("a"), std::vector<int>{0});
    EXPECT_EQ(Starts("b"), std::vector<int>{1}) << "the second starts in the next frame";
    EXPECT_EQ(Starts("own"), std::vector<int>{2});
    EXPECT_EQ(Starts("b end"), std::vector<int>{4}) << "b ends before a: the lines run side by side";
    EXPECT_EQ(Starts("a end"), std::vector<int>{6});
    EXPECT_EQ(manager->Lines().size(), 1u) << "only the scenario's own line is left";
}

TEST_F(ScenarioFlowMethodsTest, EndForgetsEveryPooledImageAndStopsNoLine) {
    pf::SceneObject* images = pf::SceneObject::Create("ImgPool");
    images->SetParentObject(manager->gameObject());
    // The picture is in place before the pool component is added, and the pool hands out this one
    // widget below.
    pf::SceneObject::Create("Picture")->SetParentObject(images);
    images->transform()->Find("Picture")->gameObject()->AddComponent<pf::ui::TextureWidget>();
    auto* pool = images->AddComponent<Scenario::UITexturePool>();
    pf::ui::TextureWidget* picture = pool->GetTexture("hero");
    ASSERT_NE(picture, nullptr);
    // Made visible by hand, so that the alpha of 0 afterwards can only come from the end element.
    picture->SetAlpha(1.f);
    // The end element runs in frame 1, in the middle of the other line's 500 ms. That line's mark
    // still comes in frame 6, right after its wait.
    Play("<parallel><wait ms='500'/><mark name='beside'/></parallel><end/><mark name='after'/>");
    Frames(8);
    EXPECT_TRUE(pool->managedSpriteList.empty()) << "every image id is forgotten";
    EXPECT_FLOAT_EQ(picture->Alpha(), 0.f);
    EXPECT_EQ(Starts("after"), std::vector<int>{2});
    EXPECT_EQ(Starts("beside"), std::vector<int>{6}) << "the line beside runs on";
}

TEST_F(ScenarioFlowMethodsTest, ScenarioLoadReplaysTheInterpreterWithTheCataloguesRecord) {
    manager->SetSwitch("old", "true");
    Play("<scenarioLoad id='10101'/><wait ms='1000'/><mark name='never'/>");
    // 1.5 s, longer than the wait of 1 s, so the old line would have had time to reach its last
    // mark.
    Frames(15);
    EXPECT_EQ(Starts("never"), std::vector<int>{}) << "the reload stopped the old line";
    EXPECT_EQ(Starts("loaded 10101"), std::vector<int>{2}) << "the reload acts after a frame";
    // The reload starts with no switches: nullopt means unset, not false.
    EXPECT_EQ(manager->GetSwitch("old"), std::nullopt);
    EXPECT_EQ(ScenarioLoader::Instance().GetScenarioCount(), 0) << "the loader's list is not changed";

    Marks().clear();
    Play("<scenarioLoad id='99999'/>");
    Frames(3);
    EXPECT_TRUE(LoggedError("no scenario 99999"));
    // The old lines are stopped even though there is no scenario to put in their place.
    EXPECT_EQ(manager->Lines().size(), 0u) << "an unknown number leaves no lines";
}

TEST_F(ScenarioFlowMethodsTest, SceneLoadIngameMakesTheScenarioCurrentAndTheScriptedRootBeforeTheChange) {
    // A new player's scenario outlives the interpreter of the scene it leaves.
    ZuPlayerInfo::Get().isNewUser = true;
    ScenarioLoader& loader = ScenarioLoader::Instance();
    // Two scenarios are listed beforehand, so a count of 1 afterwards shows that the new one
    // replaces the list and is not appended to it.
    loader.AddScenario(10001);
    loader.AddScenario(10002);
    ASSERT_EQ(Ingame::inst(), nullptr);
    // No frames are run after this: the loader's list and the battle root must already be there
    // when the first frame ends, ahead of the scene change.
    Play("<sceneLoad scene='Ingame' scenarioID='10101'/>");
    ASSERT_EQ(loader.GetScenarioCount(), 1);
    EXPECT_EQ(loader.GetScenarioData()[0]->id, "10101");
    EXPECT_NE(Ingame::inst(), nullptr) << "the scripted battle root is made before the scene changes";
    // The change takes some frames, so the test polls. The limit of 50 turns a change that never
    // comes into a failed check instead of an endless loop.
    for (int i = 0; i < 50 && ZuGameManager::Instance().p_currentGameScene() != ZuE_GAMESCENE_TYPE::Ingame; ++i)
        Frames(1);
    EXPECT_EQ(ZuGameManager::Instance().p_currentGameScene(), ZuE_GAMESCENE_TYPE::Ingame);
}

TEST_F(ScenarioFlowMethodsTest, SceneLoadOfNoSceneTypeChangesNothing) {
    ScenarioLoader& loader = ScenarioLoader::Instance();
    loader.AddScenario(10001);
    // Names are matched exactly: another case, a number or an empty text is refused like an
    // unknown word.
    for (const char* scene : {"Nowhere", "ingame", "7", "12", ""}) {
        SCOPED_TRACE(scene);
        errors.clear();
        Play(std::string("<sceneLoad scene='") + scene + "' scenarioID='10101'/>");
        Frames(3);
        EXPECT_TRUE(LoggedError("no scene type"));
        EXPECT_EQ(Ingame::inst(), nullptr);
        ASSERT_EQ(loader.GetScenarioCount(), 1);
        // The name is checked before anything is touched, so the loader keeps its scenario and no
        // battle root appears.
        EXPECT_EQ(loader.GetScenarioData()[0]->id, "10001");
        EXPECT_EQ(ZuGameManager::Instance().p_currentGameScene(), ZuE_GAMESCENE_TYPE::StartScene);
    }
    // Here the scene is good and only the number is not.
    Play("<sceneLoad scene='LobbyScene' scenarioID='ten'/>");
    Frames(3);
    EXPECT_EQ(loader.GetScenarioData()[0]->id, "10001") << "a bad scenarioID fails before the loader changes";
    EXPECT_EQ(ZuGameManager::Instance().p_currentGameScene(), ZuE_GAMESCENE_TYPE::StartScene);
}

} // namespace
