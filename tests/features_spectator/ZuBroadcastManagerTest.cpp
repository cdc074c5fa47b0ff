// The broadcast directory against the development server: the listed rooms,
// the player's own rooms leaving the list once the saved room has ended, and
// the saved room registered again from the lobby's prompt.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/Hooks.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

// Drives the ZuBroadcastManager singleton against the server in two fixtures. The first loads the
// list and the saved room and looks at which rooms remain. BroadcastRegistrationTest builds on it
// with a Lobby scene, a recording message box and a counting overlay, so that CreateRoom and
// ReleaseRoom can be followed from the request through the box to the renewed list. A test sets
// the server's lobby record before it acts, then steps frames until the effect shows. The manager
// keeps its rooms from one call to the next, so the tests reset it where a case must start without
// them.
class ZuBroadcastManagerTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
    }
    // The record is emptied before the base TearDown, while the server can still be reached.
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/lobby/broadcast", "{}");
        RestSessionTest::TearDown();
    }
    // Waits for both replies, because whether the player's rooms stay depends on the list and on
    // the saved room together. It returns void, as ASSERT macros require; a failure there leaves
    // this helper but not the test that called it.
    void Load(float delay = 0.0f) {
        ZuBroadcastManager& m = ZuBroadcastManager::Instance();
        bool listed = false;
        m.RequestBroadcastListAll(delay, [&] { listed = true; });
        ASSERT_TRUE(StepUntil([&] { return listed; }));
        bool loaded = false;
        m.LoadMyBroadcastRoom([&] { loaded = true; });
        ASSERT_TRUE(StepUntil([&] { return loaded; }));
    }
};

TEST_F(ZuBroadcastManagerTest, ThePlayersRoomsLeaveTheListOnlyOnceTheSavedRoomHasEnded) {
    struct Case {
        int endsInMs;
        bool kept;
    };
    // 30 s before its end the span's minutes component is already 0: the
    // room still runs and stays.
    for (const Case c : {Case{30'000, true}, Case{-30'000, false}, Case{-2 * 3600'000, false}, Case{2 * 3600'000, true}}) {
        SCOPED_TRACE(c.endsInMs);
        ZuBroadcastManager::ResetInstanceForTests();
        // The server lists two rooms, the player's and that of user 5, so the list ends with two
        // or with one.
        dwtest::DevControl(*server, "/_dev/lobby/broadcast",
                           R"({"myRoomEndsInMs": )" + std::to_string(c.endsInMs) + R"(, "roomsOf": ["own", 5]})");
        Load();
        const ZuBroadcastManager& m = ZuBroadcastManager::Instance();
        EXPECT_TRUE(m.IsStreamer());
        // The saved room is still held after its end; it is the list alone that loses the player's
        // room.
        ASSERT_TRUE(m.p_savedMyRoom());
        EXPECT_EQ(m.IsExistMyRoom(), c.kept);
        EXPECT_EQ(m.p_roomList().size(), c.kept ? 2u : 1u) << "the other streamer's room stays";
    }
}

TEST_F(ZuBroadcastManagerTest, AReplyWithoutRecordsLeavesNoStreamerAndAnEmptyListAfterADelay) {
    dwtest::DevControl(*server, "/_dev/lobby/broadcast", "{}");
    // The delay is counted in stepped frames, which StepUntil supplies. The callback has to come
    // for an empty reply too, or Load would fail while waiting for it.
    Load(0.2f);
    const ZuBroadcastManager& m = ZuBroadcastManager::Instance();
    EXPECT_FALSE(m.IsStreamer());
    EXPECT_FALSE(m.p_savedMyRoom());
    EXPECT_TRUE(m.p_roomList().empty());
}

// The loading overlay every request shows and its reply hides: whether a
// request is still out.
class CountingLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    // Counts shows and hides separately, so a test can note one count and later see that a new
    // call was made, even when the overlay is back in the same state.
    void Show(bool show, float) override {
        show ? ++shown : ++hidden;
        lastShown = show;
    }
    // Two shows and one hide still count as loading, since one request has yet to answer.
    bool p_isLoading() const override { return shown > hidden; }
    int shown = 0;
    int hidden = 0;
    // What the last call asked for, whatever the counts say.
    bool lastShown = false;
};

