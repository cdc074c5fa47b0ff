// The queued message box, driven through the UI manager with touches on its
// buttons, frame by frame.
#include "ui/ZuUIG_MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/HeadlessView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/ui/GlobalScreenFixture.h"
#include "ui/ZuUIG_Loading.h"
#include "ui/ZuUIG_MessageBox_Input.h"
#include "ui/ZuUIG_MessageBox_Input_Purchase.h"

namespace {

using Type = ZuE_MESSAGE_BOX_TYPE;
using Answer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using Strings = std::vector<std::string>;

// The tests send their requests to one box instance. A request made while the box is open is
// queued and not shown, so the table tests close the box at the end of a round.
class ZuUIG_MessageBoxTest : public globalscreens::GlobalScreenFixture {
protected:
    // Registers a text for each button key. Seeing "Confirm" or "Retry" on a button then proves
    // that its label went through the text lookup, as a missing key would show as itself.
    ZuUIG_MessageBoxTest() {
        Text("확인", "Confirm");
        Text("취소", "Cancel");
        Text("예", "Yes");
        Text("아니오", "No");
        Text("재시도", "Retry");
        box = ui().p_messageBox();
    }

    pf::SceneObject* Part(const char* name) const { return ZuObjectFinder::FindChild(box->gameObject(), name); }
    // A part that does not exist counts as not shown. The check covers the parents too, so with
    // the box closed its buttons are not shown either.
    bool Shown(const char* name) const {
        pf::SceneObject* part = Part(name);
        return part && part->ActiveInHierarchy();
    }
    // Works for a hidden button as well, which the table of types relies on: an OK box is expected
    // to have "Cancel" on a button that is not shown.
    std::string LabelOf(const char* name) const {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(Part(name), "Label", false);
        return label ? label->Text() : "<none>";
    }
    std::string Message() const {
        return ZuObjectFinder::FindComponent<pf::ui::Label>(box->gameObject(), "Label_Message", false)->Text();
    }
    pf::ui::Panel* Panel() const { return box->GetComponent<pf::ui::Panel>(); }
    // A handler that writes "<name>:<answer>" into the answers.
    Callback_MESSAGE_BOX Note(const std::string& name) {
        // The name is copied into the handler because the handler is called long after this
        // function has returned. An answer reads like "first:OK".
        return [this, name](Answer a) { answers.push_back(name + ":" + PfEnumTable(a).ToString(a)); };
    }
    // Shown and faded in.
    void Settle() { Seconds(0.2f); }

    ZuUIG_MessageBox* box = nullptr;
    Strings answers;
};

TEST_F(ZuUIG_MessageBoxTest, TheManagerHandsOutEachBoxFromItsTemplateHidden) {
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ui().p_messageBox(), box) << "loaded once";
    EXPECT_EQ(box->transform()->parent()->gameObject(), ui().p_goUIGlobal());
    EXPECT_FALSE(box->gameObject()->ActiveSelf());
    EXPECT_FALSE(box->OnBack()) << "hidden: the back key goes on";

    ZuUIG_MessageBox_Input* input = ui().p_messageBox_input();
    ZuUIG_MessageBox_Input_Purchase* purchase = ui().p_messageBox_input_purchase();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(purchase, nullptr);
    // The casts bring both pointers to a common base type, so the comparison is between objects.
    // The purchase box is an input box and that is a message box, yet the manager keeps three
    // separate instances.
    EXPECT_NE(static_cast<ZuUIG_MessageBox*>(input), box);
    EXPECT_NE(static_cast<ZuUIG_MessageBox_Input*>(purchase), input);
    EXPECT_FALSE(input->gameObject()->ActiveSelf());
    EXPECT_FALSE(purchase->gameObject()->ActiveSelf());
    EXPECT_EQ(ui().p_messageBox<dw::IMessageBox>(), static_cast<dw::IMessageBox*>(box));
}

