// The tournament's ranking and point shop end to end: the client binary signs
// in as a guest on the development server, whose tournament plays its final
// stage. The tournament screen's rank button opens the real-time ranking on
// the dragon league (the guest has no entries): ten rows a page, five pages
// for its 45 players; paging to the last asks offset 40 and limit 10 and
// shows places 41 to 45. The tournament screen's shop button lists the
// products paid in tournament points, and a row's purchase is sent once and
// paid in TP.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "platform/lib/HttpTransport.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

using nlohmann::json;

constexpr long kRankShopFrames = 5000;
constexpr double kRankShopSeconds = 150;
// The guest the sign-in makes (routes/users.py).
constexpr int kRankShopGuest = 8001;

class TournamentRankShopE2E : public e2e::RoadTest {
protected:
    // The final of two stages, started 125 minutes ago (30 minutes of entry
    // and 90 of play a stage): the places are no longer being collected.
    void FinalStage() {
        const std::int64_t start = pf::DateTime::UtcNow().ToUnixTimeMilliseconds() - 125 * 60000;
        dwtest::DevControl(*server, "/_dev/tournament/summary",
                           pf::Format(R"({{"summary": {{"tournament": {{"mode": 1, "startDtm": {0}}}, "stage": 2,)"
                                      R"( "leagueBorder": 1, "modeSetting": {{"matchingDuration": 30,)"
                                      R"( "stageDuration": 90, "maxStage": 2}}}}}})",
                                      start));
    }
    std::vector<std::string> Paths(const std::string& prefix) const {
        std::vector<std::string> paths;
        for (const auto& r : json::parse(Requests())) {
            const std::string path = r.value("path", "");
            if (path.rfind(prefix, 0) == 0) paths.push_back(path);
        }
        return paths;
    }
    // A carnivorous player past the placement games may open the tournament.
    void MayEnter() {
        dwtest::DevControl(*server, "/_dev/users/fields",
                           pf::Format(R"({{"userNum": {0}, "fields": {{"leg": 26}}}})", kRankShopGuest));
        dwtest::DevControl(*server, "/_dev/lobby/record",
                           pf::Format(R"({{"userNum": {0}, "fields": {{"carnivorousTenPlay": 10}}}})", kRankShopGuest));
    }
    json StoreState() const {
        return json::parse(
            pf::HttpGetSync(server->url("/_dev/store/state?userNum=" + std::to_string(kRankShopGuest))).body);
    }
};

TEST_F(TournamentRankShopE2E, TheRankingShowsTenRowsAPageAndItsLastPageAsksOffsetFortyLimitTen) {
    StartServer();
    MayEnter();
    FinalStage();
    const std::string pageRight = " wait 0.6; tap UIL_TournamentRank/RankInfo/Btn_Page_R;";
    const std::string script =
        std::string(e2e::kLoginPopupsClosed) + e2e::kResearchTutorialSkipped + e2e::kLobbyGuidesSkipped +
        " wait 0.5; tap Btn_Tournament when shows UIL_EventBanner_Normal;"
        " tap Btn_TournamentRank when shows UIL_Tournament/Right_Info;"
        " view when shows UIL_TournamentRank_Item reading DRAGON-10;" +
        pageRight + pageRight + pageRight + pageRight +
        " view when shows UIL_TournamentRank_Item reading DRAGON-45";
    e2e::ClientProcess client(GuestScriptArgs(script, kRankShopFrames, "none"));
    ASSERT_TRUE(client.WaitFor("script: step 19 view", kRankShopSeconds)) << Tail(client.out());
    client.Finish(60);
    const std::string& out = client.out();
    EXPECT_EQ(out.find("pressed by name"), std::string::npos) << Tail(out);
    for (const std::string& key : e2e::LoggedMissingKeys(out)) EXPECT_NE(key.rfind("TOURNAMENT_", 0), 0u) << key;
    const std::vector<std::string> views = e2e::ScriptViews(out);
    ASSERT_EQ(views.size(), 2u) << Tail(out);

    // The first page: the summary's ten rows of the dragon league, five pages.
    const std::string first = e2e::ViewBlock(views[0], "UIL_TournamentRank");
    ASSERT_FALSE(first.empty()) << views[0];
    EXPECT_NE(first.find("DRAGON-1\""), std::string::npos) << first;
    EXPECT_NE(first.find("DRAGON-10\""), std::string::npos) << first;
    EXPECT_EQ(first.find("DRAGON-11\""), std::string::npos) << "ten rows a page\n" << first;
    EXPECT_EQ(e2e::ViewLabel(first, "Label_Page_4"), "5") << first;

    // The last page: places 41 to 45 only, asked by offset 40 and limit 10.
    const std::string last = e2e::ViewBlock(views[1], "UIL_TournamentRank");
    for (int place = 41; place <= 45; ++place)
        EXPECT_NE(last.find("DRAGON-" + std::to_string(place) + "\""), std::string::npos) << place << "\n" << last;
    EXPECT_EQ(last.find("DRAGON-40\""), std::string::npos) << last;
    EXPECT_EQ(Paths("/tournament/rank/"),
              (std::vector<std::string>{"/tournament/rank/summary", "/tournament/rank/5/10/10", "/tournament/rank/5/20/10",
                                        "/tournament/rank/5/30/10", "/tournament/rank/5/40/10"}));
}

TEST_F(TournamentRankShopE2E, AShopRowIsBoughtOnceForTournamentPoints) {
    StartServer();
    MayEnter();
    FinalStage();
    const int pointsBefore = StoreState()["balances"].value("TOURNAMENT_POINT", -1);
    const std::string script = std::string(e2e::kLoginPopupsClosed) + e2e::kResearchTutorialSkipped +
                               e2e::kLobbyGuidesSkipped +
                               " wait 0.5; tap Btn_Tournament when shows UIL_EventBanner_Normal;"
                               " tap Btn_TournamentShop when shows UIL_Tournament/Right_Info;"
                               " view when shows UIL_TournamentShop_Item;"
                               " tap UIL_TournamentShop_Item; tap UIL_Purchase_Popup/Button_Purchase;"
                               " wait 1; view";
    e2e::ClientProcess client(GuestScriptArgs(script, kRankShopFrames, "none"));
    ASSERT_TRUE(client.WaitFor("script: step 14 view", kRankShopSeconds)) << Tail(client.out());
    client.Finish(60);
    const std::string& out = client.out();
    EXPECT_EQ(out.find("pressed by name"), std::string::npos) << Tail(out);
    for (const std::string& key : e2e::LoggedMissingKeys(out))
        EXPECT_TRUE(key.rfind("TOURNAMENT_", 0) != 0 && key.rfind("GoodsDesc/", 0) != 0) << key;
    const std::vector<std::string> views = e2e::ScriptViews(out);
    ASSERT_EQ(views.size(), 2u) << Tail(out);

    const std::string shop = e2e::ViewBlock(views[0], "UIL_TournamentShop");
    ASSERT_FALSE(shop.empty()) << views[0];
    EXPECT_NE(shop.find("Label_TP: Label \"10\""), std::string::npos) << "priced in TP\n" << shop;
    EXPECT_EQ(Paths("/tournament/shop"), (std::vector<std::string>{"/tournament/shop", "/tournament/shop/purchase/tour_item"}));
    const json state = StoreState();
    EXPECT_EQ(state["balances"].value("TOURNAMENT_POINT", -1), pointsBefore - 10) << state.dump();
    EXPECT_EQ(state.value("purchaseRequests", -1), 1) << "sent once\n" << state.dump();
}

} // namespace
