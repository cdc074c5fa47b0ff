/*
 * Shows the vote shop as two rows of product cards and starts the purchase of a clicked card. The
 * screen requests the product list and splits the reply into a season row and a credit row; the
 * scroll view is given one data entry per row, and a row creates or reuses cards and hands each
 * its product. A click opens one of two popups, depending on the row's type. After a purchase the
 * card is given its own data again, which repeats the ownership test and swaps the price for the
 * owned label. Ownership is read from the player's data and not stored in the card.
 */
#include "features/events/vote/ZuUIL_Vote_Shop.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/events/vote/ZuVoteManager.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/VoteApi.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;

namespace {

using VoteShopType = ZuUIL_Vote_Shop_Item::ZuE_ITEM_TYPE;

void VoteShopOk(const std::string& key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

// The skin code is compared as decimal text, so a subtype has to be written exactly as
// std::to_string writes it: "7" matches code 7, "07" does not. The result points into the player's
// own skin list and is meant for immediate use; it is null without a player, a list or a match.
const Duskwarden::Model::CharacterSkin* VoteShopSkin(const Goods& goods) {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_characterSkins) return nullptr;
    for (const Duskwarden::Model::CharacterSkin& skin : *player->p_characterSkins)
        if (std::to_string(skin.characterSkinType) == goods.subType()) return &skin;
    return nullptr;
}

// Goods types the purchase popup is opened for. A card of another type in the season row ignores
// clicks, so a new kind of goods has to be added here before it can be bought. Credit cards are
// handled before this test.
bool VoteShopBuysThroughPopup(GoodsType type) {
    switch (type) {
    case GoodsType::CHARACTER_SKIN:
    case GoodsType::LIVE2D_SKIN:
    case GoodsType::LIVE2D_SKIN_TICKET:
    case GoodsType::CHARACTER_VOICE:
    case GoodsType::MONOLOGUE:
    case GoodsType::OFFLINE: return true;
    default: return false;
    }
}

} // namespace

// ---------------------------------------------------------------- a product

void ZuUIL_Vote_Shop_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(200, 260);
    back->SetDepth(6);
    // As large as the background sprite, so the whole card takes the click that _Init binds to the
    // root.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(200.f, 260.f, 0.f));
    Place(root, "CreditChange", 0, 30)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    // Parent of the offline, skin and voice pictures: SetData has to switch it on as well as the
    // picture it wants, and leaving it off hides all three for a credit card.
    pf::SceneObject* season = Place(root, "Season", 0, 30);
    Place(*season, "OfflineGoods", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    pf::SceneObject* skin = Place(*season, "Skin", 0, 0);
    Place(*skin, "Sprite_Bg_SkinGrade", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    Place(*skin, "Texture_SkinProduct", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(8);
    Place(*skin, "Sprite_Bg_SkinGrade_Line", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(9);
    Place(*skin, "Tag", 60, 80)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
    pf::SceneObject* voice = Place(*season, "Texture_VoiceTicket", 0, 0);
    voice->AddComponent<pf::ui::TextureWidget>()->SetDepth(7);
    Place(*voice, "Texture_Character", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(8);
    Place(*voice, "Sprite_VoiceTag", 60, 80)->AddComponent<pf::ui::Sprite>()->SetDepth(9);
    Caption(root, "Label_Name", 0, -80, 11);
    // The owned label and the price share one position, which works because SetData shows exactly
    // one of them.
    Caption(*Place(root, "Have", 0, -110), "Label", 0, 0, 11);
    Caption(*Place(root, "PriceInfo", 0, -110), "Label_Price", 0, 0, 11);
    root.AddComponent<ZuUIL_Vote_Shop_Item>();
}

// Writes the shortest digits that read back as the same float, without padding zeros: 1200.0 gives
// "1200" and 0.5 gives "0.5". to_chars adds no terminating null, so the string is built from the
// returned end. No float needs more than the 32 characters in this form.
std::string ZuUIL_Vote_Shop_Item::PriceText(float price) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, price).ptr;
    return std::string(text, end);
}

// Whole-number price for the credit popup: 2.4 and 2.5 both give "2", 3.5 gives "4".
std::string ZuUIL_Vote_Shop_Item::RoundedPriceText(float price) {
    // nearbyint rounds in the default mode: to the nearest, halves to even.
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(price))));
}

