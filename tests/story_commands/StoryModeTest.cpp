// The story mode on the whole engine as the application starts it: story
// infos, the managers' script load and merge, ZuKestrovaManager's start and
// end with the cameras and the engine's life, and the season-pass road
// through its confirmation box and the story scene.
#include "tests/story_commands/StoryModeRun.h"

#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/ScriptBehaviour.h"
#include "story/commands/mode/ZuTutorialStoryManager.h"

namespace storymode_test {

// --- the story infos ---

TEST_F(StoryModeTest, EachStoryInfoNamesItsScriptTextsAndType) {
    LocalizationDB::localData.Set("Ismpass/Title/3/7", "The Flood");
    LocalizationDB::localData.Set("Ismpass/Desc/3/7", "Body 3/7");
    const ZuZovuzaStoryInfo pass(3, 7);
    EXPECT_EQ(pass.GetScriptName(), "E03S07.kesto");
    EXPECT_EQ(pass.GetStoryTitle(), "The Flood");
    EXPECT_EQ(pass.GetBodyText(), "Body 3/7");
    EXPECT_EQ(pass.GetStoryType(), ZuE_StoryType::ZOVUZA_STORY);
    EXPECT_EQ(pass.GetZovuzaStoryInfo(), std::make_tuple(std::string("E03S07.kesto"), 3, 7));

    const ZuCollectionStoryInfo collection(12);
    EXPECT_EQ(collection.GetScriptName(), "Collection_0012");
    EXPECT_EQ(collection.GetStoryTitle(), "Collection_0012");
    EXPECT_EQ(collection.GetBodyText(), "Collection_0012") << "a missing key reads as itself";
    EXPECT_EQ(collection.GetStoryType(), ZuE_StoryType::COLLECTION_STORY);
    EXPECT_FALSE(collection.IsValidScript());
    EXPECT_TRUE(Logged(errors, "Collection_0012 is Invalid Script"));
    scripts["Collection_0012.kesto"] = "x";
    EXPECT_TRUE(collection.IsValidScript());

    EXPECT_EQ(ZuLabyrinthStoryInfo("Labyrinth_Prologure").GetStoryType(), ZuE_StoryType::LABYRINTH_STORY);
    EXPECT_EQ(ZuSimpleStoryInfo("Any").GetStoryType(), ZuE_StoryType::NONE);
    // The test runs in no game scene of the tutorials.
    const ZdTutorialStoryInfo tutorial("Expert_1");
    EXPECT_EQ(tutorial.GetStoryType(), ZuE_StoryType::NONE);
    EXPECT_EQ(tutorial.GetStoryTitle(), "");
}

// --- the merge of the localised body ---

TEST_F(StoryModeTest, TheMergeKeepsCommandLinesAndReplacesTheOthersInOrder) {
    const struct {
        const char* what;
        const char* asset;
        const char* body;
        std::optional<std::string> merged;
    } cases[] = {
        {"text lines replaced in order, commands, comments and labels kept",
         "; note\nA: one\n@set a=1\n# Label\nB: two", "Guide: uno\nGuide: dos",
         "; note\nGuide: uno\n@set a=1\n# Label\nGuide: dos"},
        {"blank asset lines take a body line too", "A: one\n\nB: two", "x\ny\nz", "x\ny\nz"},
        {"a longer body leaves its extra lines out", "A: one", "x\ny", "x"},
        {"blank asset lines left over are fine", "A: one\n\n", "x", "x\n\n"},
        {"a text line left over is a mismatch", "A: one\nB: two", "x", std::nullopt},
        {"CRLF bodies split as lines", "A: one\nB: two", "x\r\ny", "x\ny"},
        // The body is downloaded text: none of its lines may read as a command.
        {"a body line beginning with @ is refused", "A: one\nB: two", "x\n@goto .End", std::nullopt},
        {"a body comment is refused", "A: one", "; hidden", std::nullopt},
        {"a body label is refused", "A: one", "# End", std::nullopt},
        {"a body define is refused", "A: one", "> nick Mira", std::nullopt},
        {"leading blanks do not hide one", "A: one", "   @set g_x=1", std::nullopt},
        {"a command character inside a line is text", "A: one", "Guide: mail me @ home #1", "Guide: mail me @ home #1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ZuStoryManagerBase::ReformScriptLocalization(c.asset, c.body), c.merged);
    }
}

// --- ZuKestrovaManager's own paths ---

// A null script or a NONE type is refused with its line and nothing else:
// the engine started for it stays up for the next story, no camera changes,
// and the story manager's failure path (which destroys the engine) is not
// taken.
TEST_F(StoryModeTest, ANullScriptOrANoneTypeIsRefusedAndTheEngineStays) {
    auto script = std::make_shared<const Kestrova::Script>("Plain", "Guide: hi.", nullptr, false);
    const struct {
        const char* what;
        std::shared_ptr<const Kestrova::Script> script;
        ZuE_StoryType type;
        const char* logged;
    } cases[] = {
        {"null script", nullptr, ZuE_StoryType::LABYRINTH_STORY, "scriptName is Null or Empty"},
        {"NONE type", script, ZuE_StoryType::NONE, "storyType is NONE"},
    };
    auto* outside = pf::SceneObject::Create("LobbyCamera")->AddComponent<pf::Camera>();
    ZuLabyrinthStoryManager& manager = ZuLabyrinthStoryManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        ZuKestrovaManager::Instance().StartStory(c.script, c.type, &manager, [this] { ++ended; }, true, {});
        ASSERT_TRUE(Until([&] { return Logged(errors, c.logged); }));
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
        EXPECT_TRUE(ZuKestrovaManager::Instance().p_isInitialized()) << "the engine was started for it and stays";
        EXPECT_TRUE(Kestrova::Engine::IsInitialized());
        EXPECT_EQ(ended, 0) << "the story manager is not told";
        EXPECT_TRUE(outside->Enabled());
        EXPECT_EQ(ZuKestrovaManager::Instance().p_currentStoryType(), ZuE_StoryType::NONE);
    }
    // The next story plays on the engine that stayed.
    auto plain = std::make_shared<const Kestrova::Script>("Plain", "Guide: hi.", nullptr, false);
    ZuKestrovaManager::Instance().StartStory(plain, ZuE_StoryType::LABYRINTH_STORY, &manager, nullptr, true, {});
    ASSERT_TRUE(Until(Waiting));
    EXPECT_EQ(Printed(), (Strings{"hi."}));
}

// Two starts while the engine is idle: the second, made while the first one
// initialises the engine, is dropped; only the first plays.
TEST_F(StoryModeTest, AStartWhileTheEngineInitialisesIsDropped) {
    auto first = std::make_shared<const Kestrova::Script>("First", "Guide: first.", nullptr, false);
    auto second = std::make_shared<const Kestrova::Script>("Second", "Guide: second.", nullptr, false);
    CountingStoryManager a, b;
    ZuKestrovaManager::Instance().StartStory(first, ZuE_StoryType::LABYRINTH_STORY, &a, nullptr, true, {});
    EXPECT_TRUE(ZuKestrovaManager::Instance().p_isInitializing());
    ZuKestrovaManager::Instance().StartStory(second, ZuE_StoryType::LABYRINTH_STORY, &b, nullptr, true, {});
    ASSERT_TRUE(Until(Waiting));
    EXPECT_EQ(Printed(), (Strings{"first."}));
    EXPECT_EQ(a.settings, 1);
    EXPECT_EQ(b.settings + b.failed, 0);
    EXPECT_TRUE(Logged(warnings, "the start is dropped"));
}

// An engine that fails to start leaves no start blocked: the failure reaches
// the story manager, and the next story plays once the fault is gone.
TEST_F(StoryModeTest, AFailedEngineStartDoesNotBlockTheNextStory) {
    Kestrova::ServiceTable::Register<StoryModeFailingService>(100);
    auto script = std::make_shared<const Kestrova::Script>("Plain", "Guide: hi.", nullptr, false);
    CountingStoryManager manager;
    ZuKestrovaManager::Instance().StartStory(script, ZuE_StoryType::LABYRINTH_STORY, &manager, nullptr, true, {});
    ASSERT_TRUE(Until([&] { return manager.failed > 0; }));
    EXPECT_FALSE(ZuKestrovaManager::Instance().p_isInitializing());
    EXPECT_FALSE(ZuKestrovaManager::Instance().p_isInitialized());
    EXPECT_TRUE(Logged(errors, "no start today"));

    Kestrova::ServiceTable::Clear();
    RegisterStoryEngine();
    RegisterStoryActors();
    RegisterStoryCommands();
    ZuKestrovaManager::Instance().StartStory(script, ZuE_StoryType::LABYRINTH_STORY, &manager, nullptr, true, {});
    ASSERT_TRUE(Until(Waiting));
    EXPECT_EQ(Printed(), (Strings{"hi."}));
}

// The engine's two cameras stay on, its scene camera becomes the main one
// and draws the first layer only; the others go off.
TEST_F(StoryModeTest, TheEngineTakesOverTheCamerasForTheStory) {
    auto* outside = pf::SceneObject::Create("LobbyCamera")->AddComponent<pf::Camera>();
    auto* off = pf::SceneObject::Create("OffCamera")->AddComponent<pf::Camera>();
    off->SetEnabled(false);
    StartEngineWithCameras();
    const float fitted = engineCamera->OrthographicSize();
    auto script = std::make_shared<const Kestrova::Script>("Plain", "Guide: hi.", nullptr, false);
    CountingStoryManager manager;
    ZuKestrovaManager::Instance().StartStory(script, ZuE_StoryType::LABYRINTH_STORY, &manager, nullptr, true, {});
    ASSERT_TRUE(Until(Waiting));
    EXPECT_FALSE(outside->Enabled());
    EXPECT_TRUE(engineCamera->Enabled());
    EXPECT_TRUE(engineUICamera->Enabled());
    EXPECT_TRUE(engineCamera->gameObject()->CompareTag("MainCamera"));
    EXPECT_EQ(engineCamera->CullingMask(), 1u);
    EXPECT_EQ(engineCamera->OrthographicSize(), fitted) << "the size changes only in the prologue's scene";
    EXPECT_EQ(manager.settings, 1);

    ZuKestrovaManager::Instance().EndStory(false);
    EXPECT_TRUE(outside->Enabled());
    EXPECT_FALSE(off->Enabled()) << "only those the story switched off come back";
    EXPECT_EQ(manager.finished, 1);
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
    ZuKestrovaManager::Instance().EndStory(false);
    EXPECT_EQ(manager.finished, 2) << "a second end finds no engine and finishes again";
}

// A kept engine: the story's end lets go of it, its objects survive, and the
// cameras it switched off stay off until a later story ends with the
// engine destroyed.
TEST_F(StoryModeTest, AKeptEngineKeepsItsObjectsAndTheCamerasComeBackLater) {
    auto* outside = pf::SceneObject::Create("LobbyCamera")->AddComponent<pf::Camera>();
    StartEngineWithCameras();
    auto first = std::make_shared<const Kestrova::Script>("First", "Guide: first.\n@endStory stopBgm:false", nullptr,
                                                          false);
    auto second = std::make_shared<const Kestrova::Script>("Second", "Guide: second.\n@endStory", nullptr, false);
    CountingStoryManager manager;
    ZuKestrovaManager& kestrova = ZuKestrovaManager::Instance();
    kestrova.StartStory(first, ZuE_StoryType::PROLOGUE_TUTORIAL_STORY, &manager, nullptr, false, {});
    ASSERT_TRUE(Until(Waiting));
    Continue();
    ASSERT_TRUE(Until([&] { return manager.finished == 1; })) << "ended by its end command";
    EXPECT_TRUE(Kestrova::Engine::IsInitialized()) << "kept";
    EXPECT_FALSE(kestrova.p_isInitialized()) << "let go of";
    EXPECT_FALSE(outside->Enabled()) << "the kept engine still shows";

    auto* later = pf::SceneObject::Create("NextSceneCamera")->AddComponent<pf::Camera>();
    kestrova.StartStory(second, ZuE_StoryType::LABYRINTH_STORY, &manager, nullptr, true, {});
    ASSERT_TRUE(Until([&] { return Printed() == Strings{"second."}; })) << "played on the same engine";
    EXPECT_FALSE(later->Enabled());
    EXPECT_EQ(kestrova.p_cachedCameraCount(), 2u);
    ASSERT_TRUE(PlayUntil([&] { return manager.finished == 2; }));
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
    EXPECT_TRUE(outside->Enabled()) << "the first story's camera is not lost";
    EXPECT_TRUE(later->Enabled());
    EXPECT_EQ(kestrova.p_cachedCameraCount(), 0u);
}

// StopScript gives the last played command; ContinueScript(0) plays on from
// the one after it.
TEST_F(StoryModeTest, ContinueAfterStopResumesAtTheNextCommand) {
    auto script = std::make_shared<const Kestrova::Script>("Plain", "Guide: one.\nGuide: two.", nullptr, false);
    CountingStoryManager manager;
    ZuKestrovaManager& kestrova = ZuKestrovaManager::Instance();
    kestrova.StartStory(script, ZuE_StoryType::LABYRINTH_STORY, &manager, nullptr, true, {});
    ASSERT_TRUE(Until(Waiting));
    const int played = kestrova.StopScript();
    auto* player = Kestrova::Engine::GetService<Kestrova::ScriptPlayer>();
    kestrova.ContinueScript(0);
    EXPECT_EQ(player->PlayedIndex, played + 1);
    ASSERT_TRUE(Until(Waiting));
    Continue();
    ASSERT_TRUE(Until([&] { return Printed().size() == 2; }));
    EXPECT_EQ(Printed(), (Strings{"one.", "two."}));
}

// In the prologue's scene a narrow screen (below 1.4 wide, 7:5 included as
// single precision reads it) gets the engine's camera size 5; a wide one
// keeps it.
TEST_F(StoryModeTest, ThePrologueSceneFitsTheEngineCameraToANarrowScreen) {
    pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::PrologueTutorial), "PrologueTutorial",
                                    [](pf::Scene&) {});
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::PrologueTutorial);
    ASSERT_TRUE(
        Until([] { return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::PrologueTutorial; }));
    StartEngineWithCameras();
    auto script = std::make_shared<const Kestrova::Script>("Plain", "Guide: hi.", nullptr, false);
    CountingStoryManager manager;
    ZuKestrovaManager::Instance().StartStory(script, ZuE_StoryType::PROLOGUE_TUTORIAL_STORY, &manager, nullptr, true,
                                             {});
    ASSERT_TRUE(Until(Waiting));
    ZuKestrovaManager::Instance().SetEngineCamera(false);
    const struct {
        float aspect;
        float size;
    } cases[] = {{4.f / 3.f, 5.f}, {7.f / 5.f, 5.f}, {16.f / 9.f, 3.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        engineCamera->SetOrthographicSize(3.f);
        engineCamera->SetAspect(c.aspect);
        ZuKestrovaManager::Instance().SetEngineCamera(true);
        EXPECT_EQ(engineCamera->OrthographicSize(), c.size);
        ZuKestrovaManager::Instance().SetEngineCamera(false);
    }
}

