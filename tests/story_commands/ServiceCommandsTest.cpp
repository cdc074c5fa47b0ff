// "camera", HideUI, ShowUI, "input", Lock, Unlock, ProcessInput, ResetState,
// "save", "title", "set" and "return": each change and its undo on rewind, the camera's three values
// always set together, components toggled by class name, lookups that
// differ in case, the unlockables a rewind must not unlock, one global save
// for several global variables, and scripts that return without a gosub.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"
#include "story/actors/ui/UIManager.h"
#include "story/commands/engine/ServiceCommands.h"
#include "story/commands/engine/SetCustomVariable.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/unlockables/UnlockableManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_commands/ActorCommandsStage.h"
#include "tests/story_commands/StoryScriptsRun.h"
#include "tests/support/TempDir.h"

namespace Kestrova::servicecommandstest {

using enginecommandstest::EngineCommandsStage;

// Runs single commands against real services and compares the state before the command, after it
// and after `UndoAsync`. `SetUp` builds the services, registers probe panels as custom UI and adds
// a probe service that counts global saves and engine resets. The title panel reads the shared
// reset counter when it is shown, which lets a test check the order of the two. The second
// fixture, near the end, plays whole scripts instead and collects warnings beside errors.
class GlowProbe : public pf::ScriptBehaviour {};

class HudPanelProbe : public KestroCommon::ScriptableUIBehaviour {};
// Records the questions but never stores an answer, so the test that uses it sets the variable by
// hand.
class InputPanelProbe : public KestroCommon::ScriptableUIBehaviour, public IVariableInputUI {
public:
    // Shows itself through the overload without arguments. This override hides that name, and the
    // using declaration below brings it back into the class.
    void Show(const std::string& variableName, const std::string& summary, bool playOnSubmit) override {
        asked.emplace_back(variableName, summary, playOnSubmit);
        Show();
    }
    using KestroCommon::ScriptableUIBehaviour::Show;
    std::vector<std::tuple<std::string, std::string, bool>> asked;
};

// Registers a UI template whose root carries a canvas, a canvas group and the given panel type.
// The path has to match an entry of `CustomUI` in `SetUp` for the UI manager to be asked for it.
template <class Panel>
void RegisterPanel(const std::string& path) {
    pf::RegisterTemplate(
        path,
        [](pf::SceneObject& root) {
            root.AddComponent<pf::canvas::Canvas>();
            root.AddComponent<pf::canvas::CanvasGroup>();
            root.AddComponent<Panel>();
        },
        pf::TemplateRoot::UI);
}

// Engine resets so far, for the title panel to tell when it was shown.
int resetsDone = 0;

class TitlePanelProbe : public KestroCommon::ScriptableUIBehaviour, public ITitleUI {
public:
    // Notes the counter before the base class shows the panel: an entry of 0 means that no reset
    // had come first, 1 or more that at least one had.
    void Show() override {
        resetsWhenShown.push_back(resetsDone);
        KestroCommon::ScriptableUIBehaviour::Show();
    }
    std::vector<int> resetsWhenShown;
};

// Counts the global saves.
class GlobalSaveProbe : public IEngineService, public IStatefulService<GlobalStateMap> {
public:
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    // Feeds the counter shared with the title panel, which has no other link to this service.
    void ResetService() override { ++resetsDone; }
    void DestroyService() override {}
    // Leaves the map untouched; being called is all that counts, once for each global save.
    pf::Task<void> SaveServiceStateAsync(GlobalStateMap&) override {
        ++saves;
        co_return;
    }
    pf::Task<void> LoadServiceStateAsync(const GlobalStateMap&) override { co_return; }
    int saves = 0;
};

class ServiceCommandsTest : public EngineCommandsStage {
protected:
    // The managers take references to one another, so each is built after those it needs. Moving
    // the unique pointers into the list later does not move the objects, and the references stay
    // valid.
    void SetUp() override {
        EngineCommandsStage::SetUp();
        // Saves go to this test's own temporary directory, so a test can rely on finding none at
        // its start.
        pf::Application::SetPersistentDataPath(data.path());
        RegisterPanel<HudPanelProbe>("Panels/Hud");
        RegisterPanel<InputPanelProbe>("Panels/Input");
        RegisterPanel<TitlePanelProbe>("Panels/Title");
        // The counter is a global and would otherwise carry over from the test before.
        resetsDone = 0;
        behaviour = RuntimeBehaviour::Create();
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        InputConfiguration inputConfig;
        inputConfig.SpawnEventSystem = false;
        auto input = std::make_unique<InputManager>(inputConfig, *behaviour);
        auto camera = std::make_unique<CameraManager>(CameraConfiguration{}, *behaviour);
        UIConfiguration uiConfig;
        uiConfig.CustomUI = {"Panels/Hud", "Panels/Input", "Panels/Title"};
        auto ui = std::make_unique<UIManager>(uiConfig, *camera, *input);
        auto probe = std::make_unique<GlobalSaveProbe>();
        // Plain pointers are taken now, because the unique pointers are empty once they have been
        // moved into the list.
        camera_ = camera.get();
        ui_ = ui.get();
        input_ = input.get();
        saves_ = probe.get();
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::move(camera));
        services.push_back(std::move(providers));
        services.push_back(std::move(localization));
        services.push_back(std::make_unique<CustomVariableManager>());
        services.push_back(std::move(input));
        services.push_back(std::make_unique<UnlockableManager>(UnlockablesConfiguration{}));
        services.push_back(std::make_unique<StateManager>(StateConfiguration{}, EngineConfiguration{}));
        services.push_back(std::move(ui));
        services.push_back(std::move(probe));
        Start(std::move(services));
    }
    // The application settings are reset only after the base class has torn down. The temporary
    // directory outlives both, as a member of the fixture.
    void TearDown() override {
        EngineCommandsStage::TearDown();
        pf::Application::Reset();
    }

