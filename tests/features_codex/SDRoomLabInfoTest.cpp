// The lab info panel and its avatar rows against the development server:
// free and placed avatars, each change of an avatar lab saved whole, four
// avatars at most, an avatar taken out of another lab first, a refused save
// leaving nothing of the change, and production labs changed locally only;
// beside the lists the bonus panel of an avatar lab and the production panel
// of a production lab, each following the placements.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/codex/rooms/SDCharacterManager.h"
#include "features/codex/rooms/ZuUIL_SDRoom_BonusInfoUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionHUDUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionUI.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/DateTime.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "tests/features_codex/SDRoomLabFixture.h"
#include "tests/support/WidgetTaps.h"
#include "ui/base/ZuUIButton.h"

namespace sdroom_test {
namespace {

using Row = ZuUIL_SDRoom_Avatar_TableItemUI;

// Adds to the fixture what the lab info panel needs: finding and tapping avatar rows, and
// comparing a lab as the client holds it with the same lab on the server. The two sides can differ
// for a while, since a tap changes the local lab at once and the save is answered later.
class SDRoomLabInfoTest : public SDRoomLabFixture {
protected:
    ZuUIL_SDRoom_Avatar_TableUI* Upper() { return LabInfo()->p_avatarScrollView()->p_topTable(); }
    ZuUIL_SDRoom_Avatar_TableUI* Lower() { return LabInfo()->p_avatarScrollView()->p_bottomTable(); }
    // Numbers come in row order. Inactive rows and rows without an avatar are left out, so what a
    // hidden row last showed is not counted.
    static std::vector<std::int64_t> Shown(ZuUIL_SDRoom_Avatar_TableUI* list) {
        std::vector<std::int64_t> out;
        for (const auto& row : list->p_items())
            if (row && row->gameObject()->ActiveSelf() && row->p_avatarParam()) out.push_back(row->p_avatarParam()->InvenNum());
        return out;
    }
    // Looks through the upper list and then the lower one. Call it again after a tap instead of
    // keeping the row, because the avatar may then be shown by a row of the other list. A miss
    // records a failure and returns null.
    Row* RowOf(std::int64_t invenNum) {
        for (ZuUIL_SDRoom_Avatar_TableUI* list : {Upper(), Lower()})
            for (const auto& row : list->p_items())
                if (row && row->gameObject()->ActiveSelf() && row->p_avatarParam() &&
                    row->p_avatarParam()->InvenNum() == invenNum)
                    return row.Get();
        ADD_FAILURE() << "no row shows " << invenNum;
        return nullptr;
    }
    void Tap(std::int64_t invenNum) {
        Row* row = RowOf(invenNum);
        if (!row) return;
        auto* button = row->gameObject()->GetComponent<ZuUIButton>();
        ASSERT_NE(button, nullptr);
        // Puts the button's stored time back to the minimum, so that an earlier tap on the same
        // row has no effect on this one through that field. The click is then raised directly,
        // without a finger or a camera.
        button->_time = pf::DateTime::MinValue;
        button->OnClick();
    }
    ZuUIL_SDRoom* Open() {
        ZuUIL_SDRoom* room = EnterRoom();
        if (!room) return nullptr;
        room->OnClickAvatarButton();
        EXPECT_TRUE(LabInfo()->IsShown());
        // Received counts from here on, so the requests made while signing in, saving the lab and
        // entering the room stay out of the tests' numbers.
        MarkRequests();
        return room;
    }
    // Steps until the server's lab holds these numbers, in any order.
    bool ServerHolds(std::int64_t labNum, std::vector<std::int64_t> expected) {
        // Both lists are sorted, as the server's order is not what is tested. Furniture counts
        // too, so the bed belongs in the expected numbers of the avatar lab.
        std::sort(expected.begin(), expected.end());
        std::vector<std::int64_t> held;
        const bool same = StepUntil([&] {
            // Asks the server anew on each try, and ServerLab itself steps the engine until the
            // reply is in. A state that already matches passes at the first read, so this alone
            // does not show that a save took place.
            held = Components(ServerLab(labNum));
            std::sort(held.begin(), held.end());
            return held == expected;
        });
        EXPECT_EQ(held, expected);
        return same;
    }
    // Reads the client's copy without waiting, so it also shows changes the server has not
    // answered yet. The lab must exist locally.
    bool LocalHolds(std::int64_t labNum, std::int64_t invenNum) { return Inven().GetLab(labNum)->Contains(invenNum); }

