/*
 * Checks EffectControl's static helpers against a stepped engine: tweens, sprite animations,
 * object setup, and small number and random functions. The tween tests call a Play_ helper on one
 * scene object, read what the call itself changed, then step the engine by hand and read the end
 * state from the widget, the transform or the returned tween. Finish calls travel by method name
 * to a separate receiver that only counts them. Time, type registration and the log echo are
 * shared static state, so the fixture sets them up before it creates objects. The number tests
 * need no engine and stand outside the fixture.
 */
#include "ui/popup/EffectControl.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiTypes.h"

namespace {

// Ten steps make one second. A tween's first step only records its start, so 0.5 s needs about six
// steps; the frame counts below stay clearly short of or past such a limit instead of landing on
// it.
constexpr float kFrame = 0.1f;

// Target for finish calls. It keeps two counters so that a test can tell which named method ran,
// not just that one did.
class Receiver : public pf::ScriptBehaviour {
public:
    void Done() { ++done; }
    void Other() { ++other; }
    int done = 0;
    int other = 0;
};

class EffectControlTest : public ::testing::Test {
protected:
    // The order matters: the clock is reset and made manual before anything can run on it, and
    // Receiver's methods are registered under the strings the tests pass, so "Done" and "Other"
    // can be found by name.
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::ui::RegisterUiTypes();
        pf::TypeRegistry::Register<Receiver>("effectcontroltest.Receiver")
            .Method("Done", &Receiver::Done)
            .Method("Other", &Receiver::Other);
        go = pf::SceneObject::Create("Fx");
        // The receiver sits on its own object, so hiding or showing the object under test leaves
        // it alone.
        receiver = pf::SceneObject::Create("Owner")->AddComponent<Receiver>();
    }
    void TearDown() override { pf::Time::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    // Declared as a member, so it exists before SetUp creates the scene objects. The pointers
    // below are plain references that the fixture does not delete.
    pf::Engine engine;
    pf::SceneObject* go = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(EffectControlTest, ATweenActivatesItsObjectReachesItsEndAndCallsTheNamedMethodOnceAtTheEnd) {
    auto* sprite = go->AddComponent<pf::ui::Sprite>();
    go->SetActive(false);
    auto* tween = EffectControl::Play_Alpha(go, 0.5f, 0.f, EffectControl::Style::Once, receiver, "Done");
    ASSERT_NE(tween, nullptr);
    EXPECT_TRUE(go->ActiveSelf());
    // Three steps are at most 0.3 s of the 0.5 s run. The next five bring the total to 0.8 s, past
    // the end, and the last five would expose a finish call that repeats.
    Frames(3);
    EXPECT_EQ(receiver->done, 0) << "not before the end";
    Frames(5);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.f);
    EXPECT_EQ(receiver->done, 1);
    Frames(5);
    EXPECT_EQ(receiver->done, 1) << "once";
}

// All calls act on one object and the counters are not reset, so each count includes the earlier
// runs: other stays at 1 throughout, while done goes 1, 2, 2.
TEST_F(EffectControlTest, ANamedMethodReplacesTheFinishListAndNoNameKeepsIt) {
    go->AddComponent<pf::ui::Sprite>();
    EffectControl::Play_Scale(go, 0.2f, 50.f, EffectControl::Style::Once, receiver, "Other");
    Frames(5);
    EffectControl::Play_Scale(go, 0.2f, 80.f, EffectControl::Style::Once, receiver, "Done");
    Frames(5);
    EXPECT_EQ(receiver->other, 1) << "the first call ran only for its own tween";
    EXPECT_EQ(receiver->done, 1);
    // Relies on the default style, target and name. The finish call set by the previous Play_Scale
    // is still in place, which takes done from 1 to 2.
    EffectControl::Play_Scale(go, 0.2f, 100.f);
    Frames(5);
    EXPECT_EQ(receiver->done, 2) << "without a name the tween keeps its finish call";
    EXPECT_EQ(receiver->other, 1);

    // A name without a target clears the list: no earlier call runs.
    EffectControl::Play_Scale(go, 0.2f, 60.f, EffectControl::Style::Once, nullptr, "Done");
    Frames(5);
    EXPECT_EQ(receiver->done, 2);
}

TEST_F(EffectControlTest, ScaleFormsStartAndEndOnXAndYWithZeroDepth) {
    // With one value per end the numbers are percentages: 200 becomes a scale of 2 and 50 becomes
    // 0.5.
    EffectControl::Play_Scale_From_To(go, 0.4f, 200.f, 50.f);
    EXPECT_EQ(go->transform()->LocalScale(), (pf::Vector3{2.f, 2.f, 0.f})) << "the start value at once";
    Frames(6);
    EXPECT_EQ(go->transform()->LocalScale(), (pf::Vector3{0.5f, 0.5f, 0.f}));

    // With separate x and y values the numbers are plain scale factors, ordered from x, from y, to
    // x, to y. The same 1 that would mean one percent in the shorter form is full size here.
    EffectControl::Play_Scale_From_To(go, 0.4f, 1.f, 3.f, 2.f, 4.f);
    EXPECT_EQ(go->transform()->LocalScale(), (pf::Vector3{1.f, 3.f, 0.f}));
    Frames(6);
    EXPECT_EQ(go->transform()->LocalScale(), (pf::Vector3{2.f, 4.f, 0.f}));

    // Repeating styles do not settle on an end value, so the tween's fields are read without
    // stepping. The start (2, 4, 0) is the scale left by the run above.
    auto* tween = EffectControl::Play_Scale(go, 0.4f, 150.f, EffectControl::Style::PingPong);
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->style, EffectControl::Style::PingPong);
    EXPECT_EQ(tween->to, (pf::Vector3{1.5f, 1.5f, 0.f}));
    EXPECT_EQ(tween->from, (pf::Vector3{2.f, 4.f, 0.f})) << "from the current scale";
    tween = EffectControl::Play_Scale(go, 0.4f, 3.f, 5.f, EffectControl::Style::Loop);
    EXPECT_EQ(tween->style, EffectControl::Style::Loop);
    EXPECT_EQ(tween->to, (pf::Vector3{3.f, 5.f, 0.f}));
}

