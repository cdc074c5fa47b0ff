/*
 * Gathers the tweens on the object at creation and runs them all together, one way or the other,
 * when the tab base changes the selection.
 */
#include "ui/studio/OvikToggleButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Tweener.h"

void OvikToggleButton::OnCreate() {
    // Before the base builds the press tweens, so they are not collected.
    Init();
    OvikTabButton::OnCreate();
}

void OvikToggleButton::Init() {
    // Emptied first so that a repeated Init does not list a tween twice.
    tweeners.clear();
    for (pf::ui::Tweener* tween : gameObject()->GetComponents<pf::ui::Tweener>()) tweeners.emplace_back(tween);
}

void OvikToggleButton::SelectEvent() {
    // Skips a tween destroyed since it was collected.
    for (const pf::Ref<pf::ui::Tweener>& tween : tweeners)
        if (tween) tween->PlayForward();
}

void OvikToggleButton::DeselectEvent() {
    for (const pf::Ref<pf::ui::Tweener>& tween : tweeners)
        if (tween) tween->PlayReverse();
}
