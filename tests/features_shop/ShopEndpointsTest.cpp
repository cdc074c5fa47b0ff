// The shop's endpoint builders against the development server: a coupon code
// the player typed reaches the server as that one code whatever characters it
// holds, a promotion purchase is a POST without a body, and the daily deals'
// requests keep the product manager's list on a refused reroll and fill it
// for the user the path names.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ZuUIManager.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "net/api/DailyApi.h"
#include "net/api/ProductApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/lib/Json.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

using EndpointBox = dwtest::RecordingMessageBox;

class ShopEndpointsTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesShop();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<EndpointBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        SignInFreshUser();
    }

    pf::JsonValue StoreState() {
        return pf::JsonValue::Parse(
            dwtest::DevControl(*server, "/_dev/store/state?userNum=" + std::to_string(userNum)));
    }
    std::vector<std::string> Deals() {
        std::vector<std::string> ids;
        for (const auto& deal : ZuProductManager::Instance().GetDailyProductList()) ids.push_back(deal.productId);
        return ids;
    }
    bool BoxShown(const std::string& message) {
        for (const auto& shown : box->shown)
            if (shown.message == message) return true;
        return false;
    }
    // The server's log entry of the last request to that path.
    pf::JsonValue LastRequestTo(const std::string& path) {
        const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        pf::JsonValue found;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) found = all.At(i);
        return found;
    }

    EndpointBox* box = nullptr;
};

TEST_F(ShopEndpointsTest, ACouponCodeReachesTheServerAsThatOneCode) {
    struct Case {
        const char* code;
        bool accepted;
    };
    // None of these may add a query, a fragment, another path segment or
    // climb out of the coupon path; "%41" must not turn into "A".
    const std::vector<Case> cases = {
        {"A/B?C#D%41..E", true}, {"..", false}, {".", false}, {"x?y=1#z", false},
        {"50%", false},          {"a/../b", false}, {"%41", false}, {"쿠폰 코드", false},
    };
    std::vector<std::string> sent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::optional<pf::JsonValue> reply;
        bool refused = false;
        const std::size_t boxes = box->shown.size();
        RequestDelegate::request<pf::JsonValue>(
            ProductApi::Coupon(c.code),
            [&](std::optional<RequestDelegateError> error, std::optional<pf::JsonValue> result) {
                if (error)
                    refused = true;
                else
                    reply = result;
            });
        ASSERT_TRUE(StepUntil([&] { return reply.has_value() || refused || box->shown.size() > boxes; }));
        sent.push_back(c.code);
        EXPECT_EQ(reply.has_value(), c.accepted);
        if (reply) {
            EXPECT_EQ(reply->Get("couponCode").AsString(), c.code);
        }
        if (!c.accepted) {
            EXPECT_TRUE(BoxShown("유효하지 않은 쿠폰 번호입니다."));
        }
    }
    const pf::JsonValue received = StoreState().Get("couponRequests");
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < received.Size(); ++i) seen.push_back(received.At(i).AsString());
    EXPECT_EQ(seen, sent);

    // A coupon is used up by its first use.
    RequestDelegate::request<pf::JsonValue>(ProductApi::Coupon("A/B?C#D%41..E"),
                                            [](std::optional<RequestDelegateError>, std::optional<pf::JsonValue>) {});
    EXPECT_TRUE(StepUntil([&] { return BoxShown("이미 사용한 쿠폰입니다."); }));
}

TEST_F(ShopEndpointsTest, APromotionPurchaseIsAPostWithoutABodyAndADailyPurchaseEndsInItsId) {
    struct Case {
        std::function<ProductApi::RequestPtr()> send;
        std::string path;
        std::string method;
    };
    const std::vector<Case> cases = {
        {[] { return ProductApi::purchasePromotion("gold_sale", 1, 11); }, "/products/purchase/promotion/gold_sale/1/11",
         "POST"},
        {[] { return ProductApi::purchaseDaily("daily_gold"); }, "/products/purchase/daily/daily_gold", "GET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        bool answered = false;
        RequestDelegate::request<ProductApi::PurchaseResult>(
            c.send(), [&](std::optional<RequestDelegateError> error, std::optional<ProductApi::PurchaseResult>) {
                EXPECT_FALSE(error.has_value());
                answered = true;
            });
        ASSERT_TRUE(StepUntil([&] { return answered; }));
        const pf::JsonValue seen = LastRequestTo(c.path);
        ASSERT_TRUE(seen.IsObject()) << "no request to the path";
        EXPECT_EQ(seen.Get("method").AsString(), c.method);
        EXPECT_EQ(seen.Get("bodyLength").AsInt64(), 0);
    }
    EXPECT_EQ(StoreState().Get("history").Size(), 2u);
}

// A refused reroll (no deal of that product, or another user's number)
// leaves the held deals and calls nothing back.
TEST_F(ShopEndpointsTest, ARefusedRerollKeepsTheHeldDealsAndCallsNothing) {
    bool listed = false;
    DailyApi::RequestAllDailyProduct([&](const DailyApi::DailyProductResult&) { listed = true; });
    ASSERT_TRUE(StepUntil([&] { return listed; }));
    const std::vector<std::string> held = Deals();
    ASSERT_EQ(held, (std::vector<std::string>{"daily_gold"}));

    struct Case {
        const char* name;
        std::int64_t user; // 0: the signed-in user's own form
        const char* productId;
    };
    const std::vector<Case> cases = {
        {"no such deal", 0, "no_such_deal"},
        {"another user's number", userNum + 1000, "daily_gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->shown.clear();
        bool called = false;
        const auto callback = [&](const DailyApi::DailyProductResult&) { called = true; };
        if (c.user)
            DailyApi::RequestReRollProduct(c.user, c.productId, callback);
        else
            DailyApi::RequestReRollProduct(c.productId, callback);
        // The box comes from the reply's handling, in the step that would
        // have called back.
        ASSERT_TRUE(StepUntil([&] { return BoxShown("해당 유저의 상품이 아닙니다"); }));
        EXPECT_FALSE(called);
        EXPECT_EQ(Deals(), held);
    }
    EXPECT_EQ(StoreState().Get("daily").At(0).Get("rrc").AsInt64(), 0) << "nothing rerolled at the server";
}

TEST_F(ShopEndpointsTest, TheDailyDealsAreAskedForTheUserThePathNames) {
    EXPECT_NE(DailyApi::AllDailyProductPath(42).find("/dailyProduct/all/42"), std::string::npos);
    EXPECT_NE(DailyApi::ReRollProductPath(42, "a/b").find("/dailyProduct/reroll/42/a%2Fb"), std::string::npos);
    std::optional<std::size_t> got;
    DailyApi::RequestAllDailyProduct(userNum, [&](const DailyApi::DailyProductResult& r) {
        got = r.allDailyProducts.size();
    });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(Received("/dailyProduct/all/" + std::to_string(userNum)), 1);
    EXPECT_EQ(Deals(), (std::vector<std::string>{"daily_gold"})) << "kept before the callback";
}

} // namespace
