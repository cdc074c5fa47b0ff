#pragma once
// What the story mode is to the lobby: the kind of story last played, the
// season pass's story to return to, the expedition's stories, the
// tutorial stories the game-ready screen plays, and the season pass's and the
// skin collection's stories their screens start. The application plays it; without a player no
// story runs.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dw {

class LobbyStories {
public:
    // The season-pass story's script name, episode and step.
    struct ZovuzaStoryScriptInfo {
        std::string scriptName;
        std::int32_t episode = 0;
        std::int32_t step = 0;
    };

    virtual ~LobbyStories() = default;
    // ZuKestrovaManager.p_currentStoryType, read and written as its
    // ZuE_StoryType number.
    virtual int CurrentStoryType() = 0;
    virtual void SetCurrentStoryType(int storyType) = 0;
    // ZuZovuzaStoryManager.GetZovuzaStoryScriptInfo; none without one.
    virtual std::optional<ZovuzaStoryScriptInfo> GetZovuzaStoryScriptInfo() = 0;
    // ZuLabyrinthStoryManager.StartStory(ZuLabyrinthStoryInfo(name), onEnd,
    // destroy at end, variables): onEnd(played) once the story has ended or
    // failed (played false); false, and onEnd never called, while another
    // story plays.
    virtual bool StartLabyrinthStory(const std::string& scriptName, std::function<void(bool played)> onEnd,
                                     bool isDestroyAtEnd,
                                     const std::vector<std::pair<std::string, std::string>>& variables) = 0;
    // ZuTutorialStoryManager.StartStory(ZdTutorialStoryInfo(name), onEnd,
    // destroy at end, no variables): a tutorial story ("Expert_1"), then
    // onEnd, also when it cannot play.
    virtual void StartTutorialStory(const std::string& scriptName, std::function<void()> onEnd) = 0;
    // ZuZovuzaStoryManager.StartStory(ZuZovuzaStoryInfo(episode, step), no
    // end action, destroy at end, no variables): the confirmation box, then
    // the story scene; a chapter whose script is not downloaded opens its text
    // popup instead. The caller checks the matchmaking first.
    virtual void StartZovuzaStory(std::int32_t episode, std::int32_t step) = 0;
    // ZuZovuzaStoryManager.GetZovuzaPassScenarioTitle(episode, step): the
    // chapter's title, as the story's confirmation names it.
    virtual std::string ZovuzaPassScenarioTitle(std::int32_t episode, std::int32_t step) = 0;
    // ZuZovuzaStoryManager.GetZovuzaStory(episode, step): the episode title,
    // the chapter title and the chapter's text, for reading it without its script.
    struct ZovuzaPassStoryText {
        std::string episodeTitle;
        std::string scenarioTitle;
        std::string body;
    };
    virtual ZovuzaPassStoryText ZovuzaPassStory(std::int32_t episode, std::int32_t step) = 0;
    // ZuCollectionStoryInfo(code).IsValidScript(): the collection's story
    // script is among the downloaded resources.
    virtual bool IsValidCollectionStory(std::int32_t code) = 0;
    // ZuCollectionStoryManager.StartStory(ZuCollectionStoryInfo(code), onEnd,
    // destroy at end, no variables): onEnd once the story has ended or failed.
    virtual void StartCollectionStory(std::int32_t code, std::function<void()> onEnd) = 0;
    // ZuCharacterDetailStoryManager.StartStory(ZdCharacterDetailStoryInfo(
    // class, level), onEnd, destroy at end, no variables): a character's
    // story episode; onEnd once it has ended or could not play.
    virtual void StartCharacterDetailStory(std::int32_t characterClass, std::int32_t level,
                                           std::function<void()> onEnd) = 0;
    // ZuZovuzaPassPreviewStroyManager.StartStory(ZuZovuzaPassPreviewStoryInfo(episode),
    // onEnd, destroy at end, no variables): the pass preview's story of the
    // episode; onEnd once it has ended or failed.
    virtual void StartZovuzaPassPreviewStory(std::int32_t episode, std::function<void()> onEnd) = 0;
};

} // namespace dw
