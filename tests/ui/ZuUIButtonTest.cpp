/*
 * Checks how a UI button turns touches into callbacks, sounds and a changed look. Touches go
 * through the input driver and take effect when the engine steps, so holds are timed in game time,
 * while the guard against quick repeated clicks reads a wall clock that the tests move by hand.
 * The fixture hooks the sound player and the log output into its own vectors and unhooks them at
 * the end. A derived fixture adds child widgets to check greying and the press tweens.
 */
#include "ui/base/ZuUIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/InputFixture.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton_Util.h"

namespace {

using pf::Input;

// One button of 100 x 100 at the world origin, seen by the fixture's UI
// camera; touches go in through the input driver, the wall clock by hand.
class ZuUIButtonTest : public uiinput::InputFixture {
protected:
    ZuUIButtonTest() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back(s); });
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        panel = MakePanel("Panel", 1);
        widget = MakeHit<pf::ui::Sprite>("Btn", panel->gameObject(), 0, 0, 1);
        Step();
    }
    // Both hooks hold this and would outlive the fixture, so a later sound or log line would write
    // into destroyed vectors if they stayed set.
    ~ZuUIButtonTest() override {
        ZuFirebase::SetLineView({});
        dw::SetUiSoundPlayerForTests({});
    }
    pf::SceneObject* btn() { return widget->gameObject(); }
    void Down() {
        Input::Driver().MovePointer(Screen(0, 0));
        Input::Driver().PressMouseButton(0);
        Step();
    }
    void Up() {
        Input::Driver().ReleaseMouseButton(0);
        Step();
    }
    // Takes two frames of game time but leaves the wall clock alone. Two taps in a row therefore
    // have a wall-clock gap of zero, and the second falls within the click guard.
    void Tap() {
        Down();
        Up();
    }
    void Wall(double seconds) { wall.Advance(pf::TimeSpan::FromSeconds(seconds)); }

    pf::ManualWallClock wall;
    std::vector<ZuE_SOUND_FX_TYPE> sounds;
    std::vector<std::string> lines;
    pf::ui::Panel* panel = nullptr;
    pf::ui::Sprite* widget = nullptr;
};

// The guard is half a second and its end is inclusive: a gap of 0.499 s drops the second tap and
// leaves one call, while 0.5 s lets it through and gives two.
TEST_F(ZuUIButtonTest, ClicksInsideTheGuardIntervalAreDroppedByWallClockTime) {
    struct Case {
        double gap;
        int calls;
    };
    for (const Case c : {Case{0.3, 1}, Case{0.499, 1}, Case{0.5, 2}, Case{0.6, 2}}) {
        SCOPED_TRACE(c.gap);
        int calls = 0;
        ZuUIButton::EventClick(btn(), [&] { ++calls; });
        Wall(10); // away from any earlier click
        Tap();
        Wall(c.gap);
        Tap();
        EXPECT_EQ(calls, c.calls);
    }
}

// The stored click time starts at the minimum date, so the first tap is far outside the guard.
// After the clock goes back the elapsed time is about -3600 s, which is below 0.5 but must still
// be accepted. That click stores the earlier time, so the third tap has a gap of zero and is
// dropped.
TEST_F(ZuUIButtonTest, TheFirstClickIsAcceptedAndAClockSetBackDoesNotLockTheButton) {
    int calls = 0;
    ZuUIButton* button = ZuUIButton::AddComponent(btn(), "");
    button->EventClick([&] { ++calls; });
    EXPECT_EQ(button->_time, pf::DateTime::MinValue);
    Tap();
    EXPECT_EQ(calls, 1);
    Wall(-3600); // the device clock set back an hour
    Tap();
    EXPECT_EQ(calls, 2);
    Tap();
    EXPECT_EQ(calls, 2) << "the guard holds again from the new time";
}

