#include "tutorial/TutorialRegistration.h"

#include "core/Hooks.h"
#include "tutorial/ZuTutorialManager.h"

void RegisterTutorial() {
    dw::CoreHooks::Get().tutorialUpdate = [] { ZuTutorialManager::Instance().Update(); };

    // --- BackKeyControl ---
    dw::CoreHooks::Get().tutorialBackLock = [] { return ZuTutorialManager::Instance().IsOnBackLock(); };
}
