/*
 * Fills a paged shop carousel from product, promotion and banner tables, and builds the templates
 * its pieces are made from. The viewer's SetData gathers the banner list, makes sure an object
 * exists for each kind in it, matches the dots to the list, then shows index 0. From there clicks,
 * swipes and the timer all go through SetBannerData, which wraps the index, swaps the visible
 * object, refills it and sets the next timed advance. Banner objects are shared by the banners of
 * a kind, so each fill has to overwrite what the previous banner left. Init comes before SetData,
 * because it finds the list parent, the dot grid and the gesture component.
 */
#include "features/shop/screens/ZuUIL_ShopBannerViewer.h"

#include <algorithm>
#include <string>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/screens/ShopScreenParts.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/TouchGesture.h"
#include "ui/widgets/ZuUI_Dot.h"

namespace {

using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::ZuProductConfig;
using shop::screens::Child;
using shop::screens::Part;
using shop::screens::SetActive;
using BannerKind = ZuUIL_ShopBannerViewer::ZuE_TYPE;

// Invoke and CancelInvoke take the method as a string, so this text has to stay equal to the
// method's name. The compiler does not notice if a rename breaks the match.
constexpr const char* kAdvanceMethod = "OnClickRightCursor";
// Base of the depth stack: banner texture 16, the kinds' pictures 17, captions and buy button 18,
// button sprite 19, icon and price 20, cursors 21. Raising one layer alone can push it into the
// next.
constexpr int kBannerDepth = 16;

// NONE is turned away before the lookup, so a name without a product matches no pack kind.
bool IsBannerPack(ProductName name, PackDetailType kind) {
    return name != ProductName::NONE && ZuProductConfig::IsMatchingPackageDetailType(name, kind);
}

void ShowBannerPart(pf::Component* part, bool show) {
    if (part) SetActive(part->gameObject(), show);
}

// The player holds a character of that class outright at five stars.
bool HoldsAtFiveStars(std::int32_t characterClass) {
    const auto& characters = ZuPlayerInfo::Get().p_characters;
    // A player without a character list holds nothing, so a pack is not taken as used up before
    // that data exists.
    if (!characters) return false;
    return std::any_of(characters->begin(), characters->end(), [&](const Duskwarden::Model::Character& c) {
        // The comparison relies on the enumerator order: only purchase types placed after TRIAL
        // count as owned. A five-star character on trial does not match.
        return c.characterClass == characterClass && c.characterPurchaseType > CharacterPurchaseType::TRIAL &&
               c.characterGrade == CharacterGrade::FIVE_STAR;
    });
}

} // namespace

// ---------------------------------------------------------------- the banner objects

pf::DateTime ZuUIL_ShopBannerItem_Base::BannerInfo::GetBeginTime() const {
    // MinValue stands for "no begin". It is the smallest date, so the newest-first sort puts such
    // banners at the end without a special case.
    if (!product) return pf::DateTime::MinValue;
    const auto promotion = ZuProductManager::Instance().GetPromotion(product->productId);
    if (!promotion || !promotion->beginDtm) return pf::DateTime::MinValue;
    return *promotion->beginDtm;
}

// The child names here are the ones Awake looks up, so a name changed in one place must change in
// the other. The four captions and the timer step down by 40, from 120 to -40, with the button
// below them at -110.
void ZuUIL_ShopBannerItem_Base::BuildBaseTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    Place(root, "BannerTexture", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kBannerDepth);
    Caption(root, "Label_Title", -300, 120, kBannerDepth + 2);
    Caption(root, "Label_Promotion", -300, 80, kBannerDepth + 2);
    Caption(root, "Label_Desc", -300, 40, kBannerDepth + 2);
    Caption(root, "Label_Value", -300, 0, kBannerDepth + 2);
    pf::SceneObject* time = Place(root, "Label_ExpiredTime", -300, -40);
    time->AddComponent<pf::ui::Label>()->SetDepth(kBannerDepth + 2);
    time->AddComponent<ZuUIL_ExpiredTimeLabel>();
    // The timer starts hidden; SetData shows it only for a promotion that has an end.
    time->SetActive(false);
    pf::SceneObject* button = Hit<pf::ui::Sprite>(root, "Btn_Buy", -300, -110, 220, 70, kBannerDepth + 2)->gameObject();
    Place(*button, "Sprite_Btn", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kBannerDepth + 3);
    pf::SceneObject* table = Place(*button, "Table", 0, 0);
    table->AddComponent<pf::ui::Table>()->columns = 2;
    Place(*table, "Sprite_AssetIcon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kBannerDepth + 4);
    Caption(*table, "Label_Price", 0, 0, kBannerDepth + 4);
}

