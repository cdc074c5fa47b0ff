#include "features/shop/screens/ZuShopItemBuildManager.h"

#include <algorithm>
#include <any>
#include <optional>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/records/CharacterCollection.h"
#include "data/records/PurchaseMethod.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "features/shop/screens/ZuUIL_ShopItem.h"
#include "features/shop/screens/ZuUIL_ShopPackageItem.h"
#include "features/shop/screens/ZuUIL_Shop_RandomPurchasePopup.h"
#include "features/shop/store/ZuPurchaseManager.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::PurchaseMethodExtension;
using Duskwarden::Model::UserDailyProduct;
using Duskwarden::Model::ZuProductConfig;

const ProductDB* Products() { return GameDB::product(); }

// The purchase popup of the product; its own flow asks and buys.
void OpenPurchasePopup(const Product& product) {
    ZuUIL_Purchase_Popup::PopupData data;
    data.product = product;
    if (auto* popup = ZuUIPopupManager::Instance().p_purchase()) popup->SetData(std::any(std::move(data)));
}

// The product's name, description, picture and atlas: the product file's
// entry for a named product, the goods' own texts otherwise.
struct Presentation {
    std::string name, desc, sprite;
    pf::ui::Atlas* atlas = nullptr;
};

Presentation PresentationOf(const Product& product) {
    Presentation out;
    const ProductName name = ZuProductConfig::GetProductName(product.productId);
    if (name != ProductName::NONE) {
        out.name = ZuProductConfig::GetLocalizationName(name);
        out.desc = ZuProductConfig::GetLocalizationDesc(name);
        out.sprite = ZuProductConfig::GetSpriteName(name);
        out.atlas = ZuProductConfig::GetAtlas(name);
    } else if (product.goods) {
        out.name = GoodsTexts::GetName(*product.goods);
        out.desc = GoodsTexts::GetDesc(*product.goods);
        out.sprite = GoodsTexts::GetSpriteName(*product.goods).value_or(std::string());
    }
    return out;
}

void ShowCard(ZuUIL_ShopItem* card) { card->SetActive(true); }

// A bought card stays in its list, faded with the text of "구매완료".
void MarkBought(ZuUIL_ShopItem* card, bool bought) {
    if (bought) card->SetFade(true, LocalizationDB::Dynamic("구매완료"));
}

void SetSale(ZuUIL_ShopItem* card, const Product& product) {
    if (const std::optional<int> sale = ZuProductManager::Instance().GetSalePrice(product.productId)) {
        card->SetSaleTag(true);
        card->SetDiscount(*sale);
    }
}

// The purchase popup offers a skin with the character's skins beside it, so
// its own rules (the character, the parent skin) decide.
void OpenSkinPopup(const Product& product, std::int32_t skinType) {
    auto* popup = ZuUIPopupManager::Instance().p_purchase();
    if (!popup) return;
    ZuUIL_Purchase_Popup::PopupData data;
    data.product = product;
    if (const auto& skins = ZuPlayerInfo::Get().p_characterSkins) data.skinList = *skins;
    data.skinType = skinType;
    popup->SetData(std::any(data));
}

void RenderSkinCard(ZuUIL_ShopItem* card, const Product& product, std::int32_t skinType) {
    ZuProductManager& products = ZuProductManager::Instance();
    const CharacterDB* characters = GameDB::character();
    const CharacterSkinData* row = characters ? characters->FindSkinData(skinType) : nullptr;
    const int grade = row ? static_cast<int>(row->p_grade()) : 0;
    card->RenderCharacterSkinItem(CharacterDB::GetSkinName(skinType), CharacterDB::GetSkinTexture(skinType, false),
                                  products.GetLocalizedPrice(product, std::nullopt),
                                  PurchaseMethodExtension::GetSpriteName(product.purchaseMethod), grade,
                                  pf::Rect(0.f, 0.f, 1.f, 1.f));
    SetSale(card, product);
    const auto& mine = ZuPlayerInfo::Get().p_characterSkins;
    MarkBought(card, mine && std::any_of(mine->begin(), mine->end(), [&](const Duskwarden::Model::CharacterSkin& s) {
                         return s.characterSkinType == skinType && s.owned;
                     }));
    card->SetOnClickEvent([product, skinType] { OpenSkinPopup(product, skinType); });
}

