#pragma once
// A scripted tutorial placed and started by the real tutorial manager, with
// the shared parts built from their registered templates, on the manual
// clock. The tutorial's first step comes from `awake`, which runs as the
// tutorial's _Awake.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Panel.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/TempDir.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/manager/ZuTutorialUI.h"
#include "platform/ui/UiTypes.h"
#include "ui/UiRegistration.h"
#include "ui/base/UiSound.h"

namespace scripted {

class ScriptedTutorial;
inline std::function<void(ScriptedTutorial&)>& AwakeScript() {
    static std::function<void(ScriptedTutorial&)> script;
    return script;
}

class ScriptedTutorial : public ZuTutorialUI {
public:
    void _Awake() override {
        if (AwakeScript()) AwakeScript()(*this);
    }
    using ZuTutorialUI::_AllHide;
};

// Key 3 has a step root with "Step1" and "Step2" (holding "Card"); key 2's
// template has no step root and no steps.
constexpr int kWithSteps = 3;
constexpr int kWithoutSteps = 2;

class ScriptedTutorialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetPersistentDataPath(dir.path());
        pf::SetLogEcho(false);
        pf::PlayerPrefs::DeleteAll();
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        for (auto scene : {ZuE_GAMESCENE_TYPE::LobbyScene, ZuE_GAMESCENE_TYPE::Ingame})
            pf::SceneManager::RegisterScene(static_cast<int>(scene), PfEnumTable(scene).ToString(scene),
                                            [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        // Templates of earlier tests are gone: a real one registered before would be found first.
        pf::Resources::ResetForTests();
        AwakeScript() = nullptr;
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE) { ++sounds; });
        pf::ui::RegisterUiTypes();
        RegisterUi();
        pf::TypeRegistry::Register<ScriptedTutorial, ZuTutorialUI>("ScriptedTutorial");
        pf::RegisterTemplate(
            "TutorialUI_Prologue",
            [](pf::SceneObject& root) {
                root.AddComponent<pf::ui::Panel>();
                pf::SceneObject* steps = pf::CreateChild(root, "StepObject", pf::TemplateRoot::UI);
                pf::CreateChild(*steps, "Step1", pf::TemplateRoot::UI)->SetActive(false);
                pf::SceneObject* second = pf::CreateChild(*steps, "Step2", pf::TemplateRoot::UI);
                pf::CreateChild(*second, "Card", pf::TemplateRoot::UI);
                second->SetActive(false);
                root.AddComponent<ScriptedTutorial>();
            },
            pf::TemplateRoot::UI);
        pf::RegisterTemplate(
            "TutorialUI_Research",
            [](pf::SceneObject& root) {
                root.AddComponent<pf::ui::Panel>();
                root.AddComponent<ScriptedTutorial>();
            },
            pf::TemplateRoot::UI);
        // Key 4 has a real template; a probe stands in for it where a test needs a plain tutorial without
        // the back-key lock.
        pf::RegisterTemplate(
            "TutorialUI_Advanced_FirstClass",
            [](pf::SceneObject& root) {
                root.AddComponent<pf::ui::Panel>();
                root.AddComponent<ScriptedTutorial>();
            },
            pf::TemplateRoot::UI);
        // After the test's templates: registered first, they stand in for the real ones a load would find.
        RegisterTutorial();
        auto& resources = dwtest::CoreRoles().Resources();
        resources.loadTemplateAsset = [](const std::string& name) { return pf::Resources::Load<pf::Template>(name); };
        resources.loadInstantiate = [this](const std::string& name) -> pf::SceneObject* {
            if (missing == name) return nullptr;
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        resources.loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            textureNames.push_back(name);
            return face;
        };
        logs = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            if (type == pf::LogType::Error) errors.push_back(text);
            if (type == pf::LogType::Warning) warnings.push_back(text);
        });
        ZuGlobalObject::EnsureHost();
        GoTo(ZuE_GAMESCENE_TYPE::LobbyScene);
        manager().Initialize();
    }
    void TearDown() override {
        pf::RemoveLogHandler(logs);
        AwakeScript() = nullptr;
        manager().Initialize();
        pf::PlayerPrefs::DeleteAll();
        dwtest::CoreRoles().Reset();
        dw::SetUiSoundPlayerForTests(nullptr);
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    static ZuTutorialManager& manager() { return ZuTutorialManager::Instance(); }
    void Frames(int count = 1, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }
    void GoTo(ZuE_GAMESCENE_TYPE scene) {
        ZuGameManager::Instance().ChangeScene(scene);
        for (int i = 0; i < 50 && ZuGameManager::Instance().p_currentGameScene() != scene; ++i) Frames(1);
        ASSERT_EQ(ZuGameManager::Instance().p_currentGameScene(), scene);
        uiRoot = pf::SceneObject::Create("UI_Root");
        ZuUIManager::Instance().set_p_goUIRoot(uiRoot);
    }
    // Places and starts the tutorial of the key, as the manager's search does.
    ScriptedTutorial* Start(int key) {
        const auto tutorial = manager().GetTutorial(key);
        if (!tutorial || !manager().Run(tutorial)) return nullptr;
        return dynamic_cast<ScriptedTutorial*>(tutorial->p_tutorialUI());
    }
    // A screen element under the UI root.
    pf::SceneObject* Element(const std::string& name, pf::SceneObject* parent = nullptr) {
        pf::SceneObject* object = pf::SceneObject::CreateUI(name);
        object->transform()->SetParent((parent ? parent : uiRoot)->transform(), false);
        return object;
    }
    static bool Active(const pf::SceneObject* object) { return object && object->ActiveInHierarchy(); }

    dwtest::TempDir dir;
    pf::Engine engine;
    pf::LogHandlerId logs{};
    pf::SceneObject* uiRoot = nullptr;
    // What the face loads give; a test makes it after its last scene change,
    // which unloads unused assets.
    pf::Texture2D* face = nullptr;
    std::vector<std::string> textureNames;
    std::string missing;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int sounds = 0;
};

} // namespace scripted
