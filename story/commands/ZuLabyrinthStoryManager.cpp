#include "story/commands/ZuLabyrinthStoryManager.h"

#include "core/log/ZuLogger.h"

bool ZuLabyrinthStoryManager::StartStory(const ZuLabyrinthStoryInfo& info, std::function<void()> /*endAction*/,
                                         bool /*isDestroyAtEnd*/, const Variables& /*variables*/) {
    ZuLogger::LogWarning("ZuLabyrinthStoryManager: the story `" + info.scriptName + "` cannot be played yet.");
    return false;
}
