// The pick-up draw against the development server's box
// (devserver/routes/pickup.py, content/event/pickup.json): every draw is sent
// once after the currency check and its reply reaches the callback whole,
// the player's record follows the server's, an empty box and a shortage send
// nothing, a reply naming a prize not left in the box is told and the box read back; and
// an event counts as running only between its start and its end.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/research/ZuPickUpDraw.h"
#include "net/api/PickUpApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/features_shop/ServerRequests.h"
#include "tests/support/RestSessionTest.h"

namespace {

// Fixture for the draw tests: a freshly signed-in player, the events taken from the server's own
// state, a message box that records what it is shown and a list of the error lines logged. The
// tests act through ZuPickUpDraw and then compare three places: the reply, the player's record and
// the server's list.
class PickUpDrawTest : public dwtest::RestSessionTest {
protected:
    // The steps depend on each other: the state query carries userNum, so the sign-in comes before
    // it, and the events must be stored before a test calls Event().
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesShop();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // The same recorder is registered as the global message box and set as the manager's
        // current one, so a message is recorded whichever of the two the code under test uses.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        SignInFreshUser();
        // The events as the lobby's start-up hands them over.
        const pf::JsonValue state = ServerState();
        std::vector<PickUpApi::PickUpEvent> events;
        for (std::size_t i = 0; i < state.Get("events").Size(); ++i) {
            PickUpApi::PickUpEvent event;
            event.json = state.Get("events").At(i);
            events.push_back(event);
        }
        ZuPlayerInfo::Get().p_pickUpEvents = events;
        SetGold(5000);
        // The view captures this fixture and keeps Error lines only, so a test can wait on errors
        // without ordinary log output ending the wait early.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    // The log view is taken off first, because its lambda writes into errors, which dies with the
    // fixture.
    void TearDown() override {
        ZuFirebase::SetLineView({});
        RestSessionTest::TearDown();
    }

    pf::JsonValue ServerState() {
        return pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/pickup/state?userNum=" + std::to_string(userNum)));
    }
    // Reads the first event record of the player and keeps the server's order, so back() is the
    // prize drawn last.
    std::vector<std::int32_t> ServerDrawn() {
        const pf::JsonValue list = ServerState().Get("userPickUpEvents").At(0).Get("rewardedIndexList");
        std::vector<std::int32_t> out;
        for (std::size_t i = 0; i < list.Size(); ++i) out.push_back(static_cast<std::int32_t>(list.At(i).AsInt64()));
        return out;
    }
    // Counts the draw requests for event 7 the server has received so far. Tests compare the count
    // before and after a call, not its absolute value.
    int DrawsSent() { return shoptest::RequestsTo(*server, "/event/pickup/7"); }
    // Changes the gold in the client's record only, by updating a copy of the user; the server is
    // not told. That lets a test put the client's currency check just below or exactly at the
    // price.
    void SetGold(std::int32_t gold) {
        Duskwarden::Model::User user = *ZuPlayerInfo::Get().p_user();
        user.gold = gold;
        ZuPlayerInfo::Get().UpdateUserData(user);
    }
    // Needs a stored, non-empty event list, which SetUp provides.
    const PickUpApi::PickUpEvent& Event() const { return ZuPlayerInfo::Get().p_pickUpEvents->front(); }

    dwtest::RecordingMessageBox* box = nullptr;
    std::vector<std::string> errors;
};

TEST_F(PickUpDrawTest, TheBoxIsDrawnPrizeByPrizeWithEachReplyWholeAndTheEmptyBoxSendsNothing) {
    // The loop below rests on these two facts: DrawsSent and UserEventOf ask for event 7, and four
    // goods mean that four draws empty the box.
    ASSERT_EQ(Event().eventId(), 7);
    ASSERT_EQ(Event().goodsList().size(), 4u);
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        std::optional<PickUpApi::PickUpResult> got;
        const int sentBefore = DrawsSent();
        // Draw returns true once the draw is under way; the reply comes later, while StepUntil
        // steps, so got must outlive that wait.
        ASSERT_TRUE(ZuPickUpDraw::Draw(Event(), [&](const PickUpApi::PickUpResult& r) { got = r; }));
        ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
        EXPECT_EQ(DrawsSent(), sentBefore + 1);
        const std::vector<std::int32_t> drawn = ServerDrawn();
        // One prize per draw: after step 3 the server lists three indexes, and the third must be
        // the one the reply gives as the last.
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(step));
        EXPECT_EQ(got->userPickUpLastIndex, drawn.back());
        EXPECT_EQ(got->userPickUpEvent.rewardedIndexList(), drawn) << "the reply reaches the callback whole";
        ASSERT_TRUE(got->provideResult.goods.has_value());
        EXPECT_FALSE(got->provideResult.goods->subType().empty());
        EXPECT_EQ(ZuPickUpDraw::UserEventOf(7).rewardedIndexList(), drawn) << "the player's record follows";
    }
    const int sent = DrawsSent();
    // The fifth draw, with all four prizes gone. The return value is false and the request count
    // stays where it was.
    EXPECT_FALSE(ZuPickUpDraw::Draw(Event(), nullptr)) << "the box is empty";
    EXPECT_EQ(DrawsSent(), sent);
}

