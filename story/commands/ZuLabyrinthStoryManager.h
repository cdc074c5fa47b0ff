#pragma once
// The expedition's stories (the prologue "Labyrinth_Prologure"), played on
// the story engine with the caller's start variables.
//
// Decided: until the story mode's episode player is here, StartStory logs
// the story it was asked for and answers false without calling the end
// action; the caller decides how to go on without the story.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/ZuSingleton.h"

struct ZuLabyrinthStoryInfo {
    explicit ZuLabyrinthStoryInfo(std::string name) : scriptName(std::move(name)) {}
    std::string scriptName;
};

class ZuLabyrinthStoryManager : public ZuSingleton<ZuLabyrinthStoryManager> {
public:
    using Variables = std::vector<std::pair<std::string, std::string>>;

    // Plays the story and runs endAction when it has finished; true when the
    // story started.
    bool StartStory(const ZuLabyrinthStoryInfo& info, std::function<void()> endAction, bool isDestroyAtEnd,
                    const Variables& variables);

private:
    friend class ZuSingleton<ZuLabyrinthStoryManager>;
    ZuLabyrinthStoryManager() = default;
};
