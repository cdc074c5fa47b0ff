// The research room's season draw and the point draw's free draw end to end:
// the client binary signs in as a guest on the development server and the
// input script drives the screens.
// - The season tab (opened on the server, whose sample schedule is long
//   past): ten plus one draws for gems after the confirmation box, the lock
//   held until it opens, two taps a card, the result's credit total counted
//   up, its confirm back to the season tab. One purchase on the server, then
//   the re-read of the inventory and the products; the bar's gems are the
//   server's, the price taken and the drawn gems added.
// - The point tab's red dot once the free draw is due, its draw button
//   offering the free draw, one card revealed, and the reward popup showing
//   what the server granted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/DevControl.h"

namespace {

// The lobby comes at frame 500 to 1,200; the eleven reveals, the result and
// the free draw take some 900 frames after it.
constexpr long kResearchDrawFrames = 4000;
constexpr double kResearchDrawSeconds = 120;
// The guest the sign-in makes (routes/users.py).
constexpr int kResearchDrawGuest = 8001;
constexpr int kResearchDrawGems = 2000;
// Ten plus one season draws (content/metaData/product.json), paying ten
// credits a card besides the duplicates' refunds (content/store/roulette.json).
constexpr const char* kElevenProduct = "/products/purchase/normal/roulette_season_11";
constexpr int kElevenPrice = 1500;
constexpr int kResearchDrawCards = 11;
constexpr int kCreditPerCard = 10;
// Seed 7 draws skin 4202 more than once, so the total holds refunds.
constexpr int kResearchDrawSeed = 7;

class ResearchDrawE2E : public e2e::RoadTest {
protected:
    pf::JsonValue StoreState() const {
        return pf::JsonValue::Parse(dwtest::DevControl(*server, pf::Format("/_dev/store/state?userNum={0}", kResearchDrawGuest)));
    }
    pf::JsonValue DrawState() const {
        return pf::JsonValue::Parse(
            dwtest::DevControl(*server, pf::Format("/_dev/roulette/state?userNum={0}", kResearchDrawGuest)));
    }
    pf::JsonValue FreeDrawState() const {
        return pf::JsonValue::Parse(
            dwtest::DevControl(*server, pf::Format("/_dev/freeDraw/state?userNum={0}", kResearchDrawGuest)));
    }
    // Where each GET of `path` stands in the server's requests, in order.
    std::vector<std::size_t> Positions(const std::string& path) const {
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").AsString() == path && all.At(i).Get("method").AsString() == "GET") at.push_back(i);
        return at;
    }
    static std::size_t CountAfter(const std::vector<std::size_t>& positions, std::size_t after) {
        std::size_t n = 0;
        for (std::size_t at : positions) n += at > after ? 1 : 0;
        return n;
    }
};

TEST_F(ResearchDrawE2E, TheSeasonElevenDrawShowsTheServersCreditsAndThePointTabsFreeDrawEndsInTheRewardPopup) {
    StartServer();
    dwtest::DevControl(*server, "/_dev/store/scenario", pf::Format(R"({{"userNum": {0}}})", kResearchDrawGuest));
    dwtest::DevControl(*server, "/_dev/roulette/scenario",
                       pf::Format(R"({{"userNum": {0}, "seed": {1}, "balances": {{"GEM": {2}}}, "open": ["SEASON_ROULETTE"]}})",
                                  kResearchDrawGuest, kResearchDrawSeed, kResearchDrawGems));
    dwtest::DevControl(*server, "/_dev/freeDraw/scenario", pf::Format(R"({{"userNum": {0}, "remainTime": 0}})", kResearchDrawGuest));

    // The confirmation box is answered OK by the run's --answer; the lock
    // fills in some 0.56 s held. The total counts up over 1 s of game time.
    // The free draw's cards take a touch once its reply is in (its ticket
    // entry logged) and their 0.5 s opening has played.
    // The lobby's login-time popups cover the room's cards, and the guides
    // their close starts cover every screen: the player closes and skips
    // them first.
    std::string script = std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
                         " tap BTN_Technology; tap UIL_Technology_Tab_Season; tap Button_Gacha_Eleven; hold Open_Lock/Box 0.8;";
    for (int card = 0; card < kResearchDrawCards; ++card) script += " tap MainContent/Product; wait 0.1; tap MainContent/Product; wait 0.1;";
    script += " view when shows Result/Confirm; wait 1.2; view; tap Result/Confirm;"
              " view when shows UIL_Technology/Part_Season; wait 0.1; tap UIL_Technology_Tab_VPRoulette;"
              " tap Button_Gacha_One when shows Button_Gacha_One/Label_Free;"
              " view when log [InvenContext.Update] TICKET, LABYRINTH_TICKET; wait 0.6; tap Cards/Card_01;"
              " view when shows UIL_RewardPopup; wait 0.1";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kResearchDrawFrames, "none"), kResearchDrawSeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 65 view when shows UIL_RewardPopup")) << "every step ran\n" << tail;
    EXPECT_EQ(run.out.find("pressed by name"), std::string::npos) << "every tap by finger\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 5u) << tail;
    EXPECT_EQ(e2e::CountOf(run.out, ": box \"Notice\": Draw ten plus one? [OK] [Cancel]"), 1) << "asked once\n" << tail;

