/*
 * Shows the expedition shop: a scroll view of two categories, skins and exchange products, each a
 * row with its own grid of product cells. Opening the screen either reuses the cached product list
 * or requests it, and the reply is split into the two lists that SetData turns into category rows.
 * Each row passes its products on to its cells, and a cell keeps a copy of its product for the
 * touch that buys it. Popups and today's purchases come through the ExpeditionShopPurchases role,
 * while exchange purchases are sent from here. Both ways of buying end in the cell's OnPurchased,
 * which records the purchase and then has the whole screen refilled, since cells work out sold-out
 * and owned state only while being filled.
 */
#include "expedition/screens/shop/ZuUIL_PvE_Shop.h"

#include <algorithm>
#include <utility>

#include "core/app/Roles.h"
#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/player/ZuTimeCacheService.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/ProvideResult.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/screens/shop/ExpeditionShopPurchases.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIGrid.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;

// Accepts a null root, so lookups can be chained: when "Skin" is missing, the search for "Tag"
// under it gives null too.
pf::SceneObject* ShopChild(pf::SceneObject* root, std::string_view name) {
    return root ? ZuUIComponent::FindChildObject(root->transform(), name) : nullptr;
}

// Gives an empty Ref for a null root or a missing part, so callers test the Ref instead of the
// search.
template <class T>
pf::Ref<T> ShopFind(pf::SceneObject* root, std::string_view name) {
    return pf::Ref<T>(root ? ZuUIComponent::FindComponent<T>(root->transform(), name, true) : nullptr);
}

pf::SceneObject* ShopMakeChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// With no global UI or no matching UI the answer is false, so their absence does not block the
// shop.
bool ShopMatchingBlocks() {
    if (auto* global = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>())
        if (dw::IMatchingUI* matching = global->p_matchingUI(); matching && matching->IsWaiting(true)) return true;
    return false;
}

void ShopMessage(const std::string& key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
}

// Without the shop role this reads as not bought. The cell then shows its price, and OnClickItem
// stops later with a logged warning.
bool ShopBoughtToday(const std::string& productId) {
    auto* shop = dw::RoleOf<dw::ExpeditionShopPurchases>();
    return shop && shop->BoughtToday(productId);
}

// An entry in the list is not enough: its owned flag must be set as well. A player whose skins are
// not loaded counts as owning none.
bool ShopOwnsSkin(std::int32_t skinCode) {
    const auto& skins = ZuPlayerInfo::Get().p_characterSkins;
    if (!skins) return false;
    return std::any_of(skins->begin(), skins->end(), [&](const Duskwarden::Model::CharacterSkin& s) {
        return s.owned && s.characterSkinType == skinCode;
    });
}

// The price as .NET writes a single-precision number by default.
std::string ShopPriceText(float price) { return pf::Format("{0}", price); }

} // namespace

// --- product cell ---

bool ZuUIL_PvE_ShopItem::IsSkinProduct(const Product& product) {
    // A product without goods counts as not being a skin. Code behind a true result may therefore
    // dereference goods without a check, as SetData does.
    return product.goods && Duskwarden::Model::GoodsTypeExtension::IsSkinType(product.goods->goodsType());
}

// Gives nullopt when the reply carries no provide result, which OnPurchased treats like a delivery
// that does not match.
std::optional<Duskwarden::Model::Goods> ZuUIL_PvE_ShopItem::DeliveredGoods(const ProductApi::PurchaseResult& result) {
    if (!result.provideResult) return std::nullopt;
    return result.provideResult->goods;
}

