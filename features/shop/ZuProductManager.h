#pragma once
// The client's copy of the shop state the server owns: the products on sale,
// the global and the player's own promotions, the new-product markers, the
// skin cache, the daily deals; the seen records of packs and promotions in
// the user configuration; the price texts and the pre-purchase checks of the
// item and daily cards. The purchase histories themselves live in
// ZuPurchaseManager, which this manager writes when replies arrive.
//
// Decided:
// - GetPromotion takes the player's own promotions first, then the global
//   ones; within a group the latest begin time wins, a promotion without one
//   counting as the earliest. Equal begin times keep the server's order, so
//   the answer does not change from one call to the next.
// - A promotion counts whatever its dates say: the server sends the ones on
//   sale, and the screens that show a countdown read the dates themselves.
// - A product id of a reply without a product-table row is skipped with a
//   log line; so are owned characters of a class without a character row.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/records/CharacterCollection.h"
#include "data/records/CharacterResults.h"
#include "data/records/ProductRecords.h"
#include "data/records/ProductTableRecords.h"
#include "data/records/SocialRecords.h"
#include "net/api/DailyApi.h"
#include "net/api/ProductApi.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Event.h"

class CharacterClassData;

class ZuProductManager : public ZuSingleton<ZuProductManager> {
public:
    using Promotion = Duskwarden::Model::Promotion;
    using CharacterSkin = Duskwarden::Model::CharacterSkin;
    using Product = Duskwarden::Model::Product;
    using NewProduct = Duskwarden::Model::NewProduct;
    using PurchaseHistory = Duskwarden::Model::PurchaseHistory;
    using ProductName = Duskwarden::Model::ProductName;

    // --- updates from the server (each with the loading overlay) ---
    // GET "/products/all": the whole state is stored, the tournament's start
    // time set, OnUpdateAllProduct raised, then the callback with the reply;
    // a failure is logged and the callback still gets none.
    void UpdateAllProduct(std::function<void(const ProductApi::ProductAllResult*)> callback);
    // GET "/products/new", "/products/purchase/history", "/products/promotions":
    // stored, the event raised, then the callback; a failure is logged and
    // calls nothing.
    void UpdateNewProduct(std::function<void(const ProductApi::NewProductResult&)> callback);
    void UpdateProductHistory(std::function<void(const ProductApi::PurchaseHistoryResult&)> callback);
    void UpdatePromotions(std::function<void(const ProductApi::PromotionResult&)> callback);

    // The product fields of the characters and skins replies: markers,
    // promotions, histories, owned skins and the products on sale.
    void UpdateAllProduct(const CharacterProductFields& fields);
    // The product fields of a "/products/all" reply, stored the same way and
    // also into the player's characters and skins.
    void StoreAllProduct(const ProductApi::ProductAllResult& reply);

    // --- setters ---
    void UpdateTodayPurchaseHistory(const std::vector<PurchaseHistory>& list);
    // The daily deals replace the held ones, ordered by the ProductName value
    // of their product ids, ascending (ids without a name count as 0); deals
    // of one name keep their reply order.
    void UpdateDailyProductList(const std::vector<Duskwarden::Model::UserDailyProduct>& list);
    void SetAllSkinList(const std::vector<CharacterSkin>& list) { cacheAllSkinList = list; }
    // A skin the player's list took (a draw, a purchase) replaces the entry
    // of its skin type in the cache, or joins it.
    void ChangeSkin(const CharacterSkin& skin);
    void UpdateAllSkinList(const CharacterSkin& skin) { ChangeSkin(skin); }
    void UpdateAllSkinList(const std::vector<CharacterSkin>& skins);
    void SetUserPromotionList(const std::vector<Promotion>& list) { userPromotions = list; }
    void AddUserPromotionList(const Promotion& promotion);
    // The products on sale become the table rows of these ids, in order.
    void SetAvailableProductList(const std::vector<std::string>& productIds);

