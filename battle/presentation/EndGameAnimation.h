#pragma once
// The end animation both end screens play. Its skip state follows the kind
// of the match's end; its last frame (or the back key, which skips to it)
// hands the open end screen over to the result screen.
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

class EndGameAnimation : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(GameMode, int, (Normal, 0), (Team, 1), (Draw, 2));

    GameMode gamemode = GameMode::Normal;

    // Skips to the end: the flag "End" on the open end screen's animation,
    // then its end.
    void tvoff();
    // The animation's end: the open end screen moves on.
    void result();
};
