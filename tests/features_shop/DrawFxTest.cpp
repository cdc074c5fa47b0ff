// The reveal clips' effect helpers, stepped frame by frame: the skip by the
// stored colour (the last blue system keeps playing), the back panel that
// follows fxpos and stops one frame after passing its full height or at
// backpanel_end, the 4:3 scale-down, and the alpha pulse's bounds; the sounds
// by label through the sound manager; the point draw's touch colours by
// grade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/shop/research/GachaFx.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Color.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureColorAnimation.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/SoundTestFixture.h"

namespace {

// The fixture builds a Gacha_FX by hand: five particle systems per colour, a back panel, two marks
// and the transform the panel follows. Tests drive it one frame of 1/60 second at a time and read
// the state between steps.
class DrawFxTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        root = pf::SceneObject::Create("Gacha_FX");
        fx = root->AddComponent<Gacha_FX>();
        for (auto* list : {&fx->blue_fx, &fx->purple_fx, &fx->gold_fx})
            for (int i = 0; i < 5; ++i) list->emplace_back(Child("fx")->AddComponent<pf::ParticleSystem>());
        // All fifteen systems start out playing, so a test that finds one stopped knows that the
        // code under test stopped it.
        for (auto& list : {&fx->blue_fx, &fx->purple_fx, &fx->gold_fx})
            for (auto& system : *list) system->Play();
        fx->back = pf::Ref<pf::ui::Sprite>(Child("back")->AddComponent<pf::ui::Sprite>());
        for (int i = 0; i < 2; ++i) fx->mark.emplace_back(Child("mark")->AddComponent<pf::ui::Sprite>());
        fxpos = Child("fxpos")->transform();
        fx->fxpos = pf::Ref<pf::Transform>(fxpos);
        // One frame passes before a test begins, so work that the components leave to their first
        // frame is already done.
        engine.Step(kFrame);
    }
    void TearDown() override { pf::Application::Reset(); }

    pf::SceneObject* Child(const char* name) {
        pf::SceneObject* child = pf::SceneObject::Create(name);
        child->transform()->SetParent(root->transform());
        return child;
    }
    static bool Playing(const std::vector<pf::Ref<pf::ParticleSystem>>& list, int n) { return list[n]->IsPlaying(); }
    // The panel's height comes out as 264 minus this local y, so lowering the transform makes the
    // panel taller: y = 200 gives 64 and y = -246.5 gives 510.5.
    void SetFxPosY(float y) { fxpos->SetLocalPosition(pf::Vector3(0.f, y, 0.f)); }

    static constexpr float kFrame = 1.f / 60.f;
    pf::Engine engine;
    pf::SceneObject* root = nullptr;
    Gacha_FX* fx = nullptr;
    pf::Transform* fxpos = nullptr;
};