void ZuUIL_ShopBannerItem_Base::Awake() {
    pf::ScriptBehaviour::Awake();
    // SetData may call Awake before the engine does. The flag lets the later call pass without
    // binding again or adding a second click handler.
    if (_created) return;
    _created = true;
    pf::SceneObject* go = gameObject();
    _bannerTexture = Part<pf::ui::TextureWidget>(go, "BannerTexture");
    _titleLabel = Part<pf::ui::Label>(go, "Label_Title");
    _promotionLabel = Part<pf::ui::Label>(go, "Label_Promotion");
    _descLabel = Part<pf::ui::Label>(go, "Label_Desc");
    _buyButton = pf::Ref<pf::SceneObject>(Child(go, "Btn_Buy"));
    _buyBtnCollider = Part<pf::BoxCollider>(go, "Btn_Buy");
    // The sprite and the table are children of the button, and the icon and price are children of
    // the table, so each lookup starts from the parent found before it.
    _buttonBackgroundSprite = Part<pf::ui::Sprite>(_buyButton.Get(), "Sprite_Btn");
    _table = Part<pf::ui::Table>(_buyButton.Get(), "Table");
    pf::SceneObject* table = _table ? _table->gameObject() : nullptr;
    _assetIconSprite = Part<pf::ui::Sprite>(table, "Sprite_AssetIcon");
    _priceLabel = Part<pf::ui::Label>(table, "Label_Price");
    _expiredTimeLabel = Part<ZuUIL_ExpiredTimeLabel>(go, "Label_ExpiredTime");
    _valueLabel = Part<pf::ui::Label>(go, "Label_Value");
    // Every banner's button leads to the package page, where packages are bought.
    if (_buyButton)
        ZuUIButton::EventClick(
            _buyButton.Get(),
            [] { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_Package); },
            ZuE_SOUND_FX_TYPE::UI_BTN);
    // Runs last, so a kind's override can count on the shared children being bound already.
    _OnCreate();
}

void ZuUIL_ShopBannerItem_Base::SetData(const BannerInfo* info) {
    // A banner filled before its first showing binds its children now.
    if (!_created) Awake();
    if (!info) return;
    const ZuBannerConfig::Definition& config = info->bannerConfig;
    // The product is looked up through the definition's name and not through info->product,
    // because the two fixed banners carry no product of their own.
    const std::string productId = ZuProductConfig::GetProductId(config.productName);
    const ProductDB* products = GameDB::product();
    const Product* product = products && !productId.empty() ? products->Find(productId) : nullptr;
    if (!product) return;

    if (_bannerTexture) _bannerTexture->SetMainTexture(config.GetTexture());
    if (_titleLabel) _titleLabel->SetText(config.GetLabel(ZuE_BannerLabelType::TITLE));
    if (_promotionLabel) _promotionLabel->SetText(config.GetLabel(ZuE_BannerLabelType::PROMOTION));
    if (_descLabel) _descLabel->SetText(config.GetLabel(ZuE_BannerLabelType::DESCRIPTION));
    if (_valueLabel) {
        const std::string worth = config.GetLabel(ZuE_BannerLabelType::WORTH);
        _valueLabel->SetText(worth);
        if (!worth.empty()) ShowBannerPart(_valueLabel.Get(), true);
    }

    // The promotion is asked for on each fill, so the timer follows the banner shown now. Both
    // branches set its visibility, since the shared object may still show the timer of the banner
    // before.
    const auto promotion = ZuProductManager::Instance().GetPromotion(product->productId);
    if (promotion && promotion->endDtm) {
        ShowBannerPart(_expiredTimeLabel.Get(), true);
        if (_expiredTimeLabel) _expiredTimeLabel->SetTimer(*promotion->endDtm, false, true);
    } else {
        ShowBannerPart(_expiredTimeLabel.Get(), false);
    }

    ShowBannerPart(_assetIconSprite.Get(), false);
    if (info->isPurchased) {
        if (_buttonBackgroundSprite) _buttonBackgroundSprite->SetGray(true);
        // A daily pack comes back tomorrow: its button stays touchable.
        const bool daily = IsBannerPack(ZuProductConfig::GetProductName(product->productId), PackDetailType::DAILY);
        if (_priceLabel)
            _priceLabel->SetText(LocalizationDB::Dynamic(daily ? "SHOP_RECOMMEND_SOLDOUT_BTN_01" : "구매완료"));
        if (!daily && _buyBtnCollider) _buyBtnCollider->SetEnabled(false);
    } else {
        // Undoes what a purchased banner of the same kind may have left on this object: the
        // sold-out text, the grey button and the disabled collider.
        if (_priceLabel) _priceLabel->SetText(LocalizationDB::Dynamic("Lobby_LUI/Dimmed_Popup_BTN/DailyPack"));
        if (_buttonBackgroundSprite) _buttonBackgroundSprite->SetGray(false);
        if (_buyBtnCollider) _buyBtnCollider->SetEnabled(true);
    }
    // Comes after the icon is hidden and the price text is set, so the row is laid out with its
    // final content.
    if (_table) _table->Reposition();
}

