// The shop's once-a-day goods and the quest screen's claim end to end: the
// client binary signs in as a guest on the development server and the input
// script drives the screens.
// - The shop (the home screen's "BTN_Shop"): the recommend page's daily deal
//   and its once-a-day product for gold, each bought through the simple
//   purchase popup. The deal's cell reads bought as soon as the page refills;
//   the product's reads bought once the page is left and shown again. Each
//   purchase reached the server once, and the bar's gold is the server's:
//   the starting gold less both prices.
// - The quest screen (the home screen's "BTN_Quest"): the daily tab's one
//   claimable quest claimed from its cell. The claim reached the server once,
//   the reward popup tells of the reward, the daily tab's red dot is gone
//   while the weekly tab's stays, and the server holds the quest rewarded and
//   the reward's gold.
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

// The lobby comes at frame 500 to 1,200 (the replies keep real time); each
// purchase or claim takes a few frames after it.
constexpr long kShopQuestFrames = 3000;
constexpr double kShopQuestSeconds = 90;
// The guest the sign-in makes (routes/users.py).
constexpr int kShopQuestGuest = 8001;
// The store's starting gold (content/store/catalogue.json).
constexpr long kShopQuestGold = 5000;
// The daily deal of the catalogue: 500 gold for 10 gold; its presentation
// row names it "Daily Gold".
constexpr const char* kShopQuestDeal = "Daily Gold";
constexpr const char* kShopQuestDealPath = "/products/purchase/daily/daily_gold";
constexpr long kShopQuestDealPrice = 10;
// The once-a-day product of content/store/daily_item.json: three character
// experience tickets for 300 gold, "Daily Training", marked new.
constexpr const char* kShopQuestItem = "Daily Training";
constexpr const char* kShopQuestItemPath = "/products/purchase/normal/daily_character_exp";
constexpr long kShopQuestItemPrice = 300;
// The road's quests (content/roads/lobby-shop.json, its fourth run): the
// claimable daily quest 7001 (101: 100 gold), a daily one not cleared and a
// claimable weekly one (content/metaData/quest.json's rows).
constexpr const char* kShopQuestClaimPath = "/quest/clear/7001";
constexpr long kShopQuestReward = 100;
// The lobby's banner strip is made once the lobby's data is in: the home
// screen's buttons are tapped from then on.
constexpr const char* kShopQuestLobbyReady = "UIL_EventBannerViewer";

class ShopQuestE2E : public e2e::RoadTest {
protected:
    pf::JsonValue StoreState() const {
        return pf::JsonValue::Parse(
            dwtest::DevControl(*server, pf::Format("/_dev/store/state?userNum={0}", kShopQuestGuest)));
    }
    pf::JsonValue QuestState() const {
        return pf::JsonValue::Parse(
            dwtest::DevControl(*server, pf::Format("/_dev/quest/state?userNum={0}", kShopQuestGuest)));
    }
    long Gold() const { return static_cast<long>(StoreState().Get("balances").Get("GOLD").As<double>()); }
    // The requests of `method` on paths beginning with `prefix` the server saw.
    int SentUnder(const std::string& method, const std::string& prefix) const {
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        int count = 0;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").AsString().rfind(prefix, 0) == 0 && all.At(i).Get("method").AsString() == method)
                ++count;
        return count;
    }
    int Sent(const std::string& method, const std::string& path) const {
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        int count = 0;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").AsString() == path && all.At(i).Get("method").AsString() == method) ++count;
        return count;
    }

    // --- the view's text ---
    // The shop cell whose name reads `name` in the recommend page's table;
    // empty when the view shows none.
    static std::string ShopCell(const std::string& view, const std::string& name) {
        const std::string table = e2e::ViewBlock(view, "TableScrollViewAnchor");
        for (std::size_t at = table.find("UIL_ShopItem:"); at != std::string::npos;
             at = table.find("UIL_ShopItem:", at + 1)) {
            const std::string cell = e2e::ViewBlock(table, "UIL_ShopItem", at);
            if (e2e::ViewLabel(cell, "Label_GoodsName") == name) return cell;
        }
        return {};
    }
    // The quest cell whose reward count reads `count`; empty when none does.
    static std::string QuestCell(const std::string& view, const std::string& count) {
        for (std::size_t at = view.find("UIL_Quest_Item"); at != std::string::npos;
             at = view.find("UIL_Quest_Item", at + 1)) {
            const std::size_t line = view.rfind('\n', at) + 1;
            const std::string name = view.substr(at, view.find(':', at) - at);
            const std::string cell = e2e::ViewBlock(view, name, line);
            if (e2e::ViewLabel(cell, "Label_Count") == count) return cell;
        }
        return {};
    }
    // Whether the quest screen's tab shows its red dot.
    static bool TabRedDot(const std::string& view, const std::string& tab) {
        return !e2e::ViewBlock(e2e::ViewBlock(view, tab), "Sprite_RedDot").empty();
    }
};

