// The production display, the production panel and the collect against the
// development server: the avatar room built with its production panels, the
// player's production lab 3 of the lab sample (an hour, waiting), and avatar
// slots standing in the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/codex/rooms/ZuUIL_SDRoom_ProductionRewardItemUI.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "tests/features_codex/SDRoomProductionFixture.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace production_test {
namespace {

using Duskwarden::Model::LabProduction;
using HUD = ZuUIL_SDRoom_ProductionHUDUI;
using State = LabProduction::State;

// Follows lab 3 through waiting, running, finished and collected, using the real production
// display, reward panel and production panel with a development server behind them. A test first
// arranges the two sides separately: SetProduction and PlaceOnServer change the server, while
// Stand puts an avatar into the client's room only. Showing the lab then makes the display read
// the lab from the server, so tests step the engine until Drawn reports the expected state.
// Requests are counted from the latest MarkRequests, which is why its place in a test matters.
constexpr std::int64_t kProductionLab = 3;
// The same name goes into the test's catalogue, the goods given on the server and the lookups, so
// the three must agree.
constexpr const char* kAvatar = "Avatar_ZIVIDU";

class SDRoomProductionHUDTest : public ProductionFixtureOn<dwtest::RestSessionTest> {
protected:
    // The order matters: goods can be given only to a signed-in user, and the inventory and labs
    // must be loaded before the room is built and shown from them.
    void SetUp() override {
        ProductionFixtureOn<dwtest::RestSessionTest>::SetUp();
        SignInFreshUser();
        // The one DNA bonus shortens a production; the start test sees it take 3 minutes off an
        // hour.
        Tables({{kAvatar, 11, {{"DNA_PRODUCTION", {"8-DECREASE_TIME_005"}}}}});
        // The avatar gets goods number 901, the number later expected among the lab's components.
        // Doubled braces are the format's escape for single ones.
        DevControl(*server, "/_dev/inven/goods",
                   pf::Format(R"({{"userNum":{0},"goods":[{{"c":"22-{1}","a":1,"n":901}}]}})", userNum, kAvatar));
        // The goods exist only on the server until this request is answered. PlaceOnServer later
        // looks the avatar up in the local inventory.
        bool loaded = false;
        InvenApi::RequestInven([&](const InvenApi::InvenResult&) { loaded = true; });
        ASSERT_TRUE(StepUntil([&] { return loaded; }));
        ReloadLabs();
        BuildRoom();
    }

    void ReloadLabs() {
        // Doubles as the done flag: an answer without a result leaves it empty, and the wait below
        // then fails.
        std::optional<InvenApi::LabResult> all;
        RequestDelegate::request<InvenApi::LabResult>(
            InvenApi::LoadLabAll(userNum),
            [&](std::optional<RequestDelegateError>, std::optional<InvenApi::LabResult> r) { all = r; });
        ASSERT_TRUE(StepUntil([&] { return all.has_value(); }));
        Inven().UpdateLabList(all->labList);
        Inven().UpdateLabProductionList(all->labProductList);
    }

    // The room with its production display and reward panel, a stand-in lab
    // info panel holding the production panel.
    void BuildRoom() {
        // The panels are made as children first, so they are in place when the room's own template
        // is built on the root.
        pf::SceneObject* root = pf::SceneObject::Create("UIL_SDRoom");
        HUD::BuildTemplate(*pf::CreateChild(*root, "ProductionHUD"));
        ZuUIL_SDRoom_ProductionRewardUI::BuildTemplate(*pf::CreateChild(*root, "ProductionReward"));
        pf::SceneObject* info = pf::CreateChild(*root, "LabInfo");
        labInfo = info->AddComponent<FakeLabInfo>();
        ZuUIL_SDRoom_ProductionUI::BuildTemplate(*pf::CreateChild(*info, "Production"));
        ZuUIL_SDRoom::BuildTemplate(*root);
        room = root->GetComponent<ZuUIL_SDRoom>();
        hud = root->GetComponentInChildren<HUD>(true);
        reward = root->GetComponentInChildren<ZuUIL_SDRoom_ProductionRewardUI>(true);
        production = root->GetComponentInChildren<ZuUIL_SDRoom_ProductionUI>(true);
        // Prepared and then hidden, so a test that needs the panel shows it itself.
        production->Initialize();
        production->Hide();
        ASSERT_TRUE(room && hud && reward && production);
    }

