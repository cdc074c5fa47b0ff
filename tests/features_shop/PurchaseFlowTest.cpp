// The purchase flow against the development server's shop state, with a
// signed-in player of its own per test: the route each product takes by its
// promotion and currency and what the server debited, the shortage boxes that
// send nothing, a lost reply (the "실패" box, one request at the server, the
// goods found on the re-read), a once-only product refused the second time,
// and an id with reserved characters kept as one path segment. Beside them
// the price texts and the pre-purchase checks of the membership cap.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "net/api/DailyApi.h"
#include "net/api/ProductApi.h"
#include "data/tables/ProductData.h"
#include "tests/support/CoreRoleDoubles.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/features_shop/ServerRequests.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethod;
using Box = dwtest::RecordingMessageBox;
using Result = std::shared_ptr<ProductApi::PurchaseResult>;

// Parses the "products" array of store/catalogue.json into product records, so SetUp can fill the
// client's product table from a content file without first asking the server.
std::vector<Product> CatalogueProducts() {
    const pf::JsonValue catalogue = pf::JsonValue::Parse(dwtest::ReadContentFile("store/catalogue.json"));
    return pf::FromJsonValue<std::vector<Product>>(catalogue.Get("products"));
}

// The helpers fall into two sides. Buy and ReadProducts drive the client the way the game does,
// while ServerState and the helpers built on it ask the server what it did. A test compares the
// two, so a client that merely believes it bought something fails.
class PurchaseFlowTest : public dwtest::RestSessionTest {
protected:
    // The base set-up runs before anything of the shop. The recording box is then entered both as
    // the global message box screen and as the manager's own message box, so a box raised either
    // way ends up in `shown`.
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesShop();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        ProductDB::Model model;
        model.products = CatalogueProducts();
        // The product table is global state. Row, and with it each purchase here, reads from it,
        // so it has to be in place before a test body runs. TearDown clears it again.
        GameDB::set_product(std::make_shared<ProductDB>(model));
        SignInFreshUser();
    }
    void TearDown() override {
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // Builds the request body by hand. With user 7 and roster "store" it reads {"userNum": 7,
    // "roster": "store", "dropPurchaseReply": false}. The roster is pasted in without escaping, so
    // pass a plain word with no quotes or backslashes.
    void Scenario(const std::string& roster, bool drop = false) {
        dwtest::DevControl(*server, "/_dev/store/scenario",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "roster": ")" + roster +
                               R"(", "dropPurchaseReply": )" + (drop ? "true" : "false") + "}");
    }
    // Each call is a new request to the control route and nothing is kept between calls. Two reads
    // around a purchase therefore give the state before and after it.
    pf::JsonValue ServerState() {
        return pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/store/state?userNum=" + std::to_string(userNum)));
    }
    // The asset is the server's own name for the currency, such as "GOLD" or "VOTE_STAMP". The
    // figure comes from the server and not from ZuPlayerInfo, which is what makes it usable as a
    // check on the client's record.
    std::int64_t ServerBalance(const std::string& asset) { return ServerState().Get("balances").Get(asset).AsInt64(); }
    // Counted where the requests arrive, so a purchase whose reply was lost still counts. That is
    // how a resend would be noticed.
    std::int64_t ServerRequests() { return ServerState().Get("purchaseRequests").AsInt64(); }
    int Sent(const std::string& path) { return shoptest::RequestsTo(*server, path); }
    // Takes the last history entry as the latest purchase. An empty history gives an empty string,
    // which keeps the index Size() - 1 from being formed on zero and makes a comparison with an id
    // fail plainly.
    std::string LastBoughtAtServer() {
        const pf::JsonValue history = ServerState().Get("history");
        return history.Size() == 0 ? std::string() : history.At(history.Size() - 1).Get("pid").AsString();
    }
    // The shop state read from the server; its reply headers carry the
    // balances into the player record.
    void ReadProducts() {
        // The callback is what ends the wait. An ASSERT leaves just this helper when the wait runs
        // out: the failure is recorded, but the calling test goes on with its next line.
        bool done = false;
        ZuProductManager::Instance().UpdateAllProduct([&](const ProductApi::ProductAllResult*) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    // ASSERT macros cannot be used in a function that returns a value, so a missing id is reported
    // with EXPECT and an empty product is returned instead. That product is static, which keeps
    // the reference, and a pointer taken from it with &Row(id), valid after the return.
    const Product& Row(const std::string& id) {
        const Product* row = GameDB::product()->Find(id);
        EXPECT_NE(row, nullptr) << id;
        static const Product none;
        return row ? *row : none;
    }
    // Buys and answers each notice box with OK until the callback comes; none
    // when it does not come within the wait.
    std::optional<Result> Buy(const std::string& id, bool checkCurrency = true) {
        // Two layers with different meanings: the optional says whether the callback came at all,
        // and the pointer inside it may still be null. Callers that need the reply test both.
        std::optional<Result> got;
        const std::size_t before = box->shown.size();
        ZuPurchaseManager::Instance().PurchaseItem(&Row(id), [&](const Result& r) { got = r; }, checkCurrency);
        // Boxes shown before this purchase are left alone. With 3 boxes already recorded,
        // `answered` starts at 3 and the first one handled is the entry at index 3.
        std::size_t answered = before;
        StepUntil([&] {
            // The size is read again on each turn, so a box that a handler shows is picked up in
            // the same step. `answered` goes up before the handler runs, which keeps a box from
            // being answered twice.
            while (box->shown.size() > answered) {
                ++answered;
                // Boxes of other types, such as a yes/no offer or an error, stay unanswered. A
                // purchase that waits on one of those brings no callback here, and Buy then
                // returns an empty optional after the wait.
                if (box->shown[answered - 1].type == ZuE_MESSAGE_BOX_TYPE::OK && box->shown[answered - 1].handler)
                    box->shown[answered - 1].handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
            }
            return got.has_value();
        });
        return got;
    }

    // A component of the scene object made in SetUp. The fixture just points at it and does not
    // delete it.
    Box* box = nullptr;
};

TEST_F(PurchaseFlowTest, EachProductTakesTheRouteOfItsPromotionAndCurrencyAndIsDebitedOnce) {
    // Has to come before the first purchase: this read brings the balances into the player record,
    // and Buy runs with the client's currency check on.
    ReadProducts();
    struct Case {
        const char* id;
        const char* asset;
        std::int64_t debit; // what the server charged tells the route
        const char* why;
    };
    // At 1234.9 with 10 % off the price is 1111.41, charged as 1111. The 400 of own_sale fits a
    // list price of 500 less 20 %, where the global 10 % would have given 450. The debit thus
    // tells which promotion was applied.
    const Case cases[] = {
        {"char_3_gold", "GOLD", 800, "no promotion: the normal route at the list price"},
        {"gold_sale", "GOLD", 1111, "a global 10 % promotion: 1234.9 x 0.9 rounded down"},
        {"own_sale", "GOLD", 400, "the player's 20 % wins over a later global 10 %"},
        {"tour_item", "TOURNAMENT_POINT", 10, "the tournament shop"},
        {"tour_promo", "TOURNAMENT_POINT", 5, "a tournament product with a promotion goes the promotion route"},
        {"vote_item", "VOTE_STAMP", 2, "the vote shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The rows share one player, so balance and request count are taken afresh per row and
        // compared as differences. The three gold rows together take 800 + 1111 + 400 = 2311.
        const std::int64_t before = ServerBalance(c.asset);
        const std::int64_t requests = ServerRequests();
        const auto got = Buy(c.id);
        ASSERT_TRUE(got.has_value());
        // The first test is for a reply object, the second for the part that says what was
        // granted. A callback with either missing does not count as a purchase.
        ASSERT_TRUE(*got && (*got)->provideResult);
        EXPECT_EQ(ServerRequests(), requests + 1);
        EXPECT_EQ(ServerBalance(c.asset), before - c.debit);
        // A right debit could still belong to the wrong product, so the id in the server's history
        // is compared as well.
        EXPECT_EQ(LastBoughtAtServer(), c.id);
    }
    // Read after the loop, so it also shows that the vote purchase, which follows the tournament
    // ones, left the title in place.
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->researcherTitleCode, 5) << "the tournament shop's title";
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->gold, ServerBalance("GOLD")) << "the reply headers' balances";
    EXPECT_TRUE(ZuPlayerInfo::Get().IsOwnCharacter(Duskwarden::Model::ZuE_CharacterClass(3), true))
        << "the character list read again after a character purchase";
}

