#pragma once
// The kinds of block a shop page stacks, each with its title and the card
// template its entries are shown on.
#include <string>

#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_CATEGORY_TYPE, int, (NONE, 0), (BANNER, 1), (DAILY, 2), (SPECIAL, 3), (NEW, 4), (SALE_CHARACTER, 5),
        (SALE_SKIN, 6), (GEM, 7), (GOLD, 8), (ITEM, 9), (POTENTIAL_NORMAL, 10), (POTENTIAL_TEAM, 11),
        (PACKAGE_LIMITED, 12), (PACKAGE_NORMAL, 13));

struct CategoryTypeExtension {
    // The title text; empty (and no text look-up) for NONE, BANNER and
    // numbers that name no kind.
    static std::string GetCategoryName(ZuE_CATEGORY_TYPE type);
    // "UIL_Shop_Package" for the two package kinds, "UIL_ShopItem" otherwise.
    static std::string GetItemTemplate(ZuE_CATEGORY_TYPE type);
};
