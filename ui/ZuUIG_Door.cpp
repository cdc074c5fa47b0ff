#include "ui/ZuUIG_Door.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"

void ZuUIG_Door::PlayStart(float delayCallTime, Callback callback) {
    gameObject()->SetActive(true);
    closing_ = true;
    StartRoutine(CallAfter(delayCallTime, std::move(callback)), "PlayStart");
}

bool ZuUIG_Door::OnBack() { return gameObject()->ActiveInHierarchy(); }

pf::Routine ZuUIG_Door::CallAfter(float seconds, Callback callback) {
    co_await pf::WaitForSeconds(seconds);
    closing_ = false;
    if (callback) callback();
}
