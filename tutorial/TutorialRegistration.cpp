#include "tutorial/TutorialRegistration.h"

#include "battle/connection/client/IngameClientHooks.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/session/hud/IngameHudHooks.h"
#include "core/app/CoreTutorial.h"
#include "core/app/Roles.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/ZuTutorialOpening.h"

namespace {

// The tutorial manager as the core, the start scene and the player state
// reach it.
class TutorialCoreManager : public dw::CoreTutorial {
public:
    void Update() override { ZuTutorialManager::Instance().Update(); }
    bool IsOnBackLock() const override { return ZuTutorialManager::Instance().IsOnBackLock(); }
    void ResetForStartScene() override {
        ZuTutorialManager& tutorial = ZuTutorialManager::Instance();
        tutorial.Initialize();
        tutorial.p_TutorialCode = ZuE_TUTORIAL_CODE::None;
    }
    void MarkRunning() override { ZuTutorialManager::Instance().isTutorial = true; }
    void FinishLoginOpenEvent() override { ZuTutorialManager::Instance().finishLoginOpenEvent = true; }
};

} // namespace

void RegisterTutorial() {
    dw::SetRole<dw::CoreTutorial>(std::make_unique<TutorialCoreManager>());

    // --- ZuUIManager: the opening cut-scene ---
    pf::TypeRegistry::Register<ZuTutorialOpening>("ZuTutorialOpening");
    pf::RegisterTemplate("Tutorial_Opening", [](pf::SceneObject& root) { root.AddComponent<ZuTutorialOpening>(); });

    // --- IngameClient: the tutorial's socket error box and its codes' names ---
    auto& battleClient = dw::IngameClientHooks::Get();
    battleClient.tutorialRunning = [] { return ZuTutorialManager::Instance().isTutorial; };
    battleClient.tutorialCodeName = [](int code) {
        const auto value = static_cast<ZuE_TUTORIAL_CODE>(code);
        return PfEnumTable(value).ToString(value);
    };

    // --- IngameUIManager: leaving the battle scene resets the battle tutorial (battlerest) ---
    dw::IngameHudHooks::Get().tutorialManagerResetBattleTutorial = [] {
        ZuTutorialManager::Instance().ResetBattleTutorial();
    };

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
    dw::IngameHudHooks::Get().tutorialManagerIngameTutorialClear = [] {
        return ZuTutorialManager::Instance().ingameTutorialClear;
    };
}