    // Matches any part of the template name and gives the first hit, or null if there is none, so
    // callers check the result first. The commands want the exact name, which is why some tests
    // look it up from the panel found here.
    IManagedUI* Panel(const std::string& name) {
        for (const auto& managed : ui_->ManagedUIs()) {
            if (managed.TemplateName.find(name) != std::string::npos) return managed.UIComponent;
        }
        return nullptr;
    }
    static UnlockableManager& Unlockables() { return *Engine::GetService<UnlockableManager>(); }
    static CustomVariableManager& Variables() { return *Engine::GetService<CustomVariableManager>(); }

    dwtest::TempDir data;
    // These four do not own anything: ownership went to `Start` with the list of services.
    CameraManager* camera_ = nullptr;
    UIManager* ui_ = nullptr;
    InputManager* input_ = nullptr;
    GlobalSaveProbe* saves_ = nullptr;
};

TEST_F(ServiceCommandsTest, ACameraCommandSetsOffsetRotationAndZoomTogetherAndItsUndoIsImmediate) {
    GlowProbe* glow = camera_->Camera()->gameObject()->AddComponent<GlowProbe>();
    // All three values start away from 0, so that a value the command leaves out can be seen to
    // fall back, and the undo can be seen to bring it back.
    camera_->SetOffset({1, 1});
    camera_->SetRotation(5);
    camera_->SetZoom(0.2f);

    // Only built, not run, so that the test can hold the task and look at it halfway through the
    // tween.
    auto& zoom = Make("@camera zoom:0.5");
    pf::Task<void> zooming = zoom.ExecuteAsync();
    Frames(1);
    EXPECT_FALSE(zooming.IsCompleted()) << "over 0.35 s";
    Finish(zooming);
    EXPECT_EQ(camera_->Offset(), (pf::Vector2{0, 0})) << "what it does not name goes back to 0";
    EXPECT_FLOAT_EQ(camera_->Rotation(), 0);
    EXPECT_FLOAT_EQ(camera_->Zoom(), 0.5f);

    Run("@camera offset:2");
    EXPECT_EQ(camera_->Offset(), (pf::Vector2{2, 0})) << "y is 0, not kept";

    // One unknown component and one unknown easing must not stop the rest: the known component is
    // still switched off and the rotation still reaches 10.
    auto& toggle = Run("@camera toggle:GlowProbe,Missing rotation:10 easing:Bouncy");
    EXPECT_FALSE(glow->Enabled());
    EXPECT_FLOAT_EQ(camera_->Rotation(), 10);
    EXPECT_TRUE(Logged(dw::LogLevel::Warning, "Kestrova script `Test` at #1: Failed to toggle `Missing` camera "
                                              "component; the component is not found on the camera's sceneobject."));
    EXPECT_TRUE(Logged(dw::LogLevel::Warning, "Failed to parse `Bouncy` easing."));

    // Not driven by any frames, so the undo has to be complete when the call returns.
    pf::Task<void> undone = toggle.UndoAsync();
    EXPECT_TRUE(undone.IsCompleted()) << "no tween";
    EXPECT_EQ(camera_->Offset(), (pf::Vector2{2, 0}));
    EXPECT_FLOAT_EQ(camera_->Rotation(), 0);
    EXPECT_TRUE(glow->Enabled());
    // The offset command in between is never undone. The zoom command has its own record of all
    // three values, so the camera goes straight from offset (2, 0) to (1, 1), with rotation 5 and
    // zoom 0.2.
    Finish(zoom.UndoAsync());
    EXPECT_EQ(camera_->Offset(), (pf::Vector2{1, 1}));
    EXPECT_FLOAT_EQ(camera_->Rotation(), 5);
    EXPECT_FLOAT_EQ(camera_->Zoom(), 0.2f);
}

