// The tutorial cursor on the scripted battle's HUD, on the manual clock:
// where `move` puts it and how big its hit area and ring become, the click
// step that waits for a tap on the cursor and passes exactly one tap to the
// control beneath, the pick of the top 2D collider (depth, then the later
// collected), caption, show and hide, the shown-only cursor, and the shared
// screen's life.
#include <gtest/gtest.h>

#include <string>

#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Tools.h"
#include "platform/ui/Widget.h"
#include "tests/tutorial/ScenarioCursorBattleFixture.h"
#include "tutorial/scenario/tutorial/Cursor.h"
#include "tutorial/scenario/tutorial/CursorUI.h"

namespace {

using Scenario::CursorUI;
using Scenario::ScenarioMethods::Tutorial::Cursor;

// Holds the shared cursor screen as a bare pointer taken once in SetUp. The screen belongs to the
// scene, so after anything that clears the context a test must fetch it again, as RemakeScreen
// does, before it touches a member.
class ScenarioCursorTest : public dwtest::ScenarioTutorialBattle {
protected:
    void SetUp() override {
        ScenarioTutorialBattle::SetUp();
        // A failed ASSERT returns only from the function it stands in, so a failure in the base
        // SetUp has to be looked for here before the rest builds on it.
        if (HasFatalFailure()) return;
        LoadGroup();
        // Read after LoadGroup, since the cursor screen has to exist by then; Screen() hands back
        // null when there is none.
        screen = Cursor::Screen();
        ASSERT_NE(screen, nullptr);
        // The headless HUD lays its parts over each other at the centre; the
        // field button goes to a corner of its own, and the inventory ring's
        // touch area, as large as the screen here, is switched off, as is the
        // scene's message popup (no message is up).
        ASSERT_NE(Hud("FieldCommand/Button_01"), nullptr);
        Hud("FieldCommand/Button_01")->transform()->SetPosition({450.f, -220.f, 0.f});
        pf::SceneObject* ring = ZuObjectFinder::FindChild(Ingame_Basic::inst()->gameObject(), "InvenCollider");
        ASSERT_NE(ring, nullptr);
        ring->SetActive(false);
        ASSERT_NE(PanelObject("PopUp"), nullptr);
        PanelObject("PopUp")->SetActive(false);
    }

    // Runs one cursor step to its end (within `cap` frames).
    void Step(const std::string& attributes, int cap = 40) {
        // The attributes are pasted into the tag as they stand, so each caller quotes its values
        // with single quotes.
        Play("<cursor " + attributes + "/>");
        // The first frame runs whatever Running() says, so a step of no duration still gets its
        // frame. After that the loop stops at the first frame in which nothing runs, which leaves
        // the clock as close as possible to the step's end.
        for (int i = 0; i < cap && (i == 0 || Running()); ++i) Frames(1);
        // This ASSERT leaves only Step. The calling test goes on after it, though it is already
        // marked as failed.
        ASSERT_FALSE(Running()) << attributes;
    }
    // Local to the cursor screen, so a target elsewhere in the scene has to be converted to that
    // space before it is compared.
    pf::Vector3 CursorAt() const { return screen->position->transform()->LocalPosition(); }
    pf::Vector2 HitArea() const { return screen->boxCollider->Size(); }
    // The path is relative to the HUD's root. An absent part gives null, but the HUD itself must
    // be there.
    pf::SceneObject* Hud(const char* path) const {
        pf::Transform* at = Ingame_Basic::inst()->transform()->Find(path);
        return at ? at->gameObject() : nullptr;
    }
    // A 2D collider with a widget at the cursor's place, as another screen's touch area.
    pf::SceneObject* Rival(int panelDepth, int widgetDepth, float alpha = 1.f) {
        // The rival hangs under the interpreter at its origin, and the caller moves it onto the
        // cursor. It lives until the caller destroys it, so a test with several rivals must remove
        // each one before the next.
        pf::SceneObject* rival = pf::CreateChild(*interpreter, "Rival", pf::TemplateRoot::UI);
        rival->AddComponent<pf::ui::Panel>()->SetDepth(panelDepth);
        auto* widget = rival->AddComponent<pf::ui::Widget>();
        widget->SetDimensions(200, 200);
        widget->SetDepth(widgetDepth);
        widget->SetAlpha(alpha);
        rival->AddComponent<pf::BoxCollider2D>()->SetSize({200.f, 200.f});
        return rival;
    }

