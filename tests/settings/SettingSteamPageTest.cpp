// The settings popup's PC page over the shipped base bindings: its rows, a
// key pressed into an edited row, the checks before a save, the saved text
// (every code, signs kept), the resolution choices and the clearing of the
// stored settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/input/OvikInput.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Files.h"
#include "platform/ui/Label.h"
#include "settings/pages/ZuUIL_SettingPopup.h"
#include "settings/pages/ZuUIL_Setting_Steam.h"
#include "settings/pages/ZuUIL_Setting_SteamKeyItem.h"
#include "tests/settings/SettingsStage.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"
#include "tests/support/WidgetTaps.h"
#include "ui/widgets/ZuUIToggleOnOff.h"

namespace {

using SteamPage = ZuUIL_Setting_Steam;
using SteamRow = ZuUIL_Setting_SteamKeyItem;
using Duskwarden::Input::OvikInputManager;
using SteamMode = ZuE_COMMAND_TYPE;

// Runs the PC page without a server: the key bindings come from the base file in the source tree
// and saved ones from the player preferences. A test opens the popup, presses keys into rows, and
// taps the save, reset or clear button, whose question it answers through the recording box. Edits
// live in the page's entries until a confirmed save writes them as text and the input table is
// loaded from it again. Preferences, screen and application paths are shared by the whole process,
// so the set-up clears the preferences and the tear-down puts the paths back.
class SettingSteamPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before they are replaced below, so that the tear-down can hand the next test the
        // paths it would have had.
        savedStreaming = pf::Application::StreamingAssetsPath();
        savedData = pf::Application::DataPath();
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetStreamingAssetsPath(std::string(DW_SOURCE_DIR) + "/content/StreamingAssets");
        // Stops here with the path in the message, since without the base bindings the row checks
        // would fail far from the cause.
        ASSERT_TRUE(pf::Files::Exists(OvikInputManager::BaseSettingPath()))
            << "no base key file at " << OvikInputManager::BaseSettingPath();
        // Cleared before the stage starts, so a key text saved by an earlier test cannot replace
        // the base bindings.
        pf::PlayerPrefs::Reset();
        box = settingstest::StartSettingsStage().box;
    }
    void TearDown() override {
        pf::PlayerPrefs::Reset();
        // A clearing quits the application: the next test starts from a fresh one.
        pf::Application::Reset();
        // Set after the reset above, so that the restored paths are what remains.
        pf::Application::SetStreamingAssetsPath(savedStreaming);
        pf::Application::SetDataFolder(savedData);
    }
    // The first key of the code's binding; empty when it has none.
    static std::string FirstKeyOf(OvikActionCode code) {
        // Takes the first entry as it stands; unlike the rows' labels, it does not skip a pad
        // button.
        const std::vector<std::string> keys = OvikInputManager::GetInput(code).GetKeyCodes();
        return keys.empty() ? std::string() : keys.front();
    }
    // The popup on its PC page, started.
    void Open() {
        popup = ZuUIPopupManager::Instance().p_setting<ZuUIL_SettingPopup>();
        ASSERT_NE(popup, nullptr);
        popup->SetData(std::any());
        popup->OnClick_Btn_Steam();
        for (const auto& p : popup->p_listTabUI())
            if (auto* steam = dynamic_cast<SteamPage*>(p.Get())) page = steam;
        ASSERT_NE(page, nullptr);
        engine.Step(0.016f);
    }
    // Null for an index past the table's rows, which PressInto checks before it taps.
    SteamRow* Row(SteamMode mode, std::size_t index) {
        const auto rows = page->p_rows(mode);
        return index < rows.size() ? rows[index] : nullptr;
    }
    // The edit button of the row, then the key pressed in the next frame.
    void PressInto(std::size_t index, pf::KeyCode key) {
        // The index counts within the table shown now, so a caller working with the other table
        // has to switch the tab first.
        SteamRow* row = Row(page->p_currentType(), index);
        ASSERT_NE(row, nullptr);
        dwtest::TapWidget(row, "Btn_Edit");
        // A row ignores its edit button while another row's frame is open; this catches a press
        // that would otherwise go to the wrong row.
        ASSERT_TRUE(row->isSelected());
        // The key goes through the input driver, not into the page, so the page has to pick it up
        // itself while the frames below run.
        pf::Input::Driver().TapKey(key);
        engine.Step(0.016f);
        engine.Step(0.016f);
    }
    std::size_t IndexOf(SteamMode mode, OvikActionCode code) {
        const auto& keys = page->p_newKeys(mode);
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i].p_actionCode == code) return i;
        // The failure is recorded and 0 returned, so the caller still gets an index but the test
        // cannot pass.
        ADD_FAILURE() << "no entry";
        return 0;
    }
    // An entry without a key holds this translated text in Key, not an empty string, so the tests
    // compare with it.
    std::string Unassigned() const { return LocalizationDB::Dynamic(SteamPage::UNASSIGNED_KEY); }
    // The saved line of the code, without its end.
    static std::string SavedLine(const std::string& text, const std::string& name) {
        // The line break in front makes the name match only at the start of a line: a search for
        // MAP_CLOSE does not stop inside MINI_MAP_CLOSE.
        const std::size_t at = text.find("\n" + name + "=");
        // The first line has no break before it and is tried separately; a code that is not there
        // at all gives an empty string.
        if (at == std::string::npos) return text.rfind(name + "=", 0) == 0 ? text.substr(0, text.find('\n')) : "";
        // In "A=1,\nB=2,\n" the break before B is at 4 and the next at 9, so 9 - 4 - 1 = 4
        // characters from 5 give "B=2,". Without a closing break the count becomes huge and substr
        // stops at the end of the text.
        return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    }

    // Declared before the engine and so destroyed after it: the folder outlives whatever the
    // engine still holds.
    dwtest::TempDir dir;
    std::string savedStreaming;
    std::string savedData;
    pf::Engine engine;
    dwtest::RecordingMessageBox* box = nullptr;
    ZuUIL_SettingPopup* popup = nullptr;
    SteamPage* page = nullptr;
};

