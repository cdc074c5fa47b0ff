// The lobby's events end to end: the client binary signs in as a guest on
// the development server and the input script drives the screens.
// - With the server's banner promotion switched on, the lobby entry puts the
//   promoted league-up pack's dimmed popup up (the queue in its table's sort
//   order), and its close button takes the queue down: the lobby stays.
// - The lobby entry's event popup, which the notice's close opens: it
//   announces the attendance the server counted at this entry with the
//   reward popup, and once that is
//   closed the day's cell of the calendar is stamped; then the first-purchase
//   page takes over, whose claim of a character goes to the server once,
//   which grants the character; the page shows the event complete.
// - The strip's pack page, touched and tapped as a finger does, opens the
//   shop at its package page, which lists the promoted pack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

// The lobby comes at frame 500 to 1,200 (the replies keep real time); each
// of these flows takes some 150 frames after it.
constexpr long kLobbyEventsFrames = 3000;
constexpr double kLobbyEventsSeconds = 90;
// The guest the sign-in makes (routes/users.py).
constexpr int kLobbyEventsGuest = 8001;
// The banner promotion runs for an hour from now: no countdown ends it during a run.
constexpr const char* kLobbyEventsPromotion = R"({"endsInMs": 3600000})";
// The promoted pack (content/lobby/bannerPromotions.json): 900 gems at 20 % off.
constexpr const char* kLobbyEventsPackTitle = "Fox league pack";
constexpr const char* kLobbyEventsPackPrice = "720";
// The guest's attendance: the new player's calendar (event 1, seven days,
// content/metaData/attendanceEvent.json) attended three days, so this entry
// counts the fourth, 20 gems; the first purchase (event 3) made, its
// character not yet taken. The first cell of its page is character 31.
const std::string kLobbyEventsAttendance =
    R"({"userNum": 8001, "records": [)"
    R"({"eid": 1, "cnt": 3, "atv": false, "sd": 1767225600000, "lad": 1767225600000, "ed": 1893456000000, "rwd": false},)"
    R"({"eid": 3, "cnt": 1, "atv": false, "sd": 1767225600000, "lad": 1767225600000, "ed": 1893456000000, "rwd": false}]})";
constexpr int kLobbyEventsCountedDay = 4;
constexpr int kLobbyEventsClaimed = 31;

class LobbyEventsE2E : public e2e::RoadTest {
protected:
    void SeedPromotion() { dwtest::DevControl(*server, "/_dev/lobby/promotions", std::string(kLobbyEventsPromotion)); }
    // The requests of `method` on `path` the server saw, from the first
    // request on `since` on when one is named.
    int Sent(const std::string& method, const std::string& path, const std::string& since = {}) const {
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        int count = 0;
        bool counting = since.empty();
        for (std::size_t i = 0; i < all.Size(); ++i) {
            const std::string seen = all.At(i).Get("path").AsString();
            counting = counting || seen == since;
            if (counting && seen == path && all.At(i).Get("method").AsString() == method) ++count;
        }
        return count;
    }
    // The guest's characters in the server's shop state.
    pf::JsonValue ServerCharacters() const {
        return pf::JsonValue::Parse(
                   dwtest::DevControl(*server, pf::Format("/_dev/store/state?userNum={0}", kLobbyEventsGuest)))
            .Get("characters");
    }

    // --- the view's text ---
    // The blocks of every object `name` in `view`, in order.
    static std::vector<std::string> Blocks(const std::string& view, const std::string& name) {
        std::vector<std::string> blocks;
        std::size_t from = 0;
        for (;;) {
            const std::string block = e2e::ViewBlock(view, name, from);
            if (block.empty()) return blocks;
            blocks.push_back(block);
            from = view.find(block, from) + block.size();
        }
    }
    // The calendar's day cell whose title reads "Day N"; empty when none shows.
    static std::string DayCell(const std::string& view, int day) {
        const std::string page = e2e::ViewBlock(view, "UIL_EventPopup_Attendance");
        for (const std::string& cell : Blocks(page, "UIL_EventPopup_Attendance_Item"))
            if (e2e::ViewLabel(cell, "Label_Title") == pf::Format("Day {0}", day)) return cell;
        return {};
    }
    static bool Stamped(const std::string& cell) { return !e2e::ViewBlock(cell, "Complete").empty(); }
    // Whether the event popup's tab `tab` ("Tab_NEW_USER") is the selected one.
    static bool TabSelected(const std::string& view, const std::string& tab) {
        return !e2e::ViewBlock(e2e::ViewBlock(e2e::ViewBlock(view, "UIL_EventPopup"), tab), "Selected").empty();
    }
};

