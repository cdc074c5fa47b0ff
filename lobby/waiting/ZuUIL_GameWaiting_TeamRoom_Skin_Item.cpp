#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Skin_Item.h"

#include "core/Hooks.h"
#include "data/records/Goods.h"
#include "data/records/ProductRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/waiting/WaitingViews.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "startup/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;

namespace {
// The frame of a skin not owned follows its shop product; one without a
// product is framed as a plain skin.
bool SoldAsLive2D(std::int32_t skinType) {
    const ProductDB* products = GameDB::product();
    const Product* product = products ? products->FindCharacterSkin(skinType) : nullptr;
    return product && product->goods && product->goods->goodsType() == GoodsType::LIVE2D_SKIN;
}
} // namespace

void ZuUIL_GameWaiting_TeamRoom_Skin_Item::_Init() {
    pf::SceneObject* go = gameObject();
    ZuUIButton::EventClick(go, [this] { OnClick_Btn(); });
    _picture.Init(go, "ZuUIL_GameWaiting_TeamRoom_Skin_Item");
    dw::waiting::FindIn(go, "Label_Name", _nameLabel);
    dw::waiting::FindObject(go, "Sprite_Focus", _focusObj);
}

void ZuUIL_GameWaiting_TeamRoom_Skin_Item::SetData(const std::any& data) {
    const auto* record = std::any_cast<CharacterSkin>(&data);
    if (!record) return;
    _characterSkin = *record;
    const CharacterSkin& skin = *_characterSkin;
    if (_nameLabel) _nameLabel.Get()->SetText(CharacterDB::GetSkinName(skin.characterSkinType));
    _picture.SetPicture(skin.characterSkinType, !skin.owned);
    const auto* part = GetComponentInParent<ZuUIL_GameWaitingPart_TeamRoom>(true);
    OnFocus(part && skin.characterSkinType == part->p_selectedSkinCode);
    bool live2D = false;
    if (skin.owned) {
        const auto& active = dw::CoreHooks::Get().isActiveLive2D;
        live2D = active && active(skin.characterSkinType);
    } else {
        live2D = SoldAsLive2D(skin.characterSkinType);
    }
    _picture.SetSkinGradeFrame(skin.characterSkinType, live2D);
}

void ZuUIL_GameWaiting_TeamRoom_Skin_Item::_OnClick_Btn() {
    if (!IsOwn()) return;
    if (auto* part = GetComponentInParent<ZuUIL_GameWaitingPart_TeamRoom>(true)) part->SelectSkin(this);
}

void ZuUIL_GameWaiting_TeamRoom_Skin_Item::OnFocus(bool focus) { dw::waiting::Show(_focusObj, focus); }

bool ZuUIL_GameWaiting_TeamRoom_Skin_Item::p_isFocused() const { return _focusObj && _focusObj.Get()->ActiveSelf(); }

void ZuUIL_GameWaiting_TeamRoom_Skin_Item::OnDestroy() {
    _picture.Release();
    ZuUIScrollViewItem::OnDestroy();
}

void ZuUIL_GameWaiting_TeamRoom_Skin_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Widget>()->SetDimensions(160, 220);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(160.f, 220.f, 0.f));
    ZuUIL_GameWaiting_TeamRoom_ListPicture::BuildTemplate(root);
    Caption(root, "Label_Name", 0, -90, 6);
    Place(root, "Sprite_Focus", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    root.AddComponent<ZuUIL_GameWaiting_TeamRoom_Skin_Item>();
}
