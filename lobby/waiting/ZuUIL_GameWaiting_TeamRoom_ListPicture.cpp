/*
 * Draws a skin's masked picture and grade frame for an item that holds this object as a plain
 * member, not as a component. The holder calls Init with its own scene object before the setters,
 * and Release when it goes away, because no destructor frees the material. Until Init has found
 * the children, the setters do nothing visible.
 */
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_ListPicture.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "lobby/waiting/WaitingViews.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "startup/TemplateParts.h"
#include "startup/ZuResourceManager.h"

namespace {
constexpr const char* MaskShader = "Unlit/Transparent Masked";
constexpr const char* MaskImage = "256";
} // namespace

void ZuUIL_GameWaiting_TeamRoom_ListPicture::Init(pf::SceneObject* item, const char* owner) {
    dw::waiting::FindIn(item, "Texture_Skin", _skinTexture);
    dw::waiting::FindIn(item, "Sprite_Bg_SkinGrade", _skinGradeBgSprite);
    dw::waiting::FindIn(item, "Sprite_Bg_SkinGrade_Line", _skinGradeLineSprite);
    // Keeps Init repeatable: the children are found again, but an existing material is kept, so
    // only one has to be released.
    if (!_skinTexture || _materialSkin) return;
    pf::Shader* shader = pf::Shader::Find(MaskShader);
    // Not fatal: pictures still appear, only without the mask. With owner "X" the log reads
    // "[X._Init] no shader Unlit/Transparent Masked".
    if (!shader) {
        ZuLogger::LogWarning(std::string("[") + owner + "._Init] no shader " + MaskShader);
        return;
    }
    _materialSkin = pf::Material::Create(shader);
    // The mask image is set once here; only the rectangle changes from skin to skin.
    _materialSkin->SetTexture("_Mask", ZuResourceManager::Instance().LoadTexture2D(MaskImage, true));
    _skinTexture.Get()->SetMaterial(_materialSkin);
    _skinTexture.Get()->MarkAsChanged();
}

void ZuUIL_GameWaiting_TeamRoom_ListPicture::SetPicture(std::int32_t skinType, bool gray) {
    pf::ui::TextureWidget* picture = _skinTexture.Get();
    if (!picture) return;
    picture->SetMainTexture(CharacterDB::GetSkinTexture(skinType, false));
    const pf::Rect rect = CharacterDB::GetRectCharacterTeamView(skinType);
    picture->SetUvRect(rect);
    // The shader needs the cut that the widget was just given, as four separate floats. They are
    // skipped when Init could make no material.
    if (_materialSkin) {
        _materialSkin->SetFloat("_UVRectX", rect.x);
        _materialSkin->SetFloat("_UVRectY", rect.y);
        _materialSkin->SetFloat("_UVRectWidth", rect.width);
        _materialSkin->SetFloat("_UVRectHeight", rect.height);
    }
    picture->SetGray(gray);
}

void ZuUIL_GameWaiting_TeamRoom_ListPicture::SetSkinGradeFrame(std::int32_t skinType, bool isActiveLive2D) {
    const CharacterDB* characters = GameDB::character();
    // The table is tested first, so a missing one hides the frame and the calls after the early
    // return can use the pointer without another check.
    const bool shown = characters && characters->IsSkinGradeOverCommon(skinType, isActiveLive2D);
    for (pf::ui::Sprite* sprite : {_skinGradeBgSprite.Get(), _skinGradeLineSprite.Get()})
        if (sprite) sprite->gameObject()->SetActive(shown);
    if (!shown) return;
    // Each sprite is tested on its own, so a template with only one of the two still gets its
    // frame part.
    if (_skinGradeBgSprite)
        _skinGradeBgSprite.Get()->SetSpriteName(characters->GetSkinGradeBgSprite(skinType, isActiveLive2D));
    if (_skinGradeLineSprite)
        _skinGradeLineSprite.Get()->SetSpriteName(characters->GetSkinGradeLineSprite(skinType, isActiveLive2D));
}

bool ZuUIL_GameWaiting_TeamRoom_ListPicture::p_isGray() const { return _skinTexture && _skinTexture.Get()->IsGray(); }

void ZuUIL_GameWaiting_TeamRoom_ListPicture::Release() {
    // Clearing the pointer makes a second call harmless and lets a later Init create a new
    // material.
    if (_materialSkin) pf::Destroy(_materialSkin);
    _materialSkin = nullptr;
}

void ZuUIL_GameWaiting_TeamRoom_ListPicture::BuildTemplate(pf::SceneObject& item) {
    using namespace dw::templates;
    // The picture at depth 2 lies between the frame's background at 1 and its line at 3, so the
    // line is drawn over the picture's edge.
    Place(item, "Sprite_Bg_SkinGrade", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(1);
    Place(item, "Texture_Skin", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(2);
    Place(item, "Sprite_Bg_SkinGrade_Line", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(3);
}
