// The weapon evolution sub-panel on its own (no server: rows stay
// unselectable): which rows a weapon's targets fill, what a showing does for
// a weapon with too many targets, none, or no weapon at all, and what a
// choice leaves for the cast effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/CallOfCadmusSubPanel.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/ui/Label.h"
#include "tests/battle/FieldSkillFixture.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using namespace dwtest::fieldskill;

// Drives the opened skill panel from outside and looks at the evolution rows through the accessors
// here. A test opens the panel with the weapon then equipped, reaches the current sub-panel
// through Sub, and reads each row's visibility, target code and labels through Row, Shown and
// Child. Row dereferences what Sub returns, so a test has to open the panel first and assert that
// Sub is not null. Rows and their contents outlive a closing, which is why some tests close and
// open again to see what a second showing changes.
class EvolutionSubPanelTest : public dwtest::FieldSkillPanelFixture {
protected:
    // The cast gives null when no sub-panel is current or another kind is, so a wrong panel shows
    // up as a failed assertion instead of a misread row.
    CallOfCadmusSubPanel* Sub() const { return dynamic_cast<CallOfCadmusSubPanel*>(panel->CurrentSubPanel()); }
    CallOfCadmusSubPanelItem& Row(int i) const { return *Sub()->itemList[static_cast<std::size_t>(i)]; }
    bool Shown(int i) const { return Row(i).gameObject()->ActiveSelf(); }
    // 0 stands for a row without a target item.
    int Child(int i) const { return Row(i).BindChildItem() ? Row(i).BindChildItem()->code : 0; }
};

TEST_F(EvolutionSubPanelTest, OneTargetFillsOneRowAndHidesTheOther) {
    Open(Skill::CALL_OF_CADMUS);
    ASSERT_NE(Sub(), nullptr);
    ASSERT_EQ(Sub()->itemList.size(), 2u);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(Child(0), kTargetA);
    EXPECT_EQ(Row(0).itemNameLable->Text(), GameDB::item()->Find(kTargetA).itemName);
    EXPECT_FALSE(Row(0).selectButton->isColliderEnabled()) << "selectable only after the server agrees";
}

TEST_F(EvolutionSubPanelTest, ChoosingARowLeavesTheTargetCodeAndClosesThePanel) {
    Open(Skill::CALL_OF_CADMUS);
    ASSERT_NE(Sub(), nullptr);
    Row(0).OnClickSelectButton();
    // The choice is left as one string holding the decimal item code, not as a number.
    EXPECT_EQ(panel->GetOptionParam(), (std::vector<std::string>{"790011"}));
    Step(0.2f);
    EXPECT_FALSE(panel->IsOpened());
}

TEST_F(EvolutionSubPanelTest, ATargetNoLongerInTheWeaponsListIsIgnored) {
    Open(Skill::CALL_OF_CADMUS);
    ASSERT_NE(Sub(), nullptr);
    // The row hands out its weapon as const. The cast edits that same item in place, after the row
    // was filled with kTargetA, so the click meets a list that holds just kTargetB.
    ItemData& weapon = const_cast<ItemData&>(*Row(0).BindMotherItem());
    weapon.childItemList = {kTargetB};
    Row(0).OnClickSelectButton();
    EXPECT_TRUE(panel->GetOptionParam().empty());
    EXPECT_TRUE(panel->IsOpened());
}

TEST_F(EvolutionSubPanelTest, ThreeTargetsLeaveTheRowsAsTheyWereAndStillShowTheTitle) {
    Open(Skill::CALL_OF_CADMUS);
    Close();
    // The weapon changes while the panel is closed; the rows are still those filled by the
    // one-target weapon.
    Equip(kThreeTargets);
    Open(Skill::CALL_OF_CADMUS);
    ASSERT_NE(Sub(), nullptr);
    EXPECT_TRUE(panel->IsOpened());
    EXPECT_EQ(Child(0), kTargetA) << "the row of the previous showing";
    EXPECT_FALSE(Shown(1));
    auto* frame = dynamic_cast<FieldSkillPanelDefaultFrame*>(panel->Frame(ZuE_FrameType::NORMAL));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->_titleLabel->Text().empty());
}

TEST_F(EvolutionSubPanelTest, NoWeaponOrNoTargetClosesThePanelAtTheShowing) {
    struct Case {
        const char* name;
        int weapon;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"the weapon was taken off", 0, "[EvolutionSubPanel.OnInit] motherItem is Null"},
        {"the weapon evolves into nothing", kNoTarget, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Each case first shows the panel with a weapon that has a target, so the refusal is seen
        // on a later showing, with rows already filled.
        Equip(kOneTarget);
        Open(Skill::CALL_OF_CADMUS);
        Close();
        Equip(c.weapon);
        Open(Skill::CALL_OF_CADMUS);
        Step(0.2f);
        EXPECT_FALSE(panel->IsOpened());
        if (c.message) {
            EXPECT_TRUE(Logged(c.message));
        }
    }
}

TEST_F(EvolutionSubPanelTest, ATargetWithoutBaseStatsHasAnEmptyStatsText) {
    Open(Skill::CALL_OF_CADMUS);
    ASSERT_NE(Sub(), nullptr);
    // A leftover text tells a label that was cleared from one that was not written at all.
    Row(0).itemInfoLabel->SetText("stale");
    Row(0).SetItemData(&session->player->FindSkillContext(static_cast<int>(Skill::CALL_OF_CADMUS))->skillData,
                       kOneTarget, kBareTarget, nullptr);
    EXPECT_EQ(Row(0).itemInfoLabel->Text(), "");
    EXPECT_EQ(Child(0), kBareTarget);
}

TEST_F(EvolutionSubPanelTest, MissingRowsAreLoggedAndLeaveTheRow) {
    Open(Skill::CALL_OF_CADMUS);
    ASSERT_NE(Sub(), nullptr);
    Row(0).SetItemData(nullptr, kOneTarget, 123, nullptr);
    EXPECT_TRUE(Logged("motherItem or childItem is Null"));
    // Both item codes are found this time, so the missing skill data is what stops the row.
    // Neither call may replace the target shown before.
    Row(0).SetItemData(nullptr, kOneTarget, kTargetB, nullptr);
    EXPECT_TRUE(Logged("useSkillData is Null"));
    EXPECT_EQ(Child(0), kTargetA);
}

} // namespace