    // The search covers inactive children, so this panel and the bonus panel are found even while
    // the other one is shown.
    ZuUIL_SDRoom_ProductionUI* ProductionPanel() {
        return LabInfo()->gameObject()->GetComponentInChildren<ZuUIL_SDRoom_ProductionUI>(true);
    }
    ZuUIL_SDRoom_BonusInfoUI* BonusPanel() {
        return LabInfo()->gameObject()->GetComponentInChildren<ZuUIL_SDRoom_BonusInfoUI>(true);
    }
    // (time left, time saved) as the production panel shows them.
    std::pair<std::string, std::string> ProductionTimes() {
        ZuUIL_SDRoom_ProductionUI* panel = ProductionPanel();
        return {panel->label_ProgressTime->Text(), panel->label_ReductionTime->Text()};
    }
    // The lab's production as the server holds it now.
    LabProduction ServerProduction(std::int64_t labNum) {
        std::optional<LabProduction> found;
        RequestDelegate::request<InvenApi::LabInfo>(
            InvenApi::GetLab(labNum), [&](std::optional<RequestDelegateError>, std::optional<InvenApi::LabInfo> info) {
                // A failed read becomes a default production, which ends the wait; the caller's
                // check on the state then has to catch it.
                found = info ? info->labProductionInfo : LabProduction{};
            });
        EXPECT_TRUE(StepUntil([&] { return found.has_value(); }));
        return found.value_or(LabProduction{});
    }
    std::vector<std::string> InMatchValues() {
        std::vector<std::string> out;
        for (const auto& row : BonusPanel()->uiIngameBonusTable->uiItems) out.push_back(row->label_Value->Text());
        return out;
    }
};

TEST_F(SDRoomLabInfoTest, FreeAvatarsAreListedAboveWithTheirMarkerAndPlacedOnesBelow) {
    ZuUIL_SDRoom* room = Open();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->p_sdRoomNaviBar()->ActiveInHierarchy()) << "the room's bar hides under the panel";
    EXPECT_EQ(Shown(Upper()), (std::vector<std::int64_t>{kOwl, kBear, kDeer}));
    EXPECT_EQ(Shown(Lower()), (std::vector<std::int64_t>{kCat, kFox}));
    EXPECT_EQ(Upper()->p_labelName()->Text(), "AVATAR_ROOM_SETTING_LABEL_02");
    EXPECT_EQ(Lower()->p_labelName()->Text(), "AVATAR_ROOM_SETTING_LABEL_01");
    // The triangle marks a free avatar, so it must be on in the upper list and off in the lower
    // one.
    for (const std::int64_t num : {kOwl, kBear, kDeer}) EXPECT_TRUE(RowOf(num)->p_spriteTriangle()->gameObject()->ActiveSelf());
    for (const std::int64_t num : {kCat, kFox}) EXPECT_FALSE(RowOf(num)->p_spriteTriangle()->gameObject()->ActiveSelf());
    const pf::Color light = ZuUIComponent::ConvertHex2Color(Row::LIGHT_TOP);
    const pf::Color dark = ZuUIComponent::ConvertHex2Color(Row::DARK_TOP);
    EXPECT_EQ(RowOf(kOwl)->p_spriteBG()->GradientTop(), light);
    EXPECT_EQ(RowOf(kCat)->p_spriteBG()->GradientTop(), dark);