// Runs the currency check directly for each currency, then at the exact limit, and last through
// Purchase to show that a refusal stops before the server.
TEST_F(PurchaseFlowTest, AShortageShowsItsBoxAndSendsNothing) {
    // A currency the shop sells offers its page: OK opens it.
    struct Case {
        PurchaseMethod method;
        const char* alert;
        bool offersShop;
        ZuE_UI_PART page;
    };
    const Case cases[] = {
        {PurchaseMethod::GEM, "보석부족", true, ZuE_UI_PART::L_Shop_IAP},
        {PurchaseMethod::GOLD, "금화부족", true, ZuE_UI_PART::L_Shop_IAP},
        {PurchaseMethod::CREDIT, "크레딧부족", true, ZuE_UI_PART::L_Shop_IAP},
        {PurchaseMethod::EXPERIMENT_MEMORY, "SB_IP_21", true, ZuE_UI_PART::L_Shop_Item},
        {PurchaseMethod::VORNPOINT, "포인트부족", false, ZuE_UI_PART::None},
        {PurchaseMethod::VOTE_STAMP, "VOTE_VOTE_STAMP_LACK_POPUP", false, ZuE_UI_PART::None},
        {PurchaseMethod::LABYRINTH_POINT, "PVE_LACKING_POINT_POPUP_LABEL_01", false, ZuE_UI_PART::None},
    };
    // The amount of a million has to lie above what the fresh player holds in each of these
    // currencies, or a row would pass the check and show no box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert);
        // Back to the lobby before each row. The row before may have moved to the shop, and
        // without this a row whose OK did nothing could still find itself on the right scene.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        EXPECT_FALSE(ZuPurchaseManager::Instance().CheckAssetCurrency(c.method, 1'000'000));
        const Box::Shown& shown = box->Last();
        EXPECT_EQ(shown.message, LocalizationDB::Dynamic(c.alert));
        if (c.offersShop) {
            EXPECT_EQ(shown.type, ZuE_MESSAGE_BOX_TYPE::YES_NO);
            EXPECT_EQ(shown.ok, LocalizationDB::Dynamic("구매하기"));
            EXPECT_EQ(shown.cancel, LocalizationDB::Dynamic("취소"));
            EXPECT_EQ(shown.title, LocalizationDB::Dynamic("알림"));
            // The page is opened by the box's handler, so the scene and part are looked at after
            // the answer.
            box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
            EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Shop);
            EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), c.page);
        } else {
            // With no page to offer there is nothing to choose: one OK button and an empty title.
            EXPECT_EQ(shown.type, ZuE_MESSAGE_BOX_TYPE::OK);
            EXPECT_EQ(shown.title, "");
        }
    }
    // A product without a currency has no balance to compare with, so the amount does not matter.
    EXPECT_TRUE(ZuPurchaseManager::Instance().CheckAssetCurrency(PurchaseMethod::NONE, 1'000'000));
    // Exactly the balance is enough; one more is not.
    const std::int64_t gems = ZuPlayerInfo::Get().p_user()->gem;
    // Counting the boxes shows that a check that passes is also silent. With 500 gems, for
    // example, 500 passes without a box and 501 is refused.
    const std::size_t boxes = box->shown.size();
    EXPECT_TRUE(ZuPurchaseManager::Instance().CheckAssetCurrency(PurchaseMethod::GEM, gems));
    EXPECT_EQ(box->shown.size(), boxes);
    EXPECT_FALSE(ZuPurchaseManager::Instance().CheckAssetCurrency(PurchaseMethod::GEM, gems + 1));

    // Through the entry: nothing reaches the server.
    Scenario("lobby");
    // Works on a copy, since Row hands out a const reference into the shared table. The price is a
    // float, which holds whole numbers exactly up to 16,777,216, so gems + 1 stays one above the
    // balance for any smaller count.
    const Product pricey = [&] {
        Product p = Row("char_3_gem");
        p.price = static_cast<float>(gems + 1);
        return p;
    }();
    // The callback itself is the failure: if the purchase got through, ADD_FAILURE would mark the
    // test. The count can be compared with 0 because this player has bought nothing before.
    ZuPurchaseManager::Instance().Purchase(&pricey, [](const Result&) { ADD_FAILURE(); }, true);
    EXPECT_EQ(ServerRequests(), 0);
    // A store product is not bought here.
    ZuPurchaseManager::Instance().Purchase(&Row("gem_store"), [](const Result&) { ADD_FAILURE(); }, true);
    // Compared with the key itself and not with a looked-up text, unlike the shortage messages
    // above.
    EXPECT_EQ(box->Last().message, "try_to_pay_IAP_popup_shop");
    EXPECT_EQ(ServerRequests(), 0);
}

