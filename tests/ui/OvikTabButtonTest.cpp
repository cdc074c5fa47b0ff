// The studio's tabs and their three kinds, tapped through the fixture's UI
// camera; the groups are the program-wide map, reset around each test.
#include "ui/studio/OvikTabButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/InputFixture.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/UiSound.h"
#include "ui/studio/OvikLeagueTabButton.h"
#include "ui/studio/OvikParalleoTabButton.h"
#include "ui/studio/OvikToggleButton.h"

namespace {

using pf::Input;
using State = OvikTabButton::ButtonState;

// Writes its select and deselect events into the test's journal.
class JournalTab : public OvikTabButton {
public:
    // One list for the whole program, shared by the tabs' events, the click callbacks and the
    // sound player, so that a test can check the order between them. It outlives a test, which is
    // why the fixture clears it before anything is recorded.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void SelectEvent() override { Journal().push_back(gameObject()->Name() + " select"); }
    void DeselectEvent() override { Journal().push_back(gameObject()->Name() + " deselect"); }
};

// Sets the shared statics back both before and after a test, so neither an earlier suite's
// leftovers nor this one's tabs and subscribers reach another test. Tests build tabs with MakeTab,
// drive them with Tap or direct calls, and compare the journal as an ordered list.
class OvikTabButtonTest : public uiinput::InputFixture {
protected:
    OvikTabButtonTest() {
        OvikTweenButton::ResetForTests();
        JournalTab::Journal().clear();
        // A sound is written as its number into the same journal, so "sound 2" standing before "A
        // click" proves that the sound came first.
        dw::SetUiSoundPlayerForTests(
            [](ZuE_SOUND_FX_TYPE s) { JournalTab::Journal().push_back("sound " + std::to_string(int(s))); });
        panel = MakePanel("Panel", 1);
    }
    ~OvikTabButtonTest() override {
        dw::SetUiSoundPlayerForTests({});
        OvikTweenButton::ResetForTests();
    }
    static std::vector<std::string>& journal() { return JournalTab::Journal(); }

    // A tab of the group at column `slot`, its click, select and deselect lists recorded.
    template <class T = JournalTab>
    T* MakeTab(const char* name, int slot, const std::string& group = "Top") {
        // Slots are 110 apart: slot 0 lies at x = -300, slot 1 at -190, slot 2 at -80. A tap at
        // one tab's centre therefore does not land on its neighbour.
        pf::SceneObject* go =
            MakeHit<pf::ui::Sprite>(name, panel->gameObject(), -300.f + 110.f * slot, 0, 1)->gameObject();
        T* tab = go->AddComponent<T>();
        // The group is given after the component exists on an active object, so MakeTab itself
        // depends on set_groupName entering the tab into the group.
        tab->set_groupName(group);
        // The callback may run long after this call returns, so it holds its own copy of the name
        // instead of the caller's pointer.
        const std::string n = name;
        tab->AddClickCallback(pf::ui::EventDelegate([n] { journal().push_back(n + " click"); }));
        return tab;
    }
    // Presses and releases at the tab's centre in two separate frames, because the UI camera has
    // to see the button down in one Step and up in the next. The pointer stays put in between, so
    // the release counts as inside the tab.
    void Tap(const OvikTabButton* tab, int mouseButton = 0) {
        const pf::Vector3 at = tab->transform()->Position();
        Input::Driver().MovePointer(Screen(at.x, at.y));
        Input::Driver().PressMouseButton(mouseButton);
        Step();
        Input::Driver().ReleaseMouseButton(mouseButton);
        Step();
    }

    pf::ui::Panel* panel = nullptr;
};

// One tap sends two notifications, and each plays its sound and runs the callback. The release
// acts as a plain button only; the click that follows deselects the rest of the group, selects the
// tab, then runs the callback. B gets its deselect event although it was never selected, because
// its state was still None.
TEST_F(OvikTabButtonTest, ATapFiresAsAPlainButtonThenPushesTheTabAndPopsTheOthersOfItsGroup) {
    JournalTab* a = MakeTab("A", 0);
    JournalTab* b = MakeTab("B", 1);
    JournalTab* elsewhere = MakeTab("C", 2, "Other");
    std::vector<OvikTweenButton*> reported;
    OvikTweenButton::handler().Add([&](OvikTweenButton* button) { reported.push_back(button); });
    // Drops anything written while the tabs were built, so the comparison below starts at the tap.
    journal().clear();

    Tap(a);
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "sound 2", "A click",                           // release inside: the plain button fires
                             "sound 2", "B deselect", "A select", "A click", // the click pushes
                         }));
    // The shared handler hears of A twice, once for the release and once for the click.
    EXPECT_EQ(reported, (std::vector<OvikTweenButton*>{a, a}));
    EXPECT_EQ(a->buttonState, State::Selected);
    EXPECT_EQ(b->buttonState, State::Deselected);
    EXPECT_EQ(elsewhere->buttonState, State::None) << "another group is not touched";
    // No button may stay marked as being clicked, or later clicks would be ignored.
    EXPECT_EQ(OvikTweenButton::current(), nullptr);

    journal().clear();
    // The roles swap: A is now Selected, so B's click deselects A before B's own select event and
    // callback.
    Tap(b);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"sound 2", "B click", "sound 2", "A deselect", "B select", "B click"}));
}