TEST_F(ZuUIG_MessageBoxTest, EachTypeShowsItsButtonsAndTexts) {
    struct Case {
        Type type;
        bool ok, cancel, close;
        const char* okText;
        const char* cancelText;
    };
    // The label texts are set whether or not their button shows. The error types lack the close
    // button, and PURCHASE_RETRY_OK puts the confirm text on its cancel button. None has no answer
    // button, so the close button is its visible way out.
    const Case cases[] = {
        {Type::OK, true, false, true, "Confirm", "Cancel"},
        {Type::CANCEL, false, true, true, "Confirm", "Cancel"},
        {Type::OK_CANCEL, true, true, true, "Confirm", "Cancel"},
        {Type::YES_NO, true, true, true, "Yes", "No"},
        {Type::PURCHASE_RETRY_OK, true, true, true, "Retry", "Confirm"},
        {Type::ERROR_YES_NO, true, true, false, "Yes", "No"},
        {Type::ERROR_OK, true, false, false, "Confirm", "Cancel"},
        {Type::ERROR_OK_CANCEL, true, true, false, "Confirm", "Cancel"},
        {Type::None, false, false, true, "Confirm", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.type).ToString(c.type));
        box->ShowMessage("body", "title", c.type, nullptr);
        Settle();
        EXPECT_EQ(Shown("BTN_OK"), c.ok);
        EXPECT_EQ(Shown("BTN_Cancel"), c.cancel);
        EXPECT_EQ(Shown("BTN_Close"), c.close);
        // The error types are exactly those without a close button, so one column of the table
        // serves both checks.
        EXPECT_EQ(box->p_isErrorBox(), !c.close);
        EXPECT_EQ(LabelOf("BTN_OK"), c.okText);
        EXPECT_EQ(LabelOf("BTN_Cancel"), c.cancelText);
        EXPECT_EQ(Message(), "body");
        // Without this the next type would wait in the queue and the checks would read the old
        // request.
        box->Close();
    }
}

TEST_F(ZuUIG_MessageBoxTest, CustomTextsReplaceTheTypeTextsAndAnEmptyTitleHidesItsLine) {
    // Custom texts are shown as given and win over the "Yes" and "No" that the type would bring.
    box->ShowCustomMessage("body", "Go", "Stay", Type::YES_NO, nullptr);
    Settle();
    EXPECT_EQ(LabelOf("BTN_OK"), "Go");
    EXPECT_EQ(LabelOf("BTN_Cancel"), "Stay");
    EXPECT_FALSE(Shown("Label_TitleMessage"));
    box->Close();

    Text("body key", "Body");
    Text("title key", "Title");
    box->ShowMessageFromGameText("body key", "title key", Type::OK, nullptr);
    // Checked without waiting: texts and parts are set when the request is shown, and the fade-in
    // changes nothing but the alpha.
    EXPECT_TRUE(Shown("Label_TitleMessage"));
    EXPECT_EQ(Message(), "Body");
    EXPECT_EQ(ZuObjectFinder::FindComponent<pf::ui::Label>(box->gameObject(), "Label_TitleMessage", false)->Text(),
              "Title");
    box->Close();

    box->ShowMessageFromGameText("missing key", Type::OK, nullptr);
    EXPECT_EQ(Message(), "missing key") << "a missing key shows as itself";
}

TEST_F(ZuUIG_MessageBoxTest, TouchedButtonsAnswerAndCloseTheBox) {
    struct Case {
        Type type;
        const char* button;
        const char* answer; // empty: no answer
    };
    // OK on an error box is reported as ERROR_OK, so a handler can tell it from a plain OK. Cancel
    // on an error box remains a plain CANCEL.
    const Case cases[] = {
        {Type::OK, "BTN_OK", "box:OK"},
        {Type::OK_CANCEL, "BTN_OK", "box:OK"},
        {Type::OK_CANCEL, "BTN_Cancel", "box:CANCEL"},
        {Type::YES_NO, "BTN_Cancel", "box:CANCEL"},
        {Type::ERROR_OK, "BTN_OK", "box:ERROR_OK"},
        {Type::ERROR_YES_NO, "BTN_OK", "box:ERROR_OK"},
        {Type::ERROR_OK_CANCEL, "BTN_Cancel", "box:CANCEL"},
        // The close button and the backdrop act as the back key.
        {Type::OK, "BTN_Close", "box:OK"},
        {Type::OK_CANCEL, "BTN_Close", ""},
        {Type::YES_NO, "BlackBG", ""},
        {Type::None, "BlackBG", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.type).ToString(c.type) + std::string(" ") + c.button);
        // Both lists belong to the fixture and would carry the last round's entries into this one.
        answers.clear();
        sounds.clear();
        box->ShowMessage("body", c.type, Note("box"));
        Settle();
        Tap(Part(c.button));
        // An empty text has its terminator as first character, which reads as false and selects
        // the empty list.
        EXPECT_EQ(answers, c.answer[0] ? Strings{c.answer} : Strings{});
        EXPECT_FALSE(box->gameObject()->ActiveSelf());
        // One sound for one touch, also where the close button or the backdrop gave no answer.
        EXPECT_EQ(sounds, std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::UI_BTN});
    }
}

