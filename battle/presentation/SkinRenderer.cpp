#include "battle/presentation/SkinRenderer.h"

#include <string>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "data/records/RecordTables.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TextureWidget.h"

namespace {

pf::ui::TextureWidget* WidgetAt(pf::Transform* root, const char* name) {
    pf::Transform* found = root->Find(name);
    return found ? found->GetComponent<pf::ui::TextureWidget>() : nullptr;
}

pf::Texture* SkinTexture(int skinCode, bool isOverlay) {
    const auto& lookup = dw::RecordTables::Get().skinTexture;
    return lookup ? lookup(skinCode, isOverlay) : nullptr;
}

} // namespace

void SkinRenderer::Awake() {
    if (!texture) texture = pf::Ref<pf::ui::TextureWidget>(WidgetAt(transform(), "Texture"));
    if (!texture) texture = pf::Ref<pf::ui::TextureWidget>(GetComponentInChildren<pf::ui::TextureWidget>(true));
    if (!overlay) overlay = pf::Ref<pf::ui::TextureWidget>(WidgetAt(transform(), "Overlay"));
    if (overlay.Get() == texture.Get()) overlay = {};
    if (!texture) ZuLogger::LogError("[SkinRenderer.Awake] no picture texture under " + gameObject()->Name());
}

void SkinRenderer::SetSkin(int skinCode, bool isLive2D, bool transformMode, bool /*fullTexture*/) {
    _skinCode = skinCode;
    _wantsRig = isLive2D && ZuUserConfig::Instance().GetLive2DOption();
    _showsOverlay = transformMode && allowOverlay && overlay;

    if (texture) {
        pf::Texture* picture = SkinTexture(skinCode, false);
        if (!picture) ZuLogger::LogError("[SkinRenderer.SetSkin] no texture of skin " + std::to_string(skinCode));
        texture->SetMainTexture(picture);
        texture->gameObject()->SetActive(picture != nullptr);
    }
    if (overlay) {
        pf::Texture* cover = _showsOverlay ? SkinTexture(skinCode, true) : nullptr;
        if (_showsOverlay && !cover)
            ZuLogger::LogError("[SkinRenderer.SetSkin] no overlay of skin " + std::to_string(skinCode));
        overlay->SetMainTexture(cover);
        overlay->gameObject()->SetActive(cover != nullptr);
    }
}