TEST_F(EffectControlTest, AlphaFromToRestartsARunningTweenFromItsStartOnEveryWidget) {
    auto* label = go->AddComponent<pf::ui::Label>();
    EffectControl::Play_Alpha_From_To(go, 1.f, 1.f, 0.f);
    // One step records the start and five advance the 1 s run, so alpha is near the middle. The
    // wide 0.2 to 0.8 window only makes sure that the restart below interrupts a tween in
    // progress.
    Frames(6);
    ASSERT_LT(label->Alpha(), 0.8f);
    ASSERT_GT(label->Alpha(), 0.2f);

    auto* tween = EffectControl::Play_Alpha_From_To(go, 1.f, 0.9f, 0.1f, EffectControl::Style::Once, receiver, "Done");
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(label->Alpha(), 0.9f) << "starts over from fromAlpha at once";
    EXPECT_FLOAT_EQ(tween->from, 0.9f);
    EXPECT_TRUE(tween->Enabled());
    Frames(1);
    EXPECT_NEAR(label->Alpha(), 0.9f, 1e-4f) << "the run's first step only records its start";
    // Twelve steps since the restart: one to record the start, ten for the 1 s run and one to
    // spare.
    Frames(11);
    EXPECT_FLOAT_EQ(label->Alpha(), 0.1f);
    EXPECT_EQ(receiver->done, 1);

    // A curve shapes the run: a flat curve at 0 keeps the start value.
    pf::AnimationCurve flat;
    flat.AddKey(0.f, 0.f);
    flat.AddKey(1.f, 0.f);
    // The curve gives 0 at both keys, so progress along the run stays 0 and alpha stays at 0.7.
    // After three steps of a 0.5 s run, an even fade would already have moved away from it.
    EffectControl::Play_Alpha_From_To(go, 0.5f, 0.7f, 0.f, EffectControl::Style::Once, nullptr, {}, &flat);
    Frames(3);
    EXPECT_NEAR(label->Alpha(), 0.7f, 1e-4f);
}