// Covers a tab that is already selected. By default a second push is dropped before any event,
// callback or report; with buttonExcutePushOnly off, a click pops the tab instead.
TEST_F(OvikTabButtonTest, PushingASelectedTabRunsNothingUnlessItMayPop) {
    JournalTab* a = MakeTab("A", 0);
    a->PushButton();
    int reports = 0;
    OvikTweenButton::handler().Add([&](OvikTweenButton*) { ++reports; });
    journal().clear();
    a->PushButton();
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(reports, 0);

    // A strict button skips the release, which leaves a single notification per tap in the
    // journal. The sound still plays for it even though the push itself does nothing.
    a->isStrictButton = true; // only the click notification acts
    Tap(a);
    EXPECT_EQ(journal(), (std::vector<std::string>{"sound 2"})) << "a click on a selected push-only tab";
    journal().clear();
    // Popping runs the callback before the deselect event, the reverse of a push, where the select
    // event comes first.
    a->buttonExcutePushOnly = false;
    Tap(a);
    EXPECT_EQ(journal(), (std::vector<std::string>{"sound 2", "A click", "A deselect"}));
    EXPECT_FALSE(a->IsPushed());
}

// Tabs without a group are independent: pushing A leaves B selected, so both end up pushed.
TEST_F(OvikTabButtonTest, ATabWithoutGroupDeselectsNobody) {
    JournalTab* a = MakeTab("A", 0, "");
    JournalTab* b = MakeTab("B", 1, "");
    b->PushButton();
    a->PushButton();
    EXPECT_TRUE(a->IsPushed());
    EXPECT_TRUE(b->IsPushed());
    // Asked with count, since indexing the map would itself create the entry whose absence is
    // being checked.
    EXPECT_EQ(OvikTabButton::groupMap().count(""), 0u);
}

// Hiding a tab pops it and takes it out of the group map, and no other tab is selected in its
// place. Showing it again puts it back in the group with the state it had when it was hidden.
TEST_F(OvikTabButtonTest, HidingATabDeselectsItAndLeavesTheGroupWithoutSelection) {
    JournalTab* a = MakeTab("A", 0);
    JournalTab* b = MakeTab("B", 1);
    a->PushButton();
    journal().clear();
    a->gameObject()->SetActive(false);
    EXPECT_EQ(journal(), (std::vector<std::string>{"A deselect"}));
    // Just B is left in the group while A is hidden.
    EXPECT_EQ(OvikTabButton::groupMap()["Top"].size(), 1u);
    EXPECT_FALSE(b->IsPushed());

    journal().clear();
    JournalTab* fresh = MakeTab("Fresh", 2);
    fresh->gameObject()->SetActive(false);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Fresh deselect"})) << "even a tab never selected";

    journal().clear();
    // A returns as Deselected, not None. That is why B's push below produces no "A deselect",
    // whereas a tab in state None would get one. The hidden Fresh is out of the group and stays
    // silent too.
    a->gameObject()->SetActive(true);
    EXPECT_EQ(a->buttonState, State::Deselected) << "showing does not reset the state";
    b->PushButton();
    EXPECT_EQ(journal(), (std::vector<std::string>{"B select", "B click"}))
        << "A is back in the group but already deselected";
}

// The flag is read when the tab is shown, so setting it on a visible tab needs a hide and a show
// to act. A is pushed while B is hidden, so B's return must both select B and pop A.
TEST_F(OvikTabButtonTest, AStartSelectionTabIsPushedEachTimeItIsShown) {
    JournalTab* a = MakeTab("A", 0);
    JournalTab* b = MakeTab("B", 1);
    b->startSelection = true;
    b->gameObject()->SetActive(false);
    a->PushButton();
    b->gameObject()->SetActive(true);
    EXPECT_TRUE(b->IsPushed());
    EXPECT_FALSE(a->IsPushed());
}

