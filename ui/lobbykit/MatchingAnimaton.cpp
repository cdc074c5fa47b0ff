/*
 * Runs the lobby's matching icon: starting its rig animation with a sound, then fading its panel
 * away. Awake gathers the parts once, and the later calls test the part they need, so an
 * incomplete template still works with what it has. The hiding at the end of a fade comes from the
 * tween's finish event, after FinishAnim has returned.
 */
#include "ui/lobbykit/MatchingAnimaton.h"

#include "core/sound/SoundEnums.h"
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/KitTweens.h"
#include "ui/base/UiSound.h"

void MatchingAnimaton::Awake() {
    if (!animPanel) {
        if (pf::Transform* panel = transform()->Find("AnimPanel")) animPanel = pf::Ref<pf::SceneObject>(panel->gameObject());
    }
    animator = pf::Ref<pf::Animator>(GetComponent<pf::Animator>());
    if (!sortingGroup) sortingGroup = pf::Ref<pf::SortingGroup>(GetComponent<pf::SortingGroup>());
    // The controller is looked for by interface, so the components are tried in turn with
    // dynamic_cast and the first match wins. The same object is kept twice: as a component
    // reference and as the interface pointer.
    for (pf::Component* c : gameObject()->GetComponents<pf::Component>()) {
        if (auto* rc = dynamic_cast<dw::IRigRenderController*>(c)) {
            _rcOwner = pf::Ref<pf::Component>(c);
            _rc = rc;
            break;
        }
    }
    if (animPanel) tween = pf::Ref<pf::ui::TweenAlpha>(animPanel->GetComponent<pf::ui::TweenAlpha>());
}

// _rc is a plain pointer and can't tell whether its component still exists, so read it through
// here, where _rcOwner is tested first.
dw::IRigRenderController* MatchingAnimaton::p_rc() const { return _rcOwner ? _rc : nullptr; }

void MatchingAnimaton::StartAnim() {
    if (animator) animator->Play(ANIMATION_START);
    if (dw::IRigRenderController* rc = p_rc())
        rc->SetBackToFrontSorting(sortingGroup ? sortingGroup->SortingOrder() : 0);
    dw::PlayUiSound(ZuE_SOUND_FX_TYPE::MATCHING_ICON);
}

void MatchingAnimaton::FinishAnim() {
    if (!tween) {
        if (animPanel) animPanel->SetActive(false);
        return;
    }
    // One shot: the strip also plays this tween forward to fade the panel
    // in, and that end must not hide it.
    pf::ui::EventDelegate hide([self = pf::Ref<MatchingAnimaton>(this)] {
        if (self && self->animPanel) self->animPanel->SetActive(false);
    });
    hide.SetOneShot(true);
    // Added before the backward play starts, so the end of that play finds it.
    tween->AddOnFinished(std::move(hide));
    tween->Play(false);
}

void MatchingAnimaton::OnDestroy() {
    if (dw::IRigRenderController* rc = p_rc()) rc->ReleaseMaskTexture();
}
