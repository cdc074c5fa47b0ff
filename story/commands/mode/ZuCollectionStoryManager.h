#pragma once
// The collection's stories: a failed start only fades the screen back in;
// the end plays the player's lobby music and fades out before the end
// callback.
#include "story/commands/mode/ZuStoryManager.h"

class ZuCollectionStoryManager : public ZuStoryManager<ZuCollectionStoryManager> {
public:
    static constexpr float kCollectionFadeSeconds = 0.5f;

    void ReturnPreviousTask() override;
    void FinishStory() override;

private:
    friend class ZuSingleton<ZuCollectionStoryManager>;
    ZuCollectionStoryManager() = default;
};
