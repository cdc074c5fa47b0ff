// The followed player's caption and the event tags on the manual clock: the
// box's display time, a text set again while open, the timed form's bar and
// colours, the icon sizes, a second close; the tags taken in order and
// reused after the last one, their pictures and texts, their slide in, stay
// and slide out, and clearing.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "features/spectator/views/PlayerMessageBox.h"
#include "features/spectator/views/SimpleEventEffectUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_spectator/SpectatorModelFixture.h"
#include "ui/studio/ColorHandler.h"
#include "ui/studio/OvikImageRenderer.h"
#include "ui/studio/OvikSprite.h"

namespace spectator_model_test {
namespace {

using Duskwarden::Model::FightAddtionalEffect;

// Builds the caption box from its own template and checks it through Show, Close and the passing
// of time. The timing checks sit just before and just after the moment a box should close, which
// is its duration plus a 0.15 s delay. IsOpened turns false when the box begins to fade out, so
// the fade is checked separately through its tween factor.
class SpectatorMessageBoxTest : public SpectatorModelTest {
protected:
    void SetUp() override {
        SpectatorModelTest::SetUp();
        pf::SceneObject* root = pf::SceneObject::Create("MessageBox");
        PlayerMessageBox::BuildTemplate(*root);
        box = root->GetComponent<PlayerMessageBox>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `box`
        // without checking it.
        ASSERT_NE(box, nullptr);
    }
    // The clock in steps of 0.05 s.
    void Run(float seconds) {
        // The added half rounds to the nearest whole frame, as the cast alone would drop one when
        // the product falls just under a whole number: 1.55 s gives 31 frames, 0.1 s gives 2.
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5f); ++i) Frame(0.05f);
    }
    pf::ui::ProgressBar* Bar() const { return box->bar.Get(); }
    float LabelY() const { return box->label->transform()->LocalPosition().y; }

    PlayerMessageBox* box = nullptr;
};

TEST_F(SpectatorMessageBoxTest, APlainBoxShowsItsTextForItsDurationAndTheDelayThenFadesOut) {
    box->Show("Resting", std::any(OvikSprite()));
    EXPECT_TRUE(box->IsOpened());
    EXPECT_EQ(box->label->Text(), "Resting");
    EXPECT_FALSE(Bar()->gameObject()->ActiveSelf()) << "the plain form has no bar";
    EXPECT_EQ(LabelY(), 0.f);
    // The box is due to close at 1.45 + 0.15 = 1.60 s; this stops at 1.55 s and the next run ends
    // at 1.65 s.
    Run(1.55f);
    EXPECT_TRUE(box->IsOpened()) << "1.45 s and the 0.15 s delay are not over";
    EXPECT_GT(box->fade->TweenFactor(), 0.99f) << "faded in";
    Run(0.1f);
    EXPECT_FALSE(box->IsOpened());
    EXPECT_FALSE(box->TimerRunning());
    Run(0.3f);
    EXPECT_LT(box->fade->TweenFactor(), 0.01f) << "faded out";
}

TEST_F(SpectatorMessageBoxTest, ATextSetAgainWhileOpenRestartsTheTimerWithoutFadingInAgain) {
    box->Show("Resting", std::any(OvikSprite()));
    Run(1.0f);
    box->Show("Sleeping", std::any(OvikSprite()));
    EXPECT_EQ(box->tick, 0.f);
    EXPECT_GT(box->fade->TweenFactor(), 0.99f) << "the fade-in is not played again";
    // 2.55 s after the first text, long past its 1.60 s, so the box can only be open because the
    // second Show reset the timer.
    Run(1.55f);
    EXPECT_TRUE(box->IsOpened()) << "counted from the second text";
    EXPECT_EQ(box->label->Text(), "Sleeping");
    Run(0.1f);
    EXPECT_FALSE(box->IsOpened());
}

TEST_F(SpectatorMessageBoxTest, TheTimedFormFillsItsColouredBarOverItsDuration) {
    struct Case {
        int color;
        const char* hex; // empty: white
    };
    // 0 and 7 both expect white: a value without a colour of its own falls back to it.
    for (const Case c : {Case{0, ""}, Case{1, "#D45300"}, Case{2, "#668730"}, Case{3, "#176a50"}, Case{7, ""}}) {
        SCOPED_TRACE(c.color);
        // Closes the box of the case before, so each colour is set by a new opening. In the first
        // pass the box has not been opened yet, and Close does nothing.
        box->Close();
        box->Show("Cooking", std::any(OvikSprite()), static_cast<MessageBoxBarColor>(c.color), 2.0f);
        EXPECT_TRUE(Bar()->gameObject()->ActiveSelf());
        EXPECT_EQ(LabelY(), PlayerMessageBox::PROGRESS_LABEL_POSITION_Y);
        const pf::Color want = *c.hex ? ColorHandler::HexadecimalToColor(c.hex) : pf::Color{1.f, 1.f, 1.f, 1.f};
        EXPECT_EQ(Bar()->foregroundWidget->GetColor(), want);
    }
    // Times the last box of the loop, which has had no frame since its Show. With 2 s and the 0.15
    // s delay it closes at 2.15 s: the runs end at 1.0, 2.05 and 2.25 s, the middle one falling
    // inside the delay.
    Run(1.0f);
    EXPECT_NEAR(Bar()->Value(), 0.5f, 0.03f) << "half of 2 s";
    Run(1.05f);
    EXPECT_EQ(Bar()->Value(), 1.f) << "full past the duration, before the delay ends";
    EXPECT_TRUE(box->IsOpened());
    Run(0.2f);
    EXPECT_FALSE(box->IsOpened());
}