TEST_F(DrawFxTest, TheSkipClearsTheEffectsButTheLastBlueAndRecoloursByTheStoredColour) {
    // A null list means that the colour replays nothing. "red" stands for a name without a case of
    // its own: the panel stays enabled and gets no gradient. "gold" turns the panel off, so its
    // bottom colour is left empty and is not compared.
    const struct {
        const char* colour;
        bool backEnabled;
        bool gradient;
        pf::Color bottom;
        const std::vector<pf::Ref<pf::ParticleSystem>>* played;
    } cases[] = {
        {"blue", true, true, pf::Color::FromColor32({109, 170, 255, 255}), &fx->blue_fx},
        {"purple", true, true, pf::Color::FromColor32({159, 135, 255, 255}), &fx->purple_fx},
        {"gold", false, false, {}, &fx->gold_fx},
        {"red", true, false, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        // The previous case stopped nearly all the systems and may have disabled the panel or
        // given it a gradient. Everything is put back first, so that each result comes from this
        // colour alone.
        for (auto* list : {&fx->blue_fx, &fx->purple_fx, &fx->gold_fx})
            for (auto& system : *list) system->Play();
        fx->back->SetEnabled(true);
        fx->back->SetApplyGradient(false);
        // The name is only stored here; skipeffect reads it afterwards, so the two calls must come
        // in this order.
        fx->colorname(c.colour);
        fx->skipeffect();
        EXPECT_TRUE(Playing(fx->blue_fx, 4)) << "the last blue system keeps playing";
        for (int i = 0; i < 5; ++i) {
            // After the skip, the third system of the chosen colour's list is the one that plays.
            // For "purple" that is purple_fx[2], with the other four purple systems stopped. The
            // last blue system is left out of the loop's check because it plays for every colour.
            const bool two = i == 2;
            if (i < 4) {
                EXPECT_EQ(Playing(fx->blue_fx, i), two && c.played == &fx->blue_fx) << i;
            }
            EXPECT_EQ(Playing(fx->purple_fx, i), two && c.played == &fx->purple_fx) << i;
            EXPECT_EQ(Playing(fx->gold_fx, i), two && c.played == &fx->gold_fx) << i;
        }
        EXPECT_EQ(fx->back->Enabled(), c.backEnabled);
        EXPECT_EQ(fx->back->ApplyGradient(), c.gradient);
        if (c.gradient) {
            EXPECT_EQ(fx->back->GradientBottom(), c.bottom);
        }
    }
}

TEST_F(DrawFxTest, TheBackPanelFollowsFxposAndEndsTheFrameAfterItsFullHeight) {
    SetFxPosY(200.f); // h = 64
    // The start height is set within this call. The first value taken from fxpos appears one frame
    // later.
    fx->backpanel();
    EXPECT_EQ(fx->back->Height(), Gacha_FX::PANEL_START_HEIGHT);
    engine.Step(kFrame);
    EXPECT_EQ(fx->back->Height(), 64);
    // A mark's fill is the height above 40 divided by 450, so a height of 64 gives 24 / 450. At
    // 33.5 the panel still shrinks, to 33 after truncation, but the marks are not written and keep
    // that fill.
    EXPECT_FLOAT_EQ(fx->mark[0]->FillAmount(), 24.f / 450.f);
    SetFxPosY(230.5f); // h = 33.5: below the marks' start, truncated
    engine.Step(kFrame);
    EXPECT_EQ(fx->back->Height(), 33);
    EXPECT_FLOAT_EQ(fx->mark[1]->FillAmount(), 24.f / 450.f) << "marks keep their fill under 40";
    SetFxPosY(-246.5f); // h = 510.5: past the full height
    engine.Step(kFrame);
    EXPECT_EQ(fx->back->Height(), 510);
    EXPECT_TRUE(fx->p_isBackPanelRunning());
    // This position would give a height of 564. The panel staying at 510 shows that the routine
    // ended before reading fxpos again.
    SetFxPosY(-300.f);
    engine.Step(kFrame);
    EXPECT_FALSE(fx->p_isBackPanelRunning());
    EXPECT_EQ(fx->back->Height(), 510) << "the frame after ends the routine without a step";

    // Ended at once, the panel stays at its start on the following frames.
    SetFxPosY(0.f);
    fx->backpanel();
    fx->backpanel_end();
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);
    EXPECT_EQ(fx->back->Height(), Gacha_FX::PANEL_START_HEIGHT);
    EXPECT_FLOAT_EQ(fx->mark[0]->FillAmount(), 0.f);
    EXPECT_FLOAT_EQ(fx->mark[1]->FillAmount(), 0.f);
}

TEST_F(DrawFxTest, AnEffectIsScaledDownOnSquarerScreensOnly) {
    const struct {
        int width, height;
        // The deciding value is height divided by width, with the limit at 0.65. A 1000 by 649
        // screen gives 0.649 and keeps the scale of 2, 1000 by 650 gives exactly 0.65 and shrinks
        // to 1.7, and 1024 by 768 gives 0.75 and shrinks to 1.5.
        float scale;
    } screens[] = {{1920, 1080, 2.f}, {1000, 649, 2.f}, {1000, 650, 2.f * 0.85f}, {1024, 768, 2.f * 0.75f}};
    // The screen size is static and would carry over into later tests, so it is remembered here
    // and put back after the loop.
    const int width = pf::Screen::Width(), height = pf::Screen::Height();
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        pf::Screen::SetSize(s.width, s.height);
        pf::SceneObject* effect = Child("resized");
        // The object stays inactive until its scale is set and the component added, so that the
        // component first wakes with the scale of 2 in place.
        effect->SetActive(false);
        effect->transform()->SetLocalScale(pf::Vector3(2.f, 2.f, 2.f));
        effect->AddComponent<Gacha_FxResize>();
        effect->SetActive(true);
        EXPECT_NEAR(effect->transform()->LocalScale().x, s.scale, 1e-5f);
        // Hiding and showing again must not shrink the effect a second time. On the 1024 by 768
        // screen the scale stays 1.5; applying the factor to the already reduced scale would give
        // 1.125.
        effect->SetActive(false);
        effect->SetActive(true);
        EXPECT_NEAR(effect->transform()->LocalScale().y, s.scale, 1e-5f) << "from the scale it was made with";
    }
    pf::Screen::SetSize(width, height);
}

