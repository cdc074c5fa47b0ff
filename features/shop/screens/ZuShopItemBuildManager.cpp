/*
 * Fills shop tiles from product data and answers their taps. RenderCategoryShopItem looks up a
 * product id and picks a Render method by goods type, while daily deals, memberships and packages
 * are entered through their own methods. A typical Render method draws the tile, applies locks and
 * promotion tags, binds a tap over copied data and shows the tile. Missing data either hides the
 * tile or leaves it faded with an empty tap. The taps check their input again and pass an offer to
 * a purchase popup; for the simple popup that offer carries the callback that starts the purchase.
 */
#include "features/shop/screens/ZuShopItemBuildManager.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/AssetType.h"
#include "data/records/CharacterCollection.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/LeagueRecords.h"
#include "data/records/PurchaseMethod.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/SkillDB.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "features/shop/screens/ZuUIL_ShopItem.h"
#include "features/shop/screens/ZuUIL_ShopPackageItem.h"
#include "features/shop/screens/ZuUIL_Shop_RandomPurchasePopup.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::GoodsTypeExtension;
using Duskwarden::Model::League;
using Duskwarden::Model::Product;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::PurchaseMethodExtension;
using Duskwarden::Model::UserDailyProduct;
using Duskwarden::Model::ZuE_CharacterClass;
using Duskwarden::Model::ZuProductConfig;

// Text keys of the tiles and the taps.
constexpr const char* kBuildNotPurchasableKey = "구매불가";
constexpr const char* kBuildOwnedKey = "보유중";
constexpr const char* kBuildBoughtKey = "구매완료";
constexpr const char* kBuildFreeKey = "무료";
constexpr const char* kBuildLimitedSkinKey = "한정 스킨";
constexpr const char* kBuildNoCharacterKey = "캐릭터 미보유";
constexpr const char* kBuildNoBaseSkinKey = "스킨 미보유";
constexpr const char* kBuildTrialKey = "EXPERIENCE_TYPE_BOX";
constexpr const char* kBuildDaysKey = "{0}일";
// The doubled backslash puts a backslash and the letter n into the key, not a line break. The key
// must keep those two characters to match the same text entry.
constexpr const char* kBuildLeagueKey = "{0} 리그부터\\n구매 가능";
constexpr const char* kBuildPercentKey = "{0}%";
constexpr const char* kBuildDailySoldOutKey = "SHOP_RECOMMEND_SOLDOUT_BTN_01";
constexpr const char* kBuildCharacterOwnedKey = "이미 보유중인 캐릭터입니다.";
constexpr const char* kBuildAskKey = "{0}(을)를 구매하시겠습니까?";
constexpr const char* kBuildNoRefundKey = "주의: 이 상품은 환불할 수 없습니다\\n구매하시겠습니까?";
constexpr const char* kBuildDailyPackSoldOutKey = "Lobby_LUI/Shop_Soldout_PopUp_Desc/DailyPack";
constexpr const char* kBuildCharacterSprite = "Lobby_Shop_Characterpack_Icon";

// The tables may be null: users of these accessors test the pointer before a lookup and treat a
// missing table just like a missing row.
const ProductDB* BuildProducts() { return GameDB::product(); }
const CharacterDB* BuildCharacters() { return GameDB::character(); }
// May be null as well; the taps then show no message but still stop where the message would have
// stopped them.
dw::IMessageBox* BuildBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

std::string BuildText(const char* key) { return LocalizationDB::Dynamic(key); }

// A product's price cut to a whole number, as the price labels show it.
std::string BuildWholePrice(float price) { return std::to_string(static_cast<std::int64_t>(std::floor(price))); }
// The price as .NET writes a float ("1500", "12.5").
std::string BuildDecimalPrice(float price) { return pf::Format("{0}", price); }

bool BuildIsGoldOrGem(PurchaseMethod method) { return method == PurchaseMethod::GOLD || method == PurchaseMethod::GEM; }

// The common rule: gold and gems show their icon and the whole price; any
// other currency shows neither, and the tile reads "구매불가".
std::pair<std::string, std::string> BuildCommonPrice(const Product& product) {
    // The pair is price first, icon second. The empty price is also a signal, since
    // BuildShowDiscount reads it as nothing to strike through. A GEM product at 1500.75 gives
    // "1500" and the gem icon; an IAP product gives two empty strings.
    if (!BuildIsGoldOrGem(product.purchaseMethod)) return {};
    return {BuildWholePrice(product.price), PurchaseMethodExtension::GetSpriteName(product.purchaseMethod)};
}

// The discount strikes the shown price through; a tile without a price (a
// currency the shop cannot take, a lock) keeps showing why.
void BuildShowDiscount(ZuUIL_ShopItem* card, const std::string& price, std::int32_t salePrice) {
    // The lock test reads the tile's present state, so callers must apply their locks before they
    // come here. With price "1500", a sale price of 1200 and no lock the tile gets
    // SetDiscount(1200); with the owned lock already set it is left alone.
    if (price.empty() || price == "0" || card->p_isActiveLock()) return;
    card->SetDiscount(salePrice);
}

// The tap of a tile that offers nothing: the product shown before is gone.
void BuildDropTap(ZuUIL_ShopItem* card) {
    card->SetOnClickEvent([] {});
}

// A product without goods counts as not selling gems, so it gets no credit tag.
bool BuildIsGemAsset(const Product& product) { return product.goods && product.goods->IsTargetAssetType(::AssetType::GEM); }

League BuildPlayerLeague() {
    const auto& user = ZuPlayerInfo::Get().p_user();
    // Without a user record the league is NONE, which the potential tile and its tap then compare
    // by number like any other league.
    return user ? user->league : League::NONE;
}

bool BuildOwnsCharacter(std::int32_t characterClass) {
    return ZuPlayerInfo::Get().IsOwnCharacter(static_cast<ZuE_CharacterClass>(characterClass), true);
}

// The player's skin list holds a skin of that type (owned or not).
bool BuildHoldsSkin(std::int32_t skinType) {
    // A missing skin list counts as holding nothing, so a skin that needs a base skin is then
    // locked for lacking it.
    const auto& skins = ZuPlayerInfo::Get().p_characterSkins;
    return skins && std::any_of(skins->begin(), skins->end(),
                                [&](const CharacterSkin& s) { return s.characterSkinType == skinType; });
}