// Ownership depends on the type. A plain skin has to be owned, a live skin has to be owned and
// have its live version active, and a live ticket counts as owned once that version is active,
// whether or not the skin itself is owned. Other goods count as owned when the inventory has an
// entry for the type and subtype; the amount is not looked at. Without player data nothing is
// owned.
bool ZuUIL_Vote_Shop_Item::IsHaveGoods(const Goods& goods) {
    const Duskwarden::Model::CharacterSkin* skin = VoteShopSkin(goods);
    switch (goods.goodsType()) {
    case GoodsType::CHARACTER_SKIN: return skin && skin->owned;
    case GoodsType::LIVE2D_SKIN: return skin && skin->owned && skin->activeLive2D;
    case GoodsType::LIVE2D_SKIN_TICKET: return skin && skin->activeLive2D;
    default: {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        const ZuInvenManager* inventory = player ? player->p_invenManager.get() : nullptr;
        return inventory && inventory->GetInvenGoods(goods.goodsType(), goods.subType()) != nullptr;
    }
    }
}

// Looks up the parts by the names BuildTemplate gave them and keeps references for SetData and
// _Clear. The row calls Init once, right after creating a card and before its first SetData.
void ZuUIL_Vote_Shop_Item::_Init() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_Vote_Shop_Item> self(this);
    ZuUIButton::EventClick(go, [self] {
        if (self) self->OnClick_Btn();
    });
    auto child = [go](const char* name) { return pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, name)); };
    _creditChangeObj = child("CreditChange");
    _seasonObj = child("Season");
    _offlineGoodsObj = child("OfflineGoods");
    _skinObj = child("Skin");
    _skinLiveTagObj = child("Tag");
    _voiceObj = child("Texture_VoiceTicket");
    _haveLabelObj = child("Have");
    _priceObj = child("PriceInfo");
    ZuObjectFinder::FindComponent(go, "Texture_SkinProduct", _skinTexture, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Bg_SkinGrade", _skinGradeBgSprite, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Bg_SkinGrade_Line", _skinGradeLineSprite, false);
    // These two are searched for below the voice picture, so they are left unset when the card has
    // no such object.
    if (pf::SceneObject* voice = _voiceObj.Get()) {
        ZuObjectFinder::FindComponent(voice, "Texture_Character", _voiceCharacterTexture, false);
        ZuObjectFinder::FindComponent(voice, "Sprite_VoiceTag", _voiceTagSprite, false);
    }
    ZuObjectFinder::FindComponent(go, "Label_Name", _nameLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Price", _priceLabel, false);
    if (pf::SceneObject* have = _haveLabelObj.Get())
        ZuUIManager::Instance().SetUILabel(have, "Label", "보유중", true);
}

