#pragma once
// The skin pictures of an actuation pack under one scene object: the full
// picture ("Texture_Skin_01") and the profile ("Texture_Skin_02").
#include <cstdint>

#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
namespace ui {
class TextureWidget;
}
} // namespace pf

class ZuPackageSkinVoice {
public:
    explicit ZuPackageSkinVoice(pf::SceneObject* root);
    // A code below 1 hides the pictures (logged); otherwise both show the skin.
    void SetSkinTexture(std::int32_t skinCode);
    void SetActive(bool active);

    pf::ui::TextureWidget* p_fullTexture() const { return fullTexture.Get(); }
    pf::ui::TextureWidget* p_profileTexture() const { return profileTexure.Get(); }

private:
    pf::Ref<pf::SceneObject> root_;
    pf::Ref<pf::ui::TextureWidget> fullTexture;
    pf::Ref<pf::ui::TextureWidget> profileTexure;
};