// Buttons 1 and 2 still reach the release handling, which runs the callback once, but their click
// does not change the selection. Compare the left button, where the journal holds a second sound
// and callback for the push.
TEST_F(OvikTabButtonTest, RightAndMiddleClicksNeitherPushNorPop) {
    JournalTab* a = MakeTab("A", 0);
    for (int mouseButton : {1, 2}) {
        SCOPED_TRACE(mouseButton);
        journal().clear();
        Tap(a, mouseButton);
        EXPECT_EQ(a->buttonState, State::None);
        EXPECT_EQ(journal(), (std::vector<std::string>{"sound 2", "A click"})) << "the plain release still fires";
    }
}

// While one click is being processed, a plain OnClick on another tab is dropped, and CallOnClick
// is the way through. C is already selected when its callback runs, so B's push from inside that
// callback pops C again and B ends as the selected tab.
TEST_F(OvikTabButtonTest, CodeClicksATabFromInsideAnotherClickOnlyThroughCallOnClick) {
    JournalTab* a = MakeTab("A", 0);
    JournalTab* b = MakeTab("B", 1);
    JournalTab* c = MakeTab("C", 2);
    // Strict, so that a tap runs C's callback for the click alone; otherwise the release would run
    // it as well.
    c->isStrictButton = true;
    // Removes the recording callback added by MakeTab, leaving the one below as C's whole click
    // list.
    c->onClick.clear();
    c->AddClickCallback(pf::ui::EventDelegate([&] {
        a->OnClick();     // ignored: a click is being processed
        b->CallOnClick(); // clicks as if by the user
    }));
    Tap(c);
    EXPECT_FALSE(a->IsPushed());
    EXPECT_TRUE(b->IsPushed());
    EXPECT_FALSE(c->IsPushed()) << "B's push popped C";
    EXPECT_EQ(OvikTweenButton::current(), nullptr);
}

// A tab belongs to one group at a time. In "Other", B can be selected without touching A, and
// "Top" is down to one member; once B is back in "Top", its push pops A again.
TEST_F(OvikTabButtonTest, ChangingTheGroupNameMovesTheTab) {
    JournalTab* a = MakeTab("A", 0);
    JournalTab* b = MakeTab("B", 1);
    a->PushButton();
    b->set_groupName("Other");
    b->PushButton();
    EXPECT_TRUE(a->IsPushed());
    EXPECT_TRUE(OvikTabButton::groupMap()["Top"].size() == 1u);
    b->set_groupName("Top");
    // B is still selected from its time in "Other", and pushing a selected tab does nothing, so it
    // has to be popped before the next push can act on A.
    b->PopButtonInternal();
    b->PushButton();
    EXPECT_FALSE(a->IsPushed());
}

// Follows the colours through a push and a pop: ordinary sprites, decoration sprites and the
// label's outline each have their own active and inactive colour.
TEST_F(OvikTabButtonTest, TheParallelTabRecoloursItsSpritesAndLabelOutline) {
    pf::SceneObject* go = MakeHit<pf::ui::Sprite>("Tab", panel->gameObject(), 0, 0, 1)->gameObject();
    // The object stays inactive until its children and the group are in place, because the tab
    // collects its sprites and label when it comes to life.
    go->SetActive(false);
    auto addChild = [&](const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(go->transform(), false);
        return o;
    };
    auto* label = addChild("Label")->AddComponent<pf::ui::Label>();
    auto* plain = addChild("Frame")->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* decoObject = addChild("Deco");
    auto* deco = decoObject->AddComponent<pf::ui::Sprite>();
    // The property text "deco" is what sorts this sprite into decoSprites; the untagged frame goes
    // to buttonSprites with the tab's own sprite.
    decoObject->AddComponent<ButtonProperty>()->optionText = "deco";
    auto* tab = go->AddComponent<OvikParalleoTabButton>();
    tab->set_groupName("Top");
    go->SetActive(true);
    EXPECT_TRUE(tab->disableColorTween);
    ASSERT_EQ(tab->decoSprites.size(), 1u);
    EXPECT_EQ(tab->buttonSprites.size(), 2u) << "its own sprite and the frame";

    tab->PushButton();
    EXPECT_EQ(plain->GetColor().ToColor32(), OvikParalleoTabButton::ACTIVE_BUTTON_COLOR);
    EXPECT_EQ(go->GetComponent<pf::ui::Sprite>()->GetColor().ToColor32(), OvikParalleoTabButton::ACTIVE_BUTTON_COLOR);
    EXPECT_EQ(deco->GetColor().ToColor32(), OvikParalleoTabButton::ACTIVE_DECO_COLOR);
    EXPECT_EQ(label->EffectColor().ToColor32(), OvikParalleoTabButton::ACTIVE_LABEL_COLOR);
    tab->PopButtonInternal();
    EXPECT_EQ(plain->GetColor().ToColor32(), OvikParalleoTabButton::DEACTIVE_BUTTON_COLOR);
    EXPECT_EQ(deco->GetColor().ToColor32(), OvikParalleoTabButton::DEACTIVE_DECO_COLOR);
    // The inactive outline is opaque black, compared here as floats and not as 8-bit colours.
    EXPECT_EQ(label->EffectColor(), (pf::Color{0.f, 0.f, 0.f, 1.f}));
    tab->SetLabel("Shop");
    EXPECT_EQ(label->Text(), "Shop");
}

