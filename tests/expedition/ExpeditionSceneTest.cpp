// The expedition scene's life: what its start makes and asks, the work of
// each frame and fixed step, the back key, its removal, and the routing of
// the events addressed to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "data/player/ZuTimeCacheService.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Exceptions.h"
#include "tests/expedition/ExpeditionSceneFixture.h"

namespace {

using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Duskwarden::PvE::ZuE_OBJECT_ID;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESceneProtocol;
using Duskwarden::PvE::ZuUIP_SceneUI;
using Strings = std::vector<std::string>;

// Adds nothing to the shared fixture. A test calls SignIn before EnterScene when it wants a run,
// because the start looks for the player once, on entering. The journal keeps the frame's work in
// call order, while the logged lines and warnings tell what was refused or failed.
class ExpeditionSceneTest : public dwtest::ExpeditionSceneFixture {};

// The journal is compared as a whole, so hiding the screens has to be the one thing the start
// notes. Any search or battle work this early would add an entry and fail the test.
TEST_F(ExpeditionSceneTest, AStartWithASignedInPlayerMakesTheServicesAndAsksForTheRun) {
    SignIn();
    EnterScene();

    EXPECT_EQ(journal, (Strings{"screens hidden"}));
    EXPECT_TRUE(RequestArrived()) << "the protocol asks the server for the run";
    ASSERT_NE(ZuPvEScene::p_sEventMgr(), nullptr);
    ASSERT_NE(ZuPvEScene::p_sGameManager(), nullptr);
    ASSERT_NE(ZuPvEScene::p_Protocol(), nullptr);
    ZuPvEScene* scene = BoundScene();
    // Asserted and not just expected, as the lines below read through this pointer.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->objId(), 1000);
    ASSERT_NE(scene->p_SceneUI(), nullptr) << "the screen root below the scene's root";
    // Finding the screen root and initialising it are two steps. This static is set by the second
    // one: the start without a player finds the same root and still leaves the static null.
    EXPECT_EQ(ZuUIP_SceneUI::sceneUI(), scene->p_SceneUI()) << "initialised";
    // The protocol holds the scene's screens and the run made before it.
    EXPECT_EQ(ZuPvESceneProtocol::sSceneUI, scene->p_SceneUI());
    EXPECT_EQ(ZuPvESceneProtocol::sGameManager, ZuPvEScene::p_sGameManager());
    // On the scene stack; the bus's receivers are the scene and its screens.
    ASSERT_EQ(ZuSceneManager::Instance().p_Scenes().size(), 1u);
    EXPECT_EQ(ZuSceneManager::Instance().p_TopScene(), scene);
    ASSERT_EQ(ZuPvEScene::p_sEventMgr()->EventReceivers().Count(), 2u);
}

// Without a player the start gets part of the way: the bus and the game manager are made and the
// screen root is found. It stops before the screens are initialised, the run is started or the
// server is asked.
TEST_F(ExpeditionSceneTest, AStartWithoutAPlayerAsksNothingAndStartsNoRun) {
    EnterScene();
    EXPECT_TRUE(journal.empty());
    ASSERT_NE(BoundScene(), nullptr);
    EXPECT_NE(BoundScene()->p_SceneUI(), nullptr) << "found";
    EXPECT_EQ(ZuUIP_SceneUI::sceneUI(), nullptr) << "but not initialised";
    EXPECT_TRUE(Logged("[ZuPvEScene] No player is signed in: the expedition does not start."));
    EXPECT_NE(ZuPvEScene::p_sEventMgr(), nullptr) << "the bus still runs";
    EXPECT_NE(ZuPvEScene::p_sGameManager(), nullptr);
    // The manager exists with or without a player, so its null search controller is what tells
    // that no run began.
    EXPECT_EQ(ZuPvEScene::p_sGameManager()->p_searchController, nullptr) << "no run was started";
    EXPECT_FALSE(silentServer.accept(200)) << "nothing was sent";
}

// Search, battle and the back key write to one journal, so comparing the list checks their order
// as well as their presence.
TEST_F(ExpeditionSceneTest, EachFrameAdvancesTheRunThenTurnsTheBackKeyIntoTheScreensBack) {
    SignIn();
    EnterScene();
    StartRun();
    // The screens are up, as once the map has come up.
    ZuUIP_SceneUI::sceneUI()->SetActive(true);
    // Entering has already noted "screens hidden". Without this the comparison below would see an
    // entry that is not the frame's.
    journal.clear();

    // Tapped before the frame, so the next Frame sees the key go down. The frame after it gets no
    // new tap and must note no second "back".
    pf::Input::Driver().TapKey(pf::KeyCode::Escape);
    Frame();
    EXPECT_EQ(journal, (Strings{"search", "battle", "back"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Strings{"search", "battle"})) << "the key went down in one frame only";
}

TEST_F(ExpeditionSceneTest, TheBackKeyWithoutScreensDoesNothing) {
    // Turned off before the scene is entered, so the start as well as the frame runs without
    // screens.
    withScreens = false;
    SignIn();
    EnterScene();
    StartRun();
    journal.clear();
    pf::Input::Driver().TapKey(pf::KeyCode::Escape);
    Frame();
    EXPECT_EQ(journal, (Strings{"search", "battle"}));
}

// The search step comes first in a frame, so a throw there shows how far a failure reaches: battle
// and the back key are skipped for that frame, a warning is written, and the next frame works in
// full again.
TEST_F(ExpeditionSceneTest, AFailureInTheFramesWorkIsLoggedAndEndsOnlyThatFrame) {
    SignIn();
    EnterScene();
    StartRun();
    // The hook captures this flag by reference, so clearing it later ends the failure without
    // installing another hook.
    bool fail = true;
    onSearch = [&] {
        Note("search");
        if (fail) throw pf::InvalidOperationException("lost track");
    };
    journal.clear();
    // Emptied after the start, so that a warning found below can come from this frame alone.
    warnings.clear();
    // The tap makes the check stronger: the journal ends at "search" although a back key was
    // waiting, so the rest of the frame was really skipped.
    pf::Input::Driver().TapKey(pf::KeyCode::Escape);
    Frame();
    EXPECT_EQ(journal, (Strings{"search"}));
    // Must hold before the next line, since back() on an empty vector is undefined.
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("lost track"), std::string::npos);

    fail = false;
    journal.clear();
    Frame();
    // Neither the failure nor the tap is carried over: the skipped "back" is not made up for in
    // the next frame.
    EXPECT_EQ(journal, (Strings{"search", "battle"}));

    // Nor does a failure that is no standard exception leave the frame.
    onSearch = [] { throw 17; };
    // The hook just installed throws without noting "search", so the journal has to stay empty. A
    // "battle" in it would mean that the frame went on after the throw.
    journal.clear();
    warnings.clear();
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ExpeditionSceneTest, AnUploadOfARecordWithoutAUserNumberSendsNothingAndDoesNotGoOn) {
    SignIn(); // a user record without a number
    EnterScene();
    // The start's own request is waited for first, so that the silence checked further down speaks
    // of the upload.
    ASSERT_TRUE(RequestArrived()) << "the run was asked for";
    bool done = false;
    // The callback is watched at both ends: done shows that it did not run, and the empty cbUpdate
    // that it was not kept for a later reply either.
    ZuPvEScene::p_Protocol()->OnSend_Update([&] { done = true; });
    Frame();
    EXPECT_TRUE(Logged("[ZuPvESceneProtocol - OnSend_Update] Invalid userNum"));
    EXPECT_FALSE(silentServer.accept(300)) << "nothing was sent";
    EXPECT_FALSE(done);
    EXPECT_FALSE(ZuPvESceneProtocol::cbUpdate);
    EXPECT_NE(ZuPvEScene::p_sGameManager(), nullptr) << "outside the start chain the visit goes on";
}

// Leaving undoes the visit unevenly. The run, the bus and the protocol's links to scene and run
// are cleared, the protocol object stays, and of the two time stamps one is reset and the other
// kept.
TEST_F(ExpeditionSceneTest, RemovalClearsTheRunAndBusKeepsTheProtocolAndLetsTheRefreshGoToTheServer) {
    SignIn();
    EnterScene();
    // Both calls are stamped with the current time, so neither span is over yet. After the removal
    // the refresh call counts as over, which lets it go to the server again, while the start call
    // still holds its stamp.
    ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::PVE_REFRESH_CALL);
    ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::PVE_START_CALL);
    // Checked before leaving. Without it, the opposite answer after the removal would not prove
    // that the removal caused it.
    ASSERT_FALSE(ZuTimeCacheService::Instance().IsSpanOverMinutes(ZuE_TimeCacheType::PVE_REFRESH_CALL));

    StartRun();
    LeaveScene();
    EXPECT_EQ(ZuPvEScene::p_sGameManager(), nullptr);
    EXPECT_EQ(ZuPvESceneProtocol::sScene, nullptr) << "a later reply finds no scene";
    EXPECT_EQ(ZuPvESceneProtocol::sGameManager, nullptr);
    EXPECT_EQ(ZuPvEScene::p_sEventMgr(), nullptr);
    EXPECT_NE(ZuPvEScene::p_Protocol(), nullptr) << "replaced only by the next start";
    EXPECT_TRUE(ZuSceneManager::Instance().p_Scenes().empty());
    EXPECT_TRUE(ZuTimeCacheService::Instance().IsSpanOverMinutes(ZuE_TimeCacheType::PVE_REFRESH_CALL));
    EXPECT_FALSE(ZuTimeCacheService::Instance().IsSpanOverMinutes(ZuE_TimeCacheType::PVE_START_CALL));

    // Drops what entering, starting and leaving noted, so that an entry below could come from the
    // new frame alone.
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty()) << "no frame work without a run";
}