// The lobby's overlay with a matchmaking control that says whether a match
// is being sought.
class StoryModeLobbyOverlay : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILobbyGlobalUI {
public:
    struct Matching : dw::IMatchingUI {
        bool waiting = false;
        int asked = 0;
        bool IsWaiting(bool isShowPopup) override {
            asked += isShowPopup ? 1 : 0;
            return waiting;
        }
        void CancelMatch() override {}
    } matching;
    dw::IMatchingUI* p_matchingUI() override { return &matching; }
};

// While matchmaking waits in the lobby, a story is refused with the blocking
// popup and its end callback; without a match it plays.
TEST_F(StoryModeTest, MatchmakingInTheLobbyRefusesAStory) {
    pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene", [](pf::Scene&) {});
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
    ASSERT_TRUE(Until([] { return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::LobbyScene; }));
    auto* overlay = pf::SceneObject::Create("UIL_LobbyGlobalUI")->AddComponent<StoryModeLobbyOverlay>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, overlay);
    AddStory("Test_Story", "A: one\n@endStory", "Guide: hi.");
    overlay->matching.waiting = true;
    StartLabyrinth("Test_Story");
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(overlay->matching.asked, 1) << "asked with the blocking popup";
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(loads["Test_Story.kesto"], 0);
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());

    overlay->matching.waiting = false;
    StartLabyrinth("Test_Story");
    ASSERT_TRUE(PlayUntil([&] { return ended == 2; }));
    EXPECT_TRUE(ZuLabyrinthStoryManager::Instance().p_lastStoryPlayed());
}