void RenderVoiceCard(ZuUIL_ShopItem* card, const Product& product) {
    const ProductDB* table = Products();
    const CharacterVoiceType* voice = table && product.goods ? table->FindCharacterVoice(product.goods->subType()) : nullptr;
    const std::int32_t skinCode = voice ? voice->p_skinCode() : 0;
    card->RenderVoicePackItem(product.goods ? GoodsTexts::GetName(*product.goods) : std::string(),
                              CharacterDB::GetSkinProfileTexture(skinCode),
                              ZuProductManager::Instance().GetLocalizedPrice(product, std::nullopt),
                              PurchaseMethodExtension::GetSpriteName(product.purchaseMethod));
    SetSale(card, product);
    const ZuInvenManager* inven = ZuPlayerInfo::Get().p_invenManager.get();
    bool owned = false;
    if (inven && product.goods)
        for (const auto& goods : inven->GetInvenGoodsList(GoodsType::CHARACTER_VOICE))
            owned = owned || goods.subType() == product.goods->subType();
    MarkBought(card, owned);
    card->SetOnClickEvent([product] { OpenPurchasePopup(product); });
}

void RenderPotentialCard(ZuUIL_ShopItem* card, const Product& product) {
    const Presentation shown = PresentationOf(product);
    card->RenderPotentialItem(shown.name, shown.atlas, shown.sprite, shown.desc,
                              ZuProductManager::Instance().GetLocalizedPrice(product, std::nullopt),
                              PurchaseMethodExtension::GetSpriteName(product.purchaseMethod));
    SetSale(card, product);
    card->SetOnClickEvent([product] { OpenPurchasePopup(product); });
}

} // namespace

// ---------------------------------------------------------------- package info

ZuShopPackageItemInfo::ZuShopPackageItemInfo(Product product_, PackData packData_, pf::DateTime expiredTime_)
    : product(std::move(product_)), packData(std::move(packData_)), expiredTime(expiredTime_) {
    productName = ZuProductConfig::GetProductName(product.productId);
    isPurchased = productName == ProductName::NEW_CHARACTER_PACK
                      ? packData.IsNewCharacterPackPurchased()
                      : ZuProductManager::Instance().IsPurchasedProduct(product.productId);
}

int ZuShopPackageItemInfo::CompareTo(const ZuShopPackageItemInfo& other) const {
    if (isPurchased != other.isPurchased) return isPurchased ? 1 : -1;
    if (expiredTime.Ticks() != other.expiredTime.Ticks()) return expiredTime.Ticks() < other.expiredTime.Ticks() ? -1 : 1;
    if (packData.packDetailType != other.packData.packDetailType)
        return packData.packDetailType < other.packData.packDetailType ? -1 : 1;
    if (productName != other.productName) return productName < other.productName ? -1 : 1;
    return 0;
}

// ---------------------------------------------------------------- tiles

void ZuShopItemBuildManager::RenderCategoryShopItem(ZuUIL_ShopItem* card, const std::string& productId) {
    if (!card) return;
    const ProductDB* table = Products();
    const Product* product = table ? table->Find(productId) : nullptr;
    if (!product) {
        ZuLogger::LogError("[ZuShopItemBuildManager.RenderCategoryShopItem] product is Null || " + productId);
        card->SetActive(false);
        return;
    }
    // Packages have their own tiles and blocks.
    if (product->goods && product->goods->goodsType() == GoodsType::PACK) {
        card->SetActive(false);
        return;
    }
    ShowCard(card);
    const GoodsType type = product->goods ? product->goods->goodsType() : GoodsType::NONE;
    if (type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN) {
        RenderSkinCard(card, *product, product->goods->GetIntSubType());
        return;
    }
    if (type == GoodsType::CHARACTER_VOICE) {
        RenderVoiceCard(card, *product);
        return;
    }
    if (type == GoodsType::POTENTIAL_SKILL) {
        RenderPotentialCard(card, *product);
        return;
    }
    const Presentation shown = PresentationOf(*product);
    ZuProductManager& products = ZuProductManager::Instance();
    card->RenderItem(shown.name, shown.atlas, shown.sprite, shown.desc, products.GetLocalizedPrice(*product, std::nullopt),
                     PurchaseMethodExtension::GetSpriteName(product->purchaseMethod),
                     products.IsPurchasedProduct(product->productId));
    if (type == GoodsType::CHARACTER) {
        // A character's card shows the character; owning it outright is having bought it.
        const CharacterDB* characters = GameDB::character();
        if (characters) card->SetTexture(characters->GetDefaultSkinTexture(product->goods->GetIntSubType()));
        MarkBought(card, ZuPlayerInfo::Get().IsOwnCharacter(
                             static_cast<Duskwarden::Model::ZuE_CharacterClass>(product->goods->GetIntSubType()), true));
    }
    SetSale(card, *product);
    const Product copy = *product;
    card->SetOnClickEvent([copy] { OpenPurchasePopup(copy); });
}

