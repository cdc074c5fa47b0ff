/*
 * Tests the studio button from the touch to its callbacks: the press tweens that shrink and darken
 * it, the choice of the notification that fires it, and its grey and blocked states. A firing
 * button plays a sound, runs its own callbacks in order and then reports to one handler shared by
 * all buttons. While this goes on, a static marks the button being clicked, and clicks on others
 * are ignored. The fixture resets these statics and the stored preferences around each test and
 * records sounds and callbacks in one journal.
 */
#include "ui/studio/OvikTweenButton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/InputFixture.h"
#include "ui/base/UiSound.h"

namespace {

using pf::Input;

constexpr pf::Color kWhite{1.f, 1.f, 1.f, 1.f};
// A press subtracts 0.25 from red, green and blue and leaves alpha alone, so white becomes 0.75.
constexpr pf::Color kPressedWhite{0.75f, 0.75f, 0.75f, 1.f};

// Compares with a tolerance because the colours come out of tweens, and names the widget in the
// trace, since many calls share these lines.
void ExpectColor(pf::Color actual, pf::Color expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Studio buttons of 100 x 100 seen by the fixture's UI camera; each carries
// a label child with an outline, an icon sprite, a "NewBadge" sprite and a
// hidden sprite. Each is created as a template's root is: its object
// activated with the children below it, after the component was added.
class OvikTweenButtonTest : public uiinput::InputFixture {
protected:
    OvikTweenButtonTest() {
        // The touch-down setting is kept in the preferences, so a stored value would change which
        // notification fires in the other tests.
        pf::PlayerPrefs::Reset();
        OvikTweenButton::ResetForTests();
        dw::SetUiSoundPlayerForTests(
            [this](ZuE_SOUND_FX_TYPE s) { journal.push_back("sound " + std::to_string(int(s))); });
        panel = MakePanel("Panel", 1);
    }
    ~OvikTweenButtonTest() override {
        dw::SetUiSoundPlayerForTests({});
        OvikTweenButton::ResetForTests();
        pf::PlayerPrefs::Reset();
    }

    // The widgets of one button, handed back so that a test can look at them without searching the
    // tree.
    struct Parts {
        pf::ui::Sprite* own = nullptr;
        pf::ui::Label* label = nullptr;
        pf::ui::Sprite* icon = nullptr;
        pf::ui::Sprite* badge = nullptr;
        pf::ui::Sprite* hidden = nullptr;
    };
    template <class B = OvikTweenButton>
    B* MakeButton(const char* name, float x, Parts* parts = nullptr, bool enableTween = true,
                  pf::Vector3 scale = pf::Vector3::one) {
        auto* own = MakeHit<pf::ui::Sprite>(name, panel->gameObject(), x, 0, 1);
        pf::SceneObject* go = own->gameObject();
        auto* label = Child<pf::ui::Label>(go, "Label");
        // Not white, so that subtracting can be told from scaling: 0.5 - 0.25 gives 0.25, whereas
        // 0.5 * 0.75 would give 0.375.
        label->SetColor(pf::Color{1.f, 0.5f, 0.5f, 1.f});
        label->SetEffectStyle(pf::ui::LabelEffect::Outline);
        auto* icon = Child<pf::ui::Sprite>(go, "Icon");
        // The odd capitals are deliberate input: the search for "new" must ignore case.
        auto* badge = Child<pf::ui::Sprite>(go, "IconNeWBadge");
        auto* hidden = Child<pf::ui::Sprite>(go, "Hidden");
        hidden->gameObject()->SetActive(false);
        if (parts) *parts = Parts{own, label, icon, badge, hidden};
        // Built inactive so the flags are set before creation runs.
        go->SetActive(false);
        // The scale has to be set before activation too, as the press tween takes its rest size
        // from the object when it is built.
        go->transform()->SetLocalScale(scale);
        B* button = go->AddComponent<B>();
        button->enableTween = enableTween;
        go->SetActive(true);
        return button;
    }
    template <class W>
    static W* Child(pf::SceneObject* parent, const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o->AddComponent<W>();
    }
    // The journal is held by reference and must outlive the button's clicks; the text is copied
    // into the callback.
    static void Record(OvikTweenButton* button, std::vector<std::string>& journal, const std::string& what) {
        button->AddClickCallback(pf::ui::EventDelegate([&journal, what] { journal.push_back(what); }));
    }

    // Moves and presses in the same frame and keeps the button held, so a test can look at the
    // pressed look or drag before Up.
    void Down(float x) {
        Input::Driver().MovePointer(Screen(x, 0));
        Input::Driver().PressMouseButton(0);
        Step();
    }
    // Releases wherever the pointer is now, which lets a test end a press outside the button.
    void Up() {
        Input::Driver().ReleaseMouseButton(0);
        Step();
    }
    void Tap(float x) {
        Down(x);
        Up();
    }

    pf::ui::Panel* panel = nullptr;
    std::vector<std::string> journal;
};

// The press is relative to what the button had before: scale 2 shrinks to 1.96, and the release
// must bring back 2 and the label's own colour, not 1 and white.
TEST_F(OvikTweenButtonTest, WhilePressedTheButtonShrinksAndItsWidgetsDarkenExceptNewOnes) {
    Parts p;
    OvikTweenButton* button = MakeButton("Btn", 0, &p, true, pf::Vector3(2.f, 2.f, 2.f));
    Down(0);
    Step(2); // the press tweens take 0.001 s; their first update only starts them
    EXPECT_NEAR(button->transform()->LocalScale().x, 1.96f, 1e-4f);
    ExpectColor(p.own->GetColor(), kPressedWhite, "own sprite");
    ExpectColor(p.icon->GetColor(), kPressedWhite, "icon");
    ExpectColor(p.label->GetColor(), pf::Color{0.75f, 0.25f, 0.25f, 1.f}, "a label darkens like any child");
    ExpectColor(p.badge->GetColor(), kWhite, "a name holding \"new\" in any case keeps its colour");
    // The tweens are added when the button is created, at which time this child was inactive.
    EXPECT_EQ(p.hidden->GetComponent<pf::ui::TweenColor>(), nullptr) << "a hidden child gets no tween";
    EXPECT_NE(p.icon->GetComponent<pf::ui::TweenColor>(), nullptr);
    Up();
    Step(2);
    EXPECT_NEAR(button->transform()->LocalScale().x, 2.f, 1e-4f);
    ExpectColor(p.own->GetColor(), kWhite, "own sprite after release");
    ExpectColor(p.label->GetColor(), pf::Color{1.f, 0.5f, 0.5f, 1.f}, "label after release");
}

// Fixes the order of a tap on a plain button: sound, callbacks in the order they were added, then
// the shared handler. Afterwards neither the static nor the button's state may still say that a
// click is running.
TEST_F(OvikTweenButtonTest, APlainButtonFiresOnReleaseInsideSoundCallbacksThenHandler) {
    OvikTweenButton* button = MakeButton("Btn", 0);
    Record(button, journal, "first");
    Record(button, journal, "second");
    OvikTweenButton* reported = nullptr;
    OvikTweenButton::handler().Add([&](OvikTweenButton* b) {
        reported = b;
        journal.push_back("handler");
    });
    Tap(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"sound 2", "first", "second", "handler"}));
    EXPECT_EQ(reported, button);
    EXPECT_EQ(OvikTweenButton::current(), nullptr);
    EXPECT_EQ(button->state, OvikTweenButton::BtnState::NONE);

