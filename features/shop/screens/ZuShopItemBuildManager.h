#pragma once
// The shop item builder: what a tile shows for a product, a daily deal, a
// package, a skin, a voice pack, a potential or a membership, and the tap
// handler that leads from the tile to the purchase. The tiles decide
// nothing themselves; the category blocks and the pages hand every tile to
// one of the Render operations. It keeps no state between calls.
//
// - The price of a tile: gold and gem products show the currency icon and
//   the price rounded down; any other currency leaves both empty, which the
//   tile turns into "구매불가". Each kind has its own exceptions (store
//   prices, free deals, potentials priced in any currency).
// - The locks of a kind run in a fixed order and each true one replaces the
//   lock text before it, so the last true one is what the player sees. Tags
//   set after the locks stay on a locked tile; a discount shows only while
//   the tile shows a price.
// - A tap runs a click operation (OnClick...): it checks what the client can
//   check before spending (the product and its name exist, the character is
//   not owned yet, the league is high enough, a daily pack was not bought,
//   ZuProductManager::ProgressPurchasable), then opens the simple purchase
//   popup with the price text and message, the detailed purchase popup
//   (skins, voice packs, packs) or the random popup (DNA deals). The popups'
//   confirm buys through ZuPurchaseManager, which checks the currency.
//
// Decided:
// - A tile that a kind leaves without a product to buy (its row is missing)
//   also loses the tap of whatever it showed before: the blocks reuse their
//   tiles, and a tap must never buy the product a refill replaced. Where a
//   kind stops before drawing anything, the tile is hidden rather than left
//   showing the previous product.
// - A bought daily deal does nothing on a tap: it is sold out for the day.
#include <string>
#include <tuple>

#include "data/records/ProductRecords.h"
#include "data/records/ProductTableRecords.h"
#include "data/tables/ProductDB.h"
#include "platform/lib/DateTime.h"

class ZuUIL_ShopItem;
class ZuUIL_ShopPackageItem;
class ZuUIButton;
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
    ZuShopPackageItemInfo(Duskwarden::Model::Product product, PackData packData);
    ZuShopPackageItemInfo(Duskwarden::Model::Product product, PackData packData, pf::DateTime expiredTime);
    explicit ZuShopPackageItemInfo(const std::tuple<Duskwarden::Model::Product, PackData, pf::DateTime>& entry);

    Duskwarden::Model::Product product;
    PackData packData;
    pf::DateTime expiredTime = pf::DateTime::MinValue;
    Duskwarden::Model::ProductName productName = Duskwarden::Model::ProductName::NONE;
    bool isPurchased = false;

    // Not bought before bought, then the earlier end (no end is the minimum
    // date and comes first), then the smaller pack detail kind, then the
    // smaller product name; 0 when all are equal.
    int CompareTo(const ZuShopPackageItemInfo& other) const;
};

class ZuShopItemBuildManager {
public:
    using Product = Duskwarden::Model::Product;
    using ProductName = Duskwarden::Model::ProductName;
    using UserDailyProduct = Duskwarden::Model::UserDailyProduct;
    using CharacterSkin = Duskwarden::Model::CharacterSkin;

    ZuShopItemBuildManager() = delete;

    // --- tiles ---
    // A catalogue tile by product id, drawn by its goods type; a missing
    // product is logged and hides the tile, a PACK hides it (packages have
    // their own tiles).
    static void RenderCategoryShopItem(ZuUIL_ShopItem* card, const std::string& productId);
    // A character; without a product the id is the name over the
    // placeholder picture, faded, with no tap.
    static void RenderCharacter(ZuUIL_ShopItem* card, const Product* product, const std::string& productId);
    // A skin product, through the product manager's skin record of its skin.
    static void RenderSkin(ZuUIL_ShopItem* card, const Product& product);
    // A skin record (the skin page's list).
    static void RenderSkin(ZuUIL_ShopItem* card, const CharacterSkin& skin);
    static void RenderVoicePack(ZuUIL_ShopItem* card, const Product& product);
    static void RenderPotential(ZuUIL_ShopItem* card, const Product& product);
    // Any other product; isPurchasableDailyItem false draws it bought today.
    static void RenderProduct(ZuUIL_ShopItem* card, const Product& product, ProductName productName,
                              bool isPurchasableDailyItem);
    // A daily deal; none is logged and hides the tile.
    static void RenderDailyProduct(ZuUIL_ShopItem* card, const UserDailyProduct* dailyProduct);
    static void RenderDailyProduct(ZuUIL_ShopItem* card, const UserDailyProduct& dailyProduct) {
        RenderDailyProduct(card, &dailyProduct);
    }
    // A membership product with the value tag's text.
    static void RenderMembership(ZuUIL_ShopItem* card, ProductName productName, const std::string& tagValue);
    static void RenderPackage(ZuUIL_ShopPackageItem* card, const ZuShopPackageItemInfo& info, bool isLimited);
    // None of the three: logged, the tile hidden. A pack without a product
    // name is logged and hidden; an actuation pack draws its skin and hides
    // the tile when it names none.
    static void RenderPackage(ZuUIL_ShopPackageItem* card, const Product* product, const PackData* packData,
                              ProductName productName, bool isPurchased, bool isLimited,
                              const pf::DateTime& expiredTime);
    // When flag is set: the fade becomes isFade, and a lock text that is not
    // empty locks the tile with it.
    static void CheckActiveLock(ZuUIL_ShopItem* card, bool flag, const std::string& lockText, bool isFade);

    // --- taps ---
    static void OnClickItem(const Product* product);
    static void OnClickCharacterItem(const Product* product);
    static void OnClickSkinItem(int skinType);
    static void OnClickVoiceItem(const Product* product);
    static void OnClickPotentialItem(const Product* product);
    static void OnClickPackageItem(const Product* product, const PackData* packData);
    static void OnClickDailyItem(const UserDailyProduct* dailyProduct);
    // The button's tap (with the button sound) runs OnClickItem of the
    // product; nothing without either.
    static void AddOnClickItem(const Product* product, ZuUIButton* button);
};
