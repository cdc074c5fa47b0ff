#pragma once
// The fixed rules of each goods type: how its amount counts, whether it is a
// skin, whether it may be previewed, whether the inventory shows it, its name,
// and where it sorts in the four display orders (cosmetics, inventory, season
// pass rewards, event roulette).
#include <cstdint>
#include <string>

#include "core/config/ModelEnums.h"
#include "data/records/GoodsSubTypes.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

// What an amount of a goods type means: a quantity (COUNT), a number of days
// (PERIOD_DAYS: an owned entry then carries an expiry time) or a possession
// (PERSIST: owned or not).
PF_ENUM(AmountType, std::int32_t, (NONE, 0), (COUNT, 1), (PERIOD_DAYS, 2), (PERSIST, 3));

struct GoodsTypeExtension {
    // Types outside 1 to 35 (NONE, LAB_PRODUCT, any undeclared number) and
    // the unused 23 count as NONE.
    static AmountType GetAmountType(GoodsType type);
    // CHARACTER_SKIN or LIVE2D_SKIN.
    static bool IsSkinType(GoodsType type);
    // ASSET, CHARACTER_SKIN, BACKGROUND, LANTERN, EMOTICON, AVATAR.
    static bool IsPreviewSortAllowedType(GoodsType type);
    // The kinds the inventory holds.
    static bool IsShowInvenType(GoodsType type);

    // For ASSET, true unless the deal is paid in LABYRINTH_POINT; TICKET and
    // DNA true; every other type false. dailyProduct is a daily deal record
    // (anything with paySubType, a PurchaseMethod).
    // Decided: an ASSET type without a deal is false rather than a crash.
    template <class DailyProduct>
    static bool IsDailyShopType(GoodsType type, const DailyProduct* dailyProduct) {
        switch (type) {
        case GoodsType::ASSET: return dailyProduct && dailyProduct->paySubType != PurchaseMethod::LABYRINTH_POINT;
        case GoodsType::TICKET:
        case GoodsType::DNA: return true;
        default: return false;
        }
    }

    // The text of "GoodsType/Name/" and the type's name (the key itself when
    // the text database lacks it).
    static std::string GetName(GoodsType type);

    // Compare the positions of two types in one display order, as integers
    // compare: a type the order does not hold has the position -1 and so
    // sorts before every listed one; two unlisted types are equal.
    static int Compare(GoodsType x, GoodsType y);                // cosmetics
    static int InvenCompareTo(GoodsType x, GoodsType y);         // inventory
    static int ZovuzaPassCompareTo(GoodsType x, GoodsType y);    // season pass rewards
    static int EventRouletteCompareTo(GoodsType x, GoodsType y); // event roulette
    // The cosmetics order holds the type.
    static bool IsContainsGoodsTypeInSortOrder(GoodsType type);
};

} // namespace Duskwarden::Model