// A text format from the text database filled with one value; a format the
// data broke shows as it is.
template <class T>
std::string BuildFillFormat(const std::string& format, const T& value) {
    // The particles are resolved after the value is filled in, because a Korean particle such as
    // (을)를 depends on the word that ends up before it.
    return Korean::ReplaceJosa(pf::FormatOrRaw(format, value));
}

// The atlas name of a product's picture in the popup; an entry that names
// none draws from the common atlas (an empty name would be the popup's
// message-only layout).
std::string BuildPopupAtlas(ProductName name) {
    const std::string atlas = ZuProductConfig::GetAtlasName(name);
    return atlas.empty() ? std::string(ZuUIL_Simple_Purchase_Popup::COMMON_ATLAS) : atlas;
}

using BuildOffer = ZuUIL_Simple_Purchase_Popup::PopupData;

void BuildOpenSimplePurchase(BuildOffer offer) {
    // The data travels as std::any, so the popup can only unpack it as exactly this PopupData
    // type. When the manager has no popup to give, the offer is dropped and no purchase starts.
    if (auto* popup = ZuUIPopupManager::Instance().p_simplePurchase()) popup->SetData(std::any(std::move(offer)));
}

// After a purchase of the item taps the inventory reads itself again at its
// next showing.
void BuildRaiseInventoryRefresh(const std::shared_ptr<ZuPurchaseManager::PurchaseResult>&) {
    // The purchase result is not inspected: whenever this is called with an inventory present, the
    // flag is raised.
    if (auto inven = ZuPlayerInfo::Get().p_invenManager) inven->set_p_isInstantForceRefresh(true);
}

void BuildOpenPurchasePopup(std::any data) {
    // Callers put either PopupData or PackagePopupData into the std::any, and the stored type is
    // what tells the popup which of the two it received.
    if (auto* popup = ZuUIPopupManager::Instance().p_purchase()) popup->SetData(data);
}

// What the skin forms share once the skin record is known.
void BuildRenderSkinRecord(ZuUIL_ShopItem* card, const CharacterSkin& skin) {
    const ProductDB* table = BuildProducts();
    const Product* product = table ? table->FindCharacterSkin(skin.characterSkinType) : nullptr;
    // A skin that no product sells still gets a visible tile: its number stands in for the name
    // (skin 10203 reads "10203"), texture 0 for the picture, and it is faded with an empty tap.
    if (!product) {
        card->RenderCharacterSkinItem(std::to_string(skin.characterSkinType), CharacterDB::GetSkinTexture(0, false), "",
                                      "", 0, pf::Rect(0.f, 0.f, 0.f, 0.f));
        card->SetFade(true);
        BuildDropTap(card);
        card->SetActive(true);
        return;
    }
    const auto [price, icon] = BuildCommonPrice(*product);
    const bool limitedMethod = !BuildIsGoldOrGem(product->purchaseMethod);
    const CharacterDB* characters = BuildCharacters();
    const CharacterSkinData* row = characters ? characters->FindSkinData(skin.characterSkinType) : nullptr;
    // Here the tile is hidden instead, since the grade and the base skin check below both read
    // this row.
    if (!row) {
        ZuLogger::LogError("[ZuShopItemBuildManager.RenderSkin] skin row is Null || " +
                           std::to_string(skin.characterSkinType));
        BuildDropTap(card);
        card->SetActive(false);
        return;
    }
    // A parent of 0 means the skin needs no base skin. Otherwise the parent only has to appear in
    // the player's skin list, whether owned or not.
    const bool baseSkinMissing = row->p_parentSkin() != 0 && !BuildHoldsSkin(row->p_parentSkin());
    const bool characterOwned = BuildOwnsCharacter(skin.characterClass);
    // The frame follows the Live2D grade only while that form is active on the player's record, so
    // the same skin can show two different grades.
    const auto grade = skin.activeLive2D ? row->p_gradeLive2D() : row->p_grade();
    card->RenderCharacterSkinItem(LocalizationDB::CharacterSkinName(skin.characterSkinType),
                                  CharacterDB::GetSkinTexture(skin.characterSkinType, false), price, icon,
                                  static_cast<int>(grade), CharacterDB::GetCharacterItemRect(skin.characterSkinType));
    // A trial counts only for a skin that is not owned, is marked EXPERIENCE and is confirmed by
    // IsExperienceSkin. This makes the owned lock and the trial lock below mutually exclusive.
    const bool trialRunning = !skin.owned && skin.skinEnableType == Duskwarden::Model::SkinEnableType::EXPERIENCE &&
                              ZuProductManager::IsExperienceSkin(skin);
    using B = ZuShopItemBuildManager;
    // The order of these checks is the priority of the texts: each check that holds sets its lock
    // text after the earlier ones, so the last one to hold has the final word. A gem skin whose
    // character and base skin are both missing gets the no-character text first and then the base
    // skin text. An owned skin ends with the owned text whatever came before.
    B::CheckActiveLock(card, limitedMethod, BuildText(kBuildLimitedSkinKey), false);
    B::CheckActiveLock(card, !skin.owned && !characterOwned, BuildText(kBuildNoCharacterKey), false);
    B::CheckActiveLock(card, baseSkinMissing, BuildText(kBuildNoBaseSkinKey), false);
    // Anything not sold for gems counts as limited here. A GOLD product passes the first check,
    // because BuildIsGoldOrGem accepts it, and is caught by this one.
    B::CheckActiveLock(card, product->purchaseMethod != PurchaseMethod::GEM, BuildText(kBuildLimitedSkinKey), false);
    B::CheckActiveLock(card, skin.owned, BuildText(kBuildOwnedKey), false);
    B::CheckActiveLock(card, trialRunning && characterOwned, BuildText(kBuildTrialKey), false);
    // The sale tag shows for any running promotion, but the lower price is offered only to a
    // player who has the character and not yet the skin. It comes after the locks because
    // BuildShowDiscount asks whether one is active.
    if (ZuProductManager::Instance().GetPromotion(product->productId)) {
        card->SetSaleTag(true);
        if (characterOwned && !skin.owned)
            if (const auto sale = ZuProductManager::Instance().GetSalePrice(product->productId))
                BuildShowDiscount(card, price, *sale);
    }
    // The code comes from the product's goods when it has any and from the skin record otherwise.
    // Only this number is captured, so the tap depends on neither the table row nor the record
    // passed in.
    const int skinCode = product->goods ? product->goods->GetIntSubType() : skin.characterSkinType;
    card->SetOnClickEvent([skinCode] { ZuShopItemBuildManager::OnClickSkinItem(skinCode); });
    card->SetActive(true);
}

} // namespace

