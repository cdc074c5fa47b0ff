// The avatar room's lab drop-down: the two lab lists with their purchase
// slots, the rows' names, bonus counts and production states, the furniture
// saved when an avatar lab is left, and how the open list closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/codex/rooms/ZuUIL_SDRoom_LabItemUI.h"
#include "platform/engine/Input.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "tests/features_codex/SDRoomLabFixture.h"
#include "tests/support/WidgetTaps.h"

namespace sdroom_test {
namespace {

using LabList = ZuUIL_SDRoom_Room_TableUI;

// Fills the room's drop-down from labs put straight into the inventory and reads the outcome back
// from the row widgets, the log lines and the fixture's fakes. Most cases share one order:
// MakeRoom, then SetLabs, then either UpdateItems to fill both lists or the room's UpdateLab to
// show one lab. The two cases that start with EnterRoom wait on server replies instead, so they
// poll with StepUntil. `lines` gathers what was logged and is cleared just before the step under
// test, so an earlier message can't satisfy a check.
class SDRoomLabListTest : public SDRoomLabFixture {
protected:
    // Labs of one kind numbered from `first`, with the avatar lab 2 beside
    // them so the room has one to show.
    static std::vector<LabGoods> LabsOf(LabType type, int count, std::int64_t first = 10) {
        std::vector<LabGoods> labs;
        // Numbers run on from `first` without gaps: four labs from 10 are 10, 11, 12 and 13, which
        // the slot row test relies on.
        for (int i = 0; i < count; ++i) labs.push_back(Lab(first + i, type));
        return labs;
    }
    static void SetLabs(std::vector<LabGoods> labs) { Inven().UpdateLabList(std::move(labs)); }
    // Rows that show a lab, and whether a shown purchase slot follows them.
    static int LabRows(const LabList& list) {
        int count = 0;
        // Hidden rows are skipped because rows outlive the labs they showed; counting the list's
        // entries alone would include leftovers and the purchase slot.
        for (const auto& row : list.p_items())
            if (row && row->gameObject()->ActiveSelf() && !row->IsPurchaseSlot()) ++count;
        return count;
    }
    static bool OffersSlot(const LabList& list) {
        // Stops at the first shown slot, so it tells that there is one, not where it stands or how
        // many there are.
        for (const auto& row : list.p_items())
            if (row && row->gameObject()->ActiveSelf() && row->IsPurchaseSlot()) return true;
        return false;
    }
};

TEST_F(SDRoomLabListTest, EachListOffersAPurchaseSlotUntilItHoldsItsLimit) {
    struct Case {
        LabType type;
        int labs;
        bool slot;
    };
    // The cases sit on both sides of each limit: 3 and 4 for production, 9 and 10 for avatar labs.
    // Five production labs go past the limit and must still give five rows, so the limit governs
    // the slot and cuts off no lab.
    for (const Case& c : {Case{LabType::PRODUCT, 0, true}, Case{LabType::PRODUCT, 3, true},
                          Case{LabType::PRODUCT, 4, false}, Case{LabType::PRODUCT, 5, false},
                          Case{LabType::AVATAR, 9, true}, Case{LabType::AVATAR, 10, false}}) {
        SCOPED_TRACE(pf::Format("{0} labs of {1}", c.labs, c.type));
        // A fresh room per case: rows are reused and never destroyed.
        MakeRoom();
        SetLabs(LabsOf(c.type, c.labs));
        DropDown()->UpdateItems();
        LabList* list = c.type == LabType::PRODUCT ? DropDown()->p_productionList() : DropDown()->p_avatarList();
        EXPECT_EQ(LabRows(*list), c.labs);
        EXPECT_EQ(OffersSlot(*list), c.slot);
    }
}

TEST_F(SDRoomLabListTest, TheFourthProductionLabTakesTheSlotRowAndNoSlotFollows) {
    MakeRoom();
    SetLabs(LabsOf(LabType::PRODUCT, 3));
    DropDown()->UpdateItems();
    LabList* list = DropDown()->p_productionList();
    // Three labs and the slot after them make four rows, so the slot is at index 3.
    ASSERT_EQ(list->ItemsCount(), 4);
    const ZuUIL_SDRoomTableItemUI* slot = list->GetItem(3);
    ASSERT_TRUE(slot->IsPurchaseSlot());

    SetLabs(LabsOf(LabType::PRODUCT, 4));
    // The second fill has one lab more and no slot, so it needs four rows again. The pointer taken
    // before the fill shows that the very same row object changed from slot to lab.
    DropDown()->UpdateItems();
    EXPECT_EQ(list->ItemsCount(), 4) << "no row is added for a slot";
    EXPECT_EQ(list->GetItem(3), slot);
    EXPECT_FALSE(slot->IsPurchaseSlot());
    // The fourth lab counted from 10.
    EXPECT_EQ(slot->p_LabNum(), 13);
    EXPECT_FALSE(OffersSlot(*list));
}

TEST_F(SDRoomLabListTest, RowsAreNamedByTheirPlaceInTheirListInLabNumberOrder) {
    MakeRoom();
    // Given out of order on purpose, so 2 before 9 can only come from the list's own sorting.
    SetLabs({Lab(9, LabType::AVATAR), Lab(3, LabType::PRODUCT), Lab(2, LabType::AVATAR, {kCat, kFox}),
             Lab(1, LabType::NORMAL)});
    DropDown()->UpdateItems();
    LabList* avatars = DropDown()->p_avatarList();
    // At least two, since a purchase slot row may follow the labs. It must hold before GetItem(1)
    // is dereferenced below.
    ASSERT_GE(avatars->ItemsCount(), 2);
    EXPECT_EQ(avatars->GetItem(0)->p_LabNum(), 2);
    EXPECT_EQ(avatars->GetItem(0)->p_RoomName(), "AVATAR_ROOM_PANEL_TITLE_02 1");
    EXPECT_EQ(avatars->GetItem(0)->p_AvatarCount(), "2");
    EXPECT_EQ(avatars->GetItem(1)->p_LabNum(), 9);
    // The number shown is the place in the list counted from 1, not the lab's number: lab 9 is
    // second and reads 2. The object names count from 0 instead, so the first row ends in _00.
    EXPECT_EQ(avatars->GetItem(1)->p_RoomName(), "AVATAR_ROOM_PANEL_TITLE_02 2");
    EXPECT_EQ(DropDown()->p_productionList()->GetItem(0)->p_RoomName(), "AVATAR_ROOM_PANEL_TITLE_01 1");
    EXPECT_EQ(avatars->GetItem(0)->gameObject()->Name(), "ZuUIL_SDRoomTableItemUI_00");
    EXPECT_EQ(LabRows(*avatars), 2) << "the theme lab is in neither list";
}

TEST_F(SDRoomLabListTest, LeavingAnAvatarLabSavesItsFurnitureAndLeavingAProductionLabSavesNothing) {
    ZuUIL_SDRoom* room = MakeRoom();
    SetLabs({Lab(2, LabType::AVATAR), Lab(5, LabType::AVATAR), Lab(3, LabType::PRODUCT)});
    // `committed` is the whole history up to that step, not what the step adds. Showing 2, 5, 3, 2
    // gives nothing, then 2, then 2 and 5, and the last step adds nothing because the lab left is
    // production lab 3.
    struct Step {
        std::int64_t show;
        std::vector<std::int64_t> committed;
    };
    // The first lab shown leaves none; then avatar to avatar, avatar to
    // production, production to avatar.
    for (const Step& step : {Step{2, {}}, Step{5, {2}}, Step{3, {2, 5}}, Step{2, {2, 5}}}) {
        SCOPED_TRACE(step.show);
        // The lab is dereferenced without a check, so each number in the steps must be among the
        // labs set above.
        room->UpdateLab(*Inven().GetLab(step.show), false);
        EXPECT_EQ(DropDown()->p_SelectedLabNum(), step.show);
        EXPECT_EQ(furniture->committed, step.committed);
    }
    EXPECT_EQ(TextOf(DropDown(), "Label_SelectedRoom"), "AVATAR_ROOM_PANEL_TITLE_02 1");
}

TEST_F(SDRoomLabListTest, ALabTheListsDoNotHoldKeepsTheSelection) {
    ZuUIL_SDRoom* room = MakeRoom();
    SetLabs({Lab(2, LabType::AVATAR), Lab(1, LabType::NORMAL)});
    // Gives the drop-down a selection to keep; without it the check at the end would have nothing
    // to compare.
    room->UpdateLab(*Inven().GetLab(2), false);
    lines.Clear();
    // Lab 1 is in the inventory but its kind belongs to neither list. The call therefore logs
    // twice, once for the kind and once for the failed search, and leaves before anything is
    // selected or saved.
    DropDown()->OnSelectLab(*Inven().GetLab(1));
    EXPECT_TRUE(lines.Has("Invalid LabType[NORMAL]"));
    EXPECT_TRUE(lines.Has("Failed to find Lab[1 / NORMAL]."));
    EXPECT_EQ(DropDown()->p_SelectedLabNum(), 2);
    EXPECT_TRUE(furniture->committed.empty()) << "nothing is left, so nothing is saved";
}

TEST_F(SDRoomLabListTest, ATapOutsideTheOpenListClosesItAndBackClosesTheTooltipFirst) {
    ZuUIL_SDRoom* room = MakeRoom();
    SetLabs({Lab(2, LabType::AVATAR), Lab(3, LabType::PRODUCT)});
    room->UpdateLab(*Inven().GetLab(2), false);
    ZuUIL_SDRoomDropDownUI* dropDown = DropDown();
    // A failed ASSERT inside a lambda returns from the lambda only, so the test would go on with
    // the list closed.
    auto open = [&] {
        dwtest::TapWidget(dropDown, "Button_ShowRoomTable");
        Frames(3);
        ASSERT_TRUE(dropDown->p_IsActiveDropDown());
    };
    // The selected object is set before the press, so it is in place when the frame that sees the
    // press runs. Press and release get a frame each, so that neither is lost within the other.
    auto tapOn = [&](pf::SceneObject* target) {
        pf::ui::UiCamera::SetSelectedObject(target);
        pf::Input::Driver().PressMouseButton(0);
        Frames(1);
        pf::Input::Driver().ReleaseMouseButton(0);
        Frames(1);
    };
    open();
    // Row 0 is lab 2, the one the room shows, so it carries the mark.
    EXPECT_EQ(dropDown->p_avatarList()->GetItem(0)->gameObject()->transform()->Find("CurrentMark")->gameObject()->ActiveSelf(),
              true);
    tapOn(dropDown->transform()->Find("Button_ShowRoomTable")->gameObject());
    EXPECT_TRUE(dropDown->p_IsActiveDropDown()) << "the open button";
    tapOn(dropDown->p_avatarList()->GetItem(0)->gameObject());
    EXPECT_TRUE(dropDown->p_IsActiveDropDown()) << "a row of the list";
    tapOn(room->p_sdRoomNaviBar());
    EXPECT_FALSE(dropDown->p_IsActiveDropDown()) << "anything else";

    // The tap on the bar closed the list, so it is opened again for the back key.
    open();
    dwtest::TapWidget(dropDown->p_productionList(), "Tooltip");
    ASSERT_TRUE(dropDown->p_productionList()->IsTooltipShown());
    // Each OnBack closes one layer and returns true if it closed something: first the tooltip,
    // then the list, then false.
    EXPECT_TRUE(dropDown->OnBack());
    EXPECT_FALSE(dropDown->p_productionList()->IsTooltipShown());
    EXPECT_TRUE(dropDown->p_IsActiveDropDown());
    EXPECT_TRUE(dropDown->OnBack());
    EXPECT_FALSE(dropDown->p_IsActiveDropDown());
    EXPECT_FALSE(dropDown->OnBack()) << "nothing left to close";
}

TEST_F(SDRoomLabListTest, AnAvatarLabRowCountsItsAvatarsBonusesByKind) {
    MakeRoom();
    struct Case {
        std::vector<std::int64_t> avatars;
        // Bonuses are counted, not avatars: Cat and Fox are two avatars but give one gold and two
        // boxes. The order must match `sprites` below.
        std::vector<int> counts; // gold, points, experience, supply boxes
    };
    // Cat: a gold booster; Fox: two basic boxes; Owl: points; Bear:
    // experience; Deer: a box that is no basic box.
    for (const Case& c : {Case{{kCat, kFox}, {1, 0, 0, 2}}, Case{{kOwl, kBear, kDeer}, {0, 1, 1, 0}}, Case{{}, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.avatars.size());
        // The same lab is set anew in each case, so its row must also hide icons a former case
        // showed; the last case, with no avatars, expects all four hidden.
        SetLabs({Lab(2, LabType::AVATAR, c.avatars)});
        DropDown()->UpdateItems();
        ZuUIL_SDRoomTableItemUI* row = DropDown()->p_avatarList()->GetItem(0);
        const char* sprites[] = {"Sprite_GoldUp", "Sprite_VPUp", "Sprite_EnhanceUp", "Sprite_SupplyUp"};
        for (int i = 0; i < 4; ++i) {
            pf::SceneObject* sprite = row->transform()->Find(std::string("ActiveGroup/Table/") + sprites[i])->gameObject();
            EXPECT_EQ(sprite->ActiveSelf(), c.counts[i] > 0) << sprites[i];
            // A hidden icon's label is not checked, as its text doesn't matter.
            if (c.counts[i] > 0) {
                EXPECT_EQ(TextOf(row, (std::string("ActiveGroup/Table/") + sprites[i] + "/Label").c_str()),
                          std::to_string(c.counts[i]));
            }
        }
    }
}

TEST_F(SDRoomLabListTest, AProductionRowShowsItsProductionsState) {
    MakeRoom();
    SetLabs({Lab(3, LabType::PRODUCT), Lab(2, LabType::AVATAR)});
    DropDown()->UpdateItems();
    auto* row = dynamic_cast<ZuUIL_SignatureRoom_TableItemUI*>(DropDown()->p_productionList()->GetItem(0));
    ASSERT_NE(row, nullptr);
    const std::int64_t now = pf::DateTime::UtcNow().ToUnixTimeMilliseconds();
    // In milliseconds, like the times in the records. An hour's margin keeps a slow run from
    // crossing a start or end.
    const std::int64_t hour = 3600 * 1000;
    struct Case {
        const char* name;
        std::string production;
        const char* state;
        bool bar;
        bool done;
        const char* logged;
    };
    // Doubled braces are for Format, which turns them into single ones; the waiting record isn't
    // formatted and has plain braces.
    for (const Case& c : {
             Case{"waiting", R"({"lnm":3,"nts":60})", "AVATAR_ROOM_PANEL_STATE_01", false, false, nullptr},
             Case{"running", pf::Format(R"({{"lnm":3,"sdtm":{0},"edtm":{1}}})", now - hour, now + hour),
                  "AVATAR_ROOM_PANEL_STATE_02", true, false, nullptr},
             Case{"done", pf::Format(R"({{"lnm":3,"sdtm":{0},"edtm":{1}}})", now - 2 * hour, now - hour),
                  "AVATAR_ROOM_PANEL_STATE_03", true, true, nullptr},
             Case{"collected", pf::Format(R"({{"lnm":3,"edtm":{0},"acq":true}})", now - hour), "", true, true,
                  " Invalid production state."},
         }) {
        SCOPED_TRACE(c.name);
        lines.Clear();
        // Blanked so that the expected state must be written by this very call and can't be left
        // from the case before.
        ZuUIComponent::SetLabel(row->p_labelState(), "");
        const auto production = pf::FromJson<LabProduction>(c.production);
        row->OnRecv_GetLab(&production);
        // For the collected record only the log is checked; its other expected values are not
        // used.
        if (c.logged) {
            EXPECT_TRUE(lines.Has(c.logged));
            continue; // the row keeps what it showed
        }
        EXPECT_EQ(row->p_labelState()->Text(), c.state);
        EXPECT_EQ(row->p_progressBar()->gameObject()->ActiveSelf(), c.bar);
        EXPECT_EQ(row->transform()->Find("CompleteMark")->gameObject()->ActiveSelf(), c.done);
    }
    // Halfway through a two-hour production the bar is at half.
    const auto running =
        pf::FromJson<LabProduction>(pf::Format(R"({{"lnm":3,"sdtm":{0},"edtm":{1}}})", now - hour, now + hour));
    row->OnRecv_GetLab(&running);
    // Started an hour ago and ending in an hour gives 1 of 2 hours, so 0.5. The tolerance of 0.01
    // is 72 seconds of that span.
    EXPECT_NEAR(row->p_progressBar()->Value(), 0.5f, 0.01f);
    lines.Clear();
    row->OnRecv_GetLab(nullptr);
    EXPECT_TRUE(lines.Has("ServerError. LabProduction is null."));
}

TEST_F(SDRoomLabListTest, AProductionRowAsksTheServerForItsLab) {
    EnterRoom();
    ZuUIL_SDRoom_Room_TableUI* list = DropDown()->p_productionList();
    auto* row = dynamic_cast<ZuUIL_SignatureRoom_TableItemUI*>(list->FindItem(kProductionLab));
    ASSERT_NE(row, nullptr);
    // The sample's production lab still needs time: it waits.
    EXPECT_TRUE(StepUntil([row] { return row->p_labelState()->Text() == "AVATAR_ROOM_PANEL_STATE_01"; }));
    // At least one, because the count here takes in the entry to the room and whatever asked after
    // it.
    EXPECT_GE(Received("/lab/get/3"), 1);
}

TEST_F(SDRoomLabListTest, ARunningProductionRowAsksForItsLabAgainOnceTheProductionEnds) {
    EnterRoom();
    // Shown without a new fill of the rows, so the row's one request is the entry's.
    ZuUIComponent::SetActive(DropDown()->transform()->Find("ActiveGroup")->gameObject(), true);
    auto* row = dynamic_cast<ZuUIL_SignatureRoom_TableItemUI*>(DropDown()->p_productionList()->FindItem(kProductionLab));
    ASSERT_NE(row, nullptr);
    // The entry's own reply has to arrive first; coming later, it would overwrite the running
    // record handed in below.
    ASSERT_TRUE(StepUntil([row] { return row->p_labelState()->Text() == "AVATAR_ROOM_PANEL_STATE_01"; }));
    MarkRequests();
    // The production's end is the device clock's, as the reply gives it.
    const std::int64_t now = pf::DateTime::UtcNow().ToUnixTimeMilliseconds();
    // Already started, with 400 ms left, so the row is running at once and ends while the test
    // steps on.
    const auto running = pf::FromJson<LabProduction>(pf::Format(R"({{"lnm":3,"sdtm":{0},"edtm":{1}}})", now - 1000, now + 400));
    row->OnRecv_GetLab(&running);
    ASSERT_EQ(row->p_labelState()->Text(), "AVATAR_ROOM_PANEL_STATE_02");
    // Once it has ended the row draws the server's record: the sample's lab waits.
    EXPECT_TRUE(StepUntil([row] { return row->p_labelState()->Text() == "AVATAR_ROOM_PANEL_STATE_01"; }));
    // Exactly one since the mark: the row asks once at the end and doesn't keep asking.
    EXPECT_EQ(Received("/lab/get/3"), 1);
}

TEST_F(SDRoomLabListTest, ARowHandedAnotherKindOfParameterIsHiddenAndLogsIt) {
    MakeRoom();
    SetLabs({Lab(2, LabType::AVATAR)});
    DropDown()->UpdateItems();
    ZuUIL_SDRoomTableItemUI* row = DropDown()->p_avatarList()->GetItem(0);
    lines.Clear();
    // A parameter made for avatar rows, not lab rows. Set must refuse it by its type, return
    // false, hide the row and log the parameter as JSON.
    const ZuUIL_SDRoom_Avatar_TableItemUI::AvatarParameter wrong(Owned(GoodsType::AVATAR, "Cat", kCat));
    EXPECT_FALSE(row->Set(wrong));
    EXPECT_FALSE(row->gameObject()->ActiveSelf());
    EXPECT_TRUE(lines.Has("Invalid parameter. ZuUIL_SDRoomTableItemUI.Set<T>.\n[param] : {\"invenGoods\":"));
    EXPECT_TRUE(lines.Has("\"n\":301"));
}

TEST_F(SDRoomLabListTest, APurchaseSlotWhileMatchmakingShowsTheBlockingMessageAndNoPopup) {
    MakeRoom();
    SetLabs({Lab(2, LabType::AVATAR)});
    DropDown()->UpdateItems();
    // One avatar lab fills index 0, so the slot is at index 1.
    ZuUIL_SDRoomTableItemUI* slot = DropDown()->p_avatarList()->GetItem(1);
    ASSERT_TRUE(slot->IsPurchaseSlot());
    overlay->waiting = true;
    dwtest::TapWidget(slot, "PurchaseGroup");
    EXPECT_EQ(overlay->blockingMessages, 1);
    EXPECT_FALSE(PopupShown<ZuUIL_SDRoomSimplePurchasePopup>());

    overlay->waiting = false;
    // The refused tap must not use up the slot: the same row opens the popup once the wait is
    // over, bound to the kind of the list it stands in.
    dwtest::TapWidget(slot, "PurchaseGroup");
    ASSERT_TRUE(PopupShown<ZuUIL_SDRoomSimplePurchasePopup>());
    EXPECT_EQ(PurchasePopup()->p_bindLabType(), LabType::AVATAR);
    EXPECT_EQ(TextOf(PurchasePopup(), "OnlyMessage/Label_Message"),
              "AVATAR_ROOM_PURCHASE_POPUP_TITLE_02\n\nAVATAR_ROOM_PURCHASE_POPUP_DESC_02");
}

} // namespace
} // namespace sdroom_test
