#pragma once
// A four-way command selector over the main HUD's field commands: the
// pointer's direction from the selector picks move (up), stance (down),
// character information (right) or rest (left); Execute runs the picked one
// and closes the selector.
//
// Decided:
// - While it is open the selector follows the pointer once a frame
//   (UpdateMouse); what opens it and when Execute runs is the caller's.
// - The direction is the pointer's offset from the selector on the screen,
//   not the pointer's raw screen position: the raw position, measured from
//   the screen's corner, never points down or left, so two of the four
//   commands could not be chosen.
#include <array>

#include "battle/session/panels/Ingame_Panel.h"
#include "platform/engine/Object.h"

namespace pf::ui {
class Sprite;
} // namespace pf::ui

class Ingame_SmartCommand : public Ingame_Panel<Ingame_SmartCommand> {
public:
    static constexpr int NONE = -1;
    static constexpr int UP = 0;
    static constexpr int DOWN = 1;
    static constexpr int RIGHT = 2;
    static constexpr int LEFT = 3;
    // The selections' sprites, unfocused and focused.
    static constexpr const char* kIdleSprite = "Ingame_Loading_Pic_Wifi_01";
    static constexpr const char* kFocusSprite = "Ingame_Loading_Pic_Wifi_03";
    // Squared viewport distance under which the pointer selects nothing.
    static constexpr float kDeadZoneSqr = 0.004f;

    // The panel's object tree ("UI/Ingame_SmartCommand"): one sprite per
    // direction, "Select_Up", "Select_Down", "Select_Right", "Select_Left";
    // the object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    void Update() override;

    // Focus from the pointer against the selector's position (main camera).
    void UpdateMouse();
    // Focus from a direction: up or down when it leans at least 60 degrees
    // that way, else right or left the same way, else unchanged.
    void ProcessFocus(float x, float y);
    void SetFocus(int focus);
    int GetFocus() const { return focus; }
    // Runs the focused command on the main HUD (nothing for NONE), then
    // closes the selector.
    void Execute();

protected:
    void _OnCreate() override;

private:
    int focus = NONE;
    std::array<pf::Ref<pf::ui::Sprite>, 4> selections;
};