// A cosmetic the player puts on (an announcer, a lantern) is offered to be put
// on at once: yes sends its in-use flag once and the goods service holds it in
// use; no sends nothing and says where to change it later.
TEST_F(PurchaseFlowTest, ASwitchableGoodsBoughtOffersToPutItOnAndYesSendsItsFlagOnce) {
    // The checks below look goods up through the inventory manager, so one is made if signing in
    // has not left one.
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    if (!player.p_invenManager) player.p_invenManager = std::make_shared<ZuInvenManager>();
    const struct {
        const char* id;
        GoodsType type;
        const char* subType;
        ZuE_MESSAGE_BOX_CONFIRM_TYPE answer;
        int flagsSent;
    } cases[] = {
        {"lantern_01_gold", GoodsType::LANTERN, "LANTERN_01", ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK, 1},
        {"announce_01_gold", GoodsType::ANNOUNCE, "ANNOUNCE_01", ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const int flagsBefore = Sent("/inven/updateActive");
        const std::size_t boxes = box->shown.size();
        bool bought = false;
        // Called directly and not through Buy, which would answer OK boxes by itself. Here each
        // box must stay open until it has been examined.
        ZuPurchaseManager::Instance().PurchaseItem(&Row(c.id), [&](const Result&) { bought = true; }, true);
        ASSERT_TRUE(StepUntil([&] { return box->shown.size() > boxes; }));
        EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::YES_NO) << "the offer to put it on";
        EXPECT_NE(box->Last().message.find("변경하겠습니까?"), std::string::npos) << box->Last().message;
        // The callback has run by the time the offer is on screen, so it does not wait for the
        // player's yes or no.
        EXPECT_TRUE(bought);
        const InvenGoods* held = player.p_invenManager->GetInvenGoods(c.type, c.subType);
        ASSERT_NE(held, nullptr) << "the goods granted are held";
        EXPECT_NE(held->num, 0) << "numbered by the server";
        box->AnswerLast(c.answer);
        // Both ways end in one OK box: the change made, or where to make it.
        ASSERT_TRUE(StepUntil([&] { return box->shown.size() > boxes + 1; }));
        EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK);
        EXPECT_EQ(Sent("/inven/updateActive"), flagsBefore + c.flagsSent);
        // Looked up again instead of reusing the pointer from before the answer, because the entry
        // may have been replaced when the flag was changed.
        held = player.p_invenManager->GetInvenGoods(c.type, c.subType);
        ASSERT_NE(held, nullptr);
        // Row by row: the lantern was answered with OK, so one request was sent and it is in use;
        // the announcer was cancelled, so none was sent and it is held but not in use.
        EXPECT_EQ(held->isActivated, c.flagsSent == 1);
    }
}