// Starts from a blank card, since cards are reused for other products and each branch below only
// switches parts on. The pointer form of any_cast gives null for a value of another type, which
// leaves the card blank instead of throwing.
void ZuUIL_Vote_Shop_Item::SetData(const std::any& data) {
    _Clear();
    const ItemData* item = std::any_cast<ItemData>(&data);
    if (!item) return;
    // Stored before the goods are checked: UpdateSkinGradeSprite and the click handlers read this
    // copy, and they test for missing goods themselves.
    _itemData = *item;
    const Product& product = item->product;
    if (!product.goods) return;
    const Goods& goods = *product.goods;
    const bool have = IsHaveGoods(goods);
    ZuUIComponent::SetActive(_haveLabelObj.Get(), have);
    ZuUIComponent::SetActive(_priceObj.Get(), !have);
    if (!have) ZuUIComponent::SetLabel(_priceLabel.Get(), PriceText(product.price));

    // A credit card shows the exchange picture and the amount in its name, then returns, so the
    // season parts stay hidden as _Clear left them.
    if (item->itemType == ZuE_ITEM_TYPE::Credit) {
        ZuUIComponent::SetActive(_creditChangeObj.Get(), true);
        ZuUIComponent::SetLabel(_nameLabel.Get(), LocalizationDB::StringFormat("GoodsName/EXCHANGE_CREDIT", goods.amount));
        return;
    }
    ZuUIComponent::SetActive(_seasonObj.Get(), true);
    const ProductDB* products = GameDB::product();
    switch (goods.goodsType()) {
    case GoodsType::MONOLOGUE:
    case GoodsType::CHARACTER_VOICE: {
        ZuUIComponent::SetActive(_voiceObj.Get(), true);
        // Monologues and voices are looked up in different tables, but both lead to a skin code
        // whose profile picture is shown. Without the table or a matching row the code stays empty
        // and the picture is cleared.
        std::optional<std::int32_t> skinCode;
        if (products && goods.goodsType() == GoodsType::MONOLOGUE) {
            if (const auto* row = products->FindMonologue(goods.subType())) skinCode = row->_characterSkinType;
        } else if (products) {
            if (const auto* row = products->FindCharacterVoice(goods.subType())) skinCode = row->p_skinCode();
        }
        if (pf::ui::TextureWidget* picture = _voiceCharacterTexture.Get())
            picture->SetMainTexture(skinCode ? CharacterDB::GetProfileSprite(*skinCode) : nullptr);
        break;
    }
    case GoodsType::OFFLINE: ZuUIComponent::SetActive(_offlineGoodsObj.Get(), true); break;
    default:
        ZuUIComponent::SetActive(_skinObj.Get(), true);
        // Only for these two types is the subtype read as a skin code, so the picture, the live
        // tag and the grade are set for them alone.
        if (goods.goodsType() == GoodsType::CHARACTER_SKIN || goods.goodsType() == GoodsType::LIVE2D_SKIN) {
            if (pf::ui::TextureWidget* picture = _skinTexture.Get())
                picture->SetMainTexture(CharacterDB::GetSkinTexture(goods.GetIntSubType(), false));
            ZuUIComponent::SetActive(_skinLiveTagObj.Get(), goods.goodsType() == GoodsType::LIVE2D_SKIN);
            UpdateSkinGradeSprite();
        }
        break;
    }
    ZuUIComponent::SetLabel(_nameLabel.Get(), GoodsTexts::GetName(goods));
}

// Shows the grade background and line for skins graded above common and hides both otherwise. The
// goods come from _itemData, so SetData has to store it first. Without the character table both
// sprites are hidden and keep their old names.
void ZuUIL_Vote_Shop_Item::UpdateSkinGradeSprite() {
    if (!_itemData || !_itemData->product.goods) return;
    const Goods& goods = *_itemData->product.goods;
    const bool live = goods.goodsType() == GoodsType::LIVE2D_SKIN;
    const std::int32_t skinCode = goods.GetIntSubType();
    const CharacterDB* characters = GameDB::character();
    const bool shown = characters && characters->IsSkinGradeOverCommon(skinCode, live);
    pf::ui::Sprite* sprites[] = {_skinGradeBgSprite.Get(), _skinGradeLineSprite.Get()};
    for (pf::ui::Sprite* sprite : sprites)
        if (sprite) sprite->gameObject()->SetActive(shown);
    if (!characters) return;
    if (pf::ui::Sprite* bg = _skinGradeBgSprite.Get()) bg->SetSpriteName(characters->GetSkinGradeBgSprite(skinCode, live));
    if (pf::ui::Sprite* line = _skinGradeLineSprite.Get())
        line->SetSpriteName(characters->GetSkinGradeLineSprite(skinCode, live));
}

