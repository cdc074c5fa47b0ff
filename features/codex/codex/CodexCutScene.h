#pragma once
// What the tutorial's opening cut-scene player (ZuTutorialOpening, the UI
// manager's p_cutScene) is to the codex's timeline, which replays one of its
// scenes. The application plays it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace dw {

class CodexCutScene {
public:
    virtual ~CodexCutScene() = default;
    // The play type named so ("Codex_TimeLine_Issue_200811"), none for a name
    // the player does not know.
    virtual std::optional<std::int32_t> PlayTypeOf(const std::string& playName) const = 0;
    // Shows the player on that scene number; `ended` runs once the scene ends
    // or is skipped. False, and `ended` never runs, when there is no player
    // to show.
    virtual bool Start(std::int32_t playType, std::int32_t sceneNumber, bool recordEventLog,
                       std::function<void()> ended) = 0;
    // Hides the player and its scenes.
    virtual void Hide() = 0;
};

} // namespace dw
