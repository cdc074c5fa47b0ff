// The HUD's action log and notice feeds on the manual clock: one line per
// finished move, line objects reused oldest first, the step of each kind of
// line, and notices 2 s apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/panels/ActionLogUI.h"
#include "battle/panels/Ingame_Emoji.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "battle/session/state/Ingame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/ChatSceneFixture.h"

namespace {

// 20 frames make one second, so the 2 s between notices are 40 frames.
constexpr float kStep = 0.05f;

// Lines and notices are posted through the session's event hub, not to the feed itself, so the
// tests cover the subscription as well as the display.
class ActionLogFeedsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(dwtest::StartChatScene(engine, kStep), nullptr);
    }
    void TearDown() override {
        // A test may have destroyed or replaced the session, so the current one is looked up again
        // here.
        if (Ingame::inst()) Ingame::Destroy();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kStep);
    }
    // Looked up on each call, because a new session brings a new hub.
    IngameEventManager& Events() { return *Ingame::inst()->eventManager; }

    // Builds a list with the given number of line objects. The label height is set by hand since
    // the step of a text line is derived from it.
    ActionLogUI& MakeLog(int lines, int labelHeight = 30) {
        pf::SceneObject* root = pf::SceneObject::Create("ActionLog");
        ActionLogUI::BuildContent(*root, lines);
        for (int i = 0; i < root->transform()->ChildCount(); ++i) {
            root->transform()->GetChild(i)->gameObject()->GetComponent<pf::ui::Label>()->SetHeight(labelHeight);
        }
        // Added last, so that the component finds its line objects already built and sized.
        return *root->AddComponent<ActionLogUI>();
    }
    // The index is that of the line object, not of the message: after reuse, object 0 may hold a
    // newer line than object 2.
    static std::string Text(const ActionLogUI& log, std::size_t i) {
        return log.Line(i)->GetComponent<pf::ui::Label>()->Text();
    }
    static float Y(const pf::SceneObject& line) { return line.transform()->LocalPosition().y; }

    pf::Engine engine;
};

TEST_F(ActionLogFeedsTest, LinesPastTheObjectCountReuseTheObjectOfTheOldestLine) {
    ActionLogUI& log = MakeLog(3);
    // Five lines on three objects: the fourth (index 3) goes to object 3 % 3 = 0 and the fifth to
    // object 4 % 3 = 1, which leaves "three" on object 2. The total counts lines, not objects.
    for (const char* line : {"one", "two", "three", "four", "five"}) Events().MakeActionLog(AllLogType::LOG, line);
    // One second is enough for the five moves, which run one after another.
    Frames(20);
    EXPECT_EQ(log.TotalLogCount(), 5);
    EXPECT_EQ(Text(log, 0), "four");
    EXPECT_EQ(Text(log, 1), "five");
    EXPECT_EQ(Text(log, 2), "three");
    // The newest line is the lowest: it entered last and moved up once.
    EXPECT_LT(Y(*log.Line(1)), Y(*log.Line(0)));
    EXPECT_LT(Y(*log.Line(0)), Y(*log.Line(2)));
}

TEST_F(ActionLogFeedsTest, AFeedBuiltBeforeTheSessionShowsItsLinesAndFollowsANewSession) {
    // The fixture has already started a session. It is removed so that the feed comes up without
    // one and has to find the hub later.
    Ingame::Destroy();
    Frames(1);
    ActionLogUI& log = MakeLog(3);
    Frames(2);
    ASSERT_NE(Ingame::InitScenario(), nullptr);
    Frames(2);
    Events().MakeActionLog(AllLogType::LOG, "first");
    Frames(4);
    EXPECT_EQ(log.TotalLogCount(), 1);
    EXPECT_EQ(Text(log, 0), "first");

    // A new session: its lines come, the old hub's do not.
    const std::shared_ptr<IngameEventManager> old = Ingame::inst()->eventManager;
    ASSERT_NE(Ingame::InitScenario(), nullptr);
    // Gives the feed frames in which to notice the new session and move its subscription there.
    Frames(2);
    old->MakeActionLog(AllLogType::LOG, "stale");
    Events().MakeActionLog(AllLogType::LOG, "second");
    Frames(4);
    // Two, not three: "stale" is not counted. The count goes on from the first session, so
    // "second" lands on object 1.
    EXPECT_EQ(log.TotalLogCount(), 2);
    EXPECT_EQ(Text(log, 1), "second");
}

