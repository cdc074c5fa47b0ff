#pragma once
// The story infos: which script a story plays, its title and body text keys
// and its story type. Small values, built by the caller for one start.
//
// The season-pass script name carries ".kesto"; the others do not
// (IsValidScript adds it, and the script load replaces any extension).
#include <cstdint>
#include <string>
#include <tuple>

#include "story/commands/mode/ZuStoryTypes.h"

class ZuStoryInfo : public IZuStoryInfo {
public:
    std::string GetScriptName() const override { return scriptName; }
    std::string GetStoryTitle() const override { return scriptName; }
    // The text of the key scriptName (the key itself when missing).
    std::string GetBodyText() const override;
    ZuE_StoryType GetStoryType() const final { return storyType; }
    // Whether the resource registry holds "<script name>.kesto"; logged when not.
    bool IsValidScript() const final;

    std::string scriptName;
    ZuE_StoryType storyType = ZuE_StoryType::NONE;

protected:
    ZuStoryInfo() = default;
    ZuStoryInfo(std::string name, ZuE_StoryType type) : scriptName(std::move(name)), storyType(type) {}
};

class ZuZovuzaStoryInfo : public ZuStoryInfo {
public:
    ZuZovuzaStoryInfo(std::int32_t episode, std::int32_t step);
    // "Ismpass/Title/{episode}/{step}" and "Ismpass/Desc/{episode}/{step}".
    std::string GetStoryTitle() const override;
    std::string GetBodyText() const override;
    // (script name, episode, step).
    std::tuple<std::string, std::int32_t, std::int32_t> GetZovuzaStoryInfo() const {
        return {scriptName, _episode, _step};
    }

private:
    std::int32_t _episode = 0;
    std::int32_t _step = 0;
};

class ZuCollectionStoryInfo : public ZuStoryInfo {
public:
    explicit ZuCollectionStoryInfo(std::int32_t code);
};

class ZuLabyrinthStoryInfo : public ZuStoryInfo {
public:
    explicit ZuLabyrinthStoryInfo(std::string name) : ZuStoryInfo(std::move(name), ZuE_StoryType::LABYRINTH_STORY) {}
};

// Typed after the game scene it is made in: the lobby, the battle or the
// prologue's tutorial; NONE elsewhere, so its story never starts.
class ZdTutorialStoryInfo : public ZuStoryInfo {
public:
    explicit ZdTutorialStoryInfo(std::string tutorialCode);
    std::string GetStoryTitle() const override { return {}; }
};

// A story without a type: it cannot be played.
class ZuSimpleStoryInfo : public ZuStoryInfo {
public:
    explicit ZuSimpleStoryInfo(std::string name) : ZuStoryInfo(std::move(name), ZuE_StoryType::NONE) {}
};
