// The scene's message box, driven by touches on its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "expedition/explore/scene/ZuUIP_MsgUI.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/expedition/NoticeSceneFixture.h"

namespace {

using Duskwarden::PvE::ZuUIP_MsgUI;
using Type = ZuE_MESSAGE_BOX_TYPE;
using Answer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

class NoticeBoxTest : public dwtest::NoticeSceneFixture {
protected:
    // The base constructor clears the localised texts, so the two button captions have to be set
    // after it, here, and before the box is built and shows them.
    NoticeBoxTest() {
        Text("확인", "Confirm");
        Text("취소", "Cancel");
        Build("UI/Test_MsgUI", ZuUIP_MsgUI::BuildTemplate);
        Step(); // Start: the box initialises and hides
        // The instance is fetched only after that first frame, so the tests get the box that woke
        // in the scene and not one made on demand.
        box = ZuUIP_MsgUI::Instance();
    }

    pf::SceneObject* Part(const char* name) const { return ZuObjectFinder::FindChild(box->gameObject(), name); }
    // A missing part counts as not shown, and so does a part whose own flag is on but whose parent
    // is hidden.
    bool Shown(const char* name) const { return Part(name) && Part(name)->ActiveInHierarchy(); }
    // Part names starting with B are buttons, whose text sits in a child called Label; any other
    // name is the label itself. The placeholder makes a missing label fail as a readable mismatch.
    std::string LabelOf(const char* name) const {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(Part(name), name[0] == 'B' ? "Label" : name, false);
        return label ? label->Text() : "<none>";
    }
    // The name is captured by value because a queued request may call back long after Note has
    // returned. Each answer is stored as name and enum text, such as first:OK, so one list shows
    // both who was answered and in what order.
    Callback_MESSAGE_BOX Note(const std::string& name) {
        return [this, name](Answer a) { answers.push_back(name + ":" + PfEnumTable(a).ToString(a)); };
    }

    // Not owned: the scene object holds the box, and the pointer is stale once a test destroys
    // that object.
    ZuUIP_MsgUI* box = nullptr;
    std::vector<std::string> answers;
};

TEST_F(NoticeBoxTest, TheBoxWokenInTheSceneIsTheInstanceAndStartsHidden) {
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->gameObject()->transform()->parent()->gameObject(), root);
    EXPECT_FALSE(box->p_isShowing());
    EXPECT_FALSE(box->OnBack()) << "hidden: the key goes on";
}

TEST_F(NoticeBoxTest, RequestsWhileABoxIsOpenFollowInArrivalOrder) {
    box->ShowMessage("first", "title", Type::OK, Note("first"));
    box->ShowMessage("second", Type::OK_CANCEL, Note("second"));
    box->ShowCustomMessage("third", "Dismiss", "Keep", Type::OK_CANCEL, Note("third"));
    Step();
    // The first request is on screen and no longer counted, so three requests leave two waiting.
    EXPECT_EQ(box->p_queued(), 2u);
    EXPECT_EQ(LabelOf("Label_Message"), "first");
    EXPECT_TRUE(Shown("Label_TitleMessage"));

    // One tap does two things: it answers the open request and brings up the next, which must not
    // inherit the title of the first.
    Tap(Part("BTN_OK"));
    EXPECT_EQ(LabelOf("Label_Message"), "second");
    EXPECT_FALSE(Shown("Label_TitleMessage")) << "no title: its line is hidden";
    Tap(Part("BTN_Cancel"));
    ASSERT_TRUE(box->p_isShowing());
    EXPECT_EQ(LabelOf("Label_Message"), "third");
    // A request that waited keeps its own button texts.
    EXPECT_EQ(LabelOf("BTN_OK"), "Dismiss");
    EXPECT_EQ(LabelOf("BTN_Cancel"), "Keep");
    Tap(Part("BTN_OK"));

    EXPECT_FALSE(box->p_isShowing());
    EXPECT_EQ(answers, (std::vector<std::string>{"first:OK", "second:CANCEL", "third:OK"}));
}

