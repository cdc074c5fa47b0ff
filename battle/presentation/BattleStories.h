#pragma once
// What the story mode is to the battle's end screens: the tutorial story a
// guided tutorial's victory plays before its screen. The application plays
// it; without a player no story plays and the victory shows at once.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dw {

class BattleStories {
public:
    virtual ~BattleStories() = default;
    // ZuTutorialStoryManager.StartStory(ZdTutorialStoryInfo(code), onEnd,
    // destroyed at its end, variables): onEnd once the story has ended, and
    // also when it cannot play, so the victory always goes on.
    virtual void StartTutorialStory(const std::string& code,
                                    const std::vector<std::pair<std::string, std::string>>& variables,
                                    std::function<void()> onEnd) = 0;
};

} // namespace dw