// The names given here are the ones Init searches for, so a part must be renamed in both places or
// its Ref stays empty.
void ZuUIL_PvE_ShopItem::BuildTemplate(pf::SceneObject& root) {
    ShopMakeChild(root, "Label_Name")->AddComponent<pf::ui::Label>();
    pf::SceneObject* skin = ShopMakeChild(root, "Skin");
    ShopMakeChild(*skin, "Texture_SkinProduct")->AddComponent<pf::ui::TextureWidget>();
    ShopMakeChild(*skin, "Sprite_Bg_SkinGrade")->AddComponent<pf::ui::Sprite>();
    ShopMakeChild(*skin, "Sprite_Bg_SkinGrade_Line")->AddComponent<pf::ui::Sprite>();
    ShopMakeChild(*skin, "Tag");
    pf::SceneObject* gem = ShopMakeChild(root, "GemChange");
    ShopMakeChild(*gem, "Sprite_Dimd")->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* price = ShopMakeChild(root, "PriceInfo");
    price->AddComponent<pf::ui::Grid>();
    ShopMakeChild(*price, "Label_Price")->AddComponent<pf::ui::Label>();
    // The text sits under "Have" and carries the plain name "Label", which is why Init searches
    // for it from the "Have" object and not from the cell's root.
    ShopMakeChild(*ShopMakeChild(root, "Have"), "Label")->AddComponent<pf::ui::Label>();
    // A product is bought by a touch anywhere on its card.
    dw::templates::HitOn<pf::ui::Sprite>(root, 180, 180, 1);
    root.AddComponent<ZuUIL_PvE_ShopItem>();
}

void ZuUIL_PvE_ShopItem::Init() {
    pf::SceneObject* self = gameObject();
    _nameLabel = ShopFind<pf::ui::Label>(self, "Label_Name");
    _skinObject = pf::Ref<pf::SceneObject>(ShopChild(self, "Skin"));
    _productTexture = ShopFind<pf::ui::TextureWidget>(self, "Texture_SkinProduct");
    _gradeBackgroundSprite = ShopFind<pf::ui::Sprite>(self, "Sprite_Bg_SkinGrade");
    _gradeLineSprite = ShopFind<pf::ui::Sprite>(self, "Sprite_Bg_SkinGrade_Line");
    _tagObject = pf::Ref<pf::SceneObject>(ShopChild(_skinObject.Get(), "Tag"));
    _gemChangeObject = pf::Ref<pf::SceneObject>(ShopChild(self, "GemChange"));
    _gemChangeDimmedObject = pf::Ref<pf::SceneObject>(ShopChild(_gemChangeObject.Get(), "Sprite_Dimd"));
    _priceTable = pf::Ref<pf::SceneObject>(ShopChild(self, "PriceInfo"));
    _priceLabel = ShopFind<pf::ui::Label>(self, "Label_Price");
    _haveObject = pf::Ref<pf::SceneObject>(ShopChild(self, "Have"));
    _haveLabel = ShopFind<pf::ui::Label>(_haveObject.Get(), "Label");
    ZuUIButton::EventClick(self, [this] { OnClickItem(); });
}

void ZuUIL_PvE_ShopItem::Clear() {
    // Hides every part that depends on the kind of product. SetData then turns on what the new
    // product needs, so a cell that is filled again does not keep parts of its previous product.
    for (pf::SceneObject* object : {_skinObject.Get(), _tagObject.Get(), _gemChangeObject.Get(),
                                    _gemChangeDimmedObject.Get(), _priceTable.Get(), _haveObject.Get()})
        ZuUIComponent::SetActive(object, false);
    _bindProduct.reset();
}

