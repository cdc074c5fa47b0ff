// The start scene's step queue, frame by frame on the manual clock: the scene
// is the one the game builds (BuildStartScene), its steps fakes registered
// under the step classes' names, its fade screen a fake that completes after
// its delay and duration of game time.
#include "startup/ZuUIS_StartSceneUI.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "startup/StartSceneBuild.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuUIS_StepBase.h"
#include "ui/ZuUIGlobal.h"

namespace {

using Step = E_STEP_TYPE;

std::vector<std::string> journal;
void Note(std::string what) { journal.push_back(std::move(what)); }

// A step that notes its execution and ends only when the test says so.
class FakeStepBase : public ZuUIS_StepBase {
public:
    void Finish() { End(); }
    bool takesBack = false;
    int executions = 0;
    bool _OnBack() override { return takesBack; }

protected:
    void _Execute() override {
        ++executions;
        Note("run " + gameObject()->Name());
    }
};
template <E_STEP_TYPE T>
class FakeStep : public FakeStepBase {
public:
    E_STEP_TYPE GetStepType() const override { return T; }
};

// The start scene's fade screen: completes after delay + duration of game
// time and notes each fade.
class FakeFade : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::IFadeScreen {
public:
    void FadeIn(float delay, float duration, Callback next) override { Play("in", delay, duration, std::move(next)); }
    void FadeOut(float delay, float duration, Callback next) override {
        Play("out", delay, duration, std::move(next));
    }
    std::vector<std::string> fades;

private:
    void Play(const std::string& kind, float delay, float duration, Callback next) {
        fades.push_back(kind + " " + std::to_string(delay).substr(0, 3) + " " + std::to_string(duration).substr(0, 3));
        gameObject()->SetActive(true);
        StartRoutine(Run(delay + duration, std::move(next)));
    }
    static pf::Routine Run(float seconds, Callback next) {
        co_await pf::WaitForSeconds(seconds);
        if (next) next();
    }
};

// Under the step class's name, which the scene builder adds by.
template <E_STEP_TYPE T>
void RegisterFake(const char* className) {
    pf::TypeRegistry::Register<FakeStep<T>, ZuUIS_StepBase>(className);
}

class ZuUIS_StartSceneUITest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::TypeRegistry::Clear();
        RegisterFake<Step::Logo>("ZuUIS_Step_Logo");
        RegisterFake<Step::VersionCheck>("ZuUIS_Step_VersionCheck");
        RegisterFake<Step::DetermineServer>("ZuUIS_Step_DetermineServer");
        RegisterFake<Step::IntializePlugin>("ZuUIS_Step_InitalizePlugin");
        RegisterFake<Step::InitMobtech>("ZuUIS_Step_InitMobtech");
        RegisterFake<Step::LoginRequest>("ZuUIS_Step_Login");
        RegisterFake<Step::TermsAgree>("ZuUIS_Step_TermsAgree");
        RegisterFake<Step::ResourceDown>("ZuUIS_Step_ResourceDown");
        RegisterFake<Step::GameTextLoad>("ZuUIS_Step_GameTextLoad");
        RegisterFake<Step::GameDBLoad>("ZuUIS_Step_GameDBLoad");
        RegisterFake<Step::PromotionInfoLoad>("ZuUIS_Step_PromotionInfoLoad");
        RegisterFake<Step::ScenarioRequest>("ZuUIS_Step_ScenarioRequest");
        RegisterFake<Step::Push>("ZuUIS_Step_Push");
        pf::RegisterTemplate("UIS_StartSceneUI", BuildStartScreen, pf::TemplateRoot::UI);
        pf::TypeRegistry::Register<FakeFade>("FakeFade");
        pf::RegisterTemplate("UIG_FadeInOut", [](pf::SceneObject& root) { root.AddComponent<FakeFade>(); },
                             pf::TemplateRoot::UI);
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", BuildStartScene);
        pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(6, "PrologueTutorial", [](pf::Scene&) {});
    }
    void TearDown() override {
        pf::TypeRegistry::Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    void Load() {
        pf::SceneManager::LoadScene(0);
        Frames(1);
        ASSERT_NE(screen(), nullptr);
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    ZuUIS_StartSceneUI* screen() { return ZuUIManager::Instance().p_startUI(); }
    FakeStepBase* step(const char* child) { return dynamic_cast<FakeStepBase*>(screen()->FindStep(child)); }
    FakeStepBase* current() { return dynamic_cast<FakeStepBase*>(screen()->p_curStep()); }
    FakeFade* fade() { return ZuUIManager::Instance().p_s_fadeInOut<FakeFade>(); }
    int activeScene() { return engine.ActiveScene() ? engine.ActiveScene()->BuildIndex() : -1; }

    pf::Engine engine;
};

TEST_F(ZuUIS_StartSceneUITest, RunsTheFullQueueOneStepAtATimeInOrder) {
    Load();
    std::vector<std::string> expected;
    for (const auto& entry : ZuUIS_StartSceneUI::kFullQueue) expected.push_back(std::string("run ") + entry.childName);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(journal.size(), i + 1) << "one step at a time";
        ASSERT_NE(current(), nullptr);
        EXPECT_TRUE(current()->gameObject()->ActiveSelf()) << "shown while it runs";
        FakeStepBase* running = current();
        running->Finish();
        EXPECT_FALSE(running->gameObject()->ActiveSelf()) << "hidden once it ended";
    }
    EXPECT_EQ(journal, expected);
}

} // namespace