TEST_F(ServiceCommandsTest, HideUIFindsItsPanelByExactTemplateNameAndUndoShowsItAgain) {
    IManagedUI* hud = Panel("Hud");
    ASSERT_NE(hud, nullptr);
    std::string name;
    for (const auto& managed : ui_->ManagedUIs()) {
        if (managed.UIComponent == hud) name = managed.TemplateName;
    }
    // Shown first, so that hiding is a real change and the undo has something to bring back.
    hud->SetIsVisible(true);
    auto& hide = Run("@HideUI " + name);
    Frames(5);
    EXPECT_FALSE(hud->IsVisible());
    Finish(hide.UndoAsync());
    Frames(5);
    EXPECT_TRUE(hud->IsVisible());

    std::string otherCase = name;
    // The cast to unsigned char is needed because `tolower` is undefined for negative char values.
    // The name contains "Hud", so the lowered copy is sure to differ from it.
    for (char& c : otherCase) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Run("@HideUI " + otherCase);
    EXPECT_EQ(Warnings().back(), "Failed to execute HideUI script command: managed UI with template name `" +
                                     otherCase + "` not found.");
    EXPECT_TRUE(hud->IsVisible());
}

TEST_F(ServiceCommandsTest, InputAsksThePanelAndItsUndoHidesItAndGivesTheOldValueBack) {
    auto* panel = dynamic_cast<InputPanelProbe*>(Panel("Input"));
    ASSERT_NE(panel, nullptr);
    // The value the undo must give back. It has to be recorded when the command runs, since the
    // variable holds "Bob" by the time of the undo.
    Variables().SetVariableValue("playerName", "Ann");
    auto& input = Run("@input playerName summary:\"Your name\" play:false");
    ASSERT_EQ(panel->asked.size(), 1u);
    EXPECT_EQ(panel->asked[0], std::make_tuple(std::string("playerName"), std::string("Your name"), false));
    Frames(5);
    EXPECT_TRUE(panel->IsVisible());
    Variables().SetVariableValue("playerName", "Bob"); // what the panel stores on submit
    Finish(input.UndoAsync());
    Frames(5);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(Variables().GetVariableValue("playerName"), "Ann");
}