    // The icon of each avatar's first bonus: a gold booster, a basic box, a
    // point booster, an experience booster, a box of another kind.
    struct Case {
        std::int64_t avatar;
        const char* icon;
    };
    // Each icon follows from the lines SetUp passes to Bonuses, so a change to those lines has to
    // be matched here. Fox and Deer share the supply icon although their boxes differ.
    for (const Case& c : {Case{kCat, "Icon_Coin_Up"}, Case{kFox, "Icon_Supply_Up"}, Case{kOwl, "Icon_VP_Up"},
                          Case{kBear, "Icon_Confidence_Up"}, Case{kDeer, "Icon_Supply_Up"}}) {
        auto* row = dynamic_cast<ZuUIL_SDRoom_AvatarLab_TableItemUI*>(RowOf(c.avatar));
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->p_spriteBonusIcon()->gameObject()->ActiveSelf()) << c.icon;
        EXPECT_EQ(row->p_spriteBonusIcon()->SpriteName(), c.icon);
    }
}

// A row is its own button: a finger at its place reaches the row itself
// (not its background), free and placed rows alike, on the screen; and
// every other control of the panel takes its finger too.
TEST_F(SDRoomLabInfoTest, AFingerReachesEveryAvatarRowsButtonAndEveryControlOfThePanel) {
    ASSERT_NE(Open(), nullptr);
    // The camera is made first and some frames are run, so that the layout has settled before
    // places on the screen are worked out.
    pf::Camera* camera = dwtest::MakeTouchCamera();
    Frames();
    // Comparing with an empty list makes a failure print the controls that no finger reaches.
    EXPECT_EQ(dwtest::ControlsNoFingerReaches(LabInfo()->gameObject(), camera), std::vector<std::string>{});
    for (const std::int64_t num : {kOwl, kBear, kDeer, kCat, kFox}) {
        SCOPED_TRACE(num);
        Row* row = RowOf(num);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->gameObject()->GetComponent<ZuUIButton>(), nullptr);
        // The result must be the row's own object; getting a child such as the background would
        // mean that the button does not receive the finger.
        EXPECT_EQ(dwtest::FingerReaches(row->gameObject(), camera), row->gameObject());
    }
}

TEST_F(SDRoomLabInfoTest, AnAvatarWithoutABonusRowIsListedAndLogged) {
    // Has to run before the panel opens, because the rows look up their bonus while they are
    // filled. Only Cat keeps a row in the table, which leaves Deer without one.
    Bonuses({{"Cat", "BATTLE_ASSET_BONUS", "GOLD_BOOSTER"}});
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(lines.Has("AvatarBonusData is null. [Deer]"));
    auto* row = dynamic_cast<ZuUIL_SDRoom_AvatarLab_TableItemUI*>(RowOf(kDeer));
    ASSERT_NE(row, nullptr);
    // Deer's code 5 is written with five digits in the text key.
    EXPECT_EQ(row->p_labelName()->Text(), "GoodsName/AVATAR/00005") << "the row is filled all the same";
    EXPECT_FALSE(row->p_spriteBonusIcon()->gameObject()->ActiveSelf());
}