void ZuUIL_PvE_ShopItem::SetData(const std::any& data) {
    Clear();
    // The pointer form of any_cast gives null on a different type instead of throwing. As Clear
    // has already run, such data leaves the cell with no product, and a touch on it is only
    // logged.
    const auto* info = std::any_cast<ZuPvEShopItemInfo>(&data);
    if (!info) return;
    _bindProduct = info->product;
    const Product& product = *_bindProduct;
    ZuUIComponent::SetLabel(_nameLabel.Get(), product.goods ? GoodsTexts::GetName(*product.goods) : std::string());
    ZuUIComponent::SetLabel(_priceLabel.Get(), ShopPriceText(product.price));
    // The price and the "Have" mark exclude each other: each branch below either shows the mark or
    // asks for the price.
    bool showPrice = false;
    if (!IsSkinProduct(product)) {
        ZuUIComponent::SetActive(_gemChangeObject.Get(), true);
        if (ShopBoughtToday(product.productId)) {
            ZuUIComponent::SetLabel(_haveLabel.Get(), LocalizationDB::Dynamic(SOLD_OUT_KEY));
            // This active state is more than display: OnClickItem reads it to refuse a second
            // exchange on the same day.
            ZuUIComponent::SetActive(_haveObject.Get(), true);
            ZuUIComponent::SetActive(_gemChangeDimmedObject.Get(), true);
        } else {
            showPrice = true;
        }
    } else {
        // goods is set here, because IsSkinProduct is false for a product without it.
        const GoodsType type = product.goods->goodsType();
        const std::int32_t skinCode = product.goods->GetIntSubType();
        ZuUIComponent::SetTexture(_productTexture.Get(), CharacterDB::GetSkinTexture(skinCode, false), false);
        ZuUIComponent::SetActive(_skinObject.Get(), true);
        SetSkinGrade(skinCode, type);
        SetTag(type);
        // Skins go by ownership, not by today's purchases, so an owned skin stays marked on later
        // days while an exchange product becomes buyable again.
        if (ShopOwnsSkin(skinCode)) {
            ZuUIComponent::SetLabel(_haveLabel.Get(), LocalizationDB::Dynamic(OWNED_KEY));
            ZuUIComponent::SetActive(_haveObject.Get(), true);
        } else {
            showPrice = true;
        }
    }
    // The table is shown and its price text already set before the grid is repositioned, so the
    // layout works on the current content.
    if (showPrice) {
        ZuUIComponent::SetActive(_priceTable.Get(), true);
        if (auto* grid = _priceTable->GetComponent<pf::ui::Grid>()) grid->Reposition();
    }
}

// The same skin code can have different grade sprites for its Live2D form, so the goods type is
// passed along with the code. Without the character table the sprites are left as they are.
void ZuUIL_PvE_ShopItem::SetSkinGrade(std::int32_t skinCode, GoodsType goodsType) {
    const CharacterDB* characters = GameDB::character();
    if (!characters) return;
    const bool live2D = goodsType == GoodsType::LIVE2D_SKIN;
    ZuUIComponent::SetSprite(_gradeBackgroundSprite.Get(), characters->GetSkinGradeBgSprite(skinCode, live2D), false);
    ZuUIComponent::SetSprite(_gradeLineSprite.Get(), characters->GetSkinGradeLineSprite(skinCode, live2D), false);
}

void ZuUIL_PvE_ShopItem::SetTag(GoodsType goodsType) {
    ZuUIComponent::SetActive(_tagObject.Get(), goodsType == GoodsType::LIVE2D_SKIN);
}

