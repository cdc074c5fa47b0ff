// The season pass's progress cache against the development server, and the
// order the daily deals are kept in.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/records/ProductRecords.h"
#include "data/tables/ProductData.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "net/api/NetShopState.h"
#include "core/app/Roles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::UserDailyProduct;
using Duskwarden::Model::ZovuzaPassProgress;

// Sends pass progress requests through the manager singleton to the development server, then
// checks how the product manager orders daily deals that arrive through the network layer's slot.
// The fixture signs in a fresh user for each test, and Request() turns the manager's callback into
// a plain Answer. FailTheProgress() makes the server refuse that user's progress path, so a list
// that still arrives must have come from the cache. The deals test needs no server: it supplies
// its own product XML and unhooks the loader at the end.
class SeasonPassTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
    }
    void TearDown() override {
        // The failing path is kept by the server and not by the test, so it is replaced here,
        // before the base teardown, while server can still be asked.
        dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": ""})");
        RestSessionTest::TearDown();
    }
    // One request's answer: the list handed over (none) and whether an error came.
    struct Answer {
        std::optional<std::vector<ZovuzaPassProgress>> list;
        bool error = false;
        bool called = false;
    };
    // The callback writes to the local answer by reference. Passing waitForServer as false
    // therefore suits only a request that answers before it returns.
    Answer Request(bool force, bool waitForServer = true) {
        Answer answer;
        ZuZovuzaPassManager::Instance().RequestZovuzaPassProgress(
            [&answer](const std::vector<ZovuzaPassProgress>* list, const RequestDelegateError* error) {
                answer.called = true;
                // The list is copied, so the Answer does not depend on the manager's pointer. A
                // null pointer leaves the optional unset, which a test can tell from an empty
                // list.
                if (list) answer.list = *list;
                answer.error = error != nullptr;
            },
            force);
        if (waitForServer) {
            EXPECT_TRUE(StepUntil([&] { return answer.called; }));
        }
        return answer;
    }
    // The path ends in the user's number, so sign-in has to come first, as SetUp() sees to.
    void FailTheProgress() {
        dwtest::DevControl(*server, "/_dev/lobby/fail",
                           R"({"path": "/zovuza/pass/progress/all/)" + std::to_string(userNum) + R"("})");
    }
};

TEST_F(SeasonPassTest, AForcedRequestStoresEachEpisodeAndAnUnforcedOneAnswersFromTheCache) {
    const Answer first = Request(true);
    ASSERT_TRUE(first.list);
    ASSERT_EQ(first.list->size(), 1u);
    const ZovuzaPassProgress* episode = ZuZovuzaPassManager::Instance().GetProgress(3);
    ASSERT_NE(episode, nullptr);
    EXPECT_EQ(episode->point, 120);

    // With the server failing, the cache still answers at once.
    FailTheProgress();
    // No frame is stepped here: had the manager gone to the server, called would still be false.
    const Answer cached = Request(false, false);
    EXPECT_TRUE(cached.called) << "answered before any frame";
    ASSERT_TRUE(cached.list);
    EXPECT_EQ(cached.list->size(), 1u);
}

TEST_F(SeasonPassTest, AFailedRequestAnswersWithTheErrorAndKeepsTheCache) {
    // Fills the cache first, so that the failed request after it has something it could lose.
    ASSERT_TRUE(Request(true).list);
    FailTheProgress();
    const Answer failed = Request(true);
    EXPECT_TRUE(failed.error);
    EXPECT_FALSE(failed.list);
    EXPECT_NE(ZuZovuzaPassManager::Instance().GetProgress(3), nullptr);

    // The server is still failing, so the error below shows that the unforced request really went
    // out.
    ZuZovuzaPassManager::Instance().ClearCaching();
    const Answer empty = Request(false);
    EXPECT_TRUE(empty.error) << "an empty cache asks the server even without force";
}

TEST(DailyDealsTest, DealsAreKeptByTheirProductNameWithEqualNamesInReplyOrder) {
    pf::Engine engine;
    RegisterFeaturesShop();
    const std::string xml = R"(<ProductData>)"
                            R"(<GOLD_5600 ProductId="gold" ResourceType="Sprite" ResourceName="g" Atlas="a"/>)"
                            R"(<GEM_250 ProductId="gem" ResourceType="Sprite" ResourceName="e" Atlas="a"/>)"
                            R"(</ProductData>)";
    // The loader refers to the local xml, so it has to be removed before the test returns.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [&xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "ProductData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    Duskwarden::Model::ZuProductConfig::LoadData();
    auto deal = [](std::int64_t idx, const std::string& productId) {
        UserDailyProduct d;
        d.idx = idx;
        d.productId = productId;
        return d;
    };
    // Through the network layer's slot, as the daily-deals reply stores them.
    dw::RoleOf<dw::NetShopState>()->UpdateDailyProductList(
        {deal(1, "gem"), deal(2, "gold"), deal(3, "unnamed"), deal(4, "gold"), deal(5, "gem")});
    std::vector<std::int64_t> order;
    for (const UserDailyProduct& d : ZuProductManager::Instance().GetDailyProductList()) order.push_back(d.idx);
    // "gem" and "gold" get their names from the XML rows, while "unnamed" has no row and sorts
    // first. Gold (2, 4) precedes gem (1, 5), against both the reply and the alphabet, and each
    // pair keeps its reply order.
    EXPECT_EQ(order, (std::vector<std::int64_t>{3, 2, 4, 1, 5}));

    dw::RoleOf<dw::NetShopState>()->UpdateDailyProductList({deal(9, "gold")});
    EXPECT_EQ(ZuProductManager::Instance().GetDailyProductList().size(), 1u) << "a reply replaces the deals";
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
    Duskwarden::Model::ZuProductConfig::LoadData();
}

} // namespace