// ---------------------------------------------------------------- package info

ZuShopPackageItemInfo::ZuShopPackageItemInfo(Product product_, PackData packData_)
    : ZuShopPackageItemInfo(std::move(product_), std::move(packData_), pf::DateTime::MinValue) {}

ZuShopPackageItemInfo::ZuShopPackageItemInfo(Product product_, PackData packData_, pf::DateTime expiredTime_)
    : product(std::move(product_)), packData(std::move(packData_)), expiredTime(expiredTime_) {
    // The body reads the members, not the parameters: both arguments have been moved from by now,
    // so product_ and packData_ no longer hold dependable values.
    productName = ZuProductConfig::GetProductName(product.productId);
    // A new character pack is judged by its pack data, any other product by the product manager.
    // The answer is taken once, at construction; an entry built before a purchase must be built
    // again to show and sort as bought.
    isPurchased = productName == ProductName::NEW_CHARACTER_PACK
                      ? packData.IsNewCharacterPackPurchased()
                      : ZuProductManager::Instance().IsPurchasedProduct(product.productId);
}

// The tuple's order is product, pack data, expiry; the members are copied out of it.
ZuShopPackageItemInfo::ZuShopPackageItemInfo(const std::tuple<Product, PackData, pf::DateTime>& entry)
    : ZuShopPackageItemInfo(std::get<0>(entry), std::get<1>(entry), std::get<2>(entry)) {}

// Orders entries for display, with a negative result placing this one first. The keys are tried in
// turn, and a later key counts only when all earlier ones are equal.
int ZuShopPackageItemInfo::CompareTo(const ZuShopPackageItemInfo& other) const {
    // Bought packages go behind every unbought one, however soon the latter expire.
    if (isPurchased != other.isPurchased) return isPurchased ? 1 : -1;
    // The earlier expiry comes first. An entry built without one carries DateTime::MinValue, so it
    // stands ahead of dated entries in the same purchased state.
    if (expiredTime.Ticks() != other.expiredTime.Ticks()) return expiredTime.Ticks() < other.expiredTime.Ticks() ? -1 : 1;
    if (packData.packDetailType != other.packData.packDetailType)
        return packData.packDetailType < other.packData.packDetailType ? -1 : 1;
    if (productName != other.productName) return productName < other.productName ? -1 : 1;
    return 0;
}

// ---------------------------------------------------------------- tiles

void ZuShopItemBuildManager::CheckActiveLock(ZuUIL_ShopItem* card, bool flag, const std::string& lockText,
                                             bool isFade) {
    // A false flag changes nothing, so this never lifts a lock or a fade set earlier. That is what
    // lets callers chain several checks on one tile and have the last true one decide.
    if (!card || !flag) return;
    // The fade is set to isFade even when that is false, so a check that holds can also undo an
    // earlier fade. An empty lockText stops there and adds no lock.
    card->SetFade(isFade);
    if (!lockText.empty()) card->SetActiveLock(lockText);
}

// The entry point for tiles known only by product id. Each branch either draws and shows the tile
// or hides it with an empty tap, so a reused tile does not keep selling its former product.
void ZuShopItemBuildManager::RenderCategoryShopItem(ZuUIL_ShopItem* card, const std::string& productId) {
    if (!card) return;
    const ProductDB* table = BuildProducts();
    const Product* product = table ? table->Find(productId) : nullptr;
    if (!product) {
        ZuLogger::LogError("[ZuShopItemBuildManager.RenderCategoryItem] product is Null");
        BuildDropTap(card);
        card->SetActive(false);
        return;
    }
    // A product without goods becomes NONE and takes the default branch, where RenderProduct copes
    // with the missing goods.
    const GoodsType type = product->goods ? product->goods->goodsType() : GoodsType::NONE;
    switch (type) {
    // Packs are not drawn on this kind of tile; RenderPackage fills a ZuUIL_ShopPackageItem for
    // them.
    case GoodsType::PACK:
        BuildDropTap(card);
        card->SetActive(false);
        return;
    case GoodsType::CHARACTER: RenderCharacter(card, product, productId); return;
    case GoodsType::CHARACTER_SKIN: RenderSkin(card, *product); return;
    case GoodsType::POTENTIAL_SKILL: RenderPotential(card, *product); return;
    case GoodsType::CHARACTER_VOICE: RenderVoicePack(card, *product); return;
    default:
        // For everything else, whether the item can still be bought is asked now and decides
        // between the price and the bought lock.
        RenderProduct(card, *product, ZuProductConfig::GetProductName(product->productId),
                      ZuProductManager::Instance().IsPurchasableDailyItem(product->productId));
        return;
    }
}

void ZuShopItemBuildManager::RenderCharacter(ZuUIL_ShopItem* card, const Product* product,
                                             const std::string& productId) {
    if (!card) return;
    // RenderCategoryShopItem has already dealt with null products, so this branch serves direct
    // callers. Unlike a missing character row, it keeps the tile visible, faded, with the product
    // id as its name.
    if (!product) {
        ZuLogger::LogError("[ZuShopItemBuildManager.RenderCharacter] product is Null");
        card->RenderCharacterSkinItem(productId, CharacterDB::GetSkinTexture(0, false), "", "", 0,
                                      pf::Rect(0.f, 0.f, 0.f, 0.f));
        card->SetFade(true);
        BuildDropTap(card);
        card->SetActive(true);
        return;
    }
    const auto [price, icon] = BuildCommonPrice(*product);
    const CharacterDB* characters = BuildCharacters();
    const std::int32_t characterClass = product->goods ? product->goods->GetIntSubType() : 0;
    const CharacterClassData* row = characters ? characters->Find(characterClass) : nullptr;
    // Past this check characters is non-null as well, since a row can only have come from it; the
    // skin lookup below relies on that.
    if (!row) {
        ZuLogger::LogError("[ZuShopItemBuildManager.RenderCharacter] character row is Null || " + product->productId);
        BuildDropTap(card);
        card->SetActive(false);
        return;
    }
    // A skin table without the default skin's row costs the tile only its
    // grade frame: the character stays on sale.
    const CharacterSkinData* skinRow = characters->FindSkinData(row->defaultSkinCode);
    if (!skinRow)
        ZuLogger::LogError("[ZuShopItemBuildManager.RenderCharacter] default skin row is Null || " +
                           std::to_string(row->defaultSkinCode));
    const bool owned = BuildOwnsCharacter(characterClass);
    int grade = 0;
    // The grade stays 0 without a skin row. With one, the Live2D grade is used if that form of the
    // default skin is active.
    if (skinRow)
        grade = static_cast<int>(ZuProductManager::Instance().IsActiveLive2D(row->defaultSkinCode)
                                     ? skinRow->p_gradeLive2D()
                                     : skinRow->p_grade());
    card->RenderCharacterSkinItem(row->Name(), row->DefaultSkin(), price, icon, grade,
                                  CharacterDB::GetCharacterItemRect(row->defaultSkinCode));
    // The checks run from weakest to strongest. A character not owned only has its fade set to
    // false, a product with no purchase method gets the not-purchasable text, and ownership comes
    // last so that its text prevails over that one.
    CheckActiveLock(card, !owned, std::string(), false);
    CheckActiveLock(card, product->purchaseMethod == PurchaseMethod::NONE, BuildText(kBuildNotPurchasableKey), false);
    CheckActiveLock(card, owned, BuildText(kBuildOwnedKey), false);
    // The tag appears for owned characters too, but only a missing one gets the reduced price. The
    // discount must follow the checks above, because BuildShowDiscount skips a locked tile.
    if (const auto promotion = ZuProductManager::Instance().GetPromotion(product->productId)) {
        card->SetSaleTag(true);
        if (!owned) BuildShowDiscount(card, price, promotion->getSalePrice(product));
    }
    // The tap may run long after this call, so it keeps its own copy of the product and passes a
    // pointer to that, not to the caller's object.
    const Product copy = *product;
    card->SetOnClickEvent([copy] { OnClickCharacterItem(&copy); });
    card->SetActive(true);
}

