/*
 * Runs tweens in fixed quarter-second frames and checks the factor, the value it gives the target,
 * and the finish callbacks. The first Step of a fresh run only starts it, and each later one moves
 * the factor by 0.25 divided by the duration. A run finishes when the factor goes past its end,
 * not when it reaches it, so a one-second tween needs six Steps. Most tests get a widget and its
 * TweenAlpha from MakeAlpha and read the alpha, which equals the shaped factor because it goes
 * from 0 to 1. The rest use Begin or add the components themselves.
 */
#include <cmath>
#include <functional>
#include <string>

#include "VisualFixture.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"

using namespace pf;
using namespace pf::ui;

namespace {

// Counts finishes by name, for the (target, method) and receiver forms.
class FinishProbe : public ScriptBehaviour {
public:
    void Done() { ++done; }
    int done = 0;
};

class TweenerTest : public uivisual::VisualFixture {
protected:
    TweenerTest() {
        // Ties the string "Done" to the member function, so that a delegate built from (probe,
        // "Done") and the callWhenFinished message can find it by name. gtest builds a new fixture
        // for each test, so this registration is repeated.
        TypeRegistry::Register<FinishProbe, ScriptBehaviour>("Test.FinishProbe").Method("Done", &FinishProbe::Done);
    }
    // A widget object with a TweenAlpha from 0 to 1 over one second.
    TweenAlpha* MakeAlpha(float duration = 1.f) {
        SceneObject* o = SceneObject::Create("Fade");
        // The field holds only the widget made last. A test that calls MakeAlpha several times
        // must read the earlier tweens through their own pointers.
        widget = o->AddComponent<Widget>();
        auto* tw = o->AddComponent<TweenAlpha>();
        tw->from = 0.f;
        tw->to = 1.f;
        tw->duration = duration;
        return tw;
    }
    Widget* widget = nullptr;
};

// Each tweener at the start, middle and end of a one-second run.
TEST_F(TweenerTest, EachTweenerAtStartMiddleAndEnd) {
    // One row per tween type: make adds the tween and what it acts on, read fetches the one number
    // to compare. No row sets a duration, so the expected values rely on the default of one
    // second.
    struct Case {
        const char* name;
        std::function<Tweener*(SceneObject*)> make;
        std::function<float(SceneObject*)> read;
        float start, middle, end;
    };
    Case cases[] = {
        {"alpha",
         [](SceneObject* o) {
             o->AddComponent<Widget>();
             auto* t = o->AddComponent<TweenAlpha>();
             t->from = 1.f, t->to = 0.f;
             return t;
         },
         [](SceneObject* o) { return o->GetComponent<Widget>()->Alpha(); }, 1.f, 0.5f, 0.f},
        {"color",
         [](SceneObject* o) {
             o->AddComponent<Widget>();
             auto* t = o->AddComponent<TweenColor>();
             // Only the red channel is read back, so the expected values are 0, 0.5 and 1.
             t->from = {0.f, 0.f, 0.f, 1.f}, t->to = {1.f, 0.5f, 0.f, 1.f};
             return t;
         },
         [](SceneObject* o) { return o->GetComponent<Widget>()->GetColor().r; }, 0.f, 0.5f, 1.f},
        {"scale",
         [](SceneObject* o) {
             auto* t = o->AddComponent<TweenScale>();
             t->from = {1.f, 1.f, 1.f}, t->to = {3.f, 3.f, 1.f};
             return t;
         },
         [](SceneObject* o) { return o->transform()->LocalScale().x; }, 1.f, 2.f, 3.f},
        {"position",
         [](SceneObject* o) {
             auto* t = o->AddComponent<TweenPosition>();
             t->from = {0.f, 0.f, 0.f}, t->to = {-1200.f, 10.f, 0.f};
             return t;
         },
         [](SceneObject* o) { return o->transform()->LocalPosition().x; }, 0.f, -600.f, -1200.f},
        {"rotation",
         [](SceneObject* o) {
             auto* t = o->AddComponent<TweenRotation>();
             t->from = {0.f, 0.f, 0.f}, t->to = {0.f, 0.f, 90.f};
             return t;
         },
         [](SceneObject* o) { return o->transform()->LocalEulerAngles().z; }, 0.f, 45.f, 90.f},
        {"width",
         [](SceneObject* o) {
             o->AddComponent<Widget>();
             auto* t = o->AddComponent<TweenWidth>();
             // The odd end value tests the rounding: halfway is 150.5, and the widget must be 150
             // wide. Rounding halves up would give 151 and fail.
             t->from = 100, t->to = 201;
             return t;
         },
         [](SceneObject* o) { return float(o->GetComponent<Widget>()->Width()); }, 100.f, 150.f, 201.f},
        {"height",
         [](SceneObject* o) {
             o->AddComponent<Widget>();
             auto* t = o->AddComponent<TweenHeight>();
             t->from = 40, t->to = 20;
             return t;
         },
         [](SceneObject* o) { return float(o->GetComponent<Widget>()->Height()); }, 40.f, 30.f, 20.f},
        {"transform",
         [](SceneObject* o) {
             SceneObject* a = SceneObject::Create("A");
             SceneObject* b = SceneObject::Create("B");
             // The endpoints are separate objects, and the tween reads its positions from their
             // transforms. Halfway between x = 10 and x = 30 is 20.
             a->transform()->SetPosition({10.f, 0.f, 0.f});
             b->transform()->SetPosition({30.f, 0.f, 0.f});
             b->transform()->SetLocalScale({2.f, 2.f, 2.f});
             auto* t = o->AddComponent<TweenTransform>();
             t->from = a->transform(), t->to = b->transform();
             return t;
         },
         [](SceneObject* o) { return o->transform()->Position().x; }, 10.f, 20.f, 30.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = SceneObject::Create(c.name);
        Tweener* t = c.make(o);
        Step(); // starts the run
        EXPECT_NEAR(c.read(o), c.start, 1e-3f);
        // Two quarters after the start the factor is 0.5.
        Step(2);
        EXPECT_NEAR(c.read(o), c.middle, 1e-3f);
        EXPECT_TRUE(t->Enabled());
        Step(2); // factor exactly 1: at the end, still running
        EXPECT_NEAR(c.read(o), c.end, 1e-3f);
        EXPECT_TRUE(t->IsPlaying());
        // The factor would become 1.25 here. It is held at 1, so the value stays at the end and
        // TweenFactor reads exactly 1.
        Step(); // past the end: finished
        EXPECT_NEAR(c.read(o), c.end, 1e-3f);
        EXPECT_FALSE(t->IsPlaying());
        EXPECT_FLOAT_EQ(t->TweenFactor(), 1.f);
        Destroy(o);
    }
}

TEST_F(TweenerTest, MethodsShapeTheFactor) {
    // The numbers can be checked by hand: 0.29289 is 1 - sin(45°), 0.70711 is sin(45°), and
    // 0.09085 is 0.25 - sin(90°) / (2 * pi). The two bounce values add up to 1, as one curve
    // mirrors the other about the middle.
    struct Case {
        TweenMethod method;
        float at, expected;
    } cases[] = {
        {TweenMethod::Linear, 0.5f, 0.5f},     {TweenMethod::EaseIn, 0.5f, 0.29289f},
        {TweenMethod::EaseOut, 0.5f, 0.70711f}, {TweenMethod::EaseInOut, 0.5f, 0.5f},
        {TweenMethod::EaseInOut, 0.25f, 0.09085f}, {TweenMethod::BounceIn, 0.5f, 0.76564f},
        {TweenMethod::BounceOut, 0.5f, 0.23436f},
    };
    TweenAlpha* tw = MakeAlpha();
    for (const Case& c : cases) {
        tw->method = c.method;
        // Sample applies a factor directly, with no Step and no clock, so one tween can serve all
        // rows in turn.
        tw->Sample(c.at, false);
        EXPECT_NEAR(widget->Alpha(), c.expected, 1e-4f) << int(c.method) << " at " << c.at;
        // Every method starts at 0 and ends at 1.
        tw->Sample(0.f, false);
        EXPECT_NEAR(widget->Alpha(), 0.f, 1e-4f) << int(c.method);
        tw->Sample(1.f, false);
        EXPECT_NEAR(widget->Alpha(), 1.f, 1e-4f) << int(c.method);
    }
    // The default curve is a straight line; a custom one maps the factor.
    tw->method = TweenMethod::Linear;
    // This curve maps 0..1 to 0..0.5, so even at factor 1 the alpha gets only half of the way from
    // 0 to 1.
    tw->animationCurve = AnimationCurve::Linear(0.f, 0.f, 1.f, 0.5f);
    tw->Sample(1.f, false);
    EXPECT_NEAR(widget->Alpha(), 0.5f, 1e-4f);
}

TEST_F(TweenerTest, LoopAndPingPongNeverFinish) {
    TweenAlpha* loop = MakeAlpha();
    loop->style = TweenStyle::Loop;
    Step(6); // start + 5 quarters = 1.25
    // 1.25 wraps to 0.25 and the direction stays forward.
    EXPECT_FLOAT_EQ(loop->TweenFactor(), 0.25f);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->Direction(), TweenDirection::Forward);

    // The first loop goes on running during the following steps; it has been checked already and
    // touches only its own widget.
    TweenAlpha* pp = MakeAlpha();
    pp->style = TweenStyle::PingPong;
    int finishes = 0;
    pp->AddOnFinished([&] { ++finishes; });
    Step(6);
    // 1.25 is reflected at the end: 0.25 too far gives 1 - 0.25 = 0.75, now moving back.
    EXPECT_FLOAT_EQ(pp->TweenFactor(), 0.75f);
    EXPECT_EQ(pp->Direction(), TweenDirection::Reverse);
    Step(4); // 0.75 -> -0.25 bounces to 0.25, forward again
    EXPECT_FLOAT_EQ(pp->TweenFactor(), 0.25f);
    EXPECT_EQ(pp->Direction(), TweenDirection::Forward);
    EXPECT_TRUE(pp->IsPlaying());
    // Turning round at either end is no finish, so the handler has not run.
    EXPECT_EQ(finishes, 0);

    // A reversed loop wraps too instead of running off below 0.
    TweenAlpha* back = MakeAlpha();
    back->style = TweenStyle::Loop;
    back->SetTweenFactor(0.5f);
    back->PlayReverse();
    Step(4); // start, then 0.25, 0, -0.25 -> 0.75
    EXPECT_FLOAT_EQ(back->TweenFactor(), 0.75f);
}

TEST_F(TweenerTest, PlayReverseFromTheEndAndResetToBeginning) {
    TweenAlpha* tw = MakeAlpha();
    int finishes = 0;
    tw->AddOnFinished([&] { ++finishes; });
    // One step to start and five quarters: 1.25 is past the end, so the run is over after exactly
    // these six.
    Step(6);
    ASSERT_FALSE(tw->IsPlaying());
    EXPECT_EQ(finishes, 1);

    tw->PlayReverse();
    EXPECT_TRUE(tw->IsPlaying());
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.f) << "Play applies the factor at once, time does not move";
    Step(3); // start, 0.75, 0.5
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.5f);
    Step(3); // 0.25, 0, -0.25 -> finished at 0
    EXPECT_FALSE(tw->IsPlaying());
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.f);
    EXPECT_EQ(finishes, 2);

    // Reset follows the direction: reverse rewinds to 1, forward to 0. It
    // does not start a stopped tween.
    tw->ResetToBeginning();
    EXPECT_FLOAT_EQ(tw->TweenFactor(), 1.f);
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.f);
    EXPECT_FALSE(tw->IsPlaying());
    // The direction has to change before the reset. With the tween still in reverse, the reset
    // would go to 1 again. PlayForward also starts the tween, which the reset alone does not do.
    tw->PlayForward();
    tw->ResetToBeginning();
    EXPECT_FLOAT_EQ(tw->TweenFactor(), 0.f);
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.f);
    // One step to start, then 0.25 and 0.5.
    Step(3);
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.5f);
    EXPECT_TRUE(tw->IsPlaying());
}