TEST_F(PurchaseFlowTest, ALostReplyShowsTheFailureSendsOnceAndTheReReadShowsWhatTheServerDid) {
    // The drop is set before the purchase, and the gems are read after ReadProducts but before
    // buying, so the later debit of 40 is measured from the right figure.
    Scenario("store", /*drop=*/true);
    ReadProducts();
    const std::int64_t gems = ServerBalance("GEM");
    int refreshed = 0;
    ZuPurchaseManager::Instance().onRefresh.Add([&] { ++refreshed; });
    std::vector<std::string> failed;
    const pf::EventToken watch =
        ZuPurchaseManager::Instance().onPurchaseFailed.Add([&](const std::string& id) { failed.push_back(id); });
    bool called = false;
    // Not bought through Buy, since that helper waits for the callback, and here the callback must
    // stay away.
    ZuPurchaseManager::Instance().PurchaseItem(&Row("char_3_gem"), [&](const Result&) { called = true; }, true);
    // Waits for the error type and not for any box, so an ordinary notice would not end the wait
    // early. The recorded messages are printed if it runs out.
    ASSERT_TRUE(StepUntil([&] {
        return !box->shown.empty() && box->Last().type == ZuE_MESSAGE_BOX_TYPE::ERROR_OK;
    })) << testing::PrintToString(box->Messages());
    ZuPurchaseManager::Instance().onPurchaseFailed.Remove(watch);
    EXPECT_EQ(failed, std::vector<std::string>{"char_3_gem"}) << "a screen waiting on the callback hears of it once";
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("실패"));
    // The failure box can be up before the re-reads have finished, so they need a wait of their
    // own. Both must be in before the player record is compared.
    ASSERT_TRUE(StepUntil([&] { return refreshed >= 2; })) << "the products and the owned goods read again";
    EXPECT_FALSE(called) << "a failed purchase never calls back";
    EXPECT_EQ(ServerRequests(), 1) << "never resent";
    // Starting from 1000 gems the server must hold 960. A second charge would show as 920, and a
    // resend as a request count of 2.
    EXPECT_EQ(ServerBalance("GEM"), gems - 40) << "debited once";
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->gem, gems - 40) << "the re-read's balances";
    EXPECT_TRUE(ZuPlayerInfo::Get().IsOwnCharacter(Duskwarden::Model::ZuE_CharacterClass(3), true))
        << "owned on the re-read";
}

