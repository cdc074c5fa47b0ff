#pragma once
// The two damage numbers of a fight over the fighters: what the player deals
// (the attack number) and what the player takes (the hit number), each with
// its critical, miss and guard marks. A new value restarts its number's pop
// (fade in, punch, fade out, hide over 3 s); the other number goes on.
// The opponent's picture calls SetAttackDamage and SetHitDamage as strikes
// land. DamageUILabel is the label these numbers are drawn with.
//
// Decided:
// - A restarted pop also restarts its tweens, so a fade-out of the previous
//   value does not dim the new one.
#include <string>

#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/Label.h"

namespace pf {
class Object;
class SceneObject;
} // namespace pf

// A label that keeps its font and shows its text exactly as given.
class DamageUILabel : public pf::ui::Label {
public:
    void SetText(std::string text) override;
    // The bitmap font when one is set, else the TrueType font.
    pf::Object* ambigiousFont() const;
    // A kit font becomes the bitmap font; an engine font the TrueType font;
    // anything else clears the TrueType font.
    void set_ambigiousFont(pf::Object* font);
};

// One number with its marks; `damageSprite` and `guard` may be missing.
class DamageNumber : public pf::ScriptBehaviour {
public:
    static constexpr float kPunchCritical = 30.f;
    static constexpr float kPunchLabel = 20.f;

    pf::Ref<pf::ui::Label> damageLabel;
    pf::Ref<pf::SceneObject> critical;
    pf::Ref<pf::SceneObject> miss;
    pf::Ref<pf::SceneObject> damageSprite;
    pf::Ref<pf::SceneObject> guard;

    // The hit number shows -nDam. A blocked strike shows the value with the
    // guard mark (or keeps what it showed without one); a landed strike of 0
    // or less shows the miss mark.
    void SetDamage(int nDam, bool isCritical, bool isHit, bool hitSuccess);
    void SetFadeAlpha(bool flag, bool fadeIn, float fadeTime, bool hitSuccess);
    void ShowChangeScale(float fromScalePercent, float toScalePercent, float time);
    void ShowPunchPosition(bool flag, float time);

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;
};

class DamageEffect : public ComponentInstance<DamageEffect> {
public:
    static constexpr float kShowSeconds = 0.05f;
    static constexpr float kPunchSeconds = 0.5f;
    static constexpr float kHoldSeconds = 2.f;
    static constexpr float kFadeOutSeconds = 1.f;

    // The template "UI/DamageEffect": the two numbers, each with its marks.
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<DamageNumber> Attack;
    pf::Ref<DamageNumber> Hit;
    bool isVisible = true;

    void SetAttackDamage(int nDam, bool isCritical, bool hitSuccess);
    void SetHitDamage(int nDam, bool isCritical, bool hitSuccess);
    void SetVisible(bool visible) { isVisible = visible; }
    void Clear();
    // A random hit, for trying the numbers out.
    void OnStartRandomHit();

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void _OnCreate() override;

private:
    static pf::Routine Pop(DamageNumber* number, bool isHit, bool critical, bool hitSuccess);

    pf::RoutineHandle attackRoutine;
    pf::RoutineHandle hitRoutine;
};
