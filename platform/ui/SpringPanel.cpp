/*
 * Moves a panel's object a little each frame and shifts its clip offset to compensate. Begin
 * configures and enables the component, Update advances it through SpringMath::SpringStep, and
 * landing or Stop disables it.
 */
#include "platform/ui/SpringPanel.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringMath.h"

namespace pf::ui {

// Leaves out onFinished, so a clone doesn't call back into the source's listener.
SpringPanel::SpringPanel(const SpringPanel& other)
    : ScriptBehaviour(other), target(other.target), strength(other.strength), ignoreTimeScale(other.ignoreTimeScale) {}

std::unique_ptr<Component> SpringPanel::CloneComponent() const { return std::make_unique<SpringPanel>(*this); }

// Set onFinished on the returned spring after this call, as it is cleared here. A reused spring
// keeps its earlier ignoreTimeScale.
SpringPanel* SpringPanel::Begin(SceneObject* go, Vector3 pos, float strength) {
    if (!go) return nullptr;
    SpringPanel* sp = go->GetComponent<SpringPanel>();
    if (!sp) sp = go->AddComponent<SpringPanel>();
    sp->target = pos;
    sp->strength = strength;
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

// Halts the object where it is; onFinished isn't called.
void SpringPanel::Stop(SceneObject* go) {
    if (!go) return;
    if (auto* sp = go->GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

void SpringPanel::Update() { AdvanceTowardsPosition(); }

void SpringPanel::AdvanceTowardsPosition() {
    Transform* t = transform();
    Vector3 before = t->LocalPosition();
    Vector3 after = before;
    // At strength 10, a 16 ms frame leaves 0.99^16, about 85%, of the gap.
    bool finished = SpringMath::SpringStep(after, target, strength, ignoreTimeScale);
    t->SetLocalPosition(after);
    Vector3 moved = after - before;
    if (Panel* p = gameObject()->GetComponent<Panel>()) {
        // Uses the distance actually moved, including the final snap, so position plus offset
        // stays constant: x going from 0 to 10 takes the offset from 0 to -10.
        Vector2 co = p->ClipOffset();
        co.x -= moved.x;
        co.y -= moved.y;
        p->SetClipOffset(co);
    }
    if (ScrollView* sv = gameObject()->GetComponent<ScrollView>()) sv->UpdateScrollbars(false);
    if (finished) {
        SetEnabled(false);
        // Moved out first: the callback may start a new spring on this panel.
        if (auto cb = onFinished) cb();
    }
}

} // namespace pf::ui
