/*
 * Draws one goods cell, from either roulette goods or a product on sale, and a titled group that
 * lays such cells out in a grid. A cell keeps a copy of its data, wipes what it drew before, then
 * draws the picture and tag, followed by a limit text for roulette goods or a price or owned text
 * for a product. Ownership is read from the player info at each product draw, so after a purchase
 * the cell sends its kept data through SetData again. The group reuses its cells from call to
 * call, so a cell must not carry anything over.
 */
#include "features/shop/research/ZuUIL_Technology_Item.h"

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/CharacterCollection.h"
#include "data/records/PurchaseMethod.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::ArtResourceType;
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::RouletteGoods;
using Duskwarden::Model::ZuE_ROULETTE_TYPE;
using Duskwarden::Resource::GoodsResource;

// Ignores a null object, and calls SetActive only when the object's own flag really changes, so
// repeated hiding and showing during a redraw costs nothing.
void Show(pf::SceneObject* object, bool show) {
    if (object && object->ActiveSelf() != show) object->SetActive(show);
}
template <class W>
void Show(const pf::Ref<W>& widget, bool show) {
    if (widget) Show(widget->gameObject(), show);
}
void Text(const pf::Ref<pf::ui::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// The small picture of a resource: its thumbnail where it has one.
pf::Texture* ThumbnailOf(const GoodsResource& resource) {
    // The two thumbnail kinds are told apart by their runtime type; a resource of neither kind
    // falls back to its full texture. A thumbnail kind returns its GetThumTexture result as it is,
    // without that fallback.
    if (auto* thumb = dynamic_cast<const Duskwarden::Resource::ZuThumbnailGoodsResource*>(&resource))
        return thumb->GetThumTexture();
    if (auto* announce = dynamic_cast<const Duskwarden::Resource::ZuAnnounceGoodsResource*>(&resource))
        return announce->GetThumTexture();
    return resource.GetTexture();
}

// The goods pictures drawn smaller than their cell.
float TextureScale(const std::string& name) {
    // Matched on the exact texture name, so "GoodsTex_10502" is drawn at 0.4 of its size and
    // "GoodsTex_10503" at full size. A renamed texture silently goes back to 1.
    if (name == "GoodsTex_10502" || name == "GoodsTex_10902") return 0.4f;
    if (name == "GoodsTex_10501" || name == "GoodsTex_10901") return 0.7f;
    return 1.0f;
}

// The two tests overlap on LIVE2D_SKIN: it is drawn as a skin and also carries the live tag.
// CHARACTER_SKIN passes only this one, LIVE2D_SKIN_TICKET only the next.
bool IsSkin(GoodsType type) { return type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN; }
bool IsLive(GoodsType type) { return type == GoodsType::LIVE2D_SKIN || type == GoodsType::LIVE2D_SKIN_TICKET; }

// Compares as text, not as numbers: skin type 101 matches the sub type "101" but not "0101". The
// result points into the player's own list, so use it at once and don't keep it. Null means no
// player info, no skin list or no such skin.
const Duskwarden::Model::CharacterSkin* PlayerSkin(const std::string& subType) {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_characterSkins) return nullptr;
    for (const auto& skin : *player->p_characterSkins)
        if (std::to_string(skin.characterSkinType) == subType) return &skin;
    return nullptr;
}

} // namespace

// ================================================================ the cell

void ZuUIL_Technology_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 20;
    auto* body = root.AddComponent<pf::ui::Sprite>();
    body->SetDimensions(180, 240);
    body->SetDepth(depth);
    // Same 180 x 240 as the body sprite; change both together so that the clickable area keeps to
    // the visible cell.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(180.f, 240.f, 0.f));
    Place(root, "Sprite_Product", 0, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    Place(root, "Texture_Product", 0, 20)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 1);
    Place(root, "Texture_SkinProduct", 0, 20)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 1);
    pf::SceneObject* ticket = Place(root, "Texture_Live2dTicket_Bg", 0, 20);
    ticket->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 1);
    Place(*ticket, "Sprite_Live2dTicket", 50, 50)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 3);
    Place(*ticket, "Texture_Character", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 2);
    Place(root, "Sprite_LiveTag", -60, 90)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 4);
    Caption(root, "Label_Name", 0, -70, depth + 5);
    Caption(root, "Label_Desc", 0, -95, depth + 5);
    Place(root, "Sprite_PriceIcon", -40, -105)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 5);
    Caption(root, "Label_Price", 20, -105, depth + 5);
    Place(root, "Sprite_Bg_SkinGrade", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth);
    Place(root, "Sprite_Bg_SkinGrade_Line", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 6);
    root.AddComponent<ZuUIL_Technology_Item>();
}