TEST_F(TweenerTest, ToggleTurnsAMovedTweenAround) {
    TweenAlpha* tw = MakeAlpha();
    // A new tween is enabled and would run by itself. Disabling it first shows that Toggle is what
    // starts it.
    tw->SetEnabled(false);
    tw->Toggle(); // at 0: forward
    EXPECT_EQ(tw->Direction(), TweenDirection::Forward);
    // One step to start, then 0.25 and 0.5, so the tween is halfway when it is turned round.
    Step(3);
    tw->Toggle(); // moved: back
    EXPECT_EQ(tw->Direction(), TweenDirection::Reverse);
    // The tween was still running, so it needs no new start step: 0.25, 0 and then -0.25, which
    // finishes it at 0. With a start step it would only have reached 0 and would still be playing.
    Step(3);
    EXPECT_FALSE(tw->IsPlaying());
    EXPECT_FLOAT_EQ(tw->TweenFactor(), 0.f);
}

TEST_F(TweenerTest, DelayCountsFromTheFirstUpdate) {
    TweenAlpha* tw = MakeAlpha();
    tw->delay = 0.5f;
    Step(2); // first update at 0.25 sets the start to 0.75
    EXPECT_FLOAT_EQ(tw->TweenFactor(), 0.f);
    // The clock reaches 0.75, the start time, and this update already moves by a full quarter.
    Step();
    EXPECT_FLOAT_EQ(tw->TweenFactor(), 0.25f);

    // A new run waits again; a reset also re-arms the delay.
    tw->ResetToBeginning();
    // The clock stands at 0.75. The update at 1.0 sets the new start to 1.5, and the one at 1.25
    // is still waiting.
    Step(2);
    EXPECT_FLOAT_EQ(tw->TweenFactor(), 0.f);
}