TEST_F(DrawFxTest, TheAlphaPulsesBetweenItsBoundsAndTheTextFillsInTwentyFrames) {
    pf::SceneObject* pulse = Child("pulse");
    auto* widget = pulse->AddComponent<pf::ui::Sprite>();
    pulse->AddComponent<Gacha_AlphaAnimation>();
    // The two start at the opposite ends, so the first frame replaces whichever is still out of
    // range. The 200 frames, about 3.3 seconds, have to be long enough for the pulse to reach both
    // bounds.
    float low = 1.f, high = 0.f;
    for (int i = 0; i < 200; ++i) {
        engine.Step(kFrame);
        low = std::min(low, widget->Alpha());
        high = std::max(high, widget->Alpha());
    }
    EXPECT_NEAR(low, 0.4f, 0.026f);
    EXPECT_GE(low, 0.4f - 0.026f);
    EXPECT_NEAR(high, 1.f, 0.026f);

    pf::SceneObject* text = Child("text");
    auto* sprite = text->AddComponent<pf::ui::Sprite>();
    text->SetActive(false);
    text->AddComponent<Gacha_TextAnimation>();
    text->SetActive(true);
    EXPECT_FLOAT_EQ(sprite->FillAmount(), 0.f);
    // Checking after 19 frames and again after the 20th pins the length of the fill: it must
    // neither finish early nor need one frame more.
    for (int i = 0; i < 19; ++i) engine.Step(kFrame);
    EXPECT_LT(sprite->FillAmount(), 1.f);
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(sprite->FillAmount(), 1.f);
}

// The gauge's digits: the units first, places above the value hidden, the
// value held to 0..100, halves rounded to even.
TEST_F(DrawFxTest, TheGaugeShowsItsPercentageInDigitSpritesUnitsFirst) {
    pf::SceneObject* gauge = Child("Number");
    // The gauge stays inactive until its digits and cursor are in place, so the component meets a
    // complete set when it is switched on.
    gauge->SetActive(false);
    std::vector<pf::ui::Sprite*> places; // by name descending: "3" units, "2" tens, "1" hundreds
    for (const char* name : {"1", "2", "3"}) {
        pf::SceneObject* digit = pf::SceneObject::Create(name);
        digit->transform()->SetParent(gauge->transform());
        places.push_back(digit->AddComponent<pf::ui::Sprite>());
    }
    pf::Transform* cursor = Child("cursor")->transform();
    auto* number = gauge->AddComponent<GachaNumberEffect>();
    number->cursor = pf::Ref<pf::Transform>(cursor);
    gauge->SetActive(true);
    // A place that is switched off reads as "-", whatever sprite name it still holds from an
    // earlier value.
    const auto shown = [&](pf::ui::Sprite* s) { return s->Enabled() ? s->SpriteName() : std::string("-"); };
    // The value is (y + 200) / 4, rounded and held to 0..100. So y = -140 gives 15, y = -158 gives
    // 10.5 and rounds to the even 10, y = 260 gives 115 and is held to 100, and y = -260 gives -15
    // and is held to 0. Ending on 0 after two rows of 100 also shows that the tens and hundreds
    // are hidden again.
    const struct {
        float y;
        int value;
        const char *hundreds, *tens, *units;
    } rows[] = {
        {-200.f, 0, "-", "-", "Gacha_Num_00"},
        {-172.f, 7, "-", "-", "Gacha_Num_07"},
        {-158.f, 10, "-", "Gacha_Num_01", "Gacha_Num_00"},
        {-140.f, 15, "-", "Gacha_Num_01", "Gacha_Num_05"},
        {-190.f, 2, "-", "-", "Gacha_Num_02"}, // 2.5 rounds half to even: 2
        {200.f, 100, "Gacha_Num_01", "Gacha_Num_00", "Gacha_Num_00"},
        {260.f, 100, "Gacha_Num_01", "Gacha_Num_00", "Gacha_Num_00"},
        {-260.f, 0, "-", "-", "Gacha_Num_00"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.y);
        cursor->SetLocalPosition(pf::Vector3(0.f, r.y, 0.f));
        engine.Step(kFrame);
        EXPECT_EQ(number->p_value(), r.value);
        EXPECT_EQ(shown(places[2]), r.units);
        EXPECT_EQ(shown(places[1]), r.tens);
        EXPECT_EQ(shown(places[0]), r.hundreds);
    }

    // Without a cursor the component switches itself off.
    pf::SceneObject* bare = Child("bare");
    bare->SetActive(false);
    auto* lone = bare->AddComponent<GachaNumberEffect>();
    // Switching off happens during activation: no frame is stepped before the check.
    bare->SetActive(true);
    EXPECT_FALSE(lone->Enabled());
}

