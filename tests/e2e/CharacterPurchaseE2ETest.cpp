// A character bought for gold and entered, end to end: the client binary
// signs in on the development server with the shop's roster (owned, trial,
// unowned and dead characters), opens the character list from the home
// screen, picks the unowned character, buys it with the page's gold button
// and the purchase popup, then enters it with its skin. The page and the
// navigation bar end where the server's state is, and the server saw the
// purchase, the activation and the settings once each.
// With the purchase's reply lost on the way the purchase is not sent again:
// the failure box shows, the client reads the state back, and the page and
// the bar follow what the server carried out.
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

constexpr long kPurchaseE2EFrames = 3000;
constexpr double kPurchaseE2ESeconds = 90;
// The guest the sign-in makes (routes/users.py).
constexpr int kGuest = 8001;
// Zahir, class 3: unowned in the shop's roster, sold for 800 gold.
constexpr const char* kUnownedName = "Zahir";
constexpr const char* kUnownedClass = "3";
constexpr const char* kGoldProduct = "/products/purchase/normal/char_3_gold";

// Home screen, list, the unowned card, the gold price, the popup's purchase.
const std::string kBuy = "tap BTN_Character when log LobbyData Request - Complete;"
                         " tap UIL_Character_Item reading Zahir;"
                         " tap Purchase/Button_PurchaseGold when shows Button_PurchaseGold/Label_Gold reading 800;"
                         " tap UIL_Simple_Purchase_Popup/Button_Purchase;";

class CharacterPurchaseE2E : public e2e::RoadTest {
protected:
    // The shop's roster for the guest, its purchases answered or dropped;
    // the unowned character's page lists its default skin.
    void StartStore(bool dropPurchaseReply) {
        StartServer();
        dwtest::DevControl(*server, "/_dev/store/scenario",
                           pf::Format(R"({{"userNum": {0}, "roster": "store", "dropPurchaseReply": {1}}})", kGuest,
                                      dropPurchaseReply ? "true" : "false"));
        dwtest::DevControl(*server, "/_dev/characters/info",
                           pf::Format(R"({{"userNum": {0}, "characterClass": {1}, )"
                                      R"("character": {{"cnm": 13, "cls": 3, "crd": 1, "ast": 301, "cpt": 0, "ctt": 1, "leg": 5}}, )"
                                      R"("characterSkins": [{{"cls": 3, "ckt": 301, "own": true, "setp": 1}}]}})",
                                      kGuest, kUnownedClass));
    }
    pf::JsonValue StoreState() const {
        return pf::JsonValue::Parse(dwtest::DevControl(*server, pf::Format("/_dev/store/state?userNum={0}", kGuest)));
    }
    long ServerGold() const { return static_cast<long>(StoreState().Get("balances").Get("GOLD").As<double>()); }
    int ServerPurchaseType() const {
        const pf::JsonValue characters = StoreState().Get("characters");
        for (std::size_t i = 0; i < characters.Size(); ++i)
            if (characters.At(i).Get("cls").As<double>() == 3) return static_cast<int>(characters.At(i).Get("cpt").As<double>());
        return -1;
    }
    // The requests of `method` on `path` the server saw from the purchase on.
    int SentSincePurchase(const std::string& method, const std::string& path) const {
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        int count = 0;
        bool bought = false;
        for (std::size_t i = 0; i < all.Size(); ++i) {
            const std::string seen = all.At(i).Get("path").AsString();
            bought = bought || seen == kGoldProduct;
            if (bought && seen == path && all.At(i).Get("method").AsString() == method) ++count;
        }
        return count;
    }
    // The gold the navigation bar shows in a view, digits only ("4,200" -> 4200).
    static long BarGold(const std::string& view) {
        std::size_t at = view.find("NaviBar: ");
        if (at != std::string::npos) at = view.find("Sprite Common(Clone)/Common_Icon_Gold", at);
        if (at == std::string::npos || (at = view.find("Label_Count: Label \"", at)) == std::string::npos) return -1;
        at += std::string("Label_Count: Label \"").size();
        std::string digits;
        for (; at < view.size() && view[at] != '"'; ++at)
            if (view[at] >= '0' && view[at] <= '9') digits += view[at];
        return digits.empty() ? -1 : std::stol(digits);
    }
    // Whether a message box the run printed holds `text`.
    static bool ShowsBox(const std::string& out, const std::string& text) {
        for (std::size_t at = out.find(": box \""); at != std::string::npos; at = out.find(": box \"", at + 1))
            if (out.substr(at, out.find('\n', at) - at).find(text) != std::string::npos) return true;
        return false;
    }
    // The detail page's part of a view, from its main part to the part after it.
    static std::string Page(const std::string& view) {
        const std::size_t at = view.find("Part_Normal: ZuUIL_CharacterDetail_Part_Normal");
        if (at == std::string::npos) return {};
        return view.substr(at, view.find("RequestDelegate", at) - at);
    }
};

