#pragma once
// The expedition's stories (the prologue "Labyrinth_Prologure"): the base
// start with the caller's end callback, end flag and start variables; at the
// story's end the screen fades in and then the end callback runs.
//
// p_isPlaying is true from StartStory until the story has finished or
// failed; p_lastStoryPlayed says whether the last one finished (its end
// command ran) rather than failed.
#include "story/commands/mode/ZuStoryManager.h"

class ZuLabyrinthStoryManager : public ZuStoryManager<ZuLabyrinthStoryManager> {
public:
    static constexpr float kFinishFadeSeconds = 0.5f;

    void StartStory(std::shared_ptr<const IZuStoryInfo> storyInfo, std::function<void()> endCallback, bool isEndDestroy,
                    ZuStoryVariables variables) override;
    void ReturnPreviousTask() override;
    void FinishStory() override;

    bool p_isPlaying() const { return _isPlaying; }
    bool p_lastStoryPlayed() const { return _lastStoryPlayed; }

private:
    friend class ZuSingleton<ZuLabyrinthStoryManager>;
    ZuLabyrinthStoryManager() = default;

    bool _isPlaying = false;
    bool _lastStoryPlayed = false;
};