// The older reveal: the white fill first, then the picture's fade; hidden,
// both start over.
TEST_F(DrawFxTest, TheOlderRevealFillsThenFadesInAndStartsOverWhenShownAgain) {
    pf::SceneObject* show = Child("show");
    show->SetActive(false);
    auto* white = show->AddComponent<pf::ui::TextureWidget>();
    // The white fill sits on the object itself and the picture on this child. The fade is read
    // from the child's alpha, which starts at 0 so that an early fade would show.
    pf::SceneObject* picture = pf::SceneObject::Create("Texture_Widget");
    picture->transform()->SetParent(show->transform());
    auto* widget = picture->AddComponent<pf::ui::TextureWidget>();
    widget->SetAlpha(0.f);
    show->AddComponent<Gacha_Show>();
    show->SetActive(true);
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(white->FillAmount(), 0.f) << "the first frame starts the fill";
    int frames = 1;
    // The limit of 100 frames turns a fill that never completes into a failed count below instead
    // of an endless loop.
    while (white->FillAmount() < 1.f && frames < 100) {
        engine.Step(kFrame);
        ++frames;
        // The alpha is checked only while the fill is incomplete, because on the frame that
        // completes it the fade may already begin.
        if (white->FillAmount() < 1.f) {
            EXPECT_FLOAT_EQ(widget->Alpha(), 0.f) << "no fade before the fill";
        }
    }
    EXPECT_NEAR(frames, 51, 1) << "about 50 frames of fill";
    for (int i = 0; i < 25; ++i) engine.Step(kFrame);
    EXPECT_GE(widget->Alpha(), 1.f);
    // Hiding resets both values at once, with no frame stepped in between, so the next showing
    // begins from an empty fill and a transparent picture.
    show->SetActive(false);
    EXPECT_FLOAT_EQ(white->FillAmount(), 0.f);
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.f);
}

// The hold gauge: about 42 frames of holding reach the success state; a
// release before winds back down and goes dark; hidden, it starts over.
TEST_F(DrawFxTest, TheHoldGaugeSucceedsAfterFortyTwoFramesAndWindsDownWhenReleasedEarly) {
    pf::SceneObject* touch = Child("Touch");
    touch->SetActive(false);
    // The glow parts are built under the object while it is still inactive, so they are there when
    // the gauge wakes. The gauge exposes them afterwards through p_glow and p_finger.
    pf::SceneObject* glowRoot = pf::SceneObject::Create("GlowAnimation");
    glowRoot->transform()->SetParent(touch->transform());
    for (const char* name : {"BgGlow", "FingerGlow"}) {
        pf::SceneObject* part = pf::SceneObject::Create(name);
        part->transform()->SetParent(glowRoot->transform());
        part->AddComponent<pf::ui::Sprite>();
    }
    auto* gauge = touch->AddComponent<Gacha_TouchEvent>();
    // The gauge borrows a system that SetUp already started. That gives the later checks their
    // meaning: it has to be stopped, both on success and after an early release.
    gauge->particle = fx->gold_fx[0];
    touch->SetActive(true);
    EXPECT_FALSE(gauge->p_glow()->Enabled()) << "dark at the start";

    gauge->press();
    for (int i = 0; i < 41; ++i) engine.Step(kFrame);
    EXPECT_EQ(gauge->p_lastState(), "Gacha_Text_On");
    // The height starts at 8 and grows by 6 a frame while held: 254 after 41 frames and 260 after
    // 42, which is past the top. The state turns to success on the next frame, not on the one that
    // passes the top.
    EXPECT_EQ(gauge->p_height(), 8 + 6 * 41);
    engine.Step(kFrame);
    EXPECT_GT(gauge->p_height(), Gacha_TouchEvent::TOP_HEIGHT);
    engine.Step(kFrame);
    EXPECT_EQ(gauge->p_lastState(), "Gacha_Success");
    EXPECT_FALSE(gauge->particle->IsPlaying());

    touch->SetActive(false);
    EXPECT_EQ(gauge->p_height(), Gacha_TouchEvent::START_HEIGHT);
    EXPECT_FLOAT_EQ(gauge->p_finger()->FillAmount(), 0.f);
    touch->SetActive(true);
    gauge->press();
    // Ten frames of holding raise the height from 8 to 68, well short of the top. Ten frames after
    // the release are enough to bring it all the way back.
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_TRUE(gauge->p_glow()->Enabled());
    gauge->release();
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_EQ(gauge->p_lastState(), "Gacha_Text_Off");
    EXPECT_EQ(gauge->p_height(), Gacha_TouchEvent::START_HEIGHT);
    EXPECT_FALSE(gauge->p_glow()->Enabled()) << "wound down to dark";
    EXPECT_FALSE(gauge->particle->IsPlaying());
}