    SDCharacterManager& Avatars() { return *SDCharacterManager::Instance(); }
    // A slot of the avatar standing in the lab, as the room makes one.
    pf::SceneObject* Stand(std::int64_t labNum) {
        const AvatarType* row = GameDB::product()->FindAvatar(kAvatar);
        EXPECT_NE(row, nullptr);
        pf::SceneObject* slot = pf::CreateChild(*Avatars().gameObject(), "SD_Character_11");
        // This entry ties the slot to the lab on the client only; the server's lab is unchanged
        // until something saves it.
        Avatars().cacheAvatars.emplace_back(labNum, *row, slot->transform(), nullptr, true);
        return slot;
    }
    // The server's lab 3 holds the avatar.
    void PlaceOnServer() {
        // Works on a copy and updates the local record only after the server has accepted the
        // save, so both sides hold the avatar afterwards.
        LabGoods lab = *Inven().GetLab(kProductionLab);
        lab.AddComponent(Inven().GetInvenGoods(GoodsType::AVATAR, kAvatar));
        bool saved = false;
        RequestDelegate::request<InvenApi::InvenResult>(
            InvenApi::SaveLab(lab),
            [&](std::optional<RequestDelegateError> error, std::optional<InvenApi::InvenResult>) {
                EXPECT_FALSE(error);
                saved = true;
            });
        ASSERT_TRUE(StepUntil([&] { return saved; }));
        Inven().UpdateLab(lab);
    }
    // The server's lab 3 as the client would read it again.
    std::vector<std::int64_t> ServerComponents() {
        // Asks the server directly instead of trusting the local inventory, which may differ. If
        // no answer comes, the expectation fails and the list is empty; a lab without a goods list
        // is also read as empty.
        std::optional<InvenApi::LabInfo> info;
        RequestDelegate::request<InvenApi::LabInfo>(
            InvenApi::GetLab(kProductionLab),
            [&](std::optional<RequestDelegateError>, std::optional<InvenApi::LabInfo> r) { info = r; });
        EXPECT_TRUE(StepUntil([&] { return info.has_value(); }));
        return info ? info->labInfo.invenGoodsList().value_or(std::vector<std::int64_t>{}) : std::vector<std::int64_t>{};
    }
    // The fields are spliced into an object that is already open, so they are passed as
    // comma-separated pairs without outer braces.
    void SetProduction(const std::string& fields) {
        DevControl(*server, "/_dev/inven/production",
                   pf::Format(R"({{"userNum":{0},"labNum":{1},{2}}})", userNum, kProductionLab, fields));
    }
    // A lab record whose user is another's: the server refuses to save it.
    void SpoilLocalRecord() { Inven().GetLab(kProductionLab)->userNum = userNum + 1; }

    void ShowProductionLab() { room->UpdateLab(*Inven().GetLab(kProductionLab), false); }
    // Both parts are needed, since the state alone says nothing about whether the display is
    // visible.
    bool Drawn(State state) { return hud->activeSelf() && hud->p_state() == state; }
    // A few more frames, so a request the display should not send would have gone.
    void Settle() {
        // 30 steps of 0.016 seconds are about half a second of engine time.
        for (int i = 0; i < 30; ++i) engine.Step(0.016f);
    }
    std::string ButtonText() const { return hud->label_BtnAction->Text(); }