void ZuUIL_Technology_Item::EnsureInit() {
    if (!_isInit) _Init();
}

// Runs its body once, however often it is called: the flag is set before the lookups, so the click
// handler is registered a single time even though the cell is refilled many times.
void ZuUIL_Technology_Item::_Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Sprite_Product", _productSprite, true);
    ZuObjectFinder::FindComponent(go, "Texture_Product", _productTexture, true);
    ZuObjectFinder::FindComponent(go, "Texture_SkinProduct", _skinProductTexture, true);
    _live2dTicketBgObj = pf::Ref(ZuObjectFinder::FindChild(go, "Texture_Live2dTicket_Bg"));
    // The ticket's own parts are searched below the ticket object, so without that object their
    // references stay empty and later steps pass over them.
    if (pf::SceneObject* ticket = _live2dTicketBgObj.Get()) {
        _live2dSkinTagObj = pf::Ref(ZuObjectFinder::FindChild(ticket, "Sprite_Live2dTicket"));
        ZuObjectFinder::FindComponent(ticket, "Texture_Character", _live2dSkinTexture, true);
    }
    _liveTagObj = pf::Ref(ZuObjectFinder::FindChild(go, "Sprite_LiveTag"));
    ZuObjectFinder::FindComponent(go, "Label_Name", _nameLabel, true);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _descLabel, true);
    ZuObjectFinder::FindComponent(go, "Sprite_PriceIcon", _priceIconSprite, true);
    ZuObjectFinder::FindComponent(go, "Label_Price", _priceLabel, true);
    ZuObjectFinder::FindComponent(go, "Sprite_Bg_SkinGrade", _skinGradeBgSprite, true);
    ZuObjectFinder::FindComponent(go, "Sprite_Bg_SkinGrade_Line", _skinGradeLineSprite, true);
    // The handler holds a Ref and tests it before use, so a click that arrives after the cell is
    // gone does nothing.
    pf::Ref<ZuUIL_Technology_Item> self(this);
    ZuUIButton::EventClick(go, [self] {
        if (self) self->OnClick();
    });
}

// Returns the cell to a blank state before each draw. The render methods mostly switch parts on
// and rely on this to have switched the others off. It also drops the kept goods and product, so
// SetData must store the new data after this call, not before.
void ZuUIL_Technology_Item::_Clear() {
    EnsureInit();
    Show(_productSprite, false);
    if (_productTexture) {
        // RenderGoods sets a scale only for plain goods textures. Without this reset, a cell that
        // last showed "GoodsTex_10502" would draw a following background at 0.4 of its size.
        _productTexture->transform()->SetLocalScale(pf::Vector3(1.f, 1.f, 1.f));
        Show(_productTexture, false);
    }
    Show(_skinProductTexture, false);
    Show(_live2dTicketBgObj.Get(), false);
    Show(_live2dSkinTagObj.Get(), false);
    Show(_liveTagObj.Get(), false);
    Show(_priceIconSprite, false);
    Show(_skinGradeBgSprite, false);
    Show(_skinGradeLineSprite, false);
    Text(_nameLabel, {});
    Text(_descLabel, {});
    Text(_priceLabel, {});
    _state = State::NONE;
    _rouletteGoods.reset();
    _product.reset();
}

