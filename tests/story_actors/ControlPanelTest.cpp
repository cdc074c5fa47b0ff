// The stock control panel and title menu through the whole engine: the
// auto-play and skip labels following their modes, the buttons that open a
// panel, quick save and quick load with their interactability (a failed
// quick save giving the button back), back to title, and the title menu's
// buttons: new game, continue, the hidden ones, and hiding on play.
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Graphic.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Application.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "story/actors/menus/ControlPanel.h"
#include "story/actors/menus/SaveLoadMenu.h"
#include "story/actors/menus/TitleMenu.h"
#include "story/actors/ui/ClickThroughPanel.h"
#include "story/actors/ui/ConfirmationPanel.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_actors/MenusStage.h"

namespace Kestrova::controlpaneltest {

using menustage::Marks;
using menustage::Strings;

// Each mark is followed by a hold at which the player waits for input, so the marks gathered so
// far tell how far the story has run. Playing from the top stops after "one"; ending the wait runs
// on to "two" and stops again.
constexpr const char* kStory = "@menuMark one\n@menuHold\n@menuMark two\n@menuHold\n@menuMark three\n";

class ControlPanelTest : public menustage::MenusStage {
protected:
    // Gives null both when nothing lies at the path and when the object there lacks a T.
    // LabelColor and Interactable use the result unchecked, so they are only for paths known to
    // exist with a component of the type they ask for.
    template <class T>
    static T* Button(const std::string& path) {
        pf::SceneObject* object = At(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static pf::Color LabelColor(const std::string& path) {
        return Button<KestroCommon::ScriptableLabeledButton>(path)->UIComponent()->LabelColorMultiplier();
    }
    static bool Interactable(const std::string& path) {
        return Button<KestroCommon::ScriptableButton>(path)->IsInteractable();
    }
    // A failed assertion here leaves only this helper, and the calling test goes on after it. The
    // dialog must already be showing when this is called, which is why callers run frames between
    // the tap that opens it and the answer.
    void Answer(bool yes) {
        ASSERT_TRUE(Panel<IConfirmationUI>()->IsVisible());
        Tap(yes ? "ConfirmationUI/ConfirmButton" : "ConfirmationUI/CancelButton");
        Frames(2);
    }
    static ITitleUI& Title() { return *Panel<ITitleUI>(); }
};

// A finger reaches each of the panel's buttons where it shows, on screens of
// the reference size and of others: the strip lies along the bottom, its
// buttons side by side, and a choice above it is not covered.
TEST_F(ControlPanelTest, EveryButtonTakesAFingerWhereItShowsOnScreensOfEachSize) {
    // The first two sizes share one shape, 16 to 9, and differ only in scale; the third is wider
    // at the same height as the first. Together they tell a layout that scales wrongly from one
    // that fails when the proportions change.
    struct Screen {
        int width, height;
    } screens[] = {{1920, 1080}, {1280, 720}, {2400, 1080}};
    Start();
    for (const Screen& screen : screens) {
        pf::Screen::SetSize(screen.width, screen.height);
        // The new size is set while the engine is running, so frames must pass before positions
        // are read; otherwise the buttons could still be where the former screen had them.
        Frames(2);
        for (const char* button : {"AutoButton", "SkipToggleButton", "HideButton", "BacklogButton", "SaveButton",
                                   "LoadButton", "QuickSaveButton", "QuickLoadButton", "SettingsButton",
                                   "TitleButton"}) {
            const std::string path = std::string("ControlPanel/") + button;
            // A button that is switched off can't take a finger, so it is passed over rather than
            // counted as a miss. The test therefore doesn't claim that every name in the list is
            // showing.
            if (!At(path)->ActiveInHierarchy()) continue;
            EXPECT_EQ(FingerMisses(path), "") << path << " on " << screen.width << " x " << screen.height;
        }
        // The strip keeps to the bottom fifth of the screen.
        pf::Vector3 corners[4];
        static_cast<pf::RectTransform*>(At("ControlPanel/SaveButton")->transform())->GetWorldCorners(corners);
        auto* canvas = At("ControlPanel/SaveButton")->GetComponent<pf::canvas::Graphic>()->canvas();
        // The corner is in world space and has to go through the camera of the button's own canvas
        // to become pixels, which can then be held against the screen height. At a height of 1080
        // the limit is 216 pixels, at 720 it is 144.
        const pf::Vector2 top =
            pf::canvas::RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), corners[1]);
        EXPECT_LT(top.y, screen.height / 5.f) << screen.width << " x " << screen.height;
    }
}

TEST_F(ControlPanelTest, TheAutoAndSkipLabelsAreRedExactlyWhileTheirModeIsOnWhoeverChangesIt) {
    Scripts({{"Scripts/Story", kStory}});
    Start();
    ASSERT_NE(Panel<IControlPanelUI>(), nullptr);
    EXPECT_TRUE(Panel<IControlPanelUI>()->IsVisible()) << "the panel shows during play";
    // Neither lambda captures anything, so both turn into plain function pointers and one loop can
    // serve both modes. The second pointer ends the mode through the player, without touching the
    // button.
    struct Case {
        const char* button;
        bool (*active)();
        void (*stopElsewhere)();
    };
    // Each round taps three times: the first turns the mode on, the second turns it off, and the
    // third turns it on again so that it can be ended from outside. Each round leaves its mode
    // off, so the next one starts from a clear state.
    for (const Case& c :
         {Case{"ControlPanel/SkipToggleButton", [] { return Player().IsSkipActive; }, [] { Player().DisableSkip(); }},
          Case{"ControlPanel/AutoButton", [] { return Player().IsAutoPlayActive; },
               [] { Player().DisableAutoPlay(); }}}) {
        Player().SkipMode = PlayerSkipMode::Everything;
        EXPECT_EQ(LabelColor(c.button), ControlPanelModeButton::OffColor) << c.button;
        Tap(c.button);
        Frames(1);
        EXPECT_TRUE(c.active()) << c.button;
        EXPECT_EQ(LabelColor(c.button), ControlPanelModeButton::OnColor) << c.button;
        Tap(c.button);
        Frames(1);
        EXPECT_FALSE(c.active()) << c.button;
        EXPECT_EQ(LabelColor(c.button), ControlPanelModeButton::OffColor) << c.button;
        Tap(c.button);
        // The mode is stopped through the player and not by a fourth tap, so the label can only be
        // right if it follows the mode itself and not the clicks on its own button.
        c.stopElsewhere();
        Frames(1);
        EXPECT_EQ(LabelColor(c.button), ControlPanelModeButton::OffColor) << c.button << " stopped elsewhere";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ControlPanelTest, ThePanelButtonsOpenTheirPanelsAndHideTakesTheUIAway) {
    Start();
    Tap("ControlPanel/BacklogButton");
    Frames(3);
    EXPECT_TRUE(Panel<IBacklogUI>()->IsVisible());
    Panel<IBacklogUI>()->Hide();
    Tap("ControlPanel/LoadButton");
    Frames(3);
    EXPECT_TRUE(Panel<ISaveLoadUI>()->IsVisible());
    EXPECT_EQ(Panel<ISaveLoadUI>()->PresentationMode(), SaveLoadUIPresentationMode::Load);
    // The save and load panel is still open in its load mode here. The mode is read straight after
    // the tap, with no frame between, so the open panel has to switch over during the tap itself.
    Tap("ControlPanel/SaveButton");
    EXPECT_EQ(Panel<ISaveLoadUI>()->PresentationMode(), SaveLoadUIPresentationMode::Save);
    Panel<ISaveLoadUI>()->Hide();
    Tap("ControlPanel/SettingsButton");
    Frames(3);
    EXPECT_TRUE(Panel<ISettingsUI>()->IsVisible());
    Panel<ISettingsUI>()->Hide();
    Frames(3);
    EXPECT_FALSE(At("ControlPanel/TipsButton")->ActiveSelf()) << "no tips to show: the button hides";

    Tap("ControlPanel/HideButton");
    Frames(2);
    EXPECT_FALSE(Engine::GetService<UIManager>()->UIVisible());
    auto* clickThrough = Panel<KestroCommon::ClickThroughPanel>();
    ASSERT_NE(clickThrough, nullptr);
    EXPECT_TRUE(clickThrough->IsVisible());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Runs just before a file being written is renamed into place, so throwing here makes the save
// fail at its last step. The message is what the test later looks for in the log.
void FailTheQuickRename(const std::string&) { throw pf::IOException("card removed"); }

TEST_F(ControlPanelTest, QuickLoadIsOfferedOnceAQuickSaveExistsAndAFailedQuickSaveGivesItsButtonBack) {
    Scripts({{"Scripts/Story", kStory}});
    Start();
    EXPECT_FALSE(Interactable("ControlPanel/QuickLoadButton")) << "nothing to load yet";
    Run(Player().PreloadAndPlayAsync("Story"));
    RunUntil([] { return Player().IsWaitingForInput; });

    pf::Files::SetBeforeRenameHookForTests(&FailTheQuickRename);
    auto* quickSave = Button<ControlPanelQuickSaveButton>("ControlPanel/QuickSaveButton");
    // Called directly instead of tapped so that Run has a task to wait for, which keeps the hook
    // in place for the whole attempt. It must be taken out again afterwards, or the good quick
    // save further down would fail too.
    Run(quickSave->QuickSaveAsync());
    pf::Files::SetBeforeRenameHookForTests(nullptr);
    EXPECT_TRUE(quickSave->IsInteractable()) << "the failed quick save gives the button back";
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("card removed"), std::string::npos) << errors.back();
    EXPECT_FALSE(Interactable("ControlPanel/QuickLoadButton"));
    // The failure above was meant to be logged. Without this the check at the end, which wants no
    // errors, would trip over it.
    errors.clear();

    Tap("ControlPanel/QuickSaveButton");
    // No frame has run since the tap, so both buttons have to be locked at the very start of the
    // save and not when it is first noticed to be running.
    EXPECT_FALSE(quickSave->IsInteractable()) << "one quick save at a time";
    EXPECT_FALSE(Interactable("ControlPanel/QuickLoadButton")) << "not while saving";
    RunUntil([&] { return quickSave->IsInteractable(); });
    EXPECT_TRUE(Interactable("ControlPanel/QuickLoadButton"));

    Player().SetWaitingForInputActive(false);
    RunUntil([] { return Marks().size() == 2 && Player().IsWaitingForInput; });
    // The save was made at the first hold and the story has since moved on to the second. After
    // the load, ending the wait must give "two" again; had the load not moved the player back, it
    // would give "three". Clearing the marks leaves only what comes after the load.
    Marks().clear();
    pf::Task<void> loading = Button<ControlPanelQuickLoadButton>("ControlPanel/QuickLoadButton")->QuickLoadAsync();
    EXPECT_FALSE(Interactable("ControlPanel/QuickLoadButton"));
    Run(loading);
    EXPECT_TRUE(Interactable("ControlPanel/QuickLoadButton"));
    RunUntil([] { return Player().IsWaitingForInput; });
    Player().SetWaitingForInputActive(false);
    RunUntil([] { return !Marks().empty(); });
    EXPECT_EQ(Marks(), (Strings{"two"})) << "back at the quick-saved line";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ControlPanelTest, BackToTitleChangesNothingWhenDeclinedAndResetsAndShowsTheTitleWhenConfirmed) {
    Scripts({{"Scripts/Story", kStory}});
    Start();
    Run(Player().PreloadAndPlayAsync("Story"));
    RunUntil([] { return Player().IsWaitingForInput; });
    EXPECT_FALSE(Title().IsVisible());
    Tap("ControlPanel/TitleButton");
    Frames(2);
    // The message text is a member of the concrete panel, so the interface pointer is cast before
    // it can be read.
    auto* dialog = dynamic_cast<ConfirmationPanel*>(Panel<IConfirmationUI>());
    EXPECT_EQ(dialog->messageText->text(),
              "Are you sure you want to quit to the title screen?\nAny unsaved game progress will be lost.");
    Answer(false);
    Frames(3);
    EXPECT_TRUE(Player().PlayedScript != nullptr);
    EXPECT_FALSE(Title().IsVisible());

    Tap("ControlPanel/TitleButton");
    Frames(2);
    Answer(true);
    RunUntil([] { return Title().IsVisible(); });
    EXPECT_EQ(Player().PlayedScript, nullptr) << "the engine was reset";
    EXPECT_TRUE(Engine::GetService<InputManager>()->IsBlocked(InputManager::ContinueName));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// --- the title menu ---

TEST_F(ControlPanelTest, TheTitleShowsAtStartHidesOnPlayAndContinueFollowsTheSaves) {
    showTitle = true;
    Scripts({{"Scripts/Story", kStory}});
    Start();
    EXPECT_TRUE(Title().IsVisible()) << "the engine shows its title once started";
    EXPECT_FALSE(Interactable("TitleMenu/ContinueButton")) << "no save yet";
    EXPECT_TRUE(Interactable("TitleMenu/NewGameButton")) << "a start script is found";
    for (const char* hidden : {"TitleMenu/CGGalleryButton", "TitleMenu/TipsButton", "TitleMenu/ExternalScriptsButton"})
        EXPECT_FALSE(At(hidden)->ActiveSelf()) << hidden;

    // Set before the new game only so that its absence afterwards shows that the earlier state was
    // dropped.
    Engine::GetService<CustomVariableManager>()->SetVariableValue("heroName", "Ilse");
    Tap("TitleMenu/NewGameButton");
    EXPECT_FALSE(Title().IsVisible());
    RunUntil([] { return Player().IsWaitingForInput; });
    EXPECT_EQ(Marks(), (Strings{"one"}));
    EXPECT_FALSE(Engine::GetService<CustomVariableManager>()->VariableExists("heroName")) << "a new game starts afresh";

    Run(State().QuickSaveAsync());
    EXPECT_TRUE(Interactable("TitleMenu/ContinueButton")) << "the first save offers to continue";
    Title().Show();
    Frames(3);
    Tap("TitleMenu/ContinueButton");
    Frames(3);
    EXPECT_TRUE(Panel<ISaveLoadUI>()->IsVisible());
    EXPECT_EQ(Panel<ISaveLoadUI>()->PresentationMode(), SaveLoadUIPresentationMode::QuickLoad)
        << "the newest save is a quick save";
    Panel<ISaveLoadUI>()->Hide();
    Frames(15); // the game save a second later
    auto* menu = dynamic_cast<SaveLoadMenu*>(Panel<ISaveLoadUI>());
    // Called directly so that Run can wait for the save to finish. From then on this save is newer
    // than the quick save, so the continue button opens the panel in Load mode instead of
    // QuickLoad.
    Run(menu->HandleSaveSlotClicked("GameSave001"));
    Tap("TitleMenu/ContinueButton");
    EXPECT_EQ(Panel<ISaveLoadUI>()->PresentationMode(), SaveLoadUIPresentationMode::Load);

    // Loading a game hides the title.
    Title().Show();
    Frames(3);
    Run(State().LoadGameAsync("GameSave001"));
    EXPECT_FALSE(Title().IsVisible());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ControlPanelTest, WithoutAStartScriptNewGameLogsAndStaysOnTheTitle) {
    showTitle = true;
    Start();
    EXPECT_FALSE(Interactable("TitleMenu/NewGameButton"));
    // The button can't be clicked without a start script, so the method is called past it to reach
    // its own check. That check has to log and leave the title up rather than rely on the button
    // being locked.
    Run(Button<TitleNewGameButton>("TitleMenu/NewGameButton")->StartNewGameAsync());
    EXPECT_TRUE(Title().IsVisible());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Can't start new game: please specify start script name in the settings.");
}

TEST_F(ControlPanelTest, ExternalScriptsAreOfferedOnlyWhenSwitchedOnInADevelopmentBuild) {
    Configure("ScriptsConfiguration", R"({"EnableCommunityModding": true})");
    pf::Application::SetDevelopmentBuild(false);
    Start();
    EXPECT_FALSE(At("TitleMenu/ExternalScriptsButton")->ActiveSelf()) << "a release build never offers them";
    pf::Application::SetDevelopmentBuild(true);
    // The build kind is changed while the engine is up, and the button is looked at again only
    // after a new start, with the configuration still switched on. The build kind is thus the only
    // difference between the two checks.
    Restart();
    EXPECT_TRUE(At("TitleMenu/ExternalScriptsButton")->ActiveSelf());
    // Switched off (the default) the title test shows it hidden.
}

} // namespace Kestrova::controlpaneltest
