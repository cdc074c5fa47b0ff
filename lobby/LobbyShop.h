#pragma once
// What the shop's managers are to the lobby: the season pass's progress, the
// product manager's purchases, promotions and seen-lists, and the banner
// table's packages. The application plays it; without a player the lobby
// shows no pass, no package and no shop dot.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/records/ProductRecords.h"
#include "data/records/SocialRecords.h"
#include "data/records/ZovuzaPassRecords.h"

namespace dw {

class LobbyShop {
public:
    // A package of the banner table as the home screen's banners and popups
    // read it: ZuBannerConfig.GetNewCharacterPackageList /
    // GetPackageList_PromotionPack give (product name, purchased);
    // ZuProductConfig.IsMatchingPackageDetailType(name, DAILY) gives isDaily
    // and ZuBannerConfig.Find(name).p_useDimdPopup gives useDimdPopup.
    struct HomePackage {
        std::int32_t productName = 0; // a ProductName value
        bool purchased = false;
        bool isDaily = false;
        bool useDimdPopup = false;
    };

    virtual ~LobbyShop() = default;

    // ZuZovuzaPassManager.RequestZovuzaPassProgress(callback, force): the
    // callback runs on the reply and on a failed request, with whether the
    // progress came.
    virtual void RequestZovuzaPassProgress(bool force, std::function<void(bool received)> callback) = 0;
    // ZuZovuzaPassManager.ClearCaching, then p_activeZovuzaPass = progress;
    // p_activeZovuzaPass, none without a pass.
    virtual void ClearZovuzaPassCaching() = 0;
    virtual void SetActiveZovuzaPass(const std::optional<Duskwarden::Model::ZovuzaPassProgress>& progress) = 0;
    virtual std::optional<Duskwarden::Model::ZovuzaPassProgress> ActiveZovuzaPass() = 0;

    // ZuProductManager.UpdateTodayPurchaseHistory(list) and its
    // userPromotions = list.
    virtual void UpdateTodayPurchaseHistory(const std::vector<Duskwarden::Model::PurchaseHistory>& list) = 0;
    virtual void SetUserPromotions(const std::vector<Duskwarden::Model::Promotion>& list) = 0;
    // ZuProductManager.newProducts, GetAllPromotionList (the global
    // promotions, then the player's), GetNewProductHistoryList and
    // GetPromotionHistoryList (the seen-lists of the user settings).
    virtual std::vector<Duskwarden::Model::NewProduct> NewProducts() = 0;
    virtual std::vector<Duskwarden::Model::Promotion> GetAllPromotionList() = 0;
    virtual std::vector<Duskwarden::Model::ZuNewProductHistory> GetNewProductHistoryList() = 0;
    virtual std::vector<Duskwarden::Model::ZuPromotionHistory> GetPromotionHistoryList() = 0;

    // ZuBannerConfig.LoadData: the banner table.
    virtual void LoadBannerConfig() = 0;
    // ZuBannerConfig.GetNewCharacterPackageList and
    // GetPackageList_PromotionPack.
    virtual std::vector<HomePackage> GetNewCharacterPackageList() = 0;
    virtual std::vector<HomePackage> GetPackageListPromotionPack() = 0;
    // ZuBannerConfig.Find(bannerType).p_useDimdPopup.
    virtual bool FindUseDimdPopup(std::int32_t bannerType) = 0;
};

} // namespace dw
