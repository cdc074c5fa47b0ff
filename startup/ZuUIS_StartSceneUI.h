#pragma once
// The start scene's screen: it runs the start-up as a first-in first-out
// queue of steps (ZuUIS_StepBase, each on a named child of the screen) and,
// when the queue is empty, fades out and leaves for the first tutorial or
// the lobby.
//
// - _OnCreate (when the screen's object is created): no fade-in or notch of
//   the base; finds its labels, boxes and progress bar by child name;
//   registers with the UI manager, which takes the children "UIS_Loading",
//   "UIS_MessageBox" and "UIS_FadeInOut" as the start scene's own overlays;
//   copies the notch preference; loads the start texts; makes the SMS plug-in
//   object when the scene gave none.
// - Start (first frame): the UI root, the scene UI and its anchors, a fade-in
//   of the start scene's fade screen, then GameStart.
// - GameStart: with a signed-in session RestoreSession (the nine steps from
//   the version check on, version label untouched); otherwise the full queue
//   of thirteen steps from the logo on, the version label, and the first
//   step.
// - NextStep(type): the end report of a step. A report whose type is not the
//   running step's is stale and changes nothing. Otherwise the next step runs
//   (a step whose child is missing leaves the start-up standing); with the
//   queue empty the fade screen fades out (0.3 s delay, 1.5 s) and
//   FinishStartScene follows when it completes.
// - FinishStartScene: a player without a nickname is new and goes to the
//   first tutorial; others go to the lobby. Then the screen and the start
//   scene's overlays are destroyed.
// - StartRunningGame: the rejoin of a running battle, which the REST error
//   handling asks for while the start scene is loaded.
//
// The steps reach the screen through the p_ accessors. The classes of the
// terms box and the SMS boxes live with their steps; their accessors are
// member templates defaulting to those classes, resolved where the caller
// sees the class (none when the child or its component is missing).
#include <cstdint>
#include <deque>
#include <string>

#include "core/Hooks.h"
#include "platform/engine/Routine.h"
#include "startup/E_STEP_TYPE.h"
#include "startup/ZuUIS_StepBase.h"
#include "ui/ZuUIScene.h"

namespace pf {
class TextAsset;
namespace ui {
class Label;
class Slider;
} // namespace ui
} // namespace pf
class ZuUIS_AccessTerms;
class ZuUIS_MobTechLoginBox_SelectBox;
class ZuUIS_MobTechLoginBox_InputSMSBox;

class ZuUIS_StartSceneUI : public ZuUIScene, public dw::IStartScreen {
public:
    // The child objects the screen and its steps are found on.
    static constexpr const char* kStateLabel = "State_Label";
    static constexpr const char* kAccessTerms = "UIS_AccessTerms";
    static constexpr const char* kSelectBox = "UIS_MobTechLoginBox_SelectBox";
    static constexpr const char* kInputSMSBox = "UIS_MobTechLoginBox_InputSMSBox";
    static constexpr const char* kProgressBar = "ProgressBar";
    static constexpr const char* kProgressLabel = "Progress_Label";
    static constexpr const char* kDownMessageLabel = "DownMessage_Label";
    static constexpr const char* kGameVersionLabel = "GameVersion_Label";
    static constexpr const char* kMobtechResource = "PluginObject/MobTechManager";

    // A step of the start-up: the child of the screen that carries it and
    // the registered name of its class. The scene is built with one child per
    // entry (StartSceneBuild.h), the class's component added by that name.
    struct StepChild {
        const char* childName;
        const char* className;
    };
    // The full queue, in order.
    static constexpr StepChild kFullQueue[] = {
        {"Step_Logo", "ZuUIS_Step_Logo"},
        {"Step_VersionCheck", "ZuUIS_Step_VersionCheck"},
        {"Step_DetermineServer", "ZuUIS_Step_DetermineServer"},
        {"Step_IntializePlugin", "ZuUIS_Step_InitalizePlugin"},
        {"Step_InitMobtech", "ZuUIS_Step_InitMobtech"},
        {"Step_LoginRequest", "ZuUIS_Step_Login"},
        {"Step_TermsAgree", "ZuUIS_Step_TermsAgree"},
        {"Step_ResourceDown", "ZuUIS_Step_ResourceDown"},
        {"Step_GameTextLoad", "ZuUIS_Step_GameTextLoad"},
        {"Step_GameDBLoad", "ZuUIS_Step_GameDBLoad"},
        {"Step_PromotionInfoLoad", "ZuUIS_Step_PromotionInfoLoad"},
        {"Step_ScenarioRequest", "ZuUIS_Step_ScenarioRequest"},
        {"Step_Push", "ZuUIS_Step_Push"},
    };
    // With a signed-in session: the children of the shorter queue, in order.
    static constexpr const char* kSignedInQueue[] = {
        "Step_VersionCheck", "Step_DetermineServer",   "Step_InitMobtech",       "Step_LoginRequest", "Step_TermsAgree",
        "Step_GameDBLoad",   "Step_PromotionInfoLoad", "Step_ScenarioRequest",   "Step_Push",
    };