// --- the point draw's touch colours ---

class PointTouchTest : public DrawFxTest {
protected:
    // Two glow sprites and two textures, each with its tint animation (the
    // second texture without one), the two particle systems and four
    // entries per colour list, all different.
    void SetUp() override {
        // The base fixture goes first, since Child below hangs the new object under the root it
        // creates.
        DrawFxTest::SetUp();
        pf::ui::RegisterUiTypes();
        RegisterGachaFx();
        touch = Child("VornsPoint_Touch");
        // The component collects its tint animations from the part lists when it is activated, so
        // the object stays inactive until the lists are filled. A part added later would have no
        // entry in the animation lists.
        touch->SetActive(false);
        point = touch->AddComponent<VornsPoint_Touch>();
        for (int i = 0; i < 2; ++i) {
            pf::SceneObject* glow = Part("glow");
            point->_sprite.emplace_back(glow->AddComponent<pf::ui::Sprite>());
            glow->AddComponent<pf::ui::TextureColorAnimation>();
        }
        for (int i = 0; i < 2; ++i) {
            pf::SceneObject* texture = Part("tex");
            point->_tex.emplace_back(texture->AddComponent<pf::ui::TextureWidget>());
            if (i == 0) texture->AddComponent<pf::ui::TextureColorAnimation>();
        }
        point->fx = pf::Ref<pf::ParticleSystem>(Part("fx")->AddComponent<pf::ParticleSystem>());
        point->bg_fx = pf::Ref<pf::ParticleSystem>(Part("bg_fx")->AddComponent<pf::ParticleSystem>());
        for (int g = 0; g < 4; ++g) {
            const auto c = static_cast<std::uint8_t>(10 * g);
            // Each list uses its own channel, red, green or blue, and each entry its own strength,
            // 200, 210, 220 or 230. A colour from the wrong list or the wrong grade therefore
            // cannot pass as the right one.
            point->_color.push_back(pf::Color::FromColor32({static_cast<std::uint8_t>(200 + c), 0, 0, 255}));
            point->_fx_color.push_back(pf::Color::FromColor32({0, static_cast<std::uint8_t>(200 + c), 0, 255}));
            point->_bg_color.push_back(pf::Color::FromColor32({0, 0, static_cast<std::uint8_t>(200 + c), 128}));
        }
        touch->SetActive(true);
    }
    // Parts hang under the touch object itself rather than the scene root, so that instantiating
    // the object copies them along with it.
    pf::SceneObject* Part(const char* name) {
        pf::SceneObject* part = pf::SceneObject::Create(name);
        part->transform()->SetParent(touch->transform());
        return part;
    }
    pf::ui::TextureColorAnimation* SpriteTint(int i) const { return point->p_spriteAnimations()[i].Get(); }
    // Long enough for every tint animation to arrive.
    void Settle() {
        // Sixty frames are one second of engine time.
        for (int i = 0; i < 60; ++i) engine.Step(kFrame);
    }

    pf::SceneObject* touch = nullptr;
    VornsPoint_Touch* point = nullptr;
};