void ZuShopItemBuildManager::RenderSkin(ZuUIL_ShopItem* card, const Product& product) {
    if (!card) return;
    // The product is turned into the player's skin record first, because ownership, trial state
    // and Live2D state live there. Without a record the tile is hidden, as none of the locks could
    // be decided.
    const std::optional<CharacterSkin> skin = ZuProductManager::Instance().GetCharacterSkinData(&product);
    if (!skin) {
        ZuLogger::Debug("[ZuShopItemBuildManager.RenderSkin] no skin record || " + product.productId);
        BuildDropTap(card);
        card->SetActive(false);
        return;
    }
    BuildRenderSkinRecord(card, *skin);
}

void ZuShopItemBuildManager::RenderSkin(ZuUIL_ShopItem* card, const CharacterSkin& skin) {
    if (!card) return;
    // For callers that already hold the record. The shared helper then finds the product from the
    // skin type, the reverse of the overload above.
    BuildRenderSkinRecord(card, skin);
}

void ZuShopItemBuildManager::RenderVoicePack(ZuUIL_ShopItem* card, const Product& product) {
    if (!card) return;
    const ProductDB* table = BuildProducts();
    // The goods' sub type serves twice: here it finds the voice row, and further down it finds the
    // pack in the inventory.
    const std::string subType = product.goods ? product.goods->subType() : std::string();
    const CharacterVoiceType* voice = table ? table->FindCharacterVoice(subType) : nullptr;
    if (!voice) {
        ZuLogger::Debug("[ZuShopItemBuildManager.RenderCategoryItem] " + subType + " is Null");
        BuildDropTap(card);
        card->SetActive(false);
        return;
    }
    const CharacterDB* characters = BuildCharacters();
    const CharacterClassData* row = characters ? characters->FindClassDataBySkinType(voice->p_skinCode(), true) : nullptr;
    // A voice whose skin leads to no character stays visible as a blank, faded tile with an empty
    // tap, while an unknown voice above hides the tile.
    if (!row) {
        card->RenderVoicePackItem("", nullptr, "", "");
        card->SetFade(true);
        BuildDropTap(card);
        card->SetActive(true);
        return;
    }
    const auto [price, icon] = BuildCommonPrice(product);
    card->RenderVoicePackItem(product.goods ? GoodsTexts::GetName(*product.goods) : std::string(),
                              CharacterDB::GetProfileSprite(voice->p_skinCode()), price, icon);
    // The tile may still be faded from the branch above on an earlier use, so the fade is cleared
    // before the locks are applied.
    card->SetFade(false);
    const ZuInvenManager* inven = ZuPlayerInfo::Get().p_invenManager.get();
    // A missing inventory or missing goods counts as not owned, so the pack is then offered for
    // sale.
    const bool owned = inven && product.goods && inven->GetInvenGoods(product.goods->goodsType(), subType);
    // Voice packs sell for gems only: a GOLD product shows its price and icon and is locked all
    // the same. The owned check follows so that its text wins.
    CheckActiveLock(card, product.purchaseMethod != PurchaseMethod::GEM, BuildText(kBuildNotPurchasableKey), false);
    CheckActiveLock(card, owned, BuildText(kBuildOwnedKey), false);
    if (const auto promotion = ZuProductManager::Instance().GetPromotion(product.productId)) {
        // The percentage shows on any promoted pack, a discountPercent of 30 reading "30%". The
        // struck price further needs the character to be owned and, through BuildShowDiscount, the
        // tile to be unlocked.
        card->SetValueTag(BuildFillFormat(BuildText(kBuildPercentKey), promotion->discountPercent));
        if (BuildOwnsCharacter(row->characterNum)) BuildShowDiscount(card, price, promotion->getSalePrice(&product));
    }
    const Product copy = product;
    card->SetOnClickEvent([copy] { OnClickVoiceItem(&copy); });
    card->SetActive(true);
}

