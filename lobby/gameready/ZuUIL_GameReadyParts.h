#pragma once
// The game-ready screen's other three parts, as far as the screen relies on
// them: the expedition part (its start button checks the LABYRINTH mode),
// the single-play part (the tutorial chosen for the tutorial start) and the
// team room part (its owner flag and its flags of the prepare room).
#include <cstdint>

#include "ui/ZuUIPart.h"

class ZuUIL_GameReady;

// L_GameReady_PvE, child "Part_PvE".
class ZuUIL_GameReadyPart_PvE : public ZuUIPart {
public:
    static constexpr const char* kStartButton = "Btn_Start";

    void Awake() override;
    void _ChangePart() override {}
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};

// L_GameReady_SinglePlay, child "Part_SinglePlay".
class ZuUIL_GameReadyPart_SinglePlay : public ZuUIPart {
public:
    // The tutorial chosen on the part (p_curTutorialData.tutorialNum); 0
    // when none is.
    std::int32_t p_curTutorialNum = 0;

    void _ChangePart() override {}
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};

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