TEST_F(ShopQuestE2E, ADailyDealAndAOnceADayGoldProductAreBoughtOnceEachAndShownBoughtAtTheServersGold) {
    StartServer();
    dwtest::DevControl(*server, "/_dev/store/scenario",
                       pf::Format(R"({{"userNum": {0}, "dailyItem": true}})", kShopQuestGuest));
    const std::string bought = dwtest::ShippedGameText("구매완료", 2);
    ASSERT_FALSE(bought.empty());
    const std::string deal = kShopQuestDeal, item = kShopQuestItem;
    const std::string afterBoth = pf::Format("{0:N0}", kShopQuestGold - kShopQuestDealPrice - kShopQuestItemPrice);
    // The deal's cell refills in place after its purchase's box. The
    // product's tile reads bought from the day's purchases, which its
    // reply updates before the bar shows the new gold: the page is left for
    // the package page and shown again from then on. The popup's button
    // takes no second press within its half-second guard.
    const std::string script =
        std::string("tap BTN_Shop when shows ") + kShopQuestLobbyReady + ";" +
        " view when shows UIL_ShopItem/Label_GoodsName reading " + item + "; wait 0.1;" +
        " tap UIL_ShopItem reading " + deal + ";" +
        " tap UIL_Simple_Purchase_Popup/Button_Purchase when shows UIL_Simple_Purchase_Popup/Button_Purchase;" +
        " view when shows UIL_ShopItem/Label_Not_Img reading " + bought + "; wait 0.1;" +
        " tap UIL_ShopItem reading " + item + "; wait 0.5;" +
        " tap UIL_Simple_Purchase_Popup/Button_Purchase when shows"
        " UIL_Simple_Purchase_Popup/IncludeImage/Label_Message reading experience;" +
        " tap BTN_Package when shows Tb_MainGoods reading " + afterBoth + ";" +
        " tap BTN_Recommend when shows BTN_Package/Selected;" +
        " view when shows UIL_ShopItem/Label_GoodsName reading " + item;
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kShopQuestFrames, "none"), kShopQuestSeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 13 view")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 3u) << tail;

    // On sale at first: each cell priced in gold, neither locked.
    for (const auto& [name, price] : {std::pair{deal, kShopQuestDealPrice}, std::pair{item, kShopQuestItemPrice}}) {
        const std::string cell = ShopCell(views[0], name);
        ASSERT_FALSE(cell.empty()) << name << "\n" << views[0];
        EXPECT_EQ(e2e::ViewLabel(cell, "Label_Price"), std::to_string(price)) << cell;
        EXPECT_NE(cell.find("Sprite_Asset: Sprite Common(Clone)/Common_Icon_Gold"), std::string::npos) << cell;
        EXPECT_EQ(e2e::ViewLabel(cell, "Label_Not_Img"), "") << cell;
        EXPECT_EQ(cell.find("FadeLock"), std::string::npos) << cell;
    }
    EXPECT_EQ(e2e::BarCount(views[0], "Common_Icon_Gold"), kShopQuestGold) << views[0];

    // After the deal: its cell bought, the product still on sale.
    const std::string dealBought = ShopCell(views[1], deal);
    EXPECT_EQ(e2e::ViewLabel(dealBought, "Label_Not_Img"), bought) << dealBought;
    EXPECT_EQ(e2e::ViewLabel(dealBought, "Label_Price"), "") << dealBought;
    EXPECT_NE(dealBought.find("FadeLock"), std::string::npos) << dealBought;
    const std::string itemOnSale = ShopCell(views[1], item);
    EXPECT_EQ(e2e::ViewLabel(itemOnSale, "Label_Price"), std::to_string(kShopQuestItemPrice)) << itemOnSale;
    EXPECT_EQ(e2e::ViewLabel(itemOnSale, "Label_Not_Img"), "") << itemOnSale;
    EXPECT_EQ(e2e::BarCount(views[1], "Common_Icon_Gold"), kShopQuestGold - kShopQuestDealPrice) << views[1];

    // Shown again: both bought, the character beside them untouched.
    for (const std::string& name : {deal, item}) {
        const std::string cell = ShopCell(views[2], name);
        ASSERT_FALSE(cell.empty()) << name << "\n" << views[2];
        EXPECT_EQ(e2e::ViewLabel(cell, "Label_Not_Img"), bought) << cell;
        EXPECT_EQ(e2e::ViewLabel(cell, "Label_Price"), "") << cell;
        EXPECT_NE(cell.find("FadeLock"), std::string::npos) << cell;
    }
    EXPECT_EQ(e2e::ViewLabel(ShopCell(views[2], "Zahir"), "Label_Price"), "40") << views[2];

    // The server took each purchase once and holds the gold the bar shows.
    EXPECT_EQ(Sent("GET", kShopQuestDealPath), 1);
    EXPECT_EQ(Sent("GET", kShopQuestItemPath), 1);
    EXPECT_EQ(SentUnder("GET", "/products/purchase/"), 2);
    const pf::JsonValue state = StoreState();
    EXPECT_EQ(state.Get("purchaseRequests").As<double>(), 2);
    EXPECT_EQ(Gold(), kShopQuestGold - kShopQuestDealPrice - kShopQuestItemPrice);
    EXPECT_EQ(e2e::BarCount(views[2], "Common_Icon_Gold"), Gold()) << views[2];
    const pf::JsonValue deals = state.Get("daily");
    ASSERT_EQ(deals.Size(), 1u) << deals.Dump();
    EXPECT_TRUE(deals.At(0).Get("pcs").AsBool()) << deals.Dump();
}