void ZuUIL_PvE_ShopItem::OnClickItem() {
    // Checked before anything else, so neither popup opens while matchmaking is waiting.
    if (ShopMatchingBlocks()) return;
    if (!_bindProduct) {
        ZuLogger::LogWarning("_bindProduct is Null");
        return;
    }
    const Product& product = *_bindProduct;
    if (!IsSkinProduct(product)) {
        // Uses the mark set when the cell was last filled and does not ask for today's purchases
        // again. This is why a purchase must be followed by a refill.
        if (_haveObject && _haveObject->ActiveSelf()) {
            ShopMessage(ONCE_A_DAY_KEY);
            return;
        }
        const std::int32_t amount = product.goods ? product.goods->amount : 0;
        std::string atlas;
        std::string spriteName;
        // The atlas and sprite names stay empty when the goods have none, and the popup is opened
        // all the same.
        if (product.goods) {
            if (auto kind = GoodsTexts::GetSpriteAtlas(*product.goods)) atlas = PfEnumTable(*kind).ToString(*kind);
            spriteName = GoodsTexts::GetSpriteName(*product.goods).value_or("");
        }
        auto* shop = dw::RoleOf<dw::ExpeditionShopPurchases>();
        if (!shop) {
            ZuLogger::LogWarning("no simple purchase popup");
            return;
        }
        // The confirm can come long after this call. Holding a Ref instead of the bare pointer
        // lets it find null and do nothing if the cell has gone by then.
        pf::Ref<ZuUIL_PvE_ShopItem> self(this);
        // This popup only asks. The purchase itself is made by PurchaseExchange once the player
        // confirms.
        shop->OpenSimplePurchasePopup(pf::Format(LocalizationDB::Dynamic(EXCHANGE_DESC_KEY), amount), atlas, spriteName,
                                      product.purchaseMethod, ShopPriceText(product.price), [self] {
                                          if (ZuUIL_PvE_ShopItem* item = self.Get()) item->PurchaseExchange();
                                      });
        return;
    }
    auto* shop = dw::RoleOf<dw::ExpeditionShopPurchases>();
    if (!shop) {
        ZuLogger::LogWarning("no purchase popup");
        return;
    }
    pf::Ref<ZuUIL_PvE_ShopItem> self(this);
    // Unlike the exchange, the skin purchase is made inside the popup, which hands back the reply.
    // The false keeps OnPurchased from showing the bought message or logging a mismatch.
    shop->OpenPurchasePopup(product, [self](const ProductApi::PurchaseResult& result) {
        if (ZuUIL_PvE_ShopItem* item = self.Get()) item->OnPurchased(result, false);
    });
}

void ZuUIL_PvE_ShopItem::PurchaseExchange() {
    // Checked again because the cell may have been cleared while the confirmation was open.
    if (!_bindProduct) return;
    pf::Ref<ZuUIL_PvE_ShopItem> self(this);
    LabyrinthApi::RequestPurchasePvEShopAsSignedIn("ZuUIL_PvE_ShopItem.PurchaseExchange", _bindProduct->productId,
                                                   [self](const std::optional<RequestDelegateError>& error,
                                                          const std::optional<ProductApi::PurchaseResult>& result) {
                                                       // A failed request ends here: no bought message, no
                                                       // entry in today's purchases and no refill, so the
                                                       // cell can still be bought.
                                                       if (error) return;
                                                       if (ZuUIL_PvE_ShopItem* item = self.Get())
                                                           item->OnPurchased(result, true);
                                                   });
}

void ZuUIL_PvE_ShopItem::OnPurchased(const std::optional<ProductApi::PurchaseResult>& result, bool showMessage) {
    if (!_bindProduct || !_bindProduct->goods) return;
    const std::optional<Duskwarden::Model::Goods> delivered = result ? DeliveredGoods(*result) : std::nullopt;
    // Only the subtype is compared, not the amount or the goods type. A missing or different
    // delivery returns before the history entry and the refill.
    if (!delivered || delivered->subType() != _bindProduct->goods->subType()) {
        if (showMessage) ZuLogger::LogWarning("Product Matching Failed");
        return;
    }
    if (showMessage) ShopMessage(BOUGHT_KEY);
    // Must come before the refill below, as the refilled cells ask BoughtToday. In the other order
    // the exchange product just bought would still show its price.
    if (auto* shop = dw::RoleOf<dw::ExpeditionShopPurchases>()) shop->AddTodayPurchaseHistory(_bindProduct->productId);
    // Kept last because the refill can reach this very cell and replace its product. Passing true
    // leaves the background skin as it is, so a purchase does not move on to the next one.
    if (ZuUIL_PvE_Shop* shop = ZuUIManager::Instance().p_pveShop()) shop->SetData(true);
}

// --- category row ---

void ZuUIL_PvE_ShopCategoryItem::BuildTemplate(pf::SceneObject& root) {
    ShopMakeChild(root, "Label_Title")->AddComponent<pf::ui::Label>();
    ShopMakeChild(root, "Label_Time")->AddComponent<ZuUIL_ExpiredTimeLabel>();
    ShopMakeChild(root, "Grid")->AddComponent<ZuUIGrid>();
    root.AddComponent<ZuUIL_PvE_ShopCategoryItem>();
}

