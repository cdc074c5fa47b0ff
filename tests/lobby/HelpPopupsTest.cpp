// The help popups of the booster and supply-box lists, opened through the
// popup manager from their templates: the rows' texts, the item list of each
// supply box in the tip popup, rows built afresh at each opening, and the
// back key closing the topmost popup only.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIPopupManager.h"
#include "lobby/gameready/ZuUIL_GameReady_Help_Popup.h"
#include "lobby/gameready/ZuUIL_GameReady_Help_TipPopup.h"
#include "tests/lobby/BoostersFixture.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Help = ZuUIL_GameReady_Help_Popup;
using Tip = ZuUIL_GameReady_Help_TipPopup;
using Strings = std::vector<std::string>;

// The tests act as a player would: OpenHelp shows the help popup, TapInfo presses the info button
// of one of its rows, and TipRows reads what the tip then lists. Both popups are fetched from the
// manager singleton, so a test must open the help before it can tap a row.
class HelpPopupsTest : public boosterstest::BoostersFixture {
protected:
    static ZuUIPopupManager& popups() { return ZuUIPopupManager::Instance(); }
    Help* OpenHelp() {
        Help* help = popups().p_gameReadyHelp();
        if (help) help->SetData(std::any());
        Seconds(0.5f);
        return help;
    }
    static std::string LabelAt(pf::SceneObject* root, const char* path) {
        pf::Transform* found = root->transform()->Find(path);
        return found ? found->gameObject()->GetComponent<pf::ui::Label>()->Text() : "<none>";
    }
    // The tip's rows as they show.
    static Strings TipRows() {
        Strings rows;
        for (const auto& row : popups().p_gameReadyHelpTip()->p_listItem())
            if (row && row->ActiveInHierarchy()) rows.push_back(row->GetComponent<pf::ui::Label>()->Text());
        return rows;
    }
    // A popup on its way out can still be active, so one that is closing counts as not showing,
    // and so does a null pointer.
    static bool Showing(ZuUIPopup* popup) { return popup && popup->gameObject()->ActiveSelf() && !popup->p_isClosing(); }
    // The tip opened by the info button of a supply-box row.
    void TapInfo(Help* help, const char* row) {
        pf::Transform* button = help->gameObject()->transform()->Find(std::string(row) + "/Button_Info");
        // A fatal assertion returns from this helper alone: the calling test runs on, and its
        // later checks then fail as well.
        ASSERT_NE(button, nullptr) << row;
        auto* click = button->gameObject()->GetComponent<ZuUIButton>();
        ASSERT_NE(click, nullptr) << row;
        Wall(1.0); // past the double-click guard
        click->OnClick();
        Seconds(0.5f);
    }
};

TEST_F(HelpPopupsTest, TheRowsShowTheirNamesAndDescriptions) {
    Text("LOBBY_START_READY_HELP_TITLE_01", "Boosters and boxes");
    Text("GoodsName/BOOSTER/GOLD", "Gold booster");
    Text("GoodsDesc/SUPPLY_BOX/ICE_BOX", "Keeps food fresh");
    Help* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    pf::SceneObject* root = help->gameObject();
    EXPECT_EQ(LabelAt(root, "Label_Title"), "Boosters and boxes");
    EXPECT_EQ(LabelAt(root, "Item_Booster_Gold/Label_Title"), "Gold booster");
    EXPECT_EQ(LabelAt(root, "Item_SupplyBox_IceBox/Label_Info"), "Keeps food fresh");
    EXPECT_EQ(LabelAt(root, "Item_Booster_RankPoint/Label_Info"), "GoodsDesc/BOOSTER/RANKPOINT") << "a missing key shows itself";
    // The boosters have no item list to show, so their rows must lack the info button altogether,
    // not merely hide it.
    for (const char* booster : {"Item_Booster_Gold", "Item_Booster_Exp", "Item_Booster_VornPoint", "Item_Booster_RankPoint"})
        EXPECT_EQ(root->transform()->Find(std::string(booster) + "/Button_Info"), nullptr) << booster;
}