    journal.clear();
    Down(0);
    Input::Driver().MovePointer(Screen(300, 0)); // off the button
    // The camera needs a frame to notice that the pointer has left before the button is released.
    Step();
    Up();
    EXPECT_TRUE(journal.empty()) << "a release outside does not fire";

    button->enabledFx = false;
    Tap(0);
    // The first entry is now the first callback, where the sound stood before.
    EXPECT_EQ(journal.front(), "first") << "no sound without enabledFx";
}

// Which notification fires: release inside for a plain button, the kit's
// click for a strict one and for one with the drag relay (no scroll view
// above, so it counts as draggable). After a drag the kit sends no click.
TEST_F(OvikTweenButtonTest, PlainStrictAndDraggableButtonsFireOnceATapAndOnlyPlainOnesAfterADrag) {
    // The expected number of callbacks for a tap and for a press that moves before it is released.
    // A plain button goes by the release alone, so it still fires after a drag.
    struct Case {
        const char* kind;
        int tap;
        int afterDrag;
    };
    for (const Case c : {Case{"plain", 1, 1}, Case{"strict", 1, 0}, Case{"drag relay", 1, 0}}) {
        SCOPED_TRACE(c.kind);
        OvikTweenButton* button = MakeButton("Btn", 0);
        if (std::string(c.kind) == "strict") button->isStrictButton = true;
        if (std::string(c.kind) == "drag relay") button->gameObject()->AddComponent<pf::ui::DragScrollView>();
        int fired = 0;
        button->AddClickCallback(pf::ui::EventDelegate([&] { ++fired; }));
        Tap(0);
        EXPECT_EQ(fired, c.tap);
        fired = 0;
        Down(0);
        // The button reaches 50 to either side, so at 45 the release is still inside it.
        Input::Driver().MovePointer(Screen(45, 0)); // beyond the click threshold, still on the button
        Step();
        Up();
        EXPECT_EQ(fired, c.afterDrag);
        // Removed at once, because the next round puts its button in the same place and must be
        // the one that is hit.
        pf::DestroyImmediate(button->gameObject());
    }
}

