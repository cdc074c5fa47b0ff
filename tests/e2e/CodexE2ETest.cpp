// The codex end to end: the lobby's codex button opens it with the header the
// server sent ("/codex/info/"), an item of the Files app is read (its dot
// goes), and a second client on the same data folder shows it read still,
// the item beside it unread.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kCodexE2EFrames = 3000;
constexpr double kCodexE2ESeconds = 120;
constexpr const char* kCodexRows = "UIL_Codex/Home/Home_Popup/Item/ScrollView_Item/Grid/";

class CodexE2E : public e2e::RoadTest {
protected:
    // The rows of the Files app as the view shows them: a row's lines up to
    // the next row (a read row has no "Sprite_Reddot" line).
    static std::string Row(const std::string& view, int index) {
        const std::string name = "UIL_Codex_Home_Popup_Item(Clone)" + std::to_string(index) + ":";
        const std::size_t from = view.find(name);
        if (from == std::string::npos) return {};
        const std::size_t next = view.find("UIL_Codex_Home_Popup_Item(Clone)", from + name.size());
        return view.substr(from, next == std::string::npos ? std::string::npos : next - from);
    }
    static bool HasDot(const std::string& row) { return row.find("Sprite_Reddot") != std::string::npos; }
};

TEST_F(CodexE2E, TheCodexShowsTheServersHeaderAndAnItemReadStaysReadAfterARestart) {
    StartServer();
    // A view shows the end of the frame its step runs in: a wait parts it from the next tap.
    const std::string openFiles = "tap Btn_Codex when log LobbyData Request - Complete; wait 1; view;"
                                  " tap UIL_Codex/Home/Button_File; wait 1; view; wait 1;";
    const e2e::ClientRun first = e2e::RunClient(
        GuestScriptArgs(openFiles + " tap " + kCodexRows + "UIL_Codex_Home_Popup_Item(Clone)0; wait 1; view",
                        kCodexE2EFrames, "none"),
        kCodexE2ESeconds);
    const std::string header = ViewAfter(first.out, "script: step 3 view");
    EXPECT_NE(header.find("Label_Since: Label \"SINCE 2025\""), std::string::npos) << header;
    EXPECT_NE(header.find("Label_Day: Label \"DAY 412\""), std::string::npos) << header;
    EXPECT_NE(header.find("Sprite_Icon_Weather: Sprite LobbyUI(Clone)/Codex_Rain"), std::string::npos) << header;
    const std::string before = ViewAfter(first.out, "script: step 6 view");
    ASSERT_TRUE(HasDot(Row(before, 0))) << "unread at first\n" << before;
    const std::string after = ViewAfter(first.out, "script: step 10 view");
    ASSERT_FALSE(Row(after, 0).empty()) << Tail(first.out);
    EXPECT_FALSE(HasDot(Row(after, 0))) << after;
    EXPECT_TRUE(HasDot(Row(after, 1))) << after;

    const e2e::ClientRun second = e2e::RunClient(GuestScriptArgs(openFiles, kCodexE2EFrames, "none"), kCodexE2ESeconds);
    const std::string again = ViewAfter(second.out, "script: step 6 view");
    ASSERT_FALSE(Row(again, 0).empty()) << Tail(second.out);
    EXPECT_FALSE(HasDot(Row(again, 0))) << "read before the restart\n" << again;
    EXPECT_TRUE(HasDot(Row(again, 1))) << again;
}

} // namespace
