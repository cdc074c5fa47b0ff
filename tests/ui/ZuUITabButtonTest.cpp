/*
 * Checks how tabs are grouped, selected by name and clicked, using simulated pointer taps and a
 * wall clock that moves only by hand. EventClick sets a tab up in a group with its callback; a tap
 * then goes through the debounce, the sound, the marker and the callback, and the fixture's
 * journal records sounds and callbacks in the order they happen. Groups are reached through static
 * calls and outlive a single tab, so the fixture resets them before and after each test. Frames
 * and wall time are independent here: Step moves the first, Wall the second.
 */
#include "ui/widgets/ZuUITabButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Sprite.h"
#include "tests/support/InputFixture.h"
#include "ui/base/UiSound.h"

namespace {

using Group = ZuE_TOOGLE_GROUP;
using pf::Input;

// Tabs of 100 x 100 in a row under one panel, each with a "Selected" marker,
// seen by the fixture's UI camera; the wall clock moves by hand.
class ZuUITabButtonTest : public uiinput::InputFixture {
protected:
    ZuUITabButtonTest() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {
        ZuUITabButton::ResetForTests();
        dw::SetUiSoundPlayerForTests(
            [this](ZuE_SOUND_FX_TYPE s) { journal.push_back("sound " + std::to_string(int(s))); });
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        panel = MakePanel("Tabs", 1);
    }
    ~ZuUITabButtonTest() override {
        // Both hooks capture this fixture, so they are emptied before its journal and line list go
        // away.
        ZuFirebase::SetLineView({});
        dw::SetUiSoundPlayerForTests({});
        ZuUITabButton::ResetForTests();
    }

    // A tab object at column `slot`, with a marker unless told otherwise.
    pf::SceneObject* MakeTabObject(const char* name, int slot, bool marker = true) {
        // Columns are 110 apart and a tab is 100 wide, which leaves a gap of 10, so a tap at the
        // centre of one tab cannot hit its neighbour. Slot 2, for example, lies at -300 + 220 =
        // -80.
        pf::SceneObject* tab =
            MakeHit<pf::ui::Sprite>(name, panel->gameObject(), -300.f + 110.f * slot, 0, 1)->gameObject();
        if (marker) {
            pf::SceneObject* selected = pf::SceneObject::Create("Selected");
            selected->transform()->SetParent(tab->transform(), false);
            // The marker starts hidden, so a marker seen as active later was switched on by a
            // selection or by the test itself.
            selected->SetActive(false);
        }
        return tab;
    }
    // The callback keeps the name as a plain pointer, so pass a string that outlives the tab, such
    // as a literal. The component is fetched only after EventClick has set the tab up.
    ZuUITabButton* MakeTab(const char* name, int slot, Group group = Group::L_Shop, bool marker = true) {
        pf::SceneObject* tab = MakeTabObject(name, slot, marker);
        // By name from the tab's own object, which the search visits first.
        ZuUITabButton::EventClick(group, tab, name, [this, name] { journal.push_back(std::string("click ") + name); });
        return tab->GetComponent<ZuUITabButton>();
    }
    // A tab without a marker counts as not marked. The marker's own flag is read, not its
    // visibility on screen, so a marker can still count as on while its tab is hidden.
    static bool Marked(const ZuUITabButton* tab) { return tab->p_selectUI() && tab->p_selectUI()->ActiveSelf(); }

    // Press and release fall in separate frames, so the input code sees both. No wall time passes
    // in a tap, which means two taps in a row are 0 s apart for the debounce unless Wall is called
    // between them.
    void Tap(const pf::SceneObject* target) {
        const pf::Vector3 at = target->transform()->Position();
        Input::Driver().MovePointer(Screen(at.x, at.y));
        Input::Driver().PressMouseButton(0);
        Step();
        Input::Driver().ReleaseMouseButton(0);
        Step();
    }
    // Negative seconds set the clock back.
    void Wall(double seconds) { wall.Advance(pf::TimeSpan::FromSeconds(seconds)); }

    pf::ManualWallClock wall;
    pf::ui::Panel* panel = nullptr;
    std::vector<std::string> journal;
    std::vector<std::string> lines;
};

TEST_F(ZuUITabButtonTest, ClicksCloserThanHalfASecondOfWallClockTimeAreDropped) {
    struct Case {
        double gap;
        int clicks;
    };
    // 0.499 and 0.5 sit on either side of the limit: a gap of exactly half a second is already
    // accepted.
    for (const Case c : {Case{0.3, 1}, Case{0.499, 1}, Case{0.5, 2}, Case{0.6, 2}}) {
        SCOPED_TRACE(c.gap);
        ZuUITabButton::ResetForTests();
        ZuUITabButton* tab = MakeTab("Tab", 0);
        EXPECT_EQ(tab->_time, pf::DateTime::MinValue) << "the first click is always accepted";
        journal.clear();
        Tap(tab->gameObject());
        Wall(c.gap);
        Tap(tab->gameObject());
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "click Tab"), c.clicks);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "sound 1"), c.clicks) << "a dropped click is silent";
        pf::Destroy(tab->gameObject());
        // Gives the destroyed tab a frame to go away before the next case puts a new one in the
        // same slot.
        Step();
    }
}

