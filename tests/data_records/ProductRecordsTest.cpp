// The shop's records: decoded from reply bodies (short keys, nulls, missing
// and unknown members), the marker and promotion time rules at the second
// they start and end on the device clock and on Korea time, the sale price,
// the event draw's purchase rule, the daily deal's presentation and the
// collection reward rule, with the tables and the shop played by doubles.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/ZuTimer.h"
#include "data/records/ModelRecords.h"
#include "data/records/ProductRecords.h"
#include "data/records/ProvideResult.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/RecordRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

// The tests decode shop records or fill them by hand, set a clock or a double, and check the rules
// just before, at and after their limits. Device rules read the wall clock, which ManualWallClock
// replaces; server rules read ZuTimer, which takes its time from that clock when SetServerTime is
// called, so the clock must be set first. EventRouletteTest extends the base fixture with a draw
// period and a purchase history that its tests change. Tables and shop are shared doubles, reset
// after each test.
constexpr std::int64_t kBeginMs = 1767225600000; // 2026-01-01 00:00 UTC
// One day of 86400000 ms later, so the period runs from 1 January 00:00 to 2 January 00:00 UTC.
constexpr std::int64_t kEndMs = kBeginMs + 86400000;
constexpr std::int64_t kKstMs = 9 * 3600000LL; // Korea time is the server time plus nine hours

// Makes the same conversion the decoder applies to epoch dates, so results can be compared
// directly. It depends on the local zone in force, so call it while the fixture's zone is set.
pf::DateTime Local(std::int64_t ms) { return pf::DateTime::FromUnixTimeMilliseconds(ms).ToLocalTime(); }