TEST_F(SpectatorMessageBoxTest, ATextureIconKeepsItsShapeFortyHighAndASpriteIconIsFortySquare) {
    // The cast matters because std::any keeps the exact type it is given: a Texture2D pointer
    // stored as such would not be found when asked for as a Texture pointer.
    box->Show("Bandage", std::any(static_cast<pf::Texture*>(pf::Texture2D::Create(4, 4))));
    pf::ui::Widget* icon = box->iconRenderer->widget();
    ASSERT_NE(dynamic_cast<pf::ui::TextureWidget*>(icon), nullptr);
    EXPECT_EQ(icon->Height(), 40);
    // 40 x 256 / 142 = 72.1, cut to 72. The texture here is 4 by 4, so the ratio is a fixed one
    // and not read from the texture.
    EXPECT_EQ(icon->Width(), 72) << "256:142 at 40 high";
    EXPECT_EQ(icon->Depth(), PlayerMessageBox::DEPTH);

    box->Show("Hacking", std::any(OvikSprite(nullptr, "Ingame_Rest_Cure")));
    // The widget has to be fetched again, since a sprite icon is drawn by another kind of widget
    // than a texture; size and depth must then hold for the new one as well.
    icon = box->iconRenderer->widget();
    ASSERT_NE(dynamic_cast<pf::ui::Sprite*>(icon), nullptr);
    EXPECT_EQ(icon->Width(), 40);
    EXPECT_EQ(icon->Height(), 40);
    EXPECT_EQ(icon->Depth(), PlayerMessageBox::DEPTH);
}

TEST_F(SpectatorMessageBoxTest, ClosingAClosedBoxChangesNothing) {
    box->Close();
    EXPECT_FALSE(box->fade->Enabled()) << "never opened: no fade plays";
    box->Show("Resting", std::any(OvikSprite()));
    Run(0.3f);
    box->Close();
    Run(0.3f);
    // The box must be fully faded out here, or the check after the second Close could not tell a
    // replayed fade from the first one still running.
    ASSERT_LT(box->fade->TweenFactor(), 0.01f);
    box->Close();
    Run(0.1f);
    EXPECT_LT(box->fade->TweenFactor(), 0.01f) << "no fade forward or back";
    EXPECT_FALSE(box->IsOpened());
}

// Checks the stack of four event tags through Push and Clear. lastShowingIdx tells which tag was
// taken last, or -1 for none, and the x position tells where a tag is in its slide. Several checks
// follow a Push with no frame between, because a tag is taken and put at its start at once.
class SpectatorEventTagsTest : public SpectatorModelTest {
protected:
    void SetUp() override {
        SpectatorModelTest::SetUp();
        // The tags' texts are looked up by these keys, so the test supplies its own values to
        // compare with.
        LocalizationDB::localData.Set("부상 당했다", "Wounded");
        LocalizationDB::localData.Set("무기파괴 위험!", "Weapon cracking");
        LocalizationDB::localData.Set("무기가 파괴되었다.", "Weapon broken");
        pf::SceneObject* root = pf::SceneObject::Create("EventTags");
        SimpleEventEffectUI::BuildTemplate(*root);
        stack = root->GetComponent<SimpleEventEffectUI>();
        ASSERT_NE(stack, nullptr);
        ASSERT_EQ(stack->tags.size(), 4u);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5f); ++i) Frame(0.05f);
    }
    SimpleEventTag& Tag(std::size_t i) { return *stack->tags[i]; }
    float X(std::size_t i) { return Tag(i).transform()->LocalPosition().x; }
    // One flag per tag in order, so a single comparison covers the whole stack.
    std::vector<bool> Showing() {
        std::vector<bool> showing;
        for (std::size_t i = 0; i < stack->tags.size(); ++i) showing.push_back(Tag(i).IsShowing());
        return showing;
    }

    SimpleEventEffectUI* stack = nullptr;
};

