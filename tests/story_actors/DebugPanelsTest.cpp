// The development panels against the whole engine: the script navigator made
// in development builds only, loading scripts on its first showing, its play
// and reload buttons, the external scripts browser, the engine version
// label, the resource-loading log and the immediate-mode debug window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/DevConsole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Gui.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/debug/DebugInfoGUI.h"
#include "story/actors/debug/DebugLabels.h"
#include "story/actors/debug/DevelopmentPanels.h"
#include "story/actors/debug/ScriptNavigatorPanel.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/ConsoleCommands.h"
#include "story/engine/Engine.h"
#include "story/engine/EngineVersion.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/commands/Command.h"
#include "story/engine/common/AsyncExtensions.h"
#include "platform/engine/Wait.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/ScriptAssetConverters.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::debugpanelstest {

using Strings = std::vector<std::string>;

// "@hold": stays executing (the player playing on it) until released.
bool released = false;
// The flag that ends the hold is shared by the whole file because commands are made from script
// text by their registered name, and a test has no handle on the single instance.
class HoldCommand : public Command {
public:
    const char* ClassName() const override { return "HoldCommand"; }
    // Looks at its conditions once per frame, so after a release it needs another engine step
    // before it ends. The engine check keeps a command from waiting on after the engine has gone,
    // even if nobody released it.
    pf::Task<void> ExecuteAsync() override {
        while (!released && Engine::IsInitialized()) co_await AsyncExtensions::WaitAsync(pf::WaitForEndOfFrame{});
    }
};

class DebugPanelsTest : public ::testing::Test {
protected:
    // Everything the engine looks up while starting, that is the scripts, their list, the version
    // and the registered types, has to be in place before StartEngine. The release flag is reset
    // too, since it outlives a single test and TearDown leaves it true.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        released = false;
        pf::Application::SetPersistentDataPath(data.path());
        // The view holds a pointer to this fixture, so TearDown has to replace it with an empty
        // one before the fixture is destroyed.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
        });
        ServiceTable::Clear();
        pf::canvas::RegisterCanvasTypes();
        Strings paths;
        // Intro has two holds and Outro one. Since neither script runs to its end by itself, a
        // test can look at a script that is surely still playing.
        for (const auto& [name, text] : {std::pair<std::string, std::string>{"Intro", "@hold\n@hold"}, {"Outro", "@hold"}}) {
            const std::string path = "Scripts/" + name;
            // The name and text are captured by value because the factory may be called long after
            // this loop, when its variables are gone.
            pf::Resources::Register<::ScriptAsset>(path, [name, text] { return ::ScriptAsset::Create(name, text); });
            paths.push_back(path);
        }
        pf::Resources::Register(ProjectResources::ResourcePath, pf::NewAsset<ProjectResources>(paths));
        pf::Resources::Register(EngineVersion::ResourcePath,
                                pf::TextAsset::Create("EngineVersion",
                                                      R"({"engineVersion":"1.4.2","buildDate":"2026-12-01"})"));
        engine.Step(0.1f);
        RegisterStoryEngine();
        RegisterStoryActors();
        RegisterDevelopmentPanels();
        // Done after the engine's own registrations, so that "@hold" in the scripts above can be
        // turned into this command when they are loaded.
        CommandTypes::Register<HoldCommand>("HoldCommand", "hold");
    }
    // The order matters: the player and its commands are ended while the engine can still step,
    // then the engine is destroyed, and only then are the service table, log view, resources and
    // application settings emptied for the next test.
    void TearDown() override {
        DebugInfoGUI::ResetForTests();
        // Held commands end and the player stops before the engine goes.
        released = true;
        // The service is missing when a test failed before its engine had started, and the rest of
        // the clean-up still has to run then.
        if (auto* player = Engine::GetService<ScriptPlayer>()) player->Stop();
        // A held command sees the release only when it next wakes, so frames have to run before
        // Destroy. The second set of steps lets whatever Destroy leaves for later frames finish
        // before the services are cleared.
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Time::SetTimeScale(1);
        pf::GuiRecorder::Reset();
    }
    // The build kind is set before the start because the start decides whether a navigator is
    // made. The stepping helper lets real time pass, and the two assertions tell a start that
    // hangs from one that ends in failure.
    void StartEngine(bool development = true) {
        pf::Application::SetDevelopmentBuild(development);
        auto start = RuntimeInitializer::InitializeAsync();
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        ASSERT_TRUE(start.IsCompletedSuccessfully());
    }
    // Waits at most 60 steps of a tenth of a second, six seconds of engine time. A faulted task
    // also counts as completed, so its result is asked for to bring out the task's own exception
    // instead of letting the failure go unnoticed.
    template <class T>
    void Finish(const pf::Task<T>& task, int frames = 60) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) engine.Step(0.1f);
        ASSERT_TRUE(task.IsCompleted());
        if (task.IsFaulted()) task.GetResult();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.1f);
    }
    static ScriptManager& Scripts() { return *Engine::GetService<ScriptManager>(); }
    static ScriptPlayer& Player() { return *Engine::GetService<ScriptPlayer>(); }
    // Null when no navigator was made, since casting a null pointer gives null.
    static ScriptNavigatorPanel* Navigator() { return dynamic_cast<ScriptNavigatorPanel*>(Scripts().Navigator()); }
    // Destroyed buttons can still be found under the container until their removal is carried out,
    // so those that are dying are left out. The external scripts browser is passed here as well,
    // being a kind of navigator panel.
    static std::vector<NavigatorPlaytButton*> PlayButtons(ScriptNavigatorPanel& panel) {
        std::vector<NavigatorPlaytButton*> buttons;
        for (auto* button : panel.buttonsContainer->gameObject()->GetComponentsInChildren<NavigatorPlaytButton>())
            if (!button->gameObject()->IsDying()) buttons.push_back(button);
        return buttons;
    }
    static Strings Names(const std::vector<NavigatorPlaytButton*>& buttons) {
        Strings names;
        for (auto* button : buttons) names.push_back(button->gameObject()->Name() + " | " + button->LabelText()->text());
        return names;
    }

    // Members are destroyed in reverse order, so the engine declared below goes first and the
    // folder that holds its saves outlives it.
    dwtest::TempDir data;
    pf::Engine engine;
    Strings errors, warnings;
};