TEST_F(HelpPopupsTest, TheIceBoxTipListsItsItemsInOrderAndMissingNamesShowEmpty) {
    const Strings keys = Help::IceBoxItemKeys();
    // The size is asserted, not just expected, because the reads at the front, at index 34 and at
    // the back need a list that long.
    ASSERT_EQ(keys.size(), 79u);
    EXPECT_EQ(keys.front(), "Item/Name/32010");
    EXPECT_EQ(keys[34], "Item/Name/25004");
    EXPECT_EQ(keys.back(), "Item/Name/31105");
    // The prefix "Item/Name/" is 10 characters long, so "Item/Name/32010" gets the text "32010"
    // and each row can be told from its neighbours. Key 51001 is left without a text on purpose:
    // the tip must show it as an empty row, where the help popup would show the key itself.
    for (const std::string& key : keys)
        if (key != "Item/Name/51001") Text(key, key.substr(10));

    Help* help = OpenHelp();
    TapInfo(help, "Item_SupplyBox_IceBox");
    Strings expected;
    for (const std::string& key : keys) expected.push_back(key == "Item/Name/51001" ? "" : key.substr(10));
    EXPECT_EQ(TipRows(), expected);
    EXPECT_TRUE(Showing(popups().p_gameReadyHelpTip()));
    pf::SceneObject* grid = ZuObjectFinder::FindChild(popups().p_gameReadyHelpTip()->gameObject(), "Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->transform()->LocalPosition(), pf::Vector3(-507.5f, 215.5f, 0.f)) << "placed when it first starts";
}

TEST_F(HelpPopupsTest, EachOpeningOfTheTipBuildsOnlyItsOwnRows) {
    // The two boxes differ in length, 33 against 34, so rows of one cannot pass for rows of the
    // other.
    EXPECT_EQ(Help::OffensiveBoxItemKeys().size(), 33u);
    ASSERT_EQ(Help::DefensiveBoxItemKeys().size(), 34u);
    Help* help = OpenHelp();
    TapInfo(help, "Item_SupplyBox_A");
    EXPECT_EQ(TipRows().size(), 33u);
    popups().p_gameReadyHelpTip()->Close();
    Seconds(0.5f);
    EXPECT_TRUE(popups().p_gameReadyHelpTip()->p_listItem().empty());
    TapInfo(help, "Item_SupplyBox_D");
    const Strings rows = TipRows();
    ASSERT_EQ(rows.size(), 34u);
    EXPECT_EQ(rows.front(), "") << "no names in the text database";
    pf::SceneObject* grid = ZuObjectFinder::FindChild(popups().p_gameReadyHelpTip()->gameObject(), "Grid");
    ASSERT_NE(grid, nullptr);
    // The children are counted on the grid itself, not through the popup's list: row objects left
    // over from the first opening would make 33 + 34 = 67.
    EXPECT_EQ(grid->transform()->ChildCount(), 34) << "the offensive rows are gone at once";
}

TEST_F(HelpPopupsTest, TheTipIgnoresDataThatIsNoListOfKeys) {
    Tip* tip = popups().p_gameReadyHelpTip();
    ASSERT_NE(tip, nullptr);
    tip->SetData(std::any(Strings{}));
    // An int inside the std::any is not the expected vector of strings. The call must neither
    // throw nor add a row.
    tip->SetData(std::any(42));
    EXPECT_TRUE(tip->p_listItem().empty());
}

// Each press must close one popup and return true. The help pointer is read again after the second
// press, so closing must leave the popup object alive.
TEST_F(HelpPopupsTest, TheBackKeyClosesTheTipAndLeavesTheHelpOpen) {
    Help* help = OpenHelp();
    TapInfo(help, "Item_SupplyBox_D");
    EXPECT_TRUE(popups().OnBack());
    Seconds(0.5f);
    EXPECT_FALSE(Showing(popups().p_gameReadyHelpTip()));
    EXPECT_TRUE(Showing(help));
    EXPECT_TRUE(popups().OnBack());
    Seconds(0.5f);
    EXPECT_FALSE(Showing(help));
}

} // namespace