TEST_F(TweenerTest, DisablingAndEnablingStartsTheDelayAgain) {
    TweenAlpha* tw = MakeAlpha();
    tw->delay = 0.25f;
    Step(2); // the first update sets the start to 0.5; the second moves
    EXPECT_FLOAT_EQ(tw->TweenFactor(), 0.25f);
    tw->SetEnabled(false);
    // The clock goes on to 0.75 while the tween is off. The update at 1.0 then sets a new start of
    // 1.25, and the one at 1.25 moves the factor from 0.25 to 0.5.
    Step();
    tw->SetEnabled(true);
    Step();
    EXPECT_FLOAT_EQ(tw->TweenFactor(), 0.25f) << "kept its factor, waiting out the delay";
    Step();
    EXPECT_FLOAT_EQ(tw->TweenFactor(), 0.5f);
}

TEST_F(TweenerTest, UpdateTableAsksTheTableAboveToReposition) {
    SceneObject* list = SceneObject::Create("List");
    auto* table = list->AddComponent<Table>();
    SceneObject* row = SceneObject::Create("Row");
    row->transform()->SetParent(list->transform(), false);
    auto* ts = row->AddComponent<TweenScale>();
    // Clears the flag so that the checks see only what Sample does. No Step runs in this test, so
    // no frame update can change it in between.
    table->repositionNow = false;
    ts->Sample(0.5f, false);
    EXPECT_FALSE(table->repositionNow);
    ts->updateTable = true;
    ts->Sample(0.5f, false);
    EXPECT_TRUE(table->repositionNow);
}

