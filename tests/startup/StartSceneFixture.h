#pragma once
// The start scene as the game builds it (BuildStartScene), for tests on the
// manual clock: its steps are fakes registered under the step classes' names
// (each notes its run and ends when the test says so), its message box a fake
// made from the template name the builder uses ("UIS_MessageBox"); the
// loading and fade overlays are the real ones (RegisterUi). The real start-up
// registration is left out unless a test asks for it, so the fakes are what
// the builder finds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Wait.h"
#include "startup/StartSceneBuild.h"
#include "startup/ZuUIS_StartSceneUI.h"
#include "startup/ZuUIS_StepBase.h"
#include "platform/ui/KitTweens.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_FadeInOut.h"

namespace dwtest {

inline std::vector<std::string>& StepJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// Notes "run <child>" when executed; ends when Finish is called.
class FakeStepBase : public ZuUIS_StepBase {
public:
    void Finish() { End(); }
    bool _OnBack() override {
        StepJournal().push_back("back " + gameObject()->Name());
        return takesBack;
    }
    bool takesBack = false;
    int executions = 0;

protected:
    void _Execute() override {
        ++executions;
        StepJournal().push_back("run " + gameObject()->Name());
    }
};
template <E_STEP_TYPE T>
class FakeStep : public FakeStepBase {
public:
    E_STEP_TYPE GetStepType() const override { return T; }
};

// The message box: notes each request.
class FakeBox : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::IMessageBox {
public:
    struct Shown {
        std::string message;
        std::string title;
        bool fromGameText = false;
        ZuE_MESSAGE_BOX_TYPE type = ZuE_MESSAGE_BOX_TYPE::None;
        Callback_MESSAGE_BOX handler;
    };
    void ShowMessage(const std::string& message, const std::string& title, ZuE_MESSAGE_BOX_TYPE type,
                     Callback_MESSAGE_BOX handler) override {
        shown.push_back({message, title, false, type, std::move(handler)});
    }
    void ShowMessageFromGameText(const std::string& key, ZuE_MESSAGE_BOX_TYPE type,
                                 Callback_MESSAGE_BOX handler) override {
        shown.push_back({key, "", true, type, std::move(handler)});
    }
    void ShowMessageFromGameText(const std::string& key, const std::string& titleKey, ZuE_MESSAGE_BOX_TYPE type,
                                 Callback_MESSAGE_BOX handler) override {
        shown.push_back({key, titleKey, true, type, std::move(handler)});
    }
    void ShowCustomMessage(const std::string& message, const std::string& title, const std::string&,
                           const std::string&, ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX handler) override {
        shown.push_back({message, title, false, type, std::move(handler)});
    }
    std::vector<Shown> shown;
};

// The game's scene numbers: the start scene, the lobby, the first tutorial.
constexpr int kStartScene = 0;
constexpr int kLobbyScene = 1;
constexpr int kTutorialScene = 6;

class StartSceneFixture {
public:
    // Fakes for every step whose class name is not in `leaveOut`, and the
    // fake box unless the real one is wanted. A template name answers with
    // its first registration: one made after this (RegisterStartup's) does
    // not replace these.
    void RegisterStartScene(const std::set<std::string>& leaveOut = {}, bool fakeBox = true) {
        StepJournal().clear();
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::TypeRegistry::Clear();
        pf::Resources::ResetForTests();
        Fake<E_STEP_TYPE::Logo>("ZuUIS_Step_Logo", leaveOut);
        Fake<E_STEP_TYPE::VersionCheck>("ZuUIS_Step_VersionCheck", leaveOut);
        Fake<E_STEP_TYPE::DetermineServer>("ZuUIS_Step_DetermineServer", leaveOut);
        Fake<E_STEP_TYPE::IntializePlugin>("ZuUIS_Step_InitalizePlugin", leaveOut);
        Fake<E_STEP_TYPE::InitMobtech>("ZuUIS_Step_InitMobtech", leaveOut);
        Fake<E_STEP_TYPE::LoginRequest>("ZuUIS_Step_Login", leaveOut);
        Fake<E_STEP_TYPE::TermsAgree>("ZuUIS_Step_TermsAgree", leaveOut);
        Fake<E_STEP_TYPE::ResourceDown>("ZuUIS_Step_ResourceDown", leaveOut);
        Fake<E_STEP_TYPE::GameTextLoad>("ZuUIS_Step_GameTextLoad", leaveOut);
        Fake<E_STEP_TYPE::GameDBLoad>("ZuUIS_Step_GameDBLoad", leaveOut);
        Fake<E_STEP_TYPE::PromotionInfoLoad>("ZuUIS_Step_PromotionInfoLoad", leaveOut);
        Fake<E_STEP_TYPE::ScenarioRequest>("ZuUIS_Step_ScenarioRequest", leaveOut);
        Fake<E_STEP_TYPE::Push>("ZuUIS_Step_Push", leaveOut);
        RegisterUi();
        pf::RegisterTemplate("UIS_StartSceneUI", BuildStartScreen, pf::TemplateRoot::UI);
        if (fakeBox)
            pf::RegisterTemplate("UIS_MessageBox", [](pf::SceneObject& root) { root.AddComponent<FakeBox>(); },
                                 pf::TemplateRoot::UI);
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(kStartScene, "StartScene", BuildStartScene);
        pf::SceneManager::RegisterScene(kLobbyScene, "LobbyScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(kTutorialScene, "PrologueTutorial", [](pf::Scene&) {});
    }
    void UnregisterStartScene() {
        pf::TypeRegistry::Clear();
        pf::Resources::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    ZuUIS_StartSceneUI* screen() const { return ZuUIManager::Instance().p_startUI(); }
    FakeStepBase* step(const char* child) const { return dynamic_cast<FakeStepBase*>(screen()->FindStep(child)); }
    FakeStepBase* current() const { return dynamic_cast<FakeStepBase*>(screen()->p_curStep()); }
    ZuUIG_FadeInOut* fade() const { return ZuUIManager::Instance().p_s_fadeInOut<ZuUIG_FadeInOut>(); }
    // The fade overlay's tween: its delay and duration are the last fade's.
    pf::ui::TweenAlpha* fadeTween() const {
        ZuUIG_FadeInOut* overlay = fade();
        return overlay ? overlay->gameObject()->GetComponent<pf::ui::TweenAlpha>() : nullptr;
    }
    FakeBox* box() const { return ZuUIManager::Instance().p_s_messageBox<FakeBox>(); }
    static int ActiveScene() {
        pf::Scene* active = pf::SceneManager::GetActiveScene();
        return active ? active->BuildIndex() : -1;
    }

private:
    template <E_STEP_TYPE T>
    static void Fake(const char* className, const std::set<std::string>& leaveOut) {
        if (!leaveOut.count(className)) pf::TypeRegistry::Register<FakeStep<T>, ZuUIS_StepBase>(className);
    }
};

} // namespace dwtest