TEST_F(ShopQuestE2E, TheDailyTabClaimsItsQuestOnceShowsTheRewardAndLosesItsRedDot) {
    // The road `scripts/run --road lobby-shop` plays this run fourth: the
    // quests it seeds, and its steps.
    const e2e::Road road("lobby-shop");
    StartServer();
    road.Controls(*server, 3);
    const std::string done = dwtest::ShippedGameText("완료", 2);
    ASSERT_FALSE(done.empty());
    const std::string script = road.InlineSteps(3);
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kShopQuestFrames, "none"), kShopQuestSeconds);
    const std::string tail = Tail(run.out);
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(3, run.out) + road.ReceivedFaults(3, *server), "") << tail;

    ASSERT_TRUE(Has(run, "script: step 5 view")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 2u) << tail;

    // Before: both tabs with claims show their red dots; the quest's button
    // takes the press.
    EXPECT_TRUE(TabRedDot(views[0], "Tab_Daily")) << views[0];
    EXPECT_TRUE(TabRedDot(views[0], "Tab_Weekly")) << views[0];
    const std::string before = QuestCell(views[0], std::to_string(kShopQuestReward));
    ASSERT_FALSE(before.empty()) << views[0];
    EXPECT_EQ(e2e::ViewLabel(before, "Label"), "Obtained") << before;
    EXPECT_EQ(before.find("BoxCollider(disabled)"), std::string::npos) << before;

    // After: the reward popup tells of the quest's gold, the cell is done,
    // the daily tab lost its red dot and the weekly tab kept its own.
    const std::string after = views[1];
    const std::string popup = e2e::ViewBlock(after, "UIL_RewardPopup");
    ASSERT_FALSE(popup.empty()) << after;
    EXPECT_NE(e2e::ViewLabel(popup, "Label_Desc").find(std::to_string(kShopQuestReward)), std::string::npos) << popup;
    EXPECT_NE(popup.find("Sprite_RewardIcon: Sprite Common(Clone)/Common_Icon_Gold"), std::string::npos) << popup;
    EXPECT_FALSE(TabRedDot(after, "Tab_Daily")) << after;
    EXPECT_TRUE(TabRedDot(after, "Tab_Weekly")) << after;
    const std::string claimed = QuestCell(after, std::to_string(kShopQuestReward));
    ASSERT_FALSE(claimed.empty()) << after;
    EXPECT_EQ(e2e::ViewLabel(claimed, "Label"), done) << claimed;
    EXPECT_NE(claimed.find("BoxCollider(disabled)"), std::string::npos) << claimed;
    EXPECT_NE(claimed.find("Clear: Sprite"), std::string::npos) << claimed;

    // The server took the one claim, rewarded the quest and paid its gold.
    EXPECT_EQ(Sent("GET", kShopQuestClaimPath), 1);
    EXPECT_EQ(SentUnder("GET", "/quest/clear/"), 1 + Sent("GET", "/quest/clear/check")) << "no other claim";
    EXPECT_EQ(SentUnder("GET", "/quest/allClear/"), 0);
    const pf::JsonValue quests = QuestState().Get("quests");
    for (std::size_t i = 0; i < quests.Size(); ++i) {
        const double id = quests.At(i).Get("qpid").As<double>();
        EXPECT_EQ(quests.At(i).Get("r").AsBool(), id == 7001) << quests.Dump();
    }
    EXPECT_EQ(Gold(), kShopQuestGold + kShopQuestReward);
}

} // namespace
