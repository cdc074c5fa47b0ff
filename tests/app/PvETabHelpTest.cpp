// The expedition tab with the expedition screens the application registers:
// its help button shows the real help panel on the first chapter, and its
// unit-info button opens the real unit popup with the playable units first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/unitpopup/ZuUIL_GameReadyPart_PvE_Help.h"
#include "expedition/screens/unitpopup/ZuUIL_GameReadyPart_PvE_Popup.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/lib/Json.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GameReadyPartsFixture.h"
#include "tests/support/GlobalScreens.h"

namespace {

using PvEHelpTab = ZuUIL_GameReadyPart_PvE;

class PvETabHelpTest : public dwtest::GameReadyPartsTest {
protected:
    // The base fixture comes first and BuildScreen last, so the screens, templates and tables are
    // all in place before the screen is built.
    void SetUp() override {
        GameReadyPartsTest::SetUp();
        RegisterExpeditionScreens();
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // Both units share "ug" 201 and differ in "pab", true for 5 and false for 12.
        GameDB::set_expeditionUnit(std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(
            R"({"expeditionUnit":[{"uc":5,"ug":201,"pab":true},{"uc":12,"ug":201,"pab":false}]})")));
        CharacterDB::Model characters;
        // The same codes as in the expedition table, so each unit there has a character row.
        for (std::int32_t code : {5, 12}) {
            CharacterClassData row;
            row.characterNum = code;
            characters.characters.push_back(row);
        }
        GameDB::set_character(std::make_shared<CharacterDB>(std::move(characters)));
        BuildScreen();
    }
    void TearDown() override {
        // The tables are global. They are emptied before the base fixture's teardown, so no later
        // test sees these two units.
        GameDB::set_expeditionUnit(nullptr);
        GameDB::set_character(nullptr);
        GameReadyPartsTest::TearDown();
    }
};

TEST_F(PvETabHelpTest, HelpShowsTheFirstChapterAndUnitInfoOpensTheUnitPopup) {
    const std::string help = std::string("Part_PvE/") + PvEHelpTab::kHelpUI;
    // The component is found while the panel is still hidden, and its six index entries are
    // already there before help is first opened.
    auto* panel = Find(help)->GetComponent<ZuUIL_GameReadyPart_PvE_Help>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(help));
    EXPECT_EQ(panel->p_indexInfoList().size(), 6u);

    Press(std::string("Part_PvE/") + PvEHelpTab::kHelpButton);
    EXPECT_TRUE(Shown(help));
    // Help replaces the tab's main view rather than lying over it.
    EXPECT_FALSE(Shown(std::string("Part_PvE/") + PvEHelpTab::kMainUI));
    EXPECT_EQ(panel->p_contentItemList().size(), 5u); // chapter 1 has five pages
    Press(help + "/Button_Back");
    EXPECT_FALSE(Shown(help));

    // Pressed after help has been closed again, so the popup opens from the tab's normal state.
    Press(std::string("Part_PvE/") + PvEHelpTab::kCharacterInfoButton);
    auto* popup = ZuUIPopupManager::Instance().p_gameReadyPvE();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    // The popup starts without a unit's details open.
    EXPECT_FALSE(popup->p_detailShown());
}

} // namespace
