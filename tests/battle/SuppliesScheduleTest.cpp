// The supply schedule and the drone on the battle ticker, frame by frame
// (0.25 s a frame): which windows show the drone and for how long, the
// drone's own countdown, and the fights and searches that hide it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/BattleCharacter.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuSupplyService.h"
#include "battle/panels/ZuUIB_SupplyDrone.h"
#include "battle/panels/ZuUIB_SupplyEffect.h"
#include "battle/panels/ZuUIB_SupplyPanel.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/text/LocalizationDB.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/BackGroundScene.h"
#include "tests/battle/BattleUiFixture.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::SupplyInfo;
using Duskwarden::Model::SupplyItemData;
using Duskwarden::Model::SupplyTime;

// Gives each window one entry, its last field the window's index, so entries can be matched to
// their window. Two windows yield first fields 10 and 11 with steps 0 and 1; an empty list yields
// no windows and no entries.
SupplyInfo Schedule(std::vector<SupplyTime> windows) {
    SupplyInfo info;
    info.timeList = std::move(windows);
    for (int step = 0; step < static_cast<int>(info.timeList.size()); ++step)
        info.itemList.push_back(SupplyItemData{10 + step, 1, 401101, 1, step});
    return info;
}

// The tests feed schedules straight to the service and advance the engine by hand, so each time
// below can be worked out exactly from the frames run.
class SuppliesScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build(engine);
        // All sixteen slots hold the same template, so the timer text does not depend on which
        // slot is read. A countdown at 19 reads "19s".
        LocalizationDB::LoadDB(SupportLanguage::Korean, {{"Supply_Timer", std::vector<std::string>(16, "{0}s")}});
    }
    void TearDown() override {
        // The text table is reached through static calls and outlives the fixture, so it is
        // emptied here rather than left to the next test.
        LocalizationDB::ResetForTests();
        scene.TearDown();
    }

    // What the facade does with a pushed or rejoined schedule.
    void Receive(const SupplyInfo& info) { ZuSupplyService::Instance()->SetSupplySchedule(&info); }
    ZuSupplyService& Supplies() { return *ZuSupplyService::Instance(); }
    // Null stands for "no active drone". The lookup picks the panel by the pointer's type, so the
    // local variable's type matters.
    ZuUIB_SupplyDrone* Drone() {
        ZuUIB_SupplyDrone* drone = nullptr;
        return scene.service->TryGetIsActiveUI(drone) ? drone : nullptr;
    }
    // Gives -1 both without a drone and for a drone with no box, which keeps "nothing shown" apart
    // from window 0.
    int ShownStep() {
        ZuUIB_SupplyDrone* drone = Drone();
        return drone && drone->p_bindBoxInfo() ? drone->p_bindBoxInfo()->supplyStep : -1;
    }
    // Needs an active drone, since the result of Drone() is used without a check. Tests call it
    // after they have seen one.
    std::string Timer() {
        return Drone()->transform()->Find("Label")->gameObject()->GetComponent<pf::ui::Label>()->Text();
    }

    pf::Engine engine;
    dwtest::BattleUiScene scene;
};

