/*
 * Drives scene loading, unloading, object moves and build-list registration one engine frame at a
 * time. The fixture fills a build list and hooks the scene events, so event text and the probes'
 * lifecycle calls land in one log, which Take() empties and tests compare for exact order. A
 * synchronous load asked for outside a frame happens at once, while one asked for during a frame,
 * or by a builder, is queued. Tests therefore alternate requests with Step calls and check
 * progress, pending count and active scene in between.
 */
#include "CoreTestSupport.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Wait.h"

using namespace coretest;
using pf::LoadSceneMode;
using pf::Scene;
using pf::SceneManager;
using pf::SceneObject;

namespace {

// The game's build list; each scene makes one root "<name>Root" with a probe.
const std::pair<int, const char*> kBuildList[] = {
    {0, "StartScene"}, {1, "LobbyScene"},       {2, "Ingame"}, {3, "Observer"},
    {4, "Story"},      {5, "ZovuzaStory"},      {6, "PrologueTutorial"}, {8, "PvE"},
};

// Polls once per frame and writes the frame number in which the index first matched. The caller's
// int must outlive the routine; a start value of -1 means "not seen yet".
pf::Routine RecordFrameWhenActiveIndexIs(int index, int* frame) {
    co_await pf::WaitUntil([index] { return SceneManager::GetActiveScene()->BuildIndex() == index; });
    *frame = pf::Time::FrameCount();
}

// The operation is taken by value, so the coroutine frame shares ownership and keeps it alive
// while the routine is suspended on it.
pf::Routine AwaitOperation(std::shared_ptr<pf::SceneOperation> op, int* frame) {
    co_await op;
    *frame = pf::Time::FrameCount();
}

class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        // The builder copies the name into its own string and ignores its Scene argument. It
        // relies on new objects landing in the scene being built, even for an additive load where
        // another scene stays active.
        for (auto [index, name] : kBuildList)
            SceneManager::RegisterScene(index, name, [n = std::string(name)](Scene&) { SceneObject::CreateWith<P1>(n + "Root"); });
        // A trailing "+" marks an additive load, so "loaded:Story+" and "loaded:Story" can be told
        // apart in the log.
        tokens.push_back(SceneManager::SceneLoaded().Add([](Scene* s, LoadSceneMode m) {
            Calls().push_back("loaded:" + s->Name() + (m == LoadSceneMode::Additive ? "+" : ""));
        }));
        unloadToken = SceneManager::SceneUnloaded().Add([](Scene* s) { Calls().push_back("unloaded:" + s->Name()); });
        // Reads the old scene's name after its unload event has already fired, so a Scene must
        // stay readable once unloaded.
        activeToken = SceneManager::ActiveSceneChanged().Add(
            [](Scene* from, Scene* to) { Calls().push_back("active:" + from->Name() + ">" + to->Name()); });
    }
    // The events and the build list are static and outlive the fixture. Handlers left behind would
    // log every event again in the next test, and leftover entries could clash with its
    // registrations.
    ~SceneManagerTest() override {
        for (auto t : tokens) SceneManager::SceneLoaded().Remove(t);
        SceneManager::SceneUnloaded().Remove(unloadToken);
        SceneManager::ActiveSceneChanged().Remove(activeToken);
        SceneManager::ClearBuildList();
    }

    // Gives "name#index". Both parts matter: the engine's starting scene is "Scene#0", which
    // shares build index 0 with the registered StartScene.
    static std::string Active() {
        Scene* s = SceneManager::GetActiveScene();
        return s->Name() + "#" + std::to_string(s->BuildIndex());
    }
    // Lists the loaded scenes in manager order. The persistent scene is not among them, even when
    // it holds objects.
    static Strings SceneNames() {
        Strings out;
        for (int i = 0; i < SceneManager::SceneCount(); ++i) out.push_back(SceneManager::GetSceneAt(i)->Name());
        return out;
    }
    // A persistent object whose probe can host routines across loads.
    static P1* PersistentHost() {
        SceneObject* host = SceneObject::CreateWith<P1>("Host");
        pf::DontDestroyOnLoad(host);
        return host->GetComponent<P1>();
    }

    std::vector<pf::EventToken> tokens;
    pf::EventToken unloadToken, activeToken;
};

