#include "features/shop/ZuProductManager.h"

#include <algorithm>
#include <utility>

#include "core/config/ZuUserConfig.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/ProductDB.h"

namespace {

const Duskwarden::Model::Promotion* FirstOf(const std::vector<Duskwarden::Model::Promotion>& list,
                                            const std::string& productId) {
    for (const auto& promotion : list)
        if (promotion.productId == productId) return &promotion;
    return nullptr;
}

} // namespace

void ZuProductManager::UpdateAllProduct(const CharacterProductFields& fields) {
    newProducts = fields.newProduct;
    promotions = fields.promotions;
    userPromotions = fields.userPromotions;
    purchaseHistories = fields.purchaseHistories;
    ownSkins = fields.ownSkins;
}

std::vector<Duskwarden::Model::PurchaseHistory>
ZuProductManager::GetPurchaseHistory(const std::string& productId) const {
    std::vector<Duskwarden::Model::PurchaseHistory> ofProduct;
    for (const auto& history : purchaseHistories)
        if (history.productId == productId) ofProduct.push_back(history);
    return ofProduct;
}

bool ZuProductManager::IsPurchasedProduct(const std::string& productId) const {
    return std::any_of(
        purchaseHistories.begin(), purchaseHistories.end(),
        [&](const Duskwarden::Model::PurchaseHistory& history) { return history.productId == productId; });
}

void ZuProductManager::ChangeSkin(const CharacterSkin& skin) {
    const std::int32_t type = skin.characterSkinType;
    auto held = std::find_if(cacheAllSkinList.begin(), cacheAllSkinList.end(),
                             [type](const CharacterSkin& s) { return s.characterSkinType == type; });
    if (held != cacheAllSkinList.end())
        *held = skin;
    else
        cacheAllSkinList.push_back(skin);
}

void ZuProductManager::UpdateDailyProductList(const std::vector<Duskwarden::Model::UserDailyProduct>& list) {
    auto nameOf = [](const Duskwarden::Model::UserDailyProduct& deal) {
        Duskwarden::Model::ProductName name{};
        Duskwarden::Model::ZuProductConfig::TryGetProductName(deal.productId, name);
        return static_cast<int>(name);
    };
    std::vector<std::pair<int, Duskwarden::Model::UserDailyProduct>> keyed;
    keyed.reserve(list.size());
    for (const auto& deal : list) keyed.emplace_back(nameOf(deal), deal);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    dailyProductList_.clear();
    for (auto& [name, deal] : keyed) dailyProductList_.push_back(std::move(deal));
}

std::optional<ZuProductManager::Promotion> ZuProductManager::GetPromotion(const std::string& productId) const {
    if (const Promotion* own = FirstOf(userPromotions, productId)) return *own;
    if (const Promotion* global = FirstOf(promotions, productId)) return *global;
    return std::nullopt;
}

bool ZuProductManager::IsExistPromotion(const std::string& productId) const {
    return GetPromotion(productId).has_value();
}

std::optional<int> ZuProductManager::GetSalePrice(const std::string& productId) const {
    std::optional<Promotion> promotion = GetPromotion(productId);
    if (!promotion) return std::nullopt;
    const ProductDB* table = GameDB::product();
    const Duskwarden::Model::Product* product = table ? table->Find(productId) : nullptr;
    if (!product) return std::nullopt;
    return promotion->getSalePrice(product);
}

bool ZuProductManager::IsActiveLive2D(int skin) const {
    if (!ownSkins) return false;
    for (const CharacterSkin& owned : *ownSkins)
        if (owned.characterSkinType == skin && owned.activeLive2D) return true;
    return false;
}

// --- the shop's seen-lists ---

std::vector<ZuProductManager::Promotion> ZuProductManager::GetAllPromotionList() const {
    std::vector<Promotion> all = promotions;
    all.insert(all.end(), userPromotions.begin(), userPromotions.end());
    return all;
}

std::vector<Duskwarden::Model::ZuNewProductHistory> ZuProductManager::GetNewProductHistoryList() {
    using Duskwarden::Model::GoodsType;
    ZuUserConfig& config = ZuUserConfig::Instance();
    std::vector<Duskwarden::Model::ZuNewProductHistory> list;
    const std::int32_t count = config.GetNewProductHistoryCount(GoodsType::PACK);
    for (std::int32_t index = 0; index < count; ++index) {
        std::string productId;
        if (!config.TryGetNewProductHistory(GoodsType::PACK, index, productId)) continue;
        list.push_back({productId, config.GetNewProductTimeHistory(GoodsType::PACK, index)});
    }
    return list;
}

std::vector<Duskwarden::Model::ZuPromotionHistory> ZuProductManager::GetPromotionHistoryList() {
    ZuUserConfig& config = ZuUserConfig::Instance();
    std::vector<Duskwarden::Model::ZuPromotionHistory> list;
    const std::int32_t count = config.GetPromotionHistoryCount();
    for (std::int32_t index = 0; index < count; ++index) {
        std::string productId;
        if (!config.TryGetPromotionHistory(index, productId)) continue;
        list.push_back({productId, config.GetPromotionTimeHistory(index)});
    }
    return list;
}

void ZuProductManager::RefreshPackageHistory() const {
    using Duskwarden::Model::GoodsType;
    ZuUserConfig& config = ZuUserConfig::Instance();
    config.ClearNewProductHistory(GoodsType::PACK);
    for (std::size_t index = 0; index < newProducts.size(); ++index)
        config.SetNewProductHistory(GoodsType::PACK, static_cast<std::int32_t>(index), newProducts[index].productId,
                                    newProducts[index].beginDtm);
    config.ClearPromotionHistory();
    const std::vector<Promotion> all = GetAllPromotionList();
    for (std::size_t index = 0; index < all.size(); ++index)
        config.SetPromotionHistory(static_cast<std::int32_t>(index), all[index].productId, all[index].beginDtm);
}
