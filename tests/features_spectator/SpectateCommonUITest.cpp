// The common spectator bar: the play clock's text, the restriction count-down
// and its text, the view switch with its one-second refusal, the living
// count, the restriction alert of the detail view, and what its removal
// leaves on the hub.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/BackKeyStatus.h"
#include "core/text/LocalizationDB.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/views/RestrictionTimeLabel.h"
#include "features/spectator/views/SpectateCommonUI.h"
#include "features/spectator/views/SpectatorDefaultPanel.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/SampleTables.h"

namespace {

TEST(SpectateCommonUITextTest, PlayClockShowsMinutesAndSecondsWithoutHours) {
    // Part seconds are cut, not rounded: 59999 ms stays at 59 s, and 65432 ms is 65 s, so 01 : 05.
    // Whole hours fall away: 3725000 ms is 1 h 2 min 5 s and shows 02 : 05. The space at the end
    // belongs to the text.
    const struct {
        double ms;
        const char* text;
    } cases[] = {
        {0, "00 : 00 "},
        {59999, "00 : 59 "},
        {65432, "01 : 05 "},
        {3599000, "59 : 59 "},
        {3600000, "00 : 00 "},
        {3725000, "02 : 05 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpectateCommonUI::PlayTimeText(pf::DateTime::MinValue.AddMilliseconds(c.ms)), c.text) << c.ms;
}

TEST(SpectateCommonUITextTest, RestrictionTimeReadsMinutesAndTwoDigitSeconds) {
    // Negative input reads as 0:00. Minutes are not padded and do not roll over at ten: 61 gives
    // 1:01 and 600 gives 10:00.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{-3, "0:00"}, {0, "0:00"}, {1, "0:01"}, {59, "0:59"}, {60, "1:00"}, {61, "1:01"}, {600, "10:00"}};
    for (const auto& c : cases) EXPECT_EQ(RestrictionTimeLabel::TimeText(c.seconds), c.text) << c.seconds;
}

// Builds both views and the bar on a shared Spectator filled from one small record. The tests then
// act through the bar's click handlers and the event manager, and read the results off the labels.
class SpectateCommonUITest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterFeaturesSpectator();
        DecodeSampleTables({"field"});
        // Short texts of the test's own, so the expected captions do not depend on the real
        // translations.
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"SB_OM_004", "to detail"},
                 {"SB_OM_009", "to map"},
                 {"SB_OM_010", "all areas"},
                 {"Concept/Map_Name/HARBOR", "Harbor"},
                 {"곧 금지구역이 됩니다.", "closing soon"},
                 {"곧 영구 금지구역이 됩니다.", "closing for good"},
             })
            LocalizationDB::localData.Set(key, text);

        Duskwarden::Model::MyInfoData record;
        record.mode = static_cast<std::int32_t>(Duskwarden::Model::PlayMode::RANK);
        // Shown as 1:30; the map model keeps this value, and a later restriction restarts the
        // count from it.
        record.fieldRestrictRemainSec = 90;
        // Three players in area 1, of whom 13 is dead, which gives the bar's 2/3.
        for (int num : {11, 12, 13}) {
            Duskwarden::Model::PlayerInformation p;
            p.userNum = num;
            p.currentFieldType = 1;
            p.isDead = num == 13;
            record.observerPlayers.push_back(p);
        }
        // Applied before the views are built, so the bar has players and a remaining time to show
        // when it starts.
        Spectator::Update(record, false);

        pf::SceneObject* defaultRoot = pf::SceneObject::Create("SpectatorDefaultPanel");
        SpectatorDefaultPanel::BuildTemplate(*defaultRoot);
        defaultView = defaultRoot->GetComponent<SpectatorDefaultPanel>();
        pf::SceneObject* detailRoot = pf::SceneObject::Create("SpectatorDetailPanel");
        SpectatorDetailPanel::BuildTemplate(*detailRoot);
        detail = detailRoot->GetComponent<SpectatorDetailPanel>();
        pf::SceneObject* barRoot = pf::SceneObject::Create("SpectateCommonUI");
        SpectateCommonUI::BuildTemplate(*barRoot);
        bar = barRoot->GetComponent<SpectateCommonUI>();
        Frame(); // the bar's OnInit
        Frame(); // the views it opened start
        // Taken only after the frames above, once the bar has started.
        label = bar->restrictionTimeLabel.Get();
    }
    // The Spectator is shared through inst(), so it is ended here to keep one test's players and
    // listeners out of the next; the extra frame lets the removal run through.
    void TearDown() override {
        Spectator::Destroy();
        Frame();
    }
    void Frame(float dt = 0.1f) { pf::Engine::Current()->Step(dt); }
    // Steps in frames of 0.1 s instead of one long step, so timers run as they would in play;
    // Wait(0.5f) is five frames. The small slack keeps rounding in t from adding a frame to a
    // short wait.
    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) Frame();
    }
    std::string Caption() const { return bar->toggleButtonLabel->Text(); }
    std::string Place() const { return label->placeLabel->Text(); }
    bool Siren() const { return label->sirenObject->ActiveSelf(); }

    // A member, not a local of SetUp, so the engine is there from before SetUp until after
    // TearDown.
    dw::test::CapturedLog log; // holds the engine
    // Plain pointers into scene objects that the engine owns; once a test destroys the object, its
    // pointer must not be used again.
    SpectatorDefaultPanel* defaultView = nullptr;
    SpectatorDetailPanel* detail = nullptr;
    SpectateCommonUI* bar = nullptr;
    RestrictionTimeLabel* label = nullptr;
};