// --- skipping ---

// A skipping story (time scale 10) passes its tweens ten times faster, but a
// staging line's whole-second delay still takes its seconds of real time.
TEST_F(StoryModeTest, SkippingLeavesTheStagingDelaysTheirRealSeconds) {
    const struct {
        const char* line;
        double seconds;
    } cases[] = {
        {"@rotationMove background:Nobody delay:2", 2},
        {"@_monologue false time:0 delay:2.9", 2},
        {"@back Sky time:0\n@_siren 1 duration:0 delay:2", 2},
        {"@back Sky time:0\n@_siren 1 duration:0 delay:0.9", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const int before = ended;
        AddStory("Skip_Story", std::string("A: one\n") + c.line + "\nB: two\n@endStory", "Guide: before.\nGuide: after.");
        StartLabyrinth("Skip_Story");
        ASSERT_TRUE(Until(Waiting));
        auto* player = Kestrova::Engine::GetService<Kestrova::ScriptPlayer>();
        player->SkipMode = Kestrova::PlayerSkipMode::Everything;
        player->EnableSkip();
        ASSERT_TRUE(player->IsSkipActive);
        const double start = pf::Time::RealtimeSinceStartupAsDouble();
        ASSERT_TRUE(Until([&] { return Printed().size() == 2; }));
        const double took = pf::Time::RealtimeSinceStartupAsDouble() - start;
        EXPECT_GE(took, c.seconds - 0.05);
        EXPECT_LT(took, c.seconds + 0.5);
        ASSERT_TRUE(Until([&] { return ended == before + 1; }));
    }
}

// --- the tutorials' and the collection's managers ---

// A tutorial story made outside the tutorials' scenes has no type: it is
// refused with its line and never plays; the engine started for it stays.
TEST_F(StoryModeTest, ATutorialStoryWithoutATypeIsRefusedAndTheEngineStays) {
    AddStory("Expert_1", "A: one\n@endStory", "Guide: hi.");
    ZuTutorialStoryManager::Instance().StartStory(std::make_shared<ZdTutorialStoryInfo>("Expert_1"),
                                                  [this] { ++ended; }, true, {});
    ASSERT_TRUE(Until([&] { return Logged(errors, "storyType is NONE"); }));
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Kestrova::Engine::IsInitialized());
    EXPECT_TRUE(ZuKestrovaManager::Instance().p_isInitialized());
    EXPECT_TRUE(Printed().empty());
}