void ZuUIL_ShopBannerItem_Normal::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root);
    dw::templates::Caption(root, "Label_GoodsDesc", 200, -110, kBannerDepth + 2);
    // The component goes on after the children, because its binding looks them up by name.
    root.AddComponent<ZuUIL_ShopBannerItem_Normal>();
}

void ZuUIL_ShopBannerItem_Normal::_OnCreate() {
    _goodsDescLabelObj = pf::Ref<pf::SceneObject>(Child(gameObject(), "Label_GoodsDesc"));
    // The text is the same for every banner of this kind, so it is set once here; SetData only
    // switches the line on and off.
    if (auto* label = _goodsDescLabelObj ? _goodsDescLabelObj->GetComponent<pf::ui::Label>() : nullptr)
        label->SetText(LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Promotion_Add/ElephantPack"));
}

void ZuUIL_ShopBannerItem_Normal::SetData(const BannerInfo* info) {
    // The base runs first because it binds the children if Awake has not run yet; the goods line
    // reference is filled by that step.
    ZuUIL_ShopBannerItem_Base::SetData(info);
    if (!info) return;
    // Set on each fill in both directions. Paging from the elephant pack to another Normal banner
    // reuses this object, and the line would otherwise stay visible.
    SetActive(_goodsDescLabelObj.Get(), info->bannerConfig.productName == ProductName::LEAGUE_UP_ELEPHANT);
}

void ZuUIL_ShopBannerItem_SkinPack::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root);
    dw::templates::Place(root, "Texture_Skin", 200, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kBannerDepth + 1);
    dw::templates::Place(root, "Texture_SkinThum", 400, -80)
        ->AddComponent<pf::ui::TextureWidget>()
        ->SetDepth(kBannerDepth + 1);
    root.AddComponent<ZuUIL_ShopBannerItem_SkinPack>();
}

void ZuUIL_ShopBannerItem_SkinPack::_OnCreate() {
    _skinTexture = Part<pf::ui::TextureWidget>(gameObject(), "Texture_Skin");
    _skinThumTexture = Part<pf::ui::TextureWidget>(gameObject(), "Texture_SkinThum");
}

void ZuUIL_ShopBannerItem_SkinPack::SetData(const BannerInfo* info) {
    ZuUIL_ShopBannerItem_Base::SetData(info);
    // The base returns without a result when info is null, so the check is repeated before info is
    // read here.
    if (!info) return;
    if (_skinTexture) _skinTexture->SetMainTexture(info->bannerConfig.GetSkinTexture());
    if (_skinThumTexture) _skinThumTexture->SetMainTexture(info->bannerConfig.GetSkinThumTexture());
}

void ZuUIL_ShopBannerItem_FirstInAppPack::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root);
    dw::templates::Place(root, "Texture_Skin", 200, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kBannerDepth + 1);
    root.AddComponent<ZuUIL_ShopBannerItem_FirstInAppPack>();
}

void ZuUIL_ShopBannerItem_FirstInAppPack::_OnCreate() {
    _texSkin = Part<pf::ui::TextureWidget>(gameObject(), "Texture_Skin");
}

void ZuUIL_ShopBannerItem_FirstInAppPack::SetData(const BannerInfo* info) {
    ZuUIL_ShopBannerItem_Base::SetData(info);
    if (!info) return;
    if (_texSkin) _texSkin->SetMainTexture(info->bannerConfig.GetSkinTexture());
}

// ---------------------------------------------------------------- the carousel

