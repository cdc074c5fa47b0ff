/*
 * Plays a syringe scene as a chain of three routines and then closes the popup. Opening starts
 * MoveInputSyringeRegeneration; the end of its last tween starts PushGreenLiquidRegeneration,
 * whose plunger tween in turn starts MoveReturnSyringeRegeneration, which calls Close. The waits
 * and tweens on that path add up to 6.6 s, plus six physics steps and a frame. Routines and tweens
 * run independently of each other, so stopping the scene means ending both, and a tween's end
 * checks IsRunning before it starts the next routine.
 */
#include "features/characters/detail/recovery/ZuUIL_CharacterDetail_Recover_Ani_Popup.h"

#include "features/shop/PopupWidgets.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuFadeControl.h"
#include "ui/base/ZuUIButton.h"

using Popup = ZuUIL_CharacterDetail_Recover_Ani_Popup;

namespace {

const pf::Color kPlainWhite{1.f, 1.f, 1.f, 1.f};
// White with no alpha: a sprite in this colour can be active and still show nothing until its fade
// begins.
const pf::Color kClearPlainWhite{1.f, 1.f, 1.f, 0.f};

// Awaited inside another routine, which goes on only after this many fixed updates. A count of 0
// finishes without waiting.
pf::Routine PhysicsSteps(int count) {
    for (int i = 0; i < count; ++i) co_await pf::WaitForFixedUpdate{};
}

} // namespace

void Popup::BuildTemplate(pf::SceneObject& root) {
    for (const char* name : {BLOOD_VESSEL, DEAD_BLOOD}) {
        pf::SceneObject* sprite = shop::PopupMakeChild(root, name);
        sprite->AddComponent<pf::ui::Sprite>();
        sprite->AddComponent<ZuFadeControl>();
    }
    // The nesting matters: the plunger hangs from the regeneration object and that from the
    // syringe, so moving or fading a parent carries the parts below it, and _OnCreate searches in
    // the same order.
    pf::SceneObject* syringe = shop::PopupMakeChild(root, SYRINGE);
    syringe->transform()->SetLocalPosition({77.3f, 87.1f, 0.f});
    pf::SceneObject* regeneration = shop::PopupMakeChild(*syringe, REGENERATION_SYRINGE);
    shop::PopupMakeChild(*regeneration, PLUNGER)->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeChild(root, SKIP_BUTTON);
    root.AddComponent<Popup>();
}

void Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    // Two handles on the same object: the sprite is used for switching and colour, the fade
    // control for the alpha over time.
    _bloodVesselSprite = shop::PopupFind<pf::ui::Sprite>(self, BLOOD_VESSEL);
    _bloodVesselSpriteFadeControl = shop::PopupFind<ZuFadeControl>(self, BLOOD_VESSEL);
    _deadBloodSprite = shop::PopupFind<pf::ui::Sprite>(self, DEAD_BLOOD);
    _deadBloodSpriteFadeControl = shop::PopupFind<ZuFadeControl>(self, DEAD_BLOOD);
    _syringeObj = pf::Ref<pf::SceneObject>(shop::PopupChild(self, SYRINGE));
    if (_syringeObj) {
        auto* fade = _syringeObj->GetComponent<ZuFadeControl>();
        // The template puts no fade control on the syringe, so one is added here when none is
        // found. The return step needs it to fade the syringe out.
        _syringeObjFadeControl = pf::Ref<ZuFadeControl>(fade ? fade : _syringeObj->AddComponent<ZuFadeControl>());
    }
    _syringeRegenerationObj = pf::Ref<pf::SceneObject>(shop::PopupChild(_syringeObj.Get(), REGENERATION_SYRINGE));
    pf::SceneObject* plunger = shop::PopupChild(_syringeRegenerationObj.Get(), PLUNGER);
    _syringeRegenerationPushTr = pf::Ref<pf::Transform>(plunger ? plunger->transform() : nullptr);
    pf::Ref<Popup> me(this);
    ZuUIButton::EventClick(self, SKIP_BUTTON, [me] {
        if (me) me->OnClick_Btn_Skip();
    });
    Clear();
}

void Popup::Start() {
    if (_syringeObj) _start_syringeRegenerationLocalPos = _syringeObj->transform()->LocalPosition();
}

// The data is not read; opening the popup only starts the chain.
void Popup::_SetData(const std::any&) { StartRoutine(MoveInputSyringeRegeneration(), "MoveInputSyringeRegeneration"); }

// Guards the tween ends. A tween can finish while the popup is hidden or closing, and without this
// test it would start the next routine then.
bool Popup::IsRunning() const {
    return gameObject() && gameObject()->ActiveInHierarchy() && !p_isClosing();
}

