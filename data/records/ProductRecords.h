#pragma once
// The records of the shop: a product of the product table, the new-product
// marker, the promotion, the player's daily deal, what a purchase or a draw
// gave (ProvideResult.h), the player's skin collection progress and the
// skin-collection row of the collection table.
//
// Dates travel as epoch milliseconds (pf::JsonEpochMs) and are held in the
// device's local time; a nullable date that is null or absent stays none.
// The helpers that read a table ask the role dw::RecordGameTables, those that
// read the shop's purchase state or the product presentation the role
// dw::RecordShopProducts (without a player: none, 0 or false).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/Goods.h"
#include "data/records/GoodsSubTypes.h"
#include "data/records/ModelRecords.h"
#include "data/records/OwnedGoods.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"

namespace pf::ui {
class Atlas;
} // namespace pf::ui

namespace Duskwarden::Model {

// How often a product may be bought.
PF_ENUM(ZuE_PurchaseConditionType, std::int32_t, (NONE, 0), (ONLY_ONCE, 1), (ONCE_A_DAY, 2), (ONCE_A_SEASON, 3),
        (ONLY_COUNT, 4));

// One row of the product table; goods is none for a row without goods.
struct Product {
    Product() = default;
    // A product of that id and goods, everything else at its default.
    Product(std::string productId_, std::optional<Goods> goods_)
        : productId(std::move(productId_)), goods(std::move(goods_)) {}

    std::string productId;
    std::optional<Goods> goods;
    std::string iapProductId; // the id in the platform store
    PurchaseMethod purchaseMethod = PurchaseMethod::NONE;
    float price = 0.0f;            // in the purchase method's currency
    float steamchinaPrice = 0.0f;  // the Steam China build's price
    float mobileChinaPrice = 0.0f; // the mobile China build's price
    ZuE_PurchaseConditionType purchaseConditionType = ZuE_PurchaseConditionType::NONE;
    std::int32_t purchaseCount = 0; // purchases allowed under ONLY_COUNT

    // A draw product of the event draw that is on sale now (Korea time
    // strictly inside the event draw row's period) and that the player may
    // still buy: under ONLY_COUNT fewer purchase histories of this id than
    // purchaseCount, otherwise not yet bought. False for a product whose goods
    // are no draw, without goods or without the event draw row.
    bool IsActiveEventRoulette() const;
};
PF_JSON_FIELDS(Product, PF_JSON_KEY(productId, "pid"), PF_JSON_KEY(iapProductId, "iap"),
               PF_JSON_KEY(purchaseMethod, "pm"), PF_JSON_KEY(price, "pri"), PF_JSON_KEY(steamchinaPrice, "scp"),
               PF_JSON_KEY(mobileChinaPrice, "mcp"), PF_JSON_KEY(purchaseConditionType, "pc"),
               PF_JSON_KEY(purchaseCount, "pcn"), PF_JSON_KEY(goods, "gs"));

// The kind of a new-product marker; the server sends no 0, so a marker
// without "ty" holds 0, which names no kind.
PF_ENUM(NewProductType, std::int32_t, (NEW, 1), (UPDATED, 2), (SPECIAL, 3), (EASY, 4));
// The league group that sees a marker.
PF_ENUM(NewProductLeagueType, std::int32_t, (NONE, 0), (CARNIVOROUS, 1), (HERBIVOROUS, 2), (ALL, 3));

// A marker that a product is new or changed, for a period.
//
// The device-time rules compare with the device's local clock; the
// server-time rules with Korea time (the last server time plus nine hours).
// Both compare the clock readings as .NET compares DateTime values: by
// ticks, whatever the zone.
struct NewProduct {
    std::string productId;
    NewProductType type{};
    NewProductLeagueType leagueType = NewProductLeagueType::NONE;
    std::optional<pf::DateTime> createDtm;
    std::optional<pf::DateTime> beginDtm;
    std::optional<pf::DateTime> endDtm;

    // Device time >= beginDtm; without beginDtm logs "begin time is null"
    // and answers false.
    bool IsBegin() const;
    // Korea time >= beginDtm; without beginDtm a trace line "beginDtm is
    // Null" and false.
    bool IsServerTimeBegin() const;
    // Device time >= endDtm; without endDtm logs "expired time is null" and
    // answers true (a marker without an end is shown as over).
    bool IsExpired() const;
    // beginDtm <= device time < endDtm; without either date logs "time is
    // null" and answers false.
    bool IsWithinPeriod() const;
    // beginDtm <= Korea time < endDtm; without either date a trace line
    // "beginDtm or endDtm is Null" and false.
    bool IsServerTimeWithinPeriod() const;
    // endDtm - device time, negative once passed; without endDtm logs
    // "expired time is null" and gives TimeSpan.MinValue.
    pf::TimeSpan remainTime() const;
};
PF_JSON_FIELDS(NewProduct, PF_JSON_KEY(productId, "pid"), PF_JSON_KEY(type, "ty"), PF_JSON_KEY(leagueType, "lt"),
               PF_JSON_WITH(createDtm, "cdt", pf::JsonEpochMs), PF_JSON_WITH(beginDtm, "bdt", pf::JsonEpochMs),
               PF_JSON_WITH(endDtm, "edt", pf::JsonEpochMs));

// A discount on one product.
struct Promotion {
    std::int32_t promotionType = 0; // sent back with a promotion purchase
    std::int32_t promotionId = 0;   // sent back with a promotion purchase
    std::string productId;
    std::int32_t discountPercent = 0;
    std::optional<pf::DateTime> beginDtm;
    std::optional<pf::DateTime> endDtm;