TEST_F(PointTouchTest, EachGradesColoursReachTheParticlesSpritesAndTextures) {
    using Grade = VornsPoint_Touch::Grade;
    ASSERT_EQ(point->p_spriteAnimations().size(), 2u);
    ASSERT_EQ(point->p_texAnimations().size(), 2u);
    EXPECT_EQ(point->p_texAnimations()[1].Get(), nullptr) << "a texture without an animation has none";
    const auto& color = point->_color;
    const auto& fxColor = point->_fx_color;
    const auto& bgColor = point->_bg_color;
    // Normal comes last on purpose for the check after the loop: it switches the first glow sprite
    // off, which gives the final reset something to turn back on.
    for (Grade grade : {Grade::Grade_B, Grade::Grade_A, Grade::Grade_S, Grade::Normal}) {
        const int g = static_cast<int>(grade);
        SCOPED_TRACE(g);
        // Each grade starts from the first entries with all animations at rest, so a colour left
        // by the previous grade cannot satisfy a check.
        point->color_reset();
        Settle();
        point->p_grade = grade;
        point->grade_change();
        EXPECT_EQ(point->_tex[0]->GetColor(), color[g]) << "the first texture is tinted at once";
        EXPECT_EQ(point->fx->Main().startColor, color[g]);
        const bool normal = grade == Grade::Normal;
        // The background particles take the grade's main colour, not its background colour. Normal
        // is the exception and uses the first background entry.
        EXPECT_EQ(point->bg_fx->Main().startColor, normal ? bgColor[0] : color[g]);
        EXPECT_EQ(point->_sprite[0]->Enabled(), !normal) << "Normal has no glow";
        // Up to here no frame has passed since grade_change, so these lines check where each tint
        // is heading. After Settle the same colours are checked on the widgets themselves.
        EXPECT_EQ(SpriteTint(0)->color, normal ? bgColor[0] : bgColor[g]);
        EXPECT_EQ(SpriteTint(1)->color, bgColor[g]);
        EXPECT_EQ(point->p_texAnimations()[0]->color, fxColor[g]);
        Settle();
        EXPECT_EQ(point->_sprite[0]->GetColor(), normal ? bgColor[0] : bgColor[g]);
        EXPECT_EQ(point->_sprite[1]->GetColor(), bgColor[g]);
        EXPECT_EQ(point->_tex[0]->GetColor(), fxColor[g]) << "from the grade's tint to its effect colour";
        EXPECT_EQ(point->_tex[1]->GetColor(), pf::Color(1.f, 1.f, 1.f, 1.f)) << "no animation, no tint";
    }

    // After Normal, the reset lights the first sprite again and brings every
    // part back to the first entries.
    point->color_reset();
    EXPECT_TRUE(point->_sprite[0]->Enabled());
    EXPECT_EQ(point->fx->Main().startColor, color[0]);
    EXPECT_EQ(point->_tex[0]->GetColor(), color[0]);
    Settle();
    EXPECT_EQ(point->_sprite[0]->GetColor(), bgColor[0]);
    EXPECT_EQ(point->_sprite[1]->GetColor(), bgColor[0]);
    EXPECT_EQ(point->_tex[0]->GetColor(), fxColor[0]);
}

