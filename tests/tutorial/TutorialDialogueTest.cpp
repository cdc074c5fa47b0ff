/*
 * Drives the tutorial's message box through its whole life: queueing, typing, touches, fading,
 * localized content and placement. A scripted tutorial is started by the real manager, and its box
 * is then fed message lists and stepped frame by frame on the manual clock, 0.02 s a frame, so
 * waits are counted in frames. The box moves from Disable to Typing, TypeFinished, Idle and back
 * to Disable, while the panel's alpha tells whether it is still fading. Text, sounds and face
 * textures come through the fixture's doubles and the static localization table, which has to be
 * emptied around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Typewriter.h"
#include "tests/tutorial/ScriptedTutorialFixture.h"
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"

namespace {

using scripted::kWithSteps;
using scripted::ScriptedTutorial;
using State = ZuTutorialUI_Dialogue::State;
using Dir = ZuTutorialUI::E_DIRECTION;

class TutorialDialogueTest : public scripted::ScriptedTutorialFixture {
protected:
    // The base set-up has to come first, since it registers the templates and enters the lobby
    // that Start relies on. The screen size is fixed before the tutorial starts because placement
    // is computed from it, and one frame passes before the box is fetched.
    void SetUp() override {
        ScriptedTutorialFixture::SetUp();
        LocalizationDB::localData.clear();
        pf::Screen::SetSize(1280, 720);
        tutorial = Start(kWithSteps);
        ASSERT_NE(tutorial, nullptr);
        Frames(1);
        box = tutorial->p_messageBox();
        ASSERT_NE(box, nullptr);
    }
    // The localization table and the screen size are static and outlive the fixture, so they are
    // put back here, before the base takes down the rest.
    void TearDown() override {
        LocalizationDB::localData.clear();
        pf::Screen::Reset();
        ScriptedTutorialFixture::TearDown();
    }
    // Fades are read from the panel on the box's own object; the box's state alone does not show
    // them, as it is already Disable while the fade out runs.
    float BoxAlpha() const { return box->gameObject()->GetComponent<pf::ui::Panel>()->Alpha(); }
    const std::string& Text() const { return box->p_lblText()->Text(); }
    // Until the box types its next message (or the frames run out).
    bool UntilTyping(int frames = 30) {
        // The state is checked before each frame, so a box that is already typing costs no time.
        // The default 30 frames give it 0.6 s, and the check after the loop covers the state left
        // by the last frame.
        for (int i = 0; i < frames; ++i) {
            if (box->p_state() == State::Typing) return true;
            Frames(1);
        }
        return box->p_state() == State::Typing;
    }
    // The player's two touches: the whole text, then the end 0.1 s later.
    void TouchThrough() {
        // From Typing, the first touch completes the text and the second ends the message. If the
        // text has already typed out, the first touch ends it and the second changes nothing the
        // tests can see. Seven frames are 0.14 s, just past the 0.1 s wait.
        box->OnClick();
        box->OnClick();
        Frames(7);
    }
    static std::vector<MessageInfo> Three() {
        // The true flag marks the texts as final, so they are shown as written and need no entry
        // in the localization table.
        return {MessageInfo("One", true), MessageInfo("Two", true), MessageInfo("Three", true)};
    }

    ScriptedTutorial* tutorial = nullptr;
    ZuTutorialUI_Dialogue* box = nullptr;
};

TEST_F(TutorialDialogueTest, ThreeMessagesRunTheEndActionOnceAfterTheLastAndTheBoxFadesOnlyThen) {
    int ended = 0;
    box->AddMessage(Three(), [&] { ++ended; });
    EXPECT_TRUE(box->gameObject()->ActiveSelf());
    // Only the first two messages go through the loop, because the third one is followed by the
    // fade and the end action instead of another message.
    for (const char* text : {"One", "Two"}) {
        ASSERT_TRUE(UntilTyping()) << text;
        Frames(20);
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(box->p_state(), State::TypeFinished) << "typed out by itself";
        TouchThrough();
        EXPECT_EQ(ended, 0);
        EXPECT_GT(BoxAlpha(), 0.99f) << "the box stays up between messages";
    }
    ASSERT_TRUE(UntilTyping());
    Frames(20);
    EXPECT_EQ(Text(), "Three");
    box->OnClick();
    box->OnClick();
    // Six frames are 0.12 s: the 0.1 s wait is over, but the fade out has only begun, so the end
    // action must not have run. The 15 frames after it, 0.3 s, see the fade through.
    Frames(6);
    EXPECT_EQ(ended, 0) << "the fade out comes first";
    Frames(15);
    EXPECT_EQ(ended, 1);
    EXPECT_LT(BoxAlpha(), 0.01f);
    EXPECT_EQ(box->p_state(), State::Disable);
    EXPECT_EQ(Text(), "");
    // Another 0.6 s with nothing queued would expose an end action that is run a second time.
    Frames(30);
    EXPECT_EQ(ended, 1);

    // In close mode the box fades out after every message.
    box->SetDialougeCloseMode();
    box->AddMessage(Three(), [&] { ++ended; });
    ASSERT_TRUE(UntilTyping());
    Frames(10);
    box->OnClick();
    box->OnClick();
    // Twelve frames, 0.24 s, cover the 0.1 s wait and the fade out, yet stop before the next
    // message has brought the box back up.
    Frames(12);
    EXPECT_LT(BoxAlpha(), 0.01f) << "faded between messages";
    ASSERT_TRUE(UntilTyping());
    Frames(10);
    EXPECT_GT(BoxAlpha(), 0.99f);
    EXPECT_EQ(Text(), "Two");
}

TEST_F(TutorialDialogueTest, BoxTouchesCompleteThenEndAndTheDimmersTouchEndsAtOnceWhateverTheState) {
    const std::string longText = "A message long enough to still be typing after a few frames.";
    int ended = 0;
    box->AddMessage(MessageInfo(longText, true), [&] { ++ended; });
    ASSERT_TRUE(UntilTyping());
    // Three frames are 0.06 s, too short for the long text, so the touch below is certain to land
    // in Typing.
    Frames(3);
    EXPECT_LT(Text().size(), longText.size()) << "still typing";
    box->OnClick();
    EXPECT_EQ(Text(), longText) << "the first touch shows it all";
    EXPECT_EQ(box->p_state(), State::TypeFinished);
    box->OnClick();
    EXPECT_EQ(box->p_state(), State::Idle);
    // The wait is bracketed from both sides: 0.08 s is too early, and two more frames make 0.12 s,
    // which is past it.
    Frames(4); // 0.08 s
    EXPECT_EQ(box->p_state(), State::Idle) << "the end waits 0.1 s";
    Frames(2);
    EXPECT_EQ(box->p_state(), State::Disable);
    Frames(15);
    EXPECT_EQ(ended, 1);

    // A message that forbids touching the box: the dimmer still ends it, mid-typing.
    ended = 0;
    const std::string next = "The next message is long as well, so that it is still typing.";
    // The lock is set from the first message's own shown callback, so it takes hold when that
    // message appears, not when it is queued. It lasts for that message alone; the second one is
    // there to show that it has been lifted.
    box->AddMessage({MessageInfo(longText, true, "", "", [this] { box->DontTouch(true); }), MessageInfo(next, true)},
                    [&] { ++ended; });
    ASSERT_TRUE(UntilTyping());
    Frames(2);
    box->OnClick();
    box->OnClick();
    EXPECT_EQ(box->p_state(), State::Typing) << "touches on the box are ignored";
    EXPECT_LT(Text().size(), longText.size());
    ZuTutorialUI_TouchBackBG* dimmer = tutorial->p_touchBG();
    // One dimmer touch does the work of two box touches: it fills in the text and goes straight to
    // Idle, without stopping at TypeFinished and without the 0.1 s wait.
    dimmer->OnClick();
    EXPECT_EQ(Text(), longText);
    EXPECT_EQ(box->p_state(), State::Idle);
    Frames(1);
    EXPECT_EQ(box->p_state(), State::Disable) << "ended on the next frame";
    ASSERT_TRUE(UntilTyping());
    Frames(2);
    box->OnClick();
    EXPECT_EQ(box->p_state(), State::TypeFinished) << "the next message takes touches again";
    EXPECT_EQ(Text(), next);
    box->OnClick();
    // Half a second is enough for the wait and the final fade, after which the end action runs.
    Frames(25);
    EXPECT_EQ(ended, 1);
}

TEST_F(TutorialDialogueTest, ADimmerTouchWithNoMessageShownSkipsNothing) {
    std::vector<std::string> ends;
    box->SetDialougeCloseMode();
    box->AddMessage(Three(), [&] { ends.push_back("end"); });
    ASSERT_TRUE(UntilTyping());
    Frames(10);
    box->OnClick();
    box->OnClick();
    Frames(7);
    // The state is already Disable while the fade is still running, and this gap is where a dimmer
    // touch could wrongly count against the message to come.
    ASSERT_EQ(box->p_state(), State::Disable) << "fading out before the next message";
    tutorial->p_touchBG()->OnClick();
    EXPECT_EQ(box->p_state(), State::Disable);
    ASSERT_TRUE(UntilTyping());
    // The text is given time to type out in full, so that "Two" can be told from a skip to
    // "Three".
    Frames(25);
    EXPECT_EQ(Text(), "Two") << "the second message is not skipped";
    EXPECT_TRUE(ends.empty());

    // Closed (as at a step change) the box ignores the dimmer as well.
    box->Close();
    // Close takes effect at once but discards nothing: the text stays on the label and "Three"
    // stays queued, so the frames below must bring neither a new message nor the end action.
    EXPECT_EQ(box->p_state(), State::Disable);
    tutorial->p_touchBG()->OnClick();
    Frames(30);
    EXPECT_EQ(box->p_state(), State::Disable);
    EXPECT_EQ(Text(), "Two");
    EXPECT_TRUE(ends.empty()) << "the queue and the end action wait";
}

TEST_F(TutorialDialogueTest, MessagesShowLocalizedNamesFacesAndTextsAndKeepThePreviousOnesWhenEmpty) {
    // The texture double returns whatever `face` holds when it is called, so the texture has to
    // exist before the message is shown.
    face = pf::Texture2D::Create(4, 4);
    LocalizationDB::localData.Set("Npc_Mira", "Mira");
    LocalizationDB::localData.Set("Tuto_Welcome", "Welcome");
    int shown = 0;
    // Both messages carry the same string. The first uses it as a key and shows "Welcome"; the
    // second marks it final and shows "Tuto_Welcome", so the difference comes from the flag alone.
    box->AddMessage({MessageInfo("Tuto_Welcome", "Npc_Mira", "face_mira", [&] { ++shown; }),
                     MessageInfo("Tuto_Welcome", true)},
                    nullptr);
    EXPECT_EQ(shown, 0) << "shown a frame later";
    ASSERT_TRUE(UntilTyping());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(box->p_lblName()->Text(), "Mira");
    // The picture name reaches the loader as given, with no localization lookup.
    EXPECT_EQ(textureNames, std::vector<std::string>{"face_mira"});
    EXPECT_EQ(box->p_texFace()->MainTexture(), face);
    box->OnClick();
    EXPECT_EQ(Text(), "Welcome");
    Frames(20);
    EXPECT_NEAR(box->p_lblName()->Alpha(), 1.0f, 1e-3f);

    box->OnClick();
    ASSERT_TRUE(UntilTyping());
    box->OnClick();
    EXPECT_EQ(Text(), "Tuto_Welcome") << "a final text is not looked up";
    EXPECT_EQ(box->p_lblName()->Text(), "Mira") << "no name keeps the last one";
    // The count is still 1, so the empty picture name did not even ask the loader.
    EXPECT_EQ(textureNames.size(), 1u) << "no picture keeps the last one";
    EXPECT_EQ(box->p_texFace()->MainTexture(), face);
}

TEST_F(TutorialDialogueTest, ANewListDropsTheQueuedMessagesAndTheirEndActionAndAnEmptyListEndsAtOnce) {
    int oldEnd = 0, newEnd = 0;
    box->SetDialougeCloseMode(); // each message's end takes 0.2 s
    box->AddMessage(Three(), [&] { ++oldEnd; });
    ASSERT_TRUE(UntilTyping());
    TouchThrough();
    ASSERT_TRUE(UntilTyping());
    box->OnClick();
    EXPECT_EQ(Text(), "Two");
    box->OnClick();
    Frames(7);
    // At this point "Two" has ended but its fade is unfinished, and "Three" is still queued. The
    // new list must cancel both, or the old ending would go on to finish or advance the new list.
    ASSERT_EQ(box->p_state(), State::Disable) << "the end of \"Two\" is under way";
    box->AddMessage(MessageInfo("Other", true), [&] { ++newEnd; });
    ASSERT_TRUE(UntilTyping());
    Frames(20);
    EXPECT_EQ(Text(), "Other");
    EXPECT_EQ(newEnd, 0) << "the old message's end does not end the new list";
    TouchThrough();
    // These 0.4 s leave room for a leftover "Three" to appear, which the empty text then rules
    // out.
    Frames(20);
    EXPECT_EQ(Text(), "") << "nothing of the old list comes back";
    EXPECT_EQ(newEnd, 1);
    EXPECT_EQ(oldEnd, 0);

    box->transform()->SetLocalPosition({50.0f, 60.0f, 0.0f});
    // An empty list runs its end action inside the call, with no frame stepped, and still moves
    // the box from (50, 60) back to the centre.
    box->AddMessage(std::vector<MessageInfo>{}, [&] { ++newEnd; });
    EXPECT_EQ(newEnd, 2);
    EXPECT_EQ(box->transform()->LocalPosition(), pf::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(box->p_queuedCount(), 0u);
}

TEST_F(TutorialDialogueTest, TheBoxGoesToAScreenSideOrBesideATargetAndStaysTenUnitsInsideTheScreen) {
    const pf::Vector2 size = box->p_size();
    const float w = size.x, h = size.y;
    ASSERT_GT(w, 0.0f);
    // The background is 700 x 220: half sizes 350 and 110; the UI screen's halves are 640 and 360.
    // A box pulled in from a side stands 10 units inside it: its middle `inside` from the centre.
    ASSERT_EQ(w, 700.0f);
    // With the 700 wide box this is 640 - 350 - 10 = 280.
    const float inside = 640 - w / 2 - 10;
    struct Case {
        int screenW, screenH;
        Dir dir;
        float x, y;
    };
    // At 1280 x 720 the bottom place is 110 - 360 = -250, exactly on the edge, and is kept. The
    // 1920 x 1080 rows expect the 10 unit inset instead: -250 + 10 = -240, and 280 across.
    const std::vector<Case> cases{
        {1280, 720, Dir::Bottom, 0, h / 2 - 360},
        {1280, 720, Dir::Top, 0, 360 - h / 2},
        {1280, 720, Dir::Center, 0, 0},
        {1280, 720, Dir::Left, w / 2 - 640, 0},   // the edge exactly on the screen's edge stays
        {1282, 720, Dir::Left, -inside, 0},       // one unit past it is pulled in
        {1280, 720, Dir::Right, 640 - w / 2, 0},
        {1280, 720, Dir::TopLeft, w / 2 - 640, 360 - h / 2},
        {1920, 1080, Dir::Bottom, 0, -240},
        {1920, 1080, Dir::TopRight, inside, 240},
        {1920, 1080, Dir::BottomLeft, -inside, -240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenW) + " " + std::to_string(static_cast<int>(c.dir)));
        pf::Screen::SetSize(c.screenW, c.screenH);
        box->SetPositionSide(c.dir);
        EXPECT_EQ(box->transform()->LocalPosition(), pf::Vector3(c.x, c.y, 0.0f));
    }
    // Dir::None must leave the box where it is, so it is first put at a spot that no side would
    // give.
    box->transform()->SetLocalPosition({12.0f, 34.0f, 0.0f});
    box->SetPositionSide(Dir::None);
    EXPECT_EQ(box->transform()->LocalPosition(), pf::Vector3(12.0f, 34.0f, 0.0f));

    pf::SceneObject* target = Element("Target");
    struct Beside {
        float targetX;
        Dir dir;
        float x, y;
    };
    // The offset (5, 6) is added after the half size. For a target at (100, 50), Top gives x = 105
    // and y = 50 + 110 + 6 = 166. Left gives 105 - 350 = -245, inside the limit of -280, while
    // from -100 it would be -445 and is pulled in to -280. Diagonals and Center drop the offset
    // too.
    const std::vector<Beside> beside{
        {100, Dir::Top, 105, 50 + h / 2 + 6},
        {100, Dir::Bottom, 105, 50 - h / 2 + 6},
        {-100, Dir::Left, -inside, 56},   // -100 - w/2 + 5 would leave the screen
        {100, Dir::Left, 105 - w / 2, 56}, // 100 - w/2 + 5 stays on it
        {100, Dir::Right, inside, 56},    // 100 + w/2 + 5 would leave it
        {100, Dir::TopLeft, 100, 50},     // a diagonal leaves it on the target
        {100, Dir::Center, 100, 50},
    };
    for (const Beside& c : beside) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        target->transform()->SetLocalPosition({c.targetX, 50.0f, 0.0f});
        box->SetPostionTarget(target, c.dir, 5.0f, 6.0f);
        EXPECT_EQ(box->transform()->LocalPosition(), pf::Vector3(c.x, c.y, 0.0f));
    }
}

TEST_F(TutorialDialogueTest, ABattleSceneGetsTheInGameBox) {
    EXPECT_EQ(box->gameObject()->Name(), "TutorialUI_Dialogue");
    EXPECT_EQ(box->gameObject()->Parent(), tutorial->gameObject());
    // The lobby tutorial is ended and given a frame before the scene changes. The manager is then
    // initialized again and a new tutorial started, because the box is chosen for the scene it
    // starts in; `tutorial` and `box` still point to the lobby's and are not used after this.
    tutorial->EndTutorial();
    Frames(1);
    GoTo(ZuE_GAMESCENE_TYPE::Ingame);
    manager().Initialize();
    ScriptedTutorial* inBattle = Start(kWithSteps);
    ASSERT_NE(inBattle, nullptr);
    ZuTutorialUI_Dialogue* battleBox = inBattle->p_messageBox();
    ASSERT_NE(battleBox, nullptr);
    EXPECT_EQ(battleBox->gameObject()->Name(), "TutorialUI_DialogueInGame");
    ASSERT_NE(battleBox->p_typewriter(), nullptr);
    ASSERT_NE(battleBox->p_lblName(), nullptr);
    ASSERT_NE(battleBox->p_texFace(), nullptr);
}

} // namespace
