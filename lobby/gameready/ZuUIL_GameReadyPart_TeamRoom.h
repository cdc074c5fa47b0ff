#pragma once
// The game-ready screen's team prepare room (L_GameReady_TeamRoom, child
// "Part_TeamRoom"): the room code, two slots for the other members, the
// room's chat and the close button. The room lives on the matchmaking
// server; every "MatchingWaiting" replaces ZuNetworkManager's room key and
// member list and calls UpdateData. The host invites friends into empty
// slots, removes members and starts team matching with the screen's start
// button; a plain team match makes the room and starts it at once
// (p_isImmediatelyStart).
//
// Decided: a member list with more than two other members shows the first
// two (in list order) and logs the rest; an entry the server sent as null
// is skipped.
#include <array>

#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf
class ZuUIL_Chat_Matching;
class ZuUIL_GameReady_TeamRoom_Player_Item;

class ZuUIL_GameReadyPart_TeamRoom : public ZuUIPart {
public:
    static constexpr int kSlotCount = 2;

    // The local player owns the prepare room.
    bool p_isOwner = false;
    // The player asked to leave the room; its waiting notices are ignored.
    bool p_isExit = false;
    // Team matching starts as soon as the prepare room exists.
    bool p_isImmediatelyStart = false;

    // Binds the close button, the room code, the chat and the two slots;
    // the screen calls it once, when it is made.
    void Init();
    // The room as ZuNetworkManager holds it: code, owner flag, start
    // buttons, slots.
    void UpdateData();
    // Team matching for the room's key: at once for a plain team match or a
    // room of several, after the alone-in-the-room question otherwise.
    void MatchingStart();
    // A room key is held and a matchmaking socket exists.
    bool IsAvailableStart() const;
    // The close button's and the back key's leave question.
    void OnClick_Close();

    // The room's chat (child "Chat"); none when absent.
    ZuUIL_Chat_Matching* chat() const;
    ZuUIL_Chat_Matching* p_chat() const { return chat(); }
    ZuUIL_GameReady_TeamRoom_Player_Item* Slot(int index) const;

    // Shown: a plain team match's room starts matching at once.
    void _ChangePart() override;
    void _ClosePart() override;
    // The part always takes the back key.
    bool _OnBack() override;

    // The part's children under "Part_TeamRoom".
    static void BuildTemplate(pf::SceneObject& part);

private:
    pf::Ref<pf::ui::Label> _roomCodeLabel;
    std::array<pf::Ref<ZuUIL_GameReady_TeamRoom_Player_Item>, kSlotCount> _playerItems;
};
