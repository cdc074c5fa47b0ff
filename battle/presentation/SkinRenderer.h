#pragma once
// The character picture of lobby views and battle panels: a skin shown as
// its texture on the kit's texture widget, with the skin's overlay texture
// on a second widget in transform mode where the renderer allows overlays.
//
// - The widgets are the children "Texture" and "Overlay" (else the first
//   texture widget below the object for the picture); a missing picture
//   widget is logged by name and the skin is then only remembered.
// - Textures come from the character table (CharacterDB.GetSkinTexture);
//   a skin without one leaves the widget empty and logs the skin code.
// - A rig is asked for when isLive2D and the player's animated-picture
//   option ("Live2D") are both on. Decided: this renderer draws no rig, so
//   that request shows the texture as well; p_wantsRig says it was asked.
// - The table holds one full picture per skin, so fullTexture changes
//   nothing here.
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class TextureWidget;
}

class SkinRenderer : public pf::ScriptBehaviour, public dw::ISkinRenderer {
public:
    void SetSkin(int skinCode, bool isLive2D, bool transformMode, bool fullTexture) override;

    int p_skinCode() const { return _skinCode; }
    bool p_wantsRig() const { return _wantsRig; }
    bool p_showsOverlay() const { return _showsOverlay; }

    void Awake() override;

    pf::Ref<pf::ui::TextureWidget> texture;
    pf::Ref<pf::ui::TextureWidget> overlay;
    // Set on templates whose picture has room for the transform overlay.
    bool allowOverlay = false;

private:
    int _skinCode = 0;
    bool _wantsRig = false;
    bool _showsOverlay = false;
};