TEST_F(SettingSteamPageTest, BothTablesFillTheirRowsUnderTheirHeaders) {
    Open();
    struct Case {
        SteamMode mode;
        const char* grid;
        int children;
        std::size_t keyRows;
    };
    // The grids hold more children than key rows: 27 - 23 = 4 in the first and 28 - 22 = 6 in the
    // second are the headers between them.
    for (const Case c : {Case{SteamMode::PVP, "ScrollView_Key/Grid_PvP", 27, 23},
                         Case{SteamMode::PVE, "ScrollView_Key/Grid_PvE", 28, 22}}) {
        page->OnClickCommandTab(c.mode);
        EXPECT_EQ(page->transform()->Find(c.grid)->ChildCount(), c.children) << c.grid;
        ASSERT_EQ(page->p_rows(c.mode).size(), c.keyRows);
        ASSERT_EQ(page->p_newKeys(c.mode).size(), c.keyRows) << "every row has its entry";
        EXPECT_TRUE(page->transform()->Find(c.grid)->gameObject()->ActiveSelf());
    }
    page->OnClickCommandTab(SteamMode::PVP);
    EXPECT_EQ(Row(SteamMode::PVP, 0)->p_lblKey()->Text(), "Space") << "the first keyboard key; the pad's is skipped";
    struct Shown {
        const char* name;
        const char* text;
    };
    // A digit of the upper row is shown bare, while the keypad's keeps its full name, so the
    // player can tell the two keys apart.
    for (const Shown s : {Shown{"Alpha3", "3"}, Shown{"Keypad3", "Keypad3"}, Shown{"S", "S"}})
        EXPECT_EQ(SteamRow::RenameKeyCode(s.name), s.text) << s.name;
}