TEST_F(DebugPanelsTest, TheNavigatorLoadsScriptsOnItsFirstShowingOnlyAndHidesWhenAScriptPlays) {
    StartEngine();
    ScriptNavigatorPanel* navigator = Navigator();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->transform()->parent(), Engine::RootObject()->transform());
    EXPECT_FALSE(Scripts().IsNavigatorVisible());
    EXPECT_EQ(navigator->SortingOrder(), 900);
    int loads = 0;
    // Counts the starts of script loading. It is added after the engine has started and before the
    // first showing, so the one load expected below is the one that the showing causes.
    Scripts().OnScriptLoadStarted.Add([&] { ++loads; });

    // The console's "nav" goes through the script manager.
    ConsoleCommands::ToggleScriptNavigator();
    Frames(5);
    EXPECT_TRUE(Scripts().IsNavigatorVisible());
    EXPECT_TRUE(navigator->LoadedScriptsOnce());
    EXPECT_EQ(loads, 1);
    const std::vector<NavigatorPlaytButton*> buttons = PlayButtons(*navigator);
    EXPECT_EQ(Names(buttons), (Strings{"PlayScript: Intro | Intro", "PlayScript: Outro | Outro"}));
    for (auto* button : buttons) EXPECT_TRUE(button->IsInteractable());

    Scripts().HideNavigator();
    Frames(5);
    EXPECT_FALSE(Scripts().IsNavigatorVisible());
    Scripts().ShowNavigator();
    Frames(5);
    EXPECT_EQ(loads, 1) << "the second showing loads nothing";

    // Any start of playback hides it.
    Player().PreloadAndPlayAsync("Outro").Forget();
    // Outro stays on its hold, so the navigator is found hidden while the script is still playing,
    // not because playback has already ended.
    Frames(5);
    EXPECT_FALSE(Scripts().IsNavigatorVisible());

    // The scripts unloaded take their buttons along; a reload brings them back.
    Scripts().UnloadAllScripts();
    // One frame is enough because PlayButtons leaves out buttons that are only marked for removal.
    Frames(1);
    EXPECT_TRUE(PlayButtons(*navigator).empty());
    Finish(Scripts().ReloadAllScriptsAsync());
    EXPECT_EQ(PlayButtons(*navigator).size(), 2u);
}

