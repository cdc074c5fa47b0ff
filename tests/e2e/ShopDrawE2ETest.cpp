// The shop and the research draw end to end: the client binary signs in as a
// guest on the development server and the input script drives the screens.
// - The shop (the home screen's "BTN_Shop"): the recommend page's new
//   character bought for gems through the simple purchase popup; the card
//   shows it owned, the bar's gems are the server's, the server holds the
//   character, one purchase request.
// - The research room ("BTN_Technology", "BTN_Gacha"): the point draw held
//   open, revealed and confirmed three times on a seeded server: gold, a
//   new skin, the same skin again paying back its credits. The reveals and
//   the result cards show what the server drew, the counters end where the
//   server's balances are, one request a draw.
// - The same draw with its reply lost on the way: the failure box, the draw
//   back in the room, the purchase not sent again; the server drew once and
//   the re-read counters are the server's.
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

// The lobby comes at frame 500 to 1,200 (the replies keep real time); a draw
// takes some 120 frames after it (the hold, the opening, the reveal, the
// result, the room faded in again).
constexpr long kShopDrawFrames = 3000;
constexpr double kShopDrawSeconds = 90;
// The guest the sign-in makes (routes/users.py).
constexpr int kShopGuest = 8001;
// The research room's button opens the table's first draw product: one
// point draw for 100 points (content/metaData/product.json).
constexpr const char* kDrawProduct = "/products/purchase/normal/roulette_vp_1";
constexpr int kDrawPrice = 100;
// The seeds' first draws from the point draw's list (routes/roulette.py's
// generator): 240 (the road's) gives gold 500, skin 102, skin 102; 2
// gives gold 500.
constexpr int kGoldDrawSeed = 2;
// Skin 102 is of grade SS, whose duplicate pays 300 credits at the point
// draw's rate of 1.
constexpr int kSkinCredit = 300;

class ShopDrawE2E : public e2e::RoadTest {
protected:
    // The shop's state of the guest, its purchases answered or dropped; the
    // draw's generator seeded and the points given.
    void SeedDraws(int seed, bool dropPurchaseReply) {
        dwtest::DevControl(*server, "/_dev/store/scenario",
                           pf::Format(R"({{"userNum": {0}, "dropPurchaseReply": {1}}})", kShopGuest,
                                      dropPurchaseReply ? "true" : "false"));
        dwtest::DevControl(*server, "/_dev/roulette/scenario",
                           pf::Format(R"({{"userNum": {0}, "seed": {1}, "balances": {{"VORNPOINT": 1000}}}})",
                                      kShopGuest, seed));
    }
    pf::JsonValue StoreState() const {
        return pf::JsonValue::Parse(dwtest::DevControl(*server, pf::Format("/_dev/store/state?userNum={0}", kShopGuest)));
    }
    pf::JsonValue DrawState() const {
        return pf::JsonValue::Parse(
            dwtest::DevControl(*server, pf::Format("/_dev/roulette/state?userNum={0}", kShopGuest)));
    }
    long Balance(const std::string& asset) const {
        return static_cast<long>(StoreState().Get("balances").Get(asset).As<double>());
    }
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