TEST_F(SpectateCommonUITest, StartsOnTheDefaultViewWithTheLivingCountAndTheClock) {
    EXPECT_EQ(bar->State(), SpectateCommonUI::CurrentPanelState::DEFAULT);
    EXPECT_TRUE(defaultView->IsOpened());
    EXPECT_FALSE(detail->IsOpened());
    EXPECT_EQ(Caption(), "to detail");
    EXPECT_EQ(Place(), "all areas");
    EXPECT_EQ(bar->aliveLabel->Text(), "2/3");
    EXPECT_EQ(Spectator::inst()->sceneType, SpectatorSceneType::MinimapView);

    Spectator::inst()->eventManager().UpdateTime(3725000);
    EXPECT_EQ(bar->playTimeLabel->Text(), "02 : 05 ");
}

TEST_F(SpectateCommonUITest, TheSwitchRefusesClicksForASecondAfterEachSwitch) {
    // Opening on the default view counts as a switch, so without this wait the first click would
    // be refused.
    Wait(1.0f); // the start's own switch
    bar->OnClickToggle();
    EXPECT_EQ(bar->State(), SpectateCommonUI::CurrentPanelState::DETAIL);
    EXPECT_EQ(Caption(), "to map");
    EXPECT_EQ(Place(), "Harbor") << "the followed player's area";
    Wait(0.5f);
    bar->OnClickToggle();
    EXPECT_EQ(bar->State(), SpectateCommonUI::CurrentPanelState::DETAIL) << "0.5 s later: refused";
    // Only 0.5 s after the refused click but 1 s after the accepted one, so this also shows that a
    // refused click does not start the second anew.
    Wait(0.5f);
    bar->OnClickToggle();
    EXPECT_EQ(bar->State(), SpectateCommonUI::CurrentPanelState::DEFAULT) << "1 s after the first: back";
    EXPECT_EQ(detail->center->aniResets, 2) << "the start and the way back reset the detail stage";
    Wait(0.5f);
    EXPECT_TRUE(defaultView->IsOpened());
    EXPECT_FALSE(detail->IsOpened());
}

TEST_F(SpectateCommonUITest, ASwitchWithoutBothViewsIsLoggedAndChangesNothing) {
    // Waits out the refusal first; otherwise the click would be turned down for its timing and
    // never reach the check for the views.
    Wait(1.0f);
    pf::Destroy(detail->gameObject());
    Frame();
    // Leaves only the click's own errors for the exact comparison below.
    log.Clear();
    bar->OnClickToggle();
    EXPECT_EQ(bar->State(), SpectateCommonUI::CurrentPanelState::DEFAULT);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[SpectateCommonUI.OnClickToggle] SpectatorDetailPanel.inst or SpectatorDefaultPanel.inst is null"}));
}

TEST_F(SpectateCommonUITest, TheRestrictionCountDownFollowsTheModelAndTheActions) {
    Frame();
    // A few frames have already passed, so a little under 90 s remains; cutting instead of
    // rounding up would show 1:29.
    EXPECT_EQ(label->timeLabel->Text(), "1:30") << "90 s from the start record, rounded up";
    Wait(30.f);
    EXPECT_EQ(label->timeLabel->Text(), "1:00");

    Duskwarden::Model::BattleActionSet action;
    action.battleActionType = Duskwarden::Model::BattleActionType::SEARCH;
    action.restrictTimeLeft = 30;
    Spectator::inst()->eventManager().ReceiveLog(action);
    Frame();
    EXPECT_EQ(label->timeLabel->Text(), "0:30") << "any action's rt above 0 restarts the count";
    action.restrictTimeLeft = 0;
    Spectator::inst()->eventManager().ReceiveLog(action);
    Frame();
    EXPECT_EQ(label->timeLabel->Text(), "0:30") << "rt 0 keeps it";

    // restrictTimeLeft is still 0 here, so the 90 s can only come from the map model.
    action.battleActionType = Duskwarden::Model::BattleActionType::RESTRICT_FIELD;
    Spectator::inst()->eventManager().ReceiveLog(action);
    Frame();
    EXPECT_EQ(label->timeLabel->Text(), "1:30") << "a restriction takes the map model's value again";
    // The frame above has already used 0.1 s, so this wait runs past the end and the count has to
    // stop at exactly 0.
    Wait(90.f);
    EXPECT_EQ(label->timeLabel->Text(), "0:00");
    EXPECT_EQ(label->m_fieldRestrictRemainSec, 0.f) << "never below 0";
}