TEST_F(ServiceCommandsTest, LockAndItsUndoLeaveEveryItemAsItWasSoARewindUnlocksNothing) {
    Unlockables().UnlockItem("CG1");
    Unlockables().UnlockItem("CG2");
    Unlockables().LockItem("CG3");
    // Counting starts after the preparation, so the numbers below belong to the command and its
    // undo alone.
    saves_->saves = 0;

    auto& one = Run("@Lock CG1");
    EXPECT_FALSE(Unlockables().ItemUnlocked("CG1"));
    EXPECT_EQ(saves_->saves, 1);
    Finish(one.UndoAsync());
    EXPECT_TRUE(Unlockables().ItemUnlocked("CG1"));
    EXPECT_EQ(saves_->saves, 2);

    // An undo that simply unlocked what the command names would open an item that was locked all
    // along. The same holds for CG9 below, which nobody had touched before.
    auto& locked = Run("@Lock cg3");
    Finish(locked.UndoAsync());
    EXPECT_FALSE(Unlockables().ItemUnlocked("CG3")) << "locked before, locked after the rewind";
    auto& unseen = Run("@Lock CG9");
    Finish(unseen.UndoAsync());
    EXPECT_FALSE(Unlockables().ItemUnlocked("CG9"));

    // Before this CG1 and CG2 are unlocked and CG3 is locked. The undo must restore this mix item
    // by item and not unlock everything.
    auto& all = Run("@Lock ALL");
    EXPECT_FALSE(Unlockables().ItemUnlocked("CG1"));
    EXPECT_FALSE(Unlockables().ItemUnlocked("CG2"));
    Finish(all.UndoAsync());
    EXPECT_TRUE(Unlockables().ItemUnlocked("CG1"));
    EXPECT_TRUE(Unlockables().ItemUnlocked("CG2"));
    EXPECT_FALSE(Unlockables().ItemUnlocked("CG3"));
}

TEST_F(ServiceCommandsTest, UnlockAndItsUndoRestoreTheItemsBeforeAndASecondUndoChangesNothing) {
    Unlockables().UnlockItem("Cg1");
    Unlockables().LockItem("Cg2");
    saves_->saves = 0;

    auto& all = Run("@Unlock ALL");
    EXPECT_TRUE(Unlockables().ItemUnlocked("Cg2"));
    EXPECT_EQ(saves_->saves, 1);
    // Not among the items the command recorded, so its undo has no state to put back for it.
    Unlockables().UnlockItem("Cg3"); // appears after the command
    Finish(all.UndoAsync());
    EXPECT_TRUE(Unlockables().ItemUnlocked("Cg1"));
    EXPECT_FALSE(Unlockables().ItemUnlocked("Cg2"));
    EXPECT_TRUE(Unlockables().ItemUnlocked("Cg3")) << "items added later are left as they are";
    EXPECT_EQ(saves_->saves, 2);

    // Unlocked before, locked by the undo all the same; a second undo does
    // not lock again what a later command unlocked.
    auto& one = Run("@Unlock Cg1");
    Finish(one.UndoAsync());
    EXPECT_FALSE(Unlockables().ItemUnlocked("Cg1"));
    Unlockables().UnlockItem("Cg1");
    Finish(one.UndoAsync());
    EXPECT_TRUE(Unlockables().ItemUnlocked("Cg1"));
    // Two saves from the ALL command and its undo, one from `@Unlock Cg1` and one from its first
    // undo make four. The direct `UnlockItem` calls and the second undo add none.
    EXPECT_EQ(saves_->saves, 4);

    auto& unseen = Run("@Unlock Cg9");
    EXPECT_TRUE(Unlockables().ItemUnlocked("Cg9")) << "an unknown id becomes a new unlocked item";
    Finish(unseen.UndoAsync());
    EXPECT_FALSE(Unlockables().ItemUnlocked("Cg9"));
}

