// The character vote end to end: the client binary signs in as a guest on the
// development server, whose schedule (a content folder of the test's own,
// the shipped one with the vote's end added) keeps the first phase open, and
// the input script goes from the lobby's menu to the vote, to the voting
// screen and through the popup's +10 to the confirmation. The server notes
// the vote with the phase, the count and the signed-in user, and the
// navigation bar's ticket counter drops by ten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"
#include "tests/support/TempDir.h"

namespace {

constexpr long kVoteFrames = 4000;
constexpr double kVoteSeconds = 120;
// The guest the sign-in makes (routes/users.py).
constexpr int kVoteGuest = 8001;
// The shipped schedule's first phase runs to 2030-01-01; the vote ends a
// month after it.
constexpr const char* kVotePhases =
    R"([{"snm": 1, "pha": 101, "bdtm": 1714521600000, "edtm": 1893456000000, "vcn": 3, "srk": 10, "vst": 1},)"
    R"( {"snm": 1, "pha": 200, "bdtm": 1893456000000, "edtm": 1896134400000, "vcn": 0, "srk": 0, "vst": 1}])";

class VoteE2E : public e2e::RoadTest {
protected:
    // The shipped content folder, its entries linked, with the lobby's
    // schedule replaced.
    std::string VoteContent() {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(DW_SOURCE_DIR) / "content";
        const fs::path root = fs::path(content.path()) / "content";
        fs::create_directories(root / "lobby");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "lobby") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "lobby"))
            if (entry.path().filename() != "votePhases.json")
                fs::create_symlink(entry.path(), root / "lobby" / entry.path().filename());
        std::ofstream(root / "lobby" / "votePhases.json") << kVotePhases;
        return root.string();
    }
    // The ticket counter of the navigation bar in a view; -1 without one.
    static long BarTickets(const std::string& view) {
        std::size_t at = view.find("NaviBar: ");
        if (at != std::string::npos) at = view.find("Sprite Common(Clone)/Common_VoteToken", at);
        if (at == std::string::npos || (at = view.find("Label_Count: Label \"", at)) == std::string::npos) return -1;
        at += std::string("Label_Count: Label \"").size();
        std::string digits;
        for (; at < view.size() && view[at] != '"'; ++at)
            if (view[at] >= '0' && view[at] <= '9') digits += view[at];
        return digits.empty() ? -1 : std::stol(digits);
    }

    dwtest::TempDir content;
};

TEST_F(VoteE2E, TheMenusVoteCastsTenTicketsThatTheServerNotesForTheUser) {
    StartServer({}, {"--content", VoteContent()});
    const std::string script =
        std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
        " tap BTN_Hamburger when shows UIL_EventBanner_Normal; tap BTN_Vote;"
        " tap UIL_Vote/Button_Vote_Normal;"
        " view when shows UIL_Vote_Voting_Item/Sprite_Selected;"
        " tap UIL_Vote_Voting/Button_Vote_Normal;"
        " tap Button_Plus10 when shows Input_Count/Label reading 0;"
        " view when shows Input_Count/Label reading 10;"
        " tap Button_Confirm;"
        " view when log [Currency] VOTE_TICKET: [10] => [0]";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kVoteFrames, "none"), kVoteSeconds);
    const std::string tail = Tail(run.out);
    ASSERT_TRUE(Has(run, "script: step 14 view")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 3u) << tail;

    EXPECT_FALSE(e2e::ViewBlock(views[0], "UIL_Vote_Voting").empty()) << views[0];
    EXPECT_EQ(BarTickets(views[0]), 10) << "the server's tickets came with the characters\n" << views[0];
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(views[1], "Input_Count"), "Label"), "10") << views[1];
    EXPECT_TRUE(Has(run, "Your vote was counted.")) << tail;

    const pf::JsonValue votes = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/vote/votes")).Get("votes");
    ASSERT_EQ(votes.Size(), 1u);
    EXPECT_EQ(votes.At(0).Get("userNum").AsInt64(), kVoteGuest);
    EXPECT_EQ(votes.At(0).Get("phase").AsInt64(), 101);
    EXPECT_EQ(votes.At(0).Get("voteCount").AsInt64(), 10);
    EXPECT_EQ(votes.At(0).Get("characterClass").AsInt64(), 1) << "the first character is chosen";
    EXPECT_EQ(BarTickets(views.back()), 0) << views.back();
}

} // namespace