// In the lobby scene with a box that records what it is asked for.
class BroadcastRegistrationTest : public ZuBroadcastManagerTest {
protected:
    void SetUp() override {
        ZuBroadcastManagerTest::SetUp();
        // The scene is loaded and a frame stepped before the box and overlay are created, so both
        // are made with the Lobby as the current scene.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        loading = pf::SceneObject::Create("UIG_Loading")->AddComponent<CountingLoading>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
    }
    // The bodies of the registrations the server received, in order.
    std::vector<pf::JsonValue> Registrations() const {
        // Reads the server's whole request record. The path ends in the fresh user's number, so
        // registrations of other users do not match, but earlier ones of the same test do. Callers
        // that register more than once compare with a count taken before.
        std::vector<pf::JsonValue> bodies;
        const pf::JsonValue seen = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        const std::string path = "/broadcast/addRoomInfo/" + std::to_string(userNum);
        for (std::size_t i = 0; i < seen.Size(); ++i)
            if (const pf::JsonValue entry = seen.At(i); entry.Get("path").ToString() == path)
                bodies.push_back(entry.Get("body"));
        return bodies;
    }
    // Polls the server's record, in real time and without stepping a frame,
    // until the condition holds or five seconds have passed.
    static bool ServerNotes(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the deadline, so it is checked at least once. A timeout
        // returns false and leaves it to the caller to fail the test.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            // The short sleep keeps the loop from flooding the server, as each check may itself be
            // a request.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    dwtest::RecordingMessageBox* box = nullptr;
    CountingLoading* loading = nullptr;
};

TEST_F(BroadcastRegistrationTest, TheSavedRoomIsRegisteredForTwoHoursFromNowAndTheListFollows) {
    struct Case {
        const char* listed; // the rooms listed before: the player's own or another streamer's
        bool ownListed;
        const char* confirm;
    };
    for (const Case c : {Case{"5", false, "VOZU_YVLive_BCSetting_Popup_ConfirmA"},
                         Case{"\"own\"", true, "VOZU_YVLive_BCSetting_Popup_ConfirmB"}}) {
        SCOPED_TRACE(c.listed);
        ZuBroadcastManager::ResetInstanceForTests();
        box->shown.clear();
        // The saved room has ten minutes left (600,000 ms), so a registration that reused its
        // window could not span the two hours expected below.
        dwtest::DevControl(*server, "/_dev/lobby/broadcast",
                           std::string(R"({"myRoomEndsInMs": 600000, "roomsOf": [)") + c.listed + "]}");
        Load();
        const std::size_t before = Registrations().size();
        // Set beforehand so that the check below can see CreateRoom clear it.
        ZuPlayerInfo::Get().broadcastAlarmOff = true;
        // Taken just before the call, this is the lower bound for the start that is sent. The
        // start of the saved room would lie before it.
        const std::int64_t sentAfter = pf::DateTime::UtcNow().ToUnixTimeMilliseconds();
        ZuBroadcastManager::Instance().CreateRoom();
        ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
        EXPECT_EQ(box->Last().message, c.confirm) << "an update when the room was listed";
        EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK);
        EXPECT_FALSE(ZuPlayerInfo::Get().broadcastAlarmOff) << "the prompt may come back";

        const auto bodies = Registrations();
        // The second case finds the registration of the first in the record, hence the comparison
        // with the earlier count.
        ASSERT_EQ(bodies.size(), before + 1);
        const pf::JsonValue& room = bodies.back();
        EXPECT_EQ(room.Get("ttl").ToString(), "live") << "the saved room's title";
        EXPECT_GE(room.Get("stdtm").AsInt64(), sentAfter) << "a fresh window, not the saved one's";
        // 7,200,000 ms, which is two hours whatever the saved room had left.
        EXPECT_EQ(room.Get("eddtm").AsInt64() - room.Get("stdtm").AsInt64(), 2 * 3600'000);

        // The list is asked for again only once the box is answered.
        for (int i = 0; i < 3; ++i) engine.Step(0.5f);
        EXPECT_EQ(ZuBroadcastManager::Instance().IsExistMyRoom(), c.ownListed);
        box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        ASSERT_TRUE(StepUntil([&] { return ZuBroadcastManager::Instance().IsExistMyRoom(); }));
    }
}

TEST_F(BroadcastRegistrationTest, WithoutASavedRoomItIsLoadedFirstAndWithoutOneNothingIsSent) {
    // Load is not called in this test, so fetching the saved room is left to CreateRoom itself.
    dwtest::DevControl(*server, "/_dev/lobby/broadcast", R"({"myRoomEndsInMs": 600000})");
    ZuBroadcastManager::Instance().CreateRoom();
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); })) << "loaded, then registered";
    EXPECT_TRUE(ZuBroadcastManager::Instance().p_savedMyRoom());
    EXPECT_EQ(Registrations().size(), 1u);

    // Drops the room loaded above. With it still held, CreateRoom would have a room to send and
    // the count would rise to two.
    ZuBroadcastManager::ResetInstanceForTests();
    box->shown.clear();
    dwtest::DevControl(*server, "/_dev/lobby/broadcast", "{}");
    // Nothing visible follows when there is no room, so a further hide of the overlay is the sign
    // that the load has answered.
    const int hiddenBefore = loading->hidden;
    ZuBroadcastManager::Instance().CreateRoom();
    ASSERT_TRUE(StepUntil([&] { return loading->hidden > hiddenBefore; })) << "the load has answered";
    EXPECT_FALSE(loading->p_isLoading()) << "and asked for nothing more";
    // The one counted here is the registration from the first half of the test.
    EXPECT_EQ(Registrations().size(), 1u) << "no room, no registration";
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(BroadcastRegistrationTest, ARemovedRoomLeavesTheListOnceTheBoxIsAnsweredAndAMissingOneCallsNothing) {
    struct Case {
        const char* listed;
        bool removed;
        const char* box;
        ZuE_MESSAGE_BOX_TYPE type;
    };
    // In the first case the player's room is listed beside that of user 5 and is removed. In the
    // second only the other streamer's room is listed, so the release is refused with an error box
    // even though a saved room exists.
    for (const Case c : {Case{"\"own\", 5", true, "VOZU_YVLive_BCSetting_Popup_Remove", ZuE_MESSAGE_BOX_TYPE::OK},
                         Case{"5", false, "방이 존재하지 않습니다.", ZuE_MESSAGE_BOX_TYPE::ERROR_OK}}) {
        SCOPED_TRACE(c.listed);
        ZuBroadcastManager::ResetInstanceForTests();
        box->shown.clear();
        dwtest::DevControl(*server, "/_dev/lobby/broadcast",
                           std::string(R"({"myRoomEndsInMs": 600000, "roomsOf": [)") + c.listed + "]}");
        Load();
        // Starts as false, so that finding it true afterwards can only come from the removal. A
        // refusal must leave it as it is.
        ZuPlayerInfo::Get().broadcastAlarmOff = false;
        bool released = false;
        ZuBroadcastManager::Instance().ReleaseRoom([&] { released = true; });
        ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
        EXPECT_EQ(box->Last().message, c.box);
        EXPECT_EQ(box->Last().type, c.type);
        EXPECT_EQ(ZuPlayerInfo::Get().broadcastAlarmOff, c.removed) << "the prompt is dismissed with the room";
        EXPECT_TRUE(ZuBroadcastManager::Instance().p_savedMyRoom()) << "the saved room is kept for a later extension";
        if (!c.removed) {
            // Two seconds of frames give a wrongly sent callback time to arrive before its absence
            // is checked.
            for (int i = 0; i < 4; ++i) engine.Step(0.5f);
            EXPECT_FALSE(released) << "a refusal calls nothing back";
            EXPECT_FALSE(loading->lastShown);
            continue;
        }
        // Until the box is answered the list still shows the room.
        for (int i = 0; i < 4; ++i) engine.Step(0.5f);
        EXPECT_TRUE(ZuBroadcastManager::Instance().IsExistMyRoom());
        // The box is answered with CANCEL, so the renewed list and the callback depend on its
        // being answered and not on an OK.
        box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
        ASSERT_TRUE(StepUntil([&] { return released; }));
        EXPECT_FALSE(ZuBroadcastManager::Instance().IsExistMyRoom());
        EXPECT_EQ(ZuBroadcastManager::Instance().p_roomList().size(), 1u) << "the other streamer's room stays";
    }
}