TEST_F(ActionLogFeedsTest, LinesPostedInOneFrameAppearOneByOneAfterEachMove) {
    ActionLogUI& log = MakeLog(4);
    for (int i = 0; i < 10; ++i) Events().MakeActionLog(AllLogType::LOG, "line " + std::to_string(i));
    int shown = log.TotalLogCount();
    // Posting may show the first line at once, but the other nine have to wait for the move before
    // them.
    EXPECT_LE(shown, 1);
    int frames = 0;
    // The limit of 60 frames, 3 s, turns a stuck feed into a failed check instead of an endless
    // loop.
    while (frames < 60 && log.TotalLogCount() < 10) {
        Frames(1);
        ++frames;
        EXPECT_LE(log.TotalLogCount() - shown, 1) << "frame " << frames;
        shown = log.TotalLogCount();
    }
    // If one line was up before the first frame, nine remain, and at one per frame they need at
    // least nine frames.
    EXPECT_GE(frames, 9);
    EXPECT_EQ(log.TotalLogCount(), 10);
    EXPECT_EQ(log.Waiting(), 0u);
}

TEST_F(ActionLogFeedsTest, AnEmojiLineStepsByItsPictureAndATextLineByItsLabelPlusTwenty) {
    ActionLogUI& log = MakeLog(2, 30);
    // The second line posted goes to object 1, so its picture is the one to size. 64 differs from
    // the text step of 50, which shows which height was used.
    log.Line(1)->transform()->Find("Macro/Sprite")->gameObject()->GetComponent<pf::ui::Sprite>()->SetHeight(64);
    Events().MakeActionLog(AllLogType::LOG, "text");
    Frames(4);
    // Label height 30 plus 20 gives a step of 50.
    EXPECT_FLOAT_EQ(log.GapPosY(), 50.f);
    EXPECT_FLOAT_EQ(Y(*log.Line(0)), ActionLogUI::kInitPosY + 50.f);
    Events().MakeActionLog(AllLogType::EMOJI, "Mina : ", "smile_default");
    Frames(4);
    EXPECT_FLOAT_EQ(log.GapPosY(), 64.f);
    EXPECT_FLOAT_EQ(Y(*log.Line(1)), ActionLogUI::kInitPosY + 64.f);
    // The older line is pushed up by the new line's step: 50 + 64 = 114 above the start position.
    EXPECT_FLOAT_EQ(Y(*log.Line(0)), ActionLogUI::kInitPosY + 50.f + 64.f);
    pf::SceneObject* macro = log.Line(1)->transform()->Find("Macro")->gameObject();
    EXPECT_TRUE(macro->ActiveSelf());
    EXPECT_EQ(macro->GetComponent<pf::ui::Label>()->Text(), "Mina : ");
    // The sender's name is on the Macro label beside the picture, so the line's own label has to
    // be emptied or it would draw a text as well.
    EXPECT_EQ(Text(log, 1), "");
    EXPECT_EQ(macro->transform()->Find("Sprite")->gameObject()->GetComponent<pf::ui::Sprite>()->SpriteName(),
              "smile_default");
}

TEST_F(ActionLogFeedsTest, EmptyLinesAreDroppedAndAHiddenListHoldsItsLinesUntilShown) {
    ActionLogUI& log = MakeLog(3);
    Events().MakeActionLog(AllLogType::LOG, "");
    Frames(4);
    EXPECT_EQ(log.TotalLogCount(), 0);
    // The empty line is neither counted nor left in the queue, where it would hold up the lines
    // behind it.
    EXPECT_EQ(log.Waiting(), 0u);

    log.gameObject()->SetActive(false);
    Events().MakeActionLog(AllLogType::LOG, "while hidden");
    Frames(6);
    EXPECT_EQ(log.TotalLogCount(), 0);
    // The list still hears the hub while hidden and queues the line. The notice feed differs here:
    // it misses what is sent while it is hidden.
    EXPECT_EQ(log.Waiting(), 1u);
    log.gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(log.TotalLogCount(), 1);
    EXPECT_EQ(Text(log, 0), "while hidden");
}