TEST_F(SceneManagerTest, LoadByIndexReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    SceneManager::LoadScene(1); // outside a frame: at once, as the first scene
    EXPECT_EQ(Active(), "LobbyScene#1");
    // A Ref turns false when its object is destroyed, so it can be tested after the load, where a
    // raw pointer would dangle.
    pf::Ref<SceneObject> lobbyRoot = SceneObject::Find("LobbySceneRoot");
    ASSERT_TRUE(lobbyRoot);
    P1* host = PersistentHost();
    int seen = -1;
    host->StartRoutine(RecordFrameWhenActiveIndexIs(2, &seen));
    // Frame 1 gets the Start calls and the routine's first poll out of the way, so the log taken
    // after frame 2 holds only what the load causes.
    engine->Step(0.02f);
    Take();

    std::string activeRightAfterCall;
    // The request comes from inside Update, so it is queued: one load is pending and the active
    // scene is unchanged until the frame's updates are over.
    ActionsFor()["LobbySceneRoot"].update = [&](pf::Behaviour&) {
        SceneManager::LoadScene(2);
        activeRightAfterCall = Active();
        EXPECT_EQ(SceneManager::PendingCount(), 1u);
    };
    engine->Step(0.02f);
    EXPECT_EQ(activeRightAfterCall, "LobbyScene#1");
    EXPECT_EQ(Active(), "Ingame#2");
    EXPECT_EQ(SceneNames(), (Strings{"Ingame"}));
    EXPECT_FALSE(lobbyRoot);
    EXPECT_TRUE(SceneObject::Find("Host"));
    // The old scene goes first, then the new one is built; Start waits for the next pass.
    Strings calls = Take();
    EXPECT_EQ(calls, (Strings{"LobbySceneRoot:P1.Update", "Host:P1.Update", "LobbySceneRoot:P1.LateUpdate",
                              "Host:P1.LateUpdate", "LobbySceneRoot:P1.OnDisable", "LobbySceneRoot:P1.OnDestroy",
                              "unloaded:LobbyScene", "IngameRoot:P1.Awake", "IngameRoot:P1.OnEnable",
                              "active:LobbyScene>Ingame", "loaded:Ingame"}));
    // The routine's poll in frame 2 ran before the scenes were swapped, so it has not seen index 2
    // yet.
    EXPECT_EQ(seen, -1);
    engine->Step(0.02f);
    EXPECT_EQ(Only(Take(), ".Start"), (Strings{"IngameRoot:P1.Start"}));
    // The persistent routine polling "active index is 2" sees it the frame after the load.
    EXPECT_EQ(seen, 3);
}

TEST_F(SceneManagerTest, ByNameAndPathFindTheSameEntry) {
    EXPECT_EQ(SceneManager::BuildIndexOf("PvE"), 8);
    EXPECT_EQ(SceneManager::BuildIndexOf("Assets/Scenes/PvE.scene"), 8);
    EXPECT_EQ(SceneManager::BuildIndexOf("Nowhere"), -1);
    // Index 7 is the gap in the build list, which makes it a handy unregistered index throughout
    // these tests.
    EXPECT_FALSE(SceneManager::IsInBuildList(7));
    SceneManager::LoadScene("Assets/Scenes/PvE.scene");
    EXPECT_EQ(Active(), "PvE#8");
    // The fixture registers no paths, so this one is derived from the name: "PvE" becomes
    // "Assets/Scenes/PvE.scene".
    EXPECT_EQ(SceneManager::PathOf(SceneManager::GetActiveScene()), "Assets/Scenes/PvE.scene");
    SceneManager::LoadScene("Observer");
    EXPECT_EQ(Active(), "Observer#3");
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(3), SceneManager::GetActiveScene());
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(8), nullptr) << "only loaded scenes are found";
}

