// The live broadcast directory end to end: the client binary signs in as a
// guest on the development server, whose directory lists other streamers'
// rooms in several languages (devserver/routes/broadcast.py, the live-rooms
// switch), and the input script goes from the lobby menu's live entry to the
// list, filters it by Japanese and watches a room through the confirmation
// (the headless run answers every box with OK and prints it);
// a streamer's run registers a room with two concepts through the settings
// popup, sees it listed and removes it again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

constexpr long kLiveFrames = 6000;
constexpr double kLiveSeconds = 150;
// The guest the sign-in makes (routes/users.py).
constexpr int kLiveGuest = 8001;

class LiveBroadcastE2E : public e2e::RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        StartServer();
        dwtest::DevControl(*server, "/_dev/broadcast/liveRooms", R"({"sample": true})");
    }
    // The user numbers of the listed rows in a view, in row order (the
    // rooms' nicknames are "streamer-N"; the banner has none).
    static std::vector<int> ListedStreamers(const std::string& view) {
        std::vector<int> out;
        const std::string mark = "streamer-";
        for (std::size_t at = view.find(mark); at != std::string::npos; at = view.find(mark, at + 1)) {
            std::size_t end = at + mark.size();
            std::string digits;
            while (end < view.size() && view[end] >= '0' && view[end] <= '9') digits += view[end++];
            if (!digits.empty()) out.push_back(std::stoi(digits));
        }
        return out;
    }
    // The body of the last request to the path, or null.
    pf::JsonValue LastBody(const std::string& path) const {
        const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        pf::JsonValue body;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) body = all.At(i).Get("body");
        return body;
    }
    int Requests(const std::string& path) const {
        const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        int count = 0;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) ++count;
        return count;
    }
};

TEST_F(LiveBroadcastE2E, TheMenusLiveEntryListsTheDirectoryFiltersJapaneseAndWatchesARoom) {
    const std::string script =
        std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
        " tap BTN_Hamburger when shows UIL_EventBanner_Normal; tap BTN_YVLive;"
        " view when shows UIL_YVLive_Item reading streamer-7104;"
        " tap Part_YVLive/Button_DropDown;"
        " tap UIL_DropDown_Item reading 日本語;"
        " view when shows Label_SelectedDropDown reading 日本語;"
        " wait 6;"
        " view;"
        " tap Button_Watching reading Watch;"
        " view when log [ZuUIL_YVLivePart_YVLive_Item.OnClick_Btn_Watching] URL : ";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kLiveFrames, "none"), kLiveSeconds);
    const std::string tail = Tail(run.out);
    ASSERT_TRUE(Has(run, "script: step 15 view")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_GE(views.size(), 3u) << tail;

    // An English player: English and "etc" rooms first, newest first, then
    // Korean, Japanese and Thai.
    EXPECT_EQ(ListedStreamers(e2e::ViewBlock(views[0], "UIL_YVLive")),
              (std::vector<int>{7107, 7102, 7106, 7101, 7105, 7103, 7104}))
        << views[0];
    EXPECT_EQ(ListedStreamers(e2e::ViewBlock(views[2], "ScrollView")), (std::vector<int>{7105, 7103})) << views[2];
    EXPECT_TRUE(Has(run, "[ZuUIL_YVLivePart_YVLive_Item.OnClick_Btn_Watching] URL : https://live.example/7105")) << tail;
}

TEST_F(LiveBroadcastE2E, AStreamersRegistrationIsSentListedAndRemoved) {
    // A streamer whose saved room (the server's sample) has no address: the
    // popup opens on it, so the address field starts empty.
    dwtest::DevControl(*server, "/_dev/lobby/broadcast", R"({"myRoomEndsInMs": 3600000})");
    const std::string script =
        std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
        " tap BTN_Hamburger when shows UIL_EventBanner_Normal; tap BTN_YVLive;"
        " tap Part_YVLive/Button_Registration when shows UIL_YVLive_Item reading streamer-7104;"
        " type Input_Title tonight;"
        " type Input_Platform Twitch;"
        " type Input_Address https://live.example/me;"
        " tap Grid/Concept_3; tap Grid/Concept_5;"
        " tap UIL_YVLive_SettingPopup/Btn_Register;"
        " view when shows UIL_YVLive_Item reading tonight;"
        " tap Part_YVLive/Button_Registration;"
        " tap UIL_YVLive_SettingPopup/Btn_Release;"
        " wait 3;"
        " view";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kLiveFrames, "none"), kLiveSeconds);
    const std::string tail = Tail(run.out);
    ASSERT_TRUE(Has(run, "script: step 19 view")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 2u) << tail;

    const std::string path = "/broadcast/addRoomInfo/" + std::to_string(kLiveGuest);
    const pf::JsonValue sent = LastBody(path);
    ASSERT_TRUE(sent.IsObject()) << tail;
    EXPECT_NE(sent.Get("ttl").AsString().find("tonight"), std::string::npos) << sent.Get("ttl").AsString();
    EXPECT_EQ(sent.Get("conc").AsString(), "Team,Walkthrough");
    EXPECT_EQ(sent.Get("wbad").AsString(), "https://live.example/me");
    EXPECT_EQ(Requests("/broadcast/removeRoomInfo/" + std::to_string(kLiveGuest)), 1);
    EXPECT_EQ(views[1].find("tonight"), std::string::npos) << "the room left the list\n" << views[1];
}

} // namespace
