#include "tutorial/TutorialRegistration.h"

#include <memory>
#include <string>

#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/facade/BattleTutorial.h"
#include "core/app/CoreTutorial.h"
#include "core/app/Roles.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "tutorial/TutorialBattleGuide.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/ZuTutorialOpening.h"
#include "tutorial/manager/TutorialUITemplates.h"
#include "tutorial/manager/ZuTutorialUI.h"
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"
#include "tutorial/manager/ZuUIT_FadeInOut.h"
#include "tutorial/prologue/Tutorial_Voice_Manager.h"
#include "tutorial/prologue/ZuOpeningSceneEvent.h"
#include "tutorial/prologue/ZuTutorialOpening_Scene02.h"
#include "tutorial/prologue/ZuTutorialUI_Prologue.h"
#include "tutorial/scenario/ScenarioRegistration.h"
#include "tutorial/scripted/battle/ZuTutorialUI_Advanced.h"
#include "tutorial/scripted/battle/ZuTutorialUI_Advanced_FirstClass.h"
#include "tutorial/scripted/battle/ZuTutorialUI_Advanced_SecondClass.h"
#include "tutorial/scripted/ScriptedTutorials.h"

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

// The tutorial manager as the core, the start scene and the player state
// reach it.
class TutorialCoreManager final : public dw::CoreTutorial {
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
    void ResetForDeletedAccount() override {
        ZuTutorialManager& tutorial = ZuTutorialManager::Instance();
        tutorial.ResetDB();
        tutorial.finishLoginOpenEvent = false;
    }
};

} // namespace

void RegisterTutorial() {
    dw::SetRole<dw::CoreTutorial>(std::make_unique<TutorialCoreManager>());

    // --- ZuUIManager and the prologue: the opening cut-scene, its scenes' relay and warning texts ---
    pf::TypeRegistry::Register<ZuTutorialOpening, pf::ScriptBehaviour>("ZuTutorialOpening");
    RegisterOpeningSceneEvent();
    RegisterTutorialOpeningScene02();
    pf::RegisterTemplate("Tutorial_Opening", &ZuTutorialOpening::BuildTemplate);

    // --- IngameClient: the tutorial's socket error box and its codes' names ---
    dw::SetRole<dw::ConnectionTutorial>(std::make_unique<TutorialConnectionState>());

    // --- The battle: the tutorial's code and step, which the join and rejoin replies set, the
    // running mark a real match clears, the battle tutorial's state, its guidance and scripted battle ---
    dw::SetRole<dw::BattleTutorial>(std::make_unique<TutorialBattleGuide>());

    // --- The scenario player: its methods, components and the loader the battle reads ---
    RegisterScenario();

    // --- The scripted tutorials' base, dimmer, dialogue box and fade overlay, and the shared parts
    // the base makes under a tutorial on first use ---
    pf::TypeRegistry::Register<ZuTutorialUI>("ZuTutorialUI");
    pf::TypeRegistry::Register<ZuTutorialUI_TouchBackBG>("ZuTutorialUI_TouchBackBG");
    pf::TypeRegistry::Register<ZuTutorialUI_Dialogue>("ZuTutorialUI_Dialogue");
    pf::TypeRegistry::Register<ZuUIT_FadeInOut>("ZuUIT_FadeInOut");
    pf::RegisterTemplate("TutorialUI_TouchBackBG", &TutorialUITemplates::BuildTouchBackBG, pf::TemplateRoot::UI);
    pf::RegisterTemplate("TutorialUI_Dialogue", &TutorialUITemplates::BuildDialogue, pf::TemplateRoot::UI);
    pf::RegisterTemplate("TutorialUI_DialogueInGame", &TutorialUITemplates::BuildDialogueInGame, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UIT_FadeInOut", &TutorialUITemplates::BuildFadeInOut, pf::TemplateRoot::UI);
    pf::RegisterTemplate("TutorialUI_Cursor", &TutorialUITemplates::BuildCursor, pf::TemplateRoot::UI);
    pf::RegisterTemplate("TutorialUI_GuideArrow", &TutorialUITemplates::BuildGuideArrow, pf::TemplateRoot::UI);

    // --- The prologue: its voice-over, whose scenes the cut-scene's animations start by name ---
    RegisterTutorialVoiceManager();

    // --- The prologue: its guided first battle, the template the manager places in its scene ---
    pf::TypeRegistry::Register<ZuTutorialUI_Prologue>("ZuTutorialUI_Prologue");
    pf::RegisterTemplate("TutorialUI_Prologue", ZuTutorialUI_Prologue::BuildTemplate, pf::TemplateRoot::UI);

    // --- The class battle tutorials: the templates the manager places in a tutorial match ---
    pf::TypeRegistry::Register<ZuTutorialUI_Advanced, ZuTutorialUI>("ZuTutorialUI_Advanced");
    pf::TypeRegistry::Register<ZuTutorialUI_Advanced_FirstClass, ZuTutorialUI_Advanced>(
        "ZuTutorialUI_Advanced_FirstClass");
    pf::TypeRegistry::Register<ZuTutorialUI_Advanced_SecondClass, ZuTutorialUI_Advanced>(
        "ZuTutorialUI_Advanced_SecondClass");
    pf::RegisterTemplate("TutorialUI_Advanced_FirstClass", ZuTutorialUI_Advanced_FirstClass::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate("TutorialUI_Advanced_SecondClass", ZuTutorialUI_Advanced_SecondClass::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- The lobby's scripted tutorials: research, the class battle guides, the expedition,
    // nickname-ticket and combat-training guides, and the lobby screens' role they need ---
    RegisterScriptedLobbyTutorials();
}
