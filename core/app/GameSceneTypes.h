#pragma once
// Scene numbers (the index in the build list of scenes) and the play-mode
// status the back key and the battle flow read.
#include "platform/lib/EnumTable.h"

// There is no scene 7. Battle scenes: Ingame, Observer, Story,
// PrologueTutorial and PvE.
PF_ENUM(ZuE_GAMESCENE_TYPE, int, (StartScene, 0), (LobbyScene, 1), (Ingame, 2), (Observer, 3), (Story, 4),
        (ZovuzaStory, 5), (PrologueTutorial, 6), (PvE, 8));

PF_ENUM(ZuE_GAME_MODE, int, (NONE, 0), (PLAYING, 3), (PLAYEND, 4), (PASSCODE, 6), (SCENARIO, 7));
