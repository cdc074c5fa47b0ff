// The mailbox and the mini league end to end: the client binary signs in as
// a guest on the development server and the input script drives the
// screens, once the login-time popups are closed.
// - The hamburger's mailbox lists the seeded mails (devserver/routes/mail.py:
//   501 an unread gift of 100 credits, 502 an unread notice, 503 a read
//   notice). The notice is marked read before its popup opens, whose one
//   button deletes it. The gift's popup receives the credits: the reward
//   popup names them and the goods counter shows them. Opened again, the
//   gift has nothing left to receive: its button deletes it, nothing is
//   granted twice.
// - The lobby's mini league button opens the screen only for a player
//   placed in a carnivorous league; its button joins a group, which then
//   lists the player. A new guest, or one still in the placement games, is
//   told only carnivorous leagues may enter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/DevControl.h"

namespace {

// The lobby comes at frame 500 to 1,200 (the replies keep real time); the
// mailbox and mini league steps take a few hundred frames after it.
constexpr long kMailMockFrames = 3000;
constexpr double kMailMockSeconds = 90;
// The guest the sign-in makes (routes/users.py).
constexpr int kMailMockGuest = 8001;
// Text keys, read in the shipped text database. A mail's arrival line ends
// with its kind: the attachment's, or the notice's word once nothing is
// attached.
constexpr const char* kMailMockNoticeWord = "메일공지";
// The lobby's refusal of the mini league for a herbivorous or placing
// player, the join's message and the word of a group's end.
constexpr const char* kMailMockCarnivoreOnly = "육식리그만 진입 가능합니다";
constexpr const char* kMailMockJoined = "모의실험에 참가하였습니다.";
constexpr const char* kMailMockEnded = "만료";

class MailMockTestE2E : public e2e::RoadTest {
protected:
    // The requests of `method` on `path` the server saw.
    int Sent(const std::string& method, const std::string& path) const {
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        int count = 0;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").AsString() == path && all.At(i).Get("method").AsString() == method) ++count;
        return count;
    }
    pf::JsonValue MailState() const {
        return pf::JsonValue::Parse(
            dwtest::DevControl(*server, pf::Format("/_dev/mail/state?userNum={0}", kMailMockGuest)));
    }
    double Credits() const {
        return pf::JsonValue::Parse(
                   dwtest::DevControl(*server, pf::Format("/_dev/store/state?userNum={0}", kMailMockGuest)))
            .Get("balances")
            .Get("CREDIT")
            .As<double>();
    }
    // The titles of the mailbox's cells in order, each with "*" when it
    // carries the new mark.
    static std::vector<std::string> Cells(const std::string& view) {
        const std::string list = e2e::ViewBlock(view, "UIL_MailBox");
        std::vector<std::string> cells;
        for (int i = 0;; ++i) {
            const std::string cell = e2e::ViewBlock(list, pf::Format("UIL_MailBox_Item(Clone){0}", i));
            if (cell.empty()) return cells;
            cells.push_back(e2e::ViewLabel(cell, "Label_Title") +
                            (e2e::ViewBlock(cell, "Sprite_IsNew").empty() ? "" : "*"));
        }
    }
    // A control body giving the guest these fields.
    static std::string GuestFields(const std::string& fields) {
        return "{\"userNum\": " + std::to_string(kMailMockGuest) + ", \"fields\": " + fields + "}";
    }
    static std::string MailPopup(const std::string& view) { return e2e::ViewBlock(view, "UIL_MailBox_RewardPopup"); }
};

TEST_F(MailMockTestE2E, TheMailboxReadsANoticeAndReceivesAGiftOnceWhichTheGoodsCounterShows) {
    // The road `scripts/run --road lobby-shop` plays this run fifth: its
    // steps wait for each list reply by what it changes, and confirm a new
    // mail's popup only half a second after the OK before it (a button takes
    // a second click only then); the notice mail is found by the shipped
    // text of kMailMockNoticeWord.
    const e2e::Road road("lobby-shop");
    StartServer();
    const std::string script = road.InlineSteps(4);
    EXPECT_NE(script.find("reading " + dwtest::ShippedGameText(kMailMockNoticeWord, 2) + ";"), std::string::npos);
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kMailMockFrames, "none"), kMailMockSeconds);
    const std::string tail = Tail(run.out);
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(4, run.out) + road.ReceivedFaults(4, *server), "") << tail;

    ASSERT_FALSE(dwtest::ShippedGameText(kMailMockNoticeWord, 2).empty());
    ASSERT_TRUE(Has(run, "script: step 32 wait")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 8u) << tail;

    // Unread first; the lobby left for the mailbox.
    EXPECT_EQ(Cells(views[0]), (std::vector<std::string>{"gift*", "hello*", "old"})) << views[0];
    EXPECT_TRUE(e2e::ViewBlock(views[0], "UIL_Lobby").empty()) << views[0];
    // The screen's title and a cell's kind, arrival and expiry lines read the shipped texts.
    const std::string box = e2e::ViewBlock(views[0], "UIL_MailBox");
    EXPECT_EQ(e2e::ViewLabel(box, "Label_Title"), dwtest::ShippedGameText("LOBBY_COLLAPSED_03", 2)) << box;
    const std::string giftCell = e2e::ViewBlock(box, "UIL_MailBox_Item(Clone)0");
    EXPECT_EQ(e2e::ViewLabel(giftCell, "Label_Type"), dwtest::ShippedGameText("Lobby_LUI/Mail/Reward", 2)) << giftCell;
    const std::string arrived = e2e::ViewLabel(giftCell, "Label_Create");
    EXPECT_NE(arrived.find(dwtest::ShippedGameText("Lobby_LUI/Mail/Arrived_Day", 2) + "  " +
                           dwtest::ShippedGameText("선물상자", 2)),
              std::string::npos)
        << giftCell;
    EXPECT_EQ(e2e::ViewLabel(giftCell, "Label_Expired"), dwtest::ShippedGameText("Lobby_LUI/Mail/Expired_Soon", 2))
        << giftCell;

    // The notice's popup: its text and one button, no goods row.
    const std::string notice = MailPopup(views[1]);
    EXPECT_EQ(e2e::ViewLabel(notice, "Label_Title"), "hello") << notice;
    EXPECT_EQ(e2e::ViewLabel(notice, "Label_Desc"), "welcome") << notice;
    EXPECT_TRUE(e2e::ViewBlock(notice, "Reward").empty()) << notice;
    EXPECT_FALSE(e2e::ViewBlock(notice, "BTN_OK").empty()) << notice;
    EXPECT_TRUE(e2e::ViewBlock(notice, "BTN_Cancel").empty()) << notice;

    // Its button took the notice away.
    EXPECT_EQ(Cells(views[2]), (std::vector<std::string>{"gift*", "old"})) << views[2];

    // The gift's popup offers the credits.
    const std::string gift = MailPopup(views[3]);
    EXPECT_EQ(e2e::ViewLabel(gift, "Label_Title"), "gift") << gift;
    EXPECT_NE(e2e::ViewLabel(e2e::ViewBlock(gift, "Reward"), "Label_RewardCount").find("100"), std::string::npos)
        << gift;
    EXPECT_TRUE(e2e::ViewBlock(gift, "BTN_Cancel").empty()) << gift;

    // Received: the reward popup names the goods and their amount.
    const std::string reward = e2e::ViewBlock(views[4], "UIL_RewardPopup");
    EXPECT_EQ(e2e::ViewLabel(reward, "Label_Desc"), "You received Credit x100.") << reward;
    EXPECT_NE(reward.find("Sprite Common(Clone)/Common_Icon_Credit"), std::string::npos) << reward;

    // The goods counter of the credits.
    EXPECT_EQ(e2e::ViewCount(e2e::ViewBlock(views[5], "GoodsListWindow"), "Common_Icon_Credit"), 100) << views[5];

    // Opened again, the gift has nothing to receive; its button deletes it.
    const std::string again = MailPopup(views[6]);
    EXPECT_EQ(e2e::ViewLabel(again, "Label_Title"), "gift") << again;
    EXPECT_TRUE(e2e::ViewBlock(again, "Reward").empty()) << again;
    EXPECT_EQ(Cells(views[7]), (std::vector<std::string>{"old"})) << views[7];

    // The server: the notice read once before it was deleted, the gift
    // received once, both deleted; the credits granted once.
    EXPECT_EQ(Sent("PUT", "/mails/502/read"), 1);
    EXPECT_EQ(Sent("DELETE", "/mails/502"), 1);
    EXPECT_EQ(Sent("PUT", "/mails/501/received"), 1);
    EXPECT_EQ(Sent("DELETE", "/mails/501"), 1);
    const pf::JsonValue state = MailState();
    ASSERT_EQ(state.Get("mails").Size(), 1u) << state.Dump();
    EXPECT_EQ(state.Get("mails").At(0).Get("mnm").As<double>(), 503) << state.Dump();
    EXPECT_EQ(state.Get("receivedRequests").As<double>(), 1) << state.Dump();
    EXPECT_EQ(Credits(), 100);
}