TEST_F(ActionLogFeedsTest, TheHudCarriesBothFeedsAndTheEmojiPicker) {
    pf::SceneObject* camera = pf::SceneObject::Create("Camera");
    camera->AddComponent<pf::Camera>();
    camera->SetTag("MainCamera");
    // Loads the real HUD template, so this checks that its paths and components match what the
    // feeds expect.
    pf::SceneObject* hud = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/Ingame_Basic"), camera);
    ASSERT_NE(hud, nullptr);
    pf::Transform* list = hud->transform()->Find("ActionLog/ActionLog");
    ASSERT_NE(list, nullptr);
    ActionLogUI* log = list->gameObject()->GetComponent<ActionLogUI>();
    ASSERT_NE(log, nullptr);
    EXPECT_NE(hud->transform()->Find("ActionLog/ActionNoticeLog")->gameObject()->GetComponent<ActionNoticeLogUI>(),
              nullptr);
    EXPECT_NE(Ingame_Emoji::inst(), nullptr);
    Events().MakeActionLog(AllLogType::LOG, "from the hud");
    Frames(2);
    EXPECT_EQ(log->TotalLogCount(), 1);
}

// Shares the session and clock set-up of the action log tests and adds helpers for the notice
// labels.
class NoticeFeedTest : public ActionLogFeedsTest {
protected:
    ActionNoticeLogUI& MakeNotices(int labels) {
        pf::SceneObject* root = pf::SceneObject::Create("ActionNoticeLog");
        ActionNoticeLogUI::BuildContent(*root, labels);
        return *root->AddComponent<ActionNoticeLogUI>();
    }
    // The texts of the shown labels.
    static std::vector<std::string> Shown(const ActionNoticeLogUI& notices) {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < notices.LabelCount(); ++i) {
            pf::ui::Label* label = notices.Label(i);
            // Hidden labels are skipped, so the result tells both which labels are up and what
            // they say, in label order rather than in order of arrival.
            if (label->gameObject()->ActiveSelf()) texts.push_back(label->Text());
        }
        return texts;
    }
};

TEST_F(NoticeFeedTest, NoticesOfOneFrameAppearTwoSecondsApartInYellow) {
    ActionNoticeLogUI& notices = MakeNotices(2);
    for (const char* text : {"A", "B", "C"}) Events().SendNotiMsg(text);
    // The first notice appears within the send call, before a frame has run. The colour tag wraps
    // the text.
    EXPECT_EQ(Shown(notices), std::vector<std::string>{"[ffdf48]A[-]"});
    Frames(39); // 1.95 s
    EXPECT_EQ(Shown(notices).size(), 1u);
    Frames(1); // 2 s
    EXPECT_EQ(Shown(notices), (std::vector<std::string>{"[ffdf48]A[-]", "[ffdf48]B[-]"}));
    Frames(40); // 4 s: the third notice takes the first label again
    // The third notice has index 2, and 2 % 2 = 0 gives it the first label. "B" stays on the
    // second.
    EXPECT_EQ(Shown(notices), (std::vector<std::string>{"[ffdf48]C[-]", "[ffdf48]B[-]"}));
    EXPECT_TRUE(notices.Running());
    // The feed keeps running for another 2 s after its last notice, until 6 s in all.
    Frames(40);
    EXPECT_FALSE(notices.Running());
    Events().SendNotiMsg("D");
    // The label index carries on after the pause: "D" is the fourth notice, so 3 % 2 = 1 puts it
    // on the second label.
    EXPECT_EQ(notices.Label(1)->Text(), "[ffdf48]D[-]");
}

TEST_F(NoticeFeedTest, AFeedHiddenMidwayGoesOnWithItsNoticesWhenShownAgain) {
    ActionNoticeLogUI& notices = MakeNotices(3);
    Events().SendNotiMsg("A");
    Events().SendNotiMsg("B");
    // "A" is on show and "B" is waiting at this point, and hiding the object must not lose "B".
    notices.gameObject()->SetActive(false);
    Events().SendNotiMsg("not heard while hidden");
    // 3 s is longer than the gap between notices, so "B" would have appeared if the feed ran while
    // hidden.
    Frames(60);
    EXPECT_EQ(notices.Waiting(), 1u);
    notices.gameObject()->SetActive(true);
    // Showing the feed resumes it within the call, with no frame stepped, and "B" takes the label
    // after that of "A".
    EXPECT_EQ(notices.Label(1)->Text(), "[ffdf48]B[-]");
    EXPECT_EQ(notices.Waiting(), 0u);
}

} // namespace