    // --- the view's text ---
    // The count of the goods list's row of `icon`; -1 when it has none.
    static long ListCount(const std::string& view, const std::string& icon) {
        return e2e::ViewCount(e2e::ViewBlock(view, "GoodsListWindow"), icon);
    }
    // Whether a message box the run printed holds `text`.
    static bool ShowsBox(const std::string& out, const std::string& text) {
        for (std::size_t at = out.find(": box \""); at != std::string::npos; at = out.find(": box \"", at + 1))
            if (out.substr(at, out.find('\n', at) - at).find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ShopDrawE2E, ANewCharacterOfTheRecommendPageIsBoughtForGemsOnceAndShownBought) {
    StartServer();
    // The card's tap opens the simple purchase popup, which asks; its price
    // button buys. The page refills after the purchase: the card is owned.
    const std::string script =
        "tap BTN_Shop when log LobbyData Request - Complete;"
        " view when shows UIL_ShopItem/Label_GoodsName reading Zahir; wait 0.1;"
        " tap UIL_ShopItem reading Zahir;"
        " tap UIL_Simple_Purchase_Popup/Button_Purchase when shows UIL_Simple_Purchase_Popup/Button_Purchase;"
        " view when shows UIL_ShopItem/Label_Not_Img reading Owned";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kShopDrawFrames, "none"), kShopDrawSeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 6 view")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 2u) << tail;
    const auto card = [](const std::string& view) {
        const std::string table = e2e::ViewBlock(view, "TableScrollViewAnchor");
        for (std::size_t at = table.find("UIL_ShopItem:"); at != std::string::npos;
             at = table.find("UIL_ShopItem:", at + 1)) {
            const std::string item = e2e::ViewBlock(table, "UIL_ShopItem", at);
            if (e2e::ViewLabel(item, "Label_GoodsName") == "Zahir") return item;
        }
        return std::string();
    };
    const std::string before = card(views[0]);
    ASSERT_FALSE(before.empty()) << views[0];
    EXPECT_EQ(e2e::ViewLabel(before, "Label_Price"), "40") << before;
    EXPECT_EQ(before.find("FadeLock"), std::string::npos) << "on sale\n" << before;
    const std::string after = card(views[1]);
    EXPECT_EQ(e2e::ViewLabel(after, "Label_Not_Img"), "Owned") << after;
    EXPECT_EQ(e2e::ViewLabel(after, "Label_Price"), "") << "an owned character has no price\n" << after;

    // The server's gems and characters, and the bar showing the same gems.
    EXPECT_EQ(Balance("GEM"), 50 - 40);
    EXPECT_EQ(e2e::BarCount(views[1], "Common_Icon_Gem"), Balance("GEM")) << views[1];
    EXPECT_EQ(e2e::BarCount(views[0], "Common_Icon_Gem"), 50) << views[0];
    const pf::JsonValue state = StoreState();
    bool owned = false;
    const pf::JsonValue characters = state.Get("characters");
    for (std::size_t i = 0; i < characters.Size(); ++i)
        owned = owned || (characters.At(i).Get("cls").As<double>() == 3 && characters.At(i).Get("cpt").As<double>() == 3);
    EXPECT_TRUE(owned) << characters.Dump();
    EXPECT_EQ(state.Get("purchaseRequests").As<double>(), 1);
    EXPECT_EQ(Sent("GET", "/products/purchase/normal/char_3_gem"), 1);
}

TEST_F(ShopDrawE2E, ThreeSeededDrawsShowWhatTheServerDrewAndTheCountersEndAtItsBalances) {
    // The road `scripts/run --road lobby-shop` plays this run third: the
    // draws seeded with 240, and its steps; the room's goods list
    // shows the credits the bar leaves out.
    const e2e::Road road("lobby-shop");
    StartServer();
    road.Controls(*server, 2);
    const std::string script = road.InlineSteps(2);
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kShopDrawFrames, "none"), kShopDrawSeconds);
    const std::string tail = Tail(run.out);
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(2, run.out) + road.ReceivedFaults(2, *server), "") << tail;

    ASSERT_TRUE(Has(run, "script: step 30 view")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 7u) << tail;

    // What the server drew, in order.
    const pf::JsonValue draws = DrawState().Get("draws");
    ASSERT_EQ(draws.Size(), 3u) << draws.Dump();
    const std::vector<std::string> drawn = {"1-GOLD", "4-102", "4-102"};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        ASSERT_EQ(draws.At(i).Size(), 1u) << draws.Dump();
        EXPECT_EQ(draws.At(i).At(0).Get("c").AsString(), drawn[i]) << draws.Dump();
    }
    EXPECT_FALSE(draws.At(1).At(0).Get("duplicate").AsBool());
    EXPECT_TRUE(draws.At(2).At(0).Get("duplicate").AsBool());
    EXPECT_EQ(draws.At(2).At(0).Get("credit").As<double>(), kSkinCredit);

    // Each reveal shows its item once completed; each result card pays back
    // only what the server paid.
    for (int i = 0; i < 3; ++i) {
        const std::string reveal = e2e::ViewBlock(views[2 * i], "Product");
        ASSERT_FALSE(reveal.empty()) << views[2 * i];
        EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(reveal, "NameBox"), "Label"),
                  i == 0 ? std::string("Gold") : dwtest::ShippedGameText("Concept/Skin_Name/00102", 2))
            << reveal;
        const std::string card = e2e::ViewBlock(e2e::ViewBlock(views[2 * i + 1], "One"), "Card");
        ASSERT_FALSE(card.empty()) << views[2 * i + 1];
        const std::string credit = e2e::ViewBlock(card, "CreditEffect");
        if (i < 2) {
            EXPECT_TRUE(credit.empty()) << "no duplicate\n" << card;
        } else {
            EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(credit, "Reward"), "Label"), pf::Format("+{0}", kSkinCredit)) << card;
        }
    }

    // The server's balances, and the room's counters showing them.
    EXPECT_EQ(Balance("VORNPOINT"), 1000 - 3 * kDrawPrice);
    EXPECT_EQ(Balance("GOLD"), 5000 + 500);
    EXPECT_EQ(Balance("CREDIT"), kSkinCredit);
    const std::string room = views[6];
    EXPECT_EQ(e2e::BarCount(room, "Common_Icon_VornPoint"), Balance("VORNPOINT")) << room;
    EXPECT_EQ(e2e::BarCount(room, "Common_Icon_Gold"), Balance("GOLD")) << room;
    EXPECT_EQ(ListCount(room, "Common_Icon_Credit"), Balance("CREDIT")) << room;
    // The skin is the player's on the server.
    bool skinOwned = false;
    const pf::JsonValue skins = StoreState().Get("skins");
    for (std::size_t i = 0; i < skins.Size(); ++i)
        skinOwned = skinOwned || (skins.At(i).Get("ckt").As<double>() == 102 && skins.At(i).Get("own").AsBool());
    EXPECT_TRUE(skinOwned) << skins.Dump();
    EXPECT_EQ(StoreState().Get("purchaseRequests").As<double>(), 3);
    EXPECT_EQ(Sent("GET", kDrawProduct), 3);
}