TEST_F(TweenerTest, IgnoreTimeScaleRunsWhileTimeIsPaused) {
    TweenAlpha* unscaled = MakeAlpha();
    TweenAlpha* scaled = MakeAlpha();
    // Ignoring the time scale is the default, which is why only this tween sets the field.
    scaled->ignoreTimeScale = false;
    Time::SetTimeScale(0.f);
    // One start step and two quarters of real time bring the unscaled tween to 0.5, while scaled
    // time stands still.
    Step(3);
    EXPECT_FLOAT_EQ(unscaled->TweenFactor(), 0.5f);
    EXPECT_FLOAT_EQ(scaled->TweenFactor(), 0.f);
    Time::SetTimeScale(2.f);
    // At scale 2 a quarter-second frame counts as 0.5 s. The scaled tween has had its start step
    // during the pause, so it moves at once.
    Step();
    EXPECT_FLOAT_EQ(scaled->TweenFactor(), 0.5f);
}

TEST_F(TweenerTest, FinishListAccumulatesOrIsReplaced) {
    // At half a second each step moves the factor by 0.5: start, 0.5, 1, past the end. Step(4) is
    // therefore one complete run throughout this test.
    TweenAlpha* tw = MakeAlpha(0.5f);
    auto* probe = tw->gameObject()->AddComponent<FinishProbe>();
    std::string order;
    EventDelegate a([&] { order += "a"; });
    tw->AddOnFinished(a);
    tw->AddOnFinished(a); // the same delegate once only
    tw->AddOnFinished([&] { order += "b"; });
    tw->AddOnFinished(EventDelegate(probe, "Done"));
    // Built separately, but equal to the one above because target and method name are the same, so
    // it is not added twice. Lambdas are told apart, which is why "a" and "b" both run.
    tw->AddOnFinished(EventDelegate(probe, "Done"));
    Step(4);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(probe->done, 1);

    // The list outlives the run: played again, the same handlers run again.
    tw->ResetToBeginning();
    // Needed after the reset, which rewinds a stopped tween but leaves it stopped.
    tw->PlayForward();
    Step(4);
    EXPECT_EQ(order, "abab");
    EXPECT_EQ(probe->done, 2);

    // Replaces the whole list: "a", "b" and the probe's Done are gone, so the probe's count stays
    // at 2.
    tw->SetOnFinished([&] { order += "c"; });
    tw->ResetToBeginning();
    tw->PlayForward();
    Step(4);
    EXPECT_EQ(order, "ababc");
    EXPECT_EQ(probe->done, 2);

    // A one-shot handler runs once, then leaves the list.
    EventDelegate::Add(tw->onFinished, EventDelegate([&] { order += "1"; }), true);
    for (int run = 0; run < 2; ++run) {
        tw->ResetToBeginning();
        tw->PlayForward();
        Step(4);
    }
    // The first of the two runs adds "c1", the second only "c", to the "ababc" from before.
    EXPECT_EQ(order, "ababcc1c");
}