void ZuShopItemBuildManager::RenderDailyProduct(ZuUIL_ShopItem* card, const UserDailyProduct& dailyProduct) {
    if (!card) return;
    ShowCard(card);
    const std::string price = std::to_string(dailyProduct.payAmount);
    card->RenderDailyItem(dailyProduct, price, PurchaseMethodExtension::GetSpriteName(dailyProduct.paySubType));
    const UserDailyProduct deal = dailyProduct;
    card->SetOnClickEvent([deal, price] {
        if (deal.purchased) return;
        if (deal.buyGoodsType == GoodsType::DNA) {
            // The deal's own checks first (once a day, the league's goods);
            // the DNA popup buys or rerolls the deal itself.
            ZuProductManager::Instance().ProgressPurchasable(
                ZuProductConfig::GetProductName(deal.productId), [deal](bool purchasable) {
                    if (!purchasable) return;
                    if (auto* popup = ZuUIPopupManager::Instance().p_shopRandomPurchase())
                        popup->SetData(std::any(deal));
                });
            return;
        }
        auto* popup = ZuUIPopupManager::Instance().p_simplePurchase();
        if (!popup) return;
        popup->SetData(std::any(ZuUIL_Simple_Purchase_Popup::PopupData{
            deal.GetLocalizationPopupDesc(), "", deal.GetSpriteName(), deal.paySubType, price,
            [deal] { ZuPurchaseManager::Instance().Purchase(&deal, nullptr); }}));
    });
}

void ZuShopItemBuildManager::RenderPackage(ZuUIL_ShopPackageItem* card, const ZuShopPackageItemInfo& info,
                                           bool isLimited) {
    if (!card) return;
    if (info.product.productId.empty() || info.packData.type.empty() || info.productName == ProductName::NONE) {
        card->gameObject()->SetActive(false);
        return;
    }
    if (!card->gameObject()->ActiveSelf()) card->gameObject()->SetActive(true);
    std::string soldOut;
    if (info.isPurchased)
        soldOut = LocalizationDB::Dynamic(info.packData.packDetailType == PackDetailType::DAILY
                                              ? "SHOP_RECOMMEND_SOLDOUT_BTN_01"
                                              : "구매완료");
    // A package on promotion is sold at its sale price.
    const std::string price = ZuProductManager::Instance().GetLocalizedPrice(info.product);
    const std::string icon = PurchaseMethodExtension::GetSpriteName(info.product.purchaseMethod);
    const Duskwarden::Model::Goods* skin = info.packData.SkinGoods();
    if (info.packData.packDetailType == PackDetailType::ACTUATION && skin)
        card->RenderActuationPackageItem(skin->GetIntSubType(), info.packData.GetPackageSpriteName(), icon,
                                         info.packData.GetName(), price, soldOut, info.expiredTime, isLimited);
    else
        card->RenderPackageItem(info.packData.GetPackageSpriteName(), icon, info.packData.GetName(), price, soldOut,
                                info.expiredTime, isLimited);
    const Product product = info.product;
    const bool bought = info.isPurchased;
    card->SetOnClickEvent([product, bought] {
        if (!bought) OpenPurchasePopup(product);
    });
}

void ZuShopItemBuildManager::RenderSkin(ZuUIL_ShopItem* card, const Duskwarden::Model::CharacterSkin& skin) {
    if (!card) return;
    const ProductDB* table = Products();
    const Product* product = table ? table->FindCharacterSkin(skin.characterSkinType) : nullptr;
    if (!product) {
        card->SetActive(false);
        return;
    }
    ShowCard(card);
    RenderSkinCard(card, *product, skin.characterSkinType);
}

void ZuShopItemBuildManager::RenderVoicePack(ZuUIL_ShopItem* card, const Product& product) {
    if (!card) return;
    ShowCard(card);
    RenderVoiceCard(card, product);
}
