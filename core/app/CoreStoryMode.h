#pragma once
// What the story mode (ZuKestrovaManager, story_commands) is to the core:
// whether a story holds the story engine, during which the UI manager ignores
// the back key. The application plays it; without a player no story runs and
// the back key is never held back for one.
namespace dw {

class CoreStoryMode {
public:
    virtual ~CoreStoryMode() = default;
    // ZuKestrovaManager.p_isInitialized: from the end of the engine's
    // successful start until the story mode lets go of it.
    virtual bool IsInitialized() const = 0;
};

} // namespace dw
