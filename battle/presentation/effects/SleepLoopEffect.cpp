/*
 * Fades a row of sprites in, by alpha alone, from one repeating routine. OnEnable clears the row
 * and starts the routine, which handles one sprite at a time and clears the row again after the
 * last. A missing sprite is not drawn but still takes its time in the cycle.
 */
#include "battle/presentation/effects/SleepLoopEffect.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Sprite.h"

void SleepLoopEffect::Awake() {
    ThisTransform = pf::Ref<pf::Transform>(transform());
    SleepObj.clear();
    for (const char* name : {"Sleep_01", "Sleep_02", "Sleep_03"})
        SleepObj.emplace_back(ZuObjectFinder::FindComponent<pf::ui::Sprite>(transform(), name));
}

void SleepLoopEffect::OnEnable() {
    HideAll();
    StartRoutine(Loop(), "Loop");
}

void SleepLoopEffect::HideAll() {
    for (const auto& sprite : SleepObj)
        if (pf::ui::Sprite* live = sprite.Get()) live->SetAlpha(0.f);
}

pf::Routine SleepLoopEffect::Loop() {
    for (;;) {
        for (const auto& sprite : SleepObj) {
            if (pf::ui::Sprite* live = sprite.Get()) live->SetAlpha(0.f);
            co_await pf::WaitForSeconds(fTime);
            // Single precision, as the sign was tuned with: the tenth step
            // lands just above 1 and is not shown.
            float value = 0.f;
            // With the default step the sprite stops at about 0.9 after ten waits of 0.04 s, so at
            // least 0.4 s. The step must be above 0, or the value never passes 1 and the row stays
            // on this sprite.
            for (;;) {
                value += fChangeAlpha;
                if (value > 1.f) break;
                if (pf::ui::Sprite* live = sprite.Get()) live->SetAlpha(value);
                co_await pf::WaitForSeconds(fTime);
            }
            co_await pf::NextFrame{};
        }
        if (!gameObject()->ActiveInHierarchy()) co_return;
        HideAll();
    }
}
