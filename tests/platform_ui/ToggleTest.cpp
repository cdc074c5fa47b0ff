/*
 * Builds toggles on one shared panel, taps them through the UI camera or sets them directly, and
 * checks their values, the order of their change callbacks and the objects that follow them.
 * MakeToggle wires each toggle to a handler that adds a line such as "A=off" to a list the tests
 * compare. The tests set the toggles up first, then Step once, and only then tap, set or read
 * them.
 */
#include "tests/support/InputFixture.h"

#include "platform/ui/Toggle.h"

using namespace pf;
using namespace pf::ui;

namespace {

class ToggleTest : public uiinput::InputFixture {
protected:
    Toggle* MakeToggle(const char* name, float x, int group, bool starts = false) {
        if (!panel) panel = MakePanel("P", 0);
        Widget* w = MakeHit(name, panel->gameObject(), x, 0, 1);
        Widget* check = MakeHit((std::string(name) + "_check").c_str(), w->gameObject(), 0, 0, 2, 10, 10);
        // The mark lies at depth 2 over the centre of its toggle at depth 1. With its collider on,
        // a tap at the centre would land on the mark instead of the toggle.
        check->GetComponent<BoxCollider>()->SetEnabled(false);
        Toggle* t = w->gameObject()->AddComponent<Toggle>();
        t->group = group;
        t->startsActive = starts;
        t->activeSprite = Ref<Widget>(check);
        EventDelegate::Add(t->onChange, EventDelegate([this] {
            // Toggle::current is set only while callbacks run, so the name and value are read
            // here, inside the handler.
            changes.push_back(Toggle::current->Name() + (Toggle::current->Value() ? "=on" : "=off"));
        }));
        return t;
    }
    Panel* panel = nullptr;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, GroupKeepsOneOn) {
    Toggle* a = MakeToggle("A", -300, 1, true);
    Toggle* b = MakeToggle("B", 0, 1);
    Toggle* c = MakeToggle("C", 300, 1);
    Step();
    EXPECT_TRUE(a->Value());
    EXPECT_EQ(Toggle::GetActiveToggle(1), a);
    changes.clear();
    UiCamera::SimulateTap(Screen(0, 0));
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
    EXPECT_FALSE(c->Value());
    // The other goes off first, so no handler sees two on.
    EXPECT_EQ(changes, (std::vector<std::string>{"A=off", "B=on"}));
    EXPECT_FLOAT_EQ(a->activeSprite.Get()->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(b->activeSprite.Get()->Alpha(), 1.f);
    // Clicking the one that is on leaves it on.
    UiCamera::SimulateTap(Screen(0, 0));
    EXPECT_TRUE(b->Value());
    EXPECT_EQ(Toggle::current, nullptr);
}

TEST_F(ToggleTest, OptionCanBeNoneAndUngroupedFlip) {
    Toggle* a = MakeToggle("A", -300, 2, true);
    a->optionCanBeNone = true;
    Toggle* free = MakeToggle("F", 300, 0);
    Step();
    UiCamera::SimulateTap(Screen(-300, 0));
    EXPECT_FALSE(a->Value());
    EXPECT_EQ(Toggle::GetActiveToggle(2), nullptr);
    // Group 0 means no group: the first tap turns the toggle on, the second turns it off again.
    UiCamera::SimulateTap(Screen(300, 0));
    UiCamera::SimulateTap(Screen(300, 0));
    EXPECT_FALSE(free->Value());
}

TEST_F(ToggleTest, SetWithoutNotifyChangesStateOnly) {
    Toggle* a = MakeToggle("A", -300, 3, true);
    Toggle* b = MakeToggle("B", 300, 3);
    Step();
    changes.clear();
    // The false silences both sides of the change, B going on and A going off.
    b->Set(true, false);
    EXPECT_TRUE(b->Value());
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(changes.empty());
    a->Set(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"B=off", "A=on"}));
}

TEST_F(ToggleTest, ToggledObjectsFollowTheValue) {
    Toggle* a = MakeToggle("A", 0, 0);
    SceneObject* shown = SceneObject::Create("Shown");
    SceneObject* hidden = SceneObject::Create("Hidden");
    auto* objs = a->gameObject()->AddComponent<ToggledObjects>();
    objs->activate.emplace_back(shown);
    objs->deactivate.emplace_back(hidden);
    Step();
    a->Set(true);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
    a->Set(false);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf());
}

} // namespace
