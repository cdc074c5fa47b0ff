#pragma once
// What the story mode is to the battle's end screens and the scripted
// tutorials: a tutorial story, such as the one a guided tutorial's victory
// plays before its screen. The application plays it; without a player no
// story plays and the caller goes on at once.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dw {

class BattleStories {
public:
    virtual ~BattleStories() = default;
    // ZuTutorialStoryManager.StartStory(ZdTutorialStoryInfo(code), onEnd,
    // isEndDestroy, variables): onEnd once the story has ended, and also
    // when it cannot play, so the caller always goes on. isEndDestroy takes
    // the story engine down at the story's end; a caller that plays
    // another story right after keeps it.
    virtual void StartTutorialStory(const std::string& code,
                                    const std::vector<std::pair<std::string, std::string>>& variables,
                                    std::function<void()> onEnd, bool isEndDestroy = true) = 0;
};

} // namespace dw