// Looks for a part of a line, so callers need not know the whole message. It searches everything
// captured so far and does not tell which call wrote the line.
bool Logged(const dw::test::CapturedLog& log, const std::string& text) {
    for (const std::string& line : log.Texts())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Log capture and the replaced device zone are members, so both are in force for the whole test
// body and for fixtures derived from this one.
class ProductRecordsTest : public ::testing::Test {
protected:
    // Some doubles hold lambdas that refer to the fixture or to locals of a test body, so they
    // must not stay installed for the next test.
    void TearDown() override { dwtest::RecordRoles().Reset(); }

    // Built by decoding rather than by setting fields, so that both dates are held in the device
    // zone like those of a real reply.
    static NewProduct Marker() {
        return pf::FromJson<NewProduct>(R"({"pid":"pack_starter","ty":3,"lt":2,"bdt":)" + std::to_string(kBeginMs) +
                                        R"(,"edt":)" + std::to_string(kEndMs) + "}");
    }

    dw::test::CapturedLog log;
    // The device zone is not UTC and not Korea, so a rule on the wrong clock
    // shows.
    pf::ScopedLocalTimeZone zone{pf::TimeZone::FixedOffset(pf::TimeSpan::FromHours(2), "UTC+2")};
};

// --- decoding ---

TEST_F(ProductRecordsTest, AProductRowDecodesItsShortKeysAndKeepsDefaultsForWhatItLacks) {
    const auto product = pf::FromJson<Product>(
        R"({"pid":"ev_roulette_1","iap":"com.dw.ev1","pm":3,"pri":12.5,"scp":9.5,"mcp":8,"pc":4,"pcn":3,)"
        R"("gs":{"c":"15-EVENT_ROULETTE","a":1},"unknown":[1,2]})");
    EXPECT_EQ(product.productId, "ev_roulette_1");
    EXPECT_EQ(product.iapProductId, "com.dw.ev1");
    EXPECT_EQ(product.purchaseMethod, PurchaseMethod::GEM);
    EXPECT_FLOAT_EQ(product.price, 12.5f);
    EXPECT_FLOAT_EQ(product.steamchinaPrice, 9.5f);
    EXPECT_FLOAT_EQ(product.mobileChinaPrice, 8.0f);
    EXPECT_EQ(product.purchaseConditionType, ZuE_PurchaseConditionType::ONLY_COUNT);
    EXPECT_EQ(product.purchaseCount, 3);
    ASSERT_TRUE(product.goods);
    // The code "15-EVENT_ROULETTE" is split at the dash: 15 gives the goods type and the rest the
    // sub type. The event draw rule depends on both.
    EXPECT_EQ(product.goods->goodsType(), GoodsType::ROULETTE);
    EXPECT_EQ(product.goods->subType(), "EVENT_ROULETTE");

    const auto bare = pf::FromJson<Product>(R"({"pid":"bare"})");
    EXPECT_FALSE(bare.goods);
    EXPECT_EQ(bare.purchaseMethod, PurchaseMethod::NONE);
    EXPECT_EQ(bare.purchaseConditionType, ZuE_PurchaseConditionType::NONE);
    // A product without goods must answer false here instead of reading the empty optional.
    EXPECT_FALSE(bare.IsActiveEventRoulette());
}

TEST_F(ProductRecordsTest, EpochDatesDecodeToLocalTimeAndNullLeavesANullableDateAbsent) {
    // Zero is a real date, the epoch itself, and must not be taken for a missing one. "bdt" is
    // null and "edt" is not sent at all, and both leave the date absent.
    const auto marker = pf::FromJson<NewProduct>(R"({"pid":"p","ty":1,"cdt":0,"bdt":null})");
    ASSERT_TRUE(marker.createDtm);
    EXPECT_EQ(*marker.createDtm, pf::DateTime::UnixEpoch.ToLocalTime());
    EXPECT_EQ(marker.createDtm->Hour(), 2) << "1970-01-01 00:00 UTC held in the device's zone";
    EXPECT_FALSE(marker.beginDtm);
    EXPECT_FALSE(marker.endDtm);
    // Encoding has to undo the zone: the date held as 02:00 local goes back to 0 ms, and the
    // absent date reads back as null.
    const pf::JsonValue back = pf::JsonValue::Parse(pf::ToJson(marker));
    EXPECT_EQ(back.Get("cdt").AsInt64(), 0);
    EXPECT_TRUE(back.Get("bdt").IsNull());

    const auto promotion =
        pf::FromJson<Promotion>(R"({"pt":2,"pmd":77,"pid":"gem_100","dpc":30,"bgd":)" + std::to_string(kBeginMs) + "}");
    EXPECT_EQ(promotion.promotionType, 2);
    EXPECT_EQ(promotion.promotionId, 77);
    EXPECT_EQ(promotion.discountPercent, 30);
    EXPECT_EQ(promotion.GetBeginTime(), Local(kBeginMs));
    EXPECT_FALSE(promotion.endDtm);
}

TEST_F(ProductRecordsTest, DealsCollectionsAndGrantsDecodeFromReplyBodies) {
    // The index 9000000001 is above 2^32 (4294967296), so it needs a 64-bit field. What is bought
    // has its sub type as text, "12", while the payment's sub type is a number decoded to an
    // enumerator.
    const auto deal = pf::FromJson<UserDailyProduct>(
        R"({"idx":9000000001,"un":42,"pid":"daily_3","bgt":2,"bst":"12","bam":5,"pgt":1,"pst":2,"pam":300,)"
        R"("rrc":1,"rmc":3,"pcs":true,"rdtm":)" +
        std::to_string(kBeginMs) + R"(,"edtm":)" + std::to_string(kEndMs) + "}");
    EXPECT_EQ(deal.idx, 9000000001);
    EXPECT_EQ(deal.buySubType, "12");
    EXPECT_EQ(deal.paySubType, PurchaseMethod::GOLD);
    EXPECT_EQ(deal.reRollMaxCount, 3);
    EXPECT_TRUE(deal.purchased);
    EXPECT_EQ(deal.expireDtm, Local(kEndMs));

    const auto progress = pf::FromJson<UserCollection>(R"({"unm":42,"scd":2,"vl":1,"rwd":false,"udtm":null})");
    EXPECT_EQ(progress.collection, 2);
    EXPECT_EQ(progress.value, 1);
    // This date is not an optional, so null cannot be kept as "absent" the way the marker's dates
    // keep it.
    EXPECT_EQ(progress.updateDtm, pf::DateTime()) << "null keeps the default";

    // Each of the three entries fills a different member, and the members not sent must stay
    // empty.
    const auto grant = pf::FromJson<ProvideResult>(
        R"({"prt":[{"cha":{"cnm":501,"cls":4},"rdp":true,"cbr":0.5},{"cs":{"ckt":100102,"cls":1,"own":true}},)"
        R"({"rgs":{"c":"4-100102","a":1,"slm":true}}]})");
    // An ASSERT, because the lines below index up to element 2 and must not run on a shorter list.
    ASSERT_EQ(grant.results.size(), 3u);
    ASSERT_TRUE(grant.results[0].character);
    EXPECT_EQ(grant.results[0].character->characterNum, 501);
    EXPECT_TRUE(grant.results[0].isDuplication);
    EXPECT_FLOAT_EQ(grant.results[0].creditBonusRate, 0.5f);
    ASSERT_TRUE(grant.results[1].characterSkin);
    EXPECT_EQ(grant.results[1].characterSkin->characterSkinType, 100102);
    EXPECT_FALSE(grant.results[1].character);
    ASSERT_TRUE(grant.results[2].rouletteGoods);
    EXPECT_EQ(grant.results[2].rouletteGoods->goodsType(), GoodsType::CHARACTER_SKIN);
    EXPECT_TRUE(grant.results[2].rouletteGoods->seasonLimit);
}

// --- the marker's time rules ---

TEST_F(ProductRecordsTest, TheMarkerPeriodIncludesItsBeginAndExcludesItsEndOnTheDeviceClock) {
    const NewProduct marker = Marker();
    const struct {
        std::int64_t atMs;
        // In each row the marker is within its period exactly when it has begun and has not
        // expired. The begin instant already counts; the end instant no longer does.
        bool begun, expired, within;
    } table[] = {
        {kBeginMs - 1000, false, false, false},
        {kBeginMs, true, false, true},
        {kEndMs - 1000, true, false, true},
        {kEndMs, true, true, false},
    };
    for (const auto& row : table) {
        // The clock is replaced for one row at a time while the marker stays the same object, so
        // its answers must follow the clock at the moment of the call.
        const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(row.atMs));
        EXPECT_EQ(marker.IsBegin(), row.begun) << row.atMs;
        EXPECT_EQ(marker.IsExpired(), row.expired) << row.atMs;
        EXPECT_EQ(marker.IsWithinPeriod(), row.within) << row.atMs;
        // The time left is counted to the end even before the marker begins: one second before the
        // begin it is 86401 seconds, and at the end it is zero.
        EXPECT_EQ(marker.remainTime(), pf::TimeSpan::FromMilliseconds(static_cast<double>(kEndMs - row.atMs)));
    }
}