void Popup::Clear() {
    if (_syringeRegenerationObj) {
        // The tween goes before the position is set, as a live one would overwrite the reset on
        // its next update. The same holds for the plunger below.
        pf::tween::DOKill(_syringeRegenerationObj->transform());
        ZuUIComponent::SetActive(_syringeRegenerationObj.Get(), true);
        _syringeRegenerationObj->transform()->SetLocalPosition(_start_syringeRegenerationLocalPos);
    }
    if (_syringeRegenerationPushTr) {
        pf::tween::DOKill(_syringeRegenerationPushTr.Get());
        _syringeRegenerationPushTr->SetLocalPosition(_start_syringeRegenerationPushLocalPos);
    }
    // Start picture: the dead blood is fully visible, while the vessel is both inactive and
    // transparent, so switching it on later causes no flash before its fade.
    ZuUIComponent::SetActive(_bloodVesselSprite.Get(), false);
    ZuUIComponent::SetColor(_bloodVesselSprite.Get(), kClearPlainWhite);
    ZuUIComponent::SetActive(_deadBloodSprite.Get(), true);
    ZuUIComponent::SetColor(_deadBloodSprite.Get(), kPlainWhite);
    ZuUIComponent::SetActive(_syringeObj.Get(), false);
    if (_syringeObjFadeControl) _syringeObjFadeControl->SetAlpha(1.f);
    StopAllRoutines();
}

void Popup::OnClick_Btn_Skip() {
    // Routines are stopped first, so none can start a new tween after the kills. A killed tween
    // does not run its completion callback, so the chain ends here and Close is called just once.
    StopAllRoutines();
    if (_syringeRegenerationObj) pf::tween::DOKill(_syringeRegenerationObj->transform());
    if (_syringeRegenerationPushTr) pf::tween::DOKill(_syringeRegenerationPushTr.Get());
    Close();
}

pf::Routine Popup::MoveInputSyringeRegeneration() {
    co_await pf::WaitForSeconds(0.5f);
    ZuUIComponent::SetActive(_syringeObj.Get(), true);
    co_await PhysicsSteps(3);
    co_await pf::WaitForSeconds(0.5f);
    if (!_syringeRegenerationObj) co_return;
    pf::Transform* syringe = _syringeRegenerationObj->transform();
    pf::tween::DOLocalMove(syringe, FOCUS_POINT, 0.6f, true);
    // The first move takes 0.6 s, so the syringe rests at FOCUS_POINT for 0.2 s. A wait shorter
    // than the move would leave two tweens pulling at the same transform.
    co_await pf::WaitForSeconds(0.8f);
    pf::Ref<Popup> me(this);
    pf::tween::DOLocalMove(syringe, INJECTION_POINT, 0.4f, true)->OnComplete([me] {
        if (me && me->IsRunning()) me->StartRoutine(me->PushGreenLiquidRegeneration(), "PushGreenLiquidRegeneration");
    });
}

pf::Routine Popup::PushGreenLiquidRegeneration() {
    co_await pf::NextFrame{};
    ZuUIComponent::SetActive(_bloodVesselSprite.Get(), true);
    co_await PhysicsSteps(3);
    if (_bloodVesselSpriteFadeControl) {
        // The two fades and the plunger all run for 1.2 s, so the vessel appears and the dead
        // blood vanishes exactly while the plunger travels. The alphas are set first to give both
        // fades a fixed start.
        _bloodVesselSpriteFadeControl->SetAlpha(0.f);
        _bloodVesselSpriteFadeControl->FadeIn({}, 1.2f);
    }
    if (_deadBloodSpriteFadeControl) {
        _deadBloodSpriteFadeControl->SetAlpha(1.f);
        _deadBloodSpriteFadeControl->FadeOut({}, 1.2f);
    }
    if (!_syringeRegenerationPushTr) co_return;
    pf::Ref<Popup> me(this);
    pf::tween::DOLocalMoveX(_syringeRegenerationPushTr.Get(), PLUNGER_END_X, 1.2f, true)->OnComplete([me] {
        if (me && me->IsRunning())
            me->StartRoutine(me->MoveReturnSyringeRegeneration(), "MoveReturnSyringeRegeneration");
    });
}

pf::Routine Popup::MoveReturnSyringeRegeneration() {
    co_await pf::WaitForSeconds(0.7f);
    if (_bloodVesselSpriteFadeControl) _bloodVesselSpriteFadeControl->FadeOut({}, 1.5f);
    if (_syringeRegenerationObj) {
        pf::Transform* syringe = _syringeRegenerationObj->transform();
        // Clears any tween left on the syringe, so that only the way back moves it.
        pf::tween::DOKill(syringe);
        pf::tween::DOLocalMove(syringe, _end_syringeRegenerationLocalPos, 2.f, true);
    }
    // The way back takes 2 s, but the syringe starts to fade 0.5 s into it and is gone after 0.8
    // s, so most of the move is unseen.
    co_await pf::WaitForSeconds(0.5f);
    if (_syringeObjFadeControl) _syringeObjFadeControl->FadeOut({}, 0.3f);
    // Counted from the start of the move, Close comes at 2.5 s: after the 1.5 s vessel fade and
    // 0.5 s after the move has ended. Shortening this wait below 1.5 s would close the popup with
    // the move still running.
    co_await pf::WaitForSeconds(2.f);
    Close();
}