// In the lobby a tutorial story plays without its skip button and at the
// tutorials' print speed, and ends in the lobby's music.
TEST_F(StoryModeTest, ALobbyTutorialStoryHidesTheSkipButtonAndPrintsSlower) {
    pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene", [](pf::Scene&) {});
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
    ASSERT_TRUE(Until([] { return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::LobbyScene; }));
    UseClientUIConfiguration();
    StartEngineWithCameras();
    auto* controller = StoryScreen();
    ASSERT_NE(controller, nullptr);
    AddStory("Expert_1", "A: one\n@endStory stopBgm:false", "Guide: hi.");
    ZuTutorialStoryManager::Instance().StartStory(std::make_shared<ZdTutorialStoryInfo>("Expert_1"),
                                                  [this] { ++ended; }, true, {});
    ASSERT_TRUE(Until(Waiting));
    EXPECT_FALSE(controller->p_isSkipButtonActive);
    auto* printers = Kestrova::Engine::GetService<Kestrova::TextPrinterManager>();
    EXPECT_FLOAT_EQ(printers->PrintSpeed(), ZuTutorialStoryManager::SCRIPT_PLAY_SPEED);
    ASSERT_NE(printers->GetActivePrinter(), nullptr);
    EXPECT_NEAR(printers->GetActivePrinter()->PrintDelay(), 0.06f * (1 - ZuTutorialStoryManager::SCRIPT_PLAY_SPEED),
                1e-6f);
    EXPECT_EQ(ZuKestrovaManager::Instance().p_currentStoryType(), ZuE_StoryType::LOBBY_TUTORIAL_STORY);
    ASSERT_TRUE(PlayUntil([&] { return ended > 0; }));
    EXPECT_EQ(ended, 1);
}

