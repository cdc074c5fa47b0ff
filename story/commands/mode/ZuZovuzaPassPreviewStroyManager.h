#pragma once
// The season pass preview's story: one script per episode
// ("ZovuzaPassPreview_Episode_{n}"), its text under "Ismpass/Episode{n}/Preview",
// without a title. The pass preview starts it through the lobby's story role;
// it plays without a skip button, prints a little slower than the other
// stories, and gives the lobby its own music back when it ends, before the
// preview's end callback.
#include <cstdint>
#include <string>

#include "story/commands/mode/ZuStoryInfo.h"
#include "story/commands/mode/ZuStoryManager.h"

class ZuZovuzaPassPreviewStoryInfo : public ZuStoryInfo {
public:
    explicit ZuZovuzaPassPreviewStoryInfo(std::int32_t episodeCode);
    std::string GetStoryTitle() const override { return {}; }
    std::string GetBodyText() const override;
    std::int32_t p_bindEpisodeCode() const { return _bindEpisodeCode; }

private:
    std::int32_t _bindEpisodeCode = 0;
};

class ZuZovuzaPassPreviewStroyManager : public ZuStoryManager<ZuZovuzaPassPreviewStroyManager> {
public:
    static constexpr float SCRIPT_PLAY_SPEED = 0.8f;

    void StartSetting() override;
    void FinishStory() override;

private:
    friend class ZuSingleton<ZuZovuzaPassPreviewStroyManager>;
    ZuZovuzaPassPreviewStroyManager() = default;
};