void ZuShopItemBuildManager::RenderPotential(ZuUIL_ShopItem* card, const Product& product) {
    if (!card) return;
    const ProductDB* table = BuildProducts();
    // The row is null when the table, the goods or the entry is missing. Once past the check
    // below, product.goods is known to exist, which the dereference in the unnamed case depends
    // on.
    const auto* row = table && product.goods ? table->FindPotentialSkillData(product.goods->subType()) : nullptr;
    if (!row) {
        BuildDropTap(card);
        card->SetActive(false);
        return;
    }
    const auto& potentials = ZuPlayerInfo::Get().p_potentialList;
    // Ownership is matched on the skill id, not on the product id, so any product that sells the
    // same skill shows as owned.
    const bool owned = potentials && std::any_of(potentials->begin(), potentials->end(), [&](const auto& skill) {
                           return skill.skillId == row->characterSpecialty;
                       });
    const ProductName name = ZuProductConfig::GetProductName(product.productId);
    const std::int32_t amount = product.goods ? product.goods->amount : 0;
    // The days shown are the goods amount less 2, never under 1: an amount of 10 reads as 8 days,
    // while 3, 2 or 0 all read as 1.
    const std::int32_t days = std::max<std::int32_t>(1, amount - 2);
    const std::string desc = BuildFillFormat(BuildText(kBuildDaysKey), days);
    const std::string price = BuildDecimalPrice(product.price);
    const std::string priceIcon = PurchaseMethodExtension::GetSpriteName(product.purchaseMethod);
    if (name == ProductName::NONE) {
        // A product the client names no entry for (a catalogue newer than the
        // client) is shown by what it sells: the potential's name and icon.
        const Duskwarden::Model::Goods& goods = *product.goods;
        // Either the atlas lookup or the resource role may come back empty; the tile is then drawn
        // with a null atlas and keeps its texts and price.
        const std::optional<ZuE_ATLAS_TYPE> atlas = GoodsTexts::GetSpriteAtlas(goods);
        auto* resources = dw::RoleOf<dw::CoreResources>();
        card->RenderPotentialItem(GoodsTexts::GetName(goods),
                                  atlas && resources ? resources->LoadAtlas(PfEnumTable(*atlas).ToString(*atlas))
                                                     : nullptr,
                                  GoodsTexts::GetSpriteName(goods).value_or(std::string()), desc, price, priceIcon);
    } else {
        card->RenderPotentialItem(ZuProductConfig::GetLocalizationName(name), ZuProductConfig::GetAtlas(name),
                                  ZuProductConfig::GetSpriteName(name), desc, price, priceIcon);
    }
    // Leagues are compared by their enum numbers, so the order of that enum matters here. A player
    // who already has the potential is exempt, and the fade text names the league needed.
    if (!owned && static_cast<int>(BuildPlayerLeague()) < static_cast<int>(row->minimumLeague))
        card->SetFade(true, BuildFillFormat(BuildText(kBuildLeagueKey),
                                       Duskwarden::Model::LeagueExtension::GetLocalizationName(row->minimumLeague)));
    const Product copy = product;
    card->SetOnClickEvent([copy] { OnClickPotentialItem(&copy); });
    card->SetActive(true);
}

void ZuShopItemBuildManager::RenderProduct(ZuUIL_ShopItem* card, const Product& product, ProductName productName,
                                           bool isPurchasableDailyItem) {
    if (!card) return;
    // Both strings start empty and are filled only for an item that can still be bought, so a
    // bought tile shows no price beside its lock.
    std::string price, icon;
    bool creditTag = false;
    if (isPurchasableDailyItem) {
        switch (product.purchaseMethod) {
        // A store purchase shows the localized store price and no icon, and is the only case that
        // can raise the credit tag, namely when the goods are gems.
        case PurchaseMethod::IAP:
            price = ZuProductManager::Instance().GetLocalizedPrice(product);
            creditTag = BuildIsGemAsset(product);
            break;
        case PurchaseMethod::GOLD:
        case PurchaseMethod::GEM:
        case PurchaseMethod::VORNPOINT:
        case PurchaseMethod::EXPERIMENT_MEMORY:
            // This one entry reads as free whatever price the product carries. OnClickItem and
            // OnClickDailyItem make the same exception, so all three must change together.
            if (productName == ProductName::DALIY_EM_3) {
                price = BuildText(kBuildFreeKey);
            } else {
                price = BuildDecimalPrice(product.price);
                icon = PurchaseMethodExtension::GetSpriteName(product.purchaseMethod);
            }
            break;
        // With any other method price and icon stay empty, and the tile is still drawn and shown.
        default: break;
        }
    }
    // A product without an entry in the product file shows its goods' own
    // texts, so the tile still says what it sells.
    std::string name, desc, sprite;
    // The atlas stays null for a product without an entry; only its sprite name and texts are
    // taken from the goods. If the goods are missing too, all the texts are empty.
    pf::ui::Atlas* atlas = nullptr;
    if (productName != ProductName::NONE) {
        name = ZuProductConfig::GetLocalizationName(productName);
        desc = ZuProductConfig::GetLocalizationDesc(productName);
        sprite = ZuProductConfig::GetSpriteName(productName);
        atlas = ZuProductConfig::GetAtlas(productName);
    } else if (product.goods) {
        name = GoodsTexts::GetName(*product.goods);
        desc = GoodsTexts::GetDesc(*product.goods);
        sprite = GoodsTexts::GetSpriteName(*product.goods).value_or(std::string());
    }
    const bool bought = !isPurchasableDailyItem;
    card->RenderItem(name, atlas, sprite, desc, price, icon, bought);
    if (bought) {
        // The lock says why, the fade and the grey picture stay.
        card->SetActiveLock(BuildText(kBuildBoughtKey));
        card->SetFade(true);
    }
    // Set on every call, false included, so that a reused tile drops the tag of the product it
    // showed before.
    card->SetCreditTag(creditTag);
    const Product copy = product;
    // The tap goes through OnClickItem, which returns at once for a product without an entry, so a
    // tile drawn from the goods' own texts opens no popup.
    card->SetOnClickEvent([copy] { OnClickItem(&copy); });
    card->SetActive(true);
}

void ZuShopItemBuildManager::RenderDailyProduct(ZuUIL_ShopItem* card, const UserDailyProduct* dailyProduct) {
    if (!card) {
        ZuLogger::LogError("shopItem is Null");
        return;
    }
    if (!dailyProduct) {
        ZuLogger::LogError("dailyProduct is Null");
        BuildDropTap(card);
        card->SetActive(false);
        return;
    }
    std::string price, icon;
    // Only an unbought deal paid in gold or gems gets a price. For any other method both strings
    // stay empty and the tile shows without one.
    if (!dailyProduct->purchased && BuildIsGoldOrGem(dailyProduct->paySubType)) {
        // An amount of 0 or less reads as free and has no icon. An amount of 300 in gems gives
        // "300" with the gem icon.
        if (dailyProduct->payAmount < 1) {
            price = BuildText(kBuildFreeKey);
        } else {
            price = std::to_string(dailyProduct->payAmount);
            icon = PurchaseMethodExtension::GetSpriteName(dailyProduct->paySubType);
        }
    }
    card->RenderDailyItem(*dailyProduct, price, icon);
    // The bought state comes from the deal itself, not from the purchase history, so the caller
    // must pass a refreshed deal after a purchase.
    if (dailyProduct->purchased) {
        card->SetActiveLock(BuildText(kBuildBoughtKey));
        card->SetFade(true);
    }
    // The whole deal is copied, because the tap needs its amounts and goods type as well as its
    // id. A tap on a bought deal does nothing, as OnClickDailyItem tests the copied flag.
    const UserDailyProduct deal = *dailyProduct;
    card->SetOnClickEvent([deal] { OnClickDailyItem(&deal); });
    card->SetActive(true);
}