TEST_F(TweenerTest, FinishHandlerSeesCurrentAndMayRestartTheTween) {
    TweenAlpha* tw = MakeAlpha(0.5f);
    int runs = 0;
    Tweener* seen = nullptr;
    tw->AddOnFinished([&] {
        seen = Tweener::Current();
        // The tween is already stopped when its handlers run. That order lets a handler start it
        // again without the end of the old run stopping the new one.
        EXPECT_FALSE(tw->IsPlaying());
        // Restarts after the first and second finish only, so the third run is the last.
        if (++runs < 3) {
            tw->ResetToBeginning();
            tw->PlayForward();
        }
    });
    Step(4);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, tw);
    EXPECT_EQ(Tweener::Current(), nullptr);
    EXPECT_TRUE(tw->IsPlaying());
    // The handler's reset has put the alpha back to 0, and the new run waits for its first step.
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.f);
    Step(4);
    EXPECT_EQ(runs, 2);
    Step(4);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(tw->IsPlaying());
    Step(4);
    EXPECT_EQ(runs, 3);
}

TEST_F(TweenerTest, ReceiverGetsTheFinishMessageByName) {
    TweenAlpha* tw = MakeAlpha(0.25f);
    SceneObject* other = SceneObject::Create("Receiver");
    auto* probe = other->AddComponent<FinishProbe>();
    // The receiver is a different object from the one with the tween; its probe is found through
    // the registered name "Done".
    tw->eventReceiver = other;
    tw->callWhenFinished = "Done";
    // At a quarter second one step covers the whole run: start, 1, past the end.
    Step(3);
    EXPECT_EQ(probe->done, 1);
}