TEST_F(ShopDrawE2E, ADrawWhoseReplyIsLostIsDrawnOnceAndTheRoomShowsTheServersBalances) {
    StartServer();
    SeedDraws(kGoldDrawSeed, true);
    // The failure box is answered OK; the draw goes back to the room, whose
    // bar shows the balances the re-read brings. A second hold would buy
    // again: the row ends in the room.
    const std::string script =
        "tap BTN_Technology when log LobbyData Request - Complete; tap UIL_Technology/BTN_Gacha;"
        " hold Open_Lock/Box 0.8;"
        " view when shows Tb_MainGoods reading 5,500; wait 0.1";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kShopDrawFrames, "none"), kShopDrawSeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 4 view")) << "the draw came back to the room\n" << tail;
    EXPECT_TRUE(ShowsBox(run.out, "Failed")) << "the failure box\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 1u) << tail;
    const std::string room = views[0];
    EXPECT_FALSE(e2e::ViewBlock(room, "UIL_Technology").empty()) << room;
    EXPECT_TRUE(e2e::ViewBlock(room, "UIL_TechnologyGacha").empty()) << "the draw screen closed\n" << room;

    const pf::JsonValue draws = DrawState().Get("draws");
    ASSERT_EQ(draws.Size(), 1u) << "drawn once\n" << draws.Dump();
    EXPECT_EQ(draws.At(0).At(0).Get("c").AsString(), "1-GOLD") << draws.Dump();
    EXPECT_EQ(StoreState().Get("purchaseRequests").As<double>(), 1) << "sent once";
    EXPECT_EQ(Sent("GET", kDrawProduct), 1);
    EXPECT_EQ(Balance("VORNPOINT"), 1000 - kDrawPrice);
    EXPECT_EQ(Balance("GOLD"), 5000 + 500);
    EXPECT_EQ(e2e::BarCount(room, "Common_Icon_VornPoint"), Balance("VORNPOINT")) << room;
    EXPECT_EQ(e2e::BarCount(room, "Common_Icon_Gold"), Balance("GOLD")) << room;
    // The re-read after the failure, once each.
    EXPECT_EQ(Sent("GET", "/products/all", kDrawProduct), 1);
    EXPECT_EQ(Sent("GET", "/inven", kDrawProduct), 1);
}

} // namespace