// Hides every switchable part and drops the pictures, texts and data, so nothing of the previous
// product shows through on a reused card. Clicks do nothing until SetData stores data again.
void ZuUIL_Vote_Shop_Item::_Clear() {
    pf::SceneObject* hidden[] = {_creditChangeObj.Get(), _seasonObj.Get(), _offlineGoodsObj.Get(), _skinObj.Get(),
                                 _skinLiveTagObj.Get(),   _voiceObj.Get(),  _priceObj.Get(),        _haveLabelObj.Get()};
    for (pf::SceneObject* object : hidden) ZuUIComponent::SetActive(object, false);
    if (pf::ui::TextureWidget* picture = _skinTexture.Get()) picture->SetMainTexture(nullptr);
    if (pf::ui::TextureWidget* picture = _voiceCharacterTexture.Get()) picture->SetMainTexture(nullptr);
    ZuUIComponent::SetLabel(_nameLabel.Get(), "");
    ZuUIComponent::SetLabel(_priceLabel.Get(), "");
    _itemData.reset();
}

// Credit goes through the simple popup, which is given texts and a callback that makes this card
// send the purchase itself. Season goods go through the purchase popup, which receives the whole
// product and calls back with the purchase result.
void ZuUIL_Vote_Shop_Item::OnClick_Btn_Item() {
    if (!_itemData || !_itemData->product.goods) return;
    const Product& product = _itemData->product;
    const Goods& goods = *product.goods;
    pf::Ref<ZuUIL_Vote_Shop_Item> self(this);
    if (_itemData->itemType == ZuE_ITEM_TYPE::Credit) {
        auto* popup = ZuUIPopupManager::Instance().p_simplePurchase();
        if (!popup) return;
        ZuUIL_Simple_Purchase_Popup::PopupData offer;
        offer.message = LocalizationDB::StringFormat("Lobby_LUI/Shop_Item_PopUp_Desc/EXCHANGE_CREDIT", goods.amount);
        offer.atlas = "Common";
        offer.spriteName = "Common_Icon_Credit";
        offer.purchaseMethod = product.purchaseMethod;
        offer.price = RoundedPriceText(product.price);
        // The popup may outlive the card, so the callback checks that the card still exists.
        offer.callback = [self] {
            if (self) self->PurchaseCredit();
        };
        popup->SetData(std::any(offer));
        return;
    }
    if (!VoteShopBuysThroughPopup(goods.goodsType())) return;
    auto* popup = ZuUIPopupManager::Instance().p_purchase();
    if (!popup) return;
    ZuUIL_Purchase_Popup::PopupData offer;
    offer.product = product;
    // Carries its own copy of the data, because SetData clears _itemData before filling the card
    // again. Setting the same data repeats the ownership test, so the bought product changes from
    // price to owned.
    offer.purchasedCallback = [self, data = *_itemData](const ProductApi::PurchaseResult&) {
        if (self) self->SetData(std::any(data));
    };
    popup->SetData(std::any(offer));
}

// Runs from the popup's callback, later than the click, so the data is checked again. The currency
// is compared with the exact price, not the rounded text shown in the popup; a missing player is
// treated like too little currency, and no request is sent.
void ZuUIL_Vote_Shop_Item::PurchaseCredit() {
    if (!_itemData) return;
    const Product& product = _itemData->product;
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->IsEnoughCurrency(product.purchaseMethod, product.price)) {
        VoteShopOk("VOTE_VOTE_STAMP_LACK_POPUP");
        return;
    }
    pf::Ref<ZuUIL_Vote_Shop_Item> self(this);
    VoteApi::RequestVoteShopPurchase(
        product.productId, [self, data = *_itemData](const std::optional<RequestDelegateError>& error,
                                                     const ProductApi::PurchaseResult&) {
            // On an error the callback ends here: no success message, no refresh, and the card
            // stays as it was.
            if (error) return;
            VoteShopOk("상품 구매 성공");
            if (auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>())
                if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay->p_lobbyNaviBar()) bar->GoodsListRefresh();
            // Checked last, so the success message and the navigation bar's refresh still happen
            // when the card is gone by the time the reply arrives.
            if (self) self->SetData(std::any(data));
        });
}

