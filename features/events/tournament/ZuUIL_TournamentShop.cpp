/*
 * Shows the tournament shop: a carousel of recommended skins, a category drop-down and a scrolling
 * grid of products. Entering the scene requests the shop reply, and SetData passes it on in order:
 * banners, drop-down entries, then the filtered product rows. The carousel turns by a timer or a
 * swipe, and both routes meet in SetBannerData, which wraps the index and hands one product to the
 * banner item. Banner and rows open the same purchase popup, and a bought row redraws itself.
 * Children are bound by the names the BuildTemplate functions give them, so the two sides must
 * change together.
 */
#include "features/events/tournament/ZuUIL_TournamentShop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/CharacterCollection.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/events/tournament/ZuTournamentManager.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "net/api/EndpointApi.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/TouchGesture.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Category = ZuUIL_Tournament_Shop_DropBox_Item::ZuE_TYPE;

namespace {

// Base depth for the templates here, which add their own offsets. Product rows end up at 12 to 16,
// the drop-down background at 15 and its entries at 16 to 18, so moving one offset can change what
// covers what.
constexpr int kTournamentShopDepth = 10;

// One drop-down category. The name is also the tail of a localization key (see LabelOf), so
// renaming it changes which text is looked up.
struct TournamentShopCategoryRow {
    Category category;
    const char* name;
    // The goods type the category filters by. Empty means no filter by type, as for ALL.
    std::optional<GoodsType> goods;
};
// In value order, as the drop-down lists them.
const std::array<TournamentShopCategoryRow, 8> kTournamentShopCategories{{
    {Category::ALL, "ALL", std::nullopt},
    {Category::ART_BOOK, "ART_BOOK", GoodsType::OFFLINE},
    {Category::LIVE2D_SKIN, "LIVE2D_SKIN", GoodsType::LIVE2D_SKIN},
    {Category::CHARACTER_SKIN, "CHARACTER_SKIN", GoodsType::CHARACTER_SKIN},
    {Category::LIVE2D_SKIN_TICKET, "LIVE2D_SKIN_TICKET", GoodsType::LIVE2D_SKIN_TICKET},
    {Category::MONOLOGUE, "MONOLOGUE", GoodsType::MONOLOGUE},
    {Category::RESEARCHER_TITLE, "RESEARCHER_TITLE", GoodsType::RESEARCHER_TITLE},
    {Category::STATUE, "STATUE", GoodsType::RIZERAD_DECO},
}};

// A product without goods counts as NONE, so it matches no category in the table except ALL and is
// not taken for a skin.
GoodsType TournamentShopTypeOf(const Product& product) {
    return product.goods ? product.goods->goodsType() : GoodsType::NONE;
}

// A skin's code from the goods' sub type; 0 when it is no number.
std::int32_t TournamentShopSkinCode(const Goods& goods) {
    // "1203" gives 1203, while "12a" and "-5" give 0, and so does an empty text because the loop
    // never runs. Callers can't tell these cases from a real code 0.
    const std::string& text = goods.subType();
    std::int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        // Checked before the multiplication, so the 32-bit value can't overflow: the largest value
        // let through, 214748363, becomes at most 2147483639 with a final 9. Longer numbers give
        // 0.
        if (value > 214748363) return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool TournamentShopIsSkin(GoodsType type) { return type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN; }

// Shared by the carousel and the product rows. The product is copied into the popup's data, so the
// caller may move on to another product while the popup is open. An empty callback is allowed and
// is what the carousel passes. Without a popup the click does nothing.
void TournamentShopOpenPurchase(const Product& product, ZuUIL_Purchase_Popup::PurchasedCallback callback) {
    auto* popup = ZuUIPopupManager::Instance().p_purchase();
    if (!popup) return;
    ZuUIL_Purchase_Popup::PopupData data;
    data.product = product;
    data.purchasedCallback = std::move(callback);
    // The popup takes a type-erased std::any, so the value inside has to be exactly a PopupData.
    popup->SetData(std::any(std::move(data)));
}

} // namespace

// ---------------------------------------------------------------- drop-down entry

void ZuUIL_Tournament_Shop_DropBox_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // The entry's root carries both the sprite and a collider of the same 240 by 50 size, because
    // Init registers the click on the root itself. The screen's drop-down grid uses the same 50 as
    // its cell height, so the entries stack without gaps.
    auto* hit = root.AddComponent<pf::ui::Sprite>();
    hit->SetDimensions(240, 50);
    hit->SetDepth(kTournamentShopDepth + 6);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(240.f, 50.f, 0.f));
    Place(root, "Sprite_Select", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kTournamentShopDepth + 7);
    Caption(root, "Label", 0, 0, kTournamentShopDepth + 8);
    root.AddComponent<ZuUIL_Tournament_Shop_DropBox_Item>();
}

const char* ZuUIL_Tournament_Shop_DropBox_Item::NameOf(ZuE_TYPE category) {
    for (const auto& row : kTournamentShopCategories)
        if (row.category == category) return row.name;
    return "";
}