    ZuUIL_SDRoom* room = nullptr;
    HUD* hud = nullptr;
    ZuUIL_SDRoom_ProductionRewardUI* reward = nullptr;
    ZuUIL_SDRoom_ProductionUI* production = nullptr;
    FakeLabInfo* labInfo = nullptr;
};

TEST_F(SDRoomProductionHUDTest, AWaitingLabIsDrawnWithItsOpenButtonAndTheButtonOpensTheLabInfo) {
    MarkRequests();
    ShowProductionLab();
    // The display draws after reading the lab from the server, so it is not ready straight after
    // the call.
    ASSERT_TRUE(StepUntil([&] { return Drawn(State::Wait); }));
    EXPECT_EQ(ButtonText(), "AVATAR_GENERATE_HUD_BTN_02");
    EXPECT_TRUE(hud->label_BtnAction->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(hud->progress_Production->Value(), 0.f);
    EXPECT_FALSE(hud->expireTimerLabel->gameObject()->ActiveSelf());
    EXPECT_FALSE(hud->goEffInprogress01->ActiveSelf());
    EXPECT_FALSE(hud->goTooltip->ActiveSelf());
    EXPECT_EQ(Received("/lab/set/3"), 0) << "no avatar to take away";

    // Taps toggle the tooltip: the first opens it, the second closes it, and the third opens it
    // again for the press test.
    dwtest::TapWidget(hud, "Tooltip");
    EXPECT_TRUE(hud->goTooltip->ActiveSelf());
    dwtest::TapWidget(hud, "Tooltip");
    EXPECT_FALSE(hud->goTooltip->ActiveSelf());
    dwtest::TapWidget(hud, "Tooltip");
    engine.Step(0.016f);
    EXPECT_TRUE(hud->goTooltip->ActiveSelf()) << "stays without a press";
    // The button has to be down while the frame runs, so it is released only after the step.
    pf::Input::Driver().PressMouseButton(0);
    engine.Step(0.016f);
    pf::Input::Driver().ReleaseMouseButton(0);
    EXPECT_FALSE(hud->goTooltip->ActiveSelf()) << "a press anywhere hides it";

    dwtest::TapWidget(hud, "Button_Action");
    EXPECT_EQ(labInfo->shows, 1);
}

// The avatar is placed on both sides: the server's record gives the display something to clear,
// and the standing slot shows whether the client follows.
TEST_F(SDRoomProductionHUDTest, AvatarsLeftInAWaitingLabAreTakenAwayAndSavedBeforeItIsDrawn) {
    PlaceOnServer();
    pf::SceneObject* slot = Stand(kProductionLab);
    MarkRequests();
    ShowProductionLab();
    ASSERT_TRUE(StepUntil([&] { return Drawn(State::Wait); }));
    EXPECT_FALSE(slot->ActiveSelf());
    EXPECT_EQ(Received("/lab/set/3"), 1);
    EXPECT_EQ(Received("/lab/get/3"), 2) << "read, saved, read again";
    EXPECT_TRUE(ServerComponents().empty());
}

TEST_F(SDRoomProductionHUDTest, ARefusedSaveOfTheLeftAvatarsDrawsTheLabOnceInsteadOfTryingAgain) {
    PlaceOnServer();
    pf::SceneObject* slot = Stand(kProductionLab);
    // Must come after PlaceOnServer, whose own save needs the record intact and which then writes
    // the local record.
    SpoilLocalRecord();
    MarkRequests();
    ShowProductionLab();
    ASSERT_TRUE(StepUntil([&] { return Drawn(State::Wait); }));
    // The lab is already drawn, but a repeated save could still follow, so frames are run before
    // counting.
    Settle();
    EXPECT_EQ(Received("/lab/set/3"), 1) << "no second try";
    // One read before the save and one after it, the same as when the save succeeds; only the
    // result differs.
    EXPECT_EQ(Received("/lab/get/3"), 2);
    EXPECT_TRUE(slot->ActiveSelf()) << "the avatar stays, as the server has it";
    EXPECT_EQ(ServerComponents(), (std::vector<std::int64_t>{901}));
}

TEST_F(SDRoomProductionHUDTest, StartingSavesTheShownAvatarsStartsAndShowsTheRunningProduction) {
    ShowProductionLab();
    ASSERT_TRUE(StepUntil([&] { return Drawn(State::Wait); }));
    room->ShowLabInfo();
    // Stood only after the waiting lab has been drawn, because that drawing takes away avatars it
    // finds.
    Stand(kProductionLab);
    production->Show(room->GetCurrentLab(), room->GetCurrentLabProduction());
    // The lab needs 3600 seconds. The bonus saves 180 of them, 3 minutes, which leaves 57 minutes,
    // and 57 / 60 gives the bar's 0.95.
    EXPECT_EQ(production->label_ProgressTime->Text(), "0h 57m");
    EXPECT_EQ(production->label_ReductionTime->Text(), "3m");
    EXPECT_NEAR(production->progress_Time->Value(), 0.95f, 1e-6f);

    MarkRequests();
    dwtest::TapWidget(production, "Button_Production");
    ASSERT_TRUE(StepUntil([&] { return Drawn(State::InProgress); }));
    EXPECT_EQ(Received("/lab/production/start/3"), 1);
    // The avatar was never placed on the server here, so 901 can have come only from the save made
    // by the start button.
    EXPECT_EQ(ServerComponents(), (std::vector<std::int64_t>{901})) << "saved before the start";
    EXPECT_FALSE(labInfo->shown);
    EXPECT_FALSE(hud->label_BtnAction->gameObject()->ActiveSelf());
    EXPECT_TRUE(hud->expireTimerLabel->gameObject()->ActiveSelf());
    EXPECT_TRUE(hud->goEffInprogress01->ActiveSelf() && hud->goEffInprogress02->ActiveSelf());
    EXPECT_NE(hud->sprite_BtnAction->GetColor(), pf::Color(1.f, 1.f, 1.f, 1.f)) << "greyed";
}

TEST_F(SDRoomProductionHUDTest, ARefusedSaveBeforeTheStartSendsNoStartAndKeepsThePanel) {
    ShowProductionLab();
    ASSERT_TRUE(StepUntil([&] { return Drawn(State::Wait); }));
    room->ShowLabInfo();
    Stand(kProductionLab);
    production->Show(room->GetCurrentLab(), room->GetCurrentLabProduction());
    // Spoiled after the first drawing, so the save made by the start button is the one that gets
    // refused.
    SpoilLocalRecord();
    MarkRequests();
    dwtest::TapWidget(production, "Button_Production");
    // A refused save leaves the panel as it was, so the log is the sign to wait for. The frames
    // after it give a wrongly sent start time to go out.
    ASSERT_TRUE(StepUntil([&] { return log.Has("ABNORMAL_ACCESS"); }));
    Settle();
    EXPECT_EQ(Received("/lab/production/start/3"), 0);
    EXPECT_TRUE(labInfo->shown);
    EXPECT_TRUE(production->activeSelf());
}

TEST_F(SDRoomProductionHUDTest, TheCountdownReachingZeroOffersTheCollectWithoutARequest) {
    // The clock stands at the present until it is advanced, so the countdown cannot run out by
    // itself while the lab is being drawn.
    pf::ManualWallClock clock(pf::WallClock::SystemUtcNowTicks());
    SetProduction(R"("nts":0,"sdtm":0,"endInMs":600000)");
    ShowProductionLab();
    ASSERT_TRUE(StepUntil([&] { return Drawn(State::InProgress); }));
    // Marked after the first drawing, so the read that drew the lab is not counted below.
    MarkRequests();
    // The production ends 600 seconds from now; 601 passes the end by one second.
    clock.Advance(pf::TimeSpan::FromSeconds(601));
    ASSERT_TRUE(StepUntil([&] { return hud->p_state() == State::Complete; }));
    EXPECT_EQ(ButtonText(), "AVATAR_GENERATE_HUD_BTN_01");
    EXPECT_FLOAT_EQ(hud->progress_Production->Value(), 1.f);
    EXPECT_FALSE(hud->expireTimerLabel->gameObject()->ActiveSelf());
    // The display works the change out from the clock alone, without reading the lab again.
    EXPECT_EQ(Received("/lab/get/3"), 0);
}

TEST_F(SDRoomProductionHUDTest, CollectingShowsTheRewardsSendsTheAvatarsHomeAndWaitsAgain) {
    // A negative end time puts the finish one second in the past, so the lab is complete when
    // first shown. The count of 2 goes with the two reward items expected below.
    SetProduction(R"("nts":0,"sdtm":0,"endInMs":-1000,"pcnt":2)");
    PlaceOnServer();
    pf::SceneObject* slot = Stand(kProductionLab);
    ShowProductionLab();
    ASSERT_TRUE(StepUntil([&] { return Drawn(State::Complete); }));
    EXPECT_TRUE(slot->ActiveSelf()) << "a finished production keeps its avatars until collected";
    EXPECT_FALSE(hud->goEffInprogress01->ActiveSelf());

    (void)Inven().p_isInstantForceRefresh();
    dwtest::TapWidget(hud, "Button_Action");
    // The reward panel and the newly drawn lab are both awaited, as either could be ready first.
    ASSERT_TRUE(StepUntil([&] { return reward->activeSelf() && Drawn(State::Wait); }));
    ASSERT_EQ(reward->p_rewardItems().size(), 2u);
    EXPECT_TRUE(reward->p_rewardItems()[1]->activeSelf());
    EXPECT_FALSE(slot->ActiveSelf());
    EXPECT_TRUE(ServerComponents().empty());
    // The flag was read once before the tap and that value dropped; this read looks at it again
    // after the collect.
    EXPECT_TRUE(Inven().p_isInstantForceRefresh());
    // The lab is back to its full hour.
    EXPECT_EQ(Inven().GetLabProduction(kProductionLab)->needTimeSec(), 3600);
}

TEST_F(SDRoomProductionHUDTest, AFailedCollectKeepsTheAvatarsAtWorkAndShowsNoReward) {
    // The device's clock runs an hour ahead: the display offers the collect
    // that the server refuses.
    pf::ManualWallClock clock(pf::WallClock::SystemUtcNowTicks() + pf::TimeSpan::FromHours(1).Ticks());
    // The server still has 10 minutes to run, while the client, an hour ahead, sees an end 50
    // minutes past.
    SetProduction(R"("nts":0,"sdtm":0,"endInMs":600000)");
    PlaceOnServer();
    pf::SceneObject* slot = Stand(kProductionLab);
    ShowProductionLab();
    ASSERT_TRUE(StepUntil([&] { return Drawn(State::Complete); }));
    MarkRequests();
    dwtest::TapWidget(hud, "Button_Action");
    // The lab is already drawn as complete before the tap, so the new read is what shows that the
    // refusal has been handled.
    ASSERT_TRUE(StepUntil([&] { return Received("/lab/get/3") == 1 && Drawn(State::Complete); }));
    Settle();
    EXPECT_TRUE(log.Has("Server error. error:"));
    // A collect that succeeds would empty the lab; after a refused one, no such save may be sent.
    EXPECT_EQ(Received("/lab/set/3"), 0);
    EXPECT_TRUE(slot->ActiveSelf());
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_EQ(ServerComponents(), (std::vector<std::int64_t>{901}));
}

TEST_F(SDRoomProductionHUDTest, FailedReadsAndMissingRecordsAreLoggedAndHideOrKeepTheDisplay) {
    // Drawn first, so that hiding it below is a visible change.
    ShowProductionLab();
    ASSERT_TRUE(StepUntil([&] { return Drawn(State::Wait); }));
    log.Clear();
    // The server answers the read for lab 77 with an error, and the display hides itself.
    hud->Show(77);
    ASSERT_TRUE(StepUntil([&] { return !hud->activeSelf(); }));
    EXPECT_TRUE(log.Has("Server error. err:"));

    // The avatar lab 2 has no production.
    log.Clear();
    hud->Show(2);
    ASSERT_TRUE(StepUntil([&] { return log.Has("LabProduction is null."); }));
    EXPECT_EQ(hud->p_state(), State::None);

    // A collected production has no state the display draws.
    const auto collected = pf::FromJson<LabProduction>(R"({"lnm":3,"nts":0,"edtm":0,"acq":true})");
    // The caption is kept to show that the refused record changes nothing on the button.
    const std::string before = ButtonText();
    log.Clear();
    // Set takes the records directly, without a read from the server, so the result can be checked
    // at once.
    hud->Set(Inven().GetLab(kProductionLab), &collected);
    EXPECT_TRUE(log.Has(" Invalid production state."));
    EXPECT_EQ(ButtonText(), before);
    log.Clear();
    hud->Set(nullptr, &collected);
    EXPECT_TRUE(log.Has("LabGoods is null."));

    log.Clear();
    // Each call lacks a different record, and both messages are looked for in the one log cleared
    // above.
    production->Show(nullptr, &collected);
    production->Show(Inven().GetLab(kProductionLab), nullptr);
    EXPECT_TRUE(log.Has("LabGoods is null") && log.Has("LabProduction is null"));
    // The panel has been hidden since BuildRoom, and neither failed call may open it.
    EXPECT_FALSE(production->activeSelf());
}

} // namespace
} // namespace production_test