// ---------------------------------------------------------------- a category row

void ZuUIL_Vote_Shop_CategoryItem::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    Caption(root, "Label_Title", -500, 150, 8);
    Button(root, "Button_Tip", -380, 150, 8, false);
    pf::SceneObject* time = Place(root, "Label_Time", 400, 150);
    time->AddComponent<pf::ui::Label>()->SetDepth(8);
    time->AddComponent<ZuUIL_ExpiredTimeLabel>();
    auto* grid = Place(root, "Grid", -500, 0)->AddComponent<pf::ui::Grid>();
    // Cells leave a gap of 10 around cards of 200 by 260, and six of them take 1260, which fits
    // the scroll view's clip width of 1300.
    grid->cellWidth = 210.f;
    grid->cellHeight = 270.f;
    grid->maxPerLine = 6;
    root.AddComponent<ZuUIL_Vote_Shop_CategoryItem>();
}

void ZuUIL_Vote_Shop_CategoryItem::_Init() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_Vote_Shop_CategoryItem> self(this);
    // EventClick's result is kept because the tooltip is placed relative to the button.
    _tipBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_Tip", [self] {
        if (self) self->OnClick_Btn_Tip();
    }));
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Time", _timeLabel, false);
    _itemGrid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid"));
}

// Data of another type leaves the row as it was, unlike a card, which is blanked first. Otherwise
// the title is chosen by type, the timer is set to the end of the vote's viewing time and the
// cards are filled.
void ZuUIL_Vote_Shop_CategoryItem::SetData(const std::any& data) {
    const ItemData* item = std::any_cast<ItemData>(&data);
    if (!item) return;
    _itemData = *item;
    ZuUIComponent::SetLabel(_titleLabel.Get(), LocalizationDB::Dynamic(item->itemType == ZuE_ITEM_TYPE::Season
                                                                           ? "VOTE_SHOP_TITLE_1"
                                                                           : "VOTE_SHOP_TITLE_3"));
    if (ZuUIL_ExpiredTimeLabel* time = _timeLabel.Get()) {
        pf::Ref<ZuUIL_Vote_Shop_CategoryItem> self(this);
        // The timer's callback hides the whole row, cards included, and checks first that the row
        // still exists.
        time->SetTimer(ZuVoteManager::Instance()->GetVoteViewExpireTime(), false, true, [self] {
            if (self) self->gameObject()->SetActive(false);
        });
    }
    UpdateItem();
}

// Reuses cards instead of rebuilding them: the pool grows to the largest list seen and does not
// shrink. With five cards and a new list of three, cards 0 to 2 get new data and 3 and 4 are
// hidden. A row without a list leaves its cards alone and just lays out the grid.
void ZuUIL_Vote_Shop_CategoryItem::UpdateItem() {
    if (_itemData && _itemData->productList) {
        const std::vector<Product>& products = *_itemData->productList;
        ZuUIManager& ui = ZuUIManager::Instance();
        while (_itemList.size() < products.size()) {
            auto* item = ui.CreateUI<ZuUIL_Vote_Shop_Item>(_itemGrid.Get(), ZuUIL_Vote_Shop_Item::TEMPLATE_NAME);
            // Without this exit a failed creation would loop forever, since the pool would not
            // grow. Products beyond the cards that exist are then not shown.
            if (!item) break;
            item->Init();
            _itemList.emplace_back(item);
        }
        for (std::size_t i = 0; i < _itemList.size(); ++i) {
            ZuUIL_Vote_Shop_Item* item = _itemList[i].Get();
            if (!item) continue;
            const bool shown = i < products.size();
            item->gameObject()->SetActive(shown);
            if (shown) item->SetData(std::any(ZuUIL_Vote_Shop_Item::ItemData{_itemData->itemType, products[i]}));
        }
    }
    // Comes after cards were shown or hidden, so the layout matches the final set.
    if (pf::SceneObject* grid = _itemGrid.Get())
        if (auto* layout = grid->GetComponent<pf::ui::Grid>()) layout->Reposition();
}

