#pragma once
// The shop item builder: what a tile shows for a product, a daily deal, a
// package, a skin or a voice pack, and the tap handler that leads from the
// tile to the purchase. The tiles decide nothing themselves; the category
// blocks and the pages hand every tile to one of the Render operations.
//
// - Every tile gets its name, picture, price (the sale price struck over the
//   list price under a promotion) and currency icon. A skin tile shows the
//   skin's picture and grade frame, a voice pack tile its character, a
//   potential tile its sprite; a skin, voice pack or character the player
//   owns, like any product bought, shows faded with "구매완료".
// - A tap opens the purchase popup; a skin's popup gets the player's skins
//   beside it, so its own rules decide whether it can be bought. Daily deals
//   open the simple confirmation that buys through ZuPurchaseManager; a DNA
//   deal, once the product manager's checks allow it, opens the random DNA
//   popup, which buys or rerolls it.
#include <string>

#include "data/records/ProductRecords.h"
#include "data/records/ProductTableRecords.h"
#include "data/tables/ProductDB.h"
#include "platform/lib/DateTime.h"

class ZuUIL_ShopItem;
class ZuUIL_ShopPackageItem;
namespace Duskwarden::Model {
struct CharacterSkin;
}

// One package as the package blocks list it: the product, its pack row and
// the end of its sale (DateTime::MinValue for none).
struct ZuShopPackageItemInfo {
    ZuShopPackageItemInfo() = default;
    // Works out the product name and whether the package counts as bought:
    // a NEW_CHARACTER_PACK when the player owns all it holds, any other by
    // the player's purchase histories.
    ZuShopPackageItemInfo(Duskwarden::Model::Product product, PackData packData, pf::DateTime expiredTime);

    Duskwarden::Model::Product product;
    PackData packData;
    pf::DateTime expiredTime = pf::DateTime::MinValue;
    Duskwarden::Model::ProductName productName = Duskwarden::Model::ProductName::NONE;
    bool isPurchased = false;

    // Not bought before bought, then the earlier end, then the smaller pack
    // detail kind, then the smaller product name; 0 when all are equal.
    int CompareTo(const ZuShopPackageItemInfo& other) const;
};

class ZuShopItemBuildManager {
public:
    ZuShopItemBuildManager() = delete;

    static void RenderCategoryShopItem(ZuUIL_ShopItem* card, const std::string& productId);
    static void RenderDailyProduct(ZuUIL_ShopItem* card, const Duskwarden::Model::UserDailyProduct& dailyProduct);
    static void RenderPackage(ZuUIL_ShopPackageItem* card, const ZuShopPackageItemInfo& info, bool isLimited);
    static void RenderSkin(ZuUIL_ShopItem* card, const Duskwarden::Model::CharacterSkin& skin);
    static void RenderVoicePack(ZuUIL_ShopItem* card, const Duskwarden::Model::Product& product);
};
