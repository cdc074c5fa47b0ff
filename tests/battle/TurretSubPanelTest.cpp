// The turret placement sub-panel on its own: the gun slots, when confirm
// may be tapped, and an area the match closes after it was chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/CallOfCadmusSubPanel.h"
#include "battle/panels/RobotSubPanel.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "data/model/WorldRecords.h"
#include "platform/ui/Label.h"
#include "tests/battle/FieldSkillFixture.h"
#include "tests/support/WidgetTaps.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using namespace dwtest::fieldskill;
using Duskwarden::Model::FieldStatus;

// Opens RobotSubPanel through the field-skill panel and makes the choice by calling SelectItem and
// SelectField directly, without the map's buttons. Confirm depends on two independent parts, a gun
// and an area, and the tests take each away in turn. The items a player holds are set before
// opening, since the slots are filled from them. The last test watches when the panel keeps a
// built sub-panel and when it replaces it.
constexpr int kArea = 7;

class TurretSubPanelTest : public dwtest::FieldSkillPanelFixture {
protected:
    RobotSubPanel* Sub() const { return dynamic_cast<RobotSubPanel*>(panel->CurrentSubPanel()); }
    // A slot counts only if it is active and holds an item, because the sub-panel also keeps slots
    // it does not use.
    std::vector<std::string> ShownSlots() const {
        std::vector<std::string> shown;
        for (const auto& slot : Sub()->items)
            if (slot->gameObject()->ActiveSelf() && slot->Item()) shown.push_back(slot->Item()->fieldItemCode);
        return shown;
    }
    bool CanConfirm() const { return Sub()->confirmButton->isColliderEnabled(); }
};

TEST_F(TurretSubPanelTest, OnlyTheGunsHeldGetASlotInBagOrder) {
    Hold({kBlade, kZeroGun, kGun});
    Open(Skill::ACTIVATE_TURRET);
    ASSERT_NE(Sub(), nullptr);
    // The blade is left out, and the gun without points stays first because the bag lists it
    // first; the slots are not sorted by strength.
    EXPECT_EQ(ShownSlots(), (std::vector<std::string>{"fi-790022", "fi-790021"}));
    EXPECT_EQ(Sub()->items[0]->itemPoint->Text(), "") << "a main stat of 0 shows no points";
    // Searches for part of the text, so the label may carry more than the number. The next check
    // rules out that the 12 came from an uncut 12.7.
    EXPECT_NE(Sub()->items[1]->itemPoint->Text().find("12"), std::string::npos) << "rounded down";
    EXPECT_EQ(Sub()->items[1]->itemPoint->Text().find("12.7"), std::string::npos);
}

// A finger reaches each gun's slot at its place; the confirm button takes
// a finger only once a gun and an area are chosen.
TEST_F(TurretSubPanelTest, AFingerReachesTheGunSlotsAndTheConfirmButtonOnlyWhenItMayBeTapped) {
    const pf::Camera* touch = dwtest::MakeTouchCamera();
    Hold({kGun, kZeroGun});
    Open(Skill::ACTIVATE_TURRET);
    ASSERT_NE(Sub(), nullptr);
    pf::SceneObject* confirm = Sub()->confirmButton->gameObject();
    // Nothing is chosen yet, so a touch at the button's place must land on something else or on
    // nothing.
    EXPECT_NE(dwtest::FingerReaches(confirm, touch), confirm);
    for (int i = 0; i < 2; ++i) {
        pf::SceneObject* slot = Sub()->items[static_cast<std::size_t>(i)]->gameObject();
        EXPECT_EQ(dwtest::FingerReaches(slot, touch), slot) << i;
    }
    Sub()->SelectItem(Sub()->items[0]->Item());
    Sub()->SelectField(kArea);
    EXPECT_EQ(dwtest::FingerReaches(confirm, touch), confirm);
    EXPECT_EQ(dwtest::ControlsNoFingerReaches(panel->gameObject(), touch), std::vector<std::string>{});
}

TEST_F(TurretSubPanelTest, APlayerWithoutAGunCannotConfirm) {
    Hold({kBlade});
    Open(Skill::ACTIVATE_TURRET_TEAM);
    ASSERT_NE(Sub(), nullptr);
    EXPECT_TRUE(ShownSlots().empty());
    // An area alone must not enable confirm.
    Sub()->SelectField(kArea);
    EXPECT_FALSE(CanConfirm());
}

TEST_F(TurretSubPanelTest, ConfirmNeedsAGunAndAnAreaAndAClosedAreaDropsTheArea) {
    Hold({kGun});
    // An area about to close can still be chosen; only the ban below takes it away.
    session->game->fieldInformation.SetFieldInfo(kArea, FieldStatus::PreBan, 0);
    Open(Skill::ACTIVATE_TURRET);
    ASSERT_NE(Sub(), nullptr);
    Sub()->SelectItem(Sub()->items[0]->Item());
    EXPECT_TRUE(Sub()->items[0]->selected->ActiveSelf());
    EXPECT_FALSE(CanConfirm());
    Sub()->SelectField(kArea);
    EXPECT_TRUE(CanConfirm());

    session->game->fieldInformation.SetFieldInfo(kArea, FieldStatus::Ban, 0);
    // SetFieldInfo only stores the new state. The sub-panel drops the area when this event reaches
    // it.
    session->eventManager->UpdateField();
    EXPECT_EQ(Sub()->SelectedFieldType(), 0);
    EXPECT_FALSE(CanConfirm());
    EXPECT_NE(Sub()->SelectedItem(), nullptr) << "the gun stays chosen";
}

TEST_F(TurretSubPanelTest, HidingDropsTheWholeChoice) {
    Hold({kGun});
    Open(Skill::ACTIVATE_TURRET);
    ASSERT_NE(Sub(), nullptr);
    Sub()->SelectItem(Sub()->items[0]->Item());
    Sub()->SelectField(kArea);
    Close();
    // Sub() still finds the sub-panel after Close, so the choice has to be cleared on hiding and
    // does not vanish with the object.
    EXPECT_EQ(Sub()->SelectedItem(), nullptr);
    EXPECT_EQ(Sub()->SelectedFieldType(), 0);
    EXPECT_FALSE(Sub()->items[0]->gameObject()->ActiveSelf());
}

TEST_F(TurretSubPanelTest, AnotherSkillReplacesTheSubPanelEvenUnderTheSameMarker) {
    Hold({kGun});
    Open(Skill::CALL_OF_CADMUS);
    // A Ref turns false once its object is destroyed, which makes the replacement visible without
    // touching a dead pointer.
    pf::Ref<FieldSkillSubPanel> evolution(panel->CurrentSubPanel());
    Close();
    Open(Skill::ACTIVATE_TURRET);
    Step();
    EXPECT_FALSE(evolution) << "the evolution sub-panel was destroyed";
    pf::Ref<FieldSkillSubPanel> turret(panel->CurrentSubPanel());
    ASSERT_NE(Sub(), nullptr);
    Close();
    Open(Skill::ACTIVATE_TURRET_TEAM);
    Step();
    EXPECT_FALSE(turret) << "the twin skill builds its own";
    EXPECT_NE(Sub(), nullptr);
    // One for each of the two turret skills: the sub-panel is tied to the skill that opened it,
    // not to its type.
    EXPECT_EQ(instantiated["RobotSubPanel"], 2);
    Close();
    Open(Skill::CALL_OF_CADMUS);
    // The first one was destroyed when the turret opened, so coming back to this skill builds a
    // second.
    EXPECT_EQ(instantiated["CallOfCadmusSubPanel"], 2);
}

} // namespace