// An empty result has two meanings: ALL, or a category that isn't in the table. ProductsOf
// therefore tests for ALL itself, and an unknown category lists nothing.
std::optional<GoodsType> ZuUIL_Tournament_Shop_DropBox_Item::GoodsTypeOf(ZuE_TYPE category) {
    for (const auto& row : kTournamentShopCategories)
        if (row.category == category) return row.goods;
    return std::nullopt;
}

// Builds the key from the table name: ART_BOOK is looked up as
// "TOURNAMENT_SHOP_DROPDOWN_ART_BOOK". The screen uses the same text for the button that shows the
// chosen category.
std::string ZuUIL_Tournament_Shop_DropBox_Item::LabelOf(ZuE_TYPE category) {
    return LocalizationDB::Dynamic(std::string("TOURNAMENT_SHOP_DROPDOWN_") + NameOf(category));
}

void ZuUIL_Tournament_Shop_DropBox_Item::Init(ZuE_TYPE category) {
    _type = category;
    pf::SceneObject* self = gameObject();
    _selectObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Select"));
    ZuObjectFinder::FindComponent(self, "Label", _label, false);
    pf::Ref<ZuUIL_Tournament_Shop_DropBox_Item> item(this);
    // The handler reads _callback and _type at the time of the click, not now. That is why the
    // screen can call SetClickCallback after Init.
    ZuUIButton::EventClick(self, [item] {
        if (item && item->_callback) item->_callback(item->_type);
    });
    UpdateLabel();
    // A new entry starts out marked if it is ALL. This agrees with the screen, which goes back to
    // ALL after each shop reply.
    ActiveSelectObj(category == ZuE_TYPE::ALL);
}

void ZuUIL_Tournament_Shop_DropBox_Item::ActiveSelectObj(bool active) {
    ZuUIComponent::SetActive(_selectObj.Get(), active);
}

void ZuUIL_Tournament_Shop_DropBox_Item::UpdateLabel() { ZuUIComponent::SetLabel(_label.Get(), LabelOf(_type)); }

// ---------------------------------------------------------------- carousel item

void ZuUIL_TournamentShop_Banner_Item::Awake() {
    Init();
    Clear();
}

// Emptying the item here also makes the next SetData count as the first one, so a carousel shown
// again starts without a slide.
void ZuUIL_TournamentShop_Banner_Item::OnDisable() { Clear(); }

void ZuUIL_TournamentShop_Banner_Item::Init() {
    // Runs its body once, although Awake, SetData and the screen's _OnCreate all call it.
    // Whichever comes first binds the children, and the click handler is registered a single time.
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    _animator = pf::Ref<pf::Animator>(self->GetComponent<pf::Animator>());
    ZuObjectFinder::FindComponent(self, "Texture_Skin", _texture, false);
    ZuObjectFinder::FindComponent(self, "Texture_Skin02", _texture2, false);
    pf::Ref<ZuUIL_TournamentShop_Banner_Item> item(this);
    ZuUIButton::EventClick(self, [item] {
        if (item) item->OnClick_Btn();
    });
}

// Shows one product by writing into the two textures in turn, so the old picture can slide out
// while the new one slides in. Data that isn't a Product leaves the item as it was. The callback
// receives the product's name, at once for the first product and after a delay for later ones.
void ZuUIL_TournamentShop_Banner_Item::SetData(const std::any& data, std::function<void(const std::string&)> callback) {
    const auto* product = std::any_cast<Product>(&data);
    if (!product) return;
    Init();
    _product = *product;
    _cb = std::move(callback);
    pf::ui::TextureWidget* picture = _nextSetTextureNum == 0 ? _texture.Get() : _texture2.Get();
    if (picture && product->goods)
        picture->SetMainTexture(CharacterDB::GetSkinTexture(TournamentShopSkinCode(*product->goods), false));
    // Flipped before the trigger name is built, so the trigger follows the new value. The first
    // product fills texture 0 and leaves 1 here; the second fills texture 1, leaves 0 and fires
    // "Move01"; the third fills texture 0 again and fires "Move02".
    _nextSetTextureNum = _nextSetTextureNum == 0 ? 1 : 0;
    const std::string name = product->goods ? GoodsTexts::GetName(*product->goods) : std::string();
    // There is no earlier picture to slide away from, so the first product skips both the
    // animation and the name delay.
    if (_isShouldBeSetTheFirstData) {
        _isShouldBeSetTheFirstData = false;
        if (_cb) _cb(name);
    } else {
        // An animator without a controller has no such trigger, so the slide is skipped, while the
        // name still follows after its delay.
        if (_animator && _animator->RuntimeAnimatorController())
            _animator->SetTrigger(pf::Format("Move{0:00}", _nextSetTextureNum + 1));
        StartRoutine(DelayCallback(name));
    }
    // Just one watch may run per item. The old one is stopped before a new one starts, otherwise a
    // watch would be added with each banner step.
    if (_swipeWatch.IsRunning()) StopRoutine(_swipeWatch);
    _swipeWatch = StartRoutine(CheckingSwipe());
}

