/*
 * Drives a play-tween on a button against tweens on another object, and checks direction, trigger,
 * choice of tweens, handling of hidden targets and the finish callback. The tests call OnClick,
 * OnPress or Play directly and then Step through frames. The expected values rest on a frame of a
 * quarter second, with the first frame after a play starting the tween without moving it.
 */
#include "VisualFixture.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/PlayTween.h"
#include "platform/ui/Widget.h"

using namespace pf;
using namespace pf::ui;

namespace {

// MakeButton fills target and scale, so a test calls it before anything else. The finish count
// comes from the play-tween's callback, not from the tween's own.
class PlayTweenTest : public uivisual::VisualFixture {
protected:
    // A button object with a play-tween aimed at a panel holding a stopped
    // scale tween (1 -> 2 over half a second).
    PlayTween* MakeButton() {
        target = SceneObject::Create("Panel");
        scale = target->AddComponent<TweenScale>();
        scale->from = {1.f, 1.f, 1.f};
        scale->to = {2.f, 2.f, 2.f};
        scale->duration = 0.5f;
        scale->SetEnabled(false);
        SceneObject* button = SceneObject::Create("Button");
        auto* pt = button->AddComponent<PlayTween>();
        pt->tweenTarget = target;
        pt->onFinished.push_back(EventDelegate([this] { ++finishes; }));
        return pt;
    }
    float ScaleX() const { return target->transform()->LocalScale().x; }

    SceneObject* target = nullptr;
    TweenScale* scale = nullptr;
    int finishes = 0;
};

TEST_F(PlayTweenTest, ClickWithToggleRunsForwardThenBack) {
    PlayTween* pt = MakeButton();
    pt->playDirection = TweenDirection::Toggle;
    Step();
    pt->OnClick();
    Step(4); // start, 0.5, 1, past the end
    EXPECT_FLOAT_EQ(ScaleX(), 2.f);
    EXPECT_EQ(finishes, 1);

    pt->OnClick();
    EXPECT_EQ(scale->Direction(), TweenDirection::Reverse);
    Step(4);
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
    EXPECT_EQ(finishes, 2);

    // A second click before the end turns it around; one finish per play.
    pt->OnClick();
    // Two frames bring the scale halfway, to 1.5, before the click reverses it. The interrupted
    // run reports nothing, so the count rises from 2 to 3 and not to 4.
    Step(2);
    pt->OnClick();
    Step(3);
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
    EXPECT_EQ(finishes, 3);
}

TEST_F(PlayTweenTest, PressPlaysForwardAndReleaseBack) {
    PlayTween* pt = MakeButton();
    pt->trigger = PlayTrigger::OnPress;
    Step();
    pt->OnClick(); // not its trigger
    EXPECT_FALSE(scale->IsPlaying());
    pt->OnPress(true);
    Step(2);
    // One starting frame and one quarter second out of half a second: halfway from 1 to 2.
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
    pt->OnPress(false);
    Step(3);
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
    EXPECT_EQ(finishes, 1) << "the interrupted forward run never finished";

    // playDirection Reverse turns each play around.
    pt->playDirection = TweenDirection::Reverse;
    // Puts the tween at its end, so that a reverse play has a way to go.
    scale->SetTweenFactor(1.f);
    pt->OnPress(true);
    EXPECT_EQ(scale->Direction(), TweenDirection::Reverse);

    // A disabled play-tween ignores events.
    scale->SetEnabled(false);
    // The tween was stopped just above because the previous press left it playing; otherwise the
    // last check could not tell whether this press was ignored.
    pt->SetEnabled(false);
    pt->OnPress(true);
    EXPECT_FALSE(scale->IsPlaying());
}

TEST_F(PlayTweenTest, ChildrenGroupsAndResetOnPlay) {
    PlayTween* pt = MakeButton();
    SceneObject* child = SceneObject::Create("Child");
    child->transform()->SetParent(target->transform(), false);
    auto* childTween = child->AddComponent<TweenPosition>();
    childTween->to = {100.f, 0.f, 0.f};
    childTween->SetEnabled(false);
    auto* otherGroup = child->AddComponent<TweenAlpha>();
    otherGroup->tweenGroup = 1;
    otherGroup->SetEnabled(false);
    Step();

    pt->Play(true);
    EXPECT_FALSE(childTween->IsPlaying()) << "children only with includeChildren";
    // Lets the first play run out, so that the next one starts from a finished tween at scale 2
    // and the rewind can be seen.
    Step(5);

    pt->includeChildren = true;
    pt->resetOnPlay = true;
    pt->Play(true);
    EXPECT_TRUE(childTween->IsPlaying());
    EXPECT_FALSE(otherGroup->IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(), 1.f) << "rewound before playing";
    // The scale and position tweens count; the alpha tween is in group 1 and is left out.
    EXPECT_EQ(pt->ActiveCount(), 2);
    int before = finishes;
    // After the starting frame the child tween has covered 0.75 of its second, while the scale
    // tween is already done. The finish is reported once, when the last of them ends.
    Step(4);
    EXPECT_EQ(finishes, before) << "waits for the one-second child tween";
    Step(2);
    EXPECT_EQ(finishes, before + 1);
}

TEST_F(PlayTweenTest, HiddenTargetsAndDisableWhenFinished) {
    PlayTween* pt = MakeButton();
    Step();
    target->SetActive(false);
    pt->Play(true);
    EXPECT_FALSE(target->ActiveSelf()) << "DoNothing leaves a hidden target alone";
    EXPECT_FALSE(scale->IsPlaying());

    pt->ifDisabledOnPlay = EnableCondition::EnableThenPlay;
    // This setting stays in force for the rest of the test, including the target without tweens at
    // the end.
    pt->disableWhenFinished = DisableCondition::DisableAfterReverse;
    pt->Play(true);
    EXPECT_TRUE(target->ActiveSelf());
    Step(4);
    EXPECT_TRUE(target->ActiveSelf()) << "a forward run does not hide";
    EXPECT_EQ(finishes, 1);
    pt->Play(false);
    Step(4);
    EXPECT_FALSE(target->ActiveSelf()) << "the reverse run hides its target";
    EXPECT_EQ(finishes, 2);

    // A target without tweens is hidden at once when asked to.
    SceneObject* empty = SceneObject::Create("Empty");
    // Nothing can finish later here, so hiding happens inside Play, even though the play is
    // forward and the setting names the reverse run.
    pt->tweenTarget = empty;
    pt->Play(true);
    EXPECT_FALSE(empty->ActiveSelf());
}

TEST_F(PlayTweenTest, DestroyedPlayTweenLeavesTheTweenSafe) {
    PlayTween* pt = MakeButton();
    Step();
    pt->OnClick();
    Step();
    // The tween lives on another object and runs on to its end at 2, but the finish callback goes
    // away with the play-tween, so the count stays 0.
    Destroy(pt->gameObject());
    Step(4);
    EXPECT_FALSE(scale->IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(), 2.f);
    EXPECT_EQ(finishes, 0);
}

} // namespace