void ZuUIL_PvE_ShopCategoryItem::_Init() {
    pf::SceneObject* self = gameObject();
    _titleLabel = ShopFind<pf::ui::Label>(self, "Label_Title");
    _timeLabel = ShopFind<ZuUIL_ExpiredTimeLabel>(self, "Label_Time");
    // The time starts hidden, and SetData shows it for a category that has a time span.
    ZuUIComponent::SetActive(_timeLabel.Get(), false);
    _grid = ShopFind<ZuUIGrid>(self, "Grid");
}

void ZuUIL_PvE_ShopCategoryItem::SetData(const std::any& data) {
    // The grid's Ref doubles as the sign that the parts were found, so the first fill does the
    // lookup and later ones skip it.
    if (!_grid) _Init();
    const auto* info = std::any_cast<ZuPvEShopCategoryItemInfo>(&data);
    if (!info) return;
    auto [title, span, list] = info->Deconstruct();
    ZuUIComponent::SetLabel(_titleLabel.Get(), title);
    _expiredTimeSpan = span;
    _productList = std::move(list);
    if (_grid) _grid->SetData<ZuUIL_PvE_ShopItem>(ZuUIL_PvE_ShopItem::TEMPLATE_NAME, _productList);
    // A zero span means the category has no end. The skins row is given zero and shows no time,
    // while the exchange row counts down to midnight.
    if (_timeLabel && !(_expiredTimeSpan == pf::TimeSpan::Zero)) {
        ZuUIComponent::SetActive(_timeLabel.Get(), true);
        _timeLabel->SetTimer(_expiredTimeSpan, false, false);
    }
}

// --- screen ---

void ZuUIL_PvE_Shop::BuildTemplate(pf::SceneObject& root) {
    // The categories show in a window in the middle of the screen, the first
    // at the window's top, so each shown product lies on the screen.
    pf::SceneObject* view = ShopMakeChild(root, "ScrollView");
    auto* window = view->AddComponent<pf::ui::Panel>();
    window->SetClipping(pf::ui::Clipping::SoftClip);
    window->SetBaseClipRegion(pf::Vector4(0.0f, 0.0f, 1000.0f, 480.0f));
    // The list finds its container when it wakes, so the container comes first.
    auto* grid = ShopMakeChild(*view, "Grid")->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    grid->pivot = pf::ui::Pivot::Top;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    ShopMakeChild(root, "UIL_SkinRenderer");
    root.AddComponent<ZuUIL_PvE_Shop>();
}

void ZuUIL_PvE_Shop::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _scrollView = ShopFind<ZuUIScrollView>(self, "ScrollView");
    if (ZuUIScrollView* view = _scrollView.Get()) {
        view->p_findAlreadyItem(false);
        view->SetTemplate(ZuUIL_PvE_ShopCategoryItem::TEMPLATE_NAME);
    }
    // The renderer is found by its interface but kept as a Component, so it is cast here and cast
    // back in ShowBackgroundSkin. If the child or its renderer is missing, the list still works
    // and no background skin is set.
    if (pf::SceneObject* skin = ShopChild(self, "UIL_SkinRenderer"))
        _skinRenderer = pf::Ref<pf::Component>(
            dynamic_cast<pf::Component*>(skin->GetComponent<Duskwarden::PvE::ISkinCameraRenderer>()));
}

void ZuUIL_PvE_Shop::_ChangeScene(ZuE_UI_PART /*iPartType*/) {
    ZuUIManager::Instance().SetReservationScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_PvE);
    // The reply is reused while there is one and CACHE_MINUTES have not passed since it was
    // stored. Only the products are cached: the refill still asks anew which are bought or owned.
    // The false passed on either path also moves the background to the next skin.
    if (!_cacheProductList.empty() && !ZuTimeCacheService::Instance().IsSpanOverMinutes(
                                          ZuE_TimeCacheType::PVE_SHOP_PRODUCT_LIST_CALL, CACHE_MINUTES)) {
        SetData(false);
        return;
    }
    pf::Ref<ZuUIL_PvE_Shop> self(this);
    LabyrinthApi::RequestGetShopData([self](const LabyrinthShopResult& result) {
        if (ZuUIL_PvE_Shop* shop = self.Get()) shop->OnShopData(result.productList);
    });
}