// No frame is stepped, so the start values must be written by the calls themselves. With the label
// above, this covers three kinds of widget.
TEST_F(EffectControlTest, FromToStartsOnTheSpriteAndTextureWidgetEach) {
    auto* sprite = go->AddComponent<pf::ui::Sprite>();
    auto* other = pf::SceneObject::Create("Tex");
    auto* texture = other->AddComponent<pf::ui::TextureWidget>();
    EffectControl::Play_Alpha_From_To(go, 1.f, 0.25f, 1.f);
    EffectControl::Play_Alpha_From_To(other, 1.f, 0.5f, 1.f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(texture->Alpha(), 0.5f);
}

TEST_F(EffectControlTest, SizeColorPositionAndRotationReachTheirEnds) {
    auto* sprite = go->AddComponent<pf::ui::Sprite>();
    // The size differs from both start values, 40 and 20, so the checks right after the calls
    // cannot pass by accident.
    sprite->SetDimensions(10, 10);
    EffectControl::Play_Size_Width_From_To(go, 0.3f, 40, 100);
    EXPECT_EQ(sprite->Width(), 40);
    EffectControl::Play_Size_Height_From_To(go, 0.3f, 20, 60);
    EXPECT_EQ(sprite->Height(), 20);
    const pf::Color red{1.f, 0.f, 0.f, 1.f};
    const pf::Color blue{0.f, 0.f, 1.f, 1.f};
    EffectControl::Play_Color_From_To(go, 0.3f, red, blue);
    EXPECT_EQ(sprite->GetColor(), red);
    EffectControl::Play_LocalPosition_From_To(go, 0.3f, {5.f, 6.f, 0.f}, {50.f, 60.f, 0.f});
    EXPECT_EQ(go->transform()->LocalPosition(), (pf::Vector3{5.f, 6.f, 0.f}));
    // Width, height, colour and position run together on one object for 0.3 s each. Five steps
    // cover the recording step, three moving steps and one spare, and no tween may disturb
    // another.
    Frames(5);
    EXPECT_EQ(sprite->Width(), 100);
    EXPECT_EQ(sprite->Height(), 60);
    EXPECT_EQ(sprite->GetColor(), blue);
    EXPECT_EQ(go->transform()->LocalPosition(), (pf::Vector3{50.f, 60.f, 0.f}));

    // These forms take only an end value, so they set out from where the previous runs stopped,
    // for example from (50, 60, 0) to (-4, 2, 0).
    EffectControl::Play_Position(go, 0.3f, {-4.f, 2.f, 0.f});
    EffectControl::Play_Color(go, 0.3f, red);
    const pf::Quaternion turn = pf::Quaternion::Euler(0.f, 0.f, 90.f);
    EffectControl::Play_Rotation(go, 0.3f, turn);
    Frames(5);
    EXPECT_EQ(go->transform()->LocalPosition(), (pf::Vector3{-4.f, 2.f, 0.f}));
    EXPECT_EQ(sprite->GetColor(), red);
    // The angle is read back from a quaternion, so it is compared with a tolerance instead of
    // exactly.
    EXPECT_NEAR(go->transform()->LocalEulerAngles().z, 90.f, 1e-3f);
}

TEST_F(EffectControlTest, SizeTweensNeedASpriteAndNoObjectIsRefused) {
    // A label is a widget but not a sprite, so the size tweens must return null even though the
    // object itself is valid.
    go->AddComponent<pf::ui::Label>();
    EXPECT_EQ(EffectControl::Play_Size_Width_From_To(go, 0.3f, 40, 100), nullptr);
    EXPECT_EQ(EffectControl::Play_Size_Height_From_To(go, 0.3f, 40, 100), nullptr);
    EXPECT_EQ(EffectControl::Play_Alpha(nullptr, 0.3f, 1.f), nullptr);
    EXPECT_EQ(EffectControl::Play_Rotation(nullptr, 0.3f, pf::Quaternion::identity), nullptr);
    // These three return nothing to compare; getting past them without a crash is the check.
    EffectControl::Init_Obj_Before_Play(nullptr, 0, 0);
    EffectControl::Change_Sprite(nullptr, "a");
    EffectControl::Text_Effect(nullptr, 1.f);
    EXPECT_EQ(EffectControl::Play_UISprite_Animation(nullptr, "fx_", 10, false, false, false), nullptr);
}

TEST_F(EffectControlTest, InitBeforePlayHidesResetsAndSizesOrMakesPixelPerfect) {
    auto* atlas = pf::SceneObject::Create("Atlas")->AddComponent<pf::ui::Atlas>();
    atlas->AddSprite(pf::ui::SpriteData{"icon", 0, 0, 64, 32});
    auto* sprite = go->AddComponent<pf::ui::Sprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("icon");
    sprite->SetDimensions(10, 10);
    // Alpha, the enabled flag, position and rotation all start away from their reset values, so
    // each expectation below proves that the call changed something.
    sprite->SetAlpha(0.2f);
    sprite->SetEnabled(false);
    go->transform()->SetLocalPosition({9.f, 9.f, 9.f});
    go->transform()->SetLocalRotation(pf::Quaternion::Euler(0.f, 0.f, 30.f));

    EffectControl::Init_Obj_Before_Play(go, 0, 0);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(go->transform()->LocalPosition(), (pf::Vector3{1.f, 1.f, 1.f}));
    // The kit's pixel-perfect, run after the scale was set, gives depth 1.
    EXPECT_EQ(go->transform()->LocalScale(), (pf::Vector3{1.f, 1.f, 1.f}));
    EXPECT_NEAR(go->transform()->LocalEulerAngles().z, 0.f, 1e-4f);
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1.f);
    EXPECT_EQ(sprite->Width(), 64) << "pixel-perfect when both sizes are 0";
    EXPECT_EQ(sprite->Height(), 32);

    // A single non-zero size is enough to leave the pixel-perfect path: the height becomes exactly
    // 20, and the depth of the scale stays 0 because the step that made it 1 no longer runs.
    EffectControl::Init_Obj_Before_Play(go, 0, 20);
    EXPECT_LT(sprite->Width(), 64) << "one size given: sized, not pixel-perfect";
    EXPECT_EQ(sprite->Height(), 20);
    EXPECT_EQ(go->transform()->LocalScale(), (pf::Vector3{1.f, 1.f, 0.f}));

    struct Case {
        float sx, sy;
        pf::Vector3 scale;
    };
    // Only a scale of 0 on both axes is replaced by 1. A single 0 is kept, so (2, 0) gives a scale
    // of (2, 0, 0).
    for (const Case c : {Case{0.f, 0.f, {1.f, 1.f, 0.f}}, Case{2.f, 0.f, {2.f, 0.f, 0.f}}, Case{3.f, 4.f, {3.f, 4.f, 0.f}}}) {
        EffectControl::Init_Obj_Before_Play(go, 7.f, -8.f, c.sx, c.sy, 30, 40);
        EXPECT_EQ(go->transform()->LocalPosition(), (pf::Vector3{7.f, -8.f, 0.f}));
        EXPECT_EQ(go->transform()->LocalScale(), c.scale);
        EXPECT_EQ(sprite->Width(), 30);
        EXPECT_EQ(sprite->Height(), 40);
    }
}