void ZuShopItemBuildManager::RenderMembership(ZuUIL_ShopItem* card, ProductName productName,
                                              const std::string& tagValue) {
    if (!card) return;
    const ProductDB* table = BuildProducts();
    // The caller names the product by its entry, so the id is derived from that first and then
    // looked up in the table; no match hides the tile.
    const Product* product = table ? table->Find(ZuProductConfig::GetProductId(productName)) : nullptr;
    if (!product) {
        BuildDropTap(card);
        card->SetActive(false);
        return;
    }
    std::string price, icon;
    // Gold and gems show a number with an icon, a store purchase its localized price without one.
    // Any other method leaves both empty.
    if (BuildIsGoldOrGem(product->purchaseMethod)) {
        price = BuildDecimalPrice(product->price);
        icon = PurchaseMethodExtension::GetSpriteName(product->purchaseMethod);
    } else if (product->purchaseMethod == PurchaseMethod::IAP) {
        price = ZuProductManager::Instance().GetLocalizedPrice(*product);
    }
    card->RenderItem(ZuProductConfig::GetLocalizationName(productName), ZuProductConfig::GetAtlas(productName),
                     ZuProductConfig::GetSpriteName(productName), ZuProductConfig::GetLocalizationDesc(productName),
                     price, icon, false);
    const Product copy = *product;
    card->SetOnClickEvent([copy] { OnClickItem(&copy); });
    // The tag text is the caller's and is passed on unchanged, even when empty, which replaces
    // whatever tag text a reused tile had.
    card->SetValueTag(tagValue);
    card->SetActive(true);
}

void ZuShopItemBuildManager::RenderPackage(ZuUIL_ShopPackageItem* card, const ZuShopPackageItemInfo& info,
                                           bool isLimited) {
    // An empty product id or pack type marks a part the entry lacks and is passed as null, which
    // makes the overload below hide the tile. The pointers reach into info, so the overload copies
    // what its tap needs.
    RenderPackage(card, info.product.productId.empty() ? nullptr : &info.product,
                  info.packData.type.empty() ? nullptr : &info.packData, info.productName, info.isPurchased, isLimited,
                  info.expiredTime);
}

void ZuShopItemBuildManager::RenderPackage(ZuUIL_ShopPackageItem* card, const Product* product,
                                           const PackData* packData, ProductName productName, bool isPurchased,
                                           bool isLimited, const pf::DateTime& expiredTime) {
    // Used on each failing path, including the one where the card itself is null, hence the test
    // inside. The tap is emptied before hiding so that nothing of the former package remains.
    auto hide = [card] {
        if (!card) return;
        card->SetOnClickEvent([] {});
        card->gameObject()->SetActive(false);
    };
    if (!product || !card || !packData) {
        ZuLogger::LogError("product or packageItem or packData is Null");
        hide();
        return;
    }
    // Without a named entry there is no way to look for the ACTUATION form below, so the package
    // is hidden.
    if (productName == ProductName::NONE) {
        ZuLogger::LogError("productName is Null || " + product->productId);
        hide();
        return;
    }
    std::string soldOut;
    // The text doubles as the sold-out state: it stays empty for a package that can be bought. A
    // bought daily package gets its own wording, every other one the plain bought text.
    if (isPurchased)
        soldOut = BuildText(packData->packDetailType == PackDetailType::DAILY ? kBuildDailySoldOutKey : kBuildBoughtKey);
    // A package on promotion is sold at its sale price; a store price has no icon.
    const std::string price = ZuProductManager::Instance().GetLocalizedPrice(*product);
    const std::string icon = product->purchaseMethod == PurchaseMethod::IAP
                                 ? std::string()
                                 : PurchaseMethodExtension::GetSpriteName(product->purchaseMethod);
    // Copies are made here because product and packData may point into a list entry that does not
    // outlive the tile.
    const Product productCopy = *product;
    const PackData packCopy = *packData;
    const auto bindAndShow = [&] {
        // The outer lambda works by reference and is only run within this call; the tap inside
        // captures the two copies by value, so it stays valid after this method returns.
        card->SetOnClickEvent([productCopy, packCopy] { OnClickPackageItem(&productCopy, &packCopy); });
        if (!card->gameObject()->ActiveSelf()) card->gameObject()->SetActive(true);
    };
    const PackData* actuation = nullptr;
    // There are three outcomes. False means an ordinary package, drawn from its own pack data.
    // True with a null result means the matching data is absent, so the tile is hidden. True with
    // a pack leads on to the search for its skin.
    if (!ZuProductConfig::TryGetMatchingDetailTypePackage(productName, PackDetailType::ACTUATION, actuation)) {
        card->RenderPackageItem(packData->GetPackageSpriteName(), icon, packData->GetName(), price, soldOut,
                                expiredTime, isLimited);
        bindAndShow();
        return;
    }
    const std::string goodsSubType = product->goods ? product->goods->subType() : std::string();
    if (!actuation) {
        ZuLogger::LogError("packageData is Null || " + goodsSubType);
        hide();
        return;
    }
    // The first skin among the goods supplies the picture. A list without one gives code 0 and,
    // like a skin whose sub type yields no positive number, ends in the hidden tile below.
    const auto skin = std::find_if(actuation->goodsList.begin(), actuation->goodsList.end(),
                                   [](const auto& g) { return GoodsTypeExtension::IsSkinType(g.goodsType()); });
    const int skinCode = skin != actuation->goodsList.end() ? skin->GetIntSubType() : 0;
    if (skinCode <= 0) {
        ZuLogger::LogError("skinCode is Zero || " +
                           (skin != actuation->goodsList.end() ? skin->subType() : goodsSubType));
        hide();
        return;
    }
    // Only the skin comes from the ACTUATION pack; name, sprite and sold-out text are still those
    // of the package passed in.
    card->RenderActuationPackageItem(skinCode, packData->GetPackageSpriteName(), icon, packData->GetName(), price,
                                     soldOut, expiredTime, isLimited);
    bindAndShow();
}