TEST_F(CharacterPurchaseE2E, AnUnownedCharacterBoughtForGoldIsEnteredWithItsSkin) {
    // The road `scripts/run --road lobby-shop` plays this run first: its
    // seeded shop and character page, and its steps. The purchase is
    // announced by the reward popup, which OK closes.
    const e2e::Road road("lobby-shop");
    StartServer();
    road.Controls(*server, 0);
    const std::string script = road.InlineSteps(0);
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kPurchaseE2EFrames, "none"), kPurchaseE2ESeconds);
    const std::string tail = Tail(run.out);
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(0, run.out) + road.ReceivedFaults(0, *server), "") << tail;

    ASSERT_TRUE(Has(run, "script: step 8 view")) << "every step ran, the reward popup's among them\n" << tail;
    const std::string view = ViewAfter(run.out, "script: step 8 view");
    const std::string page = Page(view);
    EXPECT_NE(page.find("Label_Title: Label \"In play\""), std::string::npos) << page;
    EXPECT_EQ(page.find("Button_PurchaseGold"), std::string::npos) << "owned: no purchase box\n" << page;
    EXPECT_EQ(ServerPurchaseType(), 3) << "bought outright";
    EXPECT_EQ(ServerGold(), 5000 - 800);
    EXPECT_EQ(BarGold(view), ServerGold()) << view;
    // The purchase, the activation of the chosen skin and the settings that
    // follow it, once each.
    EXPECT_EQ(StoreState().Get("purchaseRequests").As<double>(), 1);
    EXPECT_EQ(SentSincePurchase("GET", kGoldProduct), 1);
    EXPECT_EQ(SentSincePurchase("PUT", "/characters/activeSkin/301"), 1);
    EXPECT_EQ(SentSincePurchase("POST", pf::Format("/users/{0}", kGuest)), 1);
}

TEST_F(CharacterPurchaseE2E, ALostPurchaseReplyIsNotSentAgainAndTheReadBackShowsTheCharacterOwned) {
    StartStore(true);
    // The re-read's two replies ("/products/all", "/inven") refresh the page:
    // the entry button shows once the character reads as owned.
    const std::string script = kBuy + " view when shows Grid_Buttons/Button_Entry/Label_Title reading Select";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kPurchaseE2EFrames, "none"), kPurchaseE2ESeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 5 view")) << "the page came to offer the entry\n" << tail;
    // The client runs in English, the language of the text table's second field.
    const std::string failed = dwtest::ShippedGameText("실패", 2);
    ASSERT_FALSE(failed.empty()) << "the failure box's text ships";
    EXPECT_TRUE(ShowsBox(run.out, failed)) << "the failure box\n" << tail;
    EXPECT_EQ(StoreState().Get("purchaseRequests").As<double>(), 1) << "sent once";
    EXPECT_EQ(ServerGold(), 5000 - 800) << "debited once";
    EXPECT_EQ(SentSincePurchase("GET", "/products/all"), 1);
    const std::string view = ViewAfter(run.out, "script: step 5 view");
    EXPECT_EQ(BarGold(view), ServerGold()) << view;
    const std::string page = Page(view);
    EXPECT_EQ(page.find("Button_PurchaseGold"), std::string::npos) << "owned on the re-read: no purchase\n" << page;
    EXPECT_EQ(run.out.find("You bought the character."), std::string::npos) << "no purchase was announced\n" << tail;
}

} // namespace