// The held type must be exactly RouletteGoods or Product; anything else returns before the wipe
// and leaves the previous picture standing. After a successful call exactly one of the two kept
// values is set, which Draw, CreateCharacterRect and OnClick use to tell the cases apart.
void ZuUIL_Technology_Item::SetData(const std::any& data) {
    EnsureInit();
    if (const auto* goods = std::any_cast<RouletteGoods>(&data)) {
        // Copied before _Clear, which empties the cell's own kept values, so the new data doesn't
        // depend on what is being reset.
        const RouletteGoods kept = *goods;
        _Clear();
        _rouletteGoods = kept;
    } else if (const auto* product = std::any_cast<Product>(&data)) {
        const Product kept = *product;
        _Clear();
        _product = kept;
    } else {
        return;
    }
    Draw();
}

// Roulette goods show no price and are not checked for ownership, so their state stays NONE. A
// product gets either its price or the owned text, never both.
void ZuUIL_Technology_Item::Draw() {
    if (_rouletteGoods) {
        RenderGoods(*_rouletteGoods);
        RenderTag(_rouletteGoods->goodsType());
        RenderLimitType(*_rouletteGoods);
        return;
    }
    if (!_product) return;
    if (!_product->goods) {
        ZuLogger::LogError("[ZuUIL_Technology_Item] product without goods: " + _product->productId);
        return;
    }
    RenderGoods(*_product->goods);
    RenderTag(_product->goods->goodsType());
    // CheckPurchaseAble also writes _state, so it has to run before the ALREADY_HAVE test in the
    // other branch.
    if (CheckPurchaseAble(*_product)) {
        RenderPrice(*_product);
    } else if (_state == State::ALREADY_HAVE) {
        Show(_descLabel, true);
        Text(_descLabel, LocalizationDB::Dynamic(OWNED_KEY));
    }
}

// The name is written before the resource is looked up, so goods without a resource still show
// their name, with an error in the log and no picture. Texture resources go to one of three
// widgets by goods type; other resources go to the product sprite.
void ZuUIL_Technology_Item::RenderGoods(const Goods& goods) {
    Text(_nameLabel, GoodsTexts::GetName(goods));
    const auto resource = GoodsExtension::ResourceMeta(goods);
    if (!resource) {
        ZuLogger::LogError("ZuUIL_Technology_Item.RenderGoods) Resource Meta is Null => " + GoodsTexts::GetName(goods) +
                           " || " + goods.subType());
        return;
    }
    const GoodsType type = goods.goodsType();
    if (resource->GetArtResourceType() == ArtResourceType::Texture) {
        if (IsSkin(type)) {
            Show(_skinProductTexture, true);
            if (_skinProductTexture) _skinProductTexture->SetMainTexture(resource->GetTexture());
            // Comes after the texture is set and picks the part of it to show. It takes the skin
            // code from the kept data, not from the goods passed here, so Draw must not run before
            // SetData has stored them.
            CreateCharacterRect();
            SetSkinGradeSprite(goods);
        } else if (type == GoodsType::LIVE2D_SKIN_TICKET || type == GoodsType::CHARACTER_VOICE) {
            Show(_live2dTicketBgObj.Get(), true);
            if (_live2dSkinTexture) _live2dSkinTexture->SetMainTexture(ThumbnailOf(*resource));
        } else if (type == GoodsType::BACKGROUND) {
            Show(_productTexture, true);
            if (_productTexture) _productTexture->SetMainTexture(ThumbnailOf(*resource));
        } else if (_productTexture) {
            Show(_productTexture, true);
            pf::Texture* texture = resource->GetTexture();
            _productTexture->SetMainTexture(texture);
            // A missing texture has no name to look up, so it keeps scale 1.
            const float scale = texture ? TextureScale(texture->Name()) : 1.0f;
            _productTexture->transform()->SetLocalScale(pf::Vector3(scale, scale, 1.f));
        }
        return;
    }
    if (!_productSprite) return;
    Show(_productSprite, true);
    auto* resources = dw::RoleOf<dw::CoreResources>();
    const std::string atlas = resource->GetAtlas();
    // With no atlas name, or without the resources role, the sprite keeps the atlas it already has
    // and only the sprite name changes.
    if (resources && !atlas.empty()) _productSprite->SetAtlas(resources->LoadAtlas(atlas));
    _productSprite->SetSpriteName(resource->GetSprite());
}

