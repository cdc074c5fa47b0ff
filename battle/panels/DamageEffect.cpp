/*
 * Shows two pop-up numbers, one for damage dealt and one for damage taken. SetAttackDamage and
 * SetHitDamage set the text and marks through DamageNumber::SetDamage, then start the Pop routine,
 * which brings the number in, shakes it, fades it out and hides it. The two sides keep separate
 * routine handles, so both can be on screen together, while a new value on one side restarts that
 * side alone. On a cloned effect the references must be remapped first, so that it drives its own
 * children.
 */
#include "battle/panels/DamageEffect.h"

#include <string>
#include <utility>

#include "platform/engine/Font.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/UiFont.h"
#include "ui/popup/EffectControl.h"

namespace {

// DOTween's punch elasticity runs 0..1; the numbers ask for 50, the most.
constexpr float PunchElasticity = 50.f;
constexpr int CriticalVibrato = 32;
constexpr int LabelVibrato = 16;

void Show(const pf::Ref<pf::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

// --- The label ---

void DamageUILabel::SetText(std::string text) {
    if (text == Text()) return;
    // Emptying an empty label redraws nothing.
    if (text.empty() && Text().empty()) return;
    pf::ui::Label::SetText(std::move(text));
    if (autoResizeBoxCollider) ResizeCollider();
}

pf::Object* DamageUILabel::ambigiousFont() const {
    if (pf::ui::UiFont* bitmap = BitmapFont()) return bitmap;
    return TrueTypeFont();
}

// An object that is neither kind of font, null included, ends up as a null TrueType font.
void DamageUILabel::set_ambigiousFont(pf::Object* font) {
    if (auto* bitmap = dynamic_cast<pf::ui::UiFont*>(font)) {
        SetBitmapFont(bitmap);
        return;
    }
    SetTrueTypeFont(dynamic_cast<pf::Font*>(font));
}

// --- One number ---

void DamageNumber::SetDamage(int nDam, bool isCritical, bool isHit, bool hitSuccess) {
    // Damage taken is written with a minus sign: 35 gives "-35" on the hit side and "35" on the
    // attack side.
    const std::string value = std::to_string(isHit ? -nDam : nDam);
    // Tested before the miss case, so a blocked strike of 0 shows the guard mark and "0", not the
    // miss mark.
    if (!hitSuccess) {
        // Without a guard mark a blocked strike changes nothing shown.
        if (!guard) return;
        Show(miss, false);
        Show(critical, false);
        if (damageLabel) damageLabel->SetText(value);
        Show(guard, true);
        return;
    }
    // Zero and negative amounts count as a miss whatever isCritical says; text and sprite are
    // cleared so nothing of the previous strike remains.
    if (nDam <= 0) {
        Show(miss, true);
        Show(critical, false);
        Show(guard, false);
        if (damageLabel) damageLabel->SetText({});
        Show(damageSprite, false);
        return;
    }
    Show(miss, false);
    Show(critical, isCritical);
    Show(guard, false);
    if (damageLabel) damageLabel->SetText(value);
    Show(damageSprite, true);
}

// The flag lets the critical mark join the fade, and a blocked strike lets the guard mark join.
// Pop passes the same values for the fade in (0 to 1) and the fade out (1 to 0); otherwise a mark
// could fade in and not out.
void DamageNumber::SetFadeAlpha(bool flag, bool fadeIn, float fadeTime, bool hitSuccess) {
    const float from = fadeIn ? 0.f : 1.f;
    const float to = fadeIn ? 1.f : 0.f;
    if (flag && critical) EffectControl::Play_Alpha_From_To(critical.Get(), fadeTime, from, to);
    if (!hitSuccess && guard) EffectControl::Play_Alpha_From_To(guard.Get(), fadeTime, from, to);
    if (damageLabel) EffectControl::Play_Alpha_From_To(damageLabel->gameObject(), fadeTime, from, to);
}

void DamageNumber::ShowChangeScale(float fromScalePercent, float toScalePercent, float time) {
    if (damageLabel) EffectControl::Play_Scale_From_To(damageLabel->gameObject(), time, fromScalePercent, toScalePercent);
}

void DamageNumber::ShowPunchPosition(bool flag, float time) {
    if (flag && critical) {
        // The true completes a running tween before it is killed, so the transform is back at rest
        // when the new punch takes its start position; otherwise quick strikes would push it
        // further off.
        pf::tween::DOKill(critical->transform(), true);
        pf::tween::DOPunchPosition(critical->transform(), {kPunchCritical, kPunchCritical, 0}, time, CriticalVibrato,
                                   PunchElasticity);
    }
    if (damageLabel) {
        pf::Transform* label = damageLabel->gameObject()->transform();
        pf::tween::DOKill(label, true);
        pf::tween::DOPunchPosition(label, {kPunchLabel, kPunchLabel, 0}, time, LabelVibrato, PunchElasticity);
    }
}

// After cloning, these references still point at the source's children and are swapped for the
// clone's. A new reference field needs its line here too.
void DamageNumber::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(damageLabel, remap);
    pf::RemapClonedRef(critical, remap);
    pf::RemapClonedRef(miss, remap);
    pf::RemapClonedRef(damageSprite, remap);
    pf::RemapClonedRef(guard, remap);
}

// --- The two numbers ---

void DamageEffect::BuildTemplate(pf::SceneObject& root) {
    auto number = [&root](const char* name) {
        pf::SceneObject* object = pf::CreateChild(root, name, pf::TemplateRoot::UI);
        auto* made = object->AddComponent<DamageNumber>();
        pf::SceneObject* label = pf::CreateChild(*object, "Label_Damage", pf::TemplateRoot::UI);
        made->damageLabel = pf::Ref<pf::ui::Label>(label->AddComponent<DamageUILabel>());
        made->critical = pf::Ref<pf::SceneObject>(pf::CreateChild(*object, "Critical", pf::TemplateRoot::UI));
        made->miss = pf::Ref<pf::SceneObject>(pf::CreateChild(*object, "Miss", pf::TemplateRoot::UI));
        made->damageSprite = pf::Ref<pf::SceneObject>(pf::CreateChild(*object, "DamageSprite", pf::TemplateRoot::UI));
        made->guard = pf::Ref<pf::SceneObject>(pf::CreateChild(*object, "Guard", pf::TemplateRoot::UI));
        for (const auto& mark : {made->critical, made->miss, made->guard}) mark->SetActive(false);
        object->SetActive(false);
        return made;
    };
    DamageNumber* attack = number("Attack");
    DamageNumber* hit = number("Hit");
    auto* effect = root.AddComponent<DamageEffect>();
    effect->Attack = pf::Ref<DamageNumber>(attack);
    effect->Hit = pf::Ref<DamageNumber>(hit);
}

void DamageEffect::_OnCreate() { isVisible = true; }

void DamageEffect::SetAttackDamage(int nDam, bool isCritical, bool hitSuccess) {
    if (!isVisible || !Attack) return;
    Attack->SetDamage(nDam, isCritical, false, hitSuccess);
    // The earlier routine is stopped first, or its last step would hide the number while the new
    // strike is still showing.
    StopRoutine(attackRoutine);
    attackRoutine = StartRoutine(Pop(Attack.Get(), false, isCritical, hitSuccess), "StartAttackVibration");
}

void DamageEffect::SetHitDamage(int nDam, bool isCritical, bool hitSuccess) {
    if (!isVisible || !Hit) return;
    Hit->SetDamage(nDam, isCritical, true, hitSuccess);
    StopRoutine(hitRoutine);
    hitRoutine = StartRoutine(Pop(Hit.Get(), true, isCritical, hitSuccess), "StartHitVibration");
}

// A stopped routine never reaches its own hiding step, so the numbers are hidden here by hand.
void DamageEffect::Clear() {
    if (!isVisible) return;
    StopRoutine(attackRoutine);
    StopRoutine(hitRoutine);
    if (Attack) Attack->gameObject()->SetActive(false);
    if (Hit) Hit->gameObject()->SetActive(false);
}

void DamageEffect::OnStartRandomHit() {
    // Random.Range(-10, 120) and Random.Range(0, 5): the upper ends excluded.
    const int damage = pf::EngineRandom::Range(-10, 120);
    // Of the 130 possible amounts, the 11 from -10 to 0 show as a miss. The critical flag is set
    // for one of five draws, and the guard mark is never used.
    SetHitDamage(damage, pf::EngineRandom::Range(0, 5) == 0, true);
}

// An attack number shrinks from 200 to 100 percent and a hit number grows from 10 to 100. The
// punch waits until that scaling time is over. From start to hiding it takes kHoldSeconds plus
// kFadeOutSeconds.
pf::Routine DamageEffect::Pop(DamageNumber* number, bool isHit, bool critical, bool hitSuccess) {
    // The numbers are children of the effect, whose routine this is: they
    // live as long as it runs.
    number->gameObject()->SetActive(true);
    number->SetFadeAlpha(critical, true, kShowSeconds, hitSuccess);
    number->ShowChangeScale(isHit ? 10.f : 200.f, 100.f, kShowSeconds);
    co_await pf::WaitForSeconds(kShowSeconds);
    number->ShowPunchPosition(critical, kPunchSeconds);
    // The hold counts from the start of the pop, so the time already waited is taken off: a hold
    // of 0.6 with a show of 0.2 would wait 0.4 more. kHoldSeconds must therefore not be below
    // kShowSeconds.
    co_await pf::WaitForSeconds(kHoldSeconds - kShowSeconds);
    number->SetFadeAlpha(critical, false, kFadeOutSeconds, hitSuccess);
    co_await pf::WaitForSeconds(kFadeOutSeconds);
    number->gameObject()->SetActive(false);
}

void DamageEffect::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ComponentInstance<DamageEffect>::RemapClonedReferences(remap);
    pf::RemapClonedRef(Attack, remap);
    pf::RemapClonedRef(Hit, remap);
}