// Firing on touch down needs both the user's setting and the button's optionActive. Each is
// switched by itself here, and with either one off the press alone fires nothing.
TEST_F(OvikTweenButtonTest, WithTheTriggerSettingOnAnOptionButtonFiresOnTouchDown) {
    OvikTweenButton* button = MakeButton("Btn", 0);
    int fired = 0;
    button->AddClickCallback(pf::ui::EventDelegate([&] { ++fired; }));
    button->optionActive = true;
    Down(0);
    EXPECT_EQ(fired, 0) << "the setting is off unless stored";
    Up();
    // The release above fired as on a plain button; the count is cleared so that the next one
    // belongs to the press.
    fired = 0;
    ZuUserConfig::Instance().SetIngameButtonTrigger(true);
    Down(0);
    EXPECT_EQ(fired, 1);
    Up();
    button->optionActive = false;
    fired = 0;
    Down(0);
    EXPECT_EQ(fired, 0) << "only optionActive buttons follow the setting";
    Up();
}

// While A's callback runs, B ignores a click as well as a press and release, so the journal holds
// neither B's sound nor its callback. The block ends with A's click: the same OnClick then goes
// through.
TEST_F(OvikTweenButtonTest, AClickInsideAClickIsIgnoredAndTheSameCallWorksAfterwards) {
    OvikTweenButton* a = MakeButton("A", 0);
    OvikTweenButton* b = MakeButton("B", 200);
    // Strict, so that calling OnClick directly is what fires it.
    b->isStrictButton = true;
    Record(b, journal, "b");
    a->AddClickCallback(pf::ui::EventDelegate([&] {
        journal.push_back("a");
        b->OnClick();
        b->OnPress(true);
        b->OnPress(false);
    }));
    Tap(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"sound 2", "a"}));
    journal.clear();
    b->OnClick();
    EXPECT_EQ(journal, (std::vector<std::string>{"sound 2", "b"}));
}

// The mark for a running click has to be cleared on every way out, also when a callback throws or
// destroys its own button. If it stayed set, every later click would be taken for a nested one and
// ignored.
TEST_F(OvikTweenButtonTest, AThrowingOrSelfDestroyingCallbackLeavesNoButtonBlocked) {
    OvikTweenButton* a = MakeButton("A", 0);
    OvikTweenButton* b = MakeButton("B", 200);
    a->isStrictButton = true;
    a->AddClickCallback(pf::ui::EventDelegate([] { throw std::runtime_error("handler failed"); }));
    // The exception must reach the caller as well; clearing the mark does not swallow it.
    EXPECT_THROW(a->OnClick(), std::runtime_error);
    EXPECT_EQ(OvikTweenButton::current(), nullptr);
    EXPECT_EQ(a->state, OvikTweenButton::BtnState::NONE);

    OvikTweenButton* c = MakeButton("C", -200);
    c->isStrictButton = true;
    c->AddClickCallback(pf::ui::EventDelegate([c] { pf::Destroy(c->gameObject()); }));
    c->OnClick();
    Step();
    EXPECT_EQ(OvikTweenButton::current(), nullptr);
    Record(b, journal, "b");
    // B is tapped like a user would, which proves that buttons work again after both accidents.
    Tap(200);
    EXPECT_EQ(journal.back(), "b");
}

// Disabling does two separate things: it greys the widgets and it switches off a 2D collider. A
// box collider stays on, so such a button turns grey while isColliderEnabled remains true. IsBlock
// switches the 2D collider without greying.
TEST_F(OvikTweenButtonTest, ABoxColliderIsNotSwitchedButTheButtonGreysAndBlockingNeedsA2DCollider) {
    Parts p;
    OvikTweenButton* button = MakeButton("Btn", 0, &p);
    auto* box = button->GetComponent<pf::BoxCollider>();
    button->isEnable(false);
    EXPECT_TRUE(box->Enabled()) << "only a 2D collider is switched";
    EXPECT_TRUE(button->isColliderEnabled());
    EXPECT_TRUE(p.own->IsGray());
    EXPECT_TRUE(p.icon->IsGray());
    ExpectColor(p.label->GetColor(), pf::Color::FromColor32(OvikTweenButton::ChildWidget::GRAY_LABEL_COLOR),
                "grey label");
    // A grey label loses its outline too; enabling brings back both the colour and the outline
    // style it had.
    EXPECT_EQ(p.label->EffectStyle(), pf::ui::LabelEffect::None);
    button->isEnable(true);
    EXPECT_FALSE(p.own->IsGray());
    ExpectColor(p.label->GetColor(), pf::Color{1.f, 0.5f, 0.5f, 1.f}, "label back");
    EXPECT_EQ(p.label->EffectStyle(), pf::ui::LabelEffect::Outline);

    // The box collider has to go first, so that isColliderEnabled answers for the 2D one added
    // below.
    pf::DestroyImmediate(box);
    EXPECT_FALSE(button->isColliderEnabled()) << "no collider at all";
    auto* box2d = button->gameObject()->AddComponent<pf::BoxCollider2D>();
    EXPECT_TRUE(button->isColliderEnabled());
    button->IsBlock(true);
    EXPECT_FALSE(box2d->Enabled());
    EXPECT_FALSE(p.own->IsGray()) << "blocking does not grey";
    button->isStrictButton = true;
    int fired = 0;
    button->AddClickCallback(pf::ui::EventDelegate([&] { ++fired; }));
    button->OnClick();
    EXPECT_EQ(fired, 0) << "a disabled collider ignores clicks";
    // Enabling also undoes an earlier block, as both work through the same collider.
    button->isEnable(true);
    EXPECT_TRUE(box2d->Enabled());
    button->OnClick();
    EXPECT_EQ(fired, 1);
}