// Empties and hides the cards but keeps them in the pool for the next UpdateItem.
void ZuUIL_Vote_Shop_CategoryItem::_Clear() {
    ZuUIComponent::SetLabel(_titleLabel.Get(), "");
    if (ZuUIL_ExpiredTimeLabel* time = _timeLabel.Get()) time->Clear(true);
    for (const auto& item : _itemList)
        if (item) {
            item->Clear();
            item->gameObject()->SetActive(false);
        }
    _itemData.reset();
}

void ZuUIL_Vote_Shop_CategoryItem::OnClick_Btn_Tip() {
    // Without data there is no type to choose the tooltip's text by.
    if (!_itemData) return;
    auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>();
    if (!tooltip) return;
    tooltip->ShowMessageFromGameText(_itemData->itemType == ZuE_ITEM_TYPE::Season ? "VOTE_SHOP_TITLE_1_TOOLTIP"
                                                                                 : "VOTE_SHOP_TITLE_3_TOOLTIP",
                                     _tipBtnObj.Get(), E_DIRECTION::TopRight, 0, 0);
}

// ---------------------------------------------------------------- the screen

void ZuUIL_Vote_Shop::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Panel>();
    Caption(root, "Label_Desc", 0, 320, 8);
    pf::SceneObject* view = Place(root, "ScrollView", 0, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // Two rows of 340 need 680, more than the 600 visible here, so the list has to scroll.
    clip->SetBaseClipRegion({0.f, 0.f, 1300.f, 600.f});
    auto* grid = Place(*view, "Grid", 0, 150)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 1300.f;
    grid->cellHeight = 340.f;
    grid->maxPerLine = 1;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    root.AddComponent<ZuUIL_Vote_Shop>();
}

void ZuUIL_Vote_Shop::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuUIManager::Instance().SetUILabel(go, "Label_Desc", "VOTE_SHOP_DESC_1", true);
    ZuObjectFinder::FindComponent(go, "ScrollView", _itemScrollView, false);
}

void ZuUIL_Vote_Shop::_OnBegin() {
    // The list needs the row template's name before the reply in _ChangeScene gives it data to
    // show.
    if (ZuUIScrollView* list = _itemScrollView.Get()) list->SetTemplate(ZuUIL_Vote_Shop_CategoryItem::TEMPLATE_NAME);
}

// Sorts products by goods type: ASSET goes to the credit row, everything else to the season row,
// keeping the reply's order within each. OFFLINE, ASSET, MONOLOGUE becomes season with OFFLINE and
// MONOLOGUE, and credit with ASSET. Products without goods are dropped. The result has two
// entries, season first, even when a list is empty.
std::vector<ZuUIL_Vote_Shop_CategoryItem::ItemData> ZuUIL_Vote_Shop::Split(const std::vector<Product>& products) {
    std::vector<Product> season, credit;
    for (const Product& product : products) {
        if (!product.goods) continue;
        (product.goods->goodsType() == GoodsType::ASSET ? credit : season).push_back(product);
    }
    return {{VoteShopType::Season, std::move(season)}, {VoteShopType::Credit, std::move(credit)}};
}

// Requests the list anew each time it is called, so products and their order come from the latest
// reply. The rows change when the reply arrives, not before; a reply that finds the screen gone is
// ignored.
void ZuUIL_Vote_Shop::_ChangeScene(ZuE_UI_PART) {
    pf::Ref<ZuUIL_Vote_Shop> self(this);
    VoteApi::RequestVoteShopList([self](const VoteApi::ZuVoteShopListResult& reply) {
        if (!self) return;
        if (ZuUIScrollView* list = self->_itemScrollView.Get()) list->SetData(Split(reply.productList), false, false);
    });
}
