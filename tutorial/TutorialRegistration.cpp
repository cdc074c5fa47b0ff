#include "tutorial/TutorialRegistration.h"

#include <memory>
#include <string>

#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/facade/BattleTutorial.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "tutorial/TutorialBattleGuide.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/ZuTutorialOpening.h"

namespace {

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

    // --- The battle: the tutorial's code and step, which the join and rejoin replies set, the
    // running mark a real match clears, the battle tutorial's state, its guidance and scripted battle ---
    dw::SetRole<dw::BattleTutorial>(std::make_unique<TutorialBattleGuide>());
}