TEST_F(LobbyEventsE2E, TheLobbyEntryPutsThePromotedPacksDimmedPopupUpAndItsCloseTakesTheQueueDown) {
    StartServer();
    SeedPromotion();
    // The dimmed popups come once the login-time popups have closed: the
    // promotion notices, then the running attendance's event popup. The
    // close fades the viewer out over 0.3 s.
    const std::string script =
        std::string(e2e::kLoginPopupsClosed) +
        " view when shows UIL_EventBannerPopupViewer/Center/UIL_EventBannerPopup_PromotionPack; wait 0.1;"
        " tap UIL_EventBannerPopupViewer/Button_Close; wait 0.5; view";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kLobbyEventsFrames, "none"), kLobbyEventsSeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 8 view")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 2u) << tail;

    // The queue holds the one pack the server promotes, at its promotion's price.
    const std::string viewer = e2e::ViewBlock(views[0], "UIL_EventBannerPopupViewer");
    ASSERT_FALSE(viewer.empty()) << views[0];
    const std::string center = e2e::ViewBlock(viewer, "Center");
    const std::string popup = e2e::ViewBlock(center, "UIL_EventBannerPopup_PromotionPack");
    ASSERT_FALSE(popup.empty()) << viewer;
    EXPECT_EQ(e2e::ViewLabel(popup, "Label_Title"), kLobbyEventsPackTitle) << popup;
    EXPECT_EQ(e2e::ViewLabel(popup, "Label_Price"), kLobbyEventsPackPrice) << popup;
    EXPECT_EQ(e2e::ViewLabel(popup, "Label_Desc"), "Rewards for reaching the new league") << popup;
    EXPECT_NE(popup.find("Texture_Banner: TextureWidget Popup_EventBanner_LeagueUp_Fox"), std::string::npos) << popup;
    for (const char* other : {"UIL_EventBannerPopup_FirstInapp", "UIL_EventBannerPopup_SkinPack",
                              "UIL_EventBannerPopup_Dailypack", "UIL_EventBannerPopup_GemCharge"})
        EXPECT_TRUE(e2e::ViewBlock(center, other).empty()) << "no other popup shows\n" << center;
    // The lobby is behind it.
    EXPECT_FALSE(e2e::ViewBlock(views[0], "UIL_Lobby").empty()) << views[0];

    // Closed: the viewer is gone and the lobby stays, with the strip's pack page.
    const std::string after = views[1];
    EXPECT_TRUE(e2e::ViewBlock(after, "UIL_EventBannerPopupViewer").empty()) << after;
    EXPECT_FALSE(e2e::ViewBlock(after, "UIL_Lobby").empty()) << after;
    EXPECT_TRUE(e2e::ViewBlock(after, "UIL_Shop").empty()) << "the close opens nothing\n" << after;
    const std::string strip = e2e::ViewBlock(after, "UIL_EventBannerViewer");
    EXPECT_NE(strip.find(kLobbyEventsPackTitle), std::string::npos) << strip;
}