TEST_F(PurchaseFlowTest, AOnceOnlyProductIsRefusedTheSecondTimeAndChargedOnce) {
    Scenario("store");
    ReadProducts();
    // This first purchase succeeds and is paid for. The gem balance is taken after it, so the
    // figure must not move again for the rest of the test.
    ASSERT_TRUE(Buy("skin_00102_gem").has_value());
    const std::int64_t gems = ServerBalance("GEM");
    bool called = false;
    // The server is the guard of a repeated purchase, so the client's own
    // check is left out to reach it.
    ZuPurchaseManager::Instance().PurchaseItem(&Row("skin_00102_gem"), [&](const Result&) { called = true; }, false);
    // First make certain that the second request arrived. Otherwise a refusal made by the client
    // alone could pass for the server's.
    ASSERT_TRUE(StepUntil([&] { return ServerRequests() == 2; }));
    const std::string refusal = LocalizationDB::Dynamic("이미 구매했습니다");
    // The first purchase may have left boxes in the list, so the wait looks for the refusal's text
    // and not just for a box being there.
    EXPECT_TRUE(StepUntil([&] { return !box->shown.empty() && box->Last().message == refusal; }))
        << testing::PrintToString(box->Messages());
    EXPECT_FALSE(called);
    EXPECT_EQ(ServerBalance("GEM"), gems);
}

// The slash becomes %2F, the question mark %3F and the percent sign %25. Left as it is, "a/b?c%d"
// would split into two segments and a query. The slashes before the 1 and the 2 of the promotion
// path are real separators and stay.
TEST_F(PurchaseFlowTest, AnIdWithReservedCharactersIsOnePathSegment) {
    EXPECT_NE(ProductApi::PurchasePath("a/b?c%d").find("/products/purchase/normal/a%2Fb%3Fc%25d"), std::string::npos);
    EXPECT_NE(ProductApi::PromotionPurchasePath("a/b", 1, 2).find("/products/purchase/promotion/a%2Fb/1/2"),
              std::string::npos);
    EXPECT_NE(ProductApi::DailyPurchasePath("x?y").find("/products/purchase/daily/x%3Fy"), std::string::npos);
    // The round trip shows the other half: the server decodes the segment back to exactly the id
    // that was bought.
    ReadProducts();
    ASSERT_TRUE(Buy("a/b?c%d").has_value());
    EXPECT_EQ(LastBoughtAtServer(), "a/b?c%d");
}

