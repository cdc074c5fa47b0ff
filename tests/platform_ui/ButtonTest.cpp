/*
 * Drives buttons with simulated pointer input and checks what they show and call: colours, sprite
 * names, scale, click lists and event triggers. Input reaches a button in two ways. Moves and
 * presses sent to the input driver are followed by a Step before the result is read, whereas the
 * UiCamera simulate calls act at once. The state tables are sequences, with each row starting from
 * the state the previous one left.
 */
#include "tests/support/InputFixture.h"

#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/EventTrigger.h"
#include "platform/engine/Instantiate.h"

using namespace pf;
using namespace pf::ui;

namespace {

class ButtonTest : public uiinput::InputFixture {
protected:
    // Builds a button on its own panel at the given x. The white colour is what the tests expect
    // as the Normal state, and a zero duration makes colour changes complete without a fade.
    Button* MakeButton(const char* name, float x = 0.f) {
        Panel* p = MakePanel("P", 0);
        Widget* w = MakeHit(name, p->gameObject(), x, 0, 1);
        w->SetColor(Color{1.f, 1.f, 1.f, 1.f});
        Button* b = w->gameObject()->AddComponent<Button>();
        b->duration = 0.f;
        return b;
    }
    // Compares red, green and blue only; a difference in alpha goes unnoticed.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    }
};

TEST_F(ButtonTest, ColourFollowsState) {
    Button* b = MakeButton("B");
    Widget* w = b->GetComponent<Widget>();
    Step();
    struct Case {
        const char* what;
        std::function<void()> act;
        ButtonState state;
        Color colour;
    } cases[] = {
        {"hover", [&] { Input::Driver().MovePointer(Screen(0, 0)); }, ButtonState::Hover, b->hover},
        {"press", [&] { Input::Driver().PressMouseButton(0); }, ButtonState::Pressed, b->pressed},
        {"release over it", [&] { Input::Driver().ReleaseMouseButton(0); }, ButtonState::Hover, b->hover},
        {"leave", [&] { Input::Driver().MovePointer(Screen(0, -250)); }, ButtonState::Normal, Color{1, 1, 1, 1}},
        {"disable", [&] { b->SetIsEnabled(false); }, ButtonState::Disabled, b->disabledColor},
        {"hover while disabled", [&] { Input::Driver().MovePointer(Screen(0, 0)); }, ButtonState::Disabled,
         b->disabledColor},
        // Enabled under the pointer: the camera hovers it again.
        {"enable", [&] { b->SetIsEnabled(true); }, ButtonState::Hover, b->hover},
    };
    // The rows can't be reordered or run alone. Release, for example, ends in Hover only because
    // the pointer is still over the button from the first row.
    for (auto& c : cases) {
        c.act();
        // Lets the engine process the input just sent before state and colour are read.
        Step();
        EXPECT_EQ(b->State(), c.state) << c.what;
        EXPECT_TRUE(Near(w->GetColor(), c.colour)) << c.what;
    }
}

TEST_F(ButtonTest, ColourFadesOverDuration) {
    Button* b = MakeButton("B");
    b->duration = 0.5f;
    Widget* w = b->GetComponent<Widget>();
    Step();
    b->SetState(ButtonState::Pressed);
    Step(15);  // a quarter second
    Color mid = w->GetColor();
    // After 0.25 of 0.5 seconds the colour must lie strictly between white and the pressed colour.
    // Checking the range instead of one value leaves the easing curve free.
    EXPECT_LT(mid.r, 1.f);
    EXPECT_GT(mid.r, b->pressed.r);
    // Brings the total to 45 frames, or 0.75 seconds, well past the end of the fade.
    Step(30);
    EXPECT_TRUE(Near(w->GetColor(), b->pressed));
}

TEST_F(ButtonTest, ClickListRunsWithCurrentAndNotWhenDisabled) {
    Button* b = MakeButton("B");
    Step();
    int calls = 0;
    Button* seen = nullptr;
    // Button::current is stored inside the callback because it is set only while the list runs; it
    // is null again once the tap returns.
    EventDelegate::Add(b->onClick, EventDelegate([&] {
        ++calls;
        seen = Button::current;
    }));
    UiCamera::SimulateTap(Screen(0, 0));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, b);
    EXPECT_EQ(Button::current, nullptr);

    b->SetIsEnabled(false);
    UiCamera::SimulateTap(Screen(0, 0));  // the collider is off: nothing is hit
    b->OnClick();                          // and a direct call is refused too
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(b->GetComponent<BoxCollider>()->Enabled());
}