TEST_F(ProductRecordsTest, TheServerTimeRulesReadKoreaTimeNotTheDeviceClock) {
    // The marker's dates are epoch instants held in the device zone; Korea
    // time is the server's UTC reading plus nine hours, compared by ticks.
    // So Korea time reaches the begin tick when the server reads begin + 2 h
    // (the device zone's offset) - 9 h.
    const NewProduct marker = Marker();
    // 2 h - 9 h is minus 7 hours. When the server reads 17:00 UTC on 31 December, Korea time is
    // 02:00 on 1 January, which is the same reading as the begin date held at UTC+2.
    const std::int64_t shift = 2 * 3600000LL - kKstMs;
    const struct {
        std::int64_t serverMs;
        bool begun, within;
    } table[] = {
        {kBeginMs + shift - 1000, false, false},
        {kBeginMs + shift, true, true},
        {kEndMs + shift - 1000, true, true},
        {kEndMs + shift, true, false},
    };
    pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kBeginMs));
    for (const auto& row : table) {
        clock.Set(pf::DateTime::FromUnixTimeMilliseconds(row.serverMs));
        // This takes over the clock's current reading as server time, so it must run before the
        // clock is moved again on the next line. With the device an hour past the end, a rule that
        // read the device clock would already call the first row begun and put the middle rows
        // outside the period.
        ZuTimer::SetServerTime();
        clock.Set(pf::DateTime::FromUnixTimeMilliseconds(kEndMs + 3600000)); // the device is past the end
        EXPECT_EQ(marker.IsServerTimeBegin(), row.begun) << row.serverMs;
        EXPECT_EQ(marker.IsServerTimeWithinPeriod(), row.within) << row.serverMs;
    }
}