TEST_F(PurchaseFlowTest, ADailyDealIsBoughtOnceADayThenTheListIsReadAgainBeforeTheRefreshAndTheCallback) {
    // Ties the product name DALIY_GOLD_1000 to the id daily_gold, which the name-based check near
    // the end needs. The element's spelling has to match the enumerator.
    const std::string xml = R"(<ProductData><DALIY_GOLD_1000 ProductId="daily_gold" ResourceType="Sprite" )"
                            R"(ResourceName="Gold" Atlas="LobbyUI_4th"/></ProductData>)";
    // Answers for ProductData.xml and reports other names as not found. The text is captured by
    // reference, so the hook must be taken off while `xml` still lives, as the last lines do.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [&xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "ProductData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    // Reads through the hook, hence after it is set. The same call at the end, with the hook gone,
    // drops this row again.
    Duskwarden::Model::ZuProductConfig::LoadData();
    ReadProducts();
    bool listed = false;
    DailyApi::RequestAllDailyProduct([&](const DailyApi::DailyProductResult&) { listed = true; });
    ASSERT_TRUE(StepUntil([&] { return listed; }));
    const auto& deals = ZuProductManager::Instance().GetDailyProductList();
    ASSERT_EQ(deals.size(), 1u);
    // A copy, because buying reads the list again and a reference into the old one could be left
    // dangling.
    const Duskwarden::Model::UserDailyProduct deal = deals[0];

    // The names are added as the events happen, so one comparison covers both that each came once
    // and which came first.
    std::vector<std::string> order;
    ZuPurchaseManager::Instance().onRefresh.Add([&] { order.push_back("refresh"); });
    const std::int64_t gold = ServerBalance("GOLD");
    ZuPurchaseManager::Instance().Purchase(&deal, [&](const Result&) { order.push_back("callback"); }, true);
    const std::string success = LocalizationDB::Dynamic("상품 구매 성공");
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty() && box->Last().message == success; }));
    EXPECT_TRUE(order.empty()) << "both wait for the box";
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(order, (std::vector<std::string>{"refresh", "callback"}));
    EXPECT_EQ(ServerBalance("GOLD"), gold - 10);
    // No StepUntil stands between the answer and this line, so the list must have been read again
    // by the time the box was closed.
    EXPECT_FALSE(ZuProductManager::Instance().IsPurchasableDailyItem("daily_gold"));

    // The item cards' check refuses it now, before any league rule.
    std::optional<bool> answer;
    ZuProductManager::Instance().ProgressPurchasable(Duskwarden::Model::ProductName::DALIY_GOLD_1000,
                                                     [&](bool a) { answer = a; });
    // The optional tells "no answer yet" from "no". Nothing is stepped here, so the answer has to
    // come within the call.
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("하루에 한번만 구매가능한 상품입니다."));
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
    Duskwarden::Model::ZuProductConfig::LoadData();
}

