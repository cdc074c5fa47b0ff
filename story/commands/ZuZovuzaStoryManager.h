#pragma once
// The season-pass stories: the episode story bound for playing, which the
// lobby returns to after the story scene.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/app/ZuSingleton.h"

class ZuZovuzaStoryManager : public ZuSingleton<ZuZovuzaStoryManager> {
public:
    struct ZovuzaStoryScriptInfo {
        std::string scriptName;
        std::int32_t episode = 0;
        std::int32_t step = 0;
    };

    // Binds the story to play (the season-pass screens do before the story
    // scene loads).
    void SetZovuzaStoryScriptInfo(ZovuzaStoryScriptInfo info) { bound_ = std::move(info); }
    // The bound story; none before one is bound.
    const std::optional<ZovuzaStoryScriptInfo>& GetZovuzaStoryScriptInfo() const { return bound_; }

private:
    friend class ZuSingleton<ZuZovuzaStoryManager>;
    ZuZovuzaStoryManager() = default;
    std::optional<ZovuzaStoryScriptInfo> bound_;
};