// A tutorial story in the battle ends with the music of the area where the
// local player stands.
TEST_F(StoryModeTest, ABattleTutorialStoryEndsWithTheLocalPlayersAreaMusic) {
    struct BattleDouble : dw::StoryBattleSession {
        mutable int asked = 0;
        std::optional<int> LocalPlayerFieldType() const override {
            ++asked;
            return 3;
        }
    } battle;
    dw::SetRole<dw::StoryBattleSession>(&battle);
    pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::Ingame);
    ASSERT_TRUE(Until([] { return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::Ingame; }));
    AddStory("Expert_2", "A: one\n@endStory", "Guide: hi.");
    ZuTutorialStoryManager::Instance().StartStory(std::make_shared<ZdTutorialStoryInfo>("Expert_2"),
                                                  [this] { ++ended; }, true, {{"currentField", "Forest"}});
    ASSERT_TRUE(PlayUntil([&] { return ended > 0; }));
    EXPECT_EQ(ZuKestrovaManager::Instance().p_currentStoryType(), ZuE_StoryType::INGAME_TUTORIAL_STORY);
    EXPECT_EQ(battle.asked, 1);
    dw::SetRole<dw::StoryBattleSession>(static_cast<dw::StoryBattleSession*>(nullptr));
}

// A collection story that cannot load only fades the screen back in: the
// engine is not touched and the end callback does not run.
TEST_F(StoryModeTest, ACollectionStoryThatCannotLoadOnlyFadesBackIn) {
    ZuCollectionStoryManager::Instance().StartStory(std::make_shared<ZuCollectionStoryInfo>(12), [this] { ++ended; },
                                                    true, {});
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Logged(errors, "KestoScript is Null"));
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
}

