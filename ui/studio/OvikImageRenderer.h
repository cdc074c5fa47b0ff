#pragma once
// One image slot that shows either an atlas sprite or a texture, switching
// its kit widget to match what it is given. The widget placed in the editor
// (tcomp) is replaced on the first resource.
//
// - resource takes an OvikSprite (sprite mode: the reference's atlas and
//   sprite name) or a pf::Texture* (texture mode: the main texture);
//   anything else logs an error and shows nothing new.
// - A sprite name the atlas lacks shows nothing: the atlas logs it naming
//   both, and the sprite keeps the name so a later atlas can fill it.
#include <any>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class Texture;
}
namespace pf::ui {
class Sprite;
class TextureWidget;
class Widget;
} // namespace pf::ui

class OvikImageRenderer : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(RenderMode, int, (Sprite, 0), (Texture, 1));

    pf::Ref<pf::ui::Widget> tcomp;
    pf::Ref<pf::ui::Sprite> uiSprite;
    pf::Ref<pf::ui::TextureWidget> uiTexture;

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // A pf::Texture* in texture mode, else an OvikSprite of the sprite's
    // atlas and name (empty without a sprite).
    std::any resource() const;
    void SetResource(const std::any& value);
    // The texture in texture mode, else the sprite.
    pf::ui::Widget* widget() const;

    void Awake() override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

private:
    RenderMode _renderMode = RenderMode::Sprite;
};
