#include "tutorial/TutorialRegistration.h"

#include "core/Hooks.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/ZuTutorialOpening.h"

void RegisterTutorial() {
    dw::CoreHooks::Get().tutorialUpdate = [] { ZuTutorialManager::Instance().Update(); };

    // --- ZuUIManager: the back-key lock and the opening cut-scene ---
    dw::CoreHooks::Get().tutorialIsOnBackLock = [] { return ZuTutorialManager::Instance().IsOnBackLock(); };
    pf::TypeRegistry::Register<ZuTutorialOpening>("ZuTutorialOpening");
    pf::RegisterTemplate("Tutorial_Opening", [](pf::SceneObject& root) { root.AddComponent<ZuTutorialOpening>(); });

    // --- ZuPlayerInfo: the end of the login-time lobby events ---
    dw::CoreHooks::Get().tutorialFinishLoginOpenEvent = [] { ZuTutorialManager::Instance().finishLoginOpenEvent = true; };
}