TEST_F(BroadcastRegistrationTest, TheListIsAskedForAtOnceWithoutADelayAndOnlyOnceTheDelayHasPassed) {
    dwtest::DevControl(*server, "/_dev/lobby/broadcast", R"({"roomsOf": [5]})");
    // Three frames of 0.25 s make 0.75 s, within the delay of 1 s; a fourth would reach it and
    // could let the request go.
    struct Case {
        float delay;
        int quietSteps; // quarter-second frames during which nothing may be sent
    };
    for (const Case c : {Case{0.0f, 0}, Case{1.0f, 3}}) {
        SCOPED_TRACE(c.delay);
        // Marked anew for each case, so the request of the first is not counted in the second.
        MarkRequests();
        const int shownBefore = loading->shown;
        bool listed = false;
        ZuBroadcastManager::Instance().RequestBroadcastListAll(c.delay, [&] { listed = true; });
        // Compared with the count before the call, as the overlay double is shared by both cases.
        // No frame has run yet, so the overlay shows even while the delay is still pending.
        EXPECT_GT(loading->shown, shownBefore) << "the overlay shows from the call on";
        if (c.quietSteps == 0) {
            // No frame runs while the server is polled: the request left within the call.
            EXPECT_TRUE(ServerNotes([&] { return Received("/broadcast/getAllRoom") == 1; }));
        }
        for (int i = 0; i < c.quietSteps; ++i) {
            engine.Step(0.25f);
            EXPECT_EQ(Received("/broadcast/getAllRoom"), 0) << "after " << (i + 1) * 0.25f << " s";
        }
        ASSERT_TRUE(StepUntil([&] { return listed; }));
        // Exactly one: the delayed call must not send a second request when its time comes.
        EXPECT_EQ(Received("/broadcast/getAllRoom"), 1);
        EXPECT_EQ(ZuBroadcastManager::Instance().p_roomList().size(), 1u);
        EXPECT_FALSE(loading->lastShown) << "the reply hides it";
    }
}

} // namespace