TEST_F(ServiceCommandsTest, ShowUIShowsByExactTemplateNameAndItsUndoHidesOnce) {
    IManagedUI* hud = Panel("Hud");
    ASSERT_NE(hud, nullptr);
    std::string name;
    for (const auto& managed : ui_->ManagedUIs()) {
        if (managed.UIComponent == hud) name = managed.TemplateName;
    }
    // Hidden first, so that the panel being visible afterwards is the command's doing.
    hud->SetIsVisible(false);
    auto& show = Run("@ShowUI " + name);
    Frames(5);
    EXPECT_TRUE(hud->IsVisible());
    Finish(show.UndoAsync());
    EXPECT_FALSE(hud->IsVisible()) << "hidden at once";
    // Shown again by hand: if the second undo still acted, it would hide the panel and the next
    // check would fail.
    hud->SetIsVisible(true);
    Finish(show.UndoAsync());
    EXPECT_TRUE(hud->IsVisible()) << "the second undo has nothing to take back";

    std::string otherCase = name;
    // Upper case this time; "Hud" has small letters, so the name again differs in case only.
    for (char& c : otherCase) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto& missing = Run("@ShowUI " + otherCase);
    EXPECT_EQ(Warnings().back(), "Failed to execute ShowUI script command: managed UI with template name `" +
                                     otherCase + "` not found.");
    // The count is taken after the failed command's own warning, so a further one could only come
    // from the undo.
    const std::size_t warned = Warnings().size();
    Finish(missing.UndoAsync());
    EXPECT_EQ(Warnings().size(), warned) << "nothing recorded, nothing to undo";
}

TEST_F(ServiceCommandsTest, SaveWritesAQuickSaveAndTitleShowsTheTitleAfterTheReset) {
    StateManager& state = *Engine::GetService<StateManager>();
    ASSERT_FALSE(state.AnyGameSaveExists());
    auto& save = Run("@save");
    EXPECT_TRUE(state.AnyGameSaveExists());
    // The undo only has to run to its end here; nothing is checked about the save afterwards.
    Finish(save.UndoAsync());

    auto* title = dynamic_cast<TitlePanelProbe*>(Panel("Title"));
    ASSERT_NE(title, nullptr);
    Run("@title");
    Frames(5);
    // Has to hold before the entry is read, and also shows that one command shows the title once.
    ASSERT_EQ(title->resetsWhenShown.size(), 1u);
    EXPECT_GE(title->resetsWhenShown[0], 1) << "shown once the state was reset";
    EXPECT_TRUE(title->IsVisible());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ServiceCommandsTest, ProcessInputSwitchesInputAndARewindGivesTheFormerStateBack) {
    auto& off = Run("@ProcessInput false");
    EXPECT_FALSE(input_->ProcessInput());
    Finish(off.UndoAsync());
    EXPECT_TRUE(input_->ProcessInput());

    // Switched off first, otherwise input would be on already and the command without a value
    // would prove nothing.
    input_->SetProcessInput(false);
    Run("@ProcessInput");
    EXPECT_TRUE(input_->ProcessInput()) << "without a value it enables input";
    EXPECT_TRUE(Logged(dw::LogLevel::Error,
                       "Script `Test` at line #1: command `ProcessInput` is missing `InputEnabled` parameter."));
}