TEST_F(ProductRecordsTest, AMarkerWithoutDatesAnswersItsDefaultsAndSaysWhy) {
    const auto marker = pf::FromJson<NewProduct>(R"({"pid":"undated"})");
    EXPECT_FALSE(marker.IsBegin());
    EXPECT_TRUE(Logged(log, "begin time is null"));
    EXPECT_TRUE(marker.IsExpired()) << "without an end the marker counts as over";
    EXPECT_TRUE(Logged(log, "expired time is null"));
    EXPECT_FALSE(marker.IsWithinPeriod());
    EXPECT_TRUE(Logged(log, "time is null"));
    // The smallest time span stands for "no end date", which keeps it apart from zero, the answer
    // at the exact end.
    EXPECT_EQ(marker.remainTime(), pf::TimeSpan::MinValue);
    EXPECT_FALSE(marker.IsServerTimeBegin());
    EXPECT_TRUE(Logged(log, "beginDtm is Null"));
    EXPECT_FALSE(marker.IsServerTimeWithinPeriod());
    EXPECT_TRUE(Logged(log, "beginDtm or endDtm is Null"));

    // One date of the two is not a period either.
    const auto begunOnly = pf::FromJson<NewProduct>(R"({"pid":"p","bdt":0})");
    // The begin date is the epoch, long past on this clock, so the marker has begun; the missing
    // end alone keeps it out of a period.
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kBeginMs));
    EXPECT_TRUE(begunOnly.IsBegin());
    EXPECT_FALSE(begunOnly.IsWithinPeriod());
}

// --- the promotion ---

TEST_F(ProductRecordsTest, TheSalePriceIsTakenInSinglePrecisionAndRoundedDown) {
    // 999 less 10 percent is 899.1, cut to 899. The 1000 at 30 percent row guards the float
    // arithmetic: in double precision 1 - 0.3f times 1000 is about 699.99999, which would be cut
    // to 699 instead of 700.
    const struct {
        float price;
        std::int32_t percent;
        std::int32_t sale;
    } table[] = {
        {999.0f, 10, 899},   // 899.1 rounded down
        {999.0f, 0, 999},    // no discount: the price
        {12.7f, 0, 12},      // no discount: the price cut toward zero
        {12.7f, -5, 12},     // a negative discount is none
        {1000.0f, 30, 700},  // 1 - 0.3f is 0.7f, and 1000 * 0.7f rounds to 700 in single precision
        {100.0f, 100, 0},    // everything off
    };
    for (const auto& row : table) {
        Product product{"gem_100", std::nullopt};
        product.price = row.price;
        // The promotion gets the product's own id, since a price is worked out only when the two
        // ids match.
        Promotion promotion(product.productId);
        promotion.discountPercent = row.percent;
        EXPECT_EQ(promotion.getSalePrice(&product), row.sale) << row.price << " at " << row.percent << "%";
    }
}

TEST_F(ProductRecordsTest, ASalePriceOfAnotherProductIsZeroWithAnErrorLine) {
    Product other{"gold_5600", std::nullopt};
    // Ten percent off 50 would leave about 45, so the zero expected below comes from the differing
    // ids and not from the discount.
    other.price = 50;
    Promotion promotion("gem_100");
    promotion.discountPercent = 10;
    EXPECT_EQ(promotion.getSalePrice(&other), 0);
    // An ASSERT, because the next lines read the first error and there must be one. It has to name
    // both ids.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("gem_100"), std::string::npos);
    EXPECT_NE(log.Errors()[0].find("gold_5600"), std::string::npos);
    // A null product is handled like a wrong one: the price is zero and a second error is logged.
    EXPECT_EQ(promotion.getSalePrice(nullptr), 0);
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(ProductRecordsTest, APromotionWithoutDatesBeginsAtTheSmallestDateAndEndsNow) {
    const Promotion empty;
    EXPECT_EQ(empty.promotionId, 0);
    EXPECT_EQ(empty.productId, "");
    EXPECT_EQ(empty.GetBeginTime(), pf::DateTime::MinValue);
    // The clock stands still, so Now() inside the getter and Now() in the expectation give the
    // same instant. With a running clock the two calls could differ.
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kBeginMs));
    EXPECT_EQ(empty.GetEndTime(), pf::DateTime::Now());
    auto dated = pf::FromJson<Promotion>(R"({"pid":"p","edt":)" + std::to_string(kEndMs) + "}");
    EXPECT_EQ(dated.GetEndTime(), Local(kEndMs));
}

