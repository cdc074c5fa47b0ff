#pragma once
// The countdown popup of the last seconds before the player's area closes:
// it shows while the player stays in the warned area and counts the seconds
// down to 0 at one-second steps. Leaving the area, or the restriction moving
// further away, hides it.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
class RectBase;
} // namespace pf::ui

class RestrictionPopupControl : public pf::ScriptBehaviour {
public:
    // The countdown covers the last this many seconds.
    static constexpr int CountdownSeconds = 5;

    pf::Ref<pf::ui::RectBase> restrictionAlter;
    pf::Ref<pf::ui::Label> label;
    pf::RoutineHandle coRestrictionAlter;

    void Start() override;
    void Update() override;

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Routine RestrictionCountdown();
    void SetShown(bool shown);
};
