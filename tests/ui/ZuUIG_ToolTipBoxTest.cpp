// The global tooltip as the UI manager hands it out in the lobby: its box
// sized to its text, placed beside a target and held inside the design
// screen, faded in and out on the manual clock, closed by a press anywhere or
// the back key, and the requests that wait meanwhile.
#include "ui/ZuUIG_ToolTipBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "tests/ui/GlobalScreenFixture.h"
#include "ui/ZuUIG_MessageBox.h"

namespace {

class ZuUIG_ToolTipBoxTest : public globalscreens::GlobalScreenFixture {
protected:
    ZuUIG_ToolTipBoxTest() {
        // The callback holds a pointer to this fixture, so the destructor has to take it out again
        // before the fixture is gone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        tip = ui().p_tooltipBox();
    }
    ~ZuUIG_ToolTipBoxTest() override { ZuFirebase::SetLineView({}); }

    pf::ui::Label* Message() const { return Part<pf::ui::Label>("Label_Message"); }
    pf::ui::Label* Title() const { return Part<pf::ui::Label>("Label_TitleMessage"); }
    // This and the other helpers go through tip on each call, so a test that points tip at another
    // tooltip can keep using them.
    pf::ui::Sprite* Box() const { return tip->p_box(); }
    pf::Vector3 BoxAt() const { return Box()->transform()->LocalPosition(); }
    float Alpha() const { return tip->GetComponent<pf::ui::Panel>()->Alpha(); }
    bool Shown() const { return tip->gameObject()->ActiveSelf(); }
    template <class T>
    T* Part(const char* name) const {
        // Gives null both for a missing child and for a child without the component, so a test can
        // ask for a part that a template may lack.
        pf::SceneObject* o = ZuObjectFinder::FindChild(tip->gameObject(), name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // An object to point at, at a world position of the tip's space.
    pf::SceneObject* Target(float x, float y) {
        pf::SceneObject* o = pf::CreateChild(*root, "Target");
        o->transform()->SetPosition(pf::Vector3(x, y, 0.0f));
        return o;
    }
    // A press and release of the primary pointer over empty space.
    void PressAnywhere() {
        pf::Input::Driver().MovePointer(Screen(-450.0f, 250.0f));
        pf::Input::Driver().PressMouseButton(0);
        // The press and the release get a frame each, so the input is seen going down in one frame
        // and up in the next.
        Step();
        pf::Input::Driver().ReleaseMouseButton(0);
        Step();
    }

    ZuUIG_ToolTipBox* tip = nullptr;
    std::vector<std::string> lines;
};

TEST_F(ZuUIG_ToolTipBoxTest, AOneWordTipIsItsLabelPlusTheIntervalEachWayAndCentredOnItsTarget) {
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(Shown()) << "hidden when created";
    pf::SceneObject* target = Target(120.0f, -40.0f);
    tip->ShowMessage("Hello", target, E_DIRECTION::None, 0.0f, 0.0f);
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(Title()->gameObject()->ActiveSelf());
    EXPECT_EQ(Message()->Text(), "Hello");
    // Makes sure the label was really measured, so that the size comparisons below say something.
    EXPECT_GT(Message()->Width(), 2);
    // The interval is 10 on each side, so a label 60 wide would give a box 80 wide. The height
    // follows the same rule.
    EXPECT_EQ(Box()->Width(), Message()->Width() + 20);
    EXPECT_EQ(Box()->Height(), Message()->Height() + 20);
    EXPECT_EQ(Box()->transform()->Position(), pf::Vector3(120.0f, -40.0f, 0.0f));

    PressAnywhere();
    // The closing fade has to end first. A request made while a tip is still up goes into the
    // queue instead of showing.
    Seconds(0.5f);
    tip->ShowMessage("Hello");
    EXPECT_EQ(BoxAt(), pf::Vector3(0.0f, 0.0f, 0.0f)) << "without a target: the middle of the screen";
}

TEST_F(ZuUIG_ToolTipBoxTest, ALongMessageWrapsAt380SoTheBoxIs400Wide) {
    std::string text;
    while (text.size() < 400) text += "word ";
    // A label's natural width, to be sure the text needs wrapping.
    tip->ShowMessage(text.substr(0, 12));
    // Twelve characters fit on one line, so this is their unwrapped width, used both for the
    // estimate below and for the comparison at the end.
    const int twelve = Message()->Width();
    tip->Close();
    Seconds(0.5f);
    // The text is 400 characters long and the whole-number division gives 33 pieces of twelve, so
    // the unwrapped text would be wider than 500 and has to wrap at 380.
    ASSERT_GT(static_cast<int>(text.size()) / 12 * twelve, 500);

    tip->ShowMessage(text);
    EXPECT_EQ(Message()->Width(), 380);
    EXPECT_GT(Message()->LineCount(), 1);
    EXPECT_EQ(Box()->Width(), 400);
    EXPECT_EQ(Box()->Height(), Message()->Height() + 20);

    tip->Close();
    Seconds(0.5f);
    // The width of 380 set for the long text must not stay on the label, or this short tip would
    // come out too wide.
    tip->ShowMessage(text.substr(0, 12));
    EXPECT_EQ(Message()->Width(), twelve) << "the next tip grows freely again";
    EXPECT_EQ(Message()->LineCount(), 1);
}

TEST_F(ZuUIG_ToolTipBoxTest, ATitleAddsItsHeightAndTheRowGapAndTheWiderLabelSetsTheWidth) {
    tip->ShowMessage("A rather long title line", "Short");
    ASSERT_TRUE(Title()->gameObject()->ActiveSelf());
    // The gap is read from the table itself, so the expected height follows the template. It is
    // counted once, between the two rows.
    const int gap = static_cast<int>(Part<pf::ui::Table>("Table")->padding.y);
    EXPECT_EQ(Box()->Width(), Title()->Width() + 20);
    EXPECT_GT(Title()->Width(), Message()->Width());
    EXPECT_EQ(Box()->Height(), Message()->Height() + 20 + Title()->Height() + gap);
    EXPECT_GT(Title()->transform()->LocalPosition().y, Message()->transform()->LocalPosition().y)
        << "the title above the message";

    tip->Close();
    Seconds(0.5f);
    tip->ShowMessage("Only a message");
    EXPECT_FALSE(Title()->gameObject()->ActiveSelf());
    EXPECT_EQ(Title()->Text(), "") << "emptied on close";
}

TEST_F(ZuUIG_ToolTipBoxTest, EachDirectionPutsTheBoxBesideItsTargetByHalfItsSizeAndTheDistances) {
    struct Case {
        E_DIRECTION dir;
        float sx, sy; // multiples of half the width and height
        float dx, dy; // signs of the distances
    };
    // For Top the box centre is expected at x = 10 + 7 and y = 20 + h/2 + 3, so the sideways
    // distance counts too. For Left it is x = 10 - w/2 - 7 and y = 20 + 3. Center and None ignore
    // both distances.
    const Case cases[] = {
        {E_DIRECTION::Top, 0, 1, 1, 1},
        {E_DIRECTION::Bottom, 0, -1, 1, -1},
        {E_DIRECTION::Left, -1, 0, -1, 1},
        {E_DIRECTION::Right, 1, 0, 1, 1},
        {E_DIRECTION::TopLeft, -1, 1, -1, 1},
        {E_DIRECTION::TopRight, 1, 1, 1, 1},
        {E_DIRECTION::BottomLeft, -1, -1, -1, -1},
        {E_DIRECTION::BottomRight, 1, -1, 1, -1},
        {E_DIRECTION::Center, 0, 0, 0, 0},
        {E_DIRECTION::None, 0, 0, 0, 0},
    };
    // Close to the middle of the screen, so that being held at an edge does not disturb the
    // expected positions.
    pf::SceneObject* target = Target(10.0f, 20.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.dir).ToString(c.dir));
        tip->ShowMessage("Tip", "Some text", target, c.dir, 7.0f, 3.0f);
        const float w = static_cast<float>(Box()->Width());
        const float h = static_cast<float>(Box()->Height());
        const pf::Vector3 expected(10.0f + c.sx * w / 2 + c.dx * 7.0f, 20.0f + c.sy * h / 2 + c.dy * 3.0f, 0.0f);
        EXPECT_EQ(BoxAt(), expected);
        tip->Close();
        // Each tip has to be fully gone before the next case, or that case's request would only
        // wait in the queue.
        Seconds(0.5f);
    }
}

TEST_F(ZuUIG_ToolTipBoxTest, ATipPastAScreenEdgeIsPulledBackToThatEdge) {
    // Right of a target at the right edge: the right edge lands on x = 640.
    tip->ShowMessage("Edge", Target(600.0f, 0.0f), E_DIRECTION::Right, 0.0f, 0.0f);
    // The design screen runs from -640 to 640 and from -360 to 360 around the origin. The half
    // width is a whole-number division: a box 81 wide counts 40, which puts its centre at x = 600.
    EXPECT_EQ(BoxAt().x, 640.0f - static_cast<float>(Box()->Width() / 2));
    EXPECT_EQ(BoxAt().y, 0.0f);
    tip->Close();
    Seconds(0.5f);

    // Below and left of a target in the bottom-left corner: both edges held.
    tip->ShowMessage("Corner", Target(-630.0f, -350.0f), E_DIRECTION::BottomLeft, 0.0f, 0.0f);
    // Both axes are held independently: the centre lies half a width right of -640 and half a
    // height above -360.
    EXPECT_EQ(BoxAt().x, static_cast<float>(Box()->Width() / 2) - 640.0f);
    EXPECT_EQ(BoxAt().y, static_cast<float>(Box()->Height() / 2) - 360.0f);
    tip->Close();
    Seconds(0.5f);

    // Above a target at the top edge: the top edge lands on y = 360.
    tip->ShowMessage("Top", Target(0.0f, 350.0f), E_DIRECTION::Top, 0.0f, 0.0f);
    // Only the axis that runs over is corrected, so x stays on the target.
    EXPECT_EQ(BoxAt().x, 0.0f);
    EXPECT_EQ(BoxAt().y, 360.0f - static_cast<float>(Box()->Height() / 2));
    tip->Close();
    Seconds(0.5f);

    // Touching the edge exactly is inside.
    tip->ShowMessage("Inside", Target(0.0f, 0.0f), E_DIRECTION::None, 0.0f, 0.0f);
    // The first showing only serves to learn the box's width. The second then puts its centre
    // where the right edge meets 640 exactly, and it must not be moved.
    const float inside = 640.0f - static_cast<float>(Box()->Width() / 2);
    tip->Close();
    Seconds(0.5f);
    tip->ShowMessage("Inside", Target(inside, 0.0f), E_DIRECTION::None, 0.0f, 0.0f);
    EXPECT_EQ(BoxAt().x, inside);
}

TEST_F(ZuUIG_ToolTipBoxTest, ASecondRequestWaitsAndShowsAfterTheFirstIsClosedByATouch) {
    tip->ShowMessage("first");
    EXPECT_EQ(Alpha(), 0.0f) << "fades in";
    Seconds(0.35f);
    EXPECT_GE(Alpha(), 1.0f);
    tip->ShowMessage("Title", "second");
    // The waiting request is only stored: the label still carries the first text until that tip
    // has closed.
    EXPECT_EQ(tip->p_msgQueue().size(), 1u);
    EXPECT_EQ(Message()->Text(), "first");

    PressAnywhere();
    EXPECT_TRUE(Shown()) << "fading out";
    // The two frames inside PressAnywhere are enough for the fade-out to have begun.
    EXPECT_LT(Alpha(), 1.0f);
    Seconds(0.35f);
    EXPECT_TRUE(Shown()) << "the waiting request shows at once";
    EXPECT_TRUE(tip->p_msgQueue().empty());
    EXPECT_EQ(Message()->Text(), "second");
    EXPECT_EQ(Title()->Text(), "Title");

    PressAnywhere();
    // With nothing left in the queue, the end of the fade hides the object and empties the
    // message.
    Seconds(0.35f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Message()->Text(), "");
}

TEST_F(ZuUIG_ToolTipBoxTest, TheBackKeyClosesTheTipAndGoesNoFurther) {
    // The return value says whether the tip used the key, so a hidden tip has to answer false.
    EXPECT_FALSE(tip->OnBack()) << "hidden: the key goes on";
    tip->ShowMessage("tip");
    ZuUIG_MessageBox* box = ui().p_messageBox();
    std::vector<std::string> answers;
    box->ShowMessage("box", ZuE_MESSAGE_BOX_TYPE::OK, [&](ZuE_MESSAGE_BOX_CONFIRM_TYPE) { answers.push_back("box"); });
    Seconds(0.5f);

    // Both are open. The first key press answers the box and leaves the tip up, and only the
    // second one reaches the tip.
    ui().OnBack();
    EXPECT_EQ(answers.size(), 1u) << "the message box is asked first";
    Seconds(0.5f);
    EXPECT_TRUE(Shown());

    ui().OnBack();
    Seconds(0.5f);
    EXPECT_FALSE(Shown());
    // The count stays at one, so the second key press did not answer the box again.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ZuUIG_ToolTipBoxTest, TextKeysAreLookedUp) {
    Text("Tip_Title", "Looked-up title");
    Text("Tip_Body", "Looked-up body");
    // This call takes text keys where ShowMessage takes the text itself, so the labels must show
    // the entries set above.
    tip->ShowMessageFromGameText("Tip_Title", "Tip_Body", Target(0.0f, 0.0f), E_DIRECTION::Top, 0.0f, 0.0f);
    EXPECT_EQ(Title()->Text(), "Looked-up title");
    EXPECT_EQ(Message()->Text(), "Looked-up body");
}

TEST_F(ZuUIG_ToolTipBoxTest, ATargetGoneWhileItsRequestWaitedGivesACentredTip) {
    tip->ShowMessage("first");
    pf::SceneObject* target = Target(300.0f, 100.0f);
    tip->ShowMessage("second", target, E_DIRECTION::Top, 0.0f, 0.0f);
    // The request is still in the queue and refers to this object. The frame after it lets the
    // target go before the first tip is closed.
    pf::Destroy(target);
    Step();
    PressAnywhere();
    Seconds(0.35f);
    ASSERT_EQ(Message()->Text(), "second");
    // The direction is dropped along with the target: with Top still applied, y would be half the
    // box's height instead of 0.
    EXPECT_EQ(BoxAt(), pf::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(ZuUIG_ToolTipBoxTest, ATemplateMissingAPartLogsBothNamesAndStillShowsTheRest) {
    // No title label, and "Table" without its table.
    pf::RegisterTemplate("Test_BrokenTooltipBox", [](pf::SceneObject& root) {
        root.AddComponent<pf::ui::Panel>();
        pf::SceneObject* box = pf::CreateChild(root, "Box");
        box->AddComponent<pf::ui::Sprite>();
        pf::CreateChild(*pf::CreateChild(*box, "Table"), "Label_Message")->AddComponent<pf::ui::Label>();
        // Added last, when the parts that the template does have are already in place below the
        // root.
        root.AddComponent<ZuUIG_ToolTipBox>();
    });
    // Drops what was logged so far, so that only lines from building this template are searched.
    lines.clear();
    pf::SceneObject* made = pf::BuildTemplate(pf::Resources::Load<pf::Template>("Test_BrokenTooltipBox"), root);
    ZuUIG_ToolTipBox* broken = made->GetComponent<ZuUIG_ToolTipBox>();
    ASSERT_NE(broken, nullptr);
    // Both the part and the template must be named in the same line, so two separate lines with
    // one name each do not count.
    auto logged = [&](const std::string& part) {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos && line.find("Test_BrokenTooltipBox") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(logged("Label_TitleMessage"));
    EXPECT_TRUE(logged("Table"));
    // From here on Shown, Message and Box look at the broken tooltip.
    tip = broken;
    tip->ShowMessage("With a title", "still shown");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Message()->Text(), "still shown");
    EXPECT_EQ(Box()->Width(), Message()->Width() + 20);
    // A title was asked for, but without its label it adds neither height nor a row gap: the box
    // is as high as for a message alone.
    EXPECT_EQ(Box()->Height(), Message()->Height() + 20);
    EXPECT_TRUE(tip->OnBack());
}

} // namespace
