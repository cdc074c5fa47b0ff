/*
 * Runs a timed effect as one named routine that can be restarted or cut short, with the objects
 * hidden again by Stop. Timing rests on the waits, not on the tweens reporting their end.
 */
#include "settings/debug/TestPotentialAnim.h"

#include "platform/engine/Animation.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Sprite.h"

void TestPotentialAnim::Play() {
    // Ends a run still in progress, so two presses never leave two timelines driving the same
    // objects.
    StopRoutine("Effect");
    StartRoutine(EffectRoutine(), "Effect");
}

pf::Routine TestPotentialAnim::EffectRoutine() {
    if (PotentialEffect) PotentialEffect->Play();
    co_await pf::WaitForSeconds(0.5f);
    if (effect) {
        effect->SetAlpha(0.0f);
        pf::ui::TweenAlpha::Begin(effect->gameObject(), 0.5f, 1.0f);
    }
    co_await pf::WaitForSeconds(0.5f);
    if (effect) pf::ui::TweenAlpha::Begin(effect->gameObject(), 0.3f, 0.0f);
    // Counted from Play, the fade-out starts at 1.0 s, the scale object appears at 1.2 s and its
    // tween starts at 1.3 s.
    co_await pf::WaitForSeconds(0.2f);
    if (newScale) newScale->gameObject()->SetActive(true);
    co_await pf::WaitForSeconds(0.1f);
    if (newScale) newScale->PlayForward();
}

void TestPotentialAnim::Stop() {
    StopRoutine("Effect");
    if (PotentialEffect && PotentialEffect->IsPlaying()) {
        PotentialEffect->Stop();
        PotentialEffect->gameObject()->SetActive(false);
    }
    if (effect) effect->gameObject()->SetActive(false);
    if (newScale) {
        newScale->ResetToBeginning();
        newScale->gameObject()->SetActive(false);
    }
}
