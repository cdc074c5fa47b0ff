/*
 * Maps a scene to the tutorial story it starts; a scene with no case of its own gives NONE.
 */
#include "core/app/ZuGameSceneTypeExtension.h"

ZuE_StoryType ZuGameSceneTypeExtension::GetTutorialStoryType(ZuE_GAMESCENE_TYPE scene) {
    switch (scene) {
    case ZuE_GAMESCENE_TYPE::LobbyScene: return ZuE_StoryType::LOBBY_TUTORIAL_STORY;
    case ZuE_GAMESCENE_TYPE::Ingame: return ZuE_StoryType::INGAME_TUTORIAL_STORY;
    case ZuE_GAMESCENE_TYPE::PrologueTutorial: return ZuE_StoryType::PROLOGUE_TUTORIAL_STORY;
    default: return ZuE_StoryType::NONE;
    }
}
