/*
 * Exercises a slider through simulated touches, and the progress bar beneath it through direct
 * calls. A touch on the track becomes a fraction from 0 to 1 along the fill direction, is snapped
 * if steps are set, and then shows in the draw region, the thumb and the change callback. The
 * later tests leave input aside and check that the update can be overridden and how a sprite in
 * the foreground shows the value.
 */
#include "tests/support/InputFixture.h"

#include <cmath>

#include "platform/lib/Exceptions.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"

using namespace pf;
using namespace pf::ui;

namespace {

class SliderTest : public uiinput::InputFixture {
protected:
    // A 200 x 20 track centred at the origin: world x -100..100.
    Slider* MakeSlider(ProgressBar::FillDirection dir = ProgressBar::FillDirection::LeftToRight) {
        Panel* p = MakePanel("P", 0);
        Widget* bg = MakeHit("Bg", p->gameObject(), 0, 0, 1, 200, 20);
        Widget* fg = MakeHit("Fg", bg->gameObject(), 0, 0, 2, 200, 20);
        // The foreground and the thumb lie over the track, so their colliders are switched off to
        // let touches reach the background.
        fg->GetComponent<BoxCollider>()->SetEnabled(false);
        Widget* thumb = MakeHit("Thumb", bg->gameObject(), 0, 0, 3, 10, 10);
        thumb->GetComponent<BoxCollider>()->SetEnabled(false);
        Slider* s = p->gameObject()->AddComponent<Slider>();
        s->backgroundWidget = Ref<Widget>(bg);
        s->foregroundWidget = Ref<Widget>(fg);
        s->thumb = Ref<Widget>(thumb);
        s->fillDirection = dir;
        EventDelegate::Add(s->onChange, EventDelegate([this] {
            // The callback takes no argument; while it runs, the static current points at the bar
            // that is reporting.
            values.push_back(ProgressBar::current->Value());
        }));
        return s;
    }
    // The value seen at each change callback, in order of arrival.
    std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragOnTheTrackSetTheValue) {
    Slider* s = MakeSlider();
    Step();
    Input::Driver().TouchBegin(0, Screen(-50, 0));
    Step();
    // World x = -50 on a track from -100 to 100 is (-50 + 100) / 200 = 0.25.
    EXPECT_NEAR(s->Value(), 0.25f, 1e-4f);
    Input::Driver().TouchMove(0, Screen(50, 0));
    Step();
    EXPECT_NEAR(s->Value(), 0.75f, 1e-4f);
    // Past the end clamps.
    Input::Driver().TouchMove(0, Screen(400, 0));
    Step();
    EXPECT_FLOAT_EQ(s->Value(), 1.f);
    Input::Driver().TouchEnd(0);
    Step();
    ASSERT_FALSE(values.empty());
    // The first recorded value is that of the touch, so setting the slider up reported nothing.
    EXPECT_NEAR(values.front(), 0.25f, 1e-4f);
    EXPECT_NEAR(s->thumb.Get()->transform()->Position().x, 100.f, 1e-3f);
    // The region gives left, bottom, right and top as fractions of the widget; a full bar covers
    // it all.
    EXPECT_EQ(s->DrawRegion(), Vector4(0.f, 0.f, 1.f, 1.f));
}

TEST_F(SliderTest, InvertedDirectionAndSteps) {
    Slider* s = MakeSlider(ProgressBar::FillDirection::RightToLeft);
    s->numberOfSteps = 5;  // 0, .25, .5, .75, 1
    Step();
    UiCamera::SimulatePress(Screen(-40, 0));  // 0.3 from the left: 0.7, snaps to 0.75
    EXPECT_FLOAT_EQ(s->Value(), 0.75f);
    // The bar fills from the right, so its left edge sits at 1 - 0.75 = 0.25.
    EXPECT_NEAR(s->DrawRegion().x, 0.25f, 1e-5f);
    UiCamera::SimulateRelease(Screen(-40, 0));
}

TEST_F(SliderTest, SetNotifiesOnlyOnChangeAndRefusesNaN) {
    Slider* s = MakeSlider();
    Step();
    s->SetValue(0.5f);
    s->SetValue(0.5f);
    // With false as the second argument the value changes silently, which is why 0.2 is missing
    // from the list below.
    s->Set(0.2f, false);
    EXPECT_EQ(values, (std::vector<float>{0.5f}));
    // An explicit call reports even though the value has not changed since the last set.
    s->FireOnChange();
    EXPECT_EQ(values.size(), 2u);
    EXPECT_THROW(s->SetValue(std::nanf("")), ArgumentException);
    // The refused NaN must leave the earlier value in place.
    EXPECT_FLOAT_EQ(s->Value(), 0.2f);
}

// Counts the updates and passes them on to the base, so the bar still draws. It shows that
// SetValue goes through the virtual ForceUpdate.
class CountingBar : public ProgressBar {
public:
    void ForceUpdate() override {
        ++updates;
        ProgressBar::ForceUpdate();
    }
    int updates = 0;
};

TEST_F(SliderTest, ForceUpdateIsOverridable) {
    auto* bar = root->AddComponent<CountingBar>();
    bar->SetValue(0.3f);
    // At least one, because setup may bring updates of its own.
    EXPECT_GE(bar->updates, 1);
    EXPECT_NEAR(bar->DrawRegion().z, 0.3f, 1e-6f);
}

// A filled sprite as the foreground shows the value as its fill amount; a
// straight fill follows the bar's axis and end, a radial one keeps its own.
TEST_F(SliderTest, FilledSpriteForegroundShowsTheValue) {
    // Most sprites start with a direction the bar has to replace. Filling from the right or from
    // the top sets invert; from the left or the bottom it stays off. The radial sprite keeps its
    // direction.
    struct Case {
        ProgressBar::FillDirection bar;
        BasicSprite::FillDirection spriteBefore, spriteAfter;
        bool invert;
    } cases[] = {
        {ProgressBar::FillDirection::LeftToRight, BasicSprite::FillDirection::Vertical,
         BasicSprite::FillDirection::Horizontal, false},
        {ProgressBar::FillDirection::RightToLeft, BasicSprite::FillDirection::Horizontal,
         BasicSprite::FillDirection::Horizontal, true},
        {ProgressBar::FillDirection::TopToBottom, BasicSprite::FillDirection::Horizontal,
         BasicSprite::FillDirection::Vertical, true},
        {ProgressBar::FillDirection::BottomToTop, BasicSprite::FillDirection::Radial360,
         BasicSprite::FillDirection::Radial360, false},
    };
    Panel* p = MakePanel("P", 0);
    for (const auto& c : cases) {
        auto* fillGo = SceneObject::Create("Fill");
        fillGo->transform()->SetParent(p->transform(), false);
        auto* fill = fillGo->AddComponent<Sprite>();
        fill->SetType(SpriteType::Filled);
        fill->SetFillDirection(c.spriteBefore);
        auto* bar = fillGo->AddComponent<ProgressBar>();
        bar->foregroundWidget = Ref<Widget>(fill);
        bar->fillDirection = c.bar;
        bar->SetValue(0.3f);
        // Checked straight after SetValue, with no frame in between.
        EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3f) << int(c.bar);
        EXPECT_EQ(fill->GetFillDirection(), c.spriteAfter) << int(c.bar);
        EXPECT_EQ(fill->Invert(), c.invert) << int(c.bar);
        EXPECT_EQ(fill->Width(), 100) << "the size is left alone";
    }
    // A sprite that is not filled keeps its fill amount.
    auto* plainGo = SceneObject::Create("Plain");
    plainGo->transform()->SetParent(p->transform(), false);
    auto* plain = plainGo->AddComponent<Sprite>();
    auto* bar = plainGo->AddComponent<ProgressBar>();
    bar->foregroundWidget = Ref<Widget>(plain);
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(plain->FillAmount(), 1.f);
    // A plain sprite is cut by the draw region instead: its right edge moves to 0.5 while the fill
    // amount stays at 1.
    EXPECT_EQ(bar->DrawRegion(), Vector4(0.f, 0.f, 0.5f, 1.f));
}

} // namespace