// The toggle collects the tweens found on its object, then plays them forward on a push and in
// reverse on a pop. The scale and colour tweens that the button base adds for the press must stay
// out of that list, or selecting the tab would play them too.
TEST_F(OvikTabButtonTest, TheToggleTabPlaysOnlyItsOwnTweensForwardAndBack) {
    pf::SceneObject* go = MakeHit<pf::ui::Sprite>("Toggle", panel->gameObject(), 0, 0, 1)->gameObject();
    auto* own = go->AddComponent<pf::ui::TweenAlpha>();
    own->from = 1.f;
    own->to = 0.f;
    own->duration = 0.f;
    // Disabled so that it does not start by itself; the later IsPlaying can then only come from
    // the push.
    own->SetEnabled(false);
    auto* tab = go->AddComponent<OvikToggleButton>();
    ASSERT_EQ(tab->tweeners.size(), 1u) << "the press tweens come after the collection";
    EXPECT_EQ(tab->tweeners[0].Get(), own);
    tab->PushButton();
    EXPECT_TRUE(own->IsPlaying());
    EXPECT_EQ(own->Direction(), pf::ui::TweenDirection::Forward);
    Step(2);
    tab->PopButtonInternal();
    EXPECT_EQ(own->Direction(), pf::ui::TweenDirection::Reverse);
}

// The tab gets no references. It has to find the Selection and Fill sprites and the Detail tween
// in the tree built here, so the names and nesting below are part of what is tested.
TEST_F(OvikTabButtonTest, TheLeagueRowLightsFillsAndOpensItsDetailWhenSelected) {
    pf::SceneObject* go = MakeHit<pf::ui::Sprite>("League", panel->gameObject(), 0, 0, 1)->gameObject();
    go->SetActive(false);
    auto add = [](pf::SceneObject* parent, const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    };
    pf::SceneObject* summary = add(go, "Summary");
    auto* selection = add(summary, "Selection")->AddComponent<pf::ui::Sprite>();
    auto* fill = add(add(summary, "Bg"), "Fill")->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* detail = add(go, "Detail");
    // Starts the detail at the tween's `from` scale, 0.01 high, which is the closed state the
    // first pop must leave alone.
    detail->transform()->SetLocalScale(pf::Vector3(1.f, 0.01f, 1.f));
    auto* open = detail->AddComponent<pf::ui::TweenScale>();
    open->from = pf::Vector3(1.f, 0.01f, 1.f);
    open->to = pf::Vector3::one;
    open->duration = 0.1f;
    open->SetEnabled(false);
    auto* tab = go->AddComponent<OvikLeagueTabButton>();
    go->SetActive(true);
    ASSERT_EQ(tab->tweener.Get(), open);
    tab->PopButtonInternal();
    EXPECT_FLOAT_EQ(selection->Alpha(), 0.f);
    EXPECT_FALSE(open->IsPlaying()) << "a closed detail is not closed again";

    tab->PushButton();
    EXPECT_FLOAT_EQ(selection->Alpha(), 1.f);
    EXPECT_EQ(fill->GetColor(), OvikLeagueTabButton::LEAGUE_ITEM_SELECTED);
    EXPECT_TRUE(open->IsPlaying());
    // Twelve steps outlast the 0.1 s opening, so the detail is at full height before the pop turns
    // the tween round.
    Step(12);
    EXPECT_NEAR(detail->transform()->LocalScale().y, 1.f, 1e-4f);
    tab->PopButtonInternal();
    EXPECT_FLOAT_EQ(selection->Alpha(), 0.f);
    EXPECT_EQ(fill->GetColor(), OvikLeagueTabButton::LEAGUE_ITEM_UNSELECTED);
    EXPECT_EQ(open->Direction(), pf::ui::TweenDirection::Reverse);
}

} // namespace