// The name is taken by value on purpose: the coroutine outlives SetData, whose local string is
// gone by the time the wait ends.
pf::Routine ZuUIL_TournamentShop_Banner_Item::DelayCallback(std::string name) {
    co_await pf::WaitForSeconds(NAME_DELAY_SECONDS);
    if (_cb) _cb(name);
}

// Looks at the pointer once per step for as long as the item shows something, and decides whether
// the current press may still count as a click.
pf::Routine ZuUIL_TournamentShop_Banner_Item::CheckingSwipe() {
    while (true) {
        if (pf::Input::GetMouseButtonDown(0)) {
            _isCanOnClick = true;
            _pressPosition = pf::Input::MousePosition();
        } else if (pf::Input::GetMouseButton(0) && _isCanOnClick) {
            const pf::Vector3 now = pf::Input::MousePosition();
            const float dx = now.x - _pressPosition.x;
            const float dy = now.y - _pressPosition.y;
            // Measured from the press position, so a slow drag counts as much as a fast one. Once
            // the distance is passed, the flag stays false until the next press, even if the
            // pointer comes back to where it started.
            if (std::sqrt(dx * dx + dy * dy) > TouchGesture::CHECK_SWIPE_DIST) _isCanOnClick = false;
        }
        co_yield nullptr;
    }
}

bool ZuUIL_TournamentShop_Banner_Item::IsPlayingAnimator() const {
    // An animator without its slide animations plays nothing.
    return _animator && _animator->RuntimeAnimatorController() &&
           _animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.f;
}

void ZuUIL_TournamentShop_Banner_Item::OnClick_Btn() {
    // Three conditions block the popup: no product yet, a slide in progress, when the picture and
    // _product may not match on screen, and a press that turned into a drag, which would otherwise
    // swipe and open the purchase at once.
    if (!_product || IsPlayingAnimator() || !_isCanOnClick) return;
    TournamentShopOpenPurchase(*_product, {});
}

// Returns the item to the state before its first product, including texture 0 as the next target.
void ZuUIL_TournamentShop_Banner_Item::Clear() {
    if (_texture) _texture->SetMainTexture(nullptr);
    if (_texture2) _texture2->SetMainTexture(nullptr);
    _nextSetTextureNum = 0;
    _isShouldBeSetTheFirstData = true;
    // Ends the swipe watch and also any name still waiting in DelayCallback, so no late name
    // reaches the screen. The handle is then reset, because the routine it referred to is gone.
    StopAllRoutines();
    _swipeWatch = {};
}

// ---------------------------------------------------------------- product row

void ZuUIL_TournamentShop_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int d = kTournamentShopDepth + 2;
    auto* hit = root.AddComponent<pf::ui::Sprite>();
    hit->SetDimensions(260, 320);
    hit->SetDepth(d);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(260.f, 320.f, 0.f));
    // The blocks from here on overlap around the same spot. _Clear hides them all and SetData
    // turns on the one that fits the goods type.
    pf::SceneObject* skin = Place(root, "Skin", 0, 20);
    Place(*skin, "Sprite_Bg_SkinGrade", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 1);
    Place(*skin, "Sprite_Bg_SkinGrade_Line", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 3);
    Place(*skin, "Sprite_LiveTag", 80, 100)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 4);
    Place(root, "Texture_Goods", 0, 20)->AddComponent<pf::ui::TextureWidget>()->SetDepth(d + 2);
    Caption(root, "Label_GoodsName", 0, -110, d + 4);
    // The owned mark is its own label: the row looks the label up on the
    // object of that name, which a lookup by name finds first.
    Caption(root, "Label_Have", 0, -140, d + 4);
    // The price sits at the same position as the owned mark, so the two must not be visible
    // together. SetData shows one or the other.
    Caption(*Place(root, "TP", 0, -140), "Label_TP", 0, 0, d + 4);
    pf::SceneObject* title = Place(root, "SubGoods", 0, 20);
    Place(*title, "Sprite_Title", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 2);
    Place(*title, "Sprite_TitleLabel", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 3);
    Place(*Place(root, "Monologue", 0, 20), "Character", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(d + 2);
    Place(*Place(root, "Live2DTicket", 0, 20), "Character", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(d + 2);
    Place(root, "OfflineGoods", 0, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 2);
    root.AddComponent<ZuUIL_TournamentShop_Item>();
}

// Binds the children once and registers the click once. Each lookup inside a block is guarded, so
// a template without that block just leaves its references empty.
void ZuUIL_TournamentShop_Item::_Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    _skinObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Skin"));
    if (pf::SceneObject* skin = _skinObj.Get()) {
        _skinLiveTagSpriteObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(skin, "Sprite_LiveTag"));
        ZuObjectFinder::FindComponent(skin, "Sprite_Bg_SkinGrade", _skinGradeBgSprite, false);
        ZuObjectFinder::FindComponent(skin, "Sprite_Bg_SkinGrade_Line", _skinGradeLineSprite, false);
    }
    ZuObjectFinder::FindComponent(self, "Texture_Goods", _skinTexture, false);
    ZuObjectFinder::FindComponent(self, "Label_GoodsName", _nameLabel, false);
    _haveLabelObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Label_Have"));
    if (_haveLabelObj) ZuUIManager::Instance().SetUILabel(_haveLabelObj.Get(), "Label_Have", "보유중", true);
    _tpObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "TP"));
    if (_tpObj) ZuObjectFinder::FindComponent(_tpObj.Get(), "Label_TP", _tpLabel, false);
    _subGoodsObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "SubGoods"));
    if (_subGoodsObj) {
        ZuObjectFinder::FindComponent(_subGoodsObj.Get(), "Sprite_Title", _subGoodsIconSprite, false);
        ZuObjectFinder::FindComponent(_subGoodsObj.Get(), "Sprite_TitleLabel", _subGoodsNameSprite, false);
    }
    _monologueObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Monologue"));
    // Looked up below its own block, not below the row: the Live2DTicket block has a child with
    // the same name, "Character".
    if (_monologueObj) ZuObjectFinder::FindComponent(_monologueObj.Get(), "Character", _monologueChatacterTexture, false);
    _live2dTicketObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Live2DTicket"));
    if (_live2dTicketObj) ZuObjectFinder::FindComponent(_live2dTicketObj.Get(), "Character", _live2dTicketTexture, false);
    _offlineGoodsObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "OfflineGoods"));
    pf::Ref<ZuUIL_TournamentShop_Item> row(this);
    ZuUIButton::EventClick(self, [row] {
        if (row) row->OnClick_Item();
    });
}

