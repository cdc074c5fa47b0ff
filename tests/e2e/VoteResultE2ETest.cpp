// The vote's final result end to end, after the vote: the development
// server's schedule (its scenario "afterEnd", set through
// "/_dev/vote/schedule") has its last phase behind it and the vote's end
// under way, and its final result (set through "/_dev/vote/finalResult")
// counts three characters over ten days. The client binary signs in as a
// guest; the input script goes from the lobby's menu to the vote, to the
// board's result button, skips the count and reads the winner's close-up: the
// total over the phases and a rank per phase bar; the close button goes back
// to the lobby.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

constexpr long kResultFrames = 4000;
constexpr double kResultSeconds = 120;

std::string ResultE2EDays(int characterClass, int perDay) {
    std::string out;
    for (int d = 1; d <= 10; ++d)
        out += R"(, {"voteResultType": 1, "order": )" + std::to_string(d) + R"(, "characterClass": )" +
               std::to_string(characterClass) + R"(, "voteCount": )" + std::to_string(perDay) + R"(, "rank": 0})";
    return out;
}

class VoteResultE2E : public e2e::RoadTest {
protected:
    // How often the client asked for `path`.
    int Asked(const std::string& path) const {
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        int count = 0;
        for (std::size_t i = 0; i < all.Size(); ++i) count += all.At(i).Get("path").AsString() == path;
        return count;
    }
};

TEST_F(VoteResultE2E, TheResultButtonShowsTheWinnersTotalAndRanksThenTheLobby) {
    StartServer();
    dwtest::DevControl(*server, "/_dev/vote/schedule", R"({"scenario": "afterEnd"})");
    // Zividu (1) wins with 10,000 over ten days; its phases sum to 12,000.
    dwtest::DevControl(
        *server, "/_dev/vote/finalResult",
        R"({"voteResultEffectList": [{"voteResultType": 2, "order": 1, "characterClass": 0, "voteCount": 5200, "rank": 1},)"
        R"( {"voteResultType": 2, "order": 2, "characterClass": 0, "voteCount": 4100, "rank": 2},)"
        R"( {"voteResultType": 2, "order": 3, "characterClass": 0, "voteCount": 2700, "rank": 11})" +
            ResultE2EDays(2, 300) + ResultE2EDays(1, 1000) + ResultE2EDays(3, 50) + "]}");
    // A view is printed at the end of its frame: the waits keep the next tap
    // out of that frame.
    const std::string script =
        std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
        " tap BTN_Hamburger when shows UIL_EventBanner_Normal; tap BTN_Vote;"
        " tap Situation_03/Button_Result;"
        " view when shows UIL_Vote_Result/Character/Card1;"
        " wait 0.2;"
        " tap UIL_Vote_Result/Skip;"
        " view when shows UIL_Vote_Result/end/totalVote reading 12,000;"
        " wait 0.5;"
        " tap UIL_Vote_Result/end/close;"
        " view when shows UIL_Lobby/BTN_Collection";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kResultFrames, "none"), kResultSeconds);
    const std::string tail = Tail(run.out);
    ASSERT_TRUE(Has(run, "script: step 15 view")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 3u) << tail;

    EXPECT_FALSE(e2e::ViewBlock(views[0], "UIL_Vote_Result").empty()) << views[0];
    EXPECT_FALSE(e2e::ViewBlock(e2e::ViewBlock(views[0], "UIL_Vote_Result"), "Card1").empty()) << "the count's cards\n"
                                                                                                 << views[0];
    const std::string end = e2e::ViewBlock(views[1], "end");
    EXPECT_EQ(e2e::ViewLabel(end, "totalVote"), "12,000") << views[1];
    const std::vector<std::pair<const char*, const char*>> ranks{{"Graph1", "1st"}, {"Graph2", "2nd"}, {"Graph3", "11th"}};
    for (const auto& [bar, rank] : ranks) EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(end, bar), "rank"), rank) << bar;
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(end, "Graph3"), "value"), "2,700") << views[1];
    EXPECT_FALSE(e2e::ViewBlock(views[2], "BTN_Collection").empty()) << views[2];
    EXPECT_TRUE(e2e::ViewBlock(views[2], "UIL_Vote_Result").empty()) << "the show is closed\n" << views[2];
    EXPECT_EQ(Asked("/vote/finalResult"), 1);
}

} // namespace
