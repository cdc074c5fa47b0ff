/*
 * Keeps the warning box pulsing by a chain of tweens: NextMove starts one, and its completion
 * calls NextMove again for the opposite move. OnEnable cuts any earlier chain and starts a new
 * one, while the two setters only write text and do not touch the pulse.
 */
#include "battle/presentation/widgets/WarningNotiBoxEffect.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"

void WarningNotiBoxEffect::Awake() {
    ComponentInstance<WarningNotiBoxEffect>::Awake();
    TakeParts();
}

void WarningNotiBoxEffect::TakeParts() {
    tNotiMapBox = pf::Ref<pf::Transform>(transform());
    // A child that is missing leaves an empty reference, and the setters then do nothing.
    const auto label = [this](const char* name) {
        pf::SceneObject* found = ZuObjectFinder::FindChild(gameObject(), name);
        return pf::Ref<pf::ui::Label>(found ? found->GetComponent<pf::ui::Label>() : nullptr);
    };
    lbNotiMapInfo1 = label("Label1");
    lbNotiMapInfo2 = label("Label2");
}

void WarningNotiBoxEffect::OnEnable() {
    // Without the kill, the old tween's completion would carry on its own chain beside the new
    // one.
    if (pf::Transform* box = tNotiMapBox.Get()) pf::tween::DOKill(box);
    NextMove();
}

void WarningNotiBoxEffect::NextMove() {
    pf::Transform* box = tNotiMapBox.Get();
    if (!box) return;
    // The box may be removed while its transform lives on: the next move
    // asks for the component anew.
    const pf::Ref<WarningNotiBoxEffect> self(this);
    const auto next = [self] {
        if (WarningNotiBoxEffect* live = self.Get()) live->NextMove();
    };
    if (!isNotiBox_Scale_Up) {
        // Flipped before the tween runs, so a box disabled halfway through the shrink begins with
        // the delayed growth when enabled again.
        isNotiBox_Scale_Up = true;
        pf::tween::DOScale(box, kShrinkScale, kShrinkSeconds)->OnComplete(next);
    } else {
        isNotiBox_Scale_Up = false;
        pf::tween::DOScale(box, kGrowScale, kGrowSeconds)->SetDelay(kGrowDelay)->OnComplete(next);
    }
}

void WarningNotiBoxEffect::SetNotiMapInfoLabel(const std::string& text) {
    if (pf::ui::Label* label = lbNotiMapInfo1.Get()) label->SetText(text);
}

void WarningNotiBoxEffect::SetNotiMapInfoLabel2(const std::string& text) {
    if (pf::ui::Label* label = lbNotiMapInfo2.Get()) label->SetText(text);
}