// Brings the row to a blank state before each fill. A row can be filled more than once, and a
// block left on from the last product would show through the new one. The goods texture has no
// block of its own to hide, so its picture is removed instead.
void ZuUIL_TournamentShop_Item::_Clear() {
    _Init();
    ZuUIComponent::SetLabel(_nameLabel.Get(), std::string());
    ZuUIComponent::SetLabel(_tpLabel.Get(), std::string());
    for (const auto* block : {&_haveLabelObj, &_tpObj, &_skinObj, &_subGoodsObj, &_monologueObj, &_live2dTicketObj,
                              &_offlineGoodsObj})
        ZuUIComponent::SetActive(block->Get(), false);
    if (_skinTexture) _skinTexture->SetMainTexture(nullptr);
}

// Fills the row from a product. The type of the goods picks the block to show, and the name and
// either the owned mark or the price are common to all types.
void ZuUIL_TournamentShop_Item::SetData(const std::any& data) {
    _Init();
    // Data of another type keeps the product from the last call, and the row is drawn again with
    // that one.
    if (const auto* product = std::any_cast<Product>(&data)) _product = *product;
    _Clear();
    // Tested after _Clear, so a product without goods leaves a blank row and not the previous
    // product's content.
    if (!_product || !_product->goods) return;
    const Goods& goods = *_product->goods;
    ZuUIComponent::SetLabel(_nameLabel.Get(), GoodsTexts::GetName(goods));
    if (IsHaveGoods(goods)) {
        ZuUIComponent::SetActive(_haveLabelObj.Get(), true);
    } else {
        ZuUIComponent::SetActive(_tpObj.Get(), true);
        ZuUIComponent::SetLabel(_tpLabel.Get(), pf::Format("{0}", _product->price));
    }
    const ProductDB* table = GameDB::product();
    switch (goods.goodsType()) {
    case GoodsType::LIVE2D_SKIN_TICKET: {
        ZuUIComponent::SetActive(_live2dTicketObj.Get(), true);
        const auto meta = GoodsExtension::ResourceMeta<Duskwarden::Resource::ZuThumbnailGoodsResource>(goods);
        // A null texture is passed on purpose when there is no resource, which leaves the picture
        // empty while its block is still shown.
        if (_live2dTicketTexture) _live2dTicketTexture->SetMainTexture(meta ? meta->GetThumTexture() : nullptr);
        break;
    }
    case GoodsType::MONOLOGUE: {
        ZuUIComponent::SetActive(_monologueObj.Get(), true);
        const auto* row = table ? table->FindMonologue(goods.subType()) : nullptr;
        if (_monologueChatacterTexture)
            _monologueChatacterTexture->SetMainTexture(row ? CharacterDB::GetProfileSprite(row->_characterSkinType) : nullptr);
        break;
    }
    case GoodsType::RESEARCHER_TITLE: {
        const auto* row = table ? table->FindResearcherTitle(goods.subType()) : nullptr;
        // The title block stays hidden when the table has no row for the sub type or the row's
        // code is below 1. The name and the price or owned mark are shown all the same.
        if (row && row->p_code() >= 1) {
            ZuUIComponent::SetActive(_subGoodsObj.Get(), true);
            if (_subGoodsIconSprite) _subGoodsIconSprite->SetSpriteName(row->p_texture());
            if (_subGoodsNameSprite) {
                _subGoodsNameSprite->SetSpriteName(row->GetTitleLabelSpriteName());
                _subGoodsNameSprite->SetEnabled(true);
            }
        }
        break;
    }
    case GoodsType::OFFLINE: ZuUIComponent::SetActive(_offlineGoodsObj.Get(), true); break;
    // Takes both skin types and every type not named above. For those others the skin block is
    // shown, but no texture, live tag or grade is set.
    default:
        ZuUIComponent::SetActive(_skinObj.Get(), true);
        if (TournamentShopIsSkin(goods.goodsType())) {
            if (_skinTexture) _skinTexture->SetMainTexture(CharacterDB::GetSkinTexture(TournamentShopSkinCode(goods), false));
            ZuUIComponent::SetActive(_skinLiveTagSpriteObj.Get(), goods.goodsType() == GoodsType::LIVE2D_SKIN);
            UpdateSkinGradeSprite();
        }
        break;
    }
}

