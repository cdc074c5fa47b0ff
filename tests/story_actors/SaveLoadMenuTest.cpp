// The stock save-and-load menu and settings menu through the whole engine:
// the slots' titles as the save folder holds them (a damaged file included),
// saving and overwriting through the control panel and the confirmation
// dialog, a failed save giving the menu back, deletes, the quick-save
// rotation, the tab the continue choice opens, a saved story restored after
// a restart, and the settings controls with the language switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Dropdown.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/menus/GameSettingsMenu.h"
#include "story/actors/menus/SaveLoadMenu.h"
#include "story/actors/ui/ConfirmationPanel.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/script/Script.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_actors/MenusStage.h"

namespace Kestrova::saveloadmenutest {

using menustage::Marks;
using menustage::Strings;

// Plays the save, load and settings menus as a user would, with taps on named scene objects, and
// compares the result with slot titles, files in the save folder and the state of the story
// player. Tests prepare files, scripts and configuration before Start(), then let frames pass or
// run tasks until the menus settle. This short story alternates a recorded mark with a hold that
// waits for input, so the marks tell where a restored game continues: released from the first
// hold, it records "two" and never "one" again. The fixture's errors list shows whether a failure
// was logged.
constexpr const char* kStory = "@menuMark one\n@menuHold\n@menuMark two\n@menuHold\n@menuMark three\n";

// Adds slot, save-file and dialog helpers to the shared menu stage. The settings tests below
// derive from it for the same paths and helpers.
class SaveLoadMenuTest : public menustage::MenusStage {
protected:
    // Finds the panel by its interface and casts it to the concrete menu, because the tests need
    // the grids and handlers that belong to that class.
    static SaveLoadMenu& Menu() {
        auto* menu = dynamic_cast<SaveLoadMenu*>(Panel<ISaveLoadUI>());
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // Reads the label the player sees rather than the slot's state. A missing slot yields a
    // telling text, so a wrong path shows up as a failed comparison and not as a crash.
    static std::string Title(const std::string& slotPath) {
        pf::SceneObject* slot = At(slotPath);
        if (!slot) return "<no slot " + slotPath + ">";
        return slot->GetComponent<GameStateSlot>()->titleText->text();
    }
    static GameStateSlot* Slot(GameStateSlotsGrid* grid, const std::string& id) { return grid->GetSlot(id); }
    std::string SavePath(const std::string& slotId) const {
        return data.path() + "/KestrovaData/Saves/" + slotId + ".json";
    }
    // Tests call this before Start(), so that the slots find the file when the menu first fills
    // its grids. It creates the folder first because nothing has been saved yet.
    void WriteSave(const std::string& slotId, const std::string& text) {
        pf::Files::CreateDirectory(data.path() + "/KestrovaData/Saves");
        pf::Files::WriteAllText(SavePath(slotId), text);
    }
    // Builds a small save with a time and no service state. That is enough for a slot title, but
    // it holds no story to restore.
    static std::string SaveAt(const char* time) {
        return std::string(R"({"keys":[],"values":[],"saveDateTime":")") + time + R"(","thumbnailBase64":""})";
    }
    // Answers the dialog that asks now, with its message.
    std::string Answer(bool yes) {
        auto* dialog = dynamic_cast<ConfirmationPanel*>(Panel<IConfirmationUI>());
        EXPECT_TRUE(dialog && dialog->IsVisible());
        if (!dialog || !dialog->IsVisible()) return {};
        // The message is read before the tap, while the dialog still shows this question. Without
        // a visible dialog the result is empty, so a caller comparing the message fails as well.
        const std::string message = dialog->messageText->text();
        Tap(yes ? "ConfirmationUI/ConfirmButton" : "ConfirmationUI/CancelButton");
        Frames(2);
        return message;
    }
    bool Asking() const {
        auto* dialog = Panel<IConfirmationUI>();
        return dialog && dialog->IsVisible();
    }
    // The four frames let the menu finish opening before a test taps a slot.
    void OpenSaveTab() {
        Tap("ControlPanel/SaveButton");
        Frames(4);
    }
};

// A finger reaches what the menu offers where it shows: the mode's tabs, the
// return button and every slot of the page, a saved one as an empty one.
TEST_F(SaveLoadMenuTest, TabsReturnAndEverySlotOfThePageTakeAFingerWhereTheyShow) {
    WriteSave("GameSave001", SaveAt("2026-12-31 23:59:58"));
    Start();
    SaveLoadMenu& menu = Menu();
    for (auto mode : {SaveLoadUIPresentationMode::Save, SaveLoadUIPresentationMode::Load}) {
        menu.SetPresentationMode(mode);
        menu.Show();
        Frames(4);
        const std::string grid = mode == SaveLoadUIPresentationMode::Save ? "SaveGrid/" : "LoadGrid/";
        std::vector<std::string> paths = {"SaveLoadMenu/ReturnButton", "SaveLoadMenu/SaveTab", "SaveLoadMenu/LoadTab"};
        // One page holds nine slots, so a single digit after the two zeros always gives a valid
        // slot id here.
        for (int slot = 1; slot <= 9; ++slot) paths.push_back(grid + "GameSave00" + std::to_string(slot));
        // Each mode can hide the other mode's tab, so a tab is tested just when it is active; the
        // return button and the slots have to be reachable in both modes.
        for (const std::string& path : paths)
            if (path.find("Tab") == std::string::npos || At(path)->ActiveInHierarchy())
                EXPECT_EQ(FingerMisses(path), "") << path;
        // The menu is closed and given frames to settle, so the second mode starts from a hidden
        // menu like the first.
        menu.Hide();
        Frames(4);
    }
}

TEST_F(SaveLoadMenuTest, SlotsReadTheirNumberAndSaveTimeOrEmptyAndADamagedFileStaysOnDisk) {
    WriteSave("GameSave002", "{not json");
    WriteSave("GameSave003", SaveAt("2026-12-31 23:59:58"));
    WriteSave("GameQuickSave001", SaveAt("2027-01-01 00:00:05"));
    Start();
    SaveLoadMenu& menu = Menu();
    EXPECT_EQ(menu.saveGrid->SlotCount(), 99);
    EXPECT_EQ(menu.loadGrid->SlotCount(), 99);
    EXPECT_EQ(menu.quickLoadGrid->SlotCount(), 9);
    // 99 slots at nine a page make 11 full pages.
    EXPECT_EQ(menu.saveGrid->PageCount(), 11);
    EXPECT_FALSE(menu.quickLoadGrid->paginationPanel->ActiveSelf()) << "nine quick saves are one page";

    menu.SetPresentationMode(SaveLoadUIPresentationMode::Load);
    menu.Show();
    Frames(4);
    struct Row {
        const char* slot;
        const char* title;
    };
    for (const Row& row : {Row{"LoadGrid/GameSave001", "1. Empty"}, Row{"LoadGrid/GameSave002", "2. Empty"},
                           Row{"LoadGrid/GameSave003", "3. 2026-12-31 23:59:58"},
                           Row{"QuickLoadGrid/GameQuickSave001", "1. 2027-01-01 00:00:05"},
                           Row{"QuickLoadGrid/GameQuickSave002", "2. Empty"}})
        EXPECT_EQ(Title(row.slot), row.title) << row.slot;
    EXPECT_EQ(pf::Files::ReadAllText(SavePath("GameSave002")), "{not json") << "the damaged file is kept";
    // Of the three files written, just the damaged one may log an error. The size is asserted
    // first because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("GameSave002"), std::string::npos) << errors[0];

    // The empty label is the managed text of the moment.
    const std::string label = GameStateSlot::EmptySlotLabel;
    GameStateSlot::EmptySlotLabel = "Vide";
    Slot(menu.loadGrid.Get(), "GameSave003")->SetEmptyState();
    EXPECT_EQ(Title("LoadGrid/GameSave003"), "3. Vide");
    GameStateSlot::EmptySlotLabel = label;

    // Saving onto the damaged slot asks first: the file is not lost unasked.
    menu.SetPresentationMode(SaveLoadUIPresentationMode::Save);
    // The slot is titled as empty, yet its file exists. The question therefore has to depend on
    // the file and not on the title, or a tap would replace the damaged file without asking.
    Tap("SaveGrid/GameSave002");
    Frames(2);
    EXPECT_EQ(Answer(false), "Are you sure you want to overwrite save slot?");
    Frames(3);
    EXPECT_EQ(pf::Files::ReadAllText(SavePath("GameSave002")), "{not json");
    EXPECT_TRUE(menu.IsInteractable());
}

TEST_F(SaveLoadMenuTest, TheControlPanelOpensTheSaveTabAndASaveFillsTheSlotInBothGridsAskingOnlyToOverwrite) {
    Start();
    SaveLoadMenu& menu = Menu();
    EXPECT_FALSE(menu.IsVisible());
    OpenSaveTab();
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(menu.PresentationMode(), SaveLoadUIPresentationMode::Save);
    EXPECT_TRUE(At("SaveLoadMenu/SaveTab")->ActiveSelf());
    EXPECT_FALSE(At("SaveLoadMenu/LoadTab")->ActiveSelf());
    EXPECT_TRUE(At("SaveLoadMenu/SavePage")->ActiveSelf());
    EXPECT_FALSE(At("SaveLoadMenu/LoadPage")->ActiveSelf());
    auto* input = Engine::GetService<InputManager>();
    EXPECT_TRUE(input->IsBlocked(InputManager::ContinueName)) << "the open menu takes the story's input";

    Tap("SaveGrid/GameSave001");
    // Checked before any frame passes: the menu has to lock within the tap itself, or a quick
    // second tap could start another save.
    EXPECT_FALSE(menu.IsInteractable()) << "a save in progress takes no taps";
    Frames(1);
    EXPECT_FALSE(Asking()) << "an empty slot is saved without a question";
    RunUntil([&] { return menu.IsInteractable(); });
    Frames(2);
    ASSERT_TRUE(pf::Files::Exists(SavePath("GameSave001")));
    const std::string first = Title("SaveGrid/GameSave001");
    // A result of 0 from rfind with start 0 means the title begins with this text.
    EXPECT_EQ(first.rfind("1. 20", 0), 0u) << first;
    // The number and the space take 3 characters and the time 19, so a title for slot 1 is 22
    // long.
    EXPECT_EQ(first.size(), std::string("1. yyyy-MM-dd HH:mm:ss").size()) << first;
    EXPECT_EQ(Title("LoadGrid/GameSave001"), first) << "the load grid shows the same save";
    const std::string onDisk = pf::Files::ReadAllText(SavePath("GameSave001"));

    // A used slot: declined leaves the save; confirmed replaces it.
    Frames(15);
    Tap("SaveGrid/GameSave001");
    Frames(2);
    EXPECT_EQ(Answer(false), "Are you sure you want to overwrite save slot?");
    RunUntil([&] { return menu.IsInteractable(); });
    EXPECT_EQ(pf::Files::ReadAllText(SavePath("GameSave001")), onDisk);
    // The name must be absent from the first save, otherwise finding it after the confirmed
    // overwrite would prove nothing.
    EXPECT_EQ(onDisk.find("Ilse"), std::string::npos);
    Engine::GetService<CustomVariableManager>()->SetVariableValue("heroName", "Ilse");
    Tap("SaveGrid/GameSave001");
    Frames(2);
    EXPECT_EQ(Answer(true), "Are you sure you want to overwrite save slot?");
    RunUntil([&] { return menu.IsInteractable(); });
    EXPECT_NE(pf::Files::ReadAllText(SavePath("GameSave001")).find("Ilse"), std::string::npos);

    Tap("SaveLoadMenu/ReturnButton");
    Frames(4);
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_FALSE(input->IsBlocked(InputManager::ContinueName));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Runs just before the finished data is renamed into place, so the save fails at its last step and
// the target file is not created.
void FailTheRename(const std::string&) { throw pf::IOException("disk full"); }

TEST_F(SaveLoadMenuTest, AFailedSaveIsLoggedAndGivesTheMenuBackWithItsSlotEmpty) {
    Start();
    SaveLoadMenu& menu = Menu();
    OpenSaveTab();
    pf::Files::SetBeforeRenameHookForTests(&FailTheRename);
    Tap("SaveGrid/GameSave004");
    RunUntil([&] { return menu.IsInteractable(); });
    // The hook is global to the file layer. It has to be cleared here, or the second tap below and
    // later saves would fail too.
    pf::Files::SetBeforeRenameHookForTests(nullptr);
    Frames(2);
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(Title("SaveGrid/GameSave004"), "4. Empty");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("disk full"), std::string::npos) << errors.back();
    // The next tap saves.
    Tap("SaveGrid/GameSave004");
    // Waits for both the file and the unlocked menu, since the file can exist while the menu is
    // still finishing the save.
    RunUntil([&] { return pf::Files::Exists(SavePath("GameSave004")) && menu.IsInteractable(); });
    Frames(2);
    EXPECT_NE(Title("SaveGrid/GameSave004"), "4. Empty");
}

TEST_F(SaveLoadMenuTest, DeletingAGameSaveEmptiesBothGridsAndAQuickSaveOnlyItsOwnAfterTheQuestion) {
    WriteSave("GameSave001", SaveAt("2026-12-30 10:00:00"));
    WriteSave("GameQuickSave001", SaveAt("2026-12-30 11:00:00"));
    Start();
    SaveLoadMenu& menu = Menu();
    menu.SetPresentationMode(SaveLoadUIPresentationMode::Load);
    menu.Show();
    Frames(4);
    // A quick save: only the quick-load slot empties.
    pf::Task<void> deletingQuick = menu.HandleDeleteQuickLoadSlotClicked("GameQuickSave001");
    Frames(2);
    EXPECT_EQ(Answer(true), "Are you sure you want to delete save slot?");
    Run(deletingQuick);
    EXPECT_FALSE(pf::Files::Exists(SavePath("GameQuickSave001")));
    EXPECT_EQ(Title("QuickLoadGrid/GameQuickSave001"), "1. Empty");
    // A quick save and a game save can share the number 1, so this shows that the deletion goes by
    // the full slot id.
    EXPECT_EQ(Title("LoadGrid/GameSave001"), "1. 2026-12-30 10:00:00");

    GameStateSlot* slot = Slot(menu.loadGrid.Get(), "GameSave001");
    pf::canvas::PointerEventData pointer;
    // The delete button appears on hover, so the pointer has to enter the slot before the button
    // can be tapped.
    slot->OnPointerEnter(pointer);
    Frames(4);
    EXPECT_TRUE(slot->deleteButton->IsVisible()) << "the pointer over a used slot shows its delete button";

    Tap("LoadGrid/GameSave001/DeleteButton");
    Frames(2);
    EXPECT_EQ(Answer(false), "Are you sure you want to delete save slot?");
    EXPECT_TRUE(pf::Files::Exists(SavePath("GameSave001")));
    EXPECT_EQ(Title("LoadGrid/GameSave001"), "1. 2026-12-30 10:00:00");
    Tap("LoadGrid/GameSave001/DeleteButton");
    Frames(2);
    // The confirmed deletion has to clear the load grid, the save grid and the file together; the
    // delete button goes as well, since an empty slot has nothing to delete.
    Answer(true);
    EXPECT_FALSE(pf::Files::Exists(SavePath("GameSave001")));
    EXPECT_EQ(Title("LoadGrid/GameSave001"), "1. Empty");
    EXPECT_EQ(Title("SaveGrid/GameSave001"), "1. Empty");
    EXPECT_FALSE(slot->deleteButton->gameObject()->ActiveSelf());
    // A delete of a slot without a file asks nothing.
    Run(menu.HandleDeleteSlotClicked("GameSave001"));
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SaveLoadMenuTest, QuickSavesRotateNewestFirstInTheQuickLoadGridAsOnDisk) {
    Start();
    SaveLoadMenu& menu = Menu();
    std::vector<std::shared_ptr<GameStateMap>> saved;
    for (int i = 0; i < 3; ++i) {
        saved.push_back(Run(State().QuickSaveAsync()));
        Frames(11); // a second apart
    }
    for (int index = 1; index <= 3; ++index) {
        const std::string id = State().GameStateSlotManager().IndexToQuickSaveSlotId(index);
        // Index 1 is the newest: it maps to saved[2], the last of three, and index 3 to saved[0].
        // The pointers are compared, so the slot has to hold the very state that the save
        // returned.
        EXPECT_EQ(Slot(menu.quickLoadGrid.Get(), id)->State, saved[static_cast<std::size_t>(3 - index)]) << id;
        EXPECT_TRUE(pf::Files::Exists(SavePath(id))) << id;
    }
    // Three saves fill three slots, and the rotation must not put anything into the fourth.
    EXPECT_EQ(Slot(menu.quickLoadGrid.Get(), "GameQuickSave004")->State, nullptr);
    // A game save is no quick save: the quick grid stays.
    Run(State().SaveGameAsync("GameSave005"));
    EXPECT_EQ(Slot(menu.quickLoadGrid.Get(), "GameQuickSave001")->State, saved[2]);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SaveLoadMenuTest, TheLastLoadModeIsTheQuickTabOnlyForAStrictlyNewerQuickSave) {
    Start();
    SaveLoadMenu& menu = Menu();
    // A state with nothing but a time is enough, as the choice of tab compares save times.
    const auto stateAt = [](const char* time) {
        auto state = std::make_shared<GameStateMap>();
        state->saveDateTime = time;
        return state;
    };
    struct Case {
        const char* name;
        const char* quick;
        const char* game;
        SaveLoadUIPresentationMode mode;
    };
    using Mode = SaveLoadUIPresentationMode;
    for (const Case& c : {Case{"no save at all", nullptr, nullptr, Mode::Load},
                          Case{"a game save only", nullptr, "2026-12-01 10:00:00", Mode::Load},
                          Case{"a quick save only", "2026-12-01 10:00:00", nullptr, Mode::QuickLoad},
                          Case{"the quick save newer", "2026-12-01 10:00:01", "2026-12-01 10:00:00", Mode::QuickLoad},
                          Case{"equal times", "2026-12-01 10:00:00", "2026-12-01 10:00:00", Mode::Load},
                          Case{"the game save newer", "2026-12-01 09:59:59", "2026-12-01 10:00:00", Mode::Load}}) {
        // Neither slot is the first of its grid, so the newest save has to be searched for and not
        // read from slot one. Passing null empties the slot, which keeps one case from leaking
        // into the next.
        Slot(menu.quickLoadGrid.Get(), "GameQuickSave003")->SetState(c.quick ? stateAt(c.quick) : nullptr);
        Slot(menu.loadGrid.Get(), "GameSave042")->SetState(c.game ? stateAt(c.game) : nullptr);
        EXPECT_EQ(menu.GetLastLoadMode(), c.mode) << c.name;
    }
}

TEST_F(SaveLoadMenuTest, AStorySavedIntoSlotOneIsRestoredFromTheLoadTabAfterARestart) {
    Scripts({{"Scripts/Story", kStory}});
    Start();
    Run(Player().PreloadAndPlayAsync("Story"));
    RunUntil([] { return Player().IsWaitingForInput; });
    ASSERT_EQ(Marks(), (Strings{"one"})) << (errors.empty() ? std::string() : errors.front());
    OpenSaveTab();
    Tap("SaveGrid/GameSave001");
    RunUntil([&] { return Menu().IsInteractable() && pf::Files::Exists(SavePath("GameSave001")); });
    const std::string title = Title("SaveGrid/GameSave001");
    Tap("SaveLoadMenu/ReturnButton");
    Frames(4);
    // Releases the first hold so the story moves past the saved point. The load after the restart
    // then has to go back and cannot pass by staying where it was.
    Player().SetWaitingForInputActive(false);
    RunUntil([] { return Player().IsWaitingForInput; });
    EXPECT_EQ(Marks(), (Strings{"one", "two"}));

    Restart();
    // The marks outlive the restart, so they are cleared to leave just what the restored story
    // records.
    Marks().clear();
    Tap("ControlPanel/LoadButton");
    Frames(4);
    EXPECT_EQ(Menu().PresentationMode(), SaveLoadUIPresentationMode::Load);
    EXPECT_TRUE(At("SaveLoadMenu/LoadPage")->ActiveSelf());
    EXPECT_FALSE(At("SaveLoadMenu/SaveTab")->ActiveSelf());
    EXPECT_EQ(Title("LoadGrid/GameSave001"), title) << "the slot reads as it did before the restart";
    Tap("LoadGrid/GameSave001");
    EXPECT_FALSE(Menu().IsVisible()) << "the menu hides for the load";
    // Both conditions are needed: the restored player has to be running and to have reached the
    // first hold again before it is released.
    RunUntil([] { return Player().IsPlaying() && Player().IsWaitingForInput; });
    Frames(2);
    EXPECT_EQ(Player().PlayedScript->Name(), "Story");
    Player().SetWaitingForInputActive(false);
    RunUntil([] { return Marks().size() == 1; });
    EXPECT_EQ(Marks(), (Strings{"two"})) << "the story goes on from the saved line";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The story mode builds its scripts itself, outside the engine's loader: a
// save names such a script, and the load finds the one that was played.
TEST_F(SaveLoadMenuTest, AStoryBuiltOutsideTheScriptLoaderIsRestoredByItsName) {
    Start();
    // The script is handed straight to the player and never registered through Scripts(), so its
    // name is the one thing the save can use to find it.
    auto built = std::make_shared<const Script>("E01S01", std::string_view(kStory));
    Run(Player().PreloadAndPlayAsync(built));
    RunUntil([] { return Player().IsWaitingForInput; });
    Run(State().SaveGameAsync("GameSave001"));
    Player().SetWaitingForInputActive(false);
    // The story goes on to its second hold before loading, so a restored game at the first hold
    // differs from the one being played.
    RunUntil([] { return Marks().size() == 2 && Player().IsWaitingForInput; });
    Marks().clear();
    Run(Menu().HandleLoadSlotClicked("GameSave001"));
    RunUntil([] { return Player().IsPlaying() && Player().IsWaitingForInput; });
    // Compares pointers: the load has to return the same script object, not another one with equal
    // text.
    EXPECT_EQ(Player().PlayedScript, built);
    Player().SetWaitingForInputActive(false);
    RunUntil([] { return !Marks().empty(); });
    EXPECT_EQ(Marks(), (Strings{"two"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SaveLoadMenuTest, ALoadThatFailsIsLoggedAndShowsTheMenuAgain) {
    WriteSave("GameSave001", "{not json");
    Start();
    SaveLoadMenu& menu = Menu();
    menu.SetPresentationMode(SaveLoadUIPresentationMode::Load);
    menu.Show();
    Frames(4);
    // Filling the grids has already logged the damaged file once. Clearing that leaves one
    // expected error, from the load itself.
    errors.clear();
    Run(menu.HandleLoadSlotClicked("GameSave001"));
    Frames(4);
    EXPECT_TRUE(menu.IsVisible());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("GameSave001"), std::string::npos) << errors[0];
    // A slot without a file: nothing at all.
    Run(menu.HandleLoadSlotClicked("GameSave002"));
    EXPECT_TRUE(menu.IsVisible());
    // The count stays at 1, so the click on the slot without a file logged nothing.
    EXPECT_EQ(errors.size(), 1u);
}

// --- the settings menu ---

class SettingsMenuTest : public SaveLoadMenuTest {
protected:
    static GameSettingsMenu& Settings() {
        auto* menu = dynamic_cast<GameSettingsMenu*>(Panel<ISettingsUI>());
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    std::string SettingsFile() const { return data.path() + "/KestrovaData/Settings.json"; }
};

TEST_F(SettingsMenuTest, ControlsStartAtTheirServicesAndChangesTakeEffectButAreWrittenOnlyByTheReturnButton) {
    pf::Files::CreateDirectory(data.path() + "/KestrovaData");
    // Keys and values are matched by position, and each value is itself JSON stored as a string,
    // hence the escaped quotes inside it.
    pf::Files::WriteAllText(SettingsFile(), R"({"keys":["Kestrova.AudioManager+Settings"],)"
                                            R"("values":["{\"VoiceVolume\":0.25}"]})");
    Start();
    auto* audio = Engine::GetService<AudioManager>();
    ASSERT_FLOAT_EQ(audio->VoiceVolume(), 0.25f) << "the saved settings";
    Tap("ControlPanel/SettingsButton");
    Frames(4);
    ASSERT_TRUE(Settings().IsVisible());
    EXPECT_TRUE(Engine::GetService<InputManager>()->IsBlocked(InputManager::ContinueName));
    auto* voice = At("VoiceVolumeRow/VoiceVolumeSlider")->GetComponent<pf::canvas::Slider>();
    EXPECT_FLOAT_EQ(voice->value(), 0.25f) << "the slider starts at the voice volume";
    EXPECT_FALSE(At("SettingsMenu/ScreenModeRow")->ActiveSelf());
    EXPECT_FALSE(At("SettingsMenu/ResolutionRow")->ActiveSelf());
    auto* skip = At("SkipModeRow/SkipModeDropdown")->GetComponent<pf::canvas::Dropdown>();
    ASSERT_EQ(skip->options().size(), 2u);
    EXPECT_EQ(skip->options()[0].text, "Read Only");
    EXPECT_EQ(skip->options()[1].text, "Everything");
    EXPECT_EQ(skip->value(), 0);

    // Taken before the controls change, so that the later comparison catches a write made by
    // either control.
    const std::string before = pf::Files::ReadAllText(SettingsFile());
    voice->SetValue(0.75f);
    skip->SetValue(1);
    EXPECT_FLOAT_EQ(audio->VoiceVolume(), 0.75f);
    EXPECT_EQ(Player().SkipMode, PlayerSkipMode::Everything);
    // The frames give a delayed write time to happen; comparing at once could miss it.
    Frames(5);
    EXPECT_EQ(pf::Files::ReadAllText(SettingsFile()), before) << "nothing written before the return";

    Tap("SettingsMenu/ReturnButton");
    RunUntil([&] { return !Settings().IsVisible(); });
    const std::string after = pf::Files::ReadAllText(SettingsFile());
    EXPECT_NE(after.find("0.75"), std::string::npos) << after;
    // The starting file held audio settings alone, so this key shows that the return button saves
    // the player's settings as well as the changed volume.
    EXPECT_NE(after.find("Kestrova.ScriptPlayer+Settings"), std::string::npos) << after;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SettingsMenuTest, SwitchingTheLanguageWhilePlayingRestoresTheGameAndResumesWithTheTemporarySlotGone) {
    Configure("LocalizationConfiguration", R"({"DefaultLocale": "en"})");
    Scripts({{"Scripts/Story", kStory}});
    // The story exists under both locales with the same text, so the line index saved in one
    // language points to the same command in the other.
    Scripts({{"Localization/ja/Scripts/Story", kStory}});
    Start();
    auto* localization = Engine::GetService<LocalizationManager>();
    Run(Player().PreloadAndPlayAsync("Story"));
    RunUntil([] { return Player().IsWaitingForInput; });
    const int index = Player().PlayedIndex;

    // The task is held so that the blocked input can be checked while the switch is still under
    // way; Run then completes it.
    pf::Task<void> switching = GameSettingsMenu::SwitchLocaleAsync("ja");
    auto* input = Engine::GetService<InputManager>();
    EXPECT_TRUE(input->IsBlocked(InputManager::ContinueName));
    EXPECT_TRUE(input->IsBlocked(InputManager::SubmitName)) << "every input waits for the switch";
    Run(switching);
    EXPECT_EQ(localization->SelectedLocale(), std::optional<std::string>("ja"));
    EXPECT_EQ(Player().PlayedIndex, index);
    EXPECT_TRUE(Player().IsPlaying()) << "it was playing, so it plays on";
    // The switch saves the running game into a temporary slot and loads it back, and that file
    // must not stay behind among the player's saves.
    EXPECT_FALSE(pf::Files::Exists(SavePath(GameSettingsMenu::tempSaveSlotId)));
    EXPECT_FALSE(input->IsBlocked(InputManager::ContinueName));
    Player().SetWaitingForInputActive(false);
    // The marks are not cleared here: "one" comes from before the switch and "two" from after it.
    // A story restarted from the top would record "one" twice.
    RunUntil([] { return Marks().size() == 2; });
    EXPECT_EQ(Marks(), (Strings{"one", "two"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace Kestrova::saveloadmenutest