    // What the server drew: eleven cards, their refunds and the fixed credits
    // make the total the result shows, split into its two parts.
    const pf::JsonValue draws = DrawState().Get("draws");
    ASSERT_EQ(draws.Size(), 1u) << draws.Dump();
    ASSERT_EQ(draws.At(0).Size(), static_cast<std::size_t>(kResearchDrawCards)) << draws.Dump();
    long refunds = 0;
    long drawnGems = 0;
    for (std::size_t i = 0; i < draws.At(0).Size(); ++i) {
        const pf::JsonValue card = draws.At(0).At(i);
        refunds += static_cast<long>(card.Get("credit").As<double>());
        if (card.Get("c").AsString() == "1-GEM") drawnGems += static_cast<long>(card.Get("a").As<double>());
    }
    EXPECT_GT(refunds, 0) << "the seed draws a duplicate\n" << draws.Dump();
    const long fixed = kResearchDrawCards * kCreditPerCard;
    const std::string total = e2e::ViewBlock(e2e::ViewBlock(views[1], "Result"), "TotalCredit");
    ASSERT_FALSE(total.empty()) << views[1];
    EXPECT_EQ(e2e::ViewLabel(total, "Number_01"), std::to_string(fixed + refunds)) << total;
    EXPECT_EQ(e2e::ViewLabel(total, "Number_02"), pf::Format("({0} + {1})", fixed, refunds)) << total;
    EXPECT_EQ(static_cast<long>(StoreState().Get("balances").Get("CREDIT").As<double>()), fixed + refunds);

    // The confirm goes back to the season tab, chosen, with its panel.
    const std::string room = e2e::ViewBlock(views[2], "UIL_Technology");
    ASSERT_FALSE(room.empty()) << views[2];
    EXPECT_TRUE(e2e::ViewBlock(views[2], "UIL_TechnologyGacha").empty()) << "the draw screen closed\n" << views[2];
    EXPECT_FALSE(e2e::ViewBlock(room, "Part_Season").empty()) << room;
    EXPECT_FALSE(e2e::ViewBlock(e2e::ViewBlock(room, "UIL_Technology_Tab_Season"), "Selected").empty()) << room;

    // One purchase, then the inventory and the products read again once each.
    EXPECT_EQ(StoreState().Get("purchaseRequests").As<double>(), 1);
    const std::vector<std::size_t> purchases = Positions(kElevenProduct);
    ASSERT_EQ(purchases.size(), 1u) << Requests();
    const std::vector<std::size_t> inven = Positions("/inven");
    const std::vector<std::size_t> products = Positions("/products/all");
    EXPECT_EQ(CountAfter(inven, purchases[0]), 1u) << Requests();
    EXPECT_EQ(CountAfter(products, purchases[0]), 1u) << Requests();

    // The gems: the price taken, the drawn gems added, shown as the server has them.
    const long gems = static_cast<long>(StoreState().Get("balances").Get("GEM").As<double>());
    EXPECT_EQ(gems, kResearchDrawGems - kElevenPrice + drawnGems);
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(room, "Button_Gacha_Eleven"), "Label_Money"),
              std::to_string(kElevenPrice)) << room;
    EXPECT_EQ(e2e::BarCount(views[2], "Common_Icon_Gem"), gems) << views[2];

    // The free draw is due: the point tab shows its red dot.
    EXPECT_FALSE(e2e::ViewBlock(e2e::ViewBlock(room, "UIL_Technology_Tab_VPRoulette"), "Sprite_RedDot").empty())
        << room;
    // Its draw is sent once and the reward popup shows the server's grant:
    // 30 VornPoint (routes/free_draw.py), as the card revealed it.
    EXPECT_EQ(Positions("/users/freeVpRoulette").size(), 1u) << Requests();
    EXPECT_EQ(FreeDrawState().Get("draws").As<double>(), 1);
    const std::string faceDown = e2e::ViewBlock(e2e::ViewBlock(views[3], "UIL_TechnologyVornPoint"), "Card_01");
    ASSERT_FALSE(faceDown.empty()) << views[3];
    EXPECT_EQ(e2e::ViewLabel(faceDown, "Label_Name"), "") << "face down until touched\n" << faceDown;
    const std::string popup = e2e::ViewBlock(views[4], "UIL_RewardPopup");
    ASSERT_FALSE(popup.empty()) << views[4];
    EXPECT_EQ(e2e::ViewLabel(popup, "Label_Desc"), "You received " + dwtest::ShippedGameText("보른포인트", 2) + " x30 as a reward") << popup;
    EXPECT_NE(popup.find("Sprite_RewardIcon: Sprite Common(Clone)/Common_Icon_VornPoint"), std::string::npos) << popup;
    const std::string card = e2e::ViewBlock(e2e::ViewBlock(views[4], "UIL_TechnologyVornPoint"), "Card_01");
    EXPECT_EQ(e2e::ViewLabel(card, "Label_Name"), dwtest::ShippedGameText("보른포인트", 2) + " 30점") << card;
}

} // namespace
