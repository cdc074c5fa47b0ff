#pragma once
// The shop's product state, as far as the purchase popups and the lobby's
// character views read it: the global and the player's own promotions and
// the player's skins, stored from each characters or skins reply
// (UpdateAllProduct, through the network layer's hook).
//
// Decided:
// - GetPromotion takes the player's own promotions first, then the global
//   ones; among several promotions of one product the first in the server's
//   order wins, since no order of its own is known for them.
// - A promotion counts whatever its dates say: the server sends the ones on
//   sale, and the screens that show a countdown read the dates themselves.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/records/CharacterCollection.h"
#include "data/records/CharacterResults.h"
#include "data/records/ProductRecords.h"
#include "data/records/SocialRecords.h"

class ZuProductManager : public ZuSingleton<ZuProductManager> {
public:
    using Promotion = Duskwarden::Model::Promotion;
    using CharacterSkin = Duskwarden::Model::CharacterSkin;

    // Keeps the new-product markers, the promotions, the player's
    // promotions, the player's purchase histories and the owned skins of the
    // reply; the other fields are read by no screen yet.
    void UpdateAllProduct(const CharacterProductFields& fields);

    // The promotion of the product; none without one.
    std::optional<Promotion> GetPromotion(const std::string& productId) const;
    bool IsExistPromotion(const std::string& productId) const;
    // The product table's row of that id priced under its promotion
    // (Promotion.getSalePrice); none without a promotion or without the row.
    std::optional<int> GetSalePrice(const std::string& productId) const;
    // The player owns a skin of that skin type shown with its animated rig;
    // false before the first skin list and for a skin not in it.
    bool IsActiveLive2D(int skin) const;

    // Today's purchases replace the held ones.
    void UpdateTodayPurchaseHistory(const std::vector<Duskwarden::Model::PurchaseHistory>& list) {
        todaysPurchaseHistory = list;
    }
    // --- today's purchases ---
    const std::vector<Duskwarden::Model::PurchaseHistory>& GetTodayPurchaseHistory() const {
        return todaysPurchaseHistory;
    }
    // A purchase just made counts as today's until the next history from
    // the server replaces the list (the server decides after midnight).
    void AddTodayPurchaseHistory(const std::string& productId) {
        Duskwarden::Model::PurchaseHistory entry;
        entry.productId = productId;
        todaysPurchaseHistory.push_back(std::move(entry));
    }
    // --- every purchase of the player, as the last characters or skins reply holds them ---
    // The histories of that product id, in reply order.
    std::vector<Duskwarden::Model::PurchaseHistory> GetPurchaseHistory(const std::string& productId) const;
    bool IsPurchasedProduct(const std::string& productId) const;
    // The daily deals replace the held ones, ordered by the ProductName value
    // of their product ids, ascending (ids without a name count as 0); deals
    // of one name keep their reply order.
    void UpdateDailyProductList(const std::vector<Duskwarden::Model::UserDailyProduct>& list);
    const std::vector<Duskwarden::Model::UserDailyProduct>& GetDailyProductList() const { return dailyProductList_; }

    std::vector<Promotion> promotions;
    std::vector<Promotion> userPromotions;
    std::vector<Duskwarden::Model::PurchaseHistory> todaysPurchaseHistory;
    std::vector<Duskwarden::Model::PurchaseHistory> purchaseHistories;
    std::optional<std::vector<CharacterSkin>> ownSkins;

    // --- the shop's seen-lists ---
    // The new-product markers of the last characters or skins reply.
    std::vector<Duskwarden::Model::NewProduct> newProducts;
    // Every skin of the last characters or skins reply.
    std::vector<CharacterSkin> cacheAllSkinList;
    // A skin the player's list took (a draw, a purchase) replaces the entry
    // of its skin type in the list of all skins, or joins it.
    void ChangeSkin(const CharacterSkin& skin);
    // The global promotions, then the player's own.
    std::vector<Promotion> GetAllPromotionList() const;
    // The seen-lists as the user settings hold them (the packages under the
    // goods type PACK), in stored order; entries without a product id are
    // skipped.
    static std::vector<Duskwarden::Model::ZuNewProductHistory> GetNewProductHistoryList();
    static std::vector<Duskwarden::Model::ZuPromotionHistory> GetPromotionHistoryList();
    // The player has looked at the packages: both seen-lists are rewritten
    // from the markers (every goods type, in list order) and all promotions,
    // each with its begin date, so they stop counting as new until a marker
    // or promotion with another product or begin day arrives.
    void RefreshPackageHistory() const;

private:
    std::vector<Duskwarden::Model::UserDailyProduct> dailyProductList_;
};