// The lobby's button lets in only a player placed in a carnivorous league
// (above 25): a new guest is herbivorous, and a carnivorous one still
// playing the ten placement games is being placed.
TEST_F(MailMockTestE2E, TheMiniLeagueButtonLetsInOnlyAPlacedCarnivorousPlayer) {
    struct Case {
        const char* name;
        const char* league;     // the user record's fields, or none
        const char* placements; // the lobby record's fields, or none
        const char* guides;     // the steps that skip the tutorials this player meets
        const char* lastStep;   // the script's last step line
    };
    // The device keeps which tutorials are done, whoever signs in: the
    // second guest meets only the research tutorial of its league.
    const Case cases[] = {
        {"a new guest", nullptr, nullptr, e2e::kLobbyGuidesSkipped, "script: step 9 view"},
        {"carnivorous, placing", R"({"leg": 26})", R"({"carnivorousTenPlay": 9})", e2e::kResearchTutorialSkipped,
         "script: step 8 view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartServer();
        if (c.league)
            dwtest::DevControl(*server, "/_dev/users/fields",
                               GuestFields(c.league));
        if (c.placements)
            dwtest::DevControl(*server, "/_dev/lobby/record",
                               GuestFields(c.placements));
        const std::string script = std::string(e2e::kLoginPopupsClosed) + c.guides +
                                   " wait 0.5; tap BTN_MockTest when shows UIL_EventBanner_Normal;"
                                   " wait 0.5; view";
        const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kMailMockFrames, "none"), kMailMockSeconds);
        const std::string tail = Tail(run.out);
        ASSERT_TRUE(Has(run, c.lastStep)) << "every step ran\n" << tail;
        EXPECT_FALSE(Has(run, "pressed by name")) << tail;
        EXPECT_TRUE(Has(run, "box \"\": " + dwtest::ShippedGameText(kMailMockCarnivoreOnly, 2))) << tail;
        const std::vector<std::string> views = e2e::ScriptViews(run.out);
        ASSERT_EQ(views.size(), 1u) << tail;
        EXPECT_TRUE(e2e::ViewBlock(views[0], "UIL_MockTest").empty()) << views[0];
        EXPECT_FALSE(e2e::ViewBlock(views[0], "UIL_Lobby").empty()) << views[0];
        EXPECT_EQ(Sent("GET", "/miniLeague/join"), 0);
        server.reset();
    }
}