void ZuUIL_ShopBannerViewer::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Hit;
    using dw::templates::Place;
    // The collider shares the root with the gesture component and reaches 600 to each side, so the
    // cursors at 560 and -560 lie within its width.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(1200.f, 320.f, 0.f));
    Place(root, "BannerList", 0, 0);
    pf::SceneObject* dots = Place(root, "DotGrid", 0, -150);
    auto* grid = dots->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 24;
    grid->cellHeight = 24;
    Hit<pf::ui::Sprite>(root, "Btn_RightCursor", 560, 0, 60, 100, kBannerDepth + 5);
    Hit<pf::ui::Sprite>(root, "Btn_LeftCursor", -560, 0, 60, 100, kBannerDepth + 5);
    root.AddComponent<TouchGesture>();
    root.AddComponent<ZuUIL_ShopBannerViewer>();
}

// The first match wins, so a name that matched both ACTUATION and DAILY would be a SkinPack. NONE
// fails each pack test and ends in the default. A new kind needs a case here and in
// GetBannerTemplate.
ZuUIL_ShopBannerViewer::ZuE_TYPE ZuUIL_ShopBannerViewer::GetBannerType(ProductName productName) {
    if (IsBannerPack(productName, PackDetailType::ACTUATION)) return BannerKind::SkinPack;
    if (IsBannerPack(productName, PackDetailType::LEAGUE_UP) || IsBannerPack(productName, PackDetailType::DAILY))
        return BannerKind::Normal;
    if (IsBannerPack(productName, PackDetailType::FIRST_IAP)) return BannerKind::FirstInAppPack;
    switch (productName) {
    case ProductName::BEGINNERS_PACK:
    case ProductName::CHARACTER_PACK2:
    case ProductName::NEW_CHARACTER_PACK: return BannerKind::Normal;
    default: return BannerKind::None;
    }
}

const char* ZuUIL_ShopBannerViewer::GetBannerTemplate(ZuE_TYPE type) {
    switch (type) {
    case BannerKind::Normal: return ZuUIL_ShopBannerItem_Normal::TEMPLATE_NAME;
    case BannerKind::SkinPack: return ZuUIL_ShopBannerItem_SkinPack::TEMPLATE_NAME;
    case BannerKind::FirstInAppPack: return ZuUIL_ShopBannerItem_FirstInAppPack::TEMPLATE_NAME;
    // A null name makes SetData drop the banner from the list, which is how names of kind None are
    // filtered out.
    default: return nullptr;
    }
}