TEST_F(LobbyEventsE2E, TheEventPopupAnnouncesTheDaysAttendanceStampsItThenItsFirstPurchasePageClaimsACharacterOnce) {
    StartServer();
    dwtest::DevControl(*server, "/_dev/attendance/state", kLobbyEventsAttendance);
    // The notice's close opens the event popup, as the attendance runs; the
    // lobby behind it takes no finger until both are closed. After the
    // announcement the first-purchase page takes over; the calendar's tab
    // shows the stamp again before the claim.
    const std::string script =
        "tap UIL_NoticePopup/Button_Close when shows UIL_NoticePopup/Grid/Promosion_0;"
        " view when shows UIL_RewardPopup/BTN_OK; wait 0.1; tap UIL_RewardPopup/BTN_OK;"
        " view when shows UIL_EventPopup_FirstInapp; wait 0.1;"
        " tap Tab_NEW_USER; view when shows UIL_EventPopup_Attendance; wait 0.1;"
        " tap Tab_FIRST_INAPP; tap Item_0/Btn_Get when shows UIL_EventPopup_FirstInapp;"
        " view when shows UIL_RewardPopup reading Ruzi; wait 0.1; tap UIL_RewardPopup/BTN_OK;"
        " view when shows UIL_EventPopup_FirstInapp/Clear; wait 0.1";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kLobbyEventsFrames, "none"),
                                              kLobbyEventsSeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 16 wait")) << "every step ran\n" << tail;
    EXPECT_EQ(run.out.find("pressed by name"), std::string::npos) << "every tap by finger\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 5u) << tail;

    // The announcement: the counted day's reward over the calendar, whose
    // earlier days are stamped and the counted one not yet.
    const std::string reward = e2e::ViewBlock(views[0], "UIL_RewardPopup");
    ASSERT_FALSE(reward.empty()) << views[0];
    EXPECT_EQ(e2e::ViewLabel(reward, "Label_Title"), "New Player Attendance") << reward;
    EXPECT_EQ(e2e::ViewLabel(reward, "Label_Desc"), "Gems x20\\nThe item has been sent to your mailbox.") << reward;
    EXPECT_NE(reward.find("Sprite_RewardIcon: Sprite Common(Clone)/Common_Icon_Gem"), std::string::npos) << reward;
    EXPECT_TRUE(TabSelected(views[0], "Tab_NEW_USER")) << views[0];
    for (int day = 1; day <= 6; ++day) {
        const std::string cell = DayCell(views[0], day);
        ASSERT_FALSE(cell.empty()) << "day " << day << "\n" << views[0];
        EXPECT_EQ(Stamped(cell), day < kLobbyEventsCountedDay) << "day " << day << "\n" << cell;
    }

    // The first-purchase page next, every character open to take.
    const std::string firstPage = e2e::ViewBlock(views[1], "UIL_EventPopup_FirstInapp");
    ASSERT_FALSE(firstPage.empty()) << views[1];
    EXPECT_TRUE(e2e::ViewBlock(views[1], "UIL_EventPopup_Attendance").empty()) << views[1];
    EXPECT_TRUE(TabSelected(views[1], "Tab_FIRST_INAPP")) << views[1];
    EXPECT_TRUE(e2e::ViewBlock(views[1], "UIL_RewardPopup").empty()) << "nothing is announced for it\n" << views[1];
    for (const char* cell : {"Item_0", "Item_1", "Item_2"}) {
        const std::string item = e2e::ViewBlock(firstPage, cell);
        EXPECT_FALSE(e2e::ViewBlock(item, "Btn_Get").empty()) << item;
        EXPECT_TRUE(e2e::ViewBlock(item, "DimmedButton").empty()) << item;
    }
    EXPECT_TRUE(e2e::ViewBlock(firstPage, "Clear").empty()) << firstPage;

    // Back on the calendar: the counted day is stamped, its stamp played out
    // (an earlier day's was set without playing); the next day is open.
    const std::string counted = DayCell(views[2], kLobbyEventsCountedDay);
    ASSERT_FALSE(counted.empty()) << views[2];
    EXPECT_NE(e2e::ViewBlock(counted, "Complete").find("TweenScale(disabled) stopped factor 1"), std::string::npos)
        << counted;
    EXPECT_NE(e2e::ViewBlock(DayCell(views[2], 1), "Complete").find("factor 0"), std::string::npos) << views[2];
    EXPECT_FALSE(Stamped(DayCell(views[2], kLobbyEventsCountedDay + 1))) << views[2];

    // The claim's reward, then the page's complete view: nothing more to take.
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(views[3], "UIL_RewardPopup"), "Label_Desc"), "Ruzi has joined you!")
        << views[3];
    const std::string done = e2e::ViewBlock(views[4], "UIL_EventPopup_FirstInapp");
    ASSERT_FALSE(done.empty()) << views[4];
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(done, "Clear"), "Label_Clear"), "Event complete") << done;
    for (const char* cell : {"Item_0", "Item_1", "Item_2"}) {
        const std::string item = e2e::ViewBlock(done, cell);
        EXPECT_TRUE(e2e::ViewBlock(item, "Btn_Get").empty()) << item;
        EXPECT_FALSE(e2e::ViewBlock(item, "DimmedButton").empty()) << item;
    }

    // One event list for the opening, one claim, for the first cell's
    // character only; the roster read again after it.
    const std::string claim = pf::Format("/users/firstInAppEvent/{0}", kLobbyEventsClaimed);
    EXPECT_EQ(Sent("GET", "/event/list"), 1);
    EXPECT_EQ(Sent("GET", claim), 1);
    for (const char* other : {"/users/firstInAppEvent/33", "/users/firstInAppEvent/34"}) EXPECT_EQ(Sent("GET", other), 0);
    EXPECT_EQ(Sent("GET", "/characters", claim), 1);
    // The server holds the character as the guest's own.
    const pf::JsonValue characters = ServerCharacters();
    bool granted = false;
    for (std::size_t i = 0; i < characters.Size(); ++i)
        granted = granted || (characters.At(i).Get("cls").As<double>() == kLobbyEventsClaimed &&
                              characters.At(i).Get("cpt").As<double>() == 3);
    EXPECT_TRUE(granted) << characters.Dump();
}