void ZuUIL_Technology_Item::CreateCharacterRect() {
    std::int32_t skinCode = 0;
    if (_product && _product->goods) skinCode = _product->goods->GetIntSubType();
    else if (_rouletteGoods) skinCode = _rouletteGoods->GetIntSubType();
    const CharacterDB* table = GameDB::character();
    if (!table || !table->FindSkinData(skinCode) || !_skinProductTexture) return;
    const pf::Rect item = CharacterDB::GetCharacterItemRect(skinCode);
    pf::Rect uv = _skinProductTexture->UvRect();
    // Only the origin of the texture rectangle moves; its width and height stay as the widget has
    // them. A skin code unknown to the character table returns earlier and leaves the rectangle
    // alone.
    uv.x = item.x;
    uv.y = item.y;
    _skinProductTexture->SetUvRect(uv);
}

void ZuUIL_Technology_Item::SetSkinGradeSprite(const Goods& goods) {
    const CharacterDB* table = GameDB::character();
    if (!table) return;
    const std::int32_t skinCode = goods.GetIntSubType();
    const bool live = goods.goodsType() == GoodsType::LIVE2D_SKIN;
    // Skins of the common grade get no frame. Returning is enough, because _Clear has already
    // hidden both grade sprites. The live flag goes into all three lookups, so a skin and its live
    // form can have different grades.
    if (!table->IsSkinGradeOverCommon(skinCode, live)) return;
    Show(_skinGradeBgSprite, true);
    Show(_skinGradeLineSprite, true);
    if (_skinGradeBgSprite) _skinGradeBgSprite->SetSpriteName(table->GetSkinGradeBgSprite(skinCode, live));
    if (_skinGradeLineSprite) _skinGradeLineSprite->SetSpriteName(table->GetSkinGradeLineSprite(skinCode, live));
}

void ZuUIL_Technology_Item::RenderTag(GoodsType goodsType) { Show(_liveTagObj.Get(), IsLive(goodsType)); }

void ZuUIL_Technology_Item::RenderLimitType(const RouletteGoods& goods) {
    // The season limit wins over the live kind: a season-limited live ticket reads "기간 한정", an
    // unlimited one "특별 상품", and all other goods "일반 상품".
    const char* key = goods.seasonLimit ? "기간 한정" : IsLive(goods.goodsType()) ? "특별 상품" : "일반 상품";
    Show(_descLabel, true);
    Text(_descLabel, LocalizationDB::Dynamic(key));
}

// Decides between PURCHASE_ABLE and ALREADY_HAVE, stores the answer in _state and returns true for
// the first. A product without goods counts as purchasable.
bool ZuUIL_Technology_Item::CheckPurchaseAble(const Product& product) {
    _state = State::PURCHASE_ABLE;
    if (!product.goods) return true;
    const GoodsType type = product.goods->goodsType();
    const std::string& subType = product.goods->subType();
    const auto* skin = PlayerSkin(subType);
    bool owned = false;
    switch (type) {
    // The three skin kinds ask different questions of the same player skin. With the skin owned
    // but its live form not active, CHARACTER_SKIN counts as owned while LIVE2D_SKIN and
    // LIVE2D_SKIN_TICKET can still be bought. The ticket looks at the live form alone. A skin
    // missing from the player's list is not owned.
    case GoodsType::CHARACTER_SKIN: owned = skin && skin->owned; break;
    case GoodsType::LIVE2D_SKIN: owned = skin && skin->owned && skin->activeLive2D; break;
    case GoodsType::LIVE2D_SKIN_TICKET: owned = skin && skin->activeLive2D; break;
    case GoodsType::FURNITURE:
    case GoodsType::BACKGROUND:
    case GoodsType::ANNOUNCE:
    case GoodsType::LANTERN:
    case GoodsType::CHARACTER_VOICE:
    case GoodsType::EMOTICON:
    case GoodsType::AVATAR: {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        // These kinds are owned as soon as the inventory has an entry for the type and sub type.
        // Without player info or an inventory they count as not owned.
        owned = player && player->p_invenManager && player->p_invenManager->GetInvenGoods(type, subType);
        break;
    }
    // Kinds not listed above, such as ASSET, never count as owned and so can be bought repeatedly.
    default: break;
    }
    if (owned) _state = State::ALREADY_HAVE;
    return _state == State::PURCHASE_ABLE;
}