TEST_F(SDRoomLabInfoTest, EachPlacementAndRemovalSavesTheWholeLabAtOnceUpToFourAvatars) {
    ASSERT_NE(Open(), nullptr);
    const std::string save = pf::Format("/lab/set/{0}", kAvatarLab);

    // Owl moves from the upper list to the lower one. The server must then hold the old components
    // as well, the bed among them, because a save replaces the lab's whole list.
    Tap(kOwl);
    EXPECT_TRUE(ServerHolds(kAvatarLab, {kCat, kFox, kBed, kOwl})) << "the bed stays placed";
    EXPECT_EQ(Received(save), 1);
    EXPECT_EQ(Shown(Lower()), (std::vector<std::int64_t>{kCat, kFox, kOwl}));
    EXPECT_EQ(Shown(Upper()), (std::vector<std::int64_t>{kBear, kDeer}));

    Tap(kBear);
    // The lab now has five components but only four avatars. The limit is on avatars, so the bed
    // takes none of the places.
    EXPECT_TRUE(ServerHolds(kAvatarLab, {kCat, kFox, kBed, kOwl, kBear}));
    // A fifth is refused, and nothing is sent.
    Tap(kDeer);
    // Frames give the popup time to appear, and would also let a wrongly sent save go out before
    // the count below, which has to stay at 2.
    Frames();
    ASSERT_TRUE(PopupShown<ZuUIL_SDRoomPopup>());
    EXPECT_EQ(TextOf(MessagePopup(), "MessagePivot/Label_Message"), "AVATAR_ROOM_SETTING_EXCEPTION_POPUP_01");
    // The message only informs, so it offers OK without a cancel button.
    EXPECT_FALSE(MessagePopup()->transform()->Find("Button/BTN_Cancel")->gameObject()->ActiveSelf());
    EXPECT_FALSE(LocalHolds(kAvatarLab, kDeer));
    EXPECT_EQ(Received(save), 2);
    dwtest::TapWidget(MessagePopup(), "Button/BTN_OK");
    Frames();

    Tap(kCat);
    EXPECT_TRUE(ServerHolds(kAvatarLab, {kFox, kBed, kOwl, kBear})) << "the others stay";
    EXPECT_EQ(Received(save), 3);
    // Cat returns to the front of the free avatars, not to the end: the list follows the
    // inventory's order and not the order of removal.
    EXPECT_EQ(Shown(Upper()), (std::vector<std::int64_t>{kCat, kDeer}));
}

TEST_F(SDRoomLabInfoTest, ARefusedSaveLeavesTheLabAsTheServerKeptIt) {
    ASSERT_NE(Open(), nullptr);
    // The server refuses a record naming another user (ABNORMAL_ACCESS).
    Inven().GetLab(kAvatarLab)->userNum = userNum + 1;
    // Owl tries a placement and Cat a removal, so undoing is tested in both directions. Both saves
    // are refused, since the wrong user number stays in the local lab for the whole test.
    for (const std::int64_t avatar : {kOwl, kCat}) {
        SCOPED_TRACE(avatar);
        // The state to come back to: false for Owl, true for Cat.
        const bool wasPlaced = LocalHolds(kAvatarLab, avatar);
        Tap(avatar);
        EXPECT_NE(LocalHolds(kAvatarLab, avatar), wasPlaced) << "the change is made before the reply";
        // The tap has already turned the local state round, so this wait can only end when the
        // refusal has put it back.
        ASSERT_TRUE(StepUntil([&] { return LocalHolds(kAvatarLab, avatar) == wasPlaced; }));
        Frames();
        const std::vector<std::int64_t> lower = Shown(Lower());
        // The list has to follow the undone change as well: Owl must not be left in the lower
        // list, and Cat must be there exactly once.
        EXPECT_EQ(std::count(lower.begin(), lower.end(), avatar), wasPlaced ? 1 : 0);
    }
    EXPECT_TRUE(ServerHolds(kAvatarLab, {kCat, kFox, kBed}));
    EXPECT_EQ(Shown(Lower()), (std::vector<std::int64_t>{kCat, kFox}));
}

