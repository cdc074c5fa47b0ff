// The on/off toggle, the lobby tab decoration, the tooltip closer and the
// logo icon, built as small trees under the fixture's UI camera and touched
// through the input driver.
#include "ui/widgets/ZuUIToggleOnOff.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/LocalizationDB.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/InputFixture.h"
#include "ui/base/UiSound.h"
#include "ui/widgets/ZuUIL_Tab.h"
#include "ui/widgets/ZuUILogoIcon.h"
#include "ui/widgets/ZuUITooltipController.h"

namespace {

using pf::Input;

// Shares one panel and one hand-moved wall clock among the toggle, tab, tooltip and logo tests.
// Localized texts and the UI sound player are global, so the constructor replaces them and the
// destructor puts them back; an entry written by one test would otherwise reach the next.
class SmallWidgetsTest : public uiinput::InputFixture {
protected:
    SmallWidgetsTest() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {
        LocalizationDB::ResetForTests();
        // An empty lambda swallows UI sounds, so a tap in these tests plays nothing.
        dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
        panel = MakePanel("Panel", 1);
    }
    ~SmallWidgetsTest() override {
        dw::SetUiSoundPlayerForTests({});
        LocalizationDB::ResetForTests();
    }
    // Passing false to SetParent keeps the local placement, so a fresh child sits at its parent's
    // origin.
    pf::SceneObject* Child(pf::SceneObject* parent, const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    template <class W>
    W* ChildWidget(pf::SceneObject* parent, const char* name) {
        return Child(parent, name)->AddComponent<W>();
    }
    // A tap at a world point; the wall clock moves on a second first, past
    // the toggle button's double-click guard.
    void TapAt(float x, float y) {
        wall.Advance(pf::TimeSpan::FromSeconds(1));
        // Press and release each get a frame of their own. With both before a single Step, the
        // press and the release would reach the UI in the same frame.
        Input::Driver().MovePointer(Screen(x, y));
        Input::Driver().PressMouseButton(0);
        Step();
        Input::Driver().ReleaseMouseButton(0);
        Step();
    }

    pf::ManualWallClock wall;
    pf::ui::Panel* panel = nullptr;
};

// A toggle: title, a knob of 40 wide, the on/off labels and its button at (200, 0).
class ZuUIToggleOnOffTest : public SmallWidgetsTest {
protected:
    // The parts are made before the toggle component is added. The tests read the label texts and
    // _pos right after this call with no frame between, so the widget has to find its children
    // while it is being added. With withParts false the four pointers stay null and only the
    // button exists.
    ZuUIToggleOnOff* MakeToggle(bool withParts = true) {
        pf::SceneObject* go = Child(panel->gameObject(), "Toggle");
        if (withParts) {
            title = ChildWidget<pf::ui::Label>(go, "Label_ToggleTitle");
            knob = ChildWidget<pf::ui::Sprite>(go, "Sprite_Toogle");
            // The width decides the knob's travel: 40 wide gives _pos 20, so on is x = 20 and off
            // is x = -20.
            knob->SetDimensions(40, 20);
            on = ChildWidget<pf::ui::Label>(go, "Label_On");
            off = ChildWidget<pf::ui::Label>(go, "Label_Off");
        }
        MakeHit<pf::ui::Sprite>("Btn_Toogle", go, 200, 0, 2);
        return go->AddComponent<ZuUIToggleOnOff>();
    }
    pf::ui::Label* title = nullptr;
    pf::ui::Sprite* knob = nullptr;
    pf::ui::Label* on = nullptr;
    pf::ui::Label* off = nullptr;
};

TEST_F(ZuUIToggleOnOffTest, CreationSetsTheOnOffTextsAndHalfTheKnobWidth) {
    // The keys are the Korean words for on and off. They must be in the table before MakeToggle,
    // since the labels are filled at creation.
    LocalizationDB::localData["켜짐"] = "On";
    LocalizationDB::localData["꺼짐"] = "Off";
    ZuUIToggleOnOff* toggle = MakeToggle();
    EXPECT_EQ(on->Text(), "On");
    EXPECT_EQ(off->Text(), "Off");
    EXPECT_FLOAT_EQ(toggle->_pos, 20.f);

    int calls = 0;
    toggle->SetData(
        true, [&] { ++calls; }, "Vibration");
    EXPECT_TRUE(toggle->p_value());
    EXPECT_EQ(title->Text(), "Vibration");
    // On puts the knob at +_pos and off at -_pos; SetData applies its state at once, without
    // waiting for a frame.
    EXPECT_EQ(knob->transform()->LocalPosition(), pf::Vector3(20.f, 0.f, 0.f));
    toggle->SetUI(false);
    EXPECT_FALSE(toggle->p_value());
    EXPECT_EQ(knob->transform()->LocalPosition(), pf::Vector3(-20.f, 0.f, 0.f));
    // The count covers SetData too: neither setting the first state nor changing it later counts
    // as a click.
    EXPECT_EQ(calls, 0) << "SetUI runs no callback";
}

TEST_F(ZuUIToggleOnOffTest, AClickOnlyAsksTheOwnerWhichDecidesTheNewState) {
    ZuUIToggleOnOff* toggle = MakeToggle();
    int asked = 0;
    toggle->SetData(
        true, [&] { ++asked; }, "Ignored");
    // The tap reaches the callback, which only counts. The toggle does not flip itself, so state
    // and knob stay on.
    TapAt(200, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(toggle->p_value()) << "an owner that ignores the callback leaves the toggle as it was";
    EXPECT_EQ(knob->transform()->LocalPosition(), pf::Vector3(20.f, 0.f, 0.f));

    // A second SetData replaces the callback. This one calls SetUI from inside the click, so true
    // becomes false and the knob goes from 20 to -20 within one tap.
    toggle->SetData(
        true, [&] { toggle->SetUI(!toggle->p_value()); }, "Followed");
    TapAt(200, 0);
    EXPECT_FALSE(toggle->p_value());
    EXPECT_EQ(knob->transform()->LocalPosition(), pf::Vector3(-20.f, 0.f, 0.f));
}

TEST_F(ZuUIToggleOnOffTest, AToggleWithoutTitleOrKnobStillSwitchesAndCalls) {
    ZuUIToggleOnOff* toggle = MakeToggle(false);
    int asked = 0;
    // The title text has no label to go to and the knob cannot move; the state must still be
    // stored and the button still wired.
    toggle->SetData(
        true, [&] { ++asked; }, "No title");
    EXPECT_TRUE(toggle->p_value());
    TapAt(200, 0);
    EXPECT_EQ(asked, 1);
}

TEST_F(SmallWidgetsTest, TheLobbyTabShowsEitherItsDecorationOrItsRedDot) {
    pf::SceneObject* go = Child(panel->gameObject(), "Tab");
    pf::SceneObject* deco = Child(go, "Sprite_Deco");
    pf::SceneObject* dot = Child(go, "Sprite_RedDot");
    auto* tab = go->AddComponent<ZuUIL_Tab>();
    // Both children start active, so the hidden dot here is the work of adding the tab, before any
    // ShowRedDot call.
    EXPECT_TRUE(deco->ActiveSelf());
    EXPECT_FALSE(dot->ActiveSelf());
    tab->ShowRedDot(true);
    EXPECT_FALSE(deco->ActiveSelf());
    EXPECT_TRUE(dot->ActiveSelf());
    tab->ShowRedDot(false);
    EXPECT_TRUE(deco->ActiveSelf());
    EXPECT_FALSE(dot->ActiveSelf());
}

TEST_F(SmallWidgetsTest, ATooltipClosesAtTheFirstReleaseWhereverItHappens) {
    pf::SceneObject* tip = Child(panel->gameObject(), "Tooltip");
    tip->AddComponent<ZuUITooltipController>();
    Step();
    Input::Driver().MovePointer(Screen(-400, 250)); // far from the tooltip
    Input::Driver().PressMouseButton(0);
    // Three frames with the button held down would reveal a tooltip that closes on the press or
    // shortly after it.
    Step(3);
    EXPECT_TRUE(tip->ActiveSelf()) << "a press does not close it";
    Input::Driver().ReleaseMouseButton(0);
    Step();
    EXPECT_FALSE(tip->ActiveSelf());
}

TEST_F(SmallWidgetsTest, TheLogoShowsTheChildOfTheTextLanguageOrElseEnglish) {
    struct Case {
        SupportLanguage language;
        const char* shown;
    };
    // Japanese has a child of its own name. Thai has none, so it falls back to English.
    for (const Case c : {Case{SupportLanguage::Japanese, "Japanese"}, Case{SupportLanguage::Thai, "English"}}) {
        SCOPED_TRACE(c.shown);
        // The language is set before the logo exists, because the icon picks its child from the
        // current language.
        LocalizationDB::language = c.language;
        pf::SceneObject* logo = Child(panel->gameObject(), "Logo");
        for (const char* name : {"Korean", "English", "Japanese"}) Child(logo, name);
        logo->AddComponent<ZuUILogoIcon>();
        Step();
        for (int i = 0; i < logo->transform()->ChildCount(); ++i) {
            pf::SceneObject* child = logo->transform()->GetChild(i)->gameObject();
            // Comparing each child with the expected name proves both halves: the right one is on
            // and the other two are off.
            EXPECT_EQ(child->ActiveSelf(), child->Name() == c.shown) << child->Name();
        }
        pf::Destroy(logo);
        Step();
    }
}

} // namespace