TEST_F(SpectatorEventTagsTest, FiveWoundsOnFourTagsTakeTheFreeTagsInOrderThenReuseTheFirst) {
    const FightAddtionalEffect wounds[] = {FightAddtionalEffect::WOUND_HEAD, FightAddtionalEffect::WOUND_ARM,
                                           FightAddtionalEffect::WOUND_CHEST, FightAddtionalEffect::WOUND_LEG};
    // No frame passes between the pushes: a tag counts as taken from its Push on, before its slide
    // has moved.
    for (std::size_t i = 0; i < 4; ++i) {
        stack->Push(wounds[i]);
        EXPECT_EQ(stack->lastShowingIdx, static_cast<int>(i));
    }
    Run(0.2f);
    EXPECT_EQ(Showing(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(X(0), SimpleEventTag::SHOWN_X);
    // No tag is free now, so the one after the last taken is reused: (3 + 1) mod 4 = 0.
    stack->Push(FightAddtionalEffect::WOUND_HEAD);
    EXPECT_EQ(stack->lastShowingIdx, 0) << "the one after the last taken, wrapped";
    EXPECT_EQ(X(0), SimpleEventTag::HIDDEN_X) << "the reused tag starts its slide again";
    EXPECT_EQ(X(1), SimpleEventTag::SHOWN_X);
    // Still none free, so the turn moves on to tag 1, whose wound text is replaced.
    stack->Push(FightAddtionalEffect::HALF_BROKEN);
    EXPECT_EQ(stack->lastShowingIdx, 1);
    EXPECT_EQ(Tag(1).label->Text(), "Weapon cracking");
}

TEST_F(SpectatorEventTagsTest, EachEffectWithATagShowsItsPictureAndTextAndOthersShowNone) {
    struct Case {
        FightAddtionalEffect effect;
        const char* sprite; // empty: no tag
        const char* text;
    };
    const Case cases[] = {
        {FightAddtionalEffect::HALF_BROKEN, SimpleEventTag::BLUE_SPRITE, "Weapon cracking"},
        {FightAddtionalEffect::COMPLETE_BROKEN, SimpleEventTag::BLUE_SPRITE, "Weapon broken"},
        {FightAddtionalEffect::WOUND_HEAD, SimpleEventTag::RED_SPRITE, "Wounded"},
        {FightAddtionalEffect::WOUND_LEG, SimpleEventTag::RED_SPRITE, "Wounded"},
        {FightAddtionalEffect::CRITICAL, "", ""},
        {FightAddtionalEffect::EXAUST_WEAPON, "", ""},
        {FightAddtionalEffect::GUARD_ATTACK, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        // Frees the tags and puts the index back to -1, so an effect with a tag takes tag 0, and
        // an index still at -1 proves that the others took none.
        stack->Clear();
        stack->Push(c.effect);
        if (!*c.sprite) {
            EXPECT_EQ(stack->lastShowingIdx, -1);
            EXPECT_EQ(Showing(), (std::vector<bool>{false, false, false, false}));
            continue;
        }
        EXPECT_EQ(stack->lastShowingIdx, 0);
        EXPECT_EQ(Tag(0).sprite->SpriteName(), c.sprite);
        EXPECT_EQ(Tag(0).label->Text(), c.text);
    }
}

TEST_F(SpectatorEventTagsTest, ATagSlidesInStaysThreeSecondsAndSlidesOut) {
    EXPECT_EQ(X(0), SimpleEventTag::HIDDEN_X);
    stack->Push(FightAddtionalEffect::WOUND_ARM);
    Run(0.1f);
    EXPECT_EQ(X(0), SimpleEventTag::SHOWN_X);
    Run(3.0f);
    EXPECT_EQ(X(0), SimpleEventTag::SHOWN_X) << "3 s after it came in";
    EXPECT_TRUE(Tag(0).IsShowing());
    // The slide out ends within this run, 3.25 s after the push.
    Run(0.15f);
    EXPECT_EQ(X(0), SimpleEventTag::GONE_X);
    EXPECT_FALSE(Tag(0).IsShowing());
    // Tags 1 to 3 are free as well, so getting 0 shows that the search for a free tag starts at
    // the first one and not after the last taken.
    stack->Push(FightAddtionalEffect::WOUND_ARM);
    EXPECT_EQ(stack->lastShowingIdx, 0) << "a gone tag is free again";
}

TEST_F(SpectatorEventTagsTest, ClearingTheStackOrShowingItAgainPutsEveryTagBack) {
    stack->Push(FightAddtionalEffect::WOUND_ARM);
    stack->Push(FightAddtionalEffect::WOUND_LEG);
    Run(0.2f);
    stack->Clear();
    EXPECT_EQ(stack->lastShowingIdx, -1);
    EXPECT_EQ(Showing(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(X(1), SimpleEventTag::HIDDEN_X);
    // Longer than a tag's whole course of about 3.25 s, so a slide or a timer that survived Clear
    // would have moved the tag by now.
    Run(3.5f);
    EXPECT_EQ(X(1), SimpleEventTag::HIDDEN_X) << "the killed slides do not come back";

    stack->Push(FightAddtionalEffect::WOUND_ARM);
    // Hiding and showing the stack's object resets it with no call to Clear by the test.
    stack->gameObject()->SetActive(false);
    stack->gameObject()->SetActive(true);
    EXPECT_EQ(stack->lastShowingIdx, -1);
    EXPECT_FALSE(Tag(0).IsShowing());
}

} // namespace
} // namespace spectator_model_test
