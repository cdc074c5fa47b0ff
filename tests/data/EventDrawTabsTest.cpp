// The event draw and the pick-up event as the player state answers them,
// and the research draws' screen that the UI manager opens on their tabs
// once the data module is registered.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuTimer.h"
#include "core/ui/ZuUIManager.h"
#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr std::int64_t kSaleBeginMs = 1767225600000; // 2026-01-01 00:00
constexpr std::int64_t kSaleEndMs = kSaleBeginMs + 7 * 86400000LL;

// A product table with the event draw's row for the sale week, and the
// draw's product unless `withProduct` is false, sold under that purchase
// condition.
std::shared_ptr<ProductDB> EventDrawTable(bool withProduct, int purchaseCondition = 0) {
    std::string products = R"([{"pid":"roulette_vp_1","pm":4,"pri":100,"gs":{"c":"15-VORNPOINT_ROULETTE","a":1}})";
    if (withProduct)
        products += R"(,{"pid":"roulette_event_1","pm":3,"pri":90,"pc":)" + std::to_string(purchaseCondition) +
                    R"(,"pcn":0,"gs":{"c":"15-EVENT_ROULETTE","a":1}})";
    products += "]";
    const std::string roulettes = R"([{"t":"EVENT_ROULETTE","ad":false,"sd":)" + std::to_string(kSaleBeginMs) +
                                  R"(,"ed":)" + std::to_string(kSaleEndMs) +
                                  R"(,"pmf":[{"key":{"c":"1-GOLD","a":10},"value":1.0}]}])";
    return std::make_shared<ProductDB>(
        pf::FromJson<ProductDB::Model>(R"({"products":)" + products + R"(,"roulettes":)" + roulettes + "}"));
}

std::vector<PickUpApi::PickUpEvent> PickUpEndingAt(std::int64_t endMs) {
    PickUpApi::PickUpEvent event;
    event.json = pf::JsonValue::Parse(R"({"eventId":1,"endDtm":)" + std::to_string(endMs) + "}");
    return {event};
}

class EventDrawTabsTest : public ::testing::Test {
protected:
    EventDrawTabsTest() {
        dwtest::StartInEmptyScene();
        RegisterData();
        ZuPlayerInfo::Create();
        At(kSaleBeginMs + 86400000LL);
    }
    ~EventDrawTabsTest() override { GameDB::Clear(); }

    // The device clock and the server's last time at this instant; the
    // device sits in Korea's zone, so Korea time and local time agree.
    void At(std::int64_t ms) {
        clock.Set(pf::DateTime::FromUnixTimeMilliseconds(ms));
        ZuTimer::SetServerTime();
    }
    ZuE_UI_PART OpenedTab(ZuE_UI_PART requested) {
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        ui.ChangeScene(ZuE_UI_SCENE::L_Technology, requested);
        return ui.p_curUIPart();
    }
    ZuPlayerInfo& player() { return *ZuPlayerInfo::Instance(); }

    dw::test::CapturedLog log; // holds the engine
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()};
    pf::ManualWallClock clock{pf::DateTime::FromUnixTimeMilliseconds(kSaleBeginMs)};
};

TEST_F(EventDrawTabsTest, TheEventDrawIsActiveWhileItsProductIsOnSale) {
    EXPECT_FALSE(player().IsActiveEventGacha()) << "no product table";
    const struct {
        const char* what;
        bool withProduct;
        std::int64_t atMs;
        bool active;
    } table[] = {
        {"within the sale week", true, kSaleBeginMs + 86400000LL, true},
        {"at the sale's start", true, kSaleBeginMs, false},
        {"after the sale", true, kSaleEndMs + 1000, false},
        {"a draw row without its product", false, kSaleBeginMs + 86400000LL, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        GameDB::set_product(EventDrawTable(row.withProduct));
        At(row.atMs);
        EXPECT_EQ(player().IsActiveEventGacha(), row.active);
    }
    // A draw sold only a number of times, none left of them.
    GameDB::set_product(EventDrawTable(true, 4));
    At(kSaleBeginMs + 86400000LL);
    EXPECT_FALSE(player().IsActiveEventGacha()) << "a limit of no purchases";
}

// During the event the research draws open on the event tab, and on the
// pick-up tab when that one is asked for; after it they fall through to
// the tabs that always exist.
TEST_F(EventDrawTabsTest, DuringTheEventTheResearchDrawsOpenItsEventAndPickUpTabs) {
    GameDB::set_product(EventDrawTable(true));
    player().p_pickUpEvents = PickUpEndingAt(kSaleEndMs);
    ASSERT_TRUE(player().IsActiveEventGacha());
    ASSERT_TRUE(player().IsActiveConfirmedPickUpEvent());

    EXPECT_EQ(OpenedTab(ZuE_UI_PART::None), ZuE_UI_PART::L_Technology_Event);
    EXPECT_EQ(OpenedTab(ZuE_UI_PART::L_Technology_Event), ZuE_UI_PART::L_Technology_Event);
    EXPECT_EQ(OpenedTab(ZuE_UI_PART::L_Technology_ConfirmedPickUp), ZuE_UI_PART::L_Technology_ConfirmedPickUp);

    At(kSaleEndMs + 1000); // the draw's sale is over; the pick-up, on the device clock, is too
    EXPECT_EQ(OpenedTab(ZuE_UI_PART::None), ZuE_UI_PART::L_Technology_VornPoint);
    player().p_pickUpEvents = PickUpEndingAt(kSaleEndMs + 86400000LL);
    EXPECT_EQ(OpenedTab(ZuE_UI_PART::None), ZuE_UI_PART::L_Technology_ConfirmedPickUp)
        << "the pick-up alone still runs";
}

} // namespace
