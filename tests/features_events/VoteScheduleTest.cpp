// The vote's schedule panel: its blocks' texts by phase and row number from
// the text database (a missing key showing itself), and its close button,
// on the panel alone and inside the vote screen.
#include <gtest/gtest.h>

#include <string>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "features/events/vote/ZuUIL_Vote.h"
#include "features/events/vote/ZuUIL_Vote_Schedule.h"
#include "features/events/vote/ZuVoteManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/features_events/VoteScreenTest.h"
#include "tests/support/WidgetTaps.h"

namespace {

std::string ScheduleLabelText(pf::SceneObject* root, const std::string& path) {
    pf::Transform* found = root->transform()->Find(path);
    auto* label = found ? found->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
    return label ? label->Text() : std::string("<none>");
}

// Adds nothing of its own; the base set-up has already filled the text database that the tests
// write into.
class VoteScheduleTest : public dwtest::VoteScreenTest {};

TEST_F(VoteScheduleTest, BlocksShowTheTextsOfTheirPhaseAndRowKeys) {
    // The schedule keys carry the phase and then the row: VOTE_SCHEDULE_1_2_DATE is row 2 of phase
    // 1. They are set before BuildTemplate because nothing here refreshes the labels after the
    // build. TearDown clears the table, so they do not reach other tests.
    LocalizationDB::localData["VOTE_PHASE_DATE_1_MAIN_1"] = "June 1 - June 3";
    LocalizationDB::localData["VOTE_SCHEDULE_1_2_DATE"] = "June 2";
    LocalizationDB::localData["VOTE_SCHEDULE_1_2_STATE"] = "Counting";
    LocalizationDB::localData["VOTE_SCHEDULE_1_2_TIME"] = "10:00";
    LocalizationDB::localData["VOTE_SCHEDULE_6_1_DATE"] = "June 20";
    pf::SceneObject* root = pf::SceneObject::Create("ScheduleRoot");
    ZuUIL_Vote_Schedule::BuildTemplate(*root);

    struct Case {
        const char* path;
        std::string text;
    } cases[] = {
        {"Blocks/Phase_1/Label_Title", ZuVoteManager::GetPhaseTitle(1)},
        {"Blocks/Phase_1/Label_Period", "June 1 - June 3"},
        {"Blocks/Phase_1/Grid/Row_2/Label_Date", "June 2"},
        {"Blocks/Phase_1/Grid/Row_2/Label_State", "Counting"},
        {"Blocks/Phase_1/Grid/Row_2/Label_Time", "10:00"},
        {"Blocks/Phase_6/Grid/Row_1/Label_Date", "June 20"},
        {"Blocks/Phase_3/Label_Title", ZuVoteManager::GetPhaseTitle(3)},
        // Keys the database lacks show themselves.
        {"Blocks/Phase_1/Grid/Row_1/Label_Date", "VOTE_SCHEDULE_1_1_DATE"},
        {"Blocks/Phase_2/Label_Period", "VOTE_PHASE_DATE_2_MAIN_1"},
        {"Blocks/Phase_2/Grid/Row_3/Label_Time", "VOTE_SCHEDULE_2_3_TIME"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScheduleLabelText(root, c.path), c.text) << c.path;
    // This root is made by the test and belongs to no screen, so the test removes it itself.
    pf::Destroy(root);
}

TEST_F(VoteScheduleTest, TheCloseButtonHidesThePanelOfTheVoteScreen) {
    At(5);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote, ZuE_UI_PART::None);
    ZuUIL_Vote* screen = ZuUIManager::Instance().p_vote();
    ASSERT_TRUE(screen);
    // The panel is part of the vote screen, so the tap shows it without a scene change. The
    // component check makes sure that the object shown is the schedule itself.
    dwtest::TapWidget(screen, "Button_Schedule");
    ASSERT_TRUE(screen->p_schedulePanel()->ActiveSelf());
    ASSERT_TRUE(screen->p_schedulePanel()->GetComponent<ZuUIL_Vote_Schedule>());
    dwtest::TapWidget(screen, "UIL_Vote_Schedule/Btn_Close");
    EXPECT_FALSE(screen->p_schedulePanel()->ActiveSelf());
    // Closing hides the panel only; the vote screen stays the current scene.
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Vote);
}

} // namespace