TEST_F(SDRoomLabInfoTest, AnAvatarOfAnotherAvatarLabIsTakenOutOfItWhenThePlayerAgrees) {
    ZuUIL_SDRoom* room = EnterRoom();
    ASSERT_NE(room, nullptr);
    room->AddLab(LabType::AVATAR);
    // The new lab's number comes with the server's answer, so the test waits until another lab
    // with a positive number is selected and only then reads it.
    ASSERT_TRUE(StepUntil([&] { return room->p_SelectedLabNum() != kAvatarLab && room->p_SelectedLabNum() > 0; }));
    const std::int64_t second = room->p_SelectedLabNum();
    Frames();
    room->OnClickAvatarButton();
    ASSERT_TRUE(LabInfo()->IsShown());
    // This test does not go through Open, so the count has to be started here; otherwise the
    // set-up's save of the first lab could be counted.
    MarkRequests();

    // Declined: nothing changes.
    Tap(kCat);
    // Cat stands in the first lab while the second is shown, so the tap asks first instead of
    // placing.
    ASSERT_TRUE(PopupShown<ZuUIL_SDRoomPopup>());
    EXPECT_EQ(TextOf(MessagePopup(), "MessagePivot/Label_Message"), "AVATAR_ROOM_SETTING_EXCEPTION_POPUP_02");
    dwtest::TapWidget(MessagePopup(), "Button/BTN_Cancel");
    Frames();
    EXPECT_TRUE(LocalHolds(kAvatarLab, kCat));
    EXPECT_EQ(Received(pf::Format("/lab/set/{0}", kAvatarLab)), 0);

    // Agreed: out of the first lab only; a second tap places it.
    Tap(kCat);
    dwtest::TapWidget(MessagePopup(), "Button/BTN_OK");
    // Agreeing changes only the lab Cat leaves: the first lab is saved without it, and nothing is
    // sent for the second.
    EXPECT_TRUE(ServerHolds(kAvatarLab, {kFox, kBed}));
    EXPECT_FALSE(LocalHolds(second, kCat));
    EXPECT_EQ(Received(pf::Format("/lab/set/{0}", second)), 0);
    Frames();
    // Cat is free now, so this tap places it without asking. The frames before it let the popup
    // close.
    Tap(kCat);
    EXPECT_TRUE(ServerHolds(second, {kCat}));
    EXPECT_TRUE(ServerHolds(kAvatarLab, {kFox, kBed}));
}

TEST_F(SDRoomLabInfoTest, AProductionLabsAvatarsChangeOnlyInTheRoomUntilItsProductionStarts) {
    ZuUIL_SDRoom* room = EnterRoom();
    ASSERT_NE(room, nullptr);
    // Shows the sample's production lab from the local data, in place of the avatar lab that
    // EnterRoom selects.
    room->UpdateLab(*Inven().GetLab(kProductionLab), false);
    room->ShowLabInfo();
    ASSERT_TRUE(LabInfo()->IsShown());
    MarkRequests();
    EXPECT_EQ(Upper()->p_labelName()->Text(), "AVATAR_ROOM_GENERATE_LABEL_03");
    EXPECT_EQ(Shown(Lower()), std::vector<std::int64_t>{}) << "no avatar stands in a production lab";

    // Cat is among the four although it stands in the avatar lab: for a production lab one tap is
    // enough, without the question that a second avatar lab asks.
    for (const std::int64_t avatar : {kOwl, kBear, kDeer, kCat}) {
        Tap(avatar);
        EXPECT_TRUE(LocalHolds(kProductionLab, avatar));
        auto* row = dynamic_cast<ZuUIL_SDRoom_ProductionLab_TableItemUI*>(RowOf(avatar));
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->p_spriteSelected()->gameObject()->ActiveSelf());
    }
    Tap(kFox);
    Frames();
    EXPECT_FALSE(LocalHolds(kProductionLab, kFox)) << "a fifth is refused";
    EXPECT_EQ(TextOf(MessagePopup(), "MessagePivot/Label_Message"), "AVATAR_ROOM_SETTING_EXCEPTION_POPUP_01");
    dwtest::TapWidget(MessagePopup(), "Button/BTN_OK");

    // A tap on a selected avatar takes it out again, and its selection mark goes off with it.
    Tap(kOwl);
    EXPECT_FALSE(LocalHolds(kProductionLab, kOwl));
    EXPECT_FALSE(dynamic_cast<ZuUIL_SDRoom_ProductionLab_TableItemUI*>(RowOf(kOwl))->p_spriteSelected()->gameObject()->ActiveSelf());
    // Some frames pass first, so that a save sent by one of the taps would have time to be
    // counted.
    Frames();
    EXPECT_EQ(Received(pf::Format("/lab/set/{0}", kProductionLab)), 0) << "nothing is saved before the production starts";
}

