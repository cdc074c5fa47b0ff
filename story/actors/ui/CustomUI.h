#pragma once
// The base of project-made panels: hidden when a game load starts, its
// visibility kept with each game save and restored on load, and, when asked,
// blocking every story input while visible.
//
// Decided:
// - Every custom panel of a game writes the same record, so the last one to
//   write wins and all of them take its flag on load.
// - A saved record that does not read as one is logged and leaves the
//   panel's visibility as it was, as a save without the record does.
#include <string_view>

#include "platform/lib/Event.h"
#include "platform/lib/Json.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"

namespace Kestrova {

struct GameSaveLoadArgs;

class CustomUI : public KestroCommon::ScriptableUIBehaviour {
public:
    struct GameState {
        static constexpr std::string_view FullTypeName = "Kestrova.CustomUI+GameState";
        bool IsVisible = false;
    };

    CustomUI() = default;
    CustomUI(const CustomUI& other)
        : ScriptableUIBehaviour(other), hideOnGameLoad(other.hideOnGameLoad),
          saveVisibilityState(other.saveVisibilityState), blockInputWhenVisible(other.blockInputWhenVisible) {}

    // Designer settings.
    bool hideOnGameLoad = true;
    bool saveVisibilityState = true;
    bool blockInputWhenVisible = false;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

    virtual void HandleGameSaveStarted(const GameSaveLoadArgs& args);
    virtual void HandleGameLoadFinished(const GameSaveLoadArgs& args);

private:
    void Unsubscribe();

    bool subscribed_ = false;
    bool registered_ = false;
    pf::EventToken loadStartedToken_{}, saveStartedToken_{}, loadFinishedToken_{};
    bool hideSubscribed_ = false, saveSubscribed_ = false;
};
PF_JSON_FIELDS(CustomUI::GameState, IsVisible);

} // namespace Kestrova