// A collection story whose script cannot go on, played in the lobby: its
// way back only fades the screen in, yet what the story put up goes as at a
// normal end: no engine is left, and the lobby's camera is back.
TEST_F(StoryModeTest, ACollectionStoryThatFailsWhilePlayingLeavesNothingInTheScene) {
    AddStory("Collection_0012", "A: one\n@goto .Missing\nB: two\n@endStory", "Guide: hi.\nGuide: never.");
    auto* outside = pf::SceneObject::Create("LobbyCamera")->AddComponent<pf::Camera>();
    ZuCollectionStoryManager::Instance().StartStory(std::make_shared<ZuCollectionStoryInfo>(12), [this] { ++ended; },
                                                    true, {});
    ASSERT_TRUE(Until(Waiting));
    EXPECT_FALSE(outside->Enabled());
    Continue();
    ASSERT_TRUE(Until([] { return !Kestrova::Engine::IsInitialized(); }));
    EXPECT_TRUE(Logged(errors, "label not found"));
    EXPECT_FALSE(ZuKestrovaManager::Instance().p_isInitialized());
    EXPECT_TRUE(outside->Enabled());
    EXPECT_EQ(ended, 0) << "the failure's way back calls no end callback";
}

// --- the season-pass road ---

TEST_F(ZovuzaStoryTest, ConfirmingTheBoxPlaysTheEpisodeInTheStorySceneAndReturnsToTheLobbyOnce) {
    ZuE_GAMESCENE_TYPE sceneAtHide = ZuE_GAMESCENE_TYPE::PvE;
    lobby.onHide = [&] { sceneAtHide = Scene(); };
    const ZuE_GAMESCENE_TYPE before = Scene();
    ZuZovuzaStoryManager::Instance().StartStory(std::make_shared<ZuZovuzaStoryInfo>(1, 1), nullptr, false, {});
    EXPECT_EQ(box->Last().message, "Play The Gate?");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    box->AnswerLast(Confirm::OK);
    EXPECT_EQ(lobby.naviHidden, 1);
    EXPECT_EQ(sceneAtHide, before) << "the bar hides before the scene load begins";
    ASSERT_TRUE(Until([] { return Scene() == ZuE_GAMESCENE_TYPE::ZovuzaStory; }));
    EXPECT_FALSE(ZuKestrovaManager::Instance().p_isInitialized()) << "not before the half second";
    ASSERT_TRUE(Until(Waiting));
    EXPECT_EQ(Printed(), (Strings{"The gate opens."}));
    EXPECT_EQ(ZuKestrovaManager::Instance().p_currentStoryType(), ZuE_StoryType::ZOVUZA_STORY);

    Continue();
    ASSERT_TRUE(Until([] { return Scene() == ZuE_GAMESCENE_TYPE::LobbyScene; }));
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
    EXPECT_TRUE(ZuZovuzaStoryManager::Instance().p_isReturnBack());
    EXPECT_EQ(std::get<1>(ZuZovuzaStoryManager::Instance().GetZovuzaStoryScriptInfo()), 1)
        << "the lobby opens the pass at the episode";
    ZuZovuzaStoryManager::Instance().FinishStory();
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(Scene(), ZuE_GAMESCENE_TYPE::LobbyScene) << "a repeated finish loads nothing";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ZovuzaStoryTest, CancellingTheBoxOrAMissingEpisodeLeavesTheLobbyAsItIs) {
    const ZuE_GAMESCENE_TYPE before = Scene();
    ZuZovuzaStoryManager::Instance().StartStory(std::make_shared<ZuZovuzaStoryInfo>(1, 1), nullptr, true, {});
    box->AnswerLast(Confirm::CANCEL);
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_EQ(lobby.naviHidden, 0);
    EXPECT_EQ(Scene(), before);
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());

    const std::size_t boxes = box->shown.size();
    ZuZovuzaStoryManager::Instance().StartStory(std::make_shared<ZuZovuzaStoryInfo>(2, 4), nullptr, true, {});
    EXPECT_EQ(box->shown.size(), boxes) << "no box for an episode that is not downloaded";
    EXPECT_EQ(lobby.passStories, (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(Scene(), before);
}

// An episode whose text does not fit its script fails in the story scene
// and goes straight back to the lobby.
TEST_F(ZovuzaStoryTest, AnEpisodeThatCannotLoadReturnsToTheLobby) {
    AddStory("E01S02", "A: one\nB: two\n@endStory", "Guide: only one.", "Ismpass/Desc/1/2");
    ZuZovuzaStoryManager::Instance().StartStory(std::make_shared<ZuZovuzaStoryInfo>(1, 2), nullptr, true, {});
    box->AnswerLast(Confirm::OK);
    ASSERT_TRUE(Until([] { return Scene() == ZuE_GAMESCENE_TYPE::ZovuzaStory; }));
    ASSERT_TRUE(Until([] { return Scene() == ZuE_GAMESCENE_TYPE::LobbyScene; }));
    EXPECT_TRUE(Logged(errors, "is Not Matched Line"));
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
}

TEST_F(ZovuzaStoryTest, TheBoundInfoAnswersOnlyForASeasonPassStory) {
    EXPECT_EQ(ZuZovuzaStoryManager::GetZovuzaStory(2, 3),
              std::make_tuple(std::string("Ismpass/Episode2/Title"), std::string("Ismpass/Title/2/3"),
                              std::string("Ismpass/Desc/2/3")));
    auto& manager = ZuZovuzaStoryManager::Instance();
    manager.StartStory(std::make_shared<ZuCollectionStoryInfo>(12), nullptr, true, {});
    EXPECT_EQ(manager.GetZovuzaStoryScriptInfo(), std::make_tuple(std::string(), 0, 0));
}

} // namespace storymode_test