// Shows the grade background and line for skins graded above common and hides both otherwise. The
// live flag goes into each lookup, so one skin code can have different sprites as a plain and as a
// Live2D skin.
void ZuUIL_TournamentShop_Item::UpdateSkinGradeSprite() {
    if (!_product || !_product->goods) return;
    const CharacterDB* characters = GameDB::character();
    const std::int32_t code = TournamentShopSkinCode(*_product->goods);
    const bool live = _product->goods->goodsType() == GoodsType::LIVE2D_SKIN;
    const bool over = characters && characters->IsSkinGradeOverCommon(code, live);
    ZuUIComponent::SetActive(_skinGradeBgSprite.Get(), over);
    ZuUIComponent::SetActive(_skinGradeLineSprite.Get(), over);
    // Also the null guard for the lines below: without a character table, over is false and
    // characters is never dereferenced.
    if (!over) return;
    if (_skinGradeBgSprite) _skinGradeBgSprite->SetSpriteName(characters->GetSkinGradeBgSprite(code, live));
    if (_skinGradeLineSprite) _skinGradeLineSprite->SetSpriteName(characters->GetSkinGradeLineSprite(code, live));
}

// Tells whether the player already has the goods. Skins and Live2D tickets are judged by the
// player's skin list, all other types by the inventory. With no player or no skin list the answer
// is false, and the row then shows a price.
bool ZuUIL_TournamentShop_Item::IsHaveGoods(const Goods& goods) {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player) return false;
    const GoodsType type = goods.goodsType();
    if (type == GoodsType::LIVE2D_SKIN_TICKET || type == GoodsType::LIVE2D_SKIN || type == GoodsType::CHARACTER_SKIN) {
        if (!player->p_characterSkins) return false;
        for (const auto& skin : *player->p_characterSkins) {
            // Compared as text, so 120 matches "120" but not "0120". The first skin that matches
            // decides the result.
            if (std::to_string(skin.characterSkinType) != goods.subType()) continue;
            // A ticket counts as held once Live2D is active on its skin, whether or not the skin
            // is owned. Take skin 1203 owned without Live2D: as CHARACTER_SKIN it is held, as
            // LIVE2D_SKIN or as a ticket it is not.
            if (type == GoodsType::LIVE2D_SKIN_TICKET) return skin.activeLive2D;
            if (type == GoodsType::LIVE2D_SKIN) return skin.owned && skin.activeLive2D;
            return skin.owned;
        }
        return false;
    }
    return player->p_invenManager && player->p_invenManager->GetInvenGoods(type, goods.subType()) != nullptr;
}

void ZuUIL_TournamentShop_Item::OnClick_Item() {
    if (!_product) return;
    // The popup can outlast this row, so the callback holds a reference and tests it before
    // drawing.
    pf::Ref<ZuUIL_TournamentShop_Item> row(this);
    // The row is drawn again with its product, so a bought item shows its new state.
    TournamentShopOpenPurchase(*_product, [row](const ProductApi::PurchaseResult&) {
        if (row && row->_product) row->SetData(std::any(*row->_product));
    });
}

// ---------------------------------------------------------------- template

