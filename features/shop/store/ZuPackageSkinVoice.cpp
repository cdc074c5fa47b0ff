/*
 * Finds two texture widgets under one root and fills both from a single skin code, showing or
 * hiding the root to match. The constructor does the lookups once, and later calls reuse them.
 */
#include "features/shop/store/ZuPackageSkinVoice.h"

#include "core/log/ZuLogger.h"
#include "data/tables/CharacterDB.h"
#include "features/shop/PopupWidgets.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"

ZuPackageSkinVoice::ZuPackageSkinVoice(pf::SceneObject* root)
    : root_(root), fullTexture(shop::PopupFind<pf::ui::TextureWidget>(root, "Texture_Skin_01")),
      profileTexure(shop::PopupFind<pf::ui::TextureWidget>(root, "Texture_Skin_02")) {}

void ZuPackageSkinVoice::SetActive(bool active) { ZuUIComponent::SetActive(root_.Get(), active); }

void ZuPackageSkinVoice::SetSkinTexture(std::int32_t skinCode) {
    if (skinCode < 1) {
        ZuLogger::Log("skinCode is Zero");
        SetActive(false);
        return;
    }
    // Both textures are set before the root is shown, so the previous skin does not appear first.
    ZuUIComponent::SetTexture(fullTexture.Get(), CharacterDB::GetSkinTexture(skinCode, false), false);
    ZuUIComponent::SetTexture(profileTexure.Get(), CharacterDB::GetSkinProfileTexture(skinCode), false);
    SetActive(true);
}