void ZuUIL_Technology_Item::RenderPrice(const Product& product) {
    Show(_priceIconSprite, true);
    if (_priceIconSprite)
        _priceIconSprite->SetSpriteName(Duskwarden::Model::PurchaseMethodExtension::GetSpriteName(product.purchaseMethod));
    Show(_priceLabel, true);
    Text(_priceLabel, pf::Format("{0}", product.price));
}

// Opens the purchase popup with whichever value the cell keeps. ASSET goods from a roulette don't
// react, and neither does a cell that has no data yet.
void ZuUIL_Technology_Item::OnClick() {
    if (_rouletteGoods && _rouletteGoods->goodsType() == GoodsType::ASSET) return;
    if (!_rouletteGoods && !_product) return;
    ZuUIL_Purchase_Popup::PopupData data;
    // Only the Goods part is handed over; the fields that RouletteGoods adds, such as seasonLimit,
    // don't reach the popup.
    if (_rouletteGoods) data.goods = static_cast<const Goods&>(*_rouletteGoods);
    else data.product = *_product;
    // The popup may finish after this cell is gone, so the callback holds a Ref and checks it
    // instead of using a bare this.
    pf::Ref<ZuUIL_Technology_Item> self(this);
    data.purchasedCallback = [self](const ProductApi::PurchaseResult& result) {
        if (self) self->OnPurchased(result);
    };
    if (auto* popup = ZuUIPopupManager::Instance().p_purchase()) popup->SetData(std::any(std::move(data)));
}

// The result is read only to spot a new background, which makes the inventory manager refresh. The
// redraw happens for any result and reads ownership from the player info, so that info must be up
// to date by now for the owned text to replace the price.
void ZuUIL_Technology_Item::OnPurchased(const ProductApi::PurchaseResult& result) {
    const auto& provide = result.provideResult;
    if (provide && provide->invenGoods && provide->invenGoods->goodsType() == GoodsType::BACKGROUND) {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (player && player->p_invenManager) player->p_invenManager->set_p_isInstantForceRefresh(true);
    }
    // Drawn again from the kept data: the state follows the new ownership.
    auto goods = _rouletteGoods;
    auto product = _product;
    if (goods) SetData(std::any(*goods));
    else if (product) SetData(std::any(*product));
}

// ================================================================ the group

void ZuUIL_Technology_Item_Group::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Lower than the cell's base of 20, so the group's captions rank below every part of its
    // cells.
    constexpr int depth = 15;
    pf::SceneObject* table = Place(root, "Table", 0, 0);
    table->AddComponent<pf::ui::Table>()->columns = 1;
    Caption(*table, "Label", 0, 0, depth);
    Caption(*table, "Label_Warn", 0, -30, depth);
    pf::SceneObject* grid = Place(*table, "Grid_Item", 0, -60);
    auto* cells = grid->AddComponent<pf::ui::Grid>();
    // Leaves 10 units between cells, which are 180 x 240; adjust it along with the cell template.
    cells->cellWidth = 190;
    cells->cellHeight = 250;
    root.AddComponent<ZuUIL_Technology_Item_Group>();
}

void ZuUIL_Technology_Item_Group::EnsureInit() {
    if (!_isInit) _Init();
}

void ZuUIL_Technology_Item_Group::_Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Table", _table, true);
    ZuObjectFinder::FindComponent(go, "Label", _nameLabel, true);
    ZuObjectFinder::FindComponent(go, "Label_Warn", _warnLabel, true);
    ZuObjectFinder::FindComponent(go, "Grid_Item", _itemGrid, true);
}