TEST_F(SuppliesScheduleTest, ABadScheduleIsRefusedAndTheOneInForceStays) {
    Receive(Schedule({{30, 10}}));
    // The schedule passed in was a temporary that is gone by now, so this read and the later ones
    // rely on the service holding its own data.
    const SupplyInfo* kept = Supplies().GetDebugSupplyInfo();
    ASSERT_NE(kept, nullptr);
    // Four frames of 0.25 s bring the count to 1 s, a value that a restarted count would not show.
    scene.Frames(4);
    // The flag none sends a null pointer instead of the info. In the last case the windows end at
    // -30 + 30 = 0 s and -10 + 5 = -5 s, so nothing is left to show.
    const struct {
        const char* what;
        SupplyInfo info;
        bool none;
        const char* log;
    } cases[] = {
        {"none", {}, true, "supplyInfo is Null. Failed Supply Scheduling"},
        {"no window", Schedule({}), false, "timeList is Null or Count Zero. Failed Supply Scheduling"},
        {"all over", Schedule({{-30, 30}, {-10, 5}}), false, "Schedule All End"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Supplies().SetSupplySchedule(c.none ? nullptr : &c.info);
        EXPECT_TRUE(scene.Logged(c.log));
        ASSERT_NE(Supplies().GetDebugSupplyInfo(), nullptr);
        EXPECT_FLOAT_EQ(Supplies().GetDebugSupplyInfo()->timeList[0].beginSec, 30.f);
        // No frame runs between the cases, so the count has to read exactly 1 after every refusal.
        EXPECT_FLOAT_EQ(Supplies().p_scheduleProgress(), 1.f) << "the count goes on";
    }
}

TEST_F(SuppliesScheduleTest, AWindowUnderWayShowsTheDroneForWhatIsLeftOfIt) {
    // The window opened 10 s before the schedule arrived and lasts 30 s, so it ends 20 s into the
    // count.
    Receive(Schedule({{-10, 30}}));
    scene.Frames(1);
    ASSERT_EQ(ShownStep(), 0) << "on the first frame";
    EXPECT_FLOAT_EQ(Drone()->p_progress(), 20.f);
    EXPECT_TRUE(Supplies().p_isShow());
    // The service has already taken this frame off its 20 s, while the drone opened in the same
    // frame still holds the full 20.
    EXPECT_FLOAT_EQ(Supplies().p_supplyProgress(), 19.75f) << "until the window ends, not its whole length";
    scene.Frames(4);
    // After five frames the drone has counted down four times: 20 - 4 x 0.25 = 19.
    EXPECT_EQ(Timer(), "19s");
    scene.Frames(74); // 19.75 s
    EXPECT_EQ(ShownStep(), 0);
    scene.Frames(1); // 20 s: the window is over
    EXPECT_EQ(Drone(), nullptr);
    // The schedule is dropped after the drone has gone, so a few frames are allowed before looking
    // for null.
    scene.Frames(2);
    EXPECT_EQ(Supplies().GetDebugSupplyInfo(), nullptr) << "the last window has ended";
}

TEST_F(SuppliesScheduleTest, AShortWindowRightAfterOneUnderWayIsNotMissed) {
    // The service once waited the first window's full 30 s and looked again
    // at 30 s, after the second window had closed.
    Receive(Schedule({{-10, 30}, {21, 5}, {40, 10}}));
    // The windows cover up to 20 s, 21 to 26 s and 40 to 50 s. This stop falls in the one-second
    // gap between the first two.
    scene.Seconds(20.5f);
    EXPECT_EQ(Drone(), nullptr);
    scene.Seconds(1.f); // 21.5 s
    ASSERT_EQ(ShownStep(), 1);
    // The drone opens with 5 s on the frame at 21 s, and the two frames since then leave 5 - 0.5 =
    // 4.5.
    EXPECT_FLOAT_EQ(Drone()->p_progress(), 4.5f) << "its whole length, counted since it opened at 21 s";
    scene.Seconds(5.f); // 26.5 s
    EXPECT_EQ(Drone(), nullptr);
    scene.Seconds(14.f); // 40.5 s
    EXPECT_EQ(ShownStep(), 2);
}

TEST_F(SuppliesScheduleTest, ATakenWindowNeverShowsTheDroneAlsoAfterARejoin) {
    // Step 0 is marked as taken before the schedule arrives, so the first window is ruled out from
    // the start.
    scene.session->player->fieldCharacter->takeSupplyList = {0};
    // The windows run from -5 to 5 s and from 4 to 8 s, so they overlap for a second. At 3 s only
    // the taken one is open.
    const SupplyInfo info = Schedule({{-5, 10}, {4, 4}});
    Receive(info);
    scene.Seconds(3.f);
    EXPECT_EQ(Drone(), nullptr);
    Receive(info); // the rejoin's schedule restarts the count
    EXPECT_FLOAT_EQ(Supplies().p_scheduleProgress(), 0.f);
    scene.Seconds(3.f);
    EXPECT_EQ(Drone(), nullptr);
    // 4.25 s after the restart both windows are open. The taken one must not keep the second from
    // showing.
    scene.Seconds(1.25f);
    EXPECT_EQ(ShownStep(), 1);
}

TEST_F(SuppliesScheduleTest, ARejoinsScheduleShowsTheOpenWindowAgainWithItsNewCountdown) {
    Receive(Schedule({{0, 30}}));
    scene.Seconds(10.f);
    ASSERT_EQ(ShownStep(), 0);
    // The rejoin's schedule, counted from its own arrival: 20 s are left.
    Receive(Schedule({{-10, 30}}));
    // The new schedule closes the old drone at once, before any frame. Otherwise the drone would
    // keep its old box and countdown.
    EXPECT_EQ(Drone(), nullptr);
    scene.Frames(1);
    ASSERT_EQ(ShownStep(), 0);
    EXPECT_FLOAT_EQ(Drone()->p_progress(), 20.f);
    EXPECT_FLOAT_EQ(Supplies().p_supplyProgress(), 19.75f);
}

TEST_F(SuppliesScheduleTest, TheLastWindowsEndLeavesTheTickerAndTheDroneGoes) {
    IngameProgress* ticker = IngameProgress::Instance();
    ASSERT_NE(ticker, nullptr);
    // The ticker may already have other observers, so the test compares against this count and not
    // against zero.
    const std::size_t before = ticker->ObserverCount();
    Receive(Schedule({{0, 2}}));
    Receive(Schedule({{0, 2}}));
    EXPECT_EQ(ticker->ObserverCount(), before + 1) << "added once";
    scene.Frames(1);
    ASSERT_EQ(ShownStep(), 0);
    // A drone shown by hand outlives its window.
    scene.service->GetUI<ZuUIB_SupplyDrone>()->SetActive(true);
    // With the frame above this makes 2.75 s, past the window's end at 2 s, so the drone shown by
    // hand must go together with the schedule.
    scene.Seconds(2.5f);
    EXPECT_EQ(Supplies().GetDebugSupplyInfo(), nullptr);
    EXPECT_EQ(Drone(), nullptr);
    EXPECT_EQ(ticker->ObserverCount(), before);
}

TEST_F(SuppliesScheduleTest, DuringAFightTheDroneIsHiddenAndLooksAtItsCountdownEverySevenSeconds) {
    // The fight is on before the schedule arrives, so the drone has to open hidden instead of
    // being hidden later.
    scene.Fight(true);
    Receive(Schedule({{0, 20}}));
    scene.Frames(1);
    ZuUIB_SupplyDrone* drone = Drone();
    ASSERT_NE(drone, nullptr);
    EXPECT_TRUE(drone->p_isHide());
    EXPECT_FLOAT_EQ(drone->Alpha(), 0.f);
    const std::string first = Timer();
    scene.Seconds(6.75f);
    EXPECT_EQ(Timer(), first) << "not looked at while hidden";
    // 20 - 6.75 = 13.25: hiding stops the label from being refreshed, not the countdown.
    EXPECT_NEAR(drone->p_progress(), 13.25f, 1e-4f) << "the countdown still falls";
    scene.Seconds(0.5f); // past 7 s hidden
    // 7.25 s have passed since the drone opened, leaving 12.75, and the label drops the fraction.
    EXPECT_EQ(Timer(), "12s");
    EXPECT_TRUE(drone->p_isHide()) << "the fight goes on";
    scene.Fight(false);
    // Ending the fight does not show the drone by itself. This is long enough for the next look to
    // come round, and with 5.5 s left the window is still open.
    scene.Seconds(7.25f);
    EXPECT_FALSE(drone->p_isHide()) << "shown again at the next look";
    EXPECT_FLOAT_EQ(drone->Alpha(), 1.f);
}

TEST_F(SuppliesScheduleTest, FightsAndSearchesHideTheDroneAndShowItAgain) {
    Receive(Schedule({{0, 60}}));
    scene.Frames(1);
    ZuUIB_SupplyDrone* drone = Drone();
    ASSERT_NE(drone, nullptr);
    // A search hides it while the area picture walks; its end shows it.
    dwtest::BuildAreaPicture();
    auto* search = pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
    scene.Frames(1);
    search->PrepareSearch();
    // No frame runs between these calls and their checks, so the search itself has to hide and
    // show the drone without waiting for the drone's own look.
    EXPECT_TRUE(drone->p_isHide());
    search->CancelSearch();
    EXPECT_FALSE(drone->p_isHide());

    BattleManager* fight = BattleManager::Instance();
    fight->StartBattle({}, nullptr, nullptr, {}, Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH);
    EXPECT_TRUE(drone->p_isHide());
    // A forced end takes several frames to finish. The loop is bounded, so a fight that does not
    // end fails the assertion instead of hanging the test.
    fight->ForceEndBattle();
    // The fighters leave first; the drone shows once the fight has ended.
    for (int frame = 0; frame < 300 && fight->IsBattle(); ++frame) scene.Frames(1);
    ASSERT_FALSE(fight->IsBattle());
    EXPECT_FALSE(drone->p_isHide());
    EXPECT_FLOAT_EQ(drone->Alpha(), 1.f);

    // The opponent's figure leaving shows it again too.
    pf::SceneObject* figureRoot = pf::SceneObject::Create("BattleCharacter");
    BattleCharacter::BuildTemplate(*figureRoot);
    scene.Frames(1);
    // Hidden by hand, with no fight or search running, to leave the figure's departure as the
    // event under test. The loop allows it 20 frames, or 5 s.
    drone->SetHide(true);
    bool left = false;
    BattleCharacter::inst()->EndBattle([&left] { left = true; });
    for (int frame = 0; frame < 20 && !left; ++frame) scene.Frames(1);
    ASSERT_TRUE(left);
    EXPECT_FALSE(drone->p_isHide());
}

TEST_F(SuppliesScheduleTest, TheDroneKeepsItsFirstBoxAndItsTapOpensThePanelOnThatWindow) {
    ZuBattleUIService& service = *scene.service;
    service.OpenUI<ZuUIB_SupplyDrone>(MakeSupplyBoxInfo(3, {0, 30}, Schedule({{0, 1}}).itemList));
    // The second box is refused with an error because the drone is already bound, so step 3 stays.
    service.OpenUI<ZuUIB_SupplyDrone>(MakeSupplyBoxInfo(4, {0, 30}, {}));
    EXPECT_TRUE(scene.LoggedError("_bindBoxInfo is Not Null"));
    EXPECT_EQ(ShownStep(), 3);
    Drone()->transform()->Find("Button_Supply")->gameObject()->GetComponent<ZuUIButton>()->OnClick();
    ZuUIB_SupplyPanel* panel = nullptr;
    ASSERT_TRUE(service.TryGetIsActiveUI(panel));
    // The panel takes its step from the drone's box, so a tap opens it on the window the drone was
    // shown for.
    EXPECT_EQ(panel->p_supplyStep(), 3);

    service.CloseUI<ZuUIB_SupplyDrone>();
    // Closing has to release the box: opened again without one, the drone finds none, logs an
    // error and does not stay up.
    service.OpenUI<ZuUIB_SupplyDrone>();
    EXPECT_TRUE(scene.LoggedError("_bindBoxInfo is Null"));
    EXPECT_EQ(Drone(), nullptr);
}

TEST_F(SuppliesScheduleTest, ACategoryRowShowsItsCategoryAndCallsBackWithIt) {
    pf::SceneObject* root = pf::SceneObject::Create("Row");
    ZuUIB_SupplyCategoryItem::BuildTemplate(*root);
    auto* row = root->GetComponent<ZuUIB_SupplyCategoryItem>();
    row->Init();
    std::vector<int> taps;
    row->SetData(std::any(ZuSupplyCategoryInfo{0, [&](int c) { taps.push_back(c); }}));
    EXPECT_TRUE(scene.LoggedError("_bindCategory is Wrong Number || _bindCategory = 0"));
    // The click is still made after the refusal, to prove that the callback passed along with
    // category 0 was not kept.
    row->OnClickItem();
    EXPECT_TRUE(taps.empty()) << "a refused category binds nothing";
    row->SetData(std::any(ZuSupplyCategoryInfo{2, [&](int c) { taps.push_back(c); }}));
    EXPECT_EQ(root->transform()->Find("Label")->gameObject()->GetComponent<pf::ui::Label>()->Text(), "Category_2");
    row->OnClickItem();
    EXPECT_EQ(taps, std::vector<int>{2});
}

TEST_F(SuppliesScheduleTest, TheDroneIsNotTappedWhileTheHudsTimedActionRuns) {
    scene.service->OpenUI<ZuUIB_SupplyDrone>(MakeSupplyBoxInfo(0, {0, 30}, Schedule({{0, 1}}).itemList));
    CastingUI* casting = CastingUI::Instance();
    ASSERT_NE(casting, nullptr) << "the battle scene's timed-action overlay";
    casting->ShowUI(Duskwarden::Model::CastingType::HP_CURE, 10.f, {}, nullptr);
    // Confirms that the timed action is running. Without this check the refused tap below could
    // pass for another reason.
    ASSERT_TRUE(casting->GetRestStatus(false));
    Drone()->OnClickBox();
    EXPECT_FALSE(scene.service->IsActiveUI<ZuUIB_SupplyPanel>());
    // Ending the action is the only change between the two taps, so it alone must let the second
    // one open the panel.
    casting->OnEventEndRest();
    Drone()->OnClickBox();
    EXPECT_TRUE(scene.service->IsActiveUI<ZuUIB_SupplyPanel>());
}

TEST_F(SuppliesScheduleTest, TheReceivedSupplyPlaysItsCategoryOnceAndCloses) {
    const struct {
        int category;
        bool shown;        // right after the take
        const char* error; // logged instead, or none
    } cases[] = {
        {1, true, nullptr},
        {2, true, nullptr},
        {5, false, nullptr}, // no such category: hidden at once
        {0, false, "category is Zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        Supplies().ReceiveSupply(c.category);
        // Fetched whether it is active or not, since the refused categories are expected to leave
        // it inactive.
        auto* effect = scene.service->GetUI<ZuUIB_SupplyEffect>();
        EXPECT_EQ(effect->IsActive(), c.shown);
        if (c.error) {
            EXPECT_TRUE(scene.LoggedError(c.error));
        }
        // Eight frames, enough for the animation to run out on its own with no call to close it.
        scene.Seconds(2.f);
        EXPECT_FALSE(effect->IsActive()) << "closed when its animation ends";
        if (c.shown) {
            EXPECT_EQ(effect->p_bindCategory(), 0) << "closing forgets the category";
        }
    }
    Supplies().ReceiveSupply(1);
    // Cancelling closes the effect at once; no frame runs before the check.
    Supplies().CancelSupply();
    EXPECT_FALSE(scene.service->IsActiveUI<ZuUIB_SupplyEffect>());
}

} // namespace