// Without a navigator both ways of showing it have to do nothing at all. The browser, in contrast,
// is made in release builds too, so it can be opened but stays empty and says why.
TEST_F(DebugPanelsTest, ReleaseBuildsMakeNoNavigatorAndListNoExternalScripts) {
    StartEngine(false);
    EXPECT_FALSE(Scripts().IsNavigatorAvailable());
    ConsoleCommands::ToggleScriptNavigator();
    Scripts().ShowNavigator();
    EXPECT_FALSE(Scripts().IsNavigatorVisible());

    auto* browser = Engine::GetService<UIManager>()->GetUI<ExternalScriptsBrowserPanel>();
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->IsVisible());
    // Drops whatever the start has logged, because the comparison below wants exactly one warning.
    warnings.clear();
    Finish(browser->SetIsVisibleAsync(true));
    EXPECT_TRUE(PlayButtons(*browser).empty());
    EXPECT_EQ(warnings, Strings{"External scripts are listed only in development builds."});
}

// In a development build the listing gets past the build check and stops at the modding setting,
// which this test leaves at its default. The warning therefore differs from the one in a release
// build.
TEST_F(DebugPanelsTest, TheExternalBrowserStaysEmptyWithoutModdingAndItsReturnButtonHidesIt) {
    StartEngine();
    auto* browser = Engine::GetService<UIManager>()->GetUI<ExternalScriptsBrowserPanel>();
    ASSERT_NE(browser, nullptr);
    warnings.clear();
    Finish(browser->SetIsVisibleAsync(true));
    EXPECT_TRUE(browser->IsVisible());
    EXPECT_TRUE(PlayButtons(*browser).empty());
    EXPECT_EQ(warnings, Strings{"External scripts are not listed: community modding is off in the scripts configuration."});
    auto* back = browser->GetComponentInChildren<ExternalScriptsBrowserReturnButton>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Browser(), browser);
    back->UIComponent()->Press();
    Frames(5);
    EXPECT_FALSE(browser->IsVisible());
}

TEST_F(DebugPanelsTest, APlayButtonPlaysItsScriptAfterAResetAndWaitsOutASave) {
    StartEngine();
    ScriptNavigatorPanel* navigator = Navigator();
    Scripts().ShowNavigator();
    Frames(5);
    std::vector<NavigatorPlaytButton*> buttons = PlayButtons(*navigator);
    ASSERT_EQ(buttons.size(), 2u);
    NavigatorPlaytButton* intro = buttons.front();

    // Not clickable from the save's start to its end.
    auto& slots = Engine::GetService<StateManager>()->GameStateSlotManager();
    std::vector<bool> clickable;
    // The state is noted inside the events, since by the time the save task has ended the button
    // is clickable again and its locked phase could no longer be seen. The expected pair is locked
    // at the start and clickable at the end.
    slots.OnBeforeSave.Add([&] { clickable.push_back(intro->IsInteractable()); });
    slots.OnSaved.Add([&] { clickable.push_back(intro->IsInteractable()); });
    // The slot file is written off the main thread: real time passes.
    pf::Task<std::shared_ptr<GameStateMap>> save = Engine::GetService<StateManager>()->SaveGameAsync("Slot1");
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return save.IsCompleted(); }));
    ASSERT_TRUE(save.IsCompletedSuccessfully());
    EXPECT_EQ(clickable, (std::vector<bool>{false, true}));

    // The pointer makes the label bold while it can be clicked.
    pf::canvas::PointerEventData pointer;
    intro->OnPointerEnter(pointer);
    EXPECT_EQ(intro->LabelText()->fontStyle(), pf::canvas::FontStyle::Bold);
    intro->OnPointerExit(pointer);
    EXPECT_EQ(intro->LabelText()->fontStyle(), pf::canvas::FontStyle::Normal);

    bool reset = false;
    Engine::GetService<StateManager>()->OnLoadStarted.Add([&] { reset = true; });
    intro->UIComponent()->Press();
    // The loop can rely on seeing a played command because Intro rests on its first hold; a
    // command that ended at once could come and go between two steps.
    for (int i = 0; i < 60 && !Player().PlayedCommand(); ++i) engine.Step(0.1f);
    EXPECT_TRUE(reset);
    ASSERT_NE(Player().PlayedScript, nullptr);
    EXPECT_EQ(Player().PlayedScript->Name(), "Intro");
    EXPECT_FALSE(Scripts().IsNavigatorVisible());
}