void ZuUIL_PvE_Shop::OnShopData(const std::optional<std::vector<Product>>& productList) {
    // Returns before touching the lists or the request time, so an empty reply neither wipes
    // products already held nor counts as a fresh list.
    if (!productList || productList->empty()) {
        ZuLogger::LogWarning("productList is Null or Count Zero");
        return;
    }
    _cacheProductList = *productList;
    // Both lists are rebuilt from the full reply, so products from an earlier request do not pile
    // up.
    _skinList.clear();
    _gemChangeList.clear();
    for (const Product& product : _cacheProductList) {
        // Products without goods reach neither list. ShowBackgroundSkin relies on this when it
        // dereferences goods without a check.
        if (!product.goods) continue;
        (ZuUIL_PvE_ShopItem::IsSkinProduct(product) ? _skinList : _gemChangeList).push_back(product);
    }
    // Cheapest first, with equal prices left in the order of the reply: prices 3, 1, 3 become 1,
    // then the first 3, then the second. Skins are not sorted and keep the order of the reply.
    std::stable_sort(_gemChangeList.begin(), _gemChangeList.end(),
                     [](const Product& a, const Product& b) { return a.price < b.price; });
    SetData(false);
    // Stamped only once a usable list is stored, as this time decides in _ChangeScene whether the
    // next opening may skip the request.
    ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::PVE_SHOP_PRODUCT_LIST_CALL);
}

// Builds both rows from the stored lists without a request, skins first, and keeps a category even
// when it has no products. The time to midnight in Korea is worked out on each call, so a refill
// after a purchase continues the countdown from the current time.
void ZuUIL_PvE_Shop::SetData(bool isRefresh) {
    _categoryItemList.clear();
    ZuPvEShopCategoryItemInfo skins{LocalizationDB::Dynamic("PVE_STORE_SKIN_LABEL_01"), pf::TimeSpan::Zero, {}};
    for (const Product& product : _skinList) skins._itemInfoList.push_back({product});
    ZuPvEShopCategoryItemInfo exchange{
        LocalizationDB::Dynamic("PVE_STORE_ASSET_TRANS_LABEL_01"), ZuTimer::GetRemainingTimeUntilMidnightInKst(), {}};
    for (const Product& product : _gemChangeList) exchange._itemInfoList.push_back({product});
    _categoryItemList.push_back(std::move(skins));
    _categoryItemList.push_back(std::move(exchange));
    if (_scrollView) _scrollView->SetData(_categoryItemList, true, true);
    if (!isRefresh) ShowBackgroundSkin();
}

// Shows one skin per opening, in turn. showSkinIndex holds the next index and may equal the list's
// size: with three skins and a stored 2, index 2 is shown and 3 is stored; next time 3 is out of
// range, so index 0 is shown and 1 is stored. The same test covers a list that has become shorter
// since.
void ZuUIL_PvE_Shop::ShowBackgroundSkin() {
    if (_skinList.empty()) return;
    const auto count = static_cast<std::int32_t>(_skinList.size());
    std::int32_t index = 0;
    if (showSkinIndex >= 1 && showSkinIndex < count) index = showSkinIndex;
    showSkinIndex = index + 1;
    const std::int32_t code = _skinList[static_cast<std::size_t>(index)].goods->GetIntSubType();
    _shownSkin = code;
    if (auto* renderer = dynamic_cast<Duskwarden::PvE::ISkinCameraRenderer*>(_skinRenderer.Get()))
        renderer->SetSkin(code, false, 0, true);
}