// Two events are queued before one frame, and the first one's handler destroys the scene that owns
// the bus. The second event must still arrive in the same pass, which takes a bus that outlives
// its scene until the pass is over.
TEST_F(ExpeditionSceneTest, AHandlerThatDestroysTheSceneMidDispatchLeavesTheBusWhole) {
    SignIn();
    EnterScene();
    // Listens under its own id, 1001, and destroys the scene on its first event. It lives on the
    // test's stack and not in the scene, so it survives the destruction and can count what still
    // arrives.
    struct Leaver : Duskwarden::Event::IEventReceiver {
        std::int32_t objId() const override { return 1001; }
        void OnEvent(Duskwarden::Event::ZuEventMessage) override {
            // Counted before the test below, so the destruction happens at 1 and the broadcast,
            // which makes it 2, does not try again.
            ++seen;
            if (seen == 1) pf::DestroyImmediate(pf::SceneObject::Find("PvEScene"));
        }
        int seen = 0;
    } leaver;
    ZuPvEScene::AddReceiver(&leaver);
    // The arguments are the event id, the sender and the receiver. This one goes straight to the
    // leaver, and the broadcast after it waits in the same queue.
    ZuPvEScene::RegistEvent(1, 1000, 1001);
    ZuPvEScene::RegistEvent(1000, 1000, 0); // a broadcast, after the scene is destroyed
    Frame();
    // The pass runs to its end on the bus it began with, without the
    // destroyed scene; the scene's statics are gone.
    EXPECT_EQ(leaver.seen, 2);
    // The scene's map handler would have posted to the screens on a bus that is gone.
    EXPECT_FALSE(Logged("[ZuPvEScene] RegistEvent EXPEDITION: the expedition scene is not running."));
    EXPECT_EQ(ZuPvEScene::p_sEventMgr(), nullptr);
    EXPECT_TRUE(ZuSceneManager::Instance().p_Scenes().empty());
    // Posted when no bus is left: the event is dropped with a logged line, and the leaver's count
    // stays at 2.
    ZuPvEScene::RegistEvent(3, 1000, 1001);
    Frame();
    EXPECT_EQ(leaver.seen, 2);
    EXPECT_TRUE(Logged("[ZuPvEScene] RegistEvent 3: the expedition scene is not running."));
}

