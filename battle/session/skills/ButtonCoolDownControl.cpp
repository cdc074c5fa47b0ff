/*
 * Counts a cooldown on a button and paints it: StartCoolDown stores the length and both callbacks,
 * turns the block object on and sets isEnable, and Update then moves the cover and the label on
 * each frame until the length is passed. The end runs the stored end callback, turns the block
 * object off and puts the idle look back. Awake looks up the parts that are not set, and a part
 * that stays null is skipped.
 */
#include "battle/session/skills/ButtonCoolDownControl.h"

#include "core/text/LocalizationDB.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

void ButtonCoolDownControl::Awake() {
    pf::Transform* own = transform();
    if (!buttonCover)
        if (pf::Transform* t = own->Find("Cover")) buttonCover = t->gameObject()->GetComponent<pf::ui::Sprite>();
    if (!blockCollider)
        if (pf::Transform* t = own->Find("Block")) blockCollider = t->gameObject();
    if (!desc)
        if (pf::Transform* t = own->Find("Desc")) desc = t->gameObject()->GetComponent<pf::ui::Label>();
    if (buttonCover) {
        // Later steps change only the fill, never the cover's active state; 0 is the idle look.
        buttonCover->SetFillAmount(0);
        buttonCover->gameObject()->SetActive(true);
    }
    if (blockCollider) blockCollider->SetActive(false);
}

void ButtonCoolDownControl::StartCoolDown(float seconds, std::function<void()> onEnd,
                                          std::function<void()> onBlockedTouch) {
    if (blockCollider) blockCollider->SetActive(true);
    duration = seconds;
    endCallback = std::move(onEnd);
    blockTouchEvent = std::move(onBlockedTouch);
    isEnable = true;
    currentDuration = 0;
    SetLabel(seconds);
}

void ButtonCoolDownControl::Update() {
    if (!isEnable) return;
    currentDuration += pf::Time::DeltaTime();
    if (currentDuration <= duration) {
        SetFillAmount(currentDuration, duration);
        SetLabel(duration - currentDuration);
        return;
    }
    if (auto callback = std::exchange(endCallback, nullptr)) callback();
    if (blockCollider) blockCollider->SetActive(false);
    currentDuration = 0;
    SetLabel(-1);
    if (buttonCover) buttonCover->SetFillAmount(0);
    isEnable = false;
}

void ButtonCoolDownControl::SetLabel(float seconds) {
    if (!desc) return;
    desc->SetText(seconds <= 0 ? LocalizationDB::Dynamic("이동") : std::to_string(pf::Mathf::CeilToInt(seconds)));
}

void ButtonCoolDownControl::SetFillAmount(float current, float max) {
    // The cover shrinks as time passes: 1 s into a 4 s cooldown gives 1 - 0.25 = 0.75. A max of 0
    // changes nothing, which avoids dividing by it.
    if (buttonCover && max > 0) buttonCover->SetFillAmount(1 - current / max);
}

void ButtonCoolDownControl::OnClickBlock() {
    if (blockTouchEvent) blockTouchEvent();
}
