/*
 * Tracks whether an expedition story is running and how the last one ended, around the base
 * manager's start, failure and finish.
 */
#include "story/commands/mode/ZuLabyrinthStoryManager.h"

#include "core/Hooks.h"
#include "core/ui/ZuUIManager.h"

void ZuLabyrinthStoryManager::StartStory(std::shared_ptr<const IZuStoryInfo> storyInfo,
                                         std::function<void()> endCallback, bool isEndDestroy,
                                         ZuStoryVariables variables) {
    // Set before the base start, so a start that fails straight away has its reset in
    // ReturnPreviousTask kept.
    _isPlaying = true;
    _lastStoryPlayed = false;
    ZuStoryManagerBase::StartStory(std::move(storyInfo), std::move(endCallback), isEndDestroy, std::move(variables));
}

void ZuLabyrinthStoryManager::ReturnPreviousTask() {
    _isPlaying = false;
    _lastStoryPlayed = false;
    ZuStoryManagerBase::ReturnPreviousTask();
}

void ZuLabyrinthStoryManager::FinishStory() {
    const auto finish = [] {
        ZuLabyrinthStoryManager& self = Instance();
        // The story counts as playing until the fade is over. Both flags are settled before the
        // base finish, so the end callback reads their final values.
        self._isPlaying = false;
        self._lastStoryPlayed = true;
        self.ZuStoryManagerBase::FinishStory();
    };
    if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>())
        fade->FadeIn(0, kFinishFadeSeconds, finish);
    else
        finish();
}
