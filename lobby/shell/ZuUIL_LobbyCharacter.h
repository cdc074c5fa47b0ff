#pragma once
// The entered character on the home screen (its child "MainCharacter"): the
// active skin on the picture "UIL_SkinRenderer" (a dw::ISkinRenderer, the
// battle presentation's SkinRenderer), grey while the character is dead
// with the revival countdown on "DeadMark"; a tap opens its detail screen.
//
// - Without an entered character nothing is drawn; without a picture the
//   error is logged and nothing is drawn.
// - At revival the character is NORMAL locally at once and drawn so (its
//   revival time has passed on the server's clock, which decides), and the
//   user settings go to the server; a failed request is logged and the
//   next lobby load brings the server's state.
#include "core/app/LiveSlot.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace dw {
class ISkinRenderer;
}
class ZuUIL_DeadMark;

class ZuUIL_LobbyCharacter : public pf::ScriptBehaviour {
public:
    static constexpr float PadSize = 1.5f;
    static constexpr float PadOffsetY = 94.0f;
    static constexpr int GrayFrameSkipCount = 3;

    // Asks the server for the entered character and shows it.
    void RequestActiveCharacter();
    // Shows the entered character again (the settings' rig switch).
    void UpdateEnterCharacter();

    // Whether the picture is drawn grey now.
    bool p_isGray() const { return _isGray; }
    ZuUIL_DeadMark* p_deadMark() const { return _deadMark.Get(); }

    // The children "UIL_SkinRenderer" (with the renderer's "Texture" and
    // "Live2D") and "DeadMark" (with its tree); the renderer's component is
    // the caller's to add.
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void Start() override;

private:
    void ApplyStatus();
    void OnRevival();
    void OnClickCharacter();

    dw::LiveSlot<dw::ISkinRenderer> _skinRenderer;
    pf::Ref<pf::SceneObject> _skinRendererObj;
    pf::Ref<ZuUIL_DeadMark> _deadMark;
    bool _isGray = false;
};