TEST_F(SDRoomLabInfoTest, AnAvatarLabShowsTheBonusPanelFollowingEachSavedPlacement) {
    // Replaces the set-up's bonuses with names the panel adds up. GOLD and VORNPOINT carry no
    // number and count as 100 %.
    Bonuses({{"Cat", "BATTLE_ASSET_BONUS", "GOLD"},
             {"Owl", "BATTLE_ASSET_BONUS", "VORNPOINT"},
             {"Fox", "DAILY_SUPPLY_BONUS", "ALL_BASIC_BOX"}});
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(BonusPanel(), nullptr);
    ASSERT_NE(ProductionPanel(), nullptr);
    EXPECT_TRUE(Shows(BonusPanel()));
    EXPECT_FALSE(Shows(ProductionPanel()));
    // Gold, points, experience, supply boxes: Cat's battle bonus, Fox's supply box.
    EXPECT_EQ(InMatchValues(), (std::vector<std::string>{"100 %", "0 %", "0 %", "1개"}));
    const auto& labRows = BonusPanel()->uiProductionTimeTable->uiItems;
    // The list is checked first because the next line reads its first row.
    ASSERT_FALSE(labRows.empty());
    EXPECT_TRUE(labRows[0]->activeSelf()) << "the sample's production lab has its row";

    Tap(kOwl);
    // Waiting for the server first means that the values below are read after the save has been
    // stored.
    EXPECT_TRUE(ServerHolds(kAvatarLab, {kCat, kFox, kBed, kOwl}));
    EXPECT_EQ(InMatchValues(), (std::vector<std::string>{"100 %", "100 %", "0 %", "1개"}));
    Tap(kCat);
    EXPECT_TRUE(ServerHolds(kAvatarLab, {kFox, kBed, kOwl}));
    EXPECT_EQ(InMatchValues(), (std::vector<std::string>{"0 %", "100 %", "0 %", "1개"}))
        << "a free avatar's battle bonus does not count, a supply bonus counts for every owned one";
}