TEST_F(SettingSteamPageTest, APadOnlyBindingStillFillsEveryRowAndBlocksTheSaveUntilAssigned) {
    struct Case {
        const char* binding;
        bool assigned;
        const char* shown;
    };
    for (const Case c : {Case{"BASIC_SEARCH=JoystickButton0,\n", false, ""},
                         Case{"BASIC_SEARCH=JoystickButton0,S,\n", true, "S"}}) {
        // Stored before the popup opens, so the page fills its rows from it. The text names one
        // code only; the other rows keep their base keys, as the "M" below shows.
        pf::PlayerPrefs::SetString(SteamPage::_keySetting, c.binding);
        box->shown.clear();
        Open();
        // Rows and entries are matched by index, so a binding with no keyboard key must still add
        // an entry; skipping it would shift each later row onto its neighbour's key.
        ASSERT_EQ(page->p_newKeys(SteamMode::PVP).size(), page->p_rows(SteamMode::PVP).size()) << c.binding;
        const std::string key = page->p_newKeys(SteamMode::PVP)[0].Key;
        EXPECT_EQ(key, c.assigned ? std::string(c.shown) : Unassigned()) << c.binding;
        EXPECT_EQ(Row(SteamMode::PVP, 1)->p_lblKey()->Text(), "M") << "the other rows are filled too";
        dwtest::TapWidget(page, "Btn_Apply");
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(c.assigned ? SteamPage::ASK_SAVE_KEY
                                                                          : SteamPage::UNASSIGNED_REFUSED_KEY));
        popup->Close();
        // Gives the closed popup time to go before the next case opens it with another stored
        // text.
        engine.Step(0.5f);
    }
    // Once a key is pressed into the row, the save takes it beside the pad button.
    pf::PlayerPrefs::SetString(SteamPage::_keySetting, "BASIC_SEARCH=JoystickButton0,\n");
    box->shown.clear();
    Open();
    PressInto(0, pf::KeyCode::K);
    dwtest::TapWidget(page, "Btn_Apply");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // There was no keyboard key to replace, so K is added behind the pad button. Where the binding
    // already has one, the new key takes its place instead.
    EXPECT_EQ(SavedLine(pf::PlayerPrefs::GetString(SteamPage::_keySetting), "BASIC_SEARCH"),
              "BASIC_SEARCH=JoystickButton0,K,");
}

TEST_F(SettingSteamPageTest, TheSaveChecksRefuseUnassignedKeysAndCOnItemActionsWhicheverComesFirst) {
    Open();
    struct Case {
        const char* what;
        std::vector<std::pair<OvikActionCode, pf::KeyCode>> presses;
        const char* message;
    };
    // C is refused only on item actions. On a basic action it is accepted, but the basic row that
    // held it is left without a key, and that blocks the save. The third case has both problems at
    // once, C on an item action and a row that lost M, and the unassigned row is the one told.
    const std::vector<Case> cases{
        {"C on an item action", {{OvikActionCode::ITEM_POPUP_USE, pf::KeyCode::C}}, SteamPage::C_REFUSED_KEY},
        {"C on a basic action", {{OvikActionCode::BASIC_SEARCH, pf::KeyCode::C}}, SteamPage::UNASSIGNED_REFUSED_KEY},
        {"a key taken from an earlier row",
         {{OvikActionCode::ITEM_POPUP_MAKE, pf::KeyCode::C}, {OvikActionCode::BASIC_SEARCH, pf::KeyCode::M}},
         SteamPage::UNASSIGNED_REFUSED_KEY},
        {"an allowed key", {{OvikActionCode::ITEM_POPUP_USE, pf::KeyCode::J}}, SteamPage::ASK_SAVE_KEY},
    };
    for (const Case& c : cases) {
        page->OnClickCommandTab(SteamMode::PVP); // back to the loaded keys
        for (const auto& [code, key] : c.presses) PressInto(IndexOf(SteamMode::PVP, code), key);
        box->shown.clear();
        dwtest::TapWidget(page, "Btn_Apply");
        ASSERT_EQ(box->shown.size(), 1u) << c.what;
        EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(c.message)) << c.what;
        // Compares addresses, not text. That works because the cases hold the page's own
        // constants, so the message must not be replaced by a copy of the string.
        if (c.message != SteamPage::ASK_SAVE_KEY) {
            EXPECT_EQ(box->Last().title, LocalizationDB::Dynamic(SteamPage::WARNING_KEY));
        }
    }
    // The last case does reach the question, but nobody answers it, and an open question must not
    // write. "none" is the default returned when the key does not exist.
    EXPECT_EQ(pf::PlayerPrefs::GetString(SteamPage::_keySetting, "none"), "none") << "nothing stored";
}

