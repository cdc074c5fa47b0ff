#pragma once
// The player's character in a room screen (the research room drives it): the
// picture of the character the player entered with, redrawn only when its
// active skin changes, with the skin's live version when the shop says it
// is on, and enlarged on tablet-shaped screens.
//
// - The renderer is the first component below the object that is a
//   dw::ISkinRenderer (the battle presentation's SkinRenderer); the panel is
//   the kit's panel below it. Either may be set on the template instead.
// - Without an entered character (dw::CorePlayerData::EnteredCharacterSkin answers
//   none) Show(true) shows the panel, logs and draws nothing.
#include "core/app/LiveSlot.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace dw {
class ISkinRenderer;
}
namespace pf::ui {
class Panel;
}

class LobbyRoomCharacter : public pf::ScriptBehaviour {
public:
    static constexpr float PadSize = 1.5f;
    static constexpr float PadOffsetY = 75.0f;

    void Show(bool isShow);
    // activeSkin: the character's active skin.
    void Init(int activeSkin);
    void SetCharacter();
    // True for the remembered skin; otherwise remembers this one, false.
    bool IsSameSkin(int skincode);
    // Forgets the skin: the next Show redraws.
    void Clear();

    int p_currentSkinCode() const { return currentSkinCode; }

    void Awake() override;

    dw::LiveSlot<dw::ISkinRenderer> characterRenderer;
    pf::Ref<pf::ui::Panel> widget;

private:
    int currentSkinCode = 0;
};