void ZuUIL_ShopBannerViewer::Init() {
    pf::SceneObject* go = gameObject();
    _bannerListObjTr = pf::Ref<pf::SceneObject>(Child(go, "BannerList"));
    _touchGesture = pf::Ref<TouchGesture>(go->GetComponent<TouchGesture>());
    // Without a gesture component SetData would start no swipe watcher, so one is added when the
    // template did not bring it.
    if (!_touchGesture) _touchGesture = pf::Ref<TouchGesture>(go->AddComponent<TouchGesture>());
    _dotGrid = Part<pf::ui::Grid>(go, "DotGrid");
    // The callbacks capture a reference they can test instead of a bare this, so a click that
    // comes once the reference is empty does nothing.
    pf::Ref<ZuUIL_ShopBannerViewer> self(this);
    ZuUIButton::EventClick(
        go, "Btn_RightCursor", [self] { if (self) self->OnClickRightCursor(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
    ZuUIButton::EventClick(
        go, "Btn_LeftCursor", [self] { if (self) self->OnClickLeftCursor(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
}

void ZuUIL_ShopBannerViewer::SetData(ZuE_CATEGORY_TYPE categoryType, const std::any& data) {
    if (categoryType != ZuE_CATEGORY_TYPE::BANNER || data.has_value()) {
        ZuLogger::LogError("[ZuUIL_ShopBannerViewer.SetData] Input categoryType is Not BANNER or data is Not Null");
        return;
    }
    // Ends the swipe watcher of an earlier fill. With two watchers running, one swipe would page
    // twice.
    StopAllRoutines();
    // The object is made active before the watcher starts below, since routines end when it is
    // deactivated.
    SetActive(gameObject(), true);
    BuildInfoList();

    pf::SceneObject* list = _bannerListObjTr ? _bannerListObjTr.Get() : gameObject();
    // The predicate also creates: the first banner of a kind makes the object, and later ones of
    // that kind find it in the map. Three Normal banners and one SkinPack lead to two objects.
    // Returning true drops the banner.
    std::erase_if(_infoList, [&](const BannerInfo& info) {
        const ZuE_TYPE type = GetBannerType(info.productName);
        // The contains test comes first because operator[] would insert an empty entry. An entry
        // whose reference has become empty is treated as missing, and its object is made again.
        if (_bannerDic.contains(type) && _bannerDic[type]) return false;
        const char* templateName = GetBannerTemplate(type);
        auto* banner = templateName
                           ? ZuUIManager::Instance().CreateUI<ZuUIL_ShopBannerItem_Base>(list, templateName, false)
                           : nullptr;
        if (!banner) {
            ZuLogger::LogError("[ZuUIL_ShopBannerViewer.SetData] no banner object for " +
                               PfEnumTable(info.productName).ToString(info.productName));
            return true;
        }
        _bannerDic[type] = pf::Ref<ZuUIL_ShopBannerItem_Base>(banner);
        return false;
    });

    // Empty references are removed first, so the size counts usable dots and the loops below may
    // use each one without a check.
    std::erase_if(_dotList, [](const pf::Ref<ZuUI_Dot>& dot) { return !dot; });
    pf::SceneObject* dotParent = _dotGrid ? _dotGrid->gameObject() : gameObject();
    while (_dotList.size() < _infoList.size()) {
        auto* dot = ZuUIManager::Instance().CreateUI<ZuUI_Dot>(dotParent, DOT_TEMPLATE, true);
        if (!dot) {
            ZuLogger::LogError("[ZuUIL_ShopBannerViewer.SetData] no dot from UI_Dot");
            // A failed creation leaves the size unchanged, so going on would repeat the loop
            // without end. The carousel then works with fewer dots than banners.
            break;
        }
        _dotList.emplace_back(dot);
    }
    // With five dots from an earlier fill and three banners now, dots 0 to 2 are shown and 3 and 4
    // are hidden.
    for (std::size_t k = 0; k < _dotList.size(); ++k) _dotList[k]->SetActive(k < _infoList.size());
    if (_dotGrid) _dotGrid->Reposition();

    // Called for an empty list too: it then hides the leftover banner objects and cancels the
    // pending advance.
    SetBannerData(0);

    if (!_infoList.empty() && _touchGesture) {
        pf::Ref<ZuUIL_ShopBannerViewer> self(this);
        StartRoutine(_touchGesture->CheckHorizontalSwipes([self] { if (self) self->OnClickRightCursor(); },
                                                          [self] { if (self) self->OnClickLeftCursor(); }));
    }
}

void ZuUIL_ShopBannerViewer::BuildInfoList() {
    _infoList.clear();
    ZuBannerConfig& config = ZuBannerConfig::Instance();
    const auto add = [&](ProductName name, const Product* product, bool purchased) {
        BannerInfo info;
        info.productName = name;
        info.bannerConfig = config.Find(name);
        // The entry keeps its own copy of the product, so the list does not depend on how long the
        // source pointer stays valid.
        if (product) info.product = *product;
        info.isPurchased = purchased;
        _infoList.push_back(std::move(info));
    };
    // The fixed banners are added with no product, so their begin is MinValue. Between the two of
    // them the sort order decides.
    for (ProductName fixed : {ProductName::BEGINNERS_PACK, ProductName::CHARACTER_PACK2})
        add(fixed, nullptr, IsPurchasedFixedBanner(fixed));
    for (const auto& entry : ZuBannerConfig::GetNewCharacterPackageList(ZuProductManager::Instance().GetNewProducts()))
        add(entry.productName, entry.product, entry.purchased);
    for (const auto& entry : ZuBannerConfig::GetPackageList_PromotionPack())
        add(entry.productName, entry.product, entry.purchased);

    // Stable, so banners equal in both keep the order they were listed in.
    std::stable_sort(_infoList.begin(), _infoList.end(), [](const BannerInfo& a, const BannerInfo& b) {
        // With begins on day 3, none and day 10 the result is day 10, day 3, none. The sort order
        // is compared only when the ticks are equal.
        const auto beginA = a.GetBeginTime().Ticks();
        const auto beginB = b.GetBeginTime().Ticks();
        if (beginA != beginB) return beginA > beginB;
        return a.bannerConfig.p_sortOrder() < b.bannerConfig.p_sortOrder();
    });
}

// Decides the purchased state of the two fixed banners, whose entries do not come with one. The
// beginners pack asks the product manager directly; the second character pack counts as purchased
// through its history or through what the player already holds.
bool ZuUIL_ShopBannerViewer::IsPurchasedFixedBanner(ProductName productName) {
    ZuProductManager& products = ZuProductManager::Instance();
    const std::string id = ZuProductConfig::GetProductId(productName);
    if (productName == ProductName::BEGINNERS_PACK) return !id.empty() && products.IsPurchasedProduct(id);
    // Only the two fixed names are passed in; another name would be reported as purchased.
    if (productName != ProductName::CHARACTER_PACK2) return true;
    if (!id.empty() && !products.GetPurchaseHistory(id).empty()) return true;
    // Nothing left to gain once every character it holds is held at five stars.
    const ProductDB* table = GameDB::product();
    const Product* product = table && !id.empty() ? table->Find(id) : nullptr;
    // A product can only have come from the table, so the table is not null when it is used here.
    const PackData* pack = product && product->goods ? table->FindPackData(product->goods->subType()) : nullptr;
    // Without pack data there is nothing to compare with the player's characters, so the pack
    // stays on offer.
    if (!pack) return false;
    // One item that is not a character, or one character not held at five stars, keeps the pack
    // unpurchased. For a pack of three characters with two held at five stars the result is false.
    return std::all_of(pack->goodsList.begin(), pack->goodsList.end(), [](const Duskwarden::Model::Goods& goods) {
        return goods.goodsType() == GoodsType::CHARACTER && HoldsAtFiveStars(goods.GetIntSubType());
    });
}

ZuUIL_ShopBannerItem_Base* ZuUIL_ShopBannerViewer::BannerObject(ZuE_TYPE type) const {
    // Uses find because operator[] would add an empty entry for an unknown kind and cannot be
    // called on a const map.
    const auto found = _bannerDic.find(type);
    return found == _bannerDic.end() ? nullptr : found->second.Get();
}

ZuUIL_ShopBannerItem_Base* ZuUIL_ShopBannerViewer::CurrentBanner() const {
    // SetBannerData keeps the index within 0 to size - 1, or at 0 for an empty list, so the empty
    // case is the one that must be caught before indexing.
    if (_infoList.empty()) return nullptr;
    return BannerObject(GetBannerType(_infoList[static_cast<std::size_t>(_curBannerIdx)].productName));
}

void ZuUIL_ShopBannerViewer::SetBannerData(int index) {
    // Drops the advance still pending from the banner before. After a click at 4 s it would
    // otherwise fire 1 s later and cut the new banner short.
    CancelInvoke(kAdvanceMethod);
    const int count = static_cast<int>(_infoList.size());
    if (count == 0) {
        _curBannerIdx = 0;
        for (auto& [type, banner] : _bannerDic) ShowBannerPart(banner.Get(), false);
        return;
    }
    // Wraps in both directions. In C++ the remainder keeps the sign of the left side, so with
    // three banners -1 gives -1, then 2, then 2, the last banner. Index 3 gives 0, then 3, then 0,
    // the first.
    _curBannerIdx = ((index % count) + count) % count;
    const BannerInfo& info = _infoList[static_cast<std::size_t>(_curBannerIdx)];
    const ZuE_TYPE shown = GetBannerType(info.productName);
    // Only objects of other kinds are hidden. When the next banner has the same kind, its object
    // stays active and is just refilled.
    for (auto& [type, banner] : _bannerDic)
        if (type != shown) ShowBannerPart(banner.Get(), false);
    if (ZuUIL_ShopBannerItem_Base* banner = BannerObject(shown)) {
        ShowBannerPart(banner, true);
        // The pointer leads into _infoList and is valid until the list is rebuilt. The SetData
        // versions here read it during the call and do not keep it.
        banner->SetData(&info);
    }
    for (std::size_t k = 0; k < _dotList.size(); ++k)
        if (_dotList[k]) _dotList[k]->Select(static_cast<int>(k) == _curBannerIdx);
    // Set again on each showing, so the banners keep turning. With a single banner index 1 wraps
    // to 0, and the same banner is refilled every 5 s.
    Invoke(kAdvanceMethod, AUTO_SHOW_BANNER_COOLTIME);
}

// The cursor click, the swipe and the timed advance all end here. The index may go one past the
// end, as SetBannerData wraps it.
void ZuUIL_ShopBannerViewer::OnClickRightCursor() { SetBannerData(_curBannerIdx + 1); }

// From the first banner this passes -1, which wraps to the last one.
void ZuUIL_ShopBannerViewer::OnClickLeftCursor() { SetBannerData(_curBannerIdx - 1); }

void ZuUIL_ShopBannerViewer::OnDisable() {
    // The engine ends both with the object; said here so that a hidden
    // carousel plainly neither pages nor watches.
    CancelInvoke();
    StopAllRoutines();
    ZuUIL_ShopCategoryItem::OnDisable();
}
