// The small widget animations: the values their clips drive reach the
// widgets each frame, the fill covers the subtree it found once, and the
// warning box pulses between 0.8 and 0.86 on a 1.6 s cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/widgets/WarningNotiBoxEffect.h"
#include "battle/presentation/widgets/WidgetAnimations.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/EmptyScene.h"

namespace {

// Step for each engine frame, so times in the tests are whole numbers of frames: 0.3 s is 6 frames
// and 1.6 s is 32. The peak checks allow two of these frames of error.
constexpr float kWidgetFrame = 0.05f;

// The engine is a member, so it is already built when the constructor body starts the empty scene
// on it.
class WidgetAnimationsTest : public ::testing::Test {
protected:
    WidgetAnimationsTest() { dwtest::StartInEmptyScene(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kWidgetFrame);
    }
    pf::Engine engine;
};

TEST_F(WidgetAnimationsTest, ALabelAtAlphaZeroHidesItsTextAndKeepsItsColour) {
    pf::SceneObject* go = pf::SceneObject::Create("Caption");
    auto* label = go->AddComponent<pf::ui::Label>();
    label->SetColor(pf::Color{0.2f, 0.4f, 0.6f, 1.f});
    auto* animation = go->AddComponent<Label_Animation>();
    // Alpha passes through zero first and then returns to 0.5. Comparing the whole colour shows
    // that only the alpha is replaced and that the red, green and blue survive the invisible
    // frame.
    for (float alpha : {0.f, 0.5f}) {
        SCOPED_TRACE(alpha);
        animation->value = alpha;
        Frames(1);
        EXPECT_EQ(label->GetColor(), (pf::Color{0.2f, 0.4f, 0.6f, alpha}));
    }
}

TEST_F(WidgetAnimationsTest, TheDepthAndTheAlphaReachTheWidgetEveryFrame) {
    pf::SceneObject* go = pf::SceneObject::Create("Widget");
    auto* sprite = go->AddComponent<pf::ui::Sprite>();
    auto* depth = go->AddComponent<Depth_Animation>();
    auto* alpha = go->AddComponent<Widget_Animation>();
    depth->depth = 12;
    alpha->value = 0.25f;
    Frames(1);
    EXPECT_EQ(sprite->Depth(), 12);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.25f);
    // A second pair of values proves the copy is made on each frame and not once at the start. It
    // also covers a depth below zero and a fully transparent widget.
    depth->depth = -3;
    alpha->value = 0.f;
    Frames(1);
    EXPECT_EQ(sprite->Depth(), -3);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.f);
}