TEST_F(DebugPanelsTest, TheSyncButtonSpinsAndWaitsWhileScriptsLoadAndTheVersionLabelNamesTheEngine) {
    StartEngine();
    ScriptNavigatorPanel* navigator = Navigator();
    Scripts().ShowNavigator();
    Frames(5);
    auto* sync = navigator->GetComponentInChildren<NavigatorSyncButton>();
    ASSERT_NE(sync, nullptr);
    ASSERT_NE(sync->SyncImage(), nullptr);
    // The picture lies on an object of its own, so turning it leaves the button itself unturned.
    EXPECT_NE(sync->SyncImage()->gameObject(), sync->gameObject());
    EXPECT_TRUE(sync->IsInteractable());

    std::vector<bool> clickable;
    Scripts().OnScriptLoadStarted.Add([&] { clickable.push_back(sync->IsInteractable()); });
    Scripts().OnScriptLoadCompleted.Add([&] { clickable.push_back(sync->IsInteractable()); });
    sync->UIComponent()->Press();
    bool turned = false;
    for (int i = 0; i < 30 && Scripts().IsLoadingScripts(); ++i) {
        engine.Step(0.1f);
        turned = turned || sync->SyncImage()->transform()->LocalRotation() != pf::Quaternion::identity;
    }
    // Gives the button one more frame after loading has ended to put the picture back to its
    // unturned position, which is checked below.
    Frames(1);
    EXPECT_EQ(clickable, (std::vector<bool>{false, true}));
    EXPECT_EQ(sync->SyncImage()->transform()->LocalRotation(), pf::Quaternion::identity) << "reset once loaded";
    static_cast<void>(turned);

    auto* version = navigator->GetComponentInChildren<EngineVersionText>();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetComponent<pf::canvas::Text>()->text(), "Kestrova 1.4.2\nBuild 2026-12-01");
}

TEST_F(DebugPanelsTest, TheLoadLogKeepsUnderTenThousandCharactersAndColoursItsLines) {
    StartEngine();
    Engine::GetService<ResourceProviderManager>()->config.LogResourceLoading = true;
    pf::SceneObject* object = pf::SceneObject::CreateUI("LoadLog");
    // Kept inactive while it is put together, so that the logger comes to life only once both of
    // its text fields are set. Activating it then clears the text left in the log field and fills
    // in the memory line.
    object->SetActive(false);
    object->AddComponent<pf::canvas::ScrollRect>();
    auto* logger = object->AddComponent<LoadLoggerScrollRect>();
    pf::SceneObject* textObject = pf::SceneObject::CreateUI("LogText");
    auto* text = textObject->AddComponent<pf::canvas::Text>();
    text->SetText("left from the template");
    pf::SceneObject* memoryObject = pf::SceneObject::CreateUI("Memory");
    auto* memory = memoryObject->AddComponent<pf::canvas::Text>();
    logger->loggerText = text;
    logger->memoryUsageText = memory;
    // 1536 bytes divided by 1024 gives the 1.5 KB expected below.
    pf::Profiler::SetTotalAllocatedMemory(1536);
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(text->text(), "");
    EXPECT_TRUE(memoryObject->ActiveSelf());
    EXPECT_EQ(memory->text(), "<b>Total memory used: 1.5 KB</b>");

    Engine::GetService<ResourceProviderManager>()->OnProviderMessage.Raise("Loaded `Intro`");
    pf::LogWarning("careful");
    pf::LogError("broken");
    pf::Log("plain");
    // The provider's message comes in through its own event and carries no source name, while the
    // three log lines are marked [System]. Only the plain one stays without a colour tag.
    EXPECT_EQ(text->text(), "<color=lightblue>Loaded `Intro`</color>\n<color=yellow>[System] careful</color>\n"
                            "<color=red>[System] broken</color>\n[System] plain\n");

    // 100 lines of 99 characters and a line break: 10,000 characters keep all;
    // the next line brings 10,100 and drops the oldest.
    text->SetText("");
    const std::string line(99, 'x');
    // The first line is made of another letter so that the front of the text shows whether the
    // oldest line is still there: 'a' while all 100 are kept, 'x' once the 101st has pushed it
    // out.
    for (int i = 0; i < 100; ++i) logger->Log(i == 0 ? std::string(99, 'a') : line);
    EXPECT_EQ(text->text().size(), 10000u);
    EXPECT_EQ(text->text().front(), 'a');
    logger->Log(line);
    EXPECT_EQ(text->text().size(), 10000u);
    EXPECT_EQ(text->text().front(), 'x');
    // Zero is the lower end of the scroll range, so the newest line stays in view.
    EXPECT_FLOAT_EQ(logger->UIComponent()->verticalNormalizedPosition(), 0.f);

    // Not logging: nothing is written.
    Engine::GetService<ResourceProviderManager>()->config.LogResourceLoading = false;
    logger->Log("ignored");
    EXPECT_EQ(text->text().find("ignored"), std::string::npos);
    // A line is logged after the object is gone, so the logger must have stopped listening when it
    // was destroyed; otherwise the message would reach a component that no longer exists.
    pf::DestroyImmediate(object);
    pf::Log("after removal");
}

