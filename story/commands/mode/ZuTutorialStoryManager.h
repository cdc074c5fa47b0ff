#pragma once
// The tutorials' stories: no skip button and a slower print; at the end the
// music of where the tutorial goes on (the lobby's, or the battle area's).
#include "story/commands/mode/ZuStoryManager.h"

class ZuTutorialStoryManager : public ZuStoryManager<ZuTutorialStoryManager> {
public:
    static constexpr float SCRIPT_PLAY_SPEED = 0.8f;

    void StartSetting() override;
    void FinishStory() override;

private:
    friend class ZuSingleton<ZuTutorialStoryManager>;
    ZuTutorialStoryManager() = default;
};