void ZuUIL_TournamentShop::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    constexpr int d = kTournamentShopDepth;
    // _OnCreate looks for "Banner" by the TouchGesture on it and then finds the carousel's parts
    // below it. The child name "Item" is also what the swipe watch is given as its target.
    pf::SceneObject* banner = Place(root, "Banner", -300, 100);
    banner->AddComponent<TouchGesture>();
    pf::SceneObject* item = Hit<pf::ui::Sprite>(*banner, "Item", 0, 0, 500, 400, d)->gameObject();
    // The swipe watch finds the object a touch ends on by a 2D ray; the UI's
    // click keeps the box above.
    item->AddComponent<pf::BoxCollider2D>()->SetSize(pf::Vector2(500.f, 400.f));
    item->AddComponent<pf::Animator>();
    Place(*item, "Texture_Skin", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(d + 1);
    Place(*item, "Texture_Skin02", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(d + 1);
    item->AddComponent<ZuUIL_TournamentShop_Banner_Item>();
    Caption(*banner, "Label_SkinName", 0, -220, d + 2);
    auto* tabs = Place(*banner, "Grid_BannerTab", 280, 150)->AddComponent<pf::ui::Grid>();
    tabs->arrangement = pf::ui::Grid::Arrangement::Vertical;
    // Doubles as the limit of the carousel: SetBannerData keeps at most this many banners.
    tabs->maxPerLine = 5;
    tabs->cellHeight = 40.f;
    // The single tab in the template. CreateBannerTabItems copies it until there is one tab per
    // banner, so removing it leaves the carousel without tabs.
    pf::SceneObject* firstTab = Place(*tabs->gameObject(), "Tab", 0, 0);
    firstTab->AddComponent<pf::ui::Sprite>()->SetDepth(d + 1);
    Place(*firstTab, "Sprite_Select", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 2);
    auto* line = Place(*banner, "Sprite_BannerTabLine", 280, 150)->AddComponent<pf::ui::Sprite>();
    line->SetDimensions(4, 200);
    line->SetDepth(d);

    Caption(root, "Label_Recommend", -300, 320, d + 1);
    pf::SceneObject* select = Hit<pf::ui::Sprite>(root, "Btn_Select", 300, 300, 240, 60, d)->gameObject();
    Caption(*select, "Label_Selected", 0, 0, d + 1);
    auto* drop = Place(root, "DropBox", 300, 260)->AddComponent<pf::ui::Sprite>();
    drop->SetDepth(d + 5);
    auto* grid = Place(*drop->gameObject(), "Grid", 0, 0)->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    grid->cellHeight = 50.f;
    // Closed at the start. The category button toggles it, and choosing another category closes
    // it.
    drop->gameObject()->SetActive(false);

    pf::SceneObject* view = Place(root, "ScrollView", 300, -50);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 600.f, 500.f});
    auto* rows = Place(*view, "Grid", 0, 0)->AddComponent<pf::ui::Grid>();
    rows->maxPerLine = 3;
    rows->cellWidth = 270.f;
    rows->cellHeight = 330.f;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    root.AddComponent<ZuUIL_TournamentShop>();
}

// ---------------------------------------------------------------- screen

void ZuUIL_TournamentShop::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    pf::Ref<ZuUIL_TournamentShop> screen(this);
    if (pf::SceneObject* select = ZuUIButton::EventClick(self, "Btn_Select", [screen] {
            if (screen) screen->OnClick_Btn_Category();
        }))
        ZuObjectFinder::FindComponent(select, "Label_Selected", _selectedCategoryLabel, false);
    ZuObjectFinder::FindComponent(self, "DropBox", _dropBoxPanel, false);
    if (_dropBoxPanel) ZuObjectFinder::FindComponent(_dropBoxPanel->gameObject(), "Grid", _dropBoxGrid, false);
    ZuObjectFinder::FindComponent(self, "ScrollView", _goodsScrollView, false);
    ui.SetUILabel(self, "Label_Recommend", "TOURNAMENT_44", true);
    ZuObjectFinder::FindComponent(self, "Banner", _bannerTouchGesture, false);
    if (pf::SceneObject* banner = _bannerTouchGesture ? _bannerTouchGesture->gameObject() : nullptr) {
        ZuObjectFinder::FindComponent(banner, "Item", _bannerItem, false);
        ZuObjectFinder::FindComponent(banner, "Label_SkinName", _skinNameLabel, false);
        ZuObjectFinder::FindComponent(banner, "Grid_BannerTab", _bannerTabGrid, false);
        ZuObjectFinder::FindComponent(banner, "Sprite_BannerTabLine", _bannerLineSpriteWidget, false);
    }
    // The template height has to be stored before any tab is added, because CreateBannerTabItems
    // always calculates from this value and not from the current height.
    if (_bannerLineSpriteWidget) _default_bannerLineSpriteHeight = _bannerLineSpriteWidget->Height();
    if (_bannerItem) _bannerItem->Init();
}

void ZuUIL_TournamentShop::_OnBegin() {
    if (_goodsScrollView) _goodsScrollView->SetTemplate(ZuUIL_TournamentShop_Item::TEMPLATE_NAME);
}

void ZuUIL_TournamentShop::_ChangeScene(ZuE_UI_PART) {
    pf::Ref<ZuUIL_TournamentShop> screen(this);
    // The reply may arrive after the player has left, so the callback checks both that the screen
    // still exists and that it is the current scene before filling it.
    dw::endpoint::Request<TournamentApi::TournamentShopResult>(
        TournamentApi::getTournamentShopProducts(), [screen](const TournamentApi::TournamentShopResult& result) {
            if (screen && ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_TournamentShop) screen->SetData(result);
        });
}

// Stops the carousel timer and the swipe watch together. Resetting the handles keeps later
// IsRunning checks from looking at stopped routines.
void ZuUIL_TournamentShop::_CloseScene() {
    StopAllRoutines();
    _autoStep = {};
    _swipeWatch = {};
}

bool ZuUIL_TournamentShop::_OnBack() {
    // The scene change sits in the callback, so this screen stays up until the summary request
    // calls back.
    ZuTournamentManager::Instance().RequestApi_Summary(
        [] { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Tournament, ZuE_UI_PART::None); });
    return true;
}

