#include "lobby/gameready/GroupArrow.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"

namespace dw::gameready {

void BuildGroupArrow(pf::SceneObject& header, float x, float y, int depth) {
    pf::SceneObject* arrow = dw::templates::Place(header, "Sprite_Arrow", x, y);
    arrow->AddComponent<pf::ui::Sprite>()->SetDepth(depth);
    auto* tween = arrow->AddComponent<pf::ui::TweenRotation>();
    tween->to = pf::Vector3{0.f, 0.f, kArrowOpenAngle};
    tween->duration = kArrowTurnSeconds;
    tween->method = pf::ui::TweenMethod::EaseOut;
    // An enabled tweener runs: the arrow waits for the first fold.
    tween->SetEnabled(false);
}

pf::ui::TweenRotation* FindGroupArrow(pf::SceneObject* header) {
    pf::SceneObject* arrow = header ? ZuObjectFinder::FindChild(header, "Sprite_Arrow") : nullptr;
    return arrow ? arrow->GetComponent<pf::ui::TweenRotation>() : nullptr;
}

void TurnGroupArrow(pf::ui::TweenRotation* arrow, bool open) {
    if (!arrow) return;
    // Each turn runs whole: a closing turn starts from open even when it
    // interrupts an opening one.
    arrow->SetTweenFactor(open ? 0.f : 1.f);
    arrow->Play(open);
}

void RestGroupArrow(pf::ui::TweenRotation* arrow) {
    if (!arrow) return;
    arrow->SetEnabled(false);
    arrow->SetTweenFactor(0.f);
    arrow->Sample(0.f, true);
}

} // namespace dw::gameready
