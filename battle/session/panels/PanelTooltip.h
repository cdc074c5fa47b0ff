#pragma once
// The battle's hint bubble: a text, an optional button and an optional
// bouncing arrow, shown for a number of seconds and then closed by itself.
// Other code shows and hides it through the battle UI manager's
// ShowTooltip / HideTooltip or through inst().
//
// The arrow's bounce is the presentation's UpDownEffect, played on the arrow
// object. The display time counts fixed-rate ticks.
//
// Decided: a show that the panel refuses (after the end of the match)
// changes nothing and starts no timer.
#include <functional>
#include <string>

#include "battle/session/panels/Ingame_Panel.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/lib/EnumTable.h"

namespace pf::ui {
class Label;
} // namespace pf::ui

class PanelTooltip : public Ingame_Panel<PanelTooltip> {
public:
    PF_ENUM_IN_CLASS(ArrowDirection, int, (NONE, 0), (BOTTOM, 1), (TOP, 2), (LEFT, 3), (RIGHT, 4),
                     (BOTTOM_LEFT, 5));

    // The panel's object tree ("UI/PanelTooltip"): "Tooltip" with its label
    // "Desc", its "Button" and its "Arrow"; the object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    // Shows `desc` at the local position for `duration` seconds; a button
    // only with `buttonEvent`. A new show replaces the shown one and starts
    // its time again.
    void ShowTooltip(float position_x, float position_y, const std::string& desc, float duration,
                     ArrowDirection arrowDirection, std::function<void()> buttonEvent);
    // Stops the timer and closes the panel.
    void Hide();
    // The button's tap: runs its action; the bubble stays.
    void OnClickButton();

    float p_duration() const { return duration; }
    float p_currentDuration() const { return currentDuration; }
    bool p_isShowing() const { return showRoutine.IsRunning(); }

protected:
    void _OnCreate() override;

private:
    pf::Routine ShowRoutine();

    pf::Ref<pf::SceneObject> tooltip;
    pf::Ref<pf::ui::Label> desc;
    pf::Ref<pf::SceneObject> button;
    pf::Ref<pf::SceneObject> arrow; // may be absent
    std::function<void()> buttonEvent;
    float duration = 3.f;
    float currentDuration = 0.f;
    pf::RoutineHandle showRoutine;
};

// Where the tooltip's arrow sits and which way it points.
class TooltipArrowDirectionExtension {
public:
    // UpDownEffect.Direction: the way the bouncing arrow points.
    enum class Direction : int { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

    // The arrow's local position; (0, 0) for NONE and unknown values.
    static pf::Vector2 GetPosition(PanelTooltip::ArrowDirection direction);
    static Direction GetDirection(PanelTooltip::ArrowDirection direction);
};
