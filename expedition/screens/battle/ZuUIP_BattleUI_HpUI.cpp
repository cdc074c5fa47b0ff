/*
 * Shows a floating number on a battle panel, for damage taken or for HP restored. The two Create_
 * functions take a number from the scene's effect pool, and the matching SetData_ function sets
 * the marks and colours before Play writes the text and starts the timed return. From then on
 * Update moves and fades the number each frame while _isPlaying is set. Numbers are reused, so
 * each use has to set again whatever an earlier one changed on the object.
 */
#include "expedition/screens/battle/ZuUIP_BattleUI_HpUI.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "battle/panels/DamageEffect.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

namespace {
constexpr const char* kHpUILabel = "Label_HP";
constexpr const char* kHpUICritical = "CriticalHitUI";
constexpr const char* kHpUIGuard = "GuardUI";

// Gives null for a null parent as well as for a missing pool, so each Create_ function needs a
// single check before it fills the number in.
ZuUIP_BattleUI_HpUI* HpUIFromPool(pf::SceneObject* parent) {
    if (!parent) return nullptr;
    ZuPvEEffectManager* pool = ZuPvEEffectManager::Instance();
    return pool ? pool->GetEffect<ZuUIP_BattleUI_HpUI>(ZuE_EFFECT_TYPE::HpUI, parent->transform()) : nullptr;
}
} // namespace

void ZuUIP_BattleUI_HpUI::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, kHpUILabel, pf::TemplateRoot::UI)->AddComponent<DamageUILabel>();
    pf::CreateChild(root, kHpUICritical, pf::TemplateRoot::UI);
    pf::CreateChild(root, kHpUIGuard, pf::TemplateRoot::UI);
    // Added last, when the three children that Awake looks up by name already exist.
    root.AddComponent<ZuUIP_BattleUI_HpUI>();
}

ZuUIP_BattleUI_HpUI* ZuUIP_BattleUI_HpUI::Create_DamageUI(pf::SceneObject* parent, const ZuPvEDamageData& damage) {
    ZuUIP_BattleUI_HpUI* number = HpUIFromPool(parent);
    if (!number) return nullptr;
    number->transform()->SetLocalPosition(pf::Vector3(-20.f, 0.f, 0.f));
    // The damage is negated so that the sign becomes part of the text: 37.9 is passed on as -37.9
    // and Play shows "-37".
    number->SetData_Damage(-damage.p_damage(), FONT_SIZE, damage.p_isCriticalHit(), damage.p_isGuard());
    return number;
}

ZuUIP_BattleUI_HpUI* ZuUIP_BattleUI_HpUI::Create_RecoveryHPUI(pf::SceneObject* parent, std::int32_t value) {
    ZuUIP_BattleUI_HpUI* number = HpUIFromPool(parent);
    if (!number) return nullptr;
    number->SetData_RecoveryHP(static_cast<float>(value), FONT_SIZE);
    return number;
}

void ZuUIP_BattleUI_HpUI::Awake() {
    _lblHp = pf::Ref<DamageUILabel>(ZuUIComponent::FindComponent<DamageUILabel>(transform(), kHpUILabel, true));
    _goCriticalHit = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(transform(), kHpUICritical));
    _goGuard = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(transform(), kHpUIGuard));
    // Both marks stay hidden until a SetData_ function decides about them.
    ZuUIComponent::SetActive(_goCriticalHit.Get(), false);
    ZuUIComponent::SetActive(_goGuard.Get(), false);
}

void ZuUIP_BattleUI_HpUI::Update() {
    if (!_isPlaying) return;
    const float dt = pf::Time::DeltaTime();
    transform()->Translate(pf::Vector3(0.f, MOVE_SPEED * dt, 0.f), pf::Space::Self);
    DamageUILabel* label = _lblHp.Get();
    if (!label) return;
    pf::Color top = label->GradientTop();
    pf::Color bottom = label->GradientBottom();
    // Each frame takes a share of the alpha that is left, not a fixed amount: at a frame time of
    // 0.02 s the share is 0.5 * 0.02 = 0.01, so 1 becomes 0.99 and then about 0.98. The number
    // therefore never fades out fully; it ends when its timer returns it. The bottom colour takes
    // the top's alpha, which keeps the two equal.
    const float alpha = pf::Mathf::Lerp(top.a, 0.f, ALPAH_SPEED * dt);
    top.a = alpha;
    bottom.a = alpha;
    label->SetGradientTop(top);
    label->SetGradientBottom(bottom);
}

void ZuUIP_BattleUI_HpUI::Return() {
    _isPlaying = false;
    ZuUIP_EffectRecycle::Return();
}

void ZuUIP_BattleUI_HpUI::SetData_Damage(float value, int fontSize, bool isCritical, bool isGuard) {
    ZuUIComponent::SetActive(_goCriticalHit.Get(), isCritical);
    ZuUIComponent::SetActive(_goGuard.Get(), isGuard);
    if (DamageUILabel* label = _lblHp.Get()) {
        label->SetApplyGradient(true);
        // Update writes the faded colours back into the label, so a reused number would start with
        // the old ones if they were not set here.
        label->SetGradientTop(ZuUIComponent::ConvertHex2Color("FFA767"));
        label->SetGradientBottom(ZuUIComponent::ConvertHex2Color("FF1D00"));
    }
    Play(value, fontSize);
}

void ZuUIP_BattleUI_HpUI::SetData_RecoveryHP(float value, int fontSize) {
    // The number may last have shown a critical or guarded hit, so both marks are switched off.
    ZuUIComponent::SetActive(_goCriticalHit.Get(), false);
    ZuUIComponent::SetActive(_goGuard.Get(), false);
    if (DamageUILabel* label = _lblHp.Get()) {
        label->SetApplyGradient(true);
        label->SetGradientTop(pf::Color{1.f, 1.f, 1.f, 1.f});
        label->SetGradientBottom(ZuUIComponent::ConvertHex2Color("00FFF5"));
    }
    Play(value, fontSize);
}

void ZuUIP_BattleUI_HpUI::Play(float value, int fontSize) {
    // Truncated toward zero, as a cast to int does; a value that is no
    // number, or beyond an int, would make that cast undefined and shows 0.
    const bool representable = std::isfinite(value) && std::fabs(value) < 2147483648.f;
    const std::int32_t whole = representable ? static_cast<std::int32_t>(value) : 0;
    if (DamageUILabel* label = _lblHp.Get()) {
        label->SetFontSize(fontSize);
        label->SetText(std::to_string(whole));
    }
    // Under a hidden panel the number can neither be seen nor run its timer:
    // it goes back to the pool at once instead of staying out of it.
    if (!gameObject()->ActiveInHierarchy()) {
        Return();
        return;
    }
    // The base class is named because the Return() override declared in this class hides the
    // base's overload that takes a delay.
    ZuUIP_EffectRecycle::Return(DESTRORY_TIME);
    _isPlaying = true;
}

} // namespace Duskwarden::PvE