// --- the event draw ---

class EventRouletteTest : public ProductRecordsTest {
protected:
    // Leaves the draw on sale: a valid event goods, one hour into its period, none of its three
    // purchases used. Each test then changes one condition and watches the answer.
    void SetUp() override {
        // The draw row's period, held like the records' epoch dates.
        dwtest::RecordRoles().Tables().eventRoulettePeriod = [] {
            return std::optional<std::pair<pf::DateTime, pf::DateTime>>{{Local(kBeginMs), Local(kEndMs)}};
        };
        dwtest::RecordShopProductsDouble& shop = dwtest::RecordRoles().Shop();
        // The lambdas read histories and purchased through the fixture when they are called, so a
        // test can change these after SetUp. Other product ids count as never bought, which shows
        // up a rule that asks for the wrong id.
        shop.purchaseHistoryCount = [this](const std::string& id) { return id == product.productId ? histories : 0; };
        shop.isPurchasedProduct = [this](const std::string& id) { return id == product.productId && purchased; };
        product.goods = Goods(GoodsType::ROULETTE, "EVENT_ROULETTE", 1);
        product.purchaseConditionType = ZuE_PurchaseConditionType::ONLY_COUNT;
        product.purchaseCount = 3;
        // One hour after the begin, because the begin instant itself is not yet on sale.
        AtKorea(kBeginMs + 3600000);
    }
    // Korea time at that instant as the device zone holds it.
    void AtKorea(std::int64_t localMs) {
        // The server is set 7 hours before localMs; Korea time adds 9, which gives localMs + 2 h,
        // the reading that Local(localMs) has at UTC+2. So AtKorea(kBeginMs) lands exactly on the
        // period's first tick.
        clock.Set(pf::DateTime::FromUnixTimeMilliseconds(localMs + 2 * 3600000LL - kKstMs));
        ZuTimer::SetServerTime();
    }

    pf::ManualWallClock clock{pf::DateTime::FromUnixTimeMilliseconds(kBeginMs)};
    Product product{"ev_roulette_1", std::nullopt};
    std::int32_t histories = 0;
    bool purchased = false;
};

TEST_F(EventRouletteTest, ALimitedDrawIsOnSaleWhileFewerPurchasesThanItsLimitAreRecorded) {
    // The purchased flag stays false in this test, so only the count against the limit of 3
    // decides: 2 is still below it, 3 has reached it.
    histories = 2;
    EXPECT_TRUE(product.IsActiveEventRoulette());
    histories = 3;
    EXPECT_FALSE(product.IsActiveEventRoulette());
}

TEST_F(EventRouletteTest, TheSalePeriodExcludesBothEnds) {
    const struct {
        std::int64_t atMs;
        bool active;
    } table[] = {{kBeginMs, false}, {kBeginMs + 1000, true}, {kEndMs - 1000, true}, {kEndMs, false}};
    for (const auto& row : table) {
        AtKorea(row.atMs);
        EXPECT_EQ(product.IsActiveEventRoulette(), row.active) << row.atMs;
    }
}

