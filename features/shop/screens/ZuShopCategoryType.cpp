/*
 * Maps a shop block's kind to its title text and to the name of the template its entries are drawn
 * on, keeping no state between calls.
 */
#include "features/shop/screens/ZuShopCategoryType.h"

#include "core/text/LocalizationDB.h"

namespace {

const char* TitleKey(ZuE_CATEGORY_TYPE type) {
    switch (type) {
        case ZuE_CATEGORY_TYPE::DAILY: return "일일 특가";
        case ZuE_CATEGORY_TYPE::SPECIAL: return "기간 특별 상품";
        case ZuE_CATEGORY_TYPE::NEW: return "새로 도착한 상품";
        case ZuE_CATEGORY_TYPE::SALE_CHARACTER: return "캐릭터 세일";
        case ZuE_CATEGORY_TYPE::SALE_SKIN: return "스킨 세일";
        case ZuE_CATEGORY_TYPE::GEM: return "보석";
        case ZuE_CATEGORY_TYPE::GOLD: return "금화";
        case ZuE_CATEGORY_TYPE::ITEM: return "아이템";
        case ZuE_CATEGORY_TYPE::POTENTIAL_NORMAL: return "STORE_POTENTIAL_01";
        case ZuE_CATEGORY_TYPE::POTENTIAL_TEAM: return "STORE_POTENTIAL_02";
        case ZuE_CATEGORY_TYPE::PACKAGE_LIMITED: return "SHOP_PACKAGE_LIMITED_LABEL_01";
        case ZuE_CATEGORY_TYPE::PACKAGE_NORMAL: return "SHOP_PACKAGE_NORMAL_LABEL_01";
        // NONE, BANNER and out-of-range numbers share this null result, so a kind added to the
        // enum without a case here gets an empty title and no error.
        default: return nullptr;
    }
}

} // namespace

std::string CategoryTypeExtension::GetCategoryName(ZuE_CATEGORY_TYPE type) {
    const char* key = TitleKey(type);
    return key ? LocalizationDB::Dynamic(key) : std::string();
}

std::string CategoryTypeExtension::GetItemTemplate(ZuE_CATEGORY_TYPE type) {
    // A further package kind must be added to this test, or its entries fall through to the plain
    // item tile.
    if (type == ZuE_CATEGORY_TYPE::PACKAGE_LIMITED || type == ZuE_CATEGORY_TYPE::PACKAGE_NORMAL)
        return "UIL_Shop_Package";
    return "UIL_ShopItem";
}