TEST_F(NoticeBoxTest, EachTypeShowsItsButtonsAndTheCloseButtonAnswersOnlyAnOkBox) {
    struct Case {
        Type type;
        bool ok, cancel, close;
        // What the close button (the back key) answers; empty: nothing.
        std::vector<std::string> onClose;
    };
    const Case cases[] = {
        {Type::OK, true, false, true, {"box:OK"}},
        {Type::CANCEL, false, true, true, {}},
        {Type::OK_CANCEL, true, true, true, {}},
        {Type::YES_NO, true, true, true, {}},
        {Type::PURCHASE_RETRY_OK, true, true, true, {}},
        {Type::None, false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.type).ToString(c.type));
        // All cases share one box and one list, so the answers of the case before have to go
        // first.
        answers.clear();
        box->ShowMessage("body", c.type, Note("box"));
        Step();
        EXPECT_EQ(Shown("BTN_OK"), c.ok);
        EXPECT_EQ(Shown("BTN_Cancel"), c.cancel);
        EXPECT_EQ(Shown("BTN_Close"), c.close);
        // The captions are checked on hidden buttons too: both are set for every type, whichever
        // buttons are shown.
        EXPECT_EQ(LabelOf("BTN_OK"), "Confirm");
        EXPECT_EQ(LabelOf("BTN_Cancel"), "Cancel");
        // The tap also closes the box for types that get no answer. If it stayed open, the next
        // case's request would queue behind it and the button checks would read the old type.
        Tap(Part("BTN_Close"));
        EXPECT_FALSE(box->p_isShowing());
        EXPECT_EQ(answers, c.onClose);
    }
}

TEST_F(NoticeBoxTest, AnErrorBoxStaysThroughTheBackKeyAndItsOkAnswersErrorOk) {
    for (Type type : {Type::ERROR_OK, Type::ERROR_YES_NO, Type::ERROR_OK_CANCEL}) {
        SCOPED_TRACE(PfEnumTable(type).ToString(type));
        answers.clear();
        box->ShowMessage("failed", type, Note("error"));
        Step();
        EXPECT_TRUE(box->p_isErrorBox());
        EXPECT_FALSE(Shown("BTN_Close"));
        // Taking the key is not the same as closing: the call returns true so that nothing behind
        // the box reacts, yet the box stays and no answer is given.
        EXPECT_TRUE(box->OnBack()) << "the key is taken";
        Tap(Part("BlackBG"));
        EXPECT_TRUE(box->p_isShowing());
        EXPECT_TRUE(answers.empty());
        Tap(Part("BTN_OK"));
        EXPECT_FALSE(box->p_isShowing());
        // The answer is ERROR_OK for all three error types, not a plain OK.
        EXPECT_EQ(answers, std::vector<std::string>{"error:ERROR_OK"});
    }
}

TEST_F(NoticeBoxTest, TheRequestsDepthAndLayerReachThePanel) {
    ZuMessageBoxInfo info;
    info.message = "deep";
    info.type = Type::OK;
    info.customDepth = 4000;
    info.customSortingLayer = "Top";
    // The covering box makes the deep request wait, so its depth and layer have to survive the
    // queue. It also has no handler, and its OK must still lead on to the next request.
    box->ShowMessage("cover", Type::OK, nullptr);
    box->ShowMessage(info);
    Tap(Part("BTN_OK"));
    auto* panel = box->GetComponent<pf::ui::Panel>();
    EXPECT_EQ(LabelOf("Label_Message"), "deep");
    EXPECT_EQ(panel->Depth(), 4000);
    EXPECT_EQ(panel->SortingLayerName(), "Top");
}

TEST_F(NoticeBoxTest, WithoutABoxInTheSceneTheInstanceMakesOne) {
    box->gameObject()->transform()->SetParent(nullptr, false);
    // Destroyed at once and not at the end of the frame, so the next Instance call finds no box.
    // From here on box must not be used.
    pf::DestroyImmediate(box->gameObject());
    ZuUIP_MsgUI* made = ZuUIP_MsgUI::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->Name(), "ZuUIP_MsgUI");
    EXPECT_EQ(ZuUIP_MsgUI::Instance(), made);
    made->ShowMessage("bare", Type::OK, Note("bare"));
    Step();
    EXPECT_TRUE(made->p_isShowing()) << "its first frame does not hide the request again";
    // For an OK box the back key is an answer, so the handler gets OK just as it would from the
    // close button.
    EXPECT_TRUE(made->OnBack());
    EXPECT_EQ(answers, std::vector<std::string>{"bare:OK"});
}

TEST_F(NoticeBoxTest, AHandlerThatClosesTheBoxItselfLeavesTheNextRequestStanding) {
    box->ShowMessage("first", Type::OK_CANCEL, [this](Answer a) {
        answers.push_back(std::string("first:") + PfEnumTable(a).ToString(a));
        // The box is closed from inside its own answer. That must end only the first request: the
        // second is then open, and it has not been answered.
        box->Close();
    });
    box->ShowMessage("second", Type::OK, Note("second"));
    Step();
    Tap(Part("BTN_OK"));
    ASSERT_TRUE(box->p_isShowing());
    EXPECT_EQ(LabelOf("Label_Message"), "second");
    EXPECT_EQ(answers, std::vector<std::string>{"first:OK"});
}

} // namespace
