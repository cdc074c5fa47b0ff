/*
 * Fills one row of the team room's skin list from a type-erased record and passes a click up to
 * the owning part. SetData keeps a copy of the record, and the click handler reads ownership from
 * that copy, so a row that has not yet received a record ignores clicks.
 */
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Skin_Item.h"

#include "data/records/Goods.h"
#include "data/records/ProductRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"
#include "platform/engine/SceneObject.h"

using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;

namespace {
// The frame of a skin not owned follows its shop product; one without a
// product is framed as a plain skin.
bool SoldAsLive2D(std::int32_t skinType) {
    const ProductDB* products = GameDB::product();
    // A missing table, product or goods record ends in false, which means the plain frame.
    const Product* product = products ? products->FindCharacterSkin(skinType) : nullptr;
    return product && product->goods && product->goods->goodsType() == GoodsType::LIVE2D_SKIN;
}
} // namespace

void ZuUIL_GameWaiting_TeamRoom_Skin_Item::SetData(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a foreign
    // record leaves the row as it was.
    const auto* record = std::any_cast<CharacterSkin>(&data);
    if (!record) return;
    _characterSkin = *record;
    const CharacterSkin& skin = *_characterSkin;
    SetName(CharacterDB::GetSkinName(skin.characterSkinType));
    SetPicture(skin.characterSkinType, !skin.owned);
    const ZuUIL_GameWaitingPart_TeamRoom* part = Part();
    // Called with false as well, so a refilled row also reports that it is not the selected one.
    OnFocus(part && skin.characterSkinType == part->p_selectedSkinCode);
    SetSkinGradeFrame(skin.characterSkinType,
                      skin.owned ? ActiveLive2DOf(skin.characterSkinType) : SoldAsLive2D(skin.characterSkinType));
}

void ZuUIL_GameWaiting_TeamRoom_Skin_Item::_OnClick_Btn() {
    if (!IsOwn()) return;
    if (ZuUIL_GameWaitingPart_TeamRoom* part = Part()) part->SelectSkin(this);
}

void ZuUIL_GameWaiting_TeamRoom_Skin_Item::BuildTemplate(pf::SceneObject& root) {
    BuildSharedTemplate(root);
    root.AddComponent<ZuUIL_GameWaiting_TeamRoom_Skin_Item>();
}