TEST_F(ExpeditionSceneTest, TheGameManagersSceneChangeOpensTheVisitAndTheReturnToTheLobbyEndsIt) {
    // An empty lobby is enough here: the return needs a registered scene to change to, not one
    // that does anything.
    pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
    SignIn();
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::PvE);
    // The change takes effect over later frames, so frames are run until the bus appears. The
    // limit of ten turns a change that does not come into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 10 && !ZuPvEScene::p_sEventMgr(); ++i) Frame();
    ASSERT_NE(ZuPvEScene::p_sEventMgr(), nullptr);
    EXPECT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::PvE));
    EXPECT_TRUE(RequestArrived()) << "the run was asked for";

    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
    // The same wait with the condition turned round: it ends when the bus is gone.
    for (int i = 0; i < 10 && ZuPvEScene::p_sEventMgr(); ++i) Frame();
    EXPECT_EQ(ZuPvEScene::p_sEventMgr(), nullptr);
    EXPECT_EQ(ZuPvEScene::p_sGameManager(), nullptr);
    EXPECT_TRUE(ZuSceneManager::Instance().p_Scenes().empty());
}

// The scene's routing table: each routed id names its one handler.
struct RouteCase {
    // Written as a plain number and not as the enum's name, so that a renumbered id shows up as a
    // mismatch.
    std::int32_t eventId;
    ZuPvEScene::Handler member;
    // Names the row in a failure's trace. The comparison itself uses the member pointer above.
    const char* handler;
};
// The order of the rows counts, as the test compares them with the scene's routes position by
// position. A new route needs its row at the same place.
const RouteCase kRouted[] = {
    {800, &ZuPvEScene::OnRecv_SHOW_TUTORIAL_GUIDE_UI, "OnRecv_SHOW_TUTORIAL_GUIDE_UI"},
    {1000, &ZuPvEScene::OnRecv_EXPEDITION, "OnRecv_EXPEDITION"},
    {1001, &ZuPvEScene::OnRecv_EXPEDITION_SELECT_FIELD, "OnRecv_EXPEDITION_SELECT_FIELD"},
    {1002, &ZuPvEScene::OnRecv_EXPEDITION_UNLOCKSPOT, "OnRecv_EXPEDITION_UNLOCKSPOT"},
    {1003, &ZuPvEScene::OnRecv_EXPEDITION_UNLOCKSPOT_SELECT_FIELD, "OnRecv_EXPEDITION_UNLOCKSPOT_SELECT_FIELD"},
    {1004, &ZuPvEScene::OnRecv_EXPEDITION_UNLOCKSPOT_OPEN_FIELD, "OnRecv_EXPEDITION_UNLOCKSPOT_OPEN_FIELD"},
    {1005, &ZuPvEScene::OnRecv_EXPEDITION_ITEM_DETAIL_POPUP, "OnRecv_EXPEDITION_ITEM_DETAIL_POPUP"},
    {1100, &ZuPvEScene::OnRecv_BATTLE_PREPARATION, "OnRecv_BATTLE_PREPARATION"},
    {10001, &ZuPvEScene::OnRecv_SEARCH_SEARCHING_START, "OnRecv_SEARCH_SEARCHING_START"},
    {10002, &ZuPvEScene::OnRecv_SEARCH_SEARCHING_END, "OnRecv_SEARCH_SEARCHING_END"},
    {10003, &ZuPvEScene::OnRecv_SEARCH_ENTER_BATTLE, "OnRecv_SEARCH_ENTER_BATTLE"},
    {10004, &ZuPvEScene::OnRecv_SEARCH_END_BATTLE, "OnRecv_SEARCH_END_BATTLE"},
    {10008, &ZuPvEScene::OnRecv_SEARCH_CHANGE_STANCE, "OnRecv_SEARCH_CHANGE_STANCE"},
    {10009, &ZuPvEScene::OnRecv_SEARCH_ITEM_SELECT, "OnRecv_SEARCH_ITEM_SELECT"},
    {10010, &ZuPvEScene::OnRecv_SEARCH_ALLY_POPUP_OPEN, "OnRecv_SEARCH_ALLY_POPUP_OPEN"},
    {10011, &ZuPvEScene::OnRecv_SEARCH_ALLY_POPUP_CLOSE, "OnRecv_SEARCH_ALLY_POPUP_CLOSE"},
    {10020, &ZuPvEScene::OnRecv_UPDATE_TEAMINFO_UI, "OnRecv_UPDATE_TEAMINFO_UI"},
    {10031, &ZuPvEScene::OnRecv_SEARCH_CHANGE_ITEM_POPUP_OPEN, "OnRecv_SEARCH_CHANGE_ITEM_POPUP_OPEN"},
    {10033, &ZuPvEScene::OnRecv_SEARCH_BAG_ITEM_POPUP_OPEN, "OnRecv_SEARCH_BAG_ITEM_POPUP_OPEN"},
    {10043, &ZuPvEScene::OnRecv_SEARCH_BAG_REMOVE_ITEM, "OnRecv_SEARCH_BAG_REMOVE_ITEM"},
    {10051, &ZuPvEScene::OnRecv_SEARCH_WAIT_FOR_MOVE_ENEMIES, "OnRecv_SEARCH_WAIT_FOR_MOVE_ENEMIES"},
    {10061, &ZuPvEScene::OnRecv_SEARCH_CREATE_WILD_ANIMAL, "OnRecv_SEARCH_CREATE_WILD_ANIMAL"},
    {10062, &ZuPvEScene::OnRecv_SEARCH_CREATE_SUBJECT, "OnRecv_SEARCH_CREATE_SUBJECT"},
    {10100, &ZuPvEScene::OnRecv_SEARCH_ENTER_SEARCHING, "OnRecv_SEARCH_ENTER_SEARCHING"},
    {10101, &ZuPvEScene::OnRecv_SEARCH_EXIT_SEARCHING, "OnRecv_SEARCH_EXIT_SEARCHING"},
    {10102, &ZuPvEScene::OnRecv_SEARCH_CHANGE_STATE_READY2ACTION, "OnRecv_SEARCH_CHANGE_STATE_READY2ACTION"},
    {10103, &ZuPvEScene::OnRecv_SEARCH_CHANGE_STATE_SEARCHING, "OnRecv_SEARCH_CHANGE_STATE_SEARCHING"},
    {20001, &ZuPvEScene::OnRecv_CONTINUE, "OnRecv_CONTINUE"},
};

