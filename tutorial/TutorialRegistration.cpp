#include "tutorial/TutorialRegistration.h"

#include <memory>

#include "battle/connection/client/IngameClientHooks.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "tutorial/TutorialBattleGuide.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/ZuTutorialOpening.h"

void RegisterTutorial() {
    dw::CoreHooks::Get().tutorialUpdate = [] { ZuTutorialManager::Instance().Update(); };

    // --- ZuUIManager: the back-key lock and the opening cut-scene ---
    dw::CoreHooks::Get().tutorialIsOnBackLock = [] { return ZuTutorialManager::Instance().IsOnBackLock(); };
    pf::TypeRegistry::Register<ZuTutorialOpening>("ZuTutorialOpening");
    pf::RegisterTemplate("Tutorial_Opening", [](pf::SceneObject& root) { root.AddComponent<ZuTutorialOpening>(); });

    // --- ZuStartSceneObject and ZuUIS_StartSceneUI: the start scene's reset and the first tutorial ---
    dw::CoreHooks::Get().tutorialResetForStartScene = [] {
        ZuTutorialManager& tutorial = ZuTutorialManager::Instance();
        tutorial.Initialize();
        tutorial.p_TutorialCode = ZuE_TUTORIAL_CODE::None;
    };
    dw::CoreHooks::Get().tutorialMarkRunning = [] { ZuTutorialManager::Instance().isTutorial = true; };

    // --- ZuPlayerInfo: the end of the login-time lobby events ---
    dw::CoreHooks::Get().tutorialFinishLoginOpenEvent = [] { ZuTutorialManager::Instance().finishLoginOpenEvent = true; };

    // --- IngameClient: the tutorial's socket error box and its codes' names ---
    auto& battleClient = dw::IngameClientHooks::Get();
    battleClient.tutorialRunning = [] { return ZuTutorialManager::Instance().isTutorial; };
    battleClient.tutorialCodeName = [](int code) {
        const auto value = static_cast<ZuE_TUTORIAL_CODE>(code);
        return PfEnumTable(value).ToString(value);
    };

    // --- The battle screens: the battle tutorial's state, its guidance and scripted battle ---
    dw::SetRole<dw::BattleTutorial>(std::make_unique<TutorialBattleGuide>());

    // --- The battle's copy of the tutorial state: the join and rejoin replies set it,
    // the give-up question reads it ---
    auto& socket = dw::IngameSocketHooks::Get();
    socket.tutorialCode = [] { return static_cast<int>(ZuTutorialManager::Instance().p_TutorialCode); };
    socket.setTutorial = [](int code, bool cleared) {
        ZuTutorialManager::Instance().p_TutorialCode = static_cast<ZuE_TUTORIAL_CODE>(code);
        ZuTutorialManager::Instance().ingameTutorialClear = cleared;
    };
    dw::IngameActionHooks::Get().tutorialManagerSetTutorialStep = [](int step) {
        ZuTutorialManager::Instance().p_TutorialStep = step;
    };
}