// A reroll replaces the deal with the server's next draw, the held list
// before the callback, up to the deal's limit; past it nothing is sent.
TEST_F(PurchaseFlowTest, ARerollReplacesTheDealUpToItsLimitAndThenSendsNothing) {
    bool listed = false;
    DailyApi::RequestAllDailyProduct([&](const DailyApi::DailyProductResult&) { listed = true; });
    ASSERT_TRUE(StepUntil([&] { return listed; }));
    ASSERT_EQ(ZuProductManager::Instance().GetDailyProductList().size(), 1u);
    // A copy again, as each round replaces the held list. The loop refreshes it from the new list
    // so that the next request carries the current count.
    Duskwarden::Model::UserDailyProduct deal = ZuProductManager::Instance().GetDailyProductList()[0];
    ASSERT_EQ(deal.productId, "daily_gold");
    ASSERT_EQ(deal.reRollMaxCount, 3);
    // Matched by prefix, so the count takes in each path that goes on after this start.
    const auto rerollsSent = [&] {
        return shoptest::RequestsTo(*server, "/dailyProduct/reroll/", shoptest::PathMatch::Prefix);
    };
    for (int round = 1; round <= deal.reRollMaxCount; ++round) {
        SCOPED_TRACE(round);
        // Filled inside the callback on purpose. Reading the list after the wait would also pass
        // if it were replaced after the callback.
        std::optional<std::string> heldAtCallback;
        ZuProductManager::Instance().RequestReRollProduct(deal, [&](const DailyApi::DailyProductResult& result) {
            // In a lambda an ASSERT leaves just the lambda. `heldAtCallback` then stays empty and
            // the wait below fails the test.
            ASSERT_EQ(result.allDailyProducts.size(), 1u);
            heldAtCallback = ZuProductManager::Instance().GetDailyProductList().at(0).productId;
        });
        ASSERT_TRUE(StepUntil([&] { return heldAtCallback.has_value(); }));
        EXPECT_EQ(*heldAtCallback, "daily_em") << "the list is replaced before the callback";
        deal = ZuProductManager::Instance().GetDailyProductList()[0];
        // The count runs 1, 2, 3 over the rounds, so after the loop the deal stands at its limit
        // of 3.
        EXPECT_EQ(deal.rerollCount, round);
        EXPECT_EQ(deal.idx, 2) << "the deal keeps its entry";
    }
    EXPECT_EQ(rerollsSent(), 3);
    bool called = false;
    // The fourth try, at 3 of 3. The list request after it serves as a marker: by the time it has
    // been answered, a reroll sent before it would have had its chance to arrive.
    ZuProductManager::Instance().RequestReRollProduct(deal, [&](const DailyApi::DailyProductResult&) { called = true; });
    listed = false;
    DailyApi::RequestAllDailyProduct([&](const DailyApi::DailyProductResult&) { listed = true; });
    ASSERT_TRUE(StepUntil([&] { return listed; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(rerollsSent(), 3) << "a used-up deal is not sent";
}

// --- price texts and the pre-purchase checks (no server needed) ---

Product Priced(PurchaseMethod method, float price, float storePrice = 0.0f) {
    // Sets both prices, since the two kinds of product read different fields: `price` for an
    // in-game currency and `mobileChinaPrice` for a store product.
    Product p("priced", std::nullopt);
    p.purchaseMethod = method;
    p.price = price;
    p.mobileChinaPrice = storePrice;
    return p;
}

// Off(0) is a promotion that is present but takes nothing off, which is a different input from
// having no promotion.
Duskwarden::Model::Promotion Off(int percent) {
    Duskwarden::Model::Promotion p("priced");
    p.discountPercent = percent;
    return p;
}

TEST(ProductPriceTexts, AreWholeNumbersAndTheStorePriceIgnoresPromotions) {
    struct Case {
        Product product;
        std::optional<Duskwarden::Model::Promotion> promotion;
        std::string text;
    };
    // The fraction is cut, not rounded: 1234.9 gives 1234, and 1111.41 after 10 % gives 1111. The
    // store price stays 30 under a 50 % promotion. Its literal is in two pieces because a hex
    // escape would otherwise take in the digits 3 and 0.
    const Case cases[] = {
        {Priced(PurchaseMethod::GOLD, 1234.9f), std::nullopt, "1234"},
        {Priced(PurchaseMethod::GOLD, 1234.9f), Off(10), "1111"},
        {Priced(PurchaseMethod::GEM, 1234.9f), Off(0), "1234"},
        {Priced(PurchaseMethod::IAP, 0.0f, 30.0f), std::nullopt, "\xEF\xBF\xA5" "30"},
        {Priced(PurchaseMethod::IAP, 0.0f, 30.0f), Off(50), "\xEF\xBF\xA5" "30"},
    };
    pf::Engine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZuProductManager::Instance().GetLocalizedPrice(c.product, c.promotion), c.text);
    }
}

// Runs without a server: league, membership and clock are all set by hand. The engine is a member,
// so it exists before SetUp and outlives TearDown.
class MembershipCapTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFeaturesShop();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
    }
    // The player record is shared, so the league and membership set here must not reach the next
    // test.
    void TearDown() override { ZuPlayerInfo::Clear(); }
    void League(int league) {
        Duskwarden::Model::User user;
        user.league = static_cast<Duskwarden::Model::League>(league);
        ZuPlayerInfo::Get().UpdateUserData(user);
    }
    // Takes fractions of a day, and counts from the current clock. Under the standing clock of the
    // test the time left is therefore exactly what was asked for.
    void ReviveMembershipEndingIn(double days) {
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        if (!player.p_invenManager) player.p_invenManager = std::make_shared<ZuInvenManager>();
        Duskwarden::Model::InvenGoods membership(Duskwarden::Model::GoodsType::MEMBERSHIP, "REVIVE", 1);
        membership.expireDtm = pf::DateTime::Now().AddDays(days);
        player.p_invenManager->Update(membership, false);
    }
    // Nothing is stepped, so an empty result means that the check did not answer within the call.
    // The rows compare with a filled optional and so demand an immediate answer as well as the
    // right one.
    std::optional<bool> Progress(Duskwarden::Model::ProductName name) {
        std::optional<bool> answer;
        ZuProductManager::Instance().ProgressPurchasable(name, [&](bool a) { answer = a; });
        return answer;
    }

    pf::Engine engine;
    Box* box = nullptr;
};