TEST_F(MailMockTestE2E, APlacedCarnivorousPlayerJoinsAMiniLeagueGroupWhichListsThePlayer) {
    StartServer();
    dwtest::DevControl(*server, "/_dev/users/fields",
                       GuestFields(R"({"leg": 26})"));
    dwtest::DevControl(*server, "/_dev/lobby/record",
                       GuestFields(R"({"carnivorousTenPlay": 10})"));
    const std::string player = pf::Format("player{0}", kMailMockGuest);
    const std::string script = std::string(e2e::kLoginPopupsClosed) + e2e::kResearchTutorialSkipped +
                               e2e::kLobbyGuidesSkipped +
                               " wait 0.5; tap BTN_MockTest when shows UIL_EventBanner_Normal;"
                               " view when shows UIL_MockTest/Btn_Reward; wait 0.1; tap UIL_MockTest/Btn_Reward;"
                               " view when shows UIL_MockTest_RankingItem reading " +
                               player + "; wait 0.1";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kMailMockFrames, "none"), kMailMockSeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 13 wait")) << "every step ran\n" << tail;
    EXPECT_FALSE(Has(run, "pressed by name")) << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 2u) << tail;

    // In no group yet: the button joins, no ranking, no time left shown.
    const std::string before = e2e::ViewBlock(views[0], "UIL_MockTest");
    ASSERT_FALSE(before.empty()) << views[0];
    EXPECT_TRUE(e2e::ViewBlock(views[0], "UIL_Lobby").empty()) << views[0];
    EXPECT_TRUE(e2e::ViewBlock(before, "UIL_MockTest_RankingItem").empty()) << before;
    EXPECT_TRUE(e2e::ViewBlock(before, "Label_Time").empty()) << before;
    const std::string joinLabel = e2e::ViewLabel(e2e::ViewBlock(before, "Btn_Reward"), "Label");
    // Its column captions read the client language's texts.
    EXPECT_EQ(e2e::ViewLabel(before, "Label_Step"), dwtest::ShippedGameText("실험단계", 2)) << before;

    // Joined: the player is told, ranked first of the group's table, and
    // the group's week is running (not over: no reward to take yet).
    EXPECT_TRUE(Has(run, "box \"\": " + dwtest::ShippedGameText(kMailMockJoined, 2))) << tail;
    const std::string after = e2e::ViewBlock(views[1], "UIL_MockTest");
    const std::string ranked = e2e::ViewBlock(after, "UIL_MockTest_RankingItem");
    EXPECT_EQ(e2e::ViewLabel(ranked, "Label_Nickname"), player) << after;
    EXPECT_NE(e2e::ViewLabel(after, "Label_UserRank").find("#1"), std::string::npos) << after;
    EXPECT_FALSE(e2e::ViewBlock(after, "Selected").empty()) << after;
    const std::string left = e2e::ViewLabel(after, "Label_Time");
    EXPECT_NE(left, "-") << after;
    EXPECT_NE(left, dwtest::ShippedGameText(kMailMockEnded, 2)) << after;
    EXPECT_NE(e2e::ViewLabel(e2e::ViewBlock(after, "Btn_Reward"), "Label"), joinLabel) << after;

    // The server holds the player in a group, asked once.
    EXPECT_EQ(Sent("GET", "/miniLeague/join"), 1);
    const pf::JsonValue league = MailState().Get("miniLeague");
    EXPECT_EQ(league.Get("u").Get("gi").As<double>(), 1000 + kMailMockGuest) << league.Dump();
    ASSERT_EQ(league.Get("e").Size(), 1u) << league.Dump();
    EXPECT_EQ(league.Get("e").At(0).Get("n").AsString(), player) << league.Dump();
}

} // namespace