TEST_F(SettingSteamPageTest, APressedKeyTakesTheRowAndLeavesOnlyTheSameCategorysHolderUnassigned) {
    Open();
    const std::size_t search = IndexOf(SteamMode::PVP, OvikActionCode::BASIC_SEARCH);
    const std::size_t memory = IndexOf(SteamMode::PVP, OvikActionCode::BASIC_OPEN_MEMORY_BOX);
    // Copied now, because the press below replaces this entry's key with the unassigned text.
    const std::string memoryKey = page->p_newKeys(SteamMode::PVP)[memory].Key;
    // A second row's edit button does nothing while a frame shows; the open one's closes it.
    dwtest::TapWidget(Row(SteamMode::PVP, search), "Btn_Edit");
    dwtest::TapWidget(Row(SteamMode::PVP, memory), "Btn_Edit");
    EXPECT_FALSE(Row(SteamMode::PVP, memory)->isSelected());
    dwtest::TapWidget(Row(SteamMode::PVP, search), "Btn_Edit");
    EXPECT_FALSE(Row(SteamMode::PVP, search)->isSelected());

    const std::optional<pf::KeyCode> key = pf::ParseKeyCode(memoryKey);
    ASSERT_TRUE(key) << memoryKey;
    // Gives the first row the very key the second one holds, which forces the conflict within one
    // category.
    PressInto(search, *key);
    EXPECT_EQ(page->p_newKeys(SteamMode::PVP)[search].Key, memoryKey);
    EXPECT_EQ(Row(SteamMode::PVP, search)->p_lblKey()->Text(), memoryKey);
    EXPECT_FALSE(Row(SteamMode::PVP, search)->isSelected()) << "the frame closes";
    EXPECT_EQ(page->p_newKeys(SteamMode::PVP)[memory].Key, Unassigned());
    // The red label marks the row that lost its key, so the player sees what still blocks the
    // save.
    EXPECT_EQ(Row(SteamMode::PVP, memory)->p_lblKey()->GetColor().ToColor32(), (pf::Color32{235, 61, 62, 255}));

    // Another category keeps its key: the fight's attack takes the same key beside a basic row.
    const std::size_t attack = IndexOf(SteamMode::PVP, OvikActionCode::BATTLE_ATTACK);
    // Conflicts are looked for inside a category only. Search keeps the key it took a moment ago,
    // and both entries now hold the same one.
    PressInto(attack, *key);
    EXPECT_EQ(page->p_newKeys(SteamMode::PVP)[search].Key, memoryKey);
    EXPECT_EQ(page->p_newKeys(SteamMode::PVP)[attack].Key, memoryKey);
    // Escape is the back key: it binds nothing.
    PressInto(search, pf::KeyCode::Escape);
    EXPECT_EQ(page->p_newKeys(SteamMode::PVP)[search].Key, memoryKey);
}