// Data other than a GroupData is ignored and the group keeps its content. The table is
// repositioned last, once the warning is shown or hidden and the grid has its cells, since both
// affect the layout of the column.
void ZuUIL_Technology_Item_Group::SetData(const std::any& data) {
    EnsureInit();
    const auto* group = std::any_cast<GroupData>(&data);
    if (!group) return;
    SetLabel(group->goodsType, group->rouletteType);
    SetItemData(group->rouletteGoods);
    if (_table) _table->Reposition();
}

// Chooses the heading and an optional warning, both as localization keys, by goods type. The
// warning is hidden first, so one left from an earlier call doesn't stay under a heading that has
// none.
void ZuUIL_Technology_Item_Group::SetLabel(GoodsType goodsType, ZuE_ROULETTE_TYPE rouletteType) {
    Show(_warnLabel, false);
    const char* title = nullptr;
    const char* warning = nullptr;
    switch (goodsType) {
    case GoodsType::CHARACTER_SKIN:
        // The roulette type matters for character skins only: an event draw titles them "스킨"
        // without a warning, every other draw "한정 스킨" with one.
        if (rouletteType == ZuE_ROULETTE_TYPE::EVENT_ROULETTE) {
            title = "스킨";
        } else {
            title = "한정 스킨";
            warning = "한정 스킨 주의사항";
        }
        break;
    case GoodsType::LIVE2D_SKIN_TICKET:
        title = "GoodsType/Name/LIVE2D_SKIN";
        warning = "라이브 티켓 주의사항";
        break;
    case GoodsType::FURNITURE: title = "데코"; break;
    case GoodsType::BACKGROUND: title = "테마"; break;
    case GoodsType::ANNOUNCE: title = "GoodsType/Name/ANNOUNCE"; break;
    case GoodsType::LANTERN: title = "GoodsType/Name/LANTERN"; break;
    case GoodsType::EMOTICON: title = "GoodsType/Name/EMOTICON"; break;
    case GoodsType::AVATAR: title = "GoodsType/Name/AVATAR"; break;
    default: break;
    }
    if (title) Text(_nameLabel, LocalizationDB::Dynamic(title));
    if (warning) {
        Show(_warnLabel, true);
        Text(_warnLabel, LocalizationDB::Dynamic(warning));
    }
}

// Cells are a pool that grows but never shrinks. After 5 goods, a call with 3 refills cells 0 to 2
// and hides 3 and 4; a later call with 6 creates just one more. The list order is the goods order.
void ZuUIL_Technology_Item_Group::SetItemData(const std::vector<RouletteGoods>& goods) {
    // Without a grid the cells are still created, directly under the group object.
    pf::SceneObject* grid = _itemGrid ? _itemGrid->gameObject() : gameObject();
    while (_itemList.size() < goods.size()) {
        auto* cell = ZuUIManager::Instance().CreateUI<ZuUIL_Technology_Item>(grid, ZuUIL_Technology_Item::TEMPLATE_NAME);
        if (!cell) {
            ZuLogger::LogError(std::string("[ZuUIL_Technology_Item_Group] no cell template: ") +
                               ZuUIL_Technology_Item::TEMPLATE_NAME);
            // Leaving the loop is essential: the list didn't grow, so its condition would stay
            // true forever. The cells made so far are still filled below, and goods beyond them
            // are not shown.
            break;
        }
        cell->Init();
        _itemList.emplace_back(cell);
    }
    for (std::size_t i = 0; i < _itemList.size(); ++i) {
        ZuUIL_Technology_Item* cell = _itemList[i].Get();
        if (!cell) continue;
        const bool used = i < goods.size();
        Show(cell->gameObject(), used);
        if (used) cell->SetData(std::any(goods[i]));
    }
    // Runs after the loop, so the grid arranges the cells by their final visibility.
    if (_itemGrid) _itemGrid->Reposition();
}