TEST_F(TweenerTest, DestroyedTargetLogsOnceAndTheRunStillFinishes) {
    TweenAlpha* tw = MakeAlpha();
    int finishes = 0;
    tw->AddOnFinished([&] { ++finishes; });
    Step(2);
    // The factor is at 0.25 here. It must go on to 1.25 without a widget, so several updates find
    // no target, yet one warning is allowed in all.
    DestroyImmediate(widget);
    Step(5);
    EXPECT_EQ(finishes, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("TweenAlpha"), std::string::npos);

    SceneObject* o = SceneObject::Create("Mover");
    SceneObject* dest = SceneObject::Create("Dest");
    auto* tt = TweenTransform::Begin(o, 1.f, dest->transform());
    Step(2);
    Destroy(dest);
    Step(5);
    EXPECT_FALSE(tt->IsPlaying());
    // The count includes the warning from the first half, so losing the destination has added just
    // one.
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenerTest, BeginTowardsReusesTheTweenOfGroupZero) {
    SceneObject* o = SceneObject::Create("Card");
    auto* w = o->AddComponent<Widget>();
    w->SetAlpha(0.8f);
    auto* grouped = o->AddComponent<TweenAlpha>();
    // A decoy: Begin must pass over a tween of another group and add its own in group 0.
    grouped->tweenGroup = 2;
    grouped->SetEnabled(false);

    TweenAlpha* tw = TweenAlpha::Begin(o, 1.f, 0.f);
    ASSERT_NE(tw, nullptr);
    EXPECT_NE(tw, grouped);
    // Begin takes the current alpha as its start. After three steps the factor is 0.5, and halfway
    // from 0.8 to 0 is 0.4.
    EXPECT_FLOAT_EQ(tw->from, 0.8f);
    EXPECT_FLOAT_EQ(tw->to, 0.f);
    EXPECT_TRUE(tw->IsPlaying());
    Step(3);
    EXPECT_NEAR(w->Alpha(), 0.4f, 1e-5f);

    // Begin again mid-run: the same component, restarted from where it is.
    tw->style = TweenStyle::PingPong;
    int finishes = 0;
    tw->AddOnFinished([&] { ++finishes; });
    TweenAlpha* again = TweenAlpha::Begin(o, 0.5f, 1.f);
    EXPECT_EQ(again, tw);
    EXPECT_EQ(again->style, TweenStyle::Once);
    EXPECT_NEAR(again->from, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(again->TweenFactor(), 0.f);
    Step(4);
    EXPECT_FLOAT_EQ(w->Alpha(), 1.f);
    EXPECT_EQ(finishes, 1) << "handlers added before Begin are kept";
    // The grouped tween and the one made by the first Begin; the second Begin has added none.
    EXPECT_EQ(o->GetComponents<TweenAlpha>().size(), 2u);
}

TEST_F(TweenerTest, ZeroDurationJumpsAndStillRunsLaterHandlers) {
    SceneObject* o = SceneObject::Create("Flash");
    o->AddComponent<Widget>();
    TweenAlpha* tw = TweenAlpha::Begin(o, 0.f, 0.3f);
    EXPECT_FLOAT_EQ(o->GetComponent<Widget>()->Alpha(), 0.3f) << "the end value is applied at once";
    int finishes = 0;
    // Added after the value has already jumped. The finish itself waits for the next Step, so a
    // handler set right after Begin is still called.
    tw->SetOnFinished([&] { ++finishes; });
    Step();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(tw->IsPlaying());

    // A zero-length reverse run ends at its start, not at 1.
    tw->PlayReverse();
    Step();
    EXPECT_FLOAT_EQ(tw->TweenFactor(), 0.f);
    EXPECT_FLOAT_EQ(o->GetComponent<Widget>()->Alpha(), tw->from);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenerTest, FallbackTargetsAndHeadlessView) {
    // No rect on the object itself: the first rect below it.
    SceneObject* parent = SceneObject::Create("Group");
    SceneObject* child = SceneObject::Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    auto* w = child->AddComponent<Widget>();
    // The parent has no widget, so the tween sits on the parent but reads and changes the alpha of
    // the child.
    TweenAlpha* tw = TweenAlpha::Begin(parent, 1.f, 0.f);
    Step(3);
    EXPECT_FLOAT_EQ(w->Alpha(), 0.5f);
    std::string view = HeadlessView::Render();
    EXPECT_NE(view.find("TweenAlpha playing factor 0.5"), std::string::npos) << view;
    // 0.75, 1 and then past the end. Finishing also disables the component, which the rendered
    // text shows as "(disabled)".
    Step(3);
    view = HeadlessView::Render();
    EXPECT_NE(view.find("TweenAlpha(disabled) stopped factor 1"), std::string::npos) << view;
    EXPECT_FALSE(tw->IsPlaying());
}

TEST_F(TweenerTest, ClonedTweenKeepsSettingsAndRemapsReceiver) {
    TweenAlpha* tw = MakeAlpha(2.f);
    tw->style = TweenStyle::PingPong;
    tw->delay = 0.5f;
    // Points at the tween's own object, so the copy's receiver must be the copy and not the object
    // it was cloned from.
    tw->eventReceiver = tw->gameObject();
    SceneObject* copy = Instantiate(tw->gameObject());
    auto* cloned = copy->GetComponent<TweenAlpha>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->style, TweenStyle::PingPong);
    EXPECT_FLOAT_EQ(cloned->delay, 0.5f);
    EXPECT_FLOAT_EQ(cloned->duration, 2.f);
    EXPECT_EQ(cloned->eventReceiver.Get(), copy);
}

} // namespace