TEST_F(SDRoomLabInfoTest, AProductionLabShowsTheProductionPanelWhoseTimeFollowsTheAvatarsAndStartsOnTheServer) {
    // Chosen so that the sums differ at every step: Owl saves 5 %, Bear 10 %, both together 15 %.
    Bonuses({{"Owl", "DNA_PRODUCTION", "DECREASE_TIME_005"}, {"Bear", "DNA_PRODUCTION", "DECREASE_TIME_010"}});
    ZuUIL_SDRoom* room = EnterRoom();
    ASSERT_NE(room, nullptr);
    room->UpdateLab(*Inven().GetLab(kProductionLab), false);
    room->ShowLabInfo();
    ASSERT_TRUE(LabInfo()->IsShown());
    ASSERT_NE(ProductionPanel(), nullptr);
    EXPECT_TRUE(Shows(ProductionPanel()));
    EXPECT_FALSE(Shows(BonusPanel()));
    auto* hud = room->gameObject()->GetComponentInChildren<ZuUIL_SDRoom_ProductionHUDUI>(true);
    ASSERT_NE(hud, nullptr);
    // Gives the display time to react, so that the next check means it stays hidden and not merely
    // that it has not appeared yet.
    Frames();
    EXPECT_FALSE(Shows(hud)) << "the display's read sent before the panel opened shows nothing";
    ASSERT_TRUE(ProductionPanel()->p_labProduction().has_value());
    EXPECT_EQ(ProductionPanel()->p_labProduction()->needTimeSec(), 3600) << "the sample's hour, from the server";

    // The room's slots of Owl and Bear, made ahead and put away: the avatar
    // rig is not what these tests are about, the rows find a slot to stand.
    SDCharacterManager* avatars = SDCharacterManager::Instance();
    ASSERT_NE(avatars, nullptr);
    for (const char* type : {"Owl", "Bear"}) {
        const AvatarType* row = GameDB::product()->FindAvatar(type);
        ASSERT_NE(row, nullptr) << type;
        // A slot's name ends in the avatar's code, so Owl's is SD_Character_3 and Bear's
        // SD_Character_4. Each is put into the manager's cache inactive, with its table row and
        // transform.
        pf::SceneObject* slot = pf::CreateChild(*avatars->gameObject(), pf::Format("SD_Character_{0}", row->p_code()));
        slot->SetActive(false);
        avatars->cacheAvatars.emplace_back(0, *row, slot->transform(), nullptr, true);
    }

    // Each change of the lab's avatars redraws the time: none, 5 %, 15 %, 10 %.
    struct Step {
        std::int64_t tapped;
        const char* left;
        const char* saved;
        float progress;
    };
    EXPECT_EQ(ProductionTimes(), (std::pair<std::string, std::string>{"1h 0m", "0m"}));
    // The base is 3600 seconds. Owl's 5 % saves 3 minutes and leaves 57, so the bar stands at
    // 0.95. With Bear it is 15 %, 9 minutes saved and 0.85. The third tap takes Owl out again,
    // which leaves Bear's 10 %, 6 minutes and 0.90.
    for (const Step& step : {Step{kOwl, "0h 57m", "3m", 0.95f}, Step{kBear, "0h 51m", "9m", 0.85f},
                             Step{kOwl, "0h 54m", "6m", 0.90f}}) {
        SCOPED_TRACE(step.tapped);
        Tap(step.tapped);
        EXPECT_EQ(ProductionTimes(), (std::pair<std::string, std::string>{step.left, step.saved}));
        // A small tolerance, since the bar's value is a computed float.
        EXPECT_NEAR(ProductionPanel()->progress_Time->Value(), step.progress, 1e-4f);
    }

    // The start saves the lab's avatars, then runs the production.
    MarkRequests();
    dwtest::TapWidget(ProductionPanel(), "Button_Production");
    ASSERT_TRUE(StepUntil([&] { return !LabInfo()->IsShown(); })) << "the panel closes once the start is answered";
    // Bear alone is left after Owl's second tap. The taps saved nothing, so the server can have
    // this avatar only from the start.
    EXPECT_TRUE(ServerHolds(kProductionLab, {kBear}));
    EXPECT_EQ(Received(pf::Format("/lab/production/start/{0}", kProductionLab)), 1);
    // Read from the server and not from the panel, so the state checked next is the one the server
    // has stored.
    const LabProduction production = ServerProduction(kProductionLab);
    // The server times it by its own bonus table, which the test's does not change.
    EXPECT_EQ(production.GetState(), LabProduction::State::InProgress);
    // The display learns of the production by a read of its own, so it may lag behind the panel's
    // closing and has to be waited for.
    EXPECT_TRUE(StepUntil([&] { return hud->activeSelf() && hud->p_state() == LabProduction::State::InProgress; }))
        << "the room's display reads the running production";
}

TEST_F(SDRoomLabInfoTest, BackClosesThePanelAndAnotherLabTypeHidesIt) {
    ZuUIL_SDRoom* room = Open();
    ASSERT_NE(room, nullptr);
    // The result tells the caller whether the key was used. The first call closes the panel and
    // returns true; the second finds it hidden and returns false, so the key can go on to
    // something else.
    EXPECT_TRUE(LabInfo()->OnBack());
    EXPECT_FALSE(LabInfo()->IsShown());
    EXPECT_TRUE(room->p_sdRoomNaviBar()->ActiveInHierarchy());
    EXPECT_FALSE(LabInfo()->OnBack()) << "a hidden panel leaves the key";

    // Cleared so that the message below can only come from the call that follows.
    lines.Clear();
    // A type that is neither an avatar nor a production lab has no lists to show: the panel stays
    // hidden and logs the type by name.
    LabInfo()->Show(LabType::NORMAL);
    EXPECT_FALSE(LabInfo()->IsShown());
    EXPECT_TRUE(lines.Has("Invalid LabType[NORMAL]."));
}

} // namespace
} // namespace sdroom_test