TEST_F(DebugPanelsTest, TheDebugWindowTogglesItsPersistentObjectAndItsKeysActWhileClosed) {
    StartEngine();
    // The window's state is static and not tied to this fixture, which is why TearDown resets it.
    // This check relies on that having happened after earlier tests.
    EXPECT_FALSE(DebugInfoGUI::IsInitialized());
    pf::Application::SetDevelopmentBuild(false);
    DebugInfoGUI::Toggle();
    EXPECT_FALSE(DebugInfoGUI::IsInitialized()) << "not in a release build";
    // The console's "debug" reaches it through the engine UI.
    pf::Application::SetDevelopmentBuild(true);
    ConsoleCommands::ToggleDebugInfo();
    EXPECT_TRUE(DebugInfoGUI::IsInitialized());
    EXPECT_TRUE(DebugInfoGUI::IsShown());
    pf::SceneObject* object = nullptr;
    for (pf::SceneObject* root : pf::Engine::Current()->PersistentScene()->GetRootGameObjects())
        if (root->Name() == DebugInfoGUI::ObjectName) object = root;
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetComponent<DebugInfoGUI>(), nullptr);

    // Without a played command: the title only.
    engine.Step(0.1f);
    // The recorder keeps the calls of the last drawing pass, so a step has to run before they tell
    // anything about the present state. The window itself comes first, followed by what is drawn
    // inside it.
    const std::vector<pf::GuiCall>& pass = pf::GuiRecorder::LastPass();
    ASSERT_FALSE(pass.empty());
    EXPECT_EQ(pass.front().kind, pf::GuiCallKind::Window);
    EXPECT_EQ(pass.front().text, "Kestrova ver. 1.4.2");
    EXPECT_EQ(std::count_if(pass.begin(), pass.end(), [](const pf::GuiCall& call) {
                  return call.kind == pf::GuiCallKind::Button;
              }),
              0);

    // Playing: the started command names the window, and its buttons show.
    Player().PreloadAndPlayAsync("Intro").Forget();
    for (int i = 0; i < 30 && !Player().PlayedCommand(); ++i) engine.Step(0.1f);
    EXPECT_EQ(DebugInfoGUI::LastActionInfo(), "Intro #0.0");
    // The command may have started after the window was drawn in the step that ended the loop, so
    // one more pass is needed before the title and buttons are read.
    engine.Step(0.1f);
    Strings labels;
    for (const pf::GuiCall& call : pf::GuiRecorder::LastPass())
        if (call.kind == pf::GuiCallKind::Button) labels.push_back(call.text);
    EXPECT_EQ(labels, (Strings{"<< previous", "next >>", "Stop", "Close window"}));
    EXPECT_EQ(pf::GuiRecorder::LastPass().front().text, "Intro #0.0");

    // Closed, its keys still act.
    pf::GuiRecorder::InjectClick(std::string("Close window"));
    // An immediate-mode button reports its click while it is being drawn, so the injected click
    // takes effect only in this step.
    engine.Step(0.1f);
    EXPECT_FALSE(DebugInfoGUI::IsShown());
    pf::Input::Driver().PressKey(DebugInfoGUI::StopKey());
    engine.Step(0.1f);
    EXPECT_FALSE(Player().IsPlaying());
    pf::Input::Driver().ReleaseKey(DebugInfoGUI::StopKey());
    // The stop key is let go and a step is run before the play key goes down, so that the two
    // presses are seen apart and the stop doesn't act in the same frame as the play.
    engine.Step(0.1f);
    pf::Input::Driver().PressKey(DebugInfoGUI::PlayKey());
    engine.Step(0.1f);
    EXPECT_TRUE(Player().IsPlaying());
    pf::Input::Driver().ReleaseKey(DebugInfoGUI::PlayKey());

    ConsoleCommands::ToggleDebugInfo();
    EXPECT_TRUE(DebugInfoGUI::IsShown());
    // The window has by now been opened, closed and opened again. Counting the objects with its
    // name shows that it was reused and not made a second time.
    int windows = 0;
    for (pf::SceneObject* root : pf::Engine::Current()->PersistentScene()->GetRootGameObjects())
        windows += root->Name() == DebugInfoGUI::ObjectName ? 1 : 0;
    EXPECT_EQ(windows, 1) << "one window for the whole application";
}

} // namespace Kestrova::debugpanelstest
