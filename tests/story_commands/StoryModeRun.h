#pragma once
// The story mode's test fixture: the whole engine as the application
// registers it, the resource manager's scripts served from a map, the text
// database's bodies set by the test, a lobby double, and frames stepped on
// the manual clock until what the test waits for shows.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "core/story/ScriptAsset.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/commands/mode/KestoCustomUIController.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "story/commands/mode/ZuCollectionStoryManager.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/commands/mode/ZuLabyrinthStoryManager.h"
#include "story/commands/mode/ZuStoryInfo.h"
#include "story/commands/mode/ZuZovuzaStoryManager.h"
#include "story/engine/Engine.h"
#include "story/engine/IEngineService.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

namespace storymode_test {

using Strings = std::vector<std::string>;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// A service whose start-up fails: the engine cannot start with it.
class StoryModeFailingService : public Kestrova::IEngineService {
public:
    pf::Task<void> InitializeServiceAsync() override {
        throw std::runtime_error("no start today");
        co_return;
    }
    void ResetService() override {}
    void DestroyService() override {}
};

// A story manager that only counts what ZuKestrovaManager asks of it.
struct CountingStoryManager : IZuStoryManager {
    int settings = 0, finished = 0, failed = 0;
    void StartStory(std::shared_ptr<const IZuStoryInfo>, std::function<void()>, bool, ZuStoryVariables) override {}
    void ReturnPreviousTask() override { ++failed; }
    void FinishStory() override { ++finished; }
    void StartSetting() override { ++settings; }
    std::string GetScriptName() const override { return {}; }
    std::string GetBodyText() const override { return {}; }
};

struct StoryLobbyDouble : dw::StoryLobbyScreens {
    int naviHidden = 0;
    std::vector<std::pair<int, int>> passStories;
    std::function<void()> onHide;
    void HideNaviBar() override {
        ++naviHidden;
        if (onHide) onHide();
    }
    void ShowZovuzaPassStory(int episode, int step) override { passStories.emplace_back(episode, step); }
};

class StoryModeTest : public ::testing::Test {
public:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Application::SetPersistentDataPath(data.path());
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            // The game's sound system is not started in these tests.
            if (level == dw::LogLevel::Error && text != "_soundBgm is Null") errors.emplace_back(text);
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
            if (level == dw::LogLevel::Log) infos.emplace_back(text);
        });
        Kestrova::ServiceTable::Clear();
        RegisterStoryEngine();
        pf::canvas::RegisterCanvasTypes();
        RegisterStoryActors();
        RegisterStoryCommands();
        auto& resources = dwtest::CoreRoles().Resources();
        resources.loadAsset = [this](const std::string& name) -> pf::Asset* {
            ++loads[name];
            const auto found = scripts.find(name);
            return found == scripts.end() ? nullptr : ScriptAsset::Create(name, found->second);
        };
        resources.isExistResource = [this](const std::string& name) { return scripts.count(name) > 0; };
        dw::SetRole<dw::StoryLobbyScreens>(&lobby);
        engine.Step(0.1f);
    }
    void TearDown() override {
        // The test's own story managers go before the engine does.
        ZuKestrovaManager::ResetInstanceForTests();
        Kestrova::Engine::Destroy();
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
        Kestrova::ServiceTable::Clear();
        dw::SetRole<dw::StoryLobbyScreens>(static_cast<dw::StoryLobbyScreens*>(nullptr));
        dwtest::CoreRoles().Reset();
        LocalizationDB::localData.clear();
        pf::SceneManager::ClearBuildList();
        ZuFirebase::SetLineView({});
        pf::Application::Reset();
        pf::Input::Reset();
        pf::Time::SetTimeScale(1);
    }

    // The script asset "<name>.kesto" and its body under the key `bodyKey`.
    void AddStory(const std::string& name, const std::string& asset, const std::string& body,
                  const std::string& bodyKey = {}) {
        scripts[name + ".kesto"] = asset;
        LocalizationDB::localData.Set(bodyKey.empty() ? name : bodyKey, body);
    }
    void StartLabyrinth(const std::string& name, bool destroyAtEnd = true,
                        ZuStoryVariables variables = {{"nickName", "Mira"}}) {
        ZuLabyrinthStoryManager::Instance().StartStory(
            std::make_shared<ZuLabyrinthStoryInfo>(name), [this] { ++ended; }, destroyAtEnd, std::move(variables));
    }
    bool Until(const std::function<bool()>& done) { return dwtest::StepUntilReal(engine, done, 10); }
    static bool Waiting() {
        const auto players = Kestrova::Engine::GetAllServices<Kestrova::ScriptPlayer>();
        return !players.empty() && players.front()->IsWaitingForInput;
    }
    static Strings Printed() {
        const auto printers = Kestrova::Engine::GetAllServices<Kestrova::TextPrinterManager>();
        return printers.empty() ? Strings{} : printers.front()->PrintedTexts();
    }
    void Continue() {
        pf::Input::Driver().TapKey(pf::KeyCode::Return);
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    }
    // Continues at every wait until `done` holds.
    bool PlayUntil(const std::function<bool()>& done) {
        for (int line = 0; line < 20 && !done(); ++line) {
            if (!Until([&] { return Waiting() || done(); })) return false;
            if (!done()) Continue();
        }
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        return done();
    }
    bool Logged(const Strings& lines, const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The engine started before the story, with a scene camera and a UI
    // camera of its own, as the story camera will make them.
    void StartEngineWithCameras() {
        bool started = false;
        [](bool& done) -> pf::Task<void> {
            co_await Kestrova::RuntimeInitializer::InitializeAsync();
            done = true;
        }(started)
                              .Forget();
        ASSERT_TRUE(Until([&] { return started; }));
        auto* cameras = Kestrova::Engine::GetService<Kestrova::CameraManager>();
        ASSERT_NE(cameras, nullptr);
        // The story camera makes the engine's scene and UI cameras as it starts.
        engineCamera = cameras->Camera();
        engineUICamera = cameras->UICamera();
        ASSERT_NE(engineCamera, nullptr);
        ASSERT_NE(engineUICamera, nullptr);
    }

    // The client's story UI configuration, so the engine's UI manager makes
    // the story screen from its registered template as the engine starts.
    static void UseClientUIConfiguration() {
        pf::Resources::Register(
            "Kestrova/Configuration/UIConfiguration",
            pf::TextAsset::Create("UIConfiguration",
                                  dwtest::ReadContentFile("Resources/Kestrova/Configuration/UIConfiguration.json")));
    }
    // The story screen the UI manager made under the engine's root.
    static ZovuzaPass::Story::KestoCustomUIController* StoryScreen() {
        pf::SceneObject* root = Kestrova::Engine::RootObject();
        pf::Transform* content = root ? root->transform()->Find("UIContent") : nullptr;
        return content ? content->gameObject()->GetComponent<ZovuzaPass::Story::KestoCustomUIController>() : nullptr;
    }

    // The season-pass road's screens: the message box (a global screen that
    // outlives the road's scene changes), the lobby and story scenes (each
    // lobby load counted) and the box's texts.
    dwtest::RecordingMessageBox* StartSeasonPassRoad() {
        pf::SceneObject* boxObject = pf::SceneObject::Create("UIG_MessageBox");
        pf::DontDestroyOnLoad(boxObject);
        auto* messageBox = boxObject->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, messageBox);
        ZuUIManager::Instance().set_p_s_messageBox(messageBox);
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene",
                                        [this](pf::Scene&) {
                                            ++lobbyLoads;
                                            pf::SceneObject::Create("LobbyRoot");
                                        });
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::ZovuzaStory), "ZovuzaStory",
                                        [](pf::Scene&) { pf::SceneObject::Create("ZovuzaStoryRoot"); });
        LocalizationDB::localData.Set("SB_APS_1", "Play {0}?");
        LocalizationDB::localData.Set("Ismpass/Title/1/1", "The Gate");
        return messageBox;
    }

    pf::Engine engine;
    dwtest::TempDir data;
    Strings errors, warnings, infos;
    std::map<std::string, std::string> scripts;
    std::map<std::string, int> loads;
    StoryLobbyDouble lobby;
    int ended = 0;
    int lobbyLoads = 0;
    pf::Camera* engineCamera = nullptr;
    pf::Camera* engineUICamera = nullptr;
};

// The season-pass road as the lobby starts it: the confirmation box, the
// story scene, and the lobby again at the end (or on a failure).
class ZovuzaStoryTest : public StoryModeTest {
protected:
    void SetUp() override {
        StoryModeTest::SetUp();
        box = StartSeasonPassRoad();
        AddStory("E01S01", "A: one\n@endStory", "Guide: The gate opens.", "Ismpass/Desc/1/1");
    }
    static ZuE_GAMESCENE_TYPE Scene() { return ZuGameManager::Instance().p_currentGameScene(); }

    dwtest::RecordingMessageBox* box = nullptr;
};

} // namespace storymode_test