    // The screen destroyed (a cleared scenario) and made again by the next method object.
    void RemakeScreen() {
        // Clearing the context takes the screen away and the frame lets that finish. Building a
        // method object then makes the new screen, which outlives the object's own short scope.
        manager->ClearContext();
        Frames(1);
        { Cursor next; }
        // The old pointer is dead by now. Every later use in the test has to go through this new
        // one.
        screen = Cursor::Screen();
        ASSERT_NE(screen, nullptr);
    }

    CursorUI* screen = nullptr;
};

// The cases run in order on one screen and build on each other: the two marker cases expect the
// 110 x 120 that corpseitem2 left behind, so moving a row changes what is right for those after
// it.
TEST_F(ScenarioCursorTest, MovePlacesTheCursorOnEachTargetAndSizesItsHitArea) {
    Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
    Ingame_Corpse* corpse = Ingame_Corpse::inst();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(corpse, nullptr);
    auto widgetAt = [](pf::Component* panel, const char* path) {
        return panel->transform()->Find(path)->gameObject()->GetComponent<pf::ui::Widget>();
    };
    pf::ui::Widget* confirm = widgetAt(popup, "ItemFrameBasic/Btn_01");
    // Each target gets a size of its own, so a hit area measured from the wrong widget shows up as
    // a wrong number.
    confirm->SetDimensions(210, 96);
    pf::ui::Widget* slot2 = widgetAt(corpse, "ItemParent/Inven_02");
    slot2->SetDimensions(110, 120);
    // Shifts the slot's parent off the origin. The slot's own local position is then not enough,
    // and the expected place is 30 + x and -20 + y.
    corpse->transform()->Find("ItemParent")->SetLocalPosition({30.f, -20.f, 0.f});
    pf::ui::Widget* field = widgetAt(Ingame_Basic::inst(), "FieldCommand/Button_01");
    field->SetDimensions(160, 140);
    // The field button sits in the HUD's tree and not under the cursor screen, so its world
    // position is turned into the screen's local space.
    const pf::Vector3 fieldLocal = screen->transform()->InverseTransformPoint(field->transform()->Position());
    const pf::Vector3 slotLocal = slot2->transform()->LocalPosition();
    const pf::Vector3 confirmLocal = confirm->transform()->LocalPosition();

    struct Case {
        const char* target;
        float x, y;
        float width, height; // hit area after the move
    };
    const Case cases[] = {
        {"popupConfirm", confirmLocal.x, confirmLocal.y, 210.f, 96.f},
        {"fieldBtn1", fieldLocal.x, fieldLocal.y, 160.f, 140.f},
        {"corpseitem2", 30.f + slotLocal.x, -20.f + slotLocal.y, 110.f, 120.f},
        {"Left", -300.f, 40.f, 110.f, 120.f}, // a marker keeps the size it had
        {"NoSuchMarker", 0.f, 0.f, 110.f, 120.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Step(std::string("type='move' target='") + c.target + "' ms='0'");
        EXPECT_FLOAT_EQ(CursorAt().x, c.x);
        EXPECT_FLOAT_EQ(CursorAt().y, c.y);
        EXPECT_FLOAT_EQ(HitArea().x, c.width);
        EXPECT_FLOAT_EQ(HitArea().y, c.height);
        // The touch catcher has to follow the hit area, or the two would disagree on where a tap
        // counts.
        EXPECT_EQ(screen->touchCatch->Size().x, c.width);
    }
    // Comes from the last case: an unknown name logs this and puts the cursor at 0, 0 instead of
    // leaving it on the previous target.
    EXPECT_TRUE(Logged("[Cursor.GetTargetPosition] target is null"));
}

// Differs from an unknown marker name, which sends the cursor to the origin: here the target is
// known but its panel is gone, and the cursor stays at Left.
TEST_F(ScenarioCursorTest, AMoveOntoAPanelTheSceneLacksKeepsTheCursorWhereItIs) {
    Step("type='move' target='Left' ms='0'");
    // Destroyed at once and not at the frame's end, so the panel is already missing when the step
    // looks for it.
    pf::DestroyImmediate(Ingame_Corpse::inst()->gameObject());
    Play("<cursor type='move' target='corpseitem1' ms='250'/>");
    Frames(2);
    EXPECT_TRUE(Running()) << "it still lasts its time";
    Frames(2);
    EXPECT_FALSE(Running());
    // Left is at x = -300. A cursor sent to the origin by the failed lookup would read 0 here.
    EXPECT_FLOAT_EQ(CursorAt().x, -300.f);
    EXPECT_TRUE(Logged("[Cursor] the battle screen has no corpseitem1"));
}

// The slide starts at x = 0 and Top is at 120, 250, so partway through the time x must lie
// strictly between 0 and 120.
TEST_F(ScenarioCursorTest, MoveLastsItsMillisecondsAndSlidesThere) {
    Play("<cursor type='move' target='Top' ms='500'/>");
    Frames(3);
    EXPECT_TRUE(Running());
    EXPECT_GT(CursorAt().x, 0.f);
    EXPECT_LT(CursorAt().x, 120.f);
    Frames(2);
    EXPECT_FALSE(Running());
    // The step is over one frame before the slide has settled, so the exact end position can be
    // read only after this frame.
    Frames(1); // the slide's last frame
    EXPECT_FLOAT_EQ(CursorAt().x, 120.f);
    EXPECT_FLOAT_EQ(CursorAt().y, 250.f);
}

// The second case reuses the screen of the first, so it also proves that the click put back
// everything the search area changed.
TEST_F(ScenarioCursorTest, TheSearchAreaTurnsTheRingIntoASquareUntilTheClick) {
    struct Case {
        int width, height;
        float pulseFrom;
    };
    // The pulse's start depends on the width, and the change falls right after 500: at 500 it
    // still starts from the usual 0.2, at 501 from 0.7. The height is the same in both, so it has
    // no part in the difference.
    const Case cases[] = {{500, 300, 0.2f}, {501, 300, 0.7f}};
    pf::SceneObject* area = Hud("SearchCollider");
    ASSERT_NE(area, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The search target is measured from its box collider and not from a widget, so the size
        // is set on the collider before the move reads it.
        area->GetComponent<pf::BoxCollider>()->SetSize({float(c.width), float(c.height), 0.f});
        Step("type='move' target='search' ms='0'");
        Step("type='show'");
        Step("type='effect'");
        pf::ui::Sprite* ring = screen->effect.Get();
        EXPECT_EQ(ring->SpriteName(), "Ingame_Common_Frame_Square");
        EXPECT_EQ(ring->Type(), pf::ui::SpriteType::Sliced);
        EXPECT_EQ(ring->Width(), c.width);
        EXPECT_EQ(ring->Height(), c.height);
        EXPECT_FLOAT_EQ(screen->effectScale->from.x, c.pulseFrom);
        EXPECT_FLOAT_EQ(HitArea().x, float(c.width));

        Play("<cursor type='click'/>");
        // Gives the click step a frame in which to begin waiting before the finger comes down.
        Frames(1);
        TapScreen(screen->CursorScreenPoint());
        Frames(1);
        EXPECT_FALSE(Running());
        EXPECT_EQ(ring->SpriteName(), "Ingame_Create_Focus_Frame_Circle_02");
        EXPECT_EQ(ring->Type(), pf::ui::SpriteType::Simple);
        EXPECT_EQ(ring->Width(), 150);
        EXPECT_EQ(ring->Height(), 150);
        // Back to 0.2 in both cases, which tells something only for the 501 one, where the square
        // had raised it to 0.7.
        EXPECT_FLOAT_EQ(screen->effectScale->from.x, 0.2f);
        EXPECT_FLOAT_EQ(HitArea().x, 150.f);
        EXPECT_FLOAT_EQ(HitArea().y, 150.f);
        // Both flags must drop with the sizes, so that a later effect or move starts from the
        // plain ring.
        EXPECT_FALSE(screen->isChangeToBox);
        EXPECT_FALSE(screen->isSetSize);
    }
}

// The probe counts the clicks that reach the button. The cursor's hit area lies over the button,
// so a click there can come only from the tap the step passes on.
TEST_F(ScenarioCursorTest, AClickStepWaitsForATapOnTheCursorAndPassesOneTapToTheButtonBeneath) {
    pf::SceneObject* button = Hud("FieldCommand/Button_01");
    ASSERT_NE(button, nullptr);
    auto* probe = button->AddComponent<dwtest::ScenarioCursorClickProbe>();
    Step("type='move' target='fieldBtn1' ms='0'");
    Step("type='show'");
    Step("type='caption' text='TUTORIAL_CURSOR_KEY'");
    Step("type='effect'");
    EXPECT_TRUE(screen->ani->IsPlaying());
    Play("<cursor type='click'/>");
    Frames(1);

    // Beside the cursor: nothing happens, the step keeps waiting.
    const pf::Vector2 on = screen->CursorScreenPoint();
    TapScreen({on.x + 400.f, on.y + 200.f});
    Frames(4);
    // Several frames pass after the miss, so a tap handled late would also be caught here.
    EXPECT_TRUE(Running());
    EXPECT_EQ(probe->clicks, 0);

    TapScreen(on);
    Frames(2);
    EXPECT_FALSE(Running());
    // A count of 2 would mean that the finger's own tap got through besides the passed one; 0
    // would mean that nothing was passed.
    EXPECT_EQ(probe->clicks, 1) << "the button gets the passed tap and not the finger's own";
    EXPECT_TRUE(screen->ClickEnd());
    // The click clears what the earlier steps put up: caption text, bubble, ring and the cursor's
    // animation, which goes back to its first sprite.
    EXPECT_EQ(screen->captionLabel->Text(), "");
    EXPECT_FLOAT_EQ(screen->caption->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(screen->effect->Alpha(), 0.f);
    EXPECT_FALSE(screen->ani->IsPlaying());
    EXPECT_EQ(screen->cursor->SpriteName(), "Ingame_Tutorial_Cursor_01");

    // With no click step a tap on the cursor does nothing, beneath it either.
    TapScreen(on);
    Frames(2);
    // Still 1: the cursor stays up and keeps catching taps after its click step has ended, but
    // passes them on only while a step waits.
    EXPECT_EQ(probe->clicks, 1);
}

TEST_F(ScenarioCursorTest, AFingerHeldFromOneClickStepDoesNotEndTheNext) {
    pf::SceneObject* button = Hud("FieldCommand/Button_01");
    auto* probe = button->AddComponent<dwtest::ScenarioCursorClickProbe>();
    Play("<cursor type='move' target='fieldBtn1' ms='0'/><cursor type='show'/><cursor type='click'/>"
         "<cursor type='click'/>");
    // Enough frames for the move and the fade of show to end and for the first click step to be
    // waiting.
    Frames(6);
    const pf::Vector2 on = screen->CursorScreenPoint();
    pf::Input::Driver().TouchBegin(0, on);
    Frames(4); // held
    // The finger is still down, so the passed tap goes out on the press and does not wait for the
    // release.
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_TRUE(Running()) << "the second click step still waits";
    // The release alone must not end the second step either; it takes the new tap below.
    pf::Input::Driver().TouchEnd(0);
    Frames(2);
    TapScreen(on);
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(probe->clicks, 2);
}

// The wide area is still in force while the click step decides whether the tap hit, and the
// default comes back only afterwards.
TEST_F(ScenarioCursorTest, ASizeStepHoldsUntilTheClickPutsTheDefaultBack) {
    Step("type='move' target='Left' ms='0'");
    Step("type='show'");
    Step("type='size' width='400' height='90'");
    EXPECT_FLOAT_EQ(HitArea().x, 400.f);
    EXPECT_FLOAT_EQ(HitArea().y, 90.f);
    Play("<cursor type='click'/>");
    Frames(1);
    // Inside the wide area but outside the default 150 x 150.
    const pf::Vector2 on = screen->CursorScreenPoint();
    // A point 180 to the right of the cursor's centre. The area of 400 reaches 200 to each side,
    // the default of 150 only 75, so the tap counts only if the size step still holds.
    const pf::Vector3 edge = camera->WorldToScreenPoint(
        screen->position->transform()->TransformPoint({180.f, 0.f, 0.f}));
    TapScreen({edge.x, on.y});
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_FLOAT_EQ(HitArea().x, 150.f);
    EXPECT_FLOAT_EQ(HitArea().y, 150.f);
}

// One show serves all the cases, because the end of a click step leaves the cursor up and ready
// for the next one.
TEST_F(ScenarioCursorTest, TheTouchGoesToTheTopColliderByDepthAndTheLaterOneOnATie) {
    // The cursor's hit area has the raycast depth of its lowest widget: its
    // panel's depth 90 and the ring's depth 1.
    struct Case {
        const char* what;
        int panelDepth, widgetDepth;
        float alpha;
        bool cursorTapped;
    };
    // The panel's depth is compared before the widget's: 89 with widget depth 50 still loses to
    // the cursor's 90 with 1. A widget of alpha 0 is passed over however high its panel is, so the
    // one at 95 takes nothing.
    const Case cases[] = {
        {"a deeper screen above", 91, 0, 1.f, false},
        {"a screen below", 89, 50, 1.f, true},
        {"the same depth, collected after the cursor", 90, 1, 1.f, false},
        {"a higher one that is hidden", 95, 0, 0.f, true},
    };
    Step("type='move' target='Left' ms='0'");
    Step("type='show'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pf::SceneObject* rival = Rival(c.panelDepth, c.widgetDepth, c.alpha);
        rival->transform()->SetLocalPosition({-300.f, 40.f, 0.f});
        Play("<cursor type='click'/>");
        Frames(1);
        // Asks the pick directly first, then sends a real tap, so that the answer and the actual
        // touch are shown to agree.
        EXPECT_EQ(screen->IsHitAreaPicked(screen->CursorScreenPoint()), c.cursorTapped);
        TapScreen(screen->CursorScreenPoint());
        EXPECT_EQ(Running(), !c.cursorTapped);
        // Removed before the second tap, which then has only the cursor to land on, and before the
        // next case puts its own rival there.
        pf::DestroyImmediate(rival);
        // Where the rival took the tap the click step is still waiting. This second tap ends it,
        // so that no waiting step is carried into the next case.
        if (Running()) {
            TapScreen(screen->CursorScreenPoint());
            ASSERT_FALSE(Running());
        }
    }
}

TEST_F(ScenarioCursorTest, OnATieACursorCollectedLaterWinsOverAnEarlierScreen) {
    // The same depths as the tie in the test above, but made before the cursor screen that will
    // meet it.
    pf::SceneObject* earlier = Rival(90, 1);
    earlier->transform()->SetLocalPosition({-300.f, 40.f, 0.f});
    Step("type='hide'");
    // A cursor screen made after the rival.
    RemakeScreen();
    Step("type='move' target='Left' ms='0'");
    Step("type='show'");
    // The opposite result to the tie above with equal depths, so the order of collection alone
    // decides.
    EXPECT_TRUE(screen->IsHitAreaPicked(screen->CursorScreenPoint()));
}

// Two lines run side by side here: the click step waits on the first while a show step from a
// second Play changes the screen they share.
TEST_F(ScenarioCursorTest, AShownOnlyCursorLetsTouchesThroughUntilShowOrHideTakesThemAgain) {
    pf::SceneObject* button = Hud("FieldCommand/Button_01");
    auto* probe = button->AddComponent<dwtest::ScenarioCursorClickProbe>();
    Step("type='move' target='fieldBtn1' ms='0'");
    Step("type='show'");
    Step("type='visualOnly'");
    Play("<cursor type='click'/>");
    Frames(1);
    const pf::Vector2 on = screen->CursorScreenPoint();
    TapScreen(on);
    Frames(2);
    EXPECT_TRUE(Running()) << "a click step cannot end while the hit area is off";
    // The click comes from the finger directly, since no step passed anything on.
    EXPECT_EQ(probe->clicks, 1) << "the finger reaches the button itself";

    // A show step on another line takes touches again; the waiting click then ends by a tap.
    Play("<cursor type='show'/>");
    Frames(3);
    EXPECT_TRUE(Running());
    TapScreen(on);
    Frames(2);
    EXPECT_FALSE(Running());
    // With the hit area on again the finger no longer reaches the button, so the count goes from 1
    // to 2. A leak of the finger's own tap would make it 3.
    EXPECT_EQ(probe->clicks, 2) << "one more: the passed tap";
}

TEST_F(ScenarioCursorTest, AHiddenCursorMovesUnseenAndShowsAtItsNewPlace) {
    Step("type='show'");
    Frames(1); // the fade's last frame
    EXPECT_FLOAT_EQ(screen->uiPanel->Alpha(), 1.f);
    Step("type='hide'");
    Frames(1);
    EXPECT_FLOAT_EQ(screen->uiPanel->Alpha(), 0.f);
    Step("type='move' target='Top' ms='250'");
    Frames(1);
    // The move ran to its end without making the panel visible; only a show step does that.
    EXPECT_FLOAT_EQ(screen->uiPanel->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(CursorAt().x, 120.f);
    // While hidden the cursor takes no tap.
    EXPECT_FALSE(screen->IsHitAreaPicked(screen->CursorScreenPoint()));
    Play("<cursor type='show'/>");
    // The fade of 0.3 s is still running after three frames and ends with the fourth. The panel's
    // alpha is read one frame later again.
    Frames(3);
    EXPECT_TRUE(Running()) << "show lasts 0.3 s";
    Frames(1);
    EXPECT_FALSE(Running());
    Frames(1);
    EXPECT_FLOAT_EQ(screen->uiPanel->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(CursorAt().y, 250.f);
}

TEST_F(ScenarioCursorTest, ACaptionShowsItsTextAndAnEmptyOneRemovesTheBubble) {
    Step("type='caption' text='NO_SUCH_CAPTION_KEY'");
    // Compared with the same lookup and not with a literal, so the test does not depend on what
    // the database returns for a key it lacks.
    EXPECT_EQ(screen->captionLabel->Text(), LocalizationDB::Dynamic("NO_SUCH_CAPTION_KEY"));
    EXPECT_FLOAT_EQ(screen->caption->Alpha(), 1.f);
    Step("type='caption' text=''");
    EXPECT_EQ(screen->captionLabel->Text(), "");
    EXPECT_FLOAT_EQ(screen->caption->Alpha(), 0.f);
    // A caption step with no text attribute at all is treated like one with an empty text.
    Step("type='caption'");
    EXPECT_FLOAT_EQ(screen->caption->Alpha(), 0.f);
}

TEST_F(ScenarioCursorTest, TheScreenIsSharedUntilAJobIsStoppedAndIsMadeAgainAfter) {
    EXPECT_NE(interpreter->transform()->Find(Cursor::kScreenName), nullptr);
    Step("type='caption' text='A'");
    Step("type='caption' text='B'");
    EXPECT_EQ(Cursor::Screen(), screen) << "every job reuses the screen";
    // Leaves a click step waiting on purpose, so that the context is cleared while a job still
    // uses the screen.
    Play("<cursor type='click'/>");
    Frames(1);
    manager->ClearContext();
    Frames(1);
    // Screen() only reports the shared screen and does not make one, so it stays null until a new
    // method object is built.
    EXPECT_EQ(Cursor::Screen(), nullptr);
    EXPECT_EQ(interpreter->transform()->Find(Cursor::kScreenName), nullptr);
    RemakeScreen();
    EXPECT_NE(interpreter->transform()->Find(Cursor::kScreenName), nullptr);
}

} // namespace
