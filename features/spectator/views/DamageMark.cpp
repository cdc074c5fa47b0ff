/*
 * Shows one hit as a damage number, a mark (miss, critical or guard), or both, fading in after a
 * short wait. SetDamage decides what will be visible and prepares the text and sprite, then starts
 * Reveal, which waits, runs the caller's callback and shows the parts. The two share their
 * decision through the member flags. Clear hides the parts and returns them to their rest state
 * for the next hit.
 */
#include "features/spectator/views/DamageMark.h"

#include <string>
#include <utility>

#include "battle/panels/DamageEffect.h"
#include "features/spectator/views/SpectatorViewResources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

void DamageMark::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* number = pf::CreateChild(root, "Damage", pf::TemplateRoot::UI);
    number->AddComponent<DamageUILabel>();
    number->SetActive(false);
    pf::SceneObject* mark = pf::CreateChild(root, "AddMark", pf::TemplateRoot::UI);
    mark->AddComponent<pf::ui::Sprite>();
    mark->SetActive(false);
    root.AddComponent<pf::ui::Widget>();
    auto* fade = root.AddComponent<pf::ui::TweenAlpha>();
    fade->from = 0.f;
    fade->to = 1.f;
    fade->duration = FADE_SECONDS;
    fade->SetEnabled(false);
    root.AddComponent<DamageMark>();
}

void DamageMark::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    if (pf::Transform* found = transform()->Find("Damage"))
        damageUILabel = pf::Ref<DamageUILabel>(found->gameObject()->GetComponent<DamageUILabel>());
    if (pf::Transform* found = transform()->Find("AddMark"))
        addMark = pf::Ref<pf::ui::Sprite>(found->gameObject()->GetComponent<pf::ui::Sprite>());
    tween = pf::Ref<pf::ui::TweenAlpha>(gameObject()->GetComponent<pf::ui::TweenAlpha>());
}

void DamageMark::SetDamage(int damage, bool guard, bool critical, std::function<void()> callback) {
    FindParts();
    // An inactive mark shows nothing and starts no routine, so the callback is not run either.
    if (!gameObject()->ActiveInHierarchy()) return;
    isActiveDamage = damage > 0;
    // Damage 25 without guard or critical shows the number alone, a critical 25 shows number and
    // mark, and 0 shows the mark alone.
    isActiveAddMark = guard || critical || damage < 1;
    if (DamageUILabel* number = damageUILabel.Get()) number->SetText(std::to_string(damage));
    pf::ui::Sprite* mark = addMark.Get();
    const auto dress = [mark](const char* atlas, const char* name, Size size) {
        if (!mark) return;
        mark->SetAtlas(spectator_views::LoadKitAtlas(atlas));
        mark->SetSpriteName(name);
        mark->SetDimensions(size.width, size.height);
    };
    // The order ranks the marks: a miss beats both flags, and critical beats guard. A hit of 0
    // with both flags set still gets the miss sprite.
    if (damage < 1) {
        dress("IngameUI_1st", MISS_SPRITE, miss_demisions);
    } else if (critical) {
        dress("IngameUI_1st", CRITICAL_SPRITE, critical_demisions);
        addMarkEffect = true;
    } else if (guard) {
        dress("Common", GUARD_SPRITE, guard_demisions);
        addMarkEffect = true;
    }
    StartRoutine(Reveal(std::move(callback)), "Reveal");
}

pf::Routine DamageMark::Reveal(std::function<void()> callback) {
    co_await pf::WaitForSeconds(REVEAL_WAIT_SECONDS);
    if (callback) callback();
    // Back to transparent before the parts are switched on, otherwise they would flash at the
    // opacity of the last fade.
    if (pf::ui::TweenAlpha* fade = tween.Get()) fade->ResetToBeginning();
    DamageUILabel* number = damageUILabel.Get();
    pf::ui::Sprite* mark = addMark.Get();
    // The flags are read after the wait, so a Clear made during it leaves both parts hidden here.
    if (number) number->gameObject()->SetActive(isActiveDamage);
    if (mark) mark->gameObject()->SetActive(isActiveAddMark);
    if (addMarkEffect && mark) pf::tween::DOPunchScale(mark->transform(), {1.f, 1.f, 0.f}, 0.1f, 10, 1.f);
    if (number) pf::tween::DOPunchPosition(number->transform(), {-5.f, 0.f, 0.f}, 0.63f, 10, 2.f, false);
    if (pf::ui::TweenAlpha* fade = tween.Get()) fade->PlayForward();
}

void DamageMark::Clear() {
    FindParts();
    isActiveDamage = false;
    isActiveAddMark = false;
    addMarkEffect = false;
    if (DamageUILabel* number = damageUILabel.Get()) {
        // The punch is stopped before the position is reset; a tween still running would go on
        // moving the number away from it. The mark's scale below follows the same order.
        pf::tween::DOKill(number->transform());
        number->gameObject()->SetActive(false);
        number->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    }
    if (pf::ui::Sprite* mark = addMark.Get()) {
        pf::tween::DOKill(mark->transform());
        mark->gameObject()->SetActive(false);
        mark->transform()->SetLocalScale({1.f, 1.f, 1.f});
    }
    if (pf::ui::TweenAlpha* fade = tween.Get()) fade->ResetToBeginning();
}
