#pragma once
// The character picture of lobby views and battle panels: a skin shown as
// its animated rig, or as its texture on the kit's texture widget with the
// skin's overlay texture on a second widget in transform mode where the
// renderer allows overlays.
//
// - The widgets are the children "Texture" and "Overlay" (else the first
//   texture widget below the object for the picture); a missing picture
//   widget is logged by name and the skin is then only remembered.
// - Textures come from the character table (CharacterDB.GetSkinTexture);
//   a skin without one leaves the widget empty and logs the skin code.
// - The rig is shown when isLive2D and the player's animated-picture option
//   ("Live2D") are both on. A skin's rig is the template "L2D_" plus the
//   skin code in five digits, whose child "AnimationCharacter" carries the
//   rig (pf::rig::RigModel). It is built once under the holder live2DSkin
//   (the child "Live2D" unless set on the template), named after the skin
//   code, and kept for the next request; the other rigs and both texture
//   widgets are hidden while it shows. The skin's row of the character table
//   places it: the holder at (Live2DX, Live2DY), the rig scaled by
//   |Live2DScale| and turned about the vertical axis when that is negative.
//   The rig draws back to front from the sorting group's layer and order
//   (the group on this object unless set), when it is active.
// - A rig asked for without a holder, without its template, or whose
//   template has no rig falls back to the texture with a log line naming the
//   skin. A texture request hides every kept rig.
// - More than MAX_LIVE2DSKIN_COUNT kept rigs are dropped all at once before
//   the next one is built (their mask textures released), as when the
//   renderer is removed.
// - The table holds one full picture per skin, so fullTexture changes
//   nothing here.
// - GrayScale greys the picture (the dead look): both texture widgets and
//   every kept rig at once, and whatever a later SetSkin shows, until it is
//   switched off. Because the state is kept and applied to each rig as it
//   is shown, a rig built after the call needs no frames to be skipped.
#include <cstddef>
#include <map>

#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class SortingGroup;
} // namespace pf
namespace pf::rig {
class RigModel;
}
namespace pf::ui {
class TextureWidget;
}

class SkinRenderer : public pf::ScriptBehaviour, public dw::ISkinRenderer {
public:
    static constexpr std::size_t MAX_LIVE2DSKIN_COUNT = 10;

    void SetSkin(int skinCode, bool isLive2D, bool transformMode, bool fullTexture) override;
    void GrayScale(bool isActive, int frameSkipCount);

    int p_skinCode() const { return _skinCode; }
    bool p_wantsRig() const { return _wantsRig; }
    bool p_showsOverlay() const { return _showsOverlay; }
    bool p_isGray() const { return _isGray; }
    // The rig on show; none while the skin is drawn as its texture.
    pf::rig::RigModel* p_rig() const { return _shownRig.Get(); }
    std::size_t p_keptRigCount() const { return _rigs.size(); }

    void Awake() override;
    void OnDestroy() override;

    pf::Ref<pf::ui::TextureWidget> texture;
    pf::Ref<pf::ui::TextureWidget> overlay;
    pf::Ref<pf::SceneObject> live2DSkin;
    pf::Ref<pf::SortingGroup> sortingGroup;
    // Set on templates whose picture has room for the transform overlay.
    bool allowOverlay = false;

private:
    void ShowTexture(int skinCode, bool transformMode);
    bool ShowRig(int skinCode);
    pf::rig::RigModel* KeptRig(int skinCode);
    pf::rig::RigModel* BuildRig(int skinCode);
    void HideWidgets();
    void HideRigs();
    void DeleteRigs();
    void ApplyGray();

    int _skinCode = 0;
    bool _wantsRig = false;
    bool _showsOverlay = false;
    bool _isGray = false;
    std::map<int, pf::Ref<pf::rig::RigModel>> _rigs;
    pf::Ref<pf::rig::RigModel> _shownRig;
};
