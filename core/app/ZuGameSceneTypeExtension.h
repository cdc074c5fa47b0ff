#pragma once
#include "core/app/GameSceneTypes.h"
#include "platform/lib/EnumTable.h"

// The tutorial story kinds a scene starts (the story subsystem adds the rest).
PF_ENUM(ZuE_StoryType, int, (NONE, 0), (LOBBY_TUTORIAL_STORY, 3), (INGAME_TUTORIAL_STORY, 4),
        (PROLOGUE_TUTORIAL_STORY, 5));

class ZuGameSceneTypeExtension {
public:
    ZuGameSceneTypeExtension() = delete;
    static ZuE_StoryType GetTutorialStoryType(ZuE_GAMESCENE_TYPE scene);
};