TEST_F(ZuUIButtonTest, AnAcceptedClickPlaysItsSoundFirstAndNonePlaysNothing) {
    std::vector<std::string> order;
    dw::SetUiSoundPlayerForTests([&](ZuE_SOUND_FX_TYPE) { order.push_back("sound"); });
    ZuUIButton::EventClick(btn(), [&] { order.push_back("click"); }, ZuE_SOUND_FX_TYPE::UI_POPUP_OPEN);
    Tap();
    Tap(); // dropped: no sound either
    EXPECT_EQ(order, (std::vector<std::string>{"sound", "click"}));

    // The player set above captures the local vector by reference. Going back to the fixture's
    // recorder ends that use and lets the last check see whether NONE reached the player.
    dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back(s); });
    int calls = 0;
    ZuUIButton::EventClick(btn(), [&] { ++calls; }, ZuE_SOUND_FX_TYPE::NONE);
    // Moves past the guard left by the accepted tap above. Without this the tap would be dropped,
    // and the silence would prove nothing.
    Wall(1);
    Tap();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sounds.empty());
}

// Game time of each hold call at 100 frames a second.
struct HoldLog {
    std::vector<std::pair<float, bool>> calls;
};

// The waits start at 0.5 s and shrink by 0.025 s each time: 0.5, 0.475 and 0.45 put the calls at
// 0, 0.5, 0.975 and 1.425 s. The release at 1.2 s falls inside the third wait, so false arrives
// when that wait ends and not at once.
TEST_F(ZuUIButtonTest, AHoldRepeatsFasterAndReportsTheReleaseAtTheNextWakeUp) {
    HoldLog log;
    const float t0 = pf::Time::TimeSinceStart();
    ZuUIButton::EventPress(btn(), [&](bool down) { log.calls.emplace_back(pf::Time::TimeSinceStart() - t0, down); });
    Input::Driver().MovePointer(Screen(0, 0));
    Input::Driver().PressMouseButton(0);
    engine->Step(0.01f);
    EXPECT_EQ(sounds, (std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::UI_BTN}));
    const float down = pf::Time::TimeSinceStart() - t0;
    while (pf::Time::TimeSinceStart() - t0 < down + 1.2f - 0.001f) engine->Step(0.01f);
    Input::Driver().ReleaseMouseButton(0);
    for (int i = 0; i < 100; ++i) engine->Step(0.01f);

    ASSERT_EQ(log.calls.size(), 4u);
    const float expected[] = {0.f, 0.5f, 0.975f, 1.425f};
    const bool state[] = {true, true, true, false};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(log.calls[i].first - down, expected[i], 0.011f);
        EXPECT_EQ(log.calls[i].second, state[i]);
    }
    EXPECT_EQ(sounds.size(), 1u) << "the sound plays on touch-down only";
}

TEST_F(ZuUIButtonTest, TheRepeatNeverGetsFasterThanEveryTwentiethOfASecond) {
    std::vector<float> at;
    ZuUIButton::EventPress(btn(), [&](bool down) {
        if (down) at.push_back(pf::Time::TimeSinceStart());
    });
    Down();
    for (int i = 0; i < 4000; ++i) engine->Step(0.002f); // 8 s
    // The first 19 gaps add up to 5.225 s, which leaves roughly 2.8 s of the 8 s for gaps of 0.05
    // s. With more than 25 calls, the loop below is sure to check gaps at the floor too.
    ASSERT_GT(at.size(), 25u);
    // 0.5 - 18 x 0.025 reaches the floor 0.05 at the 19th gap; the rest stay.
    for (std::size_t i = 1; i < at.size(); ++i) {
        const float want = std::max(0.05f, 0.5f - 0.025f * float(i - 1));
        EXPECT_NEAR(at[i] - at[i - 1], want, 0.0041f) << i;
    }
}

// With both callbacks set the click wins, and the hold callback is not even called on touch-down.
// The 120 frames last two seconds, long enough for several repeats if a hold had started.
TEST_F(ZuUIButtonTest, AButtonWithAClickCallbackNeverRepeats) {
    int clicks = 0;
    int holds = 0;
    ZuUIButton* button = ZuUIButton::AddComponent(btn(), "");
    button->SetButtonUI([&] { ++clicks; }, [&](bool) { ++holds; }, ZuE_SOUND_FX_TYPE::UI_BTN);
    Down();
    for (int i = 0; i < 120; ++i) Step();
    Up();
    Step();
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->p_isPress());
}