TEST_F(EffectControlTest, ASpriteAnimationThatDoesNotLoopHidesItsObjectOrReturnsToItsFirstFrame) {
    auto* atlas = pf::SceneObject::Create("Atlas")->AddComponent<pf::ui::Atlas>();
    // The sprite "other" lacks the "fx_" prefix, so it must not become a frame; the animation has
    // three frames and ends on fx_2.
    for (const char* name : {"fx_0", "fx_1", "fx_2", "other"}) atlas->AddSprite(pf::ui::SpriteData{name, 0, 0, 8, 8});
    auto* sprite = go->AddComponent<pf::ui::Sprite>();
    sprite->SetAtlas(atlas);
    go->SetActive(false);

    struct Case {
        bool endActive, returnAfter, activeAtEnd;
        std::string lastFrame;
    };
    // The fields are endActive, returnAfter, the expected active state and the expected last
    // sprite. The second case shows that returnAfter has no effect when the object is hidden at
    // the end: the sprite stays on fx_2.
    for (const Case& c : {Case{false, false, false, "fx_2"}, Case{false, true, false, "fx_2"},
                         Case{true, false, true, "fx_2"}, Case{true, true, true, "fx_0"}}) {
        SCOPED_TRACE(std::to_string(c.endActive) + std::to_string(c.returnAfter));
        auto* animation = EffectControl::Play_UISprite_Animation(go, "fx_", 10, false, c.endActive, c.returnAfter);
        ASSERT_NE(animation, nullptr);
        EXPECT_TRUE(go->ActiveSelf());
        EXPECT_EQ(animation->FramesPerSecond(), 10);
        EXPECT_FALSE(animation->Loop());
        EXPECT_EQ(sprite->SpriteName(), "fx_0") << "every call starts from the first frame";
        // At 10 frames per second each step is worth one sprite, so eight steps run well past the
        // three frames.
        Frames(8);
        EXPECT_EQ(go->ActiveSelf(), c.activeAtEnd);
        EXPECT_EQ(sprite->SpriteName(), c.lastFrame);
    }

    // endActive is false here, which would hide the object at an end. It is still active after
    // eight steps because a loop does not reach one.
    auto* looping = EffectControl::Play_UISprite_Animation(go, "fx_", 10, true, false, false);
    Frames(8);
    EXPECT_TRUE(go->ActiveSelf()) << "a loop never ends";
    EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(EffectControlTest, ChangeSpriteAndTextureActivateAndSwap) {
    auto* sprite = go->AddComponent<pf::ui::Sprite>();
    go->SetActive(false);
    EffectControl::Change_Sprite(go, "icon_b");
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(sprite->SpriteName(), "icon_b");

    auto* other = pf::SceneObject::Create("Tex");
    auto* widget = other->AddComponent<pf::ui::TextureWidget>();
    other->SetActive(false);
    pf::Texture* texture = pf::Texture2D::Create(16, 16);
    EffectControl::Change_Texture(other, texture);
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_EQ(widget->MainTexture(), texture);
}

TEST_F(EffectControlTest, TextEffectPopsTheLabelTo140PercentAndBackTo1) {
    auto* label = go->AddComponent<pf::ui::Label>();
    go->SetActive(false);
    // Takes the label itself, not its object, and must activate the object that carries it.
    EffectControl::Text_Effect(label, 0.5f);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(go->transform()->LocalScale(), (pf::Vector3{1.4f, 1.4f, 0.f}));
    Frames(2);
    const float mid = go->transform()->LocalScale().x;
    EXPECT_LT(mid, 1.4f);
    EXPECT_GT(mid, 1.f);
    Frames(5);
    // The depth ends at 1, although it was 0 when the pop began; the comparison covers all three
    // axes.
    EXPECT_EQ(go->transform()->LocalScale(), (pf::Vector3{1.f, 1.f, 1.f}));
}

TEST(EffectControlNumbers, DigitCountsAtEachPowerOfTenAndNegativesGiveOne) {
    struct Case {
        int numb, digits;
    };
    // Pairs such as 9 and 10 or 99 and 100 sit on both sides of a digit change. INT_MAX is there
    // because the next power of ten after 1000000000 does not fit an int, and INT_MIN because it
    // cannot be negated as one.
    for (const Case c : {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{99, 2}, Case{100, 3}, Case{999999999, 9},
                         Case{1000000000, 10}, Case{INT_MAX, 10}, Case{-1, 1}, Case{-100, 1}, Case{INT_MIN, 1}}) {
        EXPECT_EQ(EffectControl::GetNumbLength(c.numb), c.digits) << c.numb;
    }
}

TEST(EffectControlNumbers, RandomIntegersIncludeBothEndsAndCountsStopBelowTheCount) {
    std::set<int> range;
    std::set<int> reversed;
    std::set<int> counted;
    std::set<bool> halves;
    // With even draws, the chance that 400 rounds miss one of four values is about 4 * 0.75^400,
    // far too small to matter, so the sets can be compared exactly.
    for (int i = 0; i < 400; ++i) {
        range.insert(EffectControl::Random(3, 5));
        reversed.insert(EffectControl::Random(5, 3));
        // One argument is a count, not an upper end: 4 gives 0 to 3, while the pair (3, 5)
        // includes 5 and may be given in either order.
        counted.insert(EffectControl::Random(4));
        halves.insert(EffectControl::RandomHalf());
        const float f = EffectControl::Random(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(range, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(reversed, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(counted, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(halves, (std::set<bool>{false, true}));
    // A count of 1 leaves only 0 to choose, and counts of 0 or less also give 0.
    for (int count : {1, 0, -3}) EXPECT_EQ(EffectControl::Random(count), 0) << count;
    EXPECT_EQ(EffectControl::Random(7, 7), 7);
}

} // namespace
