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
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/app/ZuObjectFinder.h"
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
#include "startup/StartupRegistration.h"
#include "startup/ZuUIS_StartSceneUI.h"
#include "startup/ZuUIS_StepBase.h"
#include "platform/ui/KitTweens.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_FadeInOut.h"
#include "tests/support/RecordingMessageBox.h"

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

// The game's scene numbers: the start scene, the lobby, the first tutorial.
constexpr int kStartScene = 0;
constexpr int kLobbyScene = 1;
constexpr int kTutorialScene = 6;

class StartSceneFixture {
public:
    // Fakes registered under the step classes' names for every step not in
    // `leaveOut` (a left-out step has no class: its child carries none), and
    // the fake box unless the real one is wanted. Nothing of the start-up's
    // own registration.
    void RegisterStartScene(const std::set<std::string>& leaveOut = {}, bool fakeBox = true) {
        Begin(fakeBox);
        for (const auto& entry : ZuUIS_StartSceneUI::kFullQueue)
            if (!leaveOut.count(entry.className)) RegisterFake(entry.className);
        pf::RegisterTemplate("UIS_StartSceneUI", BuildStartScreen, pf::TemplateRoot::UI);
    }
    // The start-up's own registration (RegisterStartup: its slots, its box,
    // its steps); once the scene is built (LoadStartScene) every step not in
    // `keepReal` is replaced by a fake on its child, before the first frame
    // starts the queue.
    void RegisterRealStartScene(const std::set<std::string>& keepReal = {}, bool fakeBox = true) {
        Begin(fakeBox);
        RegisterStartup();
        swapKeeping_ = keepReal;
        swap_ = true;
    }
    // The scene is built at once (no frame runs); its Start comes with the
    // next frame.
    void LoadStartScene() {
        pf::SceneManager::LoadScene(kStartScene);
        if (!swap_ || !screen()) return;
        for (const auto& entry : ZuUIS_StartSceneUI::kFullQueue) {
            if (swapKeeping_.count(entry.className)) continue;
            pf::SceneObject* child = ZuObjectFinder::FindChild(screen()->gameObject(), entry.childName);
            if (!child) continue;
            if (auto* real = child->GetComponent<ZuUIS_StepBase>()) pf::DestroyImmediate(real);
            AddFake(*child, entry.className);
        }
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
    RecordingMessageBox* box() const { return ZuUIManager::Instance().p_s_messageBox<RecordingMessageBox>(); }
    static int ActiveScene() {
        pf::Scene* active = pf::SceneManager::GetActiveScene();
        return active ? active->BuildIndex() : -1;
    }

private:
    void Begin(bool fakeBox) {
        StepJournal().clear();
        swap_ = false;
        swapKeeping_.clear();
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::TypeRegistry::Clear();
        pf::Resources::ResetForTests();
        RegisterUi();
        // First: a template name answers with its first registration.
        if (fakeBox)
            pf::RegisterTemplate(
                "UIS_MessageBox", [](pf::SceneObject& root) { root.AddComponent<RecordingMessageBox>(); },
                pf::TemplateRoot::UI);
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(kStartScene, "StartScene", BuildStartScene);
        pf::SceneManager::RegisterScene(kLobbyScene, "LobbyScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(kTutorialScene, "PrologueTutorial", [](pf::Scene&) {});
    }
    // Each step class's fake, by the class's name.
    template <class F>
    static void ForFake(const std::string& className, F&& use) {
        using T = E_STEP_TYPE;
        if (className == "ZuUIS_Step_Logo") use(static_cast<FakeStep<T::Logo>*>(nullptr));
        if (className == "ZuUIS_Step_VersionCheck") use(static_cast<FakeStep<T::VersionCheck>*>(nullptr));
        if (className == "ZuUIS_Step_DetermineServer") use(static_cast<FakeStep<T::DetermineServer>*>(nullptr));
        if (className == "ZuUIS_Step_InitalizePlugin") use(static_cast<FakeStep<T::IntializePlugin>*>(nullptr));
        if (className == "ZuUIS_Step_InitMobtech") use(static_cast<FakeStep<T::InitMobtech>*>(nullptr));
        if (className == "ZuUIS_Step_Login") use(static_cast<FakeStep<T::LoginRequest>*>(nullptr));
        if (className == "ZuUIS_Step_TermsAgree") use(static_cast<FakeStep<T::TermsAgree>*>(nullptr));
        if (className == "ZuUIS_Step_ResourceDown") use(static_cast<FakeStep<T::ResourceDown>*>(nullptr));
        if (className == "ZuUIS_Step_GameTextLoad") use(static_cast<FakeStep<T::GameTextLoad>*>(nullptr));
        if (className == "ZuUIS_Step_GameDBLoad") use(static_cast<FakeStep<T::GameDBLoad>*>(nullptr));
        if (className == "ZuUIS_Step_PromotionInfoLoad") use(static_cast<FakeStep<T::PromotionInfoLoad>*>(nullptr));
        if (className == "ZuUIS_Step_ScenarioRequest") use(static_cast<FakeStep<T::ScenarioRequest>*>(nullptr));
        if (className == "ZuUIS_Step_Push") use(static_cast<FakeStep<T::Push>*>(nullptr));
    }
    static void RegisterFake(const std::string& className) {
        ForFake(className, [&](auto* tag) {
            using F = std::remove_pointer_t<decltype(tag)>;
            pf::TypeRegistry::Register<F, ZuUIS_StepBase>(className);
        });
    }
    static void AddFake(pf::SceneObject& child, const std::string& className) {
        ForFake(className, [&](auto* tag) {
            using F = std::remove_pointer_t<decltype(tag)>;
            child.AddComponent<F>();
        });
    }

    bool swap_ = false;
    std::set<std::string> swapKeeping_;
};

} // namespace dwtest