TEST_F(SettingSteamPageTest, ASaveWritesEveryCodeKeepsTheSignsAndCarriesOpeningKeysToClosingOnes) {
    Open();
    const OvikActionCode minimap = OvikActionCode::BASIC_OPEN_MINIMAP;
    // Read before the save, which rebinds this code; it serves only the failure message further
    // down.
    const std::string before = FirstKeyOf(OvikActionCode::MINI_MAP_CLOSE);
    PressInto(IndexOf(SteamMode::PVP, OvikActionCode::BASIC_SEARCH), pf::KeyCode::K);
    PressInto(IndexOf(SteamMode::PVP, minimap), pf::KeyCode::N);
    dwtest::TapWidget(page, "Btn_Apply");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    EXPECT_EQ(pf::PlayerPrefs::GetString(SteamPage::_keySetting, "none"), "none") << "cancel stores nothing";
    // Tapped again without new presses: cancelling closes the question but keeps the edits, so K
    // and N are still there to be saved.
    dwtest::TapWidget(page, "Btn_Apply");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(SteamPage::CHANGED_KEY));

    const std::string text = pf::PlayerPrefs::GetString(SteamPage::_keySetting);
    // Each code ends its line with one break, so the count shows that codes without a row on the
    // page are written as well. Leaving them out would drop their bindings from the saved text.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), SteamPage::LAST_ACTION_CODE);
    EXPECT_EQ(text.rfind("CURSOR_SELECT=", 0), 0u);
    // K stands where Space was, ahead of the pad button, which the edit leaves alone.
    EXPECT_EQ(SavedLine(text, "BASIC_SEARCH"), "BASIC_SEARCH=K,JoystickButton0,");
    // The sign tells which way a key moves the axis, D one way and A the other, so a save that
    // dropped it would lose the direction.
    EXPECT_EQ(SavedLine(text, "MINI_MAP_HORIZONTAL"), "MINI_MAP_HORIZONTAL=+D,-A,+RightArrow,-LeftArrow,")
        << "the signs stay";
    // The position must equal the length of "MINI_MAP_CLOSE=", which is 15, so N is the first key
    // and not merely one in the list. No row was edited for this code; it follows the key pressed
    // for opening the map.
    EXPECT_EQ(SavedLine(text, "MINI_MAP_CLOSE").find("N,"), std::string("MINI_MAP_CLOSE=").size())
        << "the closing key follows the opening one instead of " << before;
    // Only the start of the line is tested, so the last code has to be written even if it has no
    // key at all.
    EXPECT_EQ(SavedLine(text, "PVE_PREPARATION_START").rfind("PVE_PREPARATION_START=", 0), 0u) << "the last code";
    // The table is reloaded from the saved text, and the rows show it.
    EXPECT_EQ(FirstKeyOf(OvikActionCode::BASIC_SEARCH), "K");
    EXPECT_EQ(Row(SteamMode::PVP, 0)->p_lblKey()->Text(), "K");
    // The signed keys must also be readable again, not just present in the text.
    EXPECT_GT(OvikInputManager::GetInput(OvikActionCode::MINI_MAP_HORIZONTAL).GetKeyCodes().size(), 0u);

    // Reset stores the base text again.
    dwtest::TapWidget(page, "Btn_Reset");
    // Reset works at once, without a question to answer.
    EXPECT_EQ(FirstKeyOf(OvikActionCode::BASIC_SEARCH), "Space");
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(SteamPage::CHANGED_KEY));
}