TEST_F(SceneManagerTest, AsyncLoadProgressesOverFramesAndChangesTheActiveIndexOnlyOnCompletion) {
    SceneManager::SetAsyncLoadFrames(3);
    P1* host = PersistentHost();
    auto op = SceneManager::LoadSceneAsync(2);
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    int awaited = -1;
    host->StartRoutine(AwaitOperation(op, &awaited));

    struct Row { float progress; bool done; const char* active; };
    // Loading covers the first 0.9 of the progress, so three frames add 0.3 each: 0.3, then 0.6.
    // The third would reach 0.9, but activation is allowed, so the same frame completes the load
    // and reports 1.0.
    const Row rows[] = {{0.3f, false, "Scene#0"}, {0.6f, false, "Scene#0"}, {1.0f, true, "Ingame#2"}};
    for (const Row& row : rows) {
        engine->Step(0.02f);
        SCOPED_TRACE(pf::Time::FrameCount());
        EXPECT_NEAR(op->Progress(), row.progress, 1e-6);
        EXPECT_EQ(op->IsDone(), row.done);
        EXPECT_EQ(Active(), row.active);
    }
    EXPECT_EQ(op->TargetScene(), SceneManager::GetActiveScene());
    EXPECT_TRUE(op->Error().empty());
    engine->Step(0.02f);
    // The load completes at the end of frame 3, after routines have run, so the awaiting routine
    // resumes in frame 4.
    EXPECT_EQ(awaited, 4);
}

TEST_F(SceneManagerTest, AsyncLoadRequestedInsideAFrameIsNotAdvancedByThatFramesPhase) {
    std::shared_ptr<pf::SceneOperation> op;
    SceneObject::CreateWith<P1>("Asker");
    ActionsFor()["Asker"].update = [&](pf::Behaviour&) {
        // Update runs again in the second frame; without this check it would replace op with a
        // fresh, unfinished request.
        if (!op) op = SceneManager::LoadSceneAsync("LobbyScene");
    };
    engine->Step(0.02f);
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    // Requested in Update of frame 1, the operation is skipped by that frame's load phase and
    // makes its first progress in frame 2, where one frame is enough to finish it.
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    engine->Step(0.02f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(Active(), "LobbyScene#1");
}

TEST_F(SceneManagerTest, HeldActivationStaysAtNinetyPercentAndHoldsLaterLoadsUntilAllowed) {
    auto first = SceneManager::LoadSceneAsync(1);
    first->SetAllowSceneActivation(false);
    auto second = SceneManager::LoadSceneAsync(4, LoadSceneMode::Additive);
    // One frame would do for an unheld load; four show that both operations really stop at 0.9
    // rather than being slow.
    for (int i = 0; i < 4; ++i) engine->Step(0.02f);
    EXPECT_FLOAT_EQ(first->Progress(), 0.9f);
    EXPECT_FALSE(first->IsDone());
    EXPECT_FLOAT_EQ(second->Progress(), 0.9f);
    EXPECT_FALSE(second->IsDone()) << "a held activation holds the loads behind it";
    EXPECT_EQ(Active(), "Scene#0");
    Take();

    // Only lifts the hold. The load phase of the next frame activates both scenes, in the order
    // they were requested.
    first->SetAllowSceneActivation(true);
    EXPECT_FALSE(first->IsDone()) << "never inside the call";
    engine->Step(0.02f);
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(Active(), "LobbyScene#1");
    EXPECT_EQ(SceneNames(), (Strings{"LobbyScene", "Story"}));
    Strings events;
    // Probe entries such as "StoryRoot:P1.Awake" also contain a colon, so those with "P1." are
    // dropped to leave just the scene events.
    for (const auto& c : Take())
        if (c.find(':') != std::string::npos && c.find("P1.") == std::string::npos) events.push_back(c);
    // The additive load adds no "active:" entry, and the starting scene is unloaded before the
    // change of active scene is announced.
    EXPECT_EQ(events, (Strings{"unloaded:Scene", "active:Scene>LobbyScene", "loaded:LobbyScene", "loaded:Story+"}));
}

TEST_F(SceneManagerTest, AdditiveLoadMoveAndUnload) {
    SceneManager::LoadScene(1);
    Scene* lobby = SceneManager::GetActiveScene();
    // New objects go to the active scene, so the lobby now has two roots: LobbySceneRoot and
    // Mover. Moving Mover out later leaves one.
    SceneObject* mover = SceneObject::CreateWith<P1>("Mover");
    mover->transform()->SetLocalPosition({5, 6, 0});
    auto op = SceneManager::LoadSceneAsync("Story", LoadSceneMode::Additive);
    engine->Step(0.02f);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(Active(), "LobbyScene#1") << "an additive load leaves the active scene";
    Scene* story = SceneManager::GetSceneByPath("Assets/Scenes/Story.scene");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story, op->TargetScene());
    EXPECT_EQ(SceneNames(), (Strings{"LobbyScene", "Story"}));
    ASSERT_EQ(story->GetRootGameObjects().size(), 1u);
    EXPECT_EQ(story->GetRootGameObjects()[0]->Name(), "StoryRoot");
    // Discards the entries from loading and creation, so the empty log checked below speaks for
    // the move alone.
    Take();

    SceneManager::MoveGameObjectToScene(mover, story);
    EXPECT_EQ(mover->scene(), story);
    EXPECT_EQ(story->GetRootGameObjects().back(), mover);
    EXPECT_EQ(lobby->RootCount(), 1);
    EXPECT_TRUE(mover->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(mover->transform()->LocalPosition().x, 5.0f);
    EXPECT_TRUE(Take().empty()) << "moving runs no lifecycle calls";

    pf::Ref<SceneObject> moved(mover);
    // Even outside a frame an asynchronous unload waits for the next Step, so the scene and its
    // objects are still there right after the call.
    auto unload = SceneManager::UnloadSceneAsync("Story");
    EXPECT_FALSE(unload->IsDone());
    EXPECT_TRUE(moved);
    engine->Step(0.02f);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(moved) << "objects moved into a scene go with it";
    // The Scene pointer is still usable after the unload; only its loaded state has changed.
    EXPECT_FALSE(story->IsLoaded());
    EXPECT_EQ(SceneNames(), (Strings{"LobbyScene"}));
    Strings calls = Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "unloaded:Story"), calls.end());
}