// The three calls are one for each touch-down and one wake-up of the second hold at 0.5 s. If the
// first hold went on waiting, it would wake within the same 0.55 s and make four. The second
// hold's next repeat, at 0.975 s, is out of reach.
TEST_F(ZuUIButtonTest, ATouchDownDuringTheLastHoldsWaitDrivesOneRepeatOnly) {
    int downs = 0;
    ZuUIButton::EventPress(btn(), [&](bool d) { downs += d ? 1 : 0; });
    Down(); // true at once
    Up();
    Down(); // before the first wake-up: a new hold, the old one ends
    for (int i = 0; i < 33; ++i) Step(); // 0.55 s: one wake-up of the new hold
    EXPECT_EQ(downs, 3);
}

// An empty name or the root's own name gives the root itself, and an inactive object is found too.
// For Ok the search goes down through A before it reaches the later direct child, so the deeper
// object wins.
TEST_F(ZuUIButtonTest, AttachingFindsTheNamedObjectDepthFirstOrLogsAndGivesNone) {
    pf::SceneObject* root = pf::SceneObject::Create("Screen");
    auto add = [](pf::SceneObject* parent, const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    };
    pf::SceneObject* a = add(root, "A");
    pf::SceneObject* deepOk = add(a, "Ok");
    add(root, "Ok");
    pf::SceneObject* hidden = add(root, "Hidden");
    hidden->SetActive(false);

    struct Case {
        const char* name;
        pf::SceneObject* want;
    };
    for (const Case c : {Case{"", root}, Case{"Screen", root}, Case{"Ok", deepOk}, Case{"Hidden", hidden}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZuUIButton::EventClick(root, c.name, [] {}), c.want);
        EXPECT_NE(c.want->GetComponent<ZuUIButton>(), nullptr);
    }
    ZuUIButton* first = ZuUIButton::AddComponent(root, "Ok");
    EXPECT_EQ(ZuUIButton::AddComponent(root, "Ok"), first) << "one button per object";

    lines.clear();
    EXPECT_EQ(ZuUIButton::EventClick(root, "Missing", [] {}), nullptr);
    EXPECT_EQ(ZuUIButton::EventPress(root, "Missing", [](bool) {}), nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Not found child in Screen : Missing"), std::string::npos) << lines[0];
}

// A hover scale of one means that a pointer over the button leaves its size unchanged. The test
// registers a callback a second time because the colour component is expected from a registration
// made after the flag is turned on.
TEST_F(ZuUIButtonTest, SettingCallbacksGivesThePressScaleWithoutHoverGrowth) {
    ZuUIButton::EventClick(btn(), [] {});
    auto* scale = btn()->GetComponent<pf::ui::ButtonScale>();
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->hover, pf::Vector3::one);
    EXPECT_EQ(btn()->GetComponent<pf::ui::ButtonColor>(), nullptr) << "press colour is off by default";

    ZuUIButton* button = btn()->GetComponent<ZuUIButton>();
    button->set_p_onClickTweenColor(true);
    button->EventClick([] {});
    auto* color = btn()->GetComponent<pf::ui::ButtonColor>();
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->hover, (pf::Color{1, 1, 1, 1}));
}

// A button with colour tweens: its sprite, a child label with an outline, a
// child sprite and a child "NewMark" sprite.
class ZuUIButtonLookTest : public ZuUIButtonTest {
protected:
    ZuUIButtonLookTest() {
        widget->SetColor(pf::Color{0.8f, 0.6f, 0.4f, 1.f});
        label = Child<pf::ui::Label>("Text");
        label->SetColor(pf::Color{1.f, 0.9f, 0.f, 1.f});
        label->SetEffectStyle(pf::ui::LabelEffect::Outline);
        icon = Child<pf::ui::Sprite>("Icon");
        mark = Child<pf::ui::Sprite>("NewMark");
        button = ZuUIButton::AddComponent(btn(), "");
        button->set_p_onClickTweenColor(true);
        button->EventClick([] {});
        Step();
    }
    template <class W>
    W* Child(const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(btn()->transform(), false);
        return o->AddComponent<W>();
    }
    pf::ui::Label* label = nullptr;
    pf::ui::Sprite* icon = nullptr;
    pf::ui::Sprite* mark = nullptr;
    ZuUIButton* button = nullptr;
};