// Spreads a reply over the screen; an empty result changes nothing. The product list is stored
// first because both the drop-down and the product grid are built from it.
void ZuUIL_TournamentShop::SetData(const std::optional<TournamentApi::TournamentShopResult>& result) {
    if (!result) return;
    _productList = result->productList;
    SetBannerData(result->showList);
    CreateDropBoxItems();
    // SelectCategory returns early when the category doesn't change, so with ALL already chosen
    // the new products have to be drawn directly.
    if (_selectCategory == Category::ALL)
        UpdateProducts();
    else
        SelectCategory(Category::ALL);
}

// ---------------------------------------------------------------- carousel

void ZuUIL_TournamentShop::SetBannerData(const std::vector<std::string>& showList) {
    _bannerProductList.clear();
    if (const ProductDB* table = GameDB::product())
        for (const std::string& id : showList)
            if (const Product* product = table->Find(id); product && TournamentShopIsSkin(TournamentShopTypeOf(*product)))
                _bannerProductList.push_back(*product);
    // Reversed before the cut below, so it is the end of the server's list that survives. With a
    // limit of 5 and seven skins A to G, the carousel shows G, F, E, D, C.
    std::reverse(_bannerProductList.begin(), _bannerProductList.end());
    const int most = _bannerTabGrid ? _bannerTabGrid->maxPerLine : 0;
    if (most > 0 && static_cast<int>(_bannerProductList.size()) > most) _bannerProductList.resize(static_cast<std::size_t>(most));
    // The tabs must exist before SetBannerData(0) marks the first one.
    CreateBannerTabItems();
    if (_bannerProductList.empty()) {
        ZuUIComponent::SetLabel(_skinNameLabel.Get(), std::string());
        return;
    }
    SetBannerData(0);
    AutoShowNextBanner();
    if (_bannerTouchGesture) {
        // A new reply would otherwise leave the old watch running beside the new one, and a single
        // swipe would then move two banners.
        if (_swipeWatch.IsRunning()) StopRoutine(_swipeWatch);
        pf::Ref<ZuUIL_TournamentShop> screen(this);
        _swipeWatch = StartRoutine(_bannerTouchGesture->CheckHorizontalSwipes(
            "Item",
            [screen] {
                if (screen) screen->ShowNextBanner();
            },
            [screen] {
                if (screen) screen->ShowPrevBanner();
            },
            true));
    }
}

// Adds tabs until there is one per banner. Tabs are not removed, so a shorter list later leaves
// the existing ones in place. Entry i of the select list belongs to tab i, which SetBannerData
// relies on.
void ZuUIL_TournamentShop::CreateBannerTabItems() {
    pf::ui::Grid* grid = _bannerTabGrid.Get();
    if (!grid) return;
    pf::Transform* under = grid->transform();
    const int wanted = static_cast<int>(_bannerProductList.size());
    if (under->ChildCount() >= wanted || under->ChildCount() == 0) return;
    pf::SceneObject* model = under->GetChild(0)->gameObject();
    // The model tab is the first tab itself, so its mark goes in at index 0 before any copy is
    // appended.
    if (_bannerTabSelectObj_list.empty())
        _bannerTabSelectObj_list.emplace_back(ZuObjectFinder::FindChild(model, "Sprite_Select"));
    while (under->ChildCount() < wanted) {
        pf::SceneObject* copy = pf::Instantiate(model, pf::InstantiateParent(grid->gameObject()));
        _bannerTabSelectObj_list.emplace_back(ZuObjectFinder::FindChild(copy, "Sprite_Select"));
    }
    grid->Reposition();
    if (_bannerLineSpriteWidget)
        _bannerLineSpriteWidget->SetHeight(static_cast<int>(static_cast<float>(_default_bannerLineSpriteHeight) -
                                                            static_cast<float>(under->ChildCount() - 1) * grid->cellHeight));
}

// Shows the banner at an index that may lie outside the list, so the callers just pass the current
// index plus or minus one.
void ZuUIL_TournamentShop::SetBannerData(int index) {
    const int count = static_cast<int>(_bannerProductList.size());
    if (count == 0) return;
    // Floor division: one before the first is the last, one after the last the first.
    int wrapped = index % count;
    // The C++ remainder keeps the sign of the index: with five banners, -1 % 5 is -1 and becomes
    // 4, while 5 % 5 is already 0.
    if (wrapped < 0) wrapped += count;
    _curBannerProductIdx = wrapped;
    pf::Ref<ZuUIL_TournamentShop> screen(this);
    if (_bannerItem)
        _bannerItem->SetData(std::any(_bannerProductList[static_cast<std::size_t>(wrapped)]), [screen](const std::string& name) {
            if (screen) screen->UpdateBannerName(name);
        });
    for (std::size_t i = 0; i < _bannerTabSelectObj_list.size(); ++i)
        ZuUIComponent::SetActive(_bannerTabSelectObj_list[i].Get(), static_cast<int>(i) == wrapped);
}