// ---------------------------------------------------------------- taps

void ZuShopItemBuildManager::AddOnClickItem(const Product* product, ZuUIButton* button) {
    // Gives a button outside the tiles the same purchase tap. With either argument null the button
    // keeps whatever handler it had.
    if (!product || !button) return;
    const Product copy = *product;
    button->EventClick([copy] { OnClickItem(&copy); }, ZuE_SOUND_FX_TYPE::UI_BTN);
}

void ZuShopItemBuildManager::OnClickItem(const Product* product) {
    if (!product) {
        ZuLogger::LogError("[ZuShopItemBuildManer.OnClickItem] product is Null");
        return;
    }
    const ProductName name = ZuProductConfig::GetProductName(product->productId);
    // Products without an entry have no popup text or picture to build an offer from, so the tap
    // ends quietly.
    if (name == ProductName::NONE) return;
    // A daily pack with any entry in its purchase history gets the sold-out message instead of an
    // offer. This is asked at tap time, so it also covers a purchase made after the tile was
    // drawn.
    if (ZuProductConfig::IsMatchingPackageDetailType(name, PackDetailType::DAILY) &&
        !ZuPurchaseManager::Instance().GetPurchaseHistory(product->productId).empty()) {
        if (auto* box = BuildBox()) box->ShowMessage(BuildText(kBuildDailyPackSoldOutKey), std::string(),
                                                     ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return;
    }
    // The price text is chosen in a fixed order: the free entry first, then the localized store
    // price, then a promotion's sale price, and the whole price if none applies. A GEM product at
    // 1500 with a sale price of 1200 therefore reads "1200", while an IAP product never reaches
    // the promotion lookup.
    std::string price = BuildWholePrice(product->price);
    if (name == ProductName::DALIY_EM_3)
        price = BuildText(kBuildFreeKey);
    else if (product->purchaseMethod == PurchaseMethod::IAP)
        price = ZuProductManager::Instance().GetLocalizedPrice(*product);
    else if (const auto promotion = ZuProductManager::Instance().GetPromotion(product->productId))
        price = std::to_string(promotion->getSalePrice(product));
    const Product copy = *product;
    // The answer arrives through a callback, so the product, name and price text are captured by
    // value and the price shown is the one worked out at the tap.
    ZuProductManager::Instance().ProgressPurchasable(name, [copy, name, price](bool isPurchasable) {
        if (!isPurchasable) {
            ZuLogger::Debug("[ZuShopBuildManager.OnClickItem] isPurchasable is false");
            return;
        }
        // The no-refund warning is tested first and so replaces any other text. The three daily
        // packs have fixed texts; the rest fill the goods amount into their entry's popup text,
        // with 0 standing in for missing goods.
        std::string message;
        if (ZuProductConfig::IsMatchingPackageDetailType(name, PackDetailType::ACTUATION))
            message = BuildText(kBuildNoRefundKey);
        else if (name == ProductName::DAILY_PACK_A)
            message = BuildText("Lobby_LUI/Shop_Item_PopUp_Desc/DailyPack_A");
        else if (name == ProductName::DAILY_PACK_B)
            message = BuildText("Lobby_LUI/Shop_Item_PopUp_Desc/DailyPack_B");
        else if (name == ProductName::DAILY_PACK_C)
            message = BuildText("Lobby_LUI/Shop_Item_PopUp_Desc/DailyPack_C");
        else
            message = BuildFillFormat(ZuProductConfig::GetLocalizationPopupDesc(name), copy.goods ? copy.goods->amount : 0);
        BuildOffer offer;
        offer.message = std::move(message);
        offer.atlas = BuildPopupAtlas(name);
        offer.spriteName = ZuProductConfig::GetSpriteName(name);
        offer.purchaseMethod = copy.purchaseMethod;
        offer.price = price;
        // Only this entry has a tooltip, so the key is looked up for it alone. OnClickDailyItem
        // repeats the rule.
        offer.isShowToolTip = name == ProductName::EXPERT_RESEARCH_SUPPORT;
        if (offer.isShowToolTip) offer.toolTipKey = ZuProductConfig::GetLocalizationPopupTooltipKey(name);
        offer.isShowCreditTag = BuildIsGemAsset(copy);
        offer.isFree = name == ProductName::DALIY_EM_3;
        // Nothing is bought until the popup runs this callback, which owns its copy of the
        // product. The inventory refresh is attached because these items end up in the inventory.
        offer.callback = [copy] { ZuPurchaseManager::Instance().Purchase(&copy, BuildRaiseInventoryRefresh, true); };
        BuildOpenSimplePurchase(std::move(offer));
    });
}

void ZuShopItemBuildManager::OnClickCharacterItem(const Product* product) {
    if (!product) {
        ZuLogger::LogError("[ZuShopItemBuildManer.OnClickCharacterItem] productId is Null");
        return;
    }
    const CharacterClassData* row = ZuProductManager::Instance().GetCharacterClassData(product);
    if (!row) return;
    // Ownership is checked again at the tap, since the tile keeps its handler even when it was
    // drawn as owned and the character may have been gained since.
    if (BuildOwnsCharacter(row->characterNum)) {
        if (auto* box = BuildBox())
            box->ShowMessage(BuildText(kBuildCharacterOwnedKey), std::string(), ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return;
    }
    // On promotion the old price stays visible, struck through before the new one: 1500 on sale at
    // 1200 becomes "[s]1500[/s] 1200". Other taps replace the price instead.
    std::string price = BuildWholePrice(product->price);
    if (const auto promotion = ZuProductManager::Instance().GetPromotion(product->productId))
        price = pf::Format("[s]{0}[/s] {1}", price, promotion->getSalePrice(product));
    // The text key pads the skin code to five digits, so code 42 asks for
    // "Concept/Skin_Name/00042".
    BuildOffer offer;
    // A skin whose name text is missing shows the text's key, as any missing
    // text does, never an empty name before the particle.
    offer.message = LocalizationDB::StringFormat(
        kBuildAskKey, LocalizationDB::Dynamic(pf::Format("Concept/Skin_Name/{0:00000}", row->defaultSkinCode)));
    // Atlas and sprite are fixed: every character is offered with the same picture, and only the
    // message tells which one is being bought.
    offer.atlas = ZuProductConfig::ATLAS_LOBBY_UI_4th;
    offer.spriteName = kBuildCharacterSprite;
    offer.purchaseMethod = product->purchaseMethod;
    offer.price = std::move(price);
    const Product copy = *product;
    // No purchase handler is passed here or for potentials, unlike the item taps, which ask the
    // inventory to refresh.
    offer.callback = [copy] { ZuPurchaseManager::Instance().Purchase(&copy, nullptr, true); };
    BuildOpenSimplePurchase(std::move(offer));
}

void ZuShopItemBuildManager::OnClickSkinItem(int skinType) {
    // The popup gets the whole skin list together with the chosen type, not a single product, so
    // it opens even for a skin whose tile is locked.
    ZuUIL_Purchase_Popup::PopupData data;
    data.skinList = ZuProductManager::Instance().GetAllSkinList();
    data.skinType = skinType;
    BuildOpenPurchasePopup(std::any(std::move(data)));
}

void ZuShopItemBuildManager::OnClickVoiceItem(const Product* product) {
    if (!product) {
        ZuLogger::LogError("product is Null");
        return;
    }
    ZuUIL_Purchase_Popup::PopupData data;
    // Only the product is filled in; skinList and skinType keep their defaults, unlike in the skin
    // tap above.
    data.product = *product;
    BuildOpenPurchasePopup(std::any(std::move(data)));
}

void ZuShopItemBuildManager::OnClickPotentialItem(const Product* product) {
    if (!product) {
        ZuLogger::LogError("product is Null");
        return;
    }
    ZuProductManager& products = ZuProductManager::Instance();
    std::string price = BuildWholePrice(product->price);
    // A promotion replaces the price text here, with no struck-through original as in the
    // character tap.
    if (const auto promotion = products.GetPromotion(product->productId))
        price = std::to_string(promotion->getSalePrice(product));
    // One lookup gives the table row, the skill and the entry name. The row is required, because
    // the league rule is read from it; a missing skill only leaves the description empty.
    const auto [row, skill, name] = products.GetPotentialSkillData(product);
    if (!row) {
        ZuLogger::LogError("[ZuShopItemBuildManager.OnClickPotentialItem] potential row is Null || " +
                           product->productId);
        return;
    }
    const std::string skillDesc = skill ? skill->GetDesc(false) : std::string();
    // Below the required league the tap still explains the skill in a plain message box, but makes
    // no offer.
    if (static_cast<int>(BuildPlayerLeague()) < static_cast<int>(row->minimumLeague)) {
        if (auto* box = BuildBox()) box->ShowMessage(skillDesc, std::string(), ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return;
    }
    BuildOffer offer;
    // The message has two parts split by a blank line: the skill's description with its particles
    // resolved, then the question naming the product.
    offer.message = Korean::ReplaceJosa(skillDesc) + "\n\n" +
                    LocalizationDB::StringFormat(kBuildAskKey, ZuProductConfig::GetLocalizationName(name));
    offer.atlas = ZuProductConfig::ATLAS_POTENTIAL;
    offer.spriteName = ZuProductConfig::GetSpriteName(name);
    offer.purchaseMethod = product->purchaseMethod;
    offer.price = std::move(price);
    const Product copy = *product;
    offer.callback = [copy] { ZuPurchaseManager::Instance().Purchase(&copy, nullptr, true); };
    BuildOpenSimplePurchase(std::move(offer));
}

void ZuShopItemBuildManager::OnClickPackageItem(const Product* product, const PackData* packData) {
    if (!product) {
        ZuLogger::LogError("product is Null");
        return;
    }
    if (!packData) {
        ZuLogger::LogError("packData is Null");
        return;
    }
    // PackagePopupData is a different type from the PopupData that skins and voices use. Both
    // reach the same popup, so wrapping the wrong one in std::any would not unpack as a package.
    ZuUIL_Purchase_Popup::PackagePopupData data;
    data.product = *product;
    data.packData = *packData;
    BuildOpenPurchasePopup(std::any(std::move(data)));
}

void ZuShopItemBuildManager::OnClickDailyItem(const UserDailyProduct* dailyProduct) {
    if (!dailyProduct) {
        ZuLogger::LogError("dailyProduct is Null");
        return;
    }
    // The flag is the one copied when the tile was drawn, so a deal bought since then is not
    // caught here and depends on the check below.
    if (dailyProduct->purchased) return;
    const ProductName name = ZuProductConfig::GetProductName(dailyProduct->productId);
    if (name == ProductName::NONE) return;
    // The price is the deal's own amount, not the product's table price, and no promotion is
    // applied to it.
    const std::string price =
        name == ProductName::DALIY_EM_3 ? BuildText(kBuildFreeKey) : std::to_string(dailyProduct->payAmount);
    const UserDailyProduct deal = *dailyProduct;
    // As in OnClickItem, the callback holds its own copies, because the deal passed in may be gone
    // by the time the answer comes.
    ZuProductManager::Instance().ProgressPurchasable(name, [deal, name, price](bool isPurchasable) {
        if (!isPurchasable) {
            ZuLogger::Debug("[ZuShopBuildManager.OnClickItem] isPurchasable is false");
            return;
        }
        // DNA deals go to the random purchase popup, which receives the whole deal and no
        // ready-made callback. Everything else continues to the simple popup.
        if (deal.buyGoodsType == GoodsType::DNA) {
            if (auto* popup = ZuUIPopupManager::Instance().p_shopRandomPurchase()) popup->SetData(std::any(deal));
            return;
        }
        BuildOffer offer;
        // The amount filled into the text is what the deal gives, while the price above is what it
        // costs; the two come from separate fields.
        offer.message = BuildFillFormat(ZuProductConfig::GetLocalizationPopupDesc(name), deal.buyAmount);
        offer.atlas = BuildPopupAtlas(name);
        offer.spriteName = ZuProductConfig::GetSpriteName(name);
        offer.purchaseMethod = deal.paySubType;
        offer.price = price;
        offer.isShowToolTip = name == ProductName::EXPERT_RESEARCH_SUPPORT;
        if (offer.isShowToolTip) offer.toolTipKey = ZuProductConfig::GetLocalizationPopupTooltipKey(name);
        offer.isFree = name == ProductName::DALIY_EM_3;
        // The deal itself is handed to the purchase manager, not a product, so the purchase runs
        // on the deal's terms. The inventory refresh is attached as for ordinary items.
        offer.callback = [deal] { ZuPurchaseManager::Instance().Purchase(&deal, BuildRaiseInventoryRefresh, true); };
        BuildOpenSimplePurchase(std::move(offer));
    });
}