TEST_F(SceneManagerTest, SingleLoadReplacesAdditiveScenesToo) {
    SceneManager::LoadScene(1);
    SceneManager::LoadScene("ZovuzaStory", LoadSceneMode::Additive);
    EXPECT_EQ(SceneNames(), (Strings{"LobbyScene", "ZovuzaStory"}));
    // Called outside a frame, all three loads take effect at once, so no Step is needed. The
    // single load removes both the active scene and the additive one.
    SceneManager::LoadScene(6);
    EXPECT_EQ(SceneNames(), (Strings{"PrologueTutorial"}));
    EXPECT_EQ(SceneObject::Find("ZovuzaStoryRoot"), nullptr);
}

TEST_F(SceneManagerTest, RefusedRequestsThrowNameTheSceneAndChangeNothing) {
    SceneManager::LoadScene(1);
    SceneObject* child = SceneObject::Create("Child");
    child->SetParentObject(SceneObject::Find("LobbySceneRoot"));
    Scene* retired = nullptr;
    {
        SceneManager::LoadScene("Story", LoadSceneMode::Additive);
        retired = SceneManager::GetSceneByName("Story");
        // Unloads directly through the engine to get a Scene that still exists but is no longer
        // loaded, for the last case in the table.
        engine->UnloadScene(retired);
    }
    logs.clear();
    // Each refusal must throw an ArgumentException whose text contains "mentions". "logged" tells
    // whether an error must also be the first log entry: load and unload requests log one, object
    // moves just throw.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* mentions;
        bool logged;
    };
    const Case cases[] = {
        {"index 7", [] { SceneManager::LoadScene(7); }, "build index 7", true},
        {"negative index", [] { SceneManager::LoadSceneAsync(-1); }, "build index -1", true},
        {"unknown name", [] { SceneManager::LoadScene("Nowhere", LoadSceneMode::Additive); }, "'Nowhere'", true},
        {"empty name", [] { SceneManager::LoadSceneAsync(""); }, "empty", true},
        {"unload the only scene", [] { SceneManager::UnloadSceneAsync(1); }, "last loaded scene", true},
        {"unload the persistent scene", [this] { SceneManager::UnloadSceneAsync(engine->PersistentScene()); }, "persistent", true},
        {"unload a scene not loaded", [] { SceneManager::UnloadSceneAsync("Ingame"); }, "'Ingame'", true},
        {"move a child", [&] { SceneManager::MoveGameObjectToScene(child, SceneManager::GetActiveScene()); }, "not a root", false},
        {"move into an unloaded scene", [&] { SceneManager::MoveGameObjectToScene(SceneObject::Find("LobbySceneRoot"), retired); }, "not loaded", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const pf::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
        EXPECT_EQ(!logs.empty() && logs[0].type == pf::LogType::Error, c.logged);
    }
    // A refused request must not be left in the queue. The extra frame proves that nothing takes
    // effect late.
    EXPECT_EQ(SceneManager::PendingCount(), 0u);
    engine->Step(0.02f);
    EXPECT_EQ(Active(), "LobbyScene#1");
    EXPECT_EQ(SceneNames(), (Strings{"LobbyScene"}));
}

