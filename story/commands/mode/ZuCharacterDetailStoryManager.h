#pragma once
// A character's short story episodes, played from the character detail
// screen's story page. The episode's lines are the text of
// "{class}/Dialogue/{level}", merged into the script "Dialogue_{class}_{level}"
// as text only: the base refuses a body line that would read as a command.
#include <cstdint>
#include <string>

#include "core/config/ModelEnums.h"
#include "story/commands/mode/ZuStoryInfo.h"
#include "story/commands/mode/ZuStoryManager.h"

class ZdCharacterDetailStoryInfo : public ZuStoryInfo {
public:
    using CharacterClass = Duskwarden::Model::ZuE_CharacterClass;

    ZdCharacterDetailStoryInfo(CharacterClass characterType, std::int32_t level);
    std::string GetBodyText() const override;
    // The confirmation names the episode itself; the story has no title.
    std::string GetStoryTitle() const override { return {}; }

    CharacterClass p_characterClass() const { return _characterClass; }
    std::int32_t p_level() const { return _level; }

private:
    CharacterClass _characterClass;
    std::int32_t _level = 0;
};

// The episode hides the skip button and prints a little slower than the pass
// stories; its end brings the player's lobby music back before the caller's
// end callback.
class ZuCharacterDetailStoryManager : public ZuStoryManager<ZuCharacterDetailStoryManager> {
public:
    static constexpr float SCRIPT_PLAY_SPEED = 0.8f;

    void StartSetting() override;
    void FinishStory() override;

private:
    friend class ZuSingleton<ZuCharacterDetailStoryManager>;
    ZuCharacterDetailStoryManager() = default;
};