TEST_F(EventRouletteTest, AnUnlimitedDrawIsOnSaleUntilBoughtAndOtherGoodsNever) {
    // The purchase limit of 3 from SetUp is still in place, so the 5 recorded purchases would end
    // the sale if this condition looked at the count. Here the purchased flag decides instead.
    product.purchaseConditionType = ZuE_PurchaseConditionType::ONLY_ONCE;
    histories = 5; // counts only under ONLY_COUNT
    EXPECT_TRUE(product.IsActiveEventRoulette());
    purchased = true;
    EXPECT_FALSE(product.IsActiveEventRoulette());

    // Set back to false, so that the refusals below can only come from the goods or the missing
    // period.
    purchased = false;
    product.goods = Goods(GoodsType::CHARACTER_SKIN, "100102", 1);
    EXPECT_FALSE(product.IsActiveEventRoulette());
    product.goods = Goods();
    // The code is written into a default Goods already held by the product. Its type cannot be
    // read, and the rule must answer false instead of failing.
    product.goods->goodsCode = "x-EVENT_ROULETTE"; // a code that names no type
    EXPECT_FALSE(product.IsActiveEventRoulette());

    // With valid goods restored, the missing period is the only reason left to refuse the sale.
    product.goods = Goods(GoodsType::ROULETTE, "EVENT_ROULETTE", 1);
    dwtest::RecordRoles().Tables().eventRoulettePeriod = [] {
        return std::optional<std::pair<pf::DateTime, pf::DateTime>>{};
    };
    EXPECT_FALSE(product.IsActiveEventRoulette()) << "no event draw row";
}

// --- potentials, deals and collections ---

TEST_F(ProductRecordsTest, ADealShowsThePresentationOfItsProductId) {
    UserDailyProduct deal;
    deal.productId = "daily_3";
    // Until the shop double has a text function, the names come back empty and the atlas is null,
    // so a caller has to cope with both.
    EXPECT_EQ(deal.GetLocalizationName(), "") << "no presentation entries";
    EXPECT_EQ(deal.GetAtlas(), nullptr);
    using Text = dw::RecordShopProducts::ProductText;
    // The fake returns the id together with the kind of text asked for, so each getter below
    // proves both that it passed its own product id and that it chose the right entry.
    dwtest::RecordRoles().Shop().productText = [](const std::string& id, Text which) {
        // There is no default label, so a compiler that warns about switches can point out a kind
        // added to ProductText later. The return below the switch covers values outside the
        // enumeration.
        switch (which) {
            case Text::Name: return id + " name";
            case Text::Desc: return id + " desc";
            case Text::PopupDesc: return id + " popup";
            case Text::PopupTooltip: return id + " tooltip";
            case Text::PopupTooltipKey: return id + " tooltip key";
            case Text::SpriteName: return id + " sprite";
        }
        return std::string();
    };
    EXPECT_EQ(deal.GetLocalizationName(), "daily_3 name");
    EXPECT_EQ(deal.GetLocalizationDesc(), "daily_3 desc");
    EXPECT_EQ(deal.GetLocalizationPopupDesc(), "daily_3 popup");
    EXPECT_EQ(deal.GetLocalizationPopupTooltip(), "daily_3 tooltip");
    EXPECT_EQ(deal.GetLocalizationPopupTooltipKey(), "daily_3 tooltip key");
    EXPECT_EQ(deal.GetSpriteName(), "daily_3 sprite");
}

TEST_F(ProductRecordsTest, ACollectionRewardWaitsOnceEverySkinIsCollected) {
    SkinCollectionData five;
    five.code = 7;
    five.characterSkinTypes = {100101, 100102, 100201, 100301, 101401};
    // Hands out the address of the local above, which stays valid for the whole test body. For
    // codes other than 7 it returns null, as for a collection the tables do not know.
    dwtest::RecordRoles().Tables().skinCollection = [&](std::int32_t code) { return code == 7 ? &five : nullptr; };
    const struct {
        std::int32_t code, value;
        bool rewarded, anyReward;
        // 1 means a reward is waiting, 2 that the set is incomplete or unknown, 3 that the reward
        // was taken. Code 8 gives 2 even with a value of 9, because there is no set to measure it
        // against.
        std::int32_t compare;
    } table[] = {
        {7, 4, false, false, 2}, // one skin short
        {7, 5, false, true, 1},  // complete, reward waiting
        {7, 6, false, true, 1},  // more than the set counts too
        {7, 5, true, false, 3},  // rewarded
        {8, 9, false, false, 2}, // no such collection
    };
    for (const auto& row : table) {
        UserCollection progress;
        progress.collection = row.code;
        progress.value = row.value;
        progress.rewarded = row.rewarded;
        EXPECT_EQ(progress.IsAnyReward(), row.anyReward) << row.code << " " << row.value;
        EXPECT_EQ(progress.GetCompare(), row.compare) << row.code << " " << row.value;
    }
}

} // namespace