    // The step component on the named child of the screen; none (logged)
    // when the child or its step is missing.
    ZuUIS_StepBase* FindStep(const char* childName);

    void GameStart() override;
    void RestoreSession();
    void ChangeGameVersion();
    void NextStep(E_STEP_TYPE eEndType);
    void ChangeStateUI(const std::string& lblState);
    void StartRunningGame();
    void FinishStartScene();
    void SetUserNaviSetting(bool isNewAccount);
    void LoadTutorial();

    // Both the UI manager's start-scene back key and the screen base's reach
    // the current step's.
    bool OnBack() override { return ZuUIScene::OnBack(); }

    void Start() override;

    // --- what the steps read ---
    template <class T = ZuUIS_AccessTerms>
    T* p_accessTerms() const {
        return ComponentOf<T>(_accessTerms);
    }
    template <class T = ZuUIS_MobTechLoginBox_SelectBox>
    T* p_mobtechLogin_SelectBox() const {
        return ComponentOf<T>(_mobtechLogin_SelectBox);
    }
    template <class T = ZuUIS_MobTechLoginBox_InputSMSBox>
    T* p_mobtechLogin_InputSMSBox() const {
        return ComponentOf<T>(_mobtechLogin_InputSMSBox);
    }
    // The two sign-in boxes of the start screen the UI manager holds now; none
    // while no start screen is loaded (the login and the version check run
    // them from steps that outlive a scene change).
    static ZuUIS_MobTechLoginBox_SelectBox* CurrentSelectBox();
    static ZuUIS_MobTechLoginBox_InputSMSBox* CurrentInputSMSBox();
    ZuUIS_StepBase* p_curStep() const { return _curStep.Get(); }
    pf::ui::Slider* p_pro() const { return _pro.Get(); }
    pf::ui::Label* p_lblProgess() const { return _lblProgess.Get(); }
    pf::ui::Label* p_lblDownMessage() const { return _lblDownMessage.Get(); }
    pf::ui::Label* p_lblState() const { return _lblState.Get(); }
    pf::SceneObject* p_mobtechObj() const { return _mobtechObj.Get(); }
    // The steps still waiting, first to run first.
    const std::deque<pf::Ref<ZuUIS_StepBase>>& p_stepQueue() const { return _stepQueue; }

    // Set by the scene before the screen is created.
    pf::Ref<pf::TextAsset> _startGameText;
    pf::Ref<pf::SceneObject> _mobtechObj;

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART /*iPartType*/) override {}
    void _CloseScene() override {}
    bool _OnBack() override;

private:
    template <class T>
    static T* ComponentOf(const pf::Ref<pf::SceneObject>& object) {
        pf::SceneObject* found = object.Get();
        return found ? found->template GetComponent<T>() : nullptr;
    }
    // Clears the current step and the queue, then queues the steps on the
    // named children in order.
    template <class Names>
    void FillQueue(const Names& childNames);
    pf::Routine RunningGameRoutine();

    std::deque<pf::Ref<ZuUIS_StepBase>> _stepQueue;
    pf::Ref<ZuUIS_StepBase> _curStep;
    pf::Ref<pf::ui::Label> _lblState;
    pf::Ref<pf::SceneObject> _accessTerms;
    pf::Ref<pf::SceneObject> _mobtechLogin_SelectBox;
    pf::Ref<pf::SceneObject> _mobtechLogin_InputSMSBox;
    pf::Ref<pf::ui::Slider> _pro;
    pf::Ref<pf::ui::Label> _lblProgess;
    pf::Ref<pf::ui::Label> _lblDownMessage;
};