TEST_F(SettingSteamPageTest, TheResolutionFollowsTheScreenAndASmallWindowGrowsTo720) {
    struct Case {
        int width;
        int height;
        bool full;
        int shownWidth;
        int shownHeight;
        ZuE_RESOLUTION_TYPE chosen;
    };
    // At 1280 x 719 the height is below 720, so the page grows the screen to 1280 x 720 and makes
    // it a window, although it was full. 1600 x 900 matches none of the choices: the screen stays
    // as it is and the choice falls back to _1280X720_FULL.
    const Case cases[] = {{1280, 719, true, 1280, 720, ZuE_RESOLUTION_TYPE::_1280X720_WINDOW},
                          {1600, 900, false, 1600, 900, ZuE_RESOLUTION_TYPE::_1280X720_FULL},
                          {1920, 1080, true, 1920, 1080, ZuE_RESOLUTION_TYPE::_1920X1080_FULL},
                          {1280, 720, false, 1280, 720, ZuE_RESOLUTION_TYPE::_1280X720_WINDOW}};
    for (const Case& c : cases) {
        // Set before the page exists, because it looks at the screen when it starts.
        pf::Screen::SetResolution(c.width, c.height, c.full);
        // A popup of its own from the registered template, its PC page
        // started on this screen.
        pf::SceneObject* root = dwtest::InstantiateRegisteredTemplate(ZuUIL_SettingPopup::TEMPLATE_NAME);
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->GetComponentInChildren<SteamPage>(true), nullptr);
        engine.Step(0.016f);
        EXPECT_EQ(pf::Screen::Width(), c.shownWidth) << c.width << "x" << c.height;
        EXPECT_EQ(pf::Screen::Height(), c.shownHeight) << c.width << "x" << c.height;
        EXPECT_EQ(SteamPage::GetNowResolutionType(), c.chosen) << c.width << "x" << c.height;
        // Destroyed at once, so the page of this case is gone before the screen changes for the
        // next.
        pf::DestroyImmediate(root);
    }
    // None and Count only bound the choices, so they have no description to show.
    EXPECT_EQ(SteamPage::GetResolutionDesc(ZuE_RESOLUTION_TYPE::None), "");
    EXPECT_EQ(SteamPage::GetResolutionDesc(ZuE_RESOLUTION_TYPE::Count), "");

    // A choice sets the screen and says the game restarts; one outside the four does nothing.
    Open();
    box->shown.clear();
    page->ChangeResolution(ZuE_RESOLUTION_TYPE::Count);
    EXPECT_TRUE(box->shown.empty());
    page->ChangeResolution(ZuE_RESOLUTION_TYPE::_1920X1080_WINDOW);
    EXPECT_EQ(pf::Screen::Width(), 1920);
    EXPECT_FALSE(pf::Screen::FullScreen());
    ASSERT_EQ(box->shown.size(), 1u);
    // The screen has already changed when this box appears; it informs the player and offers no
    // way back.
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    EXPECT_NE(box->Last().message.find("1920x1080"), std::string::npos) << box->Last().message;
}

TEST_F(SettingSteamPageTest, ClearingTheSettingsKeepsTheStoredAccount) {
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-8001");
    pf::PlayerPrefs::SetString(SteamPage::_keySetting, "BASIC_SEARCH=K,\n");
    // The default is on, so only a value of off can show that the clearing really put it back.
    ZuUserConfig::Instance().SetOverlayOption(false);
    Open();
    dwtest::TapWidget(page, "Btn_Cache");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    EXPECT_TRUE(pf::PlayerPrefs::HasKey(SteamPage::_keySetting));
    // Cancelling must leave both halves undone: the stored keys stay and the application keeps
    // running.
    EXPECT_FALSE(pf::Application::IsQuitRequested());
    dwtest::TapWidget(page, "Btn_Cache");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_FALSE(pf::PlayerPrefs::HasKey(SteamPage::_keySetting));
    EXPECT_TRUE(pf::Application::IsQuitRequested()) << "the cleared client closes";
    EXPECT_TRUE(ZuUserConfig::Instance().GetOverlayOption()) << "back to its default";
    // The account number is stored beside the settings but has to outlive them, or the client
    // would start again without its account.
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "ENC-8001");
}

TEST_F(SettingSteamPageTest, TheOverlaySwitchFlipsItsPreferenceAndSaysSo) {
    Open();
    ZuUserConfig& config = ZuUserConfig::Instance();
    const bool before = config.GetOverlayOption();
    // The value sits on the toggle, while the tap goes to the button beneath it, so the two are
    // reached by different paths.
    auto* toggle = page->transform()->Find("Toggle_Overlay")->gameObject()->GetComponent<ZuUIToggleOnOff>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->p_value(), before);
    // Two taps, there and back, so the test holds whichever value the switch starts from.
    for (const bool expected : {!before, before}) {
        dwtest::TapWidget(page, "Toggle_Overlay/Btn_Toogle");
        EXPECT_EQ(config.GetOverlayOption(), expected);
        // The widget keeps a value of its own; checking both catches a switch that shows one state
        // while the other is stored.
        EXPECT_EQ(toggle->p_value(), expected);
        EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(SteamPage::OVERLAY_CHANGED_KEY));
    }
}

} // namespace