// The continue's answer to an event without its district save.
constexpr const char* kContinueWithoutSaveLine =
    "[ZuPvEScene.OnEvent - OnRecv_CONTINUE] Error: SelectedDistrictData is null.";

TEST_F(ExpeditionSceneTest, EveryRoutedIdNamesItsOwnHandler) {
    const auto routes = ZuPvEScene::Routes();
    // Asserted first, since the loop uses one index for both tables and would read past the
    // shorter one.
    ASSERT_EQ(routes.size(), std::size(kRouted));
    for (std::size_t i = 0; i < routes.size(); ++i) {
        SCOPED_TRACE(kRouted[i].handler);
        EXPECT_EQ(static_cast<std::int32_t>(routes[i].eventId), kRouted[i].eventId);
        EXPECT_TRUE(routes[i].handler == kRouted[i].member);
    }
}

TEST_F(ExpeditionSceneTest, IdsOutsideTheTableAreIgnoredAndABroadcastReachesTheScene) {
    // Entered without signing in. The scene listens on the bus all the same, and no run adds lines
    // of its own.
    EnterScene();
    // The start without a player has logged its refusal, which would spoil the check for silence
    // below.
    lines.clear();
    // Declared ids of other receivers, the range's end, and an undeclared id.
    for (std::int32_t id : {0, 700, 1010, 10005, 11000, 30082, 99999}) ZuPvEScene::RegistEvent(id, 1001, 1000);
    // All the ids above were addressed to 1000, the scene itself, and are handled in this one
    // frame. An id without a route must not leave a line.
    Frame();
    // The message is built on failure alone, so front() is read when there is a line to read.
    EXPECT_TRUE(lines.empty()) << lines.front();

    // The counterpart to the silence above: a routed id, sent as a broadcast and without its save.
    // The handler's one complaint proves that the bus delivers and that the scene hears events not
    // addressed to it.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::CONTINUE, ZuE_OBJECT_ID::SCENE_PROTOCOL, ZuE_OBJECT_ID::GLOBAL);
    Frame();
    EXPECT_EQ(lines, (Strings{kContinueWithoutSaveLine}));
}

} // namespace