TEST_F(ZuUITabButtonTest, AWallClockSetBackDoesNotLockTheTab) {
    ZuUITabButton* tab = MakeTab("Tab", 0);
    Tap(tab->gameObject());
    // The clock goes from 12:00 to 11:00, so the time since the last click is negative. A plain
    // test for less than half a second would drop every click until 12:00 came round again. The
    // second tap is accepted and stores 11:00, and the third, 0 s later, is dropped, which makes
    // two clicks.
    Wall(-3600);
    Tap(tab->gameObject());
    Tap(tab->gameObject());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "click Tab"), 2) << "the guard holds again from the new time";
}

TEST_F(ZuUITabButtonTest, AClickPlaysTheSoundMarksTheTabsOfItsNameAndThenRunsTheCallback) {
    ZuUITabButton* a = MakeTab("A", 0);
    ZuUITabButton* b = MakeTab("B", 1);
    ZuUITabButton* twin = MakeTab("A", 2); // the same object name in the same group
    ZuUITabButton* other = MakeTab("B", 3, Group::L_Quest);
    // Switched on by hand in the other group, so that a selection in L_Shop that reached too far
    // would show by turning it off.
    other->p_selectUI()->SetActive(true);
    // Setting up the same tab again replaces its callback and sound: the journal below holds no
    // plain "click B" entry from MakeTab.
    ZuUITabButton::EventClick(
        Group::L_Shop, b,
        [this, b] { journal.push_back(std::string("click B, marked ") + (Marked(b) ? "yes" : "no")); },
        ZuE_SOUND_FX_TYPE::UI_SLIDE);

    Tap(b->gameObject());
    // The order matters to callbacks: the marker is already on when they run, so they can read the
    // new selection.
    EXPECT_EQ(journal, (std::vector<std::string>{"sound 3", "click B, marked yes"}));
    EXPECT_FALSE(Marked(a));
    EXPECT_FALSE(Marked(twin));
    EXPECT_TRUE(Marked(other)) << "another group is not touched";

    // Moves past the half second, so the debounce cannot be what decides the next tap.
    Wall(1);
    Tap(a->gameObject());
    EXPECT_TRUE(Marked(a));
    EXPECT_TRUE(Marked(twin)) << "tabs are matched by name";
    EXPECT_FALSE(Marked(b));
}

TEST_F(ZuUITabButtonTest, SelectingByNameRunsNoCallbackAndAnUnknownNameHidesEveryMarker) {
    ZuUITabButton* a = MakeTab("A", 0);
    ZuUITabButton* b = MakeTab("B", 1);
    EXPECT_EQ(ZuUITabButton::ActiveTabButtonUI(Group::L_Shop, "B"), b);
    EXPECT_TRUE(Marked(b));
    EXPECT_FALSE(Marked(a));
    EXPECT_TRUE(journal.empty()) << "no sound, no callback";
    Tap(a->gameObject());
    EXPECT_TRUE(Marked(a)) << "selecting by name does not start the debounce";

    // Selecting shows the markers whose tab name matches and hides the others in the group, so a
    // name that matches nothing leaves the group with no selection and returns null.
    EXPECT_EQ(ZuUITabButton::ActiveTabButtonUI(Group::L_Shop, "Nothing"), nullptr);
    EXPECT_FALSE(Marked(a));
    EXPECT_FALSE(Marked(b));
    EXPECT_EQ(ZuUITabButton::ActiveTabButtonUI(Group::L_Codex, "A"), nullptr) << "a group never registered";
    EXPECT_EQ(ZuUITabButton::ActiveTabButtonUI(Group::None, "A"), nullptr) << "None is no group";
}

TEST_F(ZuUITabButtonTest, AHiddenTabLeavesItsGroupAndRejoinsWhenShown) {
    ZuUITabButton* a = MakeTab("A", 0);
    ZuUITabButton* b = MakeTab("B", 1);
    // B is marked before it is hidden, so there is an old marker for the later selection to clean
    // up.
    ZuUITabButton::ActiveTabButtonUI(Group::L_Shop, "B");
    b->gameObject()->SetActive(false);
    EXPECT_EQ(ZuUITabButton::GroupTabs(Group::L_Shop).size(), 1u);
    EXPECT_EQ(ZuUITabButton::ActiveTabButtonUI(Group::L_Shop, "A"), a);
    EXPECT_TRUE(Marked(b)) << "the hidden tab's marker is left alone";

    b->gameObject()->SetActive(true);
    // Back in the group, B is covered by the next selection, which clears the marker it kept while
    // hidden.
    EXPECT_EQ(ZuUITabButton::ActiveTabButtonUI(Group::L_Shop, "A"), a);
    EXPECT_FALSE(Marked(b));
}