TEST_F(ZuUIG_MessageBoxTest, TheBackKeyAnswersOnlyAnOkBoxAndNeverDismissesAnErrorBox) {
    struct Case {
        Type type;
        Strings answers;
        bool closes;
    };
    const Case cases[] = {
        {Type::OK, {"box:OK"}, true},
        {Type::OK_CANCEL, {}, true},
        {Type::YES_NO, {}, true},
        {Type::CANCEL, {}, true},
        {Type::ERROR_OK, {}, false},
        {Type::ERROR_YES_NO, {}, false},
        {Type::ERROR_OK_CANCEL, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.type).ToString(c.type));
        answers.clear();
        box->ShowMessage("body", c.type, Note("box"));
        Settle();
        // Goes through the manager, as a real back key would, and not to the box itself.
        ui().OnBack();
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(box->gameObject()->ActiveSelf(), !c.closes);
        // The box is asked directly a second time. A closed box lets the key go on and returns
        // false, hence the second half of the condition. An error box has to return true.
        EXPECT_TRUE(box->OnBack() || c.closes) << "an error box keeps taking the key";
        // Close dismisses an error box too; it is the back key alone that it refuses.
        box->Close();
    }
}

TEST_F(ZuUIG_MessageBoxTest, RequestsWaitInOrderAndEachShowsWithItsOwnFadeIn) {
    box->ShowMessage("first", Type::OK, Note("first"));
    box->ShowMessage("second", Type::OK_CANCEL, Note("second"));
    box->ShowMessage("third", Type::ERROR_OK, Note("third"));
    // The first request is on screen and no longer counted, so two of the three are waiting.
    EXPECT_EQ(box->p_msgQueue().size(), 2u);
    EXPECT_EQ(Message(), "first");
    EXPECT_FLOAT_EQ(Panel()->Alpha(), 0.0f) << "fades in from 0";
    // 0.1 s lies inside the fade of 0.15 s, so the alpha must be strictly between 0 and 1. The
    // next 0.1 s goes past its end.
    Seconds(0.1f);
    EXPECT_GT(Panel()->Alpha(), 0.0f);
    EXPECT_LT(Panel()->Alpha(), 1.0f);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Panel()->Alpha(), 1.0f) << "0.15 s in all";

    Tap(Part("BTN_OK"));
    EXPECT_EQ(answers, Strings{"first:OK"});
    EXPECT_TRUE(box->gameObject()->ActiveSelf()) << "the next one is shown at once";
    EXPECT_EQ(Message(), "second");
    EXPECT_TRUE(Shown("BTN_Cancel"));
    // The box object stays active between two requests, so the fade must be restarted by the
    // change of request and cannot rely on the object being switched on.
    EXPECT_LT(Panel()->Alpha(), 1.0f) << "with its own fade-in";
    Settle();

    Tap(Part("BTN_Cancel"));
    EXPECT_EQ(Message(), "third");
    EXPECT_TRUE(box->p_isErrorBox());
    Settle();
    Tap(Part("BTN_OK"));
    EXPECT_EQ(answers, (Strings{"first:OK", "second:CANCEL", "third:ERROR_OK"}));
    EXPECT_FALSE(box->gameObject()->ActiveSelf());
    EXPECT_TRUE(box->p_msgQueue().empty());
}

TEST_F(ZuUIG_MessageBoxTest, AHandlerThatAsksForABoxGetsItRightAfterTheAnswer) {
    box->ShowMessage("question", Type::OK_CANCEL, [this](Answer a) {
        answers.push_back("question:" + PfEnumTable(a).ToString(a));
        EXPECT_TRUE(box->gameObject()->ActiveSelf()) << "the handler runs before the box closes";
        // The box is still open here, so this request goes into the queue. It comes up when the
        // answered one closes, and the handler need not wait for that.
        box->ShowMessage("follow-up", Type::OK, Note("follow-up"));
    });
    Settle();
    Tap(Part("BTN_OK"));
    EXPECT_EQ(Message(), "follow-up");
    EXPECT_TRUE(box->gameObject()->ActiveSelf());
    Settle();
    Tap(Part("BTN_OK"));
    EXPECT_EQ(answers, (Strings{"question:OK", "follow-up:OK"}));
}

