#include "features/shop/ZuProductManager.h"

#include "data/tables/GameDB.h"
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
    promotions = fields.promotions;
    userPromotions = fields.userPromotions;
    ownSkins = fields.ownSkins;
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