TEST_F(ZuUITabButtonTest, ClearTabEmptiesTheGroupAndShownTabsRegisterAgain) {
    ZuUITabButton* a = MakeTab("A", 0);
    MakeTab("B", 1);
    ZuUITabButton::ClearTab(Group::L_Shop);
    EXPECT_TRUE(ZuUITabButton::GroupTabs(Group::L_Shop).empty());
    EXPECT_EQ(ZuUITabButton::ActiveTabButtonUI(Group::L_Shop, "A"), nullptr);
    // Clearing a group leaves the tab objects alone, but they are not found by name until they
    // register again. Hiding and showing a tab does that, without another EventClick.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(ZuUITabButton::ActiveTabButtonUI(Group::L_Shop, "A"), a);
}

TEST_F(ZuUITabButtonTest, SelectingNowWaitsOneFrameOnThePersistentHost) {
    ZuUITabButton* a = MakeTab("A", 0);
    ZuUITabButton::ActiveTabButtonUINow(Group::L_Shop, "A");
    EXPECT_FALSE(Marked(a));
    Step();
    EXPECT_TRUE(Marked(a));
}

TEST_F(ZuUITabButtonTest, AMissingChildOrMarkerIsLoggedAndATabWithoutMarkerStillClicks) {
    // The search by name starts at the given object. On a miss it logs that object and the name,
    // returns null and registers nothing.
    EXPECT_EQ(ZuUITabButton::EventClick(Group::L_Shop, panel->gameObject(), "Missing", [] {}), nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Not found child in Tabs : Missing"), std::string::npos) << lines.back();
    EXPECT_TRUE(ZuUITabButton::GroupTabs(Group::L_Shop).empty()) << "no tab is set up";
    EXPECT_EQ(ZuUITabButton::EventClick(Group::L_Shop, nullptr, [] {}), nullptr);

    lines.clear();
    ZuUITabButton* bare = MakeTab("Bare", 0, Group::L_Shop, false);
    EXPECT_FALSE(lines.empty()) << "the finder logs the missing marker";
    EXPECT_EQ(bare->p_selectUI(), nullptr);
    Tap(bare->gameObject());
    EXPECT_EQ(journal.back(), "click Bare");
    // The tab is registered under this name and its click works, yet the selection returns null
    // because there is no marker to switch on.
    EXPECT_EQ(ZuUITabButton::ActiveTabButtonUI(Group::L_Shop, "Bare"), nullptr)
        << "a tab without marker is never selected";
}

TEST_F(ZuUITabButtonTest, ATabDestroyedWhileNeverShownIsSkippedNotUsed) {
    ZuUITabButton* a = MakeTab("A", 0);
    pf::SceneObject* hidden = MakeTabObject("Ghost", 1);
    // Hidden before EventClick runs, so the tab is set up without ever having been shown.
    hidden->SetActive(false);
    ZuUITabButton::EventClick(Group::L_Shop, panel->gameObject(), "Ghost", [] {});
    EXPECT_EQ(ZuUITabButton::GroupTabs(Group::L_Shop).size(), 2u) << "set up registers even while hidden";
    // Destroyed at once, with no frame in between, so the lookup that follows has to cope with a
    // tab that has just gone from a group of two.
    pf::DestroyImmediate(hidden);
    EXPECT_EQ(ZuUITabButton::ActiveTabButtonUI(Group::L_Shop, "A"), a);
    Tap(a->gameObject());
    EXPECT_EQ(journal.back(), "click A");
}

TEST_F(ZuUITabButtonTest, SettingATabUpInAnotherGroupMovesIt) {
    ZuUITabButton* a = MakeTab("A", 0);
    // A tab belongs to one group at a time: registering it in L_Quest takes it out of L_Shop, so
    // selections in the old group no longer reach it.
    ZuUITabButton::EventClick(Group::L_Quest, a, [] {});
    EXPECT_TRUE(ZuUITabButton::GroupTabs(Group::L_Shop).empty());
    EXPECT_EQ(ZuUITabButton::ActiveTabButtonUI(Group::L_Quest, "A"), a);
}

// Pins the numbers at both ends and at one point between, so an entry inserted or removed before
// them shows up as a shifted value.
TEST(ZuE_TOOGLE_GROUP, ValuesRunFromNoneToTheLastBattleGroup) {
    EXPECT_EQ(static_cast<int>(ZuE_TOOGLE_GROUP::None), 0);
    EXPECT_EQ(static_cast<int>(ZuE_TOOGLE_GROUP::S_TransferAccount), 47);
    EXPECT_EQ(static_cast<int>(ZuE_TOOGLE_GROUP::B_StartingSetCategory), 52);
    // The table returns the enumerator exactly as it is spelled in code, so renaming it changes
    // this text as well.
    EXPECT_EQ(PfEnumTable(ZuE_TOOGLE_GROUP{}).ToString(ZuE_TOOGLE_GROUP::L_SkinCollectionWallPaper_Charcter),
              "L_SkinCollectionWallPaper_Charcter");
}

} // namespace