TEST_F(ZuUIG_MessageBoxTest, AHandlerThatClosesTheBoxItselfDoesNotDismissTheNextRequest) {
    // The handler's Close already brings up the second request. If the box then closed once more
    // after the handler, as it does for other handlers, the second request would be lost unseen.
    box->ShowMessage("first", Type::OK, [this](Answer) { box->Close(); });
    box->ShowMessage("second", Type::OK, Note("second"));
    Settle();
    Tap(Part("BTN_OK"));
    EXPECT_TRUE(box->gameObject()->ActiveSelf());
    EXPECT_EQ(Message(), "second");
}

TEST_F(ZuUIG_MessageBoxTest, AQueuedRequestKeepsItsDepthAndSortingLayer) {
    box->ShowMessage("first", Type::OK, nullptr);
    EXPECT_EQ(Panel()->Depth(), 1500);
    EXPECT_EQ(Panel()->SortingLayerName(), "Default");
    // Depth and sorting layer are fields of the request object, so it is filled in by hand here
    // instead of using the short form.
    auto skip = std::make_shared<ZuMessageBoxInfo>();
    skip->message = "skip?";
    skip->type = Type::YES_NO;
    skip->customDepth = 4000;
    skip->customSortingLayer = "Top";
    box->ShowMessage(skip);
    Settle();
    Tap(Part("BTN_OK"));
    EXPECT_EQ(Message(), "skip?");
    // The custom depth waited in the queue with its request. It sets the panel's depth and its
    // sorting order alike.
    EXPECT_EQ(Panel()->Depth(), 4000);
    EXPECT_EQ(Panel()->SortingOrder(), 4000);
    EXPECT_EQ(Panel()->SortingLayerName(), "Top");
    box->Close();
    // Follows a custom request on purpose: the panel is reused, so the defaults must be written
    // again or 4000 and "Top" would stay.
    box->ShowMessage("plain", Type::OK, nullptr);
    EXPECT_EQ(Panel()->Depth(), 1500) << "the next plain request has the defaults again";
    EXPECT_EQ(Panel()->SortingLayerName(), "Default");
}

TEST_F(ZuUIG_MessageBoxTest, AnErrorBoxTakesTheLoadingOverlayOffTheScreenAndOthersLeaveIt) {
    ZuUIG_Loading* loading = ui().p_loading();
    ASSERT_NE(loading, nullptr);
    // Ten seconds, so that the overlay cannot run out by itself during the test.
    loading->Show(true, 10.0f);
    box->ShowMessage("note", Type::OK_CANCEL, nullptr);
    EXPECT_TRUE(loading->p_isLoading());
    box->ShowMessage("failed", Type::ERROR_OK, nullptr); // queued: nothing yet
    EXPECT_TRUE(loading->p_isLoading());
    // Closing the first box shows the queued error box, and the overlay goes at that moment. A
    // queued request must not act on the screen before its turn.
    box->Close();
    EXPECT_EQ(Message(), "failed");
    EXPECT_FALSE(loading->p_isLoading());
}

TEST_F(ZuUIG_MessageBoxTest, TheHeadlessViewShowsTheRequestOnScreenAndHowManyWait) {
    EXPECT_EQ(pf::HeadlessView::Render().find("UIG_MessageBox"), std::string::npos) << "hidden";
    box->ShowMessage("body text", "the title", Type::OK_CANCEL, nullptr);
    box->ShowMessage("later", Type::OK, nullptr);
    Settle();
    const std::string view = pf::HeadlessView::Render();
    // The count covers the waiting request alone and not the one on screen.
    EXPECT_NE(view.find("ZuUIG_MessageBox OK_CANCEL, 1 waiting"), std::string::npos) << view;
    EXPECT_NE(view.find("Label_Message: Label \"body text\""), std::string::npos) << view;
    EXPECT_EQ(view.find("later"), std::string::npos) << "a waiting request is not on screen";
}

} // namespace
