#pragma once
// What the season pass's archive screen (ZuUIL_ZovuzaPassArchive,
// L_ZovuzaPass_Archive) is to the codex's timeline, whose pass issues link to
// one episode of it. The application plays it.
#include <cstdint>

namespace dw {

class CodexPassArchive {
public:
    virtual ~CodexPassArchive() = default;
    // The episode the archive opens once its episode list has arrived. Called
    // before the change to the archive's screen, which may then still have to
    // be made: the episode must be there before the list is.
    virtual void SetWantShowEpisode(std::int32_t episode) = 0;
};

} // namespace dw
