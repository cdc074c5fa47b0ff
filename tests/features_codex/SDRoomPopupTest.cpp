// The avatar room's message and purchase popups, and a lab bought through a
// list's purchase slot against the development server: charged, shown, and
// refused with the room's not-enough-gems popup once the gems run short.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "data/records/ProductRecords.h"
#include "platform/ui/Sprite.h"
#include "tests/features_codex/SDRoomLabFixture.h"
#include "tests/support/NetRoleDoubles.h"
#include "tests/support/WidgetTaps.h"

namespace sdroom_test {
namespace {

using Data = ZuUIL_SDRoomPopup::Data;

// Checks the room's message popup and purchase popup first on their own, then through a real lab
// purchase. The standalone tests hand a popup its texts and callbacks, tap its buttons or press
// back, and read from the shared list of notes which callback ran. The last test goes the whole
// way: a list's purchase slot opens the purchase popup, confirming it sends the request, and the
// server's answer either adds a lab or opens the message popup. Answers arrive while the engine
// steps, so results of a request are waited for rather than read straight after the tap.
class SDRoomPopupTest : public SDRoomLabFixture {
protected:
    // What each action of the last open did.
    std::vector<std::string> ran;
    // Only the pointer is captured, so the argument has to be a string literal or something else
    // that outlives the popup's callbacks.
    std::function<void()> Note(const char* what) {
        return [this, what] { ran.push_back(what); };
    }
    bool CancelShown() { return MessagePopup()->transform()->Find("Button/BTN_Cancel")->gameObject()->ActiveSelf(); }
};

// Runs each way of closing with and without a cancel action. For example, BTN_Close runs nothing
// in the first group but gives {"cancel"} in the second, while the OK button gives {"ok"} in both.
TEST_F(SDRoomPopupTest, OnlyTheOkButtonRunsTheOkActionAndClosingRunsOnlyACancelAction) {
    MakeRoom();
    struct Case {
        const char* tap; // a path under the popup, or "back" for the back key
        bool withCancel;
        std::vector<std::string> ran;
    };
    for (const Case& c : {Case{"Button/BTN_OK", false, {"ok"}}, Case{"BTN_Close", false, {}},
                          Case{"BlackBG", false, {}}, Case{"back", false, {}},
                          Case{"Button/BTN_OK", true, {"ok"}}, Case{"Button/BTN_Cancel", true, {"cancel"}},
                          Case{"BTN_Close", true, {"cancel"}}, Case{"BlackBG", true, {"cancel"}}}) {
        SCOPED_TRACE(std::string(c.tap) + (c.withCancel ? " with a cancel action" : " without one"));
        ran.clear();
        // Both arms of the conditional become a std::function, so nullptr arrives as an empty
        // function. That emptiness is what leaves the cancel button out.
        ZuUIL_SDRoomPopup::Show("message", "title", Note("ok"), c.withCancel ? Note("cancel") : nullptr);
        ASSERT_TRUE(PopupShown<ZuUIL_SDRoomPopup>());
        EXPECT_EQ(CancelShown(), c.withCancel);
        // The back key goes through the popup manager, which must report it as handled; the other
        // cases are widget paths under the popup.
        if (std::string(c.tap) == "back")
            EXPECT_TRUE(ZuUIPopupManager::Instance().OnBack());
        else
            dwtest::TapWidget(MessagePopup(), c.tap);
        Frames();
        EXPECT_FALSE(PopupShown<ZuUIL_SDRoomPopup>());
        // Comparing the whole list also catches an action that runs twice, or an OK that runs the
        // cancel action as well.
        EXPECT_EQ(ran, c.ran);
        // A second tap of a closed popup runs nothing again.
        ran.clear();
        // "back" is no widget path, so that case has nothing to tap a second time.
        if (std::string(c.tap) != "back") dwtest::TapWidget(MessagePopup(), c.tap);
        EXPECT_TRUE(ran.empty());
    }
}

TEST_F(SDRoomPopupTest, TheMessagePopupShowsItsTextsAndTheOkTextOfEachOpen) {
    MakeRoom();
    // The empty lambda does nothing but is still a callable cancel action, so the cancel button is
    // there to tap below. The fifth argument replaces the OK button's usual text.
    ZuUIL_SDRoomPopup::Show("보석부족", "알림", Note("ok"), [] {}, "구매하기");
    EXPECT_EQ(TextOf(MessagePopup(), "MessagePivot/Label_Message"), "보석부족");
    EXPECT_EQ(TextOf(MessagePopup(), "MessagePivot/Label_TitleMessage"), "알림");
    EXPECT_EQ(TextOf(MessagePopup(), "Button/BTN_OK/Label"), "구매하기");
    EXPECT_EQ(TextOf(MessagePopup(), "Button/BTN_Cancel/Label"), "취소");
    dwtest::TapWidget(MessagePopup(), "Button/BTN_Cancel");
    Frames();
    // Opened without a button text after an open that had one, so a caption left over from the
    // first open would show here.
    ZuUIL_SDRoomPopup::Show("AVATAR_ROOM_SETTING_EXCEPTION_POPUP_01", "", {});
    EXPECT_EQ(TextOf(MessagePopup(), "Button/BTN_OK/Label"), "확인") << "a notice does not keep the earlier question's button";
    EXPECT_EQ(TextOf(MessagePopup(), "MessagePivot/Label_TitleMessage"), "");

    // Data of another shape opens the popup with what it showed.
    MessagePopup()->SetData(std::any(std::string("another shape")));
    // The std::any holds a string instead of the popup's Data, so the message of the previous open
    // has to survive.
    EXPECT_EQ(TextOf(MessagePopup(), "MessagePivot/Label_Message"), "AVATAR_ROOM_SETTING_EXCEPTION_POPUP_01");
}

TEST_F(SDRoomPopupTest, ThePurchasePopupRunsThePurchaseOnConfirmAndTheCancelOnAnyOtherClose) {
    MakeRoom();
    std::vector<LabType> bought;
    // The product is copied before its price is changed, so the table's own row keeps its price.
    // Both callbacks write to this test's locals and members, which outlive the popup's use of
    // them.
    auto open = [&](float price) {
        ZuUIL_SDRoomSimplePurchasePopup::Data data;
        data.product = *GameDB::product()->Find("ALE001");
        data.product.price = price;
        data.labType = LabType::AVATAR;
        data.message = "buy?";
        data.purchase = [&](LabType type) { bought.push_back(type); };
        data.cancel = Note("cancel");
        PurchasePopup()->SetData(std::any(data));
        ASSERT_TRUE(PopupShown<ZuUIL_SDRoomSimplePurchasePopup>());
    };
    struct Case {
        float price;
        const char* shown;
    };
    // 300 and 30 must keep their zeros while 12.5 keeps its fraction: trimming zeros without
    // regard to the decimal point would turn 300 into 3.
    for (const Case& c : {Case{300.f, "300"}, Case{30.f, "30"}, Case{12.5f, "12.5"}}) {
        open(c.price);
        EXPECT_EQ(TextOf(PurchasePopup(), "Button_Purchase/Table/Label"), c.shown);
        auto* icon = PurchasePopup()->transform()->Find("Button_Purchase/Table/Sprite_Icon")->gameObject()->GetComponent<pf::ui::Sprite>();
        EXPECT_EQ(icon->SpriteName(), "Common_Icon_Gem");
        EXPECT_EQ(TextOf(PurchasePopup(), "OnlyMessage/Label_Message"), "buy?");
        dwtest::TapWidget(PurchasePopup(), "BTN_Close");
        Frames();
        EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
        EXPECT_TRUE(bought.empty());
        // The notes add up across opens; without this the second price would find two cancels.
        ran.clear();
    }
    open(300.f);
    dwtest::TapWidget(PurchasePopup(), "Button_Purchase");
    Frames();
    // The callback receives the lab type given in the data, and exactly once.
    EXPECT_EQ(bought, std::vector<LabType>{LabType::AVATAR});
    EXPECT_TRUE(ran.empty()) << "a confirmed purchase is no cancel";
    // The bound type is reset by the close, so nothing of this purchase stays bound to the popup.
    EXPECT_EQ(PurchasePopup()->p_bindLabType(), LabType::NONE);
    EXPECT_FALSE(PopupShown<ZuUIL_SDRoomSimplePurchasePopup>());
}

TEST_F(SDRoomPopupTest, ALabIsBoughtThroughItsSlotUntilTheGemsRunShort) {
    // The shop opens the room's popup with the error handler's five values.
    dwtest::NetRoles().Shop().showSDRoomPurchasePopup = [](const std::string& message, const std::string& title,
                                                           std::function<void()> confirm, std::function<void()> cancel,
                                                           const std::string& button) {
        // The values are put in Data's order: message, title, OK action, cancel action, button
        // text. The confirm action thus lands on the OK button.
        if (auto* popup = ZuUIPopupManager::Instance().p_sdRoom<ZuUIPopup>())
            popup->SetData(std::any(Data{message, title, std::move(confirm), std::move(cancel), button}));
    };
    ZuUIL_SDRoom* room = EnterRoom();
    ASSERT_NE(room, nullptr);
    MarkRequests();
    const std::size_t labsBefore = Inven().Labs().size();
    // Finds the row that sells a lab instead of showing one, wherever it stands in the list.
    auto slotOf = [](ZuUIL_SDRoom_Room_TableUI* list) {
        return list->FindItem([](const ZuUIL_SDRoomTableItemUI& row) { return row.IsPurchaseSlot(); });
    };

    // An avatar lab for 30 of the 50 gems the sample gives.
    dwtest::TapWidget(slotOf(DropDown()->p_avatarList()), "PurchaseGroup");
    ASSERT_TRUE(PopupShown<ZuUIL_SDRoomSimplePurchasePopup>());
    EXPECT_EQ(TextOf(PurchasePopup(), "Button_Purchase/Table/Label"), "30");
    dwtest::TapWidget(PurchasePopup(), "Button_Purchase");
    // The lab appears only once the server has answered. The count is compared with the one taken
    // before, so the sample's own labs do not matter.
    ASSERT_TRUE(StepUntil([&] { return Inven().Labs().size() == labsBefore + 1; }));
    // A copy, since a reference into the list could dangle when the list changes later.
    const LabGoods bought = Inven().Labs().back();
    EXPECT_EQ(bought.labType, LabType::AVATAR);
    EXPECT_EQ(Received(pf::Format("/lab/new/{0}/2", userNum)), 1);
    ASSERT_TRUE(StepUntil([&] { return room->p_SelectedLabNum() == bought.labNum; })) << "the new lab is shown";
    EXPECT_EQ(DropDown()->p_avatarList()->FindItem(bought.labNum)->p_RoomName(), "AVATAR_ROOM_PANEL_TITLE_02 2");
    ASSERT_FALSE(box->shown.empty());
    EXPECT_EQ(box->shown.back().message, "상품 구매 성공");

    // A production lab for 40 of the 20 left: refused in the room's popup.
    dwtest::TapWidget(slotOf(DropDown()->p_productionList()), "PurchaseGroup");
    EXPECT_EQ(TextOf(PurchasePopup(), "Button_Purchase/Table/Label"), "40");
    dwtest::TapWidget(PurchasePopup(), "Button_Purchase");
    // 50 gems less the 30 spent leave 20, below the 40 asked. The refusal comes from the server,
    // so the popup opens some frames after the tap.
    ASSERT_TRUE(StepUntil([&] { return PopupShown<ZuUIL_SDRoomPopup>(); }));
    EXPECT_EQ(TextOf(MessagePopup(), "MessagePivot/Label_Message"), "보석부족");
    EXPECT_EQ(TextOf(MessagePopup(), "Button/BTN_OK/Label"), "구매하기");
    EXPECT_EQ(Inven().Labs().size(), labsBefore + 1) << "no lab for a refused purchase";

    // Dismissed, it does not lead to the shop.
    dwtest::TapWidget(MessagePopup(), "BTN_Close");
    Frames();
    // Closing by BTN_Close must not run the confirm action, so the current scene is still the
    // room.
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_SDRoom);
    EXPECT_FALSE(PopupShown<ZuUIL_SDRoomPopup>());
}

} // namespace
} // namespace sdroom_test
