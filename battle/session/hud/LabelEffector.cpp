/*
 * Texts wait in one queue, and a show round hands them to hidden labels in list order. The isDone_
 * flag keeps rounds apart: a call that arrives during a round waits for the flag and then tries to
 * start its own. The entry component on a label's object runs the rise and hides the object at the
 * end, which frees the label again.
 */
#include "battle/session/hud/LabelEffector.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"

void LabelEffectorEntry::MoveY(float duration, float movePosY, bool /*isDeactive*/, std::function<void()> callback) {
    gameObject()->SetActive(true);
    // The object may be gone when the tween completes, so the lambda holds a Ref and tests it
    // after the callback, which could itself destroy the object.
    pf::Ref<pf::SceneObject> self(gameObject());
    pf::tween::DOLocalMoveY(transform(), movePosY, duration, true)->OnComplete([self, callback = std::move(callback)] {
        if (callback) callback();
        if (self) self->SetActive(false);
    });
}

void LabelEffector::ShowText(const std::string& damage, std::function<void()> callback) {
    if (!gameObject()->ActiveInHierarchy()) return;
    contents_.push_back(damage);
    if (isDone_) StartRoutine(ShowLabel(std::move(callback)));
    else StartRoutine(WaitAndShow(std::move(callback)));
}

bool LabelEffector::IsExistUsableLabel() const {
    for (const auto& label : labels)
        if (label && !label->gameObject()->ActiveSelf()) return true;
    return false;
}

pf::Routine LabelEffector::WaitAndShow(std::function<void()> callback) {
    co_await pf::WaitUntil([this] { return isDone_; });
    StartRoutine(ShowLabel(std::move(callback)));
}

pf::Routine LabelEffector::ShowLabel(std::function<void()> callback) {
    // Several waiting calls can wake for the same free moment; one takes the flag and the rest end
    // here, leaving any queued texts to the running round or its follow-up.
    if (!isDone_ || contents_.empty()) co_return;
    isDone_ = false;
    co_await pf::WaitUntil([this] { return IsExistUsableLabel(); });
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) co_await pf::WaitForSeconds(showInterval);
        pf::ui::Label* label = labels[i].Get();
        if (!label) {
            ZuLogger::LogWarning(pf::Format("[BossLabelEffector.ShowLabel] label{0} is null", i));
            continue;
        }
        if (label->gameObject()->ActiveSelf()) {
            ZuLogger::LogWarning(pf::Format("[BossLabelEffector.ShowLabel] label{0} is moving", i));
            continue;
        }
        // The walk goes on with an empty queue, so five labels at the default 0.2 s interval hold
        // the flag for at least 0.8 s.
        if (contents_.empty()) continue;
        label->SetText(contents_.front());
        contents_.pop_front();
        label->SetDepth(50);
        label->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        label->gameObject()->SetActive(true);
        LabelEffectorEntry* entry = label->gameObject()->GetComponent<LabelEffectorEntry>();
        if (!entry) entry = label->gameObject()->AddComponent<LabelEffectorEntry>();
        entry->MoveY(moveDuration, movePostionY, false, callback);
    }
    isDone_ = true;
    if (!contents_.empty()) {
        co_await pf::WaitForSeconds(showInterval);
        StartRoutine(ShowLabel(std::move(callback)));
    }
}