    // --- queries ---
    const std::vector<Duskwarden::Model::UserDailyProduct>& GetDailyProductList() const { return dailyProductList_; }
    const std::vector<CharacterSkin>& GetAllSkinList() const { return cacheAllSkinList; }
    const std::vector<NewProduct>& GetNewProducts() const { return newProducts; }
    const std::vector<Promotion>& GetPromotions() const { return promotions; }
    const std::vector<Promotion>& GetUserPromotions() const { return userPromotions; }
    const std::vector<Product>& GetAvailableProducts() const { return availableProducts_; }
    std::vector<Product> GetAvailableProducts(Duskwarden::Model::PurchaseMethod purchaseMethod) const;
    bool IsAvailableProduct(const std::string& productId) const;
    bool IsAvailableProduct(const std::string& productId, Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType) const;
    const std::vector<PurchaseHistory>& GetTodayPurchaseHistory() const;
    // A purchase just made counts as today's until the next history from
    // the server replaces the list (the server decides after midnight).
    void AddTodayPurchaseHistory(const std::string& productId);
    bool IsPurchasableDailyItem(const std::string& productId) const;
    bool IsNewProduct(const std::string& productId) const;
    // The histories of that product id, in reply order.
    std::vector<PurchaseHistory> GetPurchaseHistory(const std::string& productId) const;
    bool IsPurchasedProduct(const std::string& productId) const;
    bool IsOwnSkin(const Duskwarden::Model::Goods& goods) const;
    bool IsOwnSkin(std::int32_t skinCode) const;
    // The player owns a skin of that skin type shown with its animated rig;
    // false before the first skin list and for a skin not in it.
    bool IsActiveLive2D(int skin) const;
    static bool IsExperienceSkin(const CharacterSkin& skin);
    std::optional<CharacterSkin> GetCharacterSkinFromAllskinList(std::int32_t skinCode) const;
    std::optional<CharacterSkin> GetCharacterSkinData(const Product* product) const;
    ProductName GetProductName(const Product* product) const;
    // The character table's row of the product's character (the goods' sub
    // type as a class number); none without the product, its goods or the row.
    const CharacterClassData* GetCharacterClassData(const Product* product) const;
    // A potential product's potential row, the skill row it grants and the
    // product's name; (none, none, NONE) without the product or the row.
    std::tuple<const Duskwarden::Model::PotentialSkillData*, const SkillData*, ProductName>
    GetPotentialSkillData(const Product* product) const;
    // Rerolls the daily deal through DailyApi::RequestReRollProduct; a deal
    // whose rerolls are used up sends nothing.
    void RequestReRollProduct(const Duskwarden::Model::UserDailyProduct& deal,
                              std::function<void(const DailyApi::DailyProductResult&)> callback);

    // The promotion of the product; none without one.
    std::optional<Promotion> GetPromotion(const std::string& productId) const;
    bool IsExistPromotion(const std::string& productId) const;
    // The product table's row of that id priced under its promotion
    // (Promotion.getSalePrice); none without a promotion or without the row.
    std::optional<int> GetSalePrice(const std::string& productId) const;
    bool IsExistSpecialProducts() const;
    bool IsExistNewProducts() const;
    bool IsCheckCharacterTag(const Duskwarden::Model::Character& character, Duskwarden::Model::NewProductType type,
                             Duskwarden::Model::NewProductLeagueType productLeagueType) const;

    // True when a membership ending at expireDtm may be bought again (30 more
    // days stay below 70); otherwise the 70-day box and false.
    static bool IsExpired(const pf::DateTime& expireDtm);
    // The item and daily cards' checks before a purchase; the answer comes
    // through the callback (none when the inventory refresh fails).
    void ProgressPurchasable(ProductName productName, std::function<void(bool)> callback) const;

    // --- price texts ---
    std::string GetLocalizedPrice(const Product& product) const;
    std::string GetLocalizedPrice(const Product& product, const std::optional<Promotion>& promotion) const;
    static std::string GetLocalizedPrice(const Product& product, std::int32_t salePrice);

    // --- the shop's seen-lists ---
    // The global promotions, then the player's own.
    std::vector<Promotion> GetAllPromotionList() const;
    // The seen-lists as the user settings hold them (the packages under the
    // goods type PACK), in stored order; entries without a product id or
    // without a time are skipped.
    static std::vector<Duskwarden::Model::ZuNewProductHistory> GetNewProductHistoryList();
    static std::vector<Duskwarden::Model::ZuPromotionHistory> GetPromotionHistoryList();
    // The player has looked at the packages: both seen-lists are rewritten
    // from the markers (every goods type, in list order) and all promotions,
    // each with its begin date, so they stop counting as new until a marker
    // or promotion with another product or begin day arrives.
    void RefreshPackageHistory() const;

    // Raised after the lists are stored.
    pf::Event<> OnUpdateNewProducts;
    pf::Event<> OnUpdatePromotions;
    pf::Event<> OnUpdatePurchaseHistories;
    pf::Event<> OnUpdateAllProduct;

    std::vector<Promotion> promotions;
    std::vector<Promotion> userPromotions;
    std::optional<std::vector<CharacterSkin>> ownSkins;
    // The new-product markers of the last reply that carried them.
    std::vector<NewProduct> newProducts;
    // The skin cache: one record per skin type.
    std::vector<CharacterSkin> cacheAllSkinList;

private:
    std::vector<Duskwarden::Model::UserDailyProduct> dailyProductList_;
    std::vector<Product> availableProducts_;
};
