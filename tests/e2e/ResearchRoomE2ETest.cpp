// The research room end to end: the client binary signs in as a guest on the
// development server, opens the research room from the lobby, places an owned
// stool from the furniture list into the theme lab and closes the list, which
// saves the lab. A second run of the same guest draws the stool over the
// lobby background from what the server kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/DevControl.h"

namespace {

constexpr long kResearchRoomFrames = 3000;
constexpr double kResearchRoomSeconds = 120;

class ResearchRoomE2E : public e2e::RoadTest {
protected:
    int Requests(const std::string& path) {
        int count = 0;
        const pf::JsonValue requests = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        for (std::size_t i = 0; i < requests.Size(); ++i)
            if (requests.At(i).Get("path").AsString() == path) ++count;
        return count;
    }
};

TEST_F(ResearchRoomE2E, AFurnishingPlacedInTheResearchRoomIsSavedAndShownOverTheLobbyAfterARestart) {
    StartServer();
    const std::string place = std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
                              " tap Btn_Laboratory when shows UIL_EventBanner_Normal;"
                              " tap UIL_ResearchRoom/NaviBar/Furniture;"
                              " tap UIL_ResearchRoom_Item(Clone)1 reading " +
                              dwtest::ShippedGameText("Furniture/Name/1002", 2) +
                              ";"
                              " tap ResearchRoomItemViewer/Btn_Close when shows Furnitures/FurnitureInstnace;"
                              " wait 1; view";
    const e2e::ClientRun first = e2e::RunClient(GuestScriptArgs(place, kResearchRoomFrames, "none"),
                                                kResearchRoomSeconds);
    const std::vector<std::string> views = e2e::ScriptViews(first.out);
    ASSERT_EQ(views.size(), 1u) << Tail(first.out);
    EXPECT_FALSE(Has(first, "pressed by name")) << "every tap lands where a finger would\n" << Tail(first.out);
    EXPECT_FALSE(e2e::ViewBlock(views[0], "UIL_ResearchRoom").empty()) << views[0];
    EXPECT_EQ(Requests("/lab/set/1"), 1) << "closing the list saves the theme lab once";

    const std::string look = "view when shows Furnitures/FurnitureInstnace";
    const e2e::ClientRun again = e2e::RunClient(GuestScriptArgs(look, kResearchRoomFrames, "none"), kResearchRoomSeconds);
    const std::vector<std::string> after = e2e::ScriptViews(again.out);
    ASSERT_EQ(after.size(), 1u) << "the stool is drawn from the server's theme lab\n" << Tail(again.out);
    EXPECT_FALSE(e2e::ViewBlock(after[0], "Furnitures").empty()) << after[0];
    for (const char* line : e2e::kResearchContentGaps) {
        EXPECT_FALSE(Has(first, line)) << line << "\n" << Tail(first.out);
        EXPECT_FALSE(Has(again, line)) << line << "\n" << Tail(again.out);
    }
}

} // namespace