TEST_F(PickUpDrawTest, ADrawThePlayerCannotPayForShowsTheShortageAndSendsNothing) {
    SetGold(99); // the first draw costs 100 gold
    const int sent = DrawsSent();
    EXPECT_FALSE(ZuPickUpDraw::Draw(Event(), nullptr));
    EXPECT_EQ(DrawsSent(), sent);
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::OK);
    // The boundary from the other side: 99 is refused and 100 is accepted, so the check must
    // refuse only when the gold is less than the price.
    SetGold(100);
    bool called = false;
    ASSERT_TRUE(ZuPickUpDraw::Draw(Event(), [&](const PickUpApi::PickUpResult&) { called = true; }));
    ASSERT_TRUE(StepUntil([&] { return called; })) << "exactly the price is enough";
    EXPECT_EQ(ServerDrawn().size(), 1u);
}

TEST_F(PickUpDrawTest, AReplyNamingAPrizeNotLeftInTheBoxIsLoggedToldAndTheBoxReadBack) {
    // Makes the server's next reply name index 42, which is not among the prizes left, to reach
    // the path where the client rejects a reply.
    dwtest::DevControl(*server, "/_dev/pickup/scenario",
                       R"({"userNum": )" + std::to_string(userNum) + R"(, "strayIndex": 42})");
    bool called = false;
    bool readBack = false;
    ASSERT_TRUE(ZuPickUpDraw::Draw(
        Event(), [&](const PickUpApi::PickUpResult&) { called = true; }, [&] { readBack = true; }));
    // Two waits, because the error line comes before the box has been read back. The result
    // callback must not have run by the time the error is logged, and the line must name the stray
    // index.
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    EXPECT_FALSE(called);
    EXPECT_NE(errors.front().find("42"), std::string::npos) << errors.front();
    ASSERT_TRUE(StepUntil([&] { return readBack; }));
    ASSERT_FALSE(box->shown.empty());
    EXPECT_EQ(box->shown.back().message, ZuPickUpDraw::READ_BACK_TEXT);
    EXPECT_TRUE(ZuPickUpDraw::UserEventOf(7).rewardedIndexList().empty()) << "the server applied nothing either";
    EXPECT_EQ(ZuPickUpDraw::CurrentEvent()->eventId(), 7) << "the box as read back";
}

// Running means from the start up to, not including, the end.
TEST(PickUpEventProgress, AnEventRunsFromItsStartUntilItsEnd) {
    const std::int64_t now = 1714521600000; // 2024-05-01 00:00 UTC
    // Holds the wall clock at now. IsProgress takes no time argument, so without this the rows
    // that start or end exactly now could not be tested.
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(now));
    const auto event = [](const std::string& json) {
        PickUpApi::PickUpEvent e;
        e.json = pf::JsonValue::Parse(json);
        return e;
    };
    // Offsets are milliseconds from now: between(-1000, 1000) starts at 1714521599000 and ends at
    // 1714521601000.
    const auto between = [&](std::int64_t start, std::int64_t end) {
        return event(R"({"eventId":1,"startDtm":)" + std::to_string(now + start) + R"(,"endDtm":)" +
                     std::to_string(now + end) + "}");
    };
    // The last rows fix how gaps are read: a missing start counts as started, a start that cannot
    // be read does not, and an event without an end is not running.
    const struct {
        const char* what;
        PickUpApi::PickUpEvent event;
        bool progress;
    } table[] = {
        {"started, ends later", between(-1000, 1000), true},
        {"starts now", between(0, 1000), true},
        {"starts a second later", between(1000, 5000), false},
        {"ends now", between(-1000, 0), false},
        {"no start", event(R"({"endDtm":)" + std::to_string(now + 1000) + "}"), true},
        {"a start that is no date", event(R"({"startDtm":"soon","endDtm":)" + std::to_string(now + 1000) + "}"),
         false},
        {"no end", event(R"({"startDtm":0})"), false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.event.IsProgress(), row.progress);
        // The player's check must agree with the event's own on each row, so the two cannot drift
        // apart.
        EXPECT_EQ(ZuPlayerInfo::IsPickUpEventProgress(row.event), row.progress);
    }
}

} // namespace