// The widgets are collected when the fill component is added, so the order of construction is the
// point here: what stands under the root before that is driven, and what comes after is not.
TEST_F(WidgetAnimationsTest, TheFillCoversTheSubtreeFoundOnceAndNotWidgetsAddedLater) {
    pf::SceneObject* root = pf::SceneObject::Create("Gauge");
    auto* own = root->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* bar = pf::CreateChild(*root, "Bar");
    auto* texture = bar->AddComponent<pf::ui::TextureWidget>();
    auto* nested = pf::CreateChild(*bar, "Inner")->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* hidden = pf::CreateChild(*root, "Hidden");
    auto* hiddenSprite = hidden->AddComponent<pf::ui::Sprite>();
    // Switched off before the fill is added, so the collection has to include inactive objects for
    // this sprite to follow.
    hidden->SetActive(false);
    auto* fill = root->AddComponent<ZuFillAmountAnimation>();
    EXPECT_TRUE(fill->isInit) << "collected at creation";

    fill->amount = 0.25f;
    Frames(1);
    // The casts give the list a single element type. It covers the root's own sprite, a child, a
    // grandchild and an inactive child.
    for (pf::ui::BasicSprite* widget : {static_cast<pf::ui::BasicSprite*>(own), static_cast<pf::ui::BasicSprite*>(texture),
                                        static_cast<pf::ui::BasicSprite*>(nested),
                                        static_cast<pf::ui::BasicSprite*>(hiddenSprite)})
        EXPECT_FLOAT_EQ(widget->FillAmount(), 0.25f) << widget->gameObject()->Name();

    auto* late = pf::CreateChild(*root, "Late")->AddComponent<pf::ui::Sprite>();
    // The new amount separates the two outcomes: the collected texture moves on from 0.25 to 0.75,
    // while the late sprite keeps its full 1 and never receives either value.
    fill->amount = 0.75f;
    Frames(1);
    EXPECT_FLOAT_EQ(texture->FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(late->FillAmount(), 1.f) << "added after the collection";
}

TEST_F(WidgetAnimationsTest, ACopiedFillFillsItsOwnSubtree) {
    RegisterBattlePresentation(); // the copy is made by the registered type
    pf::SceneObject* root = pf::SceneObject::Create("Gauge");
    auto* sprite = pf::CreateChild(*root, "Bar")->AddComponent<pf::ui::Sprite>();
    root->AddComponent<ZuFillAmountAnimation>()->amount = 0.5f;
    pf::SceneObject* copy = pf::Instantiate(root);
    // Only the copy's amount changes, and the original keeps 0.5. If the copied component still
    // held the source's widgets, its 0.2 would not reach the copied bar.
    copy->GetComponent<ZuFillAmountAnimation>()->amount = 0.2f;
    Frames(1);
    EXPECT_FLOAT_EQ(sprite->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(copy->transform()->Find("Bar")->GetComponent<pf::ui::Sprite>()->FillAmount(), 0.2f);
}

// Clips find a property by the names of its type and field, so a renamed field or a dropped
// registration shows up here as a null lookup.
TEST_F(WidgetAnimationsTest, ClipsDriveTheRegisteredProperties) {
    RegisterBattlePresentation();
    for (auto [type, property] : {std::pair{"Label_Animation", "value"}, std::pair{"Depth_Animation", "depth"},
                                  std::pair{"Widget_Animation", "value"}, std::pair{"ZuFillAmountAnimation", "amount"}})
        EXPECT_NE(pf::AnimatedProperty::Find(type, property), nullptr) << type;
    pf::SceneObject* go = pf::SceneObject::Create("Depth");
    auto* depth = static_cast<Depth_Animation*>(go->AddComponent("Depth_Animation"));
    // The component was added by its registered name, and the setter below dereferences the
    // result.
    ASSERT_NE(depth, nullptr);
    (*pf::AnimatedProperty::Find("Depth_Animation", "depth"))(*depth, 4.7f);
    // The setter takes a float while the field is whole: 4.7 is cut to 4, not rounded to 5.
    EXPECT_EQ(depth->depth, 4);
}

// Both labels exist before the effect is added, so the effect can find its parts from its first
// moment.
class WarningBoxTest : public WidgetAnimationsTest {
protected:
    WarningBoxTest() {
        go = pf::SceneObject::Create("WarningNotiBox");
        first = pf::CreateChild(*go, "Label1")->AddComponent<pf::ui::Label>();
        pf::CreateChild(*go, "Label2")->AddComponent<pf::ui::Label>();
        box = go->AddComponent<WarningNotiBoxEffect>();
    }
    // Runs before the base fixture's members go, so the box is destroyed while the engine still
    // exists.
    ~WarningBoxTest() override {
        if (go) pf::DestroyImmediate(go);
    }
    float Scale() const { return go->transform()->LocalScale().x; }
    // Runs until `seconds` from now, keeping the largest scale seen and when.
    void RunFor(float seconds, float& peak, float& peakAt) {
        peak = 0.f;
        // Adding 0.5 rounds to the nearest frame count. Without it a quotient such as 0.75 / 0.05
        // could land just under 15 and lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kWidgetFrame + 0.5f); ++i) {
            Frames(1);
            elapsed += kWidgetFrame;
            // The strict comparison keeps the first frame that reached the maximum, so a scale
            // that merely stays there does not push the time later.
            if (Scale() > peak) {
                peak = Scale();
                peakAt = elapsed;
            }
        }
    }
    // For callers that only need time to pass; elapsed still advances.
    void RunFor(float seconds) {
        float peak = 0.f, at = 0.f;
        RunFor(seconds, peak, at);
    }

    pf::SceneObject* go = nullptr;
    pf::ui::Label* first = nullptr;
    WarningNotiBoxEffect* box = nullptr;
    // Seconds since the fixture was built, summed over all runs. Peak times are therefore measured
    // from the start of the test and not from the call that found them.
    float elapsed = 0.f;
};

TEST_F(WarningBoxTest, ThePulseAlternatesPointEightAndPointEightySixOnAOnePointSixSecondCycle) {
    EXPECT_EQ(WarningNotiBoxEffect::inst(), box);
    // Fifteen frames end at 0.75 s, inside the wait that lasts from 0.3 s to 0.8 s.
    RunFor(0.75f);
    EXPECT_NEAR(Scale(), 0.8f, 1e-4f) << "shrunk in 0.3 s, then waiting 0.5 s";
    float peak = 0.f, peakAt = 0.f;
    // Goes on from 0.75 s to 1.9 s, which takes in the whole growth from 0.8 s to 1.6 s and the
    // 0.3 s shrink after it.
    RunFor(1.15f, peak, peakAt);
    EXPECT_NEAR(peak, 0.86f, 1e-4f);
    EXPECT_NEAR(peakAt, 1.6f, 2 * kWidgetFrame) << "grown by 0.3 + 0.5 + 0.8 s";
    EXPECT_NEAR(Scale(), 0.8f, 1e-4f) << "shrunk again by 1.9 s";
    // Covers 1.9 s to 3.45 s. The wait ends at 2.4 s and the growth at 3.2 s, so the second peak
    // falls inside the window.
    RunFor(1.55f, peak, peakAt);
    EXPECT_NEAR(peakAt, 3.2f, 2 * kWidgetFrame) << "the next peak one cycle later";

    box->SetNotiMapInfoLabel("Danger");
    EXPECT_EQ(first->Text(), "Danger");
}

TEST_F(WarningBoxTest, ReEnablingRestartsTheMoveTheFlagSelects) {
    // Growth runs from 0.8 s to 1.6 s, so 1.2 s is about halfway: the flag is already false and
    // the scale is above its minimum.
    RunFor(1.2f);
    ASSERT_FALSE(box->isNotiBox_Scale_Up) << "growing";
    ASSERT_GT(Scale(), 0.8f);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(box->isNotiBox_Scale_Up) << "the shrink starts again";
    // Seven frames, one more than the 0.3 s shrink needs. A growth left running beside it would
    // hold the scale above 0.8.
    RunFor(0.35f);
    EXPECT_NEAR(Scale(), 0.8f, 1e-4f) << "the growth was killed";
}

TEST_F(WarningBoxTest, ASecondBoxTakesItsOwnPartsAndPulses) {
    pf::SceneObject* other = pf::SceneObject::Create("SecondBox");
    auto* label = pf::CreateChild(*other, "Label1")->AddComponent<pf::ui::Label>();
    auto* second = other->AddComponent<WarningNotiBoxEffect>();
    // The static instance follows the box created last, while the first box still exists.
    EXPECT_EQ(WarningNotiBoxEffect::inst(), second);
    EXPECT_EQ(second->tNotiMapBox.Get(), other->transform());
    second->SetNotiMapInfoLabel("Here");
    EXPECT_EQ(label->Text(), "Here");
    // Eight frames make 0.4 s: the shrink is over and the wait before growing has not ended.
    Frames(8);
    EXPECT_NEAR(other->transform()->LocalScale().x, 0.8f, 1e-4f);
    // The fixture's destructor only removes its own box, so this one is destroyed here.
    pf::DestroyImmediate(other);
}

} // namespace