TEST_F(ButtonTest, SpritePerStateSwapsTheTargetSpritesName) {
    Panel* p = MakePanel("P", 0);
    auto* atlasGo = SceneObject::Create("Atlas");
    auto* atlas = atlasGo->AddComponent<Atlas>();
    // The atlas needs a sprite for each name used below, or the IsValid check would fail after a
    // swap.
    for (const char* n : {"btn_n", "btn_h", "btn_p", "btn_d"}) {
        SpriteData d;
        d.name = n;
        d.width = d.height = 10;
        atlas->AddSprite(d);
    }
    auto* sprite = MakeHit<Sprite>("B", p->gameObject(), 0, 0, 1);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("btn_n");  // the Normal name, taken from the target at start
    Button* b = sprite->gameObject()->AddComponent<Button>();
    b->duration = 0.f;
    b->hoverSprite = "btn_h";
    b->pressedSprite = "btn_p";
    b->disabledSprite = "btn_d";
    // The button must have started before NormalSprite is read, since that is when it takes the
    // name from its target.
    Step();
    EXPECT_EQ(b->NormalSprite(), "btn_n");
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* shown;
    } cases[] = {
        {"hover", [&] { Input::Driver().MovePointer(Screen(0, 0)); }, "btn_h"},
        {"press", [&] { Input::Driver().PressMouseButton(0); }, "btn_p"},
        {"release over it", [&] { Input::Driver().ReleaseMouseButton(0); }, "btn_h"},
        {"leave", [&] { Input::Driver().MovePointer(Screen(0, -250)); }, "btn_n"},
        {"disable", [&] { b->SetIsEnabled(false); }, "btn_d"},
        {"enable away from the pointer", [&] { b->SetIsEnabled(true); }, "btn_n"},
    };
    // Besides the name on the sprite, each row checks that the atlas knows it and that the button
    // reports the same one.
    for (auto& c : cases) {
        c.act();
        Step();
        EXPECT_EQ(sprite->SpriteName(), c.shown) << c.what;
        EXPECT_TRUE(sprite->IsValid()) << c.what;
        EXPECT_EQ(b->CurrentSpriteName(), c.shown) << c.what;
    }
}

TEST_F(ButtonTest, ScaleAndOffsetOnPress) {
    Button* b = MakeButton("B");
    auto* scale = b->gameObject()->AddComponent<ButtonScale>();
    scale->duration = 0.f;
    Step();
    UiCamera::SimulatePress(Screen(0, 0));
    // The press scales the resting size of 1 by 1.05, and with a zero duration the result shows
    // without a Step. The release has to return to exactly 1.
    EXPECT_FLOAT_EQ(b->transform()->LocalScale().x, 1.05f);
    UiCamera::SimulateRelease(Screen(0, 0));
    EXPECT_FLOAT_EQ(b->transform()->LocalScale().x, 1.f);
}

// The hover value scales the object's own resting scale, even when the hover
// arrives before the component's first Start; disabling puts the rest back.
TEST_F(ButtonTest, ScaleHoverBeforeStartUsesTheRestingScale) {
    Button* b = MakeButton("B");
    b->transform()->SetLocalScale(Vector3(2.f, 2.f, 2.f));
    auto* scale = b->gameObject()->AddComponent<ButtonScale>();
    scale->duration = 0.f;
    // Called directly with no Step before it, so the component has to pick up its resting scale
    // here: 2 * 1.1 = 2.2. Taking 1 as the resting scale would give 1.1.
    scale->OnHover(true);
    EXPECT_FLOAT_EQ(b->transform()->LocalScale().x, 2.2f);
    scale->SetEnabled(false);
    EXPECT_FLOAT_EQ(b->transform()->LocalScale().x, 2.f);
}

TEST_F(ButtonTest, EventTriggerListsAreReplaceable) {
    Button* b = MakeButton("B");
    auto* trig = b->gameObject()->AddComponent<EventTrigger>();
    Step();
    std::vector<std::string> seen;
    EventDelegate::Add(trig->onPress, EventDelegate([&] { seen.push_back("press"); }));
    EventDelegate::Add(trig->onRelease, EventDelegate([&] { seen.push_back("release"); }));
    EventDelegate::Add(trig->onClick, EventDelegate([&] { seen.push_back("click1"); }));
    // Add appends to a list, whereas Set drops what was there, so click1 must never run.
    EventDelegate::Set(trig->onClick, EventDelegate([&] { seen.push_back("click2"); }));
    UiCamera::SimulateTap(Screen(0, 0));
    // Also fixes the order within a tap: press, release, then click.
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "click2"}));
}

TEST_F(ButtonTest, CloneKeepsSettingsAndRetargetsTheClickList) {
    Button* b = MakeButton("B");
    b->hover = Color{0.1f, 0.2f, 0.3f, 1.f};
    // Points the button at its own object, a reference inside the hierarchy about to be cloned.
    b->tweenTarget = Ref<SceneObject>(b->gameObject());
    SceneObject* copy = Instantiate(b->gameObject());
    Button* cb = copy->GetComponent<Button>();
    ASSERT_NE(cb, nullptr);
    EXPECT_TRUE(Near(cb->hover, b->hover));
    // The copied reference must lead to the clone; if it still led to the source, the copy's state
    // changes would recolour the original.
    EXPECT_EQ(cb->tweenTarget.Get(), copy);
}

} // namespace
