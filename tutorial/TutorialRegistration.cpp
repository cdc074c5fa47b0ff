#include "tutorial/TutorialRegistration.h"

#include <memory>
#include <string>

#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/session/hud/IngameHudHooks.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/ZuTutorialOpening.h"

namespace {

// The tutorial's state as the battle reads and sets it.
class TutorialBattleState final : public dw::BattleTutorial {
public:
    int Code() const override { return static_cast<int>(ZuTutorialManager::Instance().p_TutorialCode); }
    void Set(int code, bool cleared) override {
        ZuTutorialManager& tutorial = ZuTutorialManager::Instance();
        tutorial.p_TutorialCode = static_cast<ZuE_TUTORIAL_CODE>(code);
        tutorial.ingameTutorialClear = cleared;
    }
    void SetTutorialStep(int step) override { ZuTutorialManager::Instance().p_TutorialStep = step; }
    void ClearRunning() override { ZuTutorialManager::Instance().isTutorial = false; }
};

// The tutorial's state as the battle client reads it.
class TutorialConnectionState final : public dw::ConnectionTutorial {
public:
    bool Running() override { return ZuTutorialManager::Instance().isTutorial; }
    std::string CodeName(int code) override {
        const auto value = static_cast<ZuE_TUTORIAL_CODE>(code);
        return PfEnumTable(value).ToString(value);
    }
};

} // namespace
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
    dw::SetRole<dw::ConnectionTutorial>(std::make_unique<TutorialConnectionState>());

    // --- IngameUIManager: leaving the battle scene resets the battle tutorial (battlerest) ---
    dw::IngameHudHooks::Get().tutorialManagerResetBattleTutorial = [] {
        ZuTutorialManager::Instance().ResetBattleTutorial();
    };

    // --- The battle's copy of the tutorial state: the join and rejoin replies set it,
    // the give-up question reads it, a real match clears the running mark ---
    dw::SetRole<dw::BattleTutorial>(std::make_unique<TutorialBattleState>());
    dw::IngameHudHooks::Get().tutorialManagerIngameTutorialClear = [] {
        return ZuTutorialManager::Instance().ingameTutorialClear;
    };
}