TEST_F(ServiceCommandsTest, SetAssignsInOrderReportsBadAssignmentsSavesGlobalsOnceAndUndoesLatestFirst) {
    // A small substitute for the expression engine: it knows one sum, fails on "(" and gives back
    // any other text as its value. The second function answers true to every condition.
    CommandEvaluation::SetEvaluators(
        [](const std::string& e) -> std::string {
            // Reads `a` from the variable manager, so it works only if `a=1` has been stored
            // before `b=a+1` is evaluated: 1 + 1 gives "2".
            if (e == "a+1") return std::to_string(std::stoi(*Variables().GetVariableValue("a")) + 1);
            if (e == "(") throw ScriptExpressionException("Unbalanced `(`.");
            return e;
        },
        [](const std::string&) { return true; });
    Variables().SetVariableValue("x", "0");
    saves_->saves = 0;

    // Of the eight parts, "oops" has no `=` and "(" fails to evaluate. Both are reported, c stays
    // unset, and the assignments after them are still carried out.
    auto& set = Run("@set \"a=1; b=a+1; oops; c=(; x=1; x=2; g_seen=true; g_more=yes\"");
    EXPECT_EQ(Variables().GetVariableValue("a"), "1");
    EXPECT_EQ(Variables().GetVariableValue("b"), "2") << "a later assignment sees an earlier value";
    EXPECT_EQ(Variables().GetVariableValue("c"), std::nullopt);
    EXPECT_EQ(Variables().GetVariableValue("x"), "2");
    EXPECT_EQ(saves_->saves, 1) << "one save for both globals";
    // Both errors begin with the whole expression, not just the part that failed.
    const std::string head = "Failed to evaluate set expression `a=1; b=a+1; oops; c=(; x=1; x=2; g_seen=true; "
                             "g_more=yes` at `Test` script at line #1. ";
    EXPECT_TRUE(Logged(dw::LogLevel::Error,
                       head + "Failed to extract variable name and expression body. Make sure the expression starts "
                              "with a variable name followed by assignment operator `=`."));
    EXPECT_TRUE(Logged(dw::LogLevel::Error, head + "Unbalanced `(`."));

    // Going backwards, x returns from 2 to 1 and then to 0. Undone in the order of assignment it
    // would end at 1, the value recorded before `x=2`.
    Finish(set.UndoAsync());
    EXPECT_EQ(Variables().GetVariableValue("x"), "0") << "assigned twice, back to the value before both";
    // b had no value before the command. The undo leaves it as an empty text, unlike c, which was
    // never assigned and has no value at all.
    EXPECT_EQ(Variables().GetVariableValue("b"), "");
    EXPECT_EQ(saves_->saves, 2);
    // The evaluators are set on the class and not on a command, so they would stay in force for
    // later tests.
    CommandEvaluation::ClearEvaluators();
}

// Whole scripts: a return without a gosub, and a reset that ends the play.
class ServiceCommandsScriptTest : public dwtest::StoryScriptsRun {
protected:
    // The line view is set after the base class is done, so that this one is in force. It goes on
    // filling `errors`, which the checks on errors rely on, and adds the warnings.
    void SetUp() override {
        StoryScriptsRun::SetUp();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    std::vector<std::string> warnings;
};

TEST_F(ServiceCommandsScriptTest, AReturnWithoutAGosubWarnsAndTheScriptGoesOn) {
    Start({{"Main", "one\n@return\ntwo"}});
    Finish(Player().PreloadAndPlayAsync("Main"));
    PlayThrough();
    EXPECT_EQ(Printed(), (std::vector<std::string>{"one", "two"}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Failed to return to the last gosub: state data is missing or invalid.");

    // A spot without a script name is as good as none, and stays.
    Player().LastGosubReturnSpots.push_back({" ", 0, 0});
    // Index 1 is the `@return` itself, so it meets the unusable spot at once. It warns a second
    // time and leaves the spot in the list.
    Player().Play(Player().PlayedScript, 1, 0);
    PlayThrough();
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(Player().LastGosubReturnSpots.size(), 1u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ServiceCommandsScriptTest, ResetStateResetsTheServicesAndEndsThePlay) {
    Start({{"Main", "@set n=1\none\n@ResetState\ntwo"}});
    Finish(Player().PreloadAndPlayAsync("Main"));
    PlayThrough();
    // Further frames give a play that had wrongly gone on the time to print "two".
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(Printed().empty()) << "the printer was reset";
    EXPECT_EQ(Player().PlayedScript, nullptr);
    EXPECT_EQ(Variables().GetVariableValue("n"), "1") << "variables outlive a reset";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace Kestrova::servicecommandstest