    // The empty promotion (id and percent 0, no dates).
    Promotion() = default;
    // The empty promotion of a product.
    explicit Promotion(std::string productId_) : productId(std::move(productId_)) {}

    // The price under this promotion: without a discount (0 or less) the
    // product's price cut toward zero; otherwise price * (1 - percent / 100)
    // in single precision, rounded down.
    //
    // Decided: a missing product, or one whose id is not this promotion's,
    // has no sale price here: the answer is 0 after an error line naming
    // both ids, instead of an error thrown into the shop screen that asked.
    std::int32_t getSalePrice(const Product* product) const;
    // beginDtm, or DateTime.MinValue without it.
    pf::DateTime GetBeginTime() const;
    // endDtm, or the current device time without it.
    pf::DateTime GetEndTime() const;
};
PF_JSON_FIELDS(Promotion, PF_JSON_KEY(promotionType, "pt"), PF_JSON_KEY(promotionId, "pmd"),
               PF_JSON_KEY(productId, "pid"), PF_JSON_KEY(discountPercent, "dpc"),
               PF_JSON_WITH(beginDtm, "bgd", pf::JsonEpochMs), PF_JSON_WITH(endDtm, "edt", pf::JsonEpochMs));

// One daily deal offered to the player. Its texts and pictures are those of
// the product presentation entry of its product id (none: empty texts and
// no atlas).
struct UserDailyProduct {
    std::int64_t idx = 0; // deal entry id
    std::int64_t userNum = 0;
    std::string productId;
    GoodsType buyGoodsType = GoodsType::NONE;
    std::string buySubType;
    std::int32_t buyAmount = 0;
    GoodsType payGoodsType = GoodsType::NONE;
    PurchaseMethod paySubType = PurchaseMethod::NONE;
    std::int32_t payAmount = 0;
    std::int32_t rerollCount = 0;
    std::int32_t reRollMaxCount = 0;
    bool purchased = false;
    pf::DateTime registDtm; // when the deal was drawn
    pf::DateTime expireDtm; // when it ends

    std::string GetLocalizationName() const;
    std::string GetLocalizationDesc() const;
    std::string GetLocalizationPopupDesc() const;
    std::string GetLocalizationPopupTooltip() const;
    std::string GetLocalizationPopupTooltipKey() const;
    pf::ui::Atlas* GetAtlas() const;
    std::string GetSpriteName() const;
};
PF_JSON_FIELDS(UserDailyProduct, PF_JSON_KEY(idx, "idx"), PF_JSON_KEY(userNum, "un"), PF_JSON_KEY(productId, "pid"),
               PF_JSON_KEY(buyGoodsType, "bgt"), PF_JSON_KEY(buySubType, "bst"), PF_JSON_KEY(buyAmount, "bam"),
               PF_JSON_KEY(payGoodsType, "pgt"), PF_JSON_KEY(paySubType, "pst"), PF_JSON_KEY(payAmount, "pam"),
               PF_JSON_KEY(rerollCount, "rrc"), PF_JSON_KEY(reRollMaxCount, "rmc"), PF_JSON_KEY(purchased, "pcs"),
               PF_JSON_WITH(registDtm, "rdtm", pf::JsonEpochMs), PF_JSON_WITH(expireDtm, "edtm", pf::JsonEpochMs));

// One row of the skin-collection table: the skin types (skin codes) that
// make up the collection and its reward.
struct SkinCollectionData {
    std::int32_t code = 0;
    std::vector<std::int32_t> characterSkinTypes;
    Goods goods;
};
PF_JSON_FIELDS(SkinCollectionData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(characterSkinTypes, "csts"),
               PF_JSON_KEY(goods, "gds"));

// The player's progress in one skin collection.
struct UserCollection {
    std::int64_t userNum = 0;
    std::int32_t collection = 0; // SkinCollectionData.code
    std::int32_t value = 0;      // skins of the collection collected
    bool rewarded = false;
    pf::DateTime createDtm;
    pf::DateTime updateDtm;
    pf::DateTime rewardDtm;

    // Not rewarded and value at least the number of skin types of the
    // collection's row; false without the row.
    bool IsAnyReward() const;
    // Sort rank: 3 rewarded, 1 a reward waiting, 2 otherwise.
    std::int32_t GetCompare() const;
};
PF_JSON_FIELDS(UserCollection, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(collection, "scd"), PF_JSON_KEY(value, "vl"),
               PF_JSON_KEY(rewarded, "rwd"), PF_JSON_WITH(createDtm, "cdtm", pf::JsonEpochMs),
               PF_JSON_WITH(updateDtm, "udtm", pf::JsonEpochMs), PF_JSON_WITH(rewardDtm, "rdtm", pf::JsonEpochMs));

// --- the shop's seen-lists ---
// One entry of the seen-list of new packages, as the user settings keep it:
// the product and the begin date of the marker the player looked at.
struct ZuNewProductHistory {
    std::string productId;
    pf::DateTime dateTime;

    // The same product and the same calendar day of the marker's begin time
    // (the earliest date without one): a marker that begins again on another
    // day counts as new.
    bool IsMatchNewProduct(const NewProduct& marker) const {
        const pf::DateTime begin = marker.beginDtm ? *marker.beginDtm : pf::DateTime::MinValue;
        return marker.productId == productId && begin.Date() == dateTime.Date();
    }
};
// One entry of the seen-list of promotions: the product and the promotion's
// begin date when the player looked at it.
struct ZuPromotionHistory {
    std::string productId;
    pf::DateTime dateTime;

    // The same product and the same calendar day of the promotion's begin time.
    bool IsMatchPromotion(const Promotion& promotion) const {
        return promotion.productId == productId && promotion.GetBeginTime().Date() == dateTime.Date();
    }
};

} // namespace Duskwarden::Model
