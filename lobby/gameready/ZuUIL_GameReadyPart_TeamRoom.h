#pragma once
// The game-ready screen's team room part, as far as the screen relies on it:
// its owner flag and its flags of the prepare room.
#include "ui/ZuUIPart.h"

// L_GameReady_TeamRoom, child "Part_TeamRoom": shown while a team prepare
// room exists.
class ZuUIL_Chat_Matching;

class ZuUIL_GameReadyPart_TeamRoom : public ZuUIPart {
public:
    // The local player owns the prepare room.
    bool p_isOwner = false;
    // The player asked to leave the room; its waiting notices are ignored.
    bool p_isExit = false;
    // Team matching starts as soon as the prepare room exists.
    bool p_isImmediatelyStart = false;

    // The owner's start: team matching for the prepare room's key.
    void MatchingStart();
    // The room's chat (child "Chat"), set up with the screen; none when absent.
    ZuUIL_Chat_Matching* chat() const;
    void InitChat();

    // Shown: a plain team match's room starts matching at once.
    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override { return false; }
};