TEST_F(LobbyEventsE2E, TheStripsPackPageOpensTheShopAtItsPackagePage) {
    StartServer();
    SeedPromotion();
    // The strip takes a tap only from a finger that came down on it and
    // did not travel, as the tap's finger does. The strip turns its pages
    // every 5 s, so the tap waits for the pack page. The lobby's guides
    // start once the dimmed popup is closed, and their dialogue covers the
    // strip until the player skips them.
    const std::string script =
        std::string(e2e::kLoginPopupsClosed) +
        " tap UIL_EventBannerPopupViewer/Button_Close when shows UIL_EventBannerPopup_PromotionPack; wait 0.5;" +
        e2e::kLobbyGuidesSkipped +
        " tap Btn_EventBanner when shows UIL_EventBanner_PromotionPack; view when shows Part_Package; wait 0.1";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kLobbyEventsFrames, "none"),
                                              kLobbyEventsSeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 10 wait")) << "every step ran\n" << tail;
    EXPECT_EQ(run.out.find("pressed by name"), std::string::npos) << "every tap by finger\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 1u) << tail;
    const std::string shop = e2e::ViewBlock(views[0], "UIL_Shop");
    ASSERT_FALSE(shop.empty()) << views[0];
    EXPECT_TRUE(e2e::ViewBlock(views[0], "UIL_Lobby").empty()) << views[0];
    // The package tab is the selected one, and its page lists the promoted
    // pack at the promotion's price.
    EXPECT_FALSE(e2e::ViewBlock(e2e::ViewBlock(shop, "BTN_Package"), "Selected").empty()) << shop;
    EXPECT_TRUE(e2e::ViewBlock(e2e::ViewBlock(shop, "BTN_Recommend"), "Selected").empty()) << shop;
    EXPECT_FALSE(e2e::ViewBlock(shop, "Part_Package").empty()) << shop;
    std::string pack;
    for (const std::string& cell : Blocks(shop, "UIL_Shop_Package"))
        if (cell.find("Sprite_Package: Sprite LobbyUI_4th(Clone)/Package_League_Up_Fox") != std::string::npos) pack = cell;
    ASSERT_FALSE(pack.empty()) << shop;
    EXPECT_EQ(e2e::ViewLabel(pack, "Label_Price"), kLobbyEventsPackPrice) << pack;
}

} // namespace
