/*
 * Judges shop records against the clock, the game tables and the player's purchases, and works out
 * promotion prices. Tables and shop state are fetched through their roles on each call and nothing
 * is cached, so an answer can change between two calls. A role that is not there leads to a
 * fallback value instead of a failure. The records themselves are only read.
 */
#include "data/records/ProductRecords.h"

#include <cmath>

#include "core/app/Roles.h"
#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "data/records/RecordGameTables.h"
#include "data/records/RecordShopProducts.h"
#include "platform/lib/MathUtil.h"

namespace Duskwarden::Model {

namespace {

// The goods type of a product; NONE without goods or with a goods code that
// names no type (a malformed code raises in Goods).
GoodsType ProductGoodsType(const Product& product) {
    // Without this test a product row without goods would be dereferenced below.
    if (!product.goods) return GoodsType::NONE;
    try {
        return product.goods->goodsType();
    } catch (const std::exception&) {
        return GoodsType::NONE;
    }
}

} // namespace

// --- Product ---

bool Product::IsActiveEventRoulette() const {
    if (ProductGoodsType(*this) != GoodsType::ROULETTE) return false;
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    if (!tables) return false;
    const std::optional<std::pair<pf::DateTime, pf::DateTime>> period = tables->EventRoulettePeriod();
    if (!period) return false;
    const pf::DateTime kst = ZuTimer::GetKST();
    // Both ends are excluded, so at the exact start the draw is not yet active. The marker periods
    // of NewProduct include their start.
    if (!(period->first < kst && kst < period->second)) return false;
    const auto* shop = dw::RoleOf<dw::RecordShopProducts>();
    if (purchaseConditionType == ZuE_PurchaseConditionType::ONLY_COUNT) {
        // Without the shop role nothing counts as bought. With purchaseCount 3, two histories
        // still allow a purchase (2 < 3) and the third ends it; a purchaseCount of 0 allows none.
        const std::int32_t bought = shop ? shop->PurchaseHistoryCount(productId) : 0;
        return bought < purchaseCount;
    }
    // Every condition other than ONLY_COUNT ends here, so one recorded purchase closes the
    // product.
    return !(shop && shop->IsPurchasedProduct(productId));
}

// --- NewProduct ---

bool NewProduct::IsBegin() const {
    if (!beginDtm) {
        ZuLogger::Log("begin time is null");
        return false;
    }
    return pf::DateTime::Now() >= *beginDtm;
}

bool NewProduct::IsServerTimeBegin() const {
    if (!beginDtm) {
        ZuLogger::LogTrace("NewProduct", "IsServerTimeBegin", "beginDtm is Null");
        return false;
    }
    return ZuTimer::GetKST() >= *beginDtm;
}

bool NewProduct::IsExpired() const {
    if (!endDtm) {
        ZuLogger::Log("expired time is null");
        return true;
    }
    // The end instant itself counts as expired, which fits IsWithinPeriod, where the end is
    // excluded.
    return pf::DateTime::Now() >= *endDtm;
}

bool NewProduct::IsWithinPeriod() const {
    if (!beginDtm || !endDtm) {
        ZuLogger::Log("time is null");
        return false;
    }
    // Read once, so that both ends are compared with the same instant.
    const pf::DateTime now = pf::DateTime::Now();
    return *beginDtm <= now && now < *endDtm;
}

bool NewProduct::IsServerTimeWithinPeriod() const {
    if (!beginDtm || !endDtm) {
        ZuLogger::LogTrace("NewProduct", "IsServerTimeWithinPeriod", "beginDtm or endDtm is Null");
        return false;
    }
    const pf::DateTime kst = ZuTimer::GetKST();
    return *beginDtm <= kst && kst < *endDtm;
}

pf::TimeSpan NewProduct::remainTime() const {
    if (!endDtm) {
        ZuLogger::Log("expired time is null");
        // The smallest span there is, so a marker without an end reads as long over, in line with
        // IsExpired.
        return pf::TimeSpan::MinValue;
    }
    return *endDtm - pf::DateTime::Now();
}

// --- Promotion ---

std::int32_t Promotion::getSalePrice(const Product* product) const {
    // The null test must come first, since the second half reads the product.
    if (!product || product->productId != productId) {
        ZuLogger::LogError("[Promotion.getSalePrice] product does not match the promotion: promotion productId = " +
                           productId + ", product productId = " + (product ? product->productId : "null"));
        return 0;
    }
    // A negative percent is caught here too; in the formula below it would raise the price.
    if (discountPercent <= 0) return pf::TruncateToInt(product->price);
    // Single precision throughout, as the shop's prices are computed.
    const float factor = 1.0f - static_cast<float>(discountPercent) / 100.0f;
    // The precision decides whole units: price 10 at 90 percent gives about 1.0000002 here and is
    // floored to 1, while in double it would be just under 1 and give 0. Price 999 at 50 percent
    // gives 499.5, so 499.
    const float sale = product->price * factor;
    return pf::FloorToInt(sale);
}

// The seen-list compares the calendar day of this value, so promotions without a begin date all
// fall on the same earliest day.
pf::DateTime Promotion::GetBeginTime() const { return beginDtm ? *beginDtm : pf::DateTime::MinValue; }

// Without an end date the answer moves with the clock, so two calls can differ; read it once where
// one value is needed.
pf::DateTime Promotion::GetEndTime() const { return endDtm ? *endDtm : pf::DateTime::Now(); }

// --- UserDailyProduct ---

namespace {

// The one path to the presentation texts. An empty result can also mean that the shop role is not
// set yet.
std::string DailyText(const std::string& productId, dw::RecordShopProducts::ProductText which) {
    const auto* shop = dw::RoleOf<dw::RecordShopProducts>();
    return shop ? shop->PresentationText(productId, which) : std::string();
}

} // namespace

std::string UserDailyProduct::GetLocalizationName() const {
    return DailyText(productId, dw::RecordShopProducts::ProductText::Name);
}
std::string UserDailyProduct::GetLocalizationDesc() const {
    return DailyText(productId, dw::RecordShopProducts::ProductText::Desc);
}
std::string UserDailyProduct::GetLocalizationPopupDesc() const {
    return DailyText(productId, dw::RecordShopProducts::ProductText::PopupDesc);
}
std::string UserDailyProduct::GetLocalizationPopupTooltip() const {
    return DailyText(productId, dw::RecordShopProducts::ProductText::PopupTooltip);
}
std::string UserDailyProduct::GetLocalizationPopupTooltipKey() const {
    return DailyText(productId, dw::RecordShopProducts::ProductText::PopupTooltipKey);
}
// May be null, so test it before use.
pf::ui::Atlas* UserDailyProduct::GetAtlas() const {
    const auto* shop = dw::RoleOf<dw::RecordShopProducts>();
    return shop ? shop->PresentationAtlas(productId) : nullptr;
}
std::string UserDailyProduct::GetSpriteName() const {
    return DailyText(productId, dw::RecordShopProducts::ProductText::SpriteName);
}

// --- UserCollection ---

bool UserCollection::IsAnyReward() const {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    const SkinCollectionData* row = tables ? tables->FindSkinCollection(collection) : nullptr;
    if (!row) return false;
    // Both sides are widened to a signed type, so that a negative value is not turned into a huge
    // unsigned one. With 3 skin types, value 2 fails and 3 passes; a row without skin types passes
    // at value 0.
    return !rewarded && static_cast<std::int64_t>(value) >= static_cast<std::int64_t>(row->characterSkinTypes.size());
}

// In ascending order waiting rewards come first, unfinished collections next and rewarded ones
// last. The rewarded test alone decides rank 3, even when the table row cannot be found.
std::int32_t UserCollection::GetCompare() const {
    if (rewarded) return 3;
    return IsAnyReward() ? 1 : 2;
}

} // namespace Duskwarden::Model