TEST_F(MembershipCapTest, AReviveMembershipMayBeExtendedBelowSeventyDaysOnly) {
    using Duskwarden::Model::ProductName;
    League(30); // a carnivorous league: the assistant items are on sale
    // The clock stands still, so the 70 days are met to the tick.
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(1767225600000)); // 2026-01-01
    const double second = 1.0 / 86400;
    // The product adds 30 days and the sum must stay under 70. With 40 left it comes to 70 and is
    // refused, one second less is allowed, and 39.9 gives 69.9 and is allowed.
    const struct {
        const char* what;
        double daysLeft;
        bool allowed;
    } rows[] = {
        {"40 + 30 days reach 70 exactly", 40.0, false},
        {"a second past", 40.0 + second, false},
        {"a second short", 40.0 - second, true},
        {"well short", 39.9, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::size_t boxes = box->shown.size();
        ReviveMembershipEndingIn(row.daysLeft);
        EXPECT_EQ(Progress(ProductName::REVIVE_1000), std::optional<bool>(row.allowed));
        if (row.allowed) {
            EXPECT_EQ(box->shown.size(), boxes);
        } else {
            // A refusal shows exactly one box. An allowed row shows none, so the caller can go on
            // without a stray message.
            ASSERT_EQ(box->shown.size(), boxes + 1);
            EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("최대 70일을 초과하여 구매할 수 없습니다."));
            EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
        }
    }
    const std::size_t boxes = box->shown.size();

    // In a herbivore league one box only, whatever the membership says.
    League(5);
    // Forty days left would break the cap too. A second box would appear here if the league's
    // refusal did not end the check.
    ReviveMembershipEndingIn(40.0);
    EXPECT_EQ(Progress(ProductName::REVIVE_1000), std::optional<bool>(false));
    EXPECT_EQ(box->shown.size(), boxes + 1);
    // The boosters are the other way round.
    EXPECT_EQ(Progress(ProductName::LEAGUE_RANK_BOOSTER_GAME_10), std::optional<bool>(true));
    // The same booster asked for in the other league, so the answer changes with the league alone.
    League(30);
    EXPECT_EQ(Progress(ProductName::LEAGUE_RANK_BOOSTER_GAME_10), std::optional<bool>(false));
}

} // namespace

namespace {

TEST(PurchaseReply, WithoutAProvideResultChangesNothing) {
    pf::Engine engine;
    ZuPurchaseManager& purchases = ZuPurchaseManager::Instance();
    int refreshed = 0;
    purchases.onRefresh.Add([&] { ++refreshed; });
    bool called = false;
    // Carries an asset part but no provide result, to show that other parts of a reply being
    // present is not enough for it to be processed.
    ProductApi::PurchaseResult empty;
    empty.userAsset = Duskwarden::Model::UserAsset{};
    purchases.PurchasedResultProcess("any", std::nullopt, empty, 7, [&](const Result&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(refreshed, 0);
    EXPECT_TRUE(purchases.GetTodayPurchaseHistory().empty());
    // Nobody has signed in here, so the user may be missing. It is tested first, and the 7 passed
    // in above is the title that must not turn up.
    EXPECT_FALSE(ZuPlayerInfo::Get().p_user() && ZuPlayerInfo::Get().p_user()->researcherTitleCode == 7)
        << "not even the title of a tournament reply";
}

} // namespace