TEST_F(SceneManagerTest, RegistrationRejectsClashesAndReplacesByIndex) {
    auto nothing = [](Scene&) {};
    // Index 7 is free, so these calls fail on the name, path, negative index or builder alone, not
    // on an index clash.
    EXPECT_THROW(SceneManager::RegisterScene(7, "LobbyScene", nothing), pf::ArgumentException);
    EXPECT_THROW(SceneManager::RegisterScene(7, "Other", nothing, "Assets/Scenes/PvE.scene"), pf::ArgumentException);
    EXPECT_THROW(SceneManager::RegisterScene(-1, "Neg", nothing), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(SceneManager::RegisterScene(7, "", nothing), pf::ArgumentException);
    EXPECT_THROW(SceneManager::RegisterScene(7, "NoBuilder", nullptr), pf::ArgumentNullException);
    EXPECT_FALSE(SceneManager::IsInBuildList(7));
    // Reusing index 1 replaces the entry and retires its old name, so LobbyScene is no longer
    // found and the count stays at 8.
    SceneManager::RegisterScene(1, "Lobby2", [](Scene&) { SceneObject::Create("NewLobby"); });
    EXPECT_EQ(SceneManager::BuildIndexOf("LobbyScene"), -1);
    SceneManager::LoadScene(1);
    EXPECT_EQ(Active(), "Lobby2#1");
    EXPECT_TRUE(SceneObject::Find("NewLobby"));
    EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 8);
}

TEST_F(SceneManagerTest, ABuilderThatThrowsIsLoggedAndTheLoadStillCompletes) {
    // The exception does not escape Step. The scene becomes active with whatever was built before
    // the throw, and the message is kept in the operation's Error as well as being logged.
    SceneManager::RegisterScene(9, "Broken", [](Scene&) {
        SceneObject::Create("BeforeTheFault");
        throw pf::InvalidDataException("table missing");
    });
    auto op = SceneManager::LoadSceneAsync("Broken");
    engine->Step(0.02f);
    ASSERT_TRUE(op->IsDone());
    EXPECT_NE(op->Error().find("table missing"), std::string::npos) << op->Error();
    EXPECT_EQ(Active(), "Broken#9");
    EXPECT_TRUE(SceneObject::Find("BeforeTheFault"));
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().type, pf::LogType::Exception);
}

