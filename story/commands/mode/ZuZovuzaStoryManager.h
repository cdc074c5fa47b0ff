#pragma once
// The season-pass stories: a confirmation box in the lobby, then the story
// scene (ZovuzaStory), half a second, and the episode's script; at its end
// the lobby again, once, where the lobby's start-up opens the pass detail
// screen at the episode (it reads the bound info and the story type).
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "story/commands/mode/ZuStoryManager.h"

namespace pf {
class SceneOperation;
} // namespace pf

class ZuZovuzaStoryManager : public ZuStoryManager<ZuZovuzaStoryManager> {
public:
    static constexpr float SCENE_CHANGE_INTERVAL_TIME = 0.5f;

    void Init() override;
    // The caller's end callback, end flag and variables are not used.
    void StartStory(std::shared_ptr<const IZuStoryInfo> storyInfo, std::function<void()> endCallback, bool isEndDestroy,
                    ZuStoryVariables variables) override;
    void ReturnPreviousTask() override;
    void FinishStory() override;

    // (script name, episode, step) of the bound season-pass info; ("", 0, 0) without one.
    std::tuple<std::string, std::int32_t, std::int32_t> GetZovuzaStoryScriptInfo() const;
    static std::string GetZovuzaStoryTitle(std::int32_t episode);
    static std::string GetZovuzaPassScenarioTitle(std::int32_t episode, std::int32_t step);
    static std::string GetZovuzaPassBody(std::int32_t episode, std::int32_t step);
    static std::tuple<std::string, std::string, std::string> GetZovuzaStory(std::int32_t episode, std::int32_t step);

    bool p_isReturnBack() const { return _isReturnBack; }
    // The story scene has loaded: the base start with the bound info.
    void AfterZovuzaStorySceneLoadedForRoutine();

private:
    friend class ZuSingleton<ZuZovuzaStoryManager>;
    ZuZovuzaStoryManager() = default;

    bool _isReturnBack = false;
};
