#include "tutorial/ZuTutorialManager.h"

#include "core/app/ZuGlobalObject.h"
#include "platform/engine/Wait.h"

void ZuTutorialManager::Update() {
    if (searching_ || tutorials_.empty()) return;
    ZuGlobalObject* host = ZuGlobalObject::Instance();
    if (!host) return;
    searching_ = true;
    ++searchCount_;
    if (!host->StartRoutine(Search(), "TutorialSearch")) searching_ = false;
}

pf::Routine ZuTutorialManager::Search() {
    // One pass a frame; the tutorial subsystem decides what a pass finds.
    co_await pf::NextFrame{};
    Instance().searching_ = false;
}