TEST_F(PointTouchTest, AGradePastTheListsOrMissingPartsLeaveThosePartsAndACopyColoursItsOwn) {
    // Only the effect colours are cut to one entry. Grade_S uses entry 3, which the other two
    // lists still have, so the particles are coloured while the texture's tint target is left
    // alone.
    point->_fx_color.resize(1);
    point->p_grade = VornsPoint_Touch::Grade::Grade_S;
    point->grade_change();
    EXPECT_EQ(point->fx->Main().startColor, point->_color[3]);
    EXPECT_EQ(point->p_texAnimations()[0]->color, pf::Color(1.f, 1.f, 1.f, 1.f)) << "no entry 3: left as it was";
    // Grade 7 lies past the end of every list, so the call changes nothing and the particles keep
    // the colour of entry 3.
    point->p_grade = static_cast<VornsPoint_Touch::Grade>(7);
    point->grade_change();
    EXPECT_EQ(point->fx->Main().startColor, point->_color[3]);

    pf::SceneObject* bare = Child("bare");
    bare->SetActive(false);
    auto* empty = bare->AddComponent<VornsPoint_Touch>();
    // Each list gets one empty reference. Neither the grade change nor the reset may fail on it,
    // and it still takes a slot in the animation list, which keeps that list's indices in line
    // with the sprites.
    empty->_sprite.emplace_back();
    empty->_tex.emplace_back();
    bare->SetActive(true);
    empty->grade_change();
    empty->color_reset();
    EXPECT_EQ(empty->p_spriteAnimations().size(), 1u);

    // An effect instantiated from the template points at its own parts (it
    // remaps its part lists and particle systems into the copied tree), so a
    // grade change colours the new parts and leaves the template's alone.
    point->_fx_color = point->_color;
    // The grade is changed on the template without calling grade_change, so the template still
    // wears the colours of entry 3. The copy takes the stored grade with it and its own call
    // applies entry 2, which lets the last checks tell the two objects apart.
    point->p_grade = VornsPoint_Touch::Grade::Grade_A;
    pf::SceneObject* copyObject = pf::Instantiate(touch);
    auto* copy = copyObject->GetComponent<VornsPoint_Touch>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->fx.Get(), point->fx.Get());
    copy->grade_change();
    EXPECT_EQ(copy->fx->Main().startColor, point->_color[2]);
    EXPECT_EQ(copy->_tex[0]->GetColor(), point->_color[2]);
    EXPECT_EQ(point->fx->Main().startColor, point->_color[3]) << "the template keeps its colours";
    EXPECT_NE(copy->p_texAnimations()[0].Get(), point->p_texAnimations()[0].Get());
    EXPECT_FALSE(point->_tex[0]->GetColor() == point->_color[2]);
}

// --- the sounds by label ---

class GachaSoundTest : public soundtest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Only the two events that the labels use are set up, so adding both counts in Sounding
        // covers every sound these tests can start.
        InitWith(Event(kGacha) + "," + Event(kItem));
        fx = pf::SceneObject::Create("Gacha_FX")->AddComponent<Gacha_FX>();
    }
    // Live instances of the event started at `second` of its timeline (the
    // effect table's entry), read before the clock moves on.
    static int StartedAt(const std::string& path, int second) {
        int count = 0;
        // The position must equal the second exactly: "start" has to stand at 41000 ms. A single
        // update of the clock before this call would move it on and the count would be 0.
        for (const soundtest::EventInstance& instance : SoundingOf(path))
            if (PositionMs(instance) == second * 1000) ++count;
        return count;
    }
    static int Sounding() { return static_cast<int>(SoundingOf(kGacha).size() + SoundingOf(kItem).size()); }

    static inline const std::string kGacha = "event:/SFX/Gacha";
    static inline const std::string kItem = "event:/SFX/Item";
    Gacha_FX* fx = nullptr;
};

TEST_F(GachaSoundTest, EachLabelPlaysItsEffectOnlyIdLogsAndOtherLabelsAreSilent) {
    // Labels match exactly, including case and spaces: "ID", "Start" and "id " start nothing. The
    // text "soundok" is what "id" writes to the log, and used as a label it neither plays nor
    // logs.
    const struct {
        const char* label;
        const std::string* path; // none: silent
        int second;
    } cases[] = {
        {"start", &kItem, 41}, {"flip", &kItem, 6},    {"id", &kGacha, 0},    {"pang", &kGacha, 2},
        {"line", &kGacha, 6},  {"pika", &kGacha, 11},  {"ID", nullptr, 0},    {"Start", nullptr, 0},
        {"", nullptr, 0},      {"soundok", nullptr, 0}, {"id ", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The sound and the log lines of the previous label are cleared first, so the count of one
        // and the log check belong to this label alone.
        manager().StopFx();
        lines.clear();
        fx->gachasound(c.label);
        if (c.path) {
            EXPECT_EQ(Sounding(), 1);
            EXPECT_EQ(StartedAt(*c.path, c.second), 1);
        } else {
            EXPECT_EQ(Sounding(), 0);
        }
        EXPECT_EQ(Logged("soundok"), std::string(c.label) == "id");
    }

    // "stop" silences every effect that plays.
    fx->gachasound("id");
    fx->gachasound("start");
    ASSERT_EQ(Sounding(), 2);
    fx->gachasound("stop");
    EXPECT_EQ(Sounding(), 0);
}

} // namespace
