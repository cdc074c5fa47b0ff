#pragma once
// How a story is described (IZuStoryInfo) and entered (IZuStoryManager), and
// the kinds of story the game plays (ZuE_StoryType).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_StoryType, int, (NONE, 0), (ZOVUZA_STORY, 1), (ZOVUZA_PREVIEW_STORY, 2), (LOBBY_TUTORIAL_STORY, 3),
        (INGAME_TUTORIAL_STORY, 4), (PROLOGUE_TUTORIAL_STORY, 5), (COLLECTION_STORY, 6), (LABYRINTH_STORY, 7),
        (CHARACTER_DETAIL_STORY, 8));

// A story's start variables: (key, value) pairs set in order, so a later pair
// of the same key wins.
using ZuStoryVariables = std::vector<std::pair<std::string, std::string>>;

class IZuStoryInfo {
public:
    virtual ~IZuStoryInfo() = default;
    virtual std::string GetScriptName() const = 0;
    virtual std::string GetStoryTitle() const = 0;
    virtual std::string GetBodyText() const = 0;
    virtual ZuE_StoryType GetStoryType() const = 0;
    virtual bool IsValidScript() const = 0;
};

class IZuStoryManager {
public:
    virtual ~IZuStoryManager() = default;
    virtual void StartStory(std::shared_ptr<const IZuStoryInfo> storyInfo, std::function<void()> endCallback,
                            bool isEndDestroy, ZuStoryVariables variables) = 0;
    virtual void ReturnPreviousTask() = 0;
    virtual void FinishStory() = 0;
    virtual void StartSetting() = 0;
    virtual std::string GetScriptName() const = 0;
    virtual std::string GetBodyText() const = 0;
};