pf::Routine ZuUIL_TournamentShop::AutoStep() {
    co_await pf::WaitForSeconds(AUTO_SHOW_BANNER_COOLTIME);
    // This routine is the one _autoStep refers to. Without the reset, ShowNextBanner would reach
    // AutoShowNextBanner, find it running and stop the very routine that is executing.
    _autoStep = {};
    ShowNextBanner();
}

// Starts the wait from the beginning and drops the one in progress, so a single timer is pending
// at a time.
void ZuUIL_TournamentShop::AutoShowNextBanner() {
    if (_autoStep.IsRunning()) StopRoutine(_autoStep);
    _autoStep = StartRoutine(AutoStep());
}

void ZuUIL_TournamentShop::ShowNextBanner() {
    // Restarting the timer here gives a banner reached by a swipe the full display time, and also
    // keeps the automatic turn going, as each AutoStep fires once.
    AutoShowNextBanner();
    SetBannerData(_curBannerProductIdx + 1);
}

void ZuUIL_TournamentShop::ShowPrevBanner() {
    AutoShowNextBanner();
    SetBannerData(_curBannerProductIdx - 1);
}

void ZuUIL_TournamentShop::UpdateBannerName(const std::string& name) {
    ZuUIComponent::SetLabel(_skinNameLabel.Get(), name);
}

// ---------------------------------------------------------------- drop-down

void ZuUIL_TournamentShop::CreateDropBoxItems() {
    pf::ui::Grid* grid = _dropBoxGrid.Get();
    if (!grid) return;
    ZuUIManager& ui = ZuUIManager::Instance();
    pf::Ref<ZuUIL_TournamentShop> screen(this);
    for (const auto& row : kTournamentShopCategories) {
        if (_dropBoxItemDic.count(row.category)) continue;
        const bool qualifies =
            row.goods ? std::any_of(_productList.begin(), _productList.end(),
                                    [&](const Product& p) { return TournamentShopTypeOf(p) == *row.goods; })
                      : !_productList.empty();
        if (!qualifies) continue;
        auto* entry = ui.CreateUI<ZuUIL_Tournament_Shop_DropBox_Item>(grid->gameObject(),
                                                                      ZuUIL_Tournament_Shop_DropBox_Item::TEMPLATE_NAME, true);
        if (!entry) continue;
        entry->Init(row.category);
        entry->SetClickCallback([screen](Category category) {
            if (screen) screen->SelectCategory(category);
        });
        _dropBoxItemDic[row.category] = pf::Ref<ZuUIL_Tournament_Shop_DropBox_Item>(entry);
    }
    grid->Reposition();
    if (_dropBoxPanel)
        _dropBoxPanel->bottomAnchor.absolute =
            static_cast<int>(-(grid->cellHeight * static_cast<float>(_dropBoxItemDic.size()) + 2.f));
}

// Moves the mark, closes the drop-down, updates the button's text and redraws the grid.
// _selectCategory must be set before UpdateProducts, which filters by it.
void ZuUIL_TournamentShop::SelectCategory(Category category) {
    if (category == _selectCategory) return;
    _selectCategory = category;
    for (const auto& [type, entry] : _dropBoxItemDic)
        if (entry) entry->ActiveSelectObj(type == category);
    ZuUIComponent::SetActive(_dropBoxPanel.Get(), false);
    ZuUIComponent::SetLabel(_selectedCategoryLabel.Get(), ZuUIL_Tournament_Shop_DropBox_Item::LabelOf(category));
    UpdateProducts();
}

void ZuUIL_TournamentShop::OnClick_Btn_Category() {
    if (_dropBoxPanel) _dropBoxPanel->gameObject()->SetActive(!_dropBoxPanel->gameObject()->ActiveSelf());
}

// Picks the products of a category and puts them in display order, working on copies so the full
// list stays untouched.
std::vector<Product> ZuUIL_TournamentShop::ProductsOf(const std::vector<Product>& products, Category category) {
    std::vector<Product> shown;
    const std::optional<GoodsType> type = ZuUIL_Tournament_Shop_DropBox_Item::GoodsTypeOf(category);
    for (const Product& product : products)
        if (category == Category::ALL || (type && TournamentShopTypeOf(product) == *type)) shown.push_back(product);
    std::stable_sort(shown.begin(), shown.end(), [](const Product& a, const Product& b) {
        const GoodsType ta = TournamentShopTypeOf(a);
        const GoodsType tb = TournamentShopTypeOf(b);
        // Tuples compare from left to right and false sorts before true, so OFFLINE goods come
        // first whatever their enum value. The rest follow by type value, and products of one type
        // by productId.
        return std::make_tuple(ta != GoodsType::OFFLINE, static_cast<std::int32_t>(ta), a.productId) <
               std::make_tuple(tb != GoodsType::OFFLINE, static_cast<std::int32_t>(tb), b.productId);
    });
    return shown;
}

void ZuUIL_TournamentShop::UpdateProducts() {
    // Always filtered from the full list of the last reply, so going from a narrow category back
    // to ALL brings every product back without a new request.
    _shownProducts = ProductsOf(_productList, _selectCategory);
    if (_goodsScrollView) _goodsScrollView->SetData(_shownProducts, true);
}