TEST_F(SpectateCommonUITest, TheDetailViewWarnsWhileTheFollowedAreaIsAboutToClose) {
    AllMapInformation& map = Spectator::inst()->context().MapInformation();
    // Going by the outcomes below, the flags after the area number mean about to close, closed,
    // and for good. Area 1 is where the followed player stands. UpdateAll follows each change so
    // that the label judges the area again.
    map.SetFieldInfo(1, true, false, false);
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_FALSE(Siren()) << "no alert in the default view";

    Wait(1.0f);
    bar->OnClickToggle();
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_TRUE(Siren());
    EXPECT_TRUE(label->isPlaying);
    EXPECT_EQ(label->label->Text(), "closing soon");

    map.SetFieldInfo(1, false, true, false);
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_FALSE(Siren()) << "restricted now: the warning ends";
    EXPECT_FALSE(label->isPlaying);

    map.SetFieldInfo(1, true, false, true);
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_TRUE(Siren());
    EXPECT_EQ(label->label->Text(), "closing for good");

    // No frame has run since the switch to the detail view, so its second of refusal is still
    // whole and must pass before the way back.
    Wait(1.0f);
    bar->OnClickToggle();
    EXPECT_FALSE(Siren()) << "back on the default view the alert ends";
    EXPECT_FALSE(label->isPlaying);
}

TEST_F(SpectateCommonUITest, TheFlickerIsPacedByTheLabelsOwnCountDown) {
    Spectator::inst()->context().MapInformation().SetFieldInfo(1, true, false, false);
    Wait(1.0f);
    bar->OnClickToggle();
    const pf::Color start = label->bg->GetColor();
    struct Case {
        float remain;
        float after;
        bool red;
    };
    // Slow: 2 s at white first; fast (below 30 s): a tenth of it.
    for (const Case c : {Case{90.f, 1.0f, false}, Case{10.f, 0.5f, true}}) {
        SCOPED_TRACE(c.remain);
        // Ends the alert left by the row before and puts its colour back, so each row starts a new
        // flicker. The count is set before UpdateAll, because the alert that it starts takes its
        // pace from it.
        label->Default();
        label->bg->SetColor(start);
        label->StartTime(c.remain);
        Spectator::inst()->eventManager().UpdateAll();
        ASSERT_TRUE(label->isPlaying);
        Wait(c.after);
        EXPECT_EQ(label->bg->GetColor() != start, c.red);
    }
}

TEST_F(SpectateCommonUITest, GiveUpWithoutThePopupDoesNothingAndRemovalClearsTheClock) {
    bar->OnClickGiveUp();
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::NONE);
    ASSERT_NE(Spectator::inst(), nullptr);

    // Shows that the clock's listener was set to begin with; without this the check after the
    // removal could pass for nothing.
    ASSERT_TRUE(static_cast<bool>(Spectator::inst()->eventManager().OnUpdateTime));
    pf::Destroy(bar->gameObject());
    Frame();
    EXPECT_FALSE(static_cast<bool>(Spectator::inst()->eventManager().OnUpdateTime));
    // Both calls reach out to whatever still listens. A listener left behind by the bar or its
    // label would now run on a destroyed object, so getting past these lines is the test.
    Spectator::inst()->eventManager().UpdateAll();
    Duskwarden::Model::BattleActionSet action;
    Spectator::inst()->eventManager().ReceiveLog(action);
    SUCCEED() << "the removed bar and label are off the hub";
}

TEST_F(SpectateCommonUITest, ExitRoomWithoutABattleSocketStillEndsTheRoot) {
    bar->ExitRoom();
    EXPECT_EQ(Spectator::inst(), nullptr);
    Frame();
    // The bar is an object of its own and outlives the root, so it can be asked to leave again.
    // TearDown then calls Destroy with no root left as well.
    bar->ExitRoom();
    EXPECT_EQ(Spectator::inst(), nullptr) << "a second way out finds nothing to end";
}

} // namespace