// Sprites switch to grey, while the label takes a flat grey of 200 and loses its outline. The
// label's own colour and effect have to be remembered before that, because enabling must bring
// back exactly those values.
TEST_F(ZuUIButtonLookTest, DisablingGreysAndSwitchesTheColliderAndEnablingRestores) {
    auto* collider = btn()->GetComponent<pf::Collider>();
    button->Enable(false);
    EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(button->IsGrayScale());
    EXPECT_TRUE(widget->IsGray());
    EXPECT_TRUE(icon->IsGray());
    EXPECT_EQ(label->GetColor().ToColor32(), (pf::Color32{200, 200, 200, 255}));
    EXPECT_EQ(label->EffectStyle(), pf::ui::LabelEffect::None);
    EXPECT_FALSE(mark->IsGray()) << "an object named with \"new\" keeps its look";
    EXPECT_EQ(mark->GetComponent<pf::ui::TweenColor>(), nullptr);

    button->Enable(true);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_FALSE(button->IsGrayScale());
    EXPECT_FALSE(widget->IsGray());
    EXPECT_FALSE(icon->IsGray());
    EXPECT_EQ(label->GetColor(), (pf::Color{1.f, 0.9f, 0.f, 1.f}));
    EXPECT_EQ(label->EffectStyle(), pf::ui::LabelEffect::Outline);
    EXPECT_EQ(widget->GetColor(), (pf::Color{0.8f, 0.6f, 0.4f, 1.f}));

    button->GrayScale(true);
    EXPECT_TRUE(collider->Enabled()) << "grey alone leaves the collider";
    EXPECT_TRUE(widget->IsGray());
}

// The press colour is the rest colour less 0.25 with alpha kept: red goes from 0.8 to 0.55 and
// blue from 0.4 to 0.15. The touch is still down when Enable(true) runs the second time, so that
// call must itself put back the rest colour and full scale, without waiting for a release.
TEST_F(ZuUIButtonLookTest, APressDarkensAndShrinksAndTheRestLookComesBackOnReset) {
    button->Enable(true); // builds the press tweens
    auto* own = btn()->GetComponent<pf::ui::TweenColor>();
    ASSERT_NE(own, nullptr);
    EXPECT_NEAR(own->to.r, 0.55f, 1e-5f);
    EXPECT_NEAR(own->to.b, 0.15f, 1e-5f);
    EXPECT_EQ(own->to.a, 1.f);
    ASSERT_NE(icon->GetComponent<pf::ui::TweenColor>(), nullptr);

    Down();
    Step(2);
    EXPECT_NEAR(widget->GetColor().r, 0.55f, 1e-4f);
    EXPECT_NEAR(btn()->transform()->LocalScale().x, 0.98f, 1e-4f);
    button->Enable(true);
    EXPECT_EQ(widget->GetColor(), (pf::Color{0.8f, 0.6f, 0.4f, 1.f}));
    EXPECT_EQ(btn()->transform()->LocalScale(), pf::Vector3::one);
}

// IsGrayScale reports the button's own state, so it is true even though there is no sprite or
// label to grey.
TEST_F(ZuUIButtonTest, AButtonWithoutWidgetsOnlySwitchesItsCollider) {
    pf::SceneObject* bare = pf::SceneObject::Create("Bare");
    auto* box = bare->AddComponent<pf::BoxCollider>();
    ZuUIButton* button = ZuUIButton::AddComponent(bare, "");
    button->Enable(false);
    EXPECT_FALSE(box->Enabled());
    EXPECT_TRUE(button->IsGrayScale());
    button->Enable(true);
    EXPECT_TRUE(box->Enabled());
}

} // namespace