TEST_F(SceneManagerTest, ASceneThatLoadsItselfOnEveryBuildDoesNotHangTheFrame) {
    SceneManager::RegisterScene(9, "Loop", [](Scene&) { SceneManager::LoadScene(9); });
    SceneObject::CreateWith<P1>("Asker");
    // Starts the chain from inside a frame. The first load destroys Asker, so every later request
    // comes from the builder.
    ActionsFor()["Asker"].update = [](pf::Behaviour&) { SceneManager::LoadScene(9); };
    engine->Step(0.02f);
    EXPECT_EQ(Active(), "Loop#9");
    bool warned = false;
    for (const auto& l : logs) warned |= l.type == pf::LogType::Warning;
    EXPECT_TRUE(warned);
    // Each load takes one request off the queue and its builder adds one, so exactly one is left
    // when the frame stops loading and warns.
    EXPECT_EQ(SceneManager::PendingCount(), 1u) << "the rest waits for the next frame";
}

TEST_F(SceneManagerTest, ALoadAskedForByABuilderOutsideAFrameWaitsUntilTheBuildIsDone) {
    SceneManager::RegisterScene(9, "Chain", [](Scene&) {
        // A synchronous load outside a frame normally runs at once, but here it would tear down
        // the scene still being built. It is queued instead, and the builder runs on to create
        // AfterTheRequest.
        SceneManager::LoadScene(1);
        SceneObject::Create("AfterTheRequest");
    });
    SceneManager::LoadScene(9);
    EXPECT_EQ(Active(), "Chain#9");
    EXPECT_TRUE(SceneObject::Find("AfterTheRequest"));
    EXPECT_EQ(SceneManager::PendingCount(), 1u);
    engine->Step(0.02f);
    EXPECT_EQ(Active(), "LobbyScene#1");
    EXPECT_EQ(SceneNames(), (Strings{"LobbyScene"}));
}

TEST_F(SceneManagerTest, ResetDropsPendingLoadsAndLeavesOneWorkingPhase) {
    // Holding the operation lets the test check after the reset that the dropped load never
    // completes.
    auto stale = SceneManager::LoadSceneAsync(1);
    engine->ResetForTests();
    EXPECT_EQ(SceneManager::PendingCount(), 0u);
    Take();
    // Two frames per load: a second phase hook left behind would finish it in one.
    SceneManager::SetAsyncLoadFrames(2);
    auto op = SceneManager::LoadSceneAsync(2);
    engine->Step(0.02f);
    EXPECT_FALSE(op->IsDone());
    // Two frames share the 0.9, so one advance gives 0.45. The fixture's build list and event
    // handlers still work here, so the reset leaves both in place.
    EXPECT_FLOAT_EQ(op->Progress(), 0.45f);
    engine->Step(0.02f);
    EXPECT_FALSE(stale->IsDone());
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(Active(), "Ingame#2");
    Strings loads;
    for (const auto& c : Take())
        if (c.rfind("loaded:", 0) == 0) loads.push_back(c);
    EXPECT_EQ(loads, (Strings{"loaded:Ingame"})) << "one scene-load phase hook, not one per reset";
}

TEST_F(SceneManagerTest, SetActiveSceneRaisesTheChangeOnlyForLoadedScenes) {
    SceneManager::LoadScene(1);
    SceneManager::LoadScene(4, LoadSceneMode::Additive);
    Take();
    Scene* story = SceneManager::GetSceneByName("Story");
    EXPECT_TRUE(SceneManager::SetActiveScene(story));
    // Setting the scene that is already active succeeds but raises no second event, as the single
    // log entry below shows.
    EXPECT_TRUE(SceneManager::SetActiveScene(story));
    // Unsuitable scenes are refused by returning false, not by throwing: the persistent scene can
    // never be active, nor can null.
    EXPECT_FALSE(SceneManager::SetActiveScene(engine->PersistentScene()));
    EXPECT_FALSE(SceneManager::SetActiveScene(nullptr));
    EXPECT_EQ(Take(), (Strings{"active:LobbyScene>Story"}));
    SceneObject::Create("MadeInStory");
    EXPECT_EQ(SceneObject::Find("MadeInStory")->scene(), story);
    // Two scenes are loaded, so 0 and 1 are valid and 2 is the first index out of range. The
    // persistent scene is not counted.
    EXPECT_THROW(SceneManager::GetSceneAt(2), pf::ArgumentOutOfRangeException);
}

} // namespace