// With enableTween off the button does not collect its children or build tweens, so it has nothing
// to draw grey. Disabling is still recorded in mGray and still switches the 2D collider.
TEST_F(OvikTweenButtonTest, WithoutTweensNothingIsBuiltAndTheButtonNeverGreys) {
    Parts p;
    OvikTweenButton* button = MakeButton("Btn", 0, &p, false);
    EXPECT_FALSE(button->initialized);
    EXPECT_EQ(button->GetComponent<pf::ui::TweenScale>(), nullptr);
    EXPECT_EQ(p.icon->GetComponent<pf::ui::TweenColor>(), nullptr);
    auto* box2d = button->gameObject()->AddComponent<pf::BoxCollider2D>();
    button->isEnable(false);
    EXPECT_TRUE(button->mGray);
    EXPECT_FALSE(box2d->Enabled());
    EXPECT_FALSE(p.own->IsGray()) << "Reset does nothing before the tweens are built";
    button->GrayScale(true);
    EXPECT_FALSE(p.icon->IsGray());
}

// The button keeps a rest colour per widget, apart from the colour on screen. set_color changes it
// and resets at once; ChangeOriginColor changes the stored value, which shows after the next
// Reset.
TEST_F(OvikTweenButtonTest, RestColoursChangedFromCodeShowAtTheNextReset) {
    Parts p;
    OvikTweenButton* button = MakeButton("Btn", 0, &p);
    const pf::Color red{1.f, 0.f, 0.f, 1.f};
    button->set_color(red);
    ExpectColor(p.own->GetColor(), red, "the colour setter resets at once");
    auto* ownTween = button->colorTween.Get();
    ASSERT_NE(ownTween, nullptr);
    // The press colour is not clamped: red minus 0.25 gives -0.25 for green and blue.
    ExpectColor(ownTween->to, pf::Color{0.75f, -0.25f, -0.25f, 1.f}, "the press colour follows");

    const pf::Color blue{0.f, 0.f, 1.f, 1.f};
    button->ChangeOriginColor(p.icon->gameObject(), blue);
    ExpectColor(p.icon->GetColor(), kWhite, "not before the next reset");
    button->Reset();
    ExpectColor(p.icon->GetColor(), blue, "icon after reset");
    // The badge was left out when the tweens were built, so there is no stored rest colour to
    // change and the call has no effect.
    button->ChangeOriginColor(p.badge->gameObject(), blue); // no tween of this button: nothing
    button->Reset();
    ExpectColor(p.badge->GetColor(), kWhite, "badge");

    button->set_spriteGrayScale(true);
    EXPECT_TRUE(p.own->IsGray()) << "the own sprite alone is drawn grey";
    EXPECT_FALSE(p.icon->IsGray());
}

// Subscribers are told apart by the token that Add returns. The first is called once before its
// token is removed, the second twice; the reported button is passed on as given, even null.
TEST_F(OvikTweenButtonTest, TheHandlerReportsToItsSubscribersUntilTheirTokenIsRemoved) {
    OvikButtonHandler& handler = OvikTweenButton::handler();
    handler.Excute(nullptr); // nobody listens: nothing happens
    int first = 0, second = 0;
    pf::EventToken token = handler.Add([&](OvikTweenButton*) { ++first; });
    handler.Add([&](OvikTweenButton*) { ++second; });
    handler.Excute(nullptr);
    EXPECT_TRUE(handler.Remove(token));
    handler.Excute(nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // The reset empties the handler but does not replace it, so the reference taken at the top can
    // still be used.
    OvikTweenButton::ResetForTests();
    handler.Excute(nullptr);
    EXPECT_EQ(second, 2) << "the test reset forgets every subscriber";
}

} // namespace
