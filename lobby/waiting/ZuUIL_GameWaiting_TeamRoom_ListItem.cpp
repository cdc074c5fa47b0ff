/*
 * Carries the picture, grade frame, name, focus and click handling that the concrete list items
 * build on. A derived item calls InitShared from its own _Init, then pushes its data through the
 * protected setters, each of which tolerates a missing child. The mask material made in InitShared
 * belongs to this item: SetPicture keeps its rectangle in step with the picture, and OnDestroy
 * destroys it.
 */
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_ListItem.h"

#include <string>

#include "core/Hooks.h"
#include "core/app/CoreShop.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "lobby/waiting/WaitingViews.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "startup/ZuResourceManager.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {
constexpr const char* GameWaitingTeamRoomListItemMaskShader = "Unlit/Transparent Masked";
constexpr const char* GameWaitingTeamRoomListItemMaskImage = "256";
} // namespace

void ZuUIL_GameWaiting_TeamRoom_ListItem::InitShared(const char* owner) {
    pf::SceneObject* go = gameObject();
    // The handler captures this item, so each item must bind its own click; a copied item gets its
    // binding when its own Init runs.
    ZuUIButton::EventClick(go, [this] { OnClick_Btn(); });
    dw::waiting::FindIn(go, "Texture_Skin", _skinTexture);
    dw::waiting::FindIn(go, "Sprite_Bg_SkinGrade", _skinGradeBgSprite);
    dw::waiting::FindIn(go, "Sprite_Bg_SkinGrade_Line", _skinGradeLineSprite);
    dw::waiting::FindIn(go, "Label_Name", _nameLabel);
    dw::waiting::FindObject(go, "Sprite_Focus", _focusObj);
    // A second call looks the children up again but keeps the existing material, which would
    // otherwise be replaced without being destroyed. Without a picture widget there is nothing to
    // put a material on.
    if (!_skinTexture || _materialSkin) return;
    pf::Shader* shader = pf::Shader::Find(GameWaitingTeamRoomListItemMaskShader);
    // The picture then keeps the widget's own material and is still shown. The material pointer
    // stays null, so a later call tries again; owner only serves to name the item type in the
    // warning.
    if (!shader) {
        ZuLogger::LogWarning(std::string("[") + owner + "._Init] no shader " + GameWaitingTeamRoomListItemMaskShader);
        return;
    }
    _materialSkin = pf::Material::Create(shader);
    _materialSkin->SetTexture("_Mask", ZuResourceManager::Instance().LoadTexture2D(GameWaitingTeamRoomListItemMaskImage, true));
    // The widget is marked as changed after the material is assigned, so that it is drawn again
    // with the new one.
    _skinTexture.Get()->SetMaterial(_materialSkin);
    _skinTexture.Get()->MarkAsChanged();
}

void ZuUIL_GameWaiting_TeamRoom_ListItem::SetName(const std::string& name) {
    if (_nameLabel) _nameLabel.Get()->SetText(name);
}

void ZuUIL_GameWaiting_TeamRoom_ListItem::SetPicture(std::int32_t skinType, bool gray) {
    pf::ui::TextureWidget* picture = _skinTexture.Get();
    if (!picture) return;
    picture->SetMainTexture(CharacterDB::GetSkinTexture(skinType, false));
    // The same rectangle goes to the widget and to the mask material. Change both together, or the
    // mask and the visible part of the picture no longer agree.
    const pf::Rect rect = CharacterDB::GetRectCharacterTeamView(skinType);
    picture->SetUvRect(rect);
    if (_materialSkin) {
        _materialSkin->SetFloat("_UVRectX", rect.x);
        _materialSkin->SetFloat("_UVRectY", rect.y);
        _materialSkin->SetFloat("_UVRectWidth", rect.width);
        _materialSkin->SetFloat("_UVRectHeight", rect.height);
    }
    picture->SetGray(gray);
}

void ZuUIL_GameWaiting_TeamRoom_ListItem::SetSkinGradeFrame(std::int32_t skinType, bool isActiveLive2D) {
    const CharacterDB* characters = GameDB::character();
    // A missing character table counts as not shown, so past the early return below the table
    // pointer cannot be null.
    const bool shown = characters && characters->IsSkinGradeOverCommon(skinType, isActiveLive2D);
    // Both sprites are switched on every call, which also hides a frame left from an earlier skin;
    // a hidden sprite keeps its old name.
    for (pf::ui::Sprite* sprite : {_skinGradeBgSprite.Get(), _skinGradeLineSprite.Get()})
        if (sprite) sprite->gameObject()->SetActive(shown);
    if (!shown) return;
    if (_skinGradeBgSprite)
        _skinGradeBgSprite.Get()->SetSpriteName(characters->GetSkinGradeBgSprite(skinType, isActiveLive2D));
    if (_skinGradeLineSprite)
        _skinGradeLineSprite.Get()->SetSpriteName(characters->GetSkinGradeLineSprite(skinType, isActiveLive2D));
}

bool ZuUIL_GameWaiting_TeamRoom_ListItem::ActiveLive2DOf(std::int32_t skinType) {
    // Without a shop role the answer is false, and the grade is then judged as for a skin without
    // its animated rig.
    auto* shop = dw::RoleOf<dw::CoreShop>();
    return shop && shop->IsActiveLive2D(skinType);
}

ZuUIL_GameWaitingPart_TeamRoom* ZuUIL_GameWaiting_TeamRoom_ListItem::Part() const {
    // Looked up through the parents on each call, not stored, so callers must handle null.
    return GetComponentInParent<ZuUIL_GameWaitingPart_TeamRoom>(true);
}

void ZuUIL_GameWaiting_TeamRoom_ListItem::OnFocus(bool focus) { dw::waiting::Show(_focusObj, focus); }

// Reads the object's own state instead of a separate flag, so it cannot drift from what OnFocus
// last showed.
bool ZuUIL_GameWaiting_TeamRoom_ListItem::p_isFocused() const { return _focusObj && _focusObj.Get()->ActiveSelf(); }

bool ZuUIL_GameWaiting_TeamRoom_ListItem::p_isGray() const { return _skinTexture && _skinTexture.Get()->IsGray(); }

void ZuUIL_GameWaiting_TeamRoom_ListItem::OnDestroy() {
    // The material was created here and nothing else in this class frees it. Clearing the pointer
    // keeps a repeated call from destroying it twice.
    if (_materialSkin) pf::Destroy(_materialSkin);
    _materialSkin = nullptr;
    ZuUIScrollViewItem::OnDestroy();
}

void ZuUIL_GameWaiting_TeamRoom_ListItem::BuildSharedTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Widget>()->SetDimensions(160, 220);
    // The collider has the widget's 160 by 220 size, so the whole item takes the click.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(160.f, 220.f, 0.f));
    // Depths stack the frame background (1), picture (2), frame line (3), name (6) and focus mark
    // (7). The child names must match the lookups in InitShared.
    Place(root, "Sprite_Bg_SkinGrade", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(1);
    Place(root, "Texture_Skin", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(2);
    Place(root, "Sprite_Bg_SkinGrade_Line", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(3);
    Caption(root, "Label_Name", 0, -90, 6);
    Place(root, "Sprite_Focus", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
}
