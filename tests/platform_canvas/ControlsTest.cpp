/*
 * Drives toggles, a slider, a dropdown and a text field through their setters and input handlers,
 * then checks the value, the events heard and the visuals tied to it. Each test builds its objects
 * with MakeRect under the fixture's root and records callbacks in a vector, so that both the order
 * and the absence of events can be compared. The pointer tests call the handlers directly with a
 * hand-made PointerEventData; the text field tests hand keys to the input driver, and a Step must
 * follow before the result is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "platform/canvas/Dropdown.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/engine/HeadlessView.h"
#include "platform/lib/Exceptions.h"

using namespace pf;
using namespace pf::canvas;
using canvastest::CanvasFixture;

namespace {
class ControlsTest : public CanvasFixture {};
} // namespace

// --- toggles ---

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndWithoutNotifyRaisesNothing) {
    // The group sits beside its toggles, not above them; membership comes from SetGroup alone.
    auto* group = MakeRect("Group", root, {400, 300}, {10, 10})->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = MakeRect("T" + std::to_string(i), root, {400, 300}, {10, 10});
        auto* mark = MakeRect("Check", o, {400, 300}, {5, 5})->AddComponent<Image>();
        auto* t = o->AddComponent<Toggle>();
        t->SetGraphic(mark);
        t->SetGroup(group);
        // The index is captured by value because the loop variable is gone when the event fires.
        // "2+" stands for toggle 2 going on, "0-" for toggle 0 going off.
        t->onValueChanged().Add([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    // Turning toggle 2 on makes the group turn toggle 0 off, and that "0-" is heard before "2+".
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));

    // The last one on cannot be switched off.
    heard.clear();
    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(heard.empty());

    // The quiet setter still applies the group's rule: toggle 2 goes off, and its own off event is
    // held back too.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(toggles[2]->isOn());
    // The check mark shows the state through the renderer's alpha, already applied here with no
    // Step in between.
    EXPECT_EQ(toggles[1]->graphic()->RendererColor().a, 1.f);
    EXPECT_EQ(toggles[2]->graphic()->RendererColor().a, 0.f);

    group->SetAllowSwitchOff(true);
    // The same kind of call that was refused above now goes through, leaving the group with no
    // toggle on.
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"1-"}));
    EXPECT_NE(HeadlessView::Render().find("Toggle off"), std::string::npos);
}

TEST_F(ControlsTest, ToggleClickFlipsOnlyWhenInteractable) {
    auto* t = MakeRect("T", root, {400, 300}, {10, 10})->AddComponent<Toggle>();
    PointerEventData click;
    t->OnPointerClick(click);
    EXPECT_TRUE(t->isOn());
    t->SetInteractable(false);
    // The toggle is still on from the first click, so a flip here would show as off.
    t->OnPointerClick(click);
    EXPECT_TRUE(t->isOn());
}

// --- slider ---

TEST_F(ControlsTest, SliderClampsRoundsAndRaisesOnlyOnChange) {
    SceneObject* o = MakeRect("Slider", root, {400, 300}, {200, 20});
    auto* slider = o->AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged().Add([&](float v) { heard.push_back(v); });
    slider->SetMinValue(0.f);
    slider->SetMaxValue(10.f);
    // The rows share one slider and run in order. Whole numbers round halves to the even side, so
    // 2.5 gives 2 and 3.5 gives 4. The NaN row expects 10, which is both the value the row before
    // it left and the maximum.
    struct Case {
        bool whole;
        float input;
        float expected;
    } cases[] = {
        {false, 3.25f, 3.25f}, {false, -5.f, 0.f}, {false, 42.f, 10.f}, {true, 2.5f, 2.f},
        {true, 3.5f, 4.f},     {true, 9.7f, 10.f}, {false, std::nanf(""), 10.f},
    };
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.input);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.input << (c.whole ? " whole" : "");
    }
    // Setting the range and running the table may have raised events; they are dropped so that
    // only the calls below count.
    heard.clear();
    slider->SetValue(10.f); // unchanged
    slider->SetValueWithoutNotify(4.f);
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(slider->value(), 4.f);
    // (4 - 0) / (10 - 0) = 0.4.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);

    // Lowering the maximum below the value pulls it in and tells.
    slider->SetMaxValue(2.f);
    // The value 4 is clamped to 2, with exactly one event.
    EXPECT_EQ(heard, (std::vector<float>{2.f}));
}

TEST_F(ControlsTest, SliderMovesFillAndHandleAndFollowsThePointer) {
    SceneObject* o = MakeRect("Slider", root, {400, 300}, {200, 20});
    SceneObject* area = MakeRect("Fill Area", o, {400, 300}, {200, 20});
    SceneObject* fill = MakeRect("Fill", area, {400, 300}, {0, 0});
    SceneObject* handle = MakeRect("Handle", area, {400, 300}, {10, 10});
    auto* slider = o->AddComponent<Slider>();
    slider->SetFillRect(Rect(fill));
    slider->SetHandleRect(Rect(handle));
    // The slider places both rects by their anchors inside the area: at 0.25 the fill's right
    // anchor and the handle's anchor stand at 0.25. No range is set, so this relies on the default
    // of 0 to 1.
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Rect(fill)->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(Rect(handle)->AnchorMin().x, 0.25f);
    slider->SetDirection(Slider::Direction::RightToLeft);
    // From right to left the fill grows from the right edge, so its left anchor is 1 - 0.25 =
    // 0.75.
    EXPECT_FLOAT_EQ(Rect(fill)->AnchorMin().x, 0.75f);
    slider->SetDirection(Slider::Direction::LeftToRight);

    PointerEventData press;
    press.position = {450, 300}; // three quarters along the 300..500 track
    slider->OnPointerDown(press);
    // (450 - 300) / 200 = 0.75, within float rounding.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
    // 900 lies beyond the track's right end at 500, so the drag stops at the maximum.
    press.position = {900, 300};
    slider->OnDrag(press);
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

// --- dropdown ---

TEST_F(ControlsTest, DropdownClampsItsValueAndRefreshesTheCaption) {
    SceneObject* o = MakeRect("Dropdown", root, {400, 300}, {160, 30});
    auto* caption = MakeRect("Label", o, {400, 300}, {160, 30})->AddComponent<Text>();
    auto* dd = o->AddComponent<Dropdown>();
    dd->SetCaptionText(caption);
    std::vector<int> heard;
    dd->onValueChanged().Add([&](int v) { heard.push_back(v); });
    // Filling an empty dropdown shows option 0 in the caption at once but raises no event; the
    // list compared below holds only the later sets.
    dd->AddOptions(std::vector<std::string>{"Low", "Mid", "High"});
    EXPECT_EQ(caption->text(), "Low");

    dd->SetValue(2);
    EXPECT_EQ(caption->text(), "High");
    // 99 clamps to the last index, 2, which is already the value, so nothing is heard. -4 clamps
    // to 0, a real change, and is heard.
    dd->SetValue(99);
    EXPECT_EQ(dd->value(), 2);
    dd->SetValue(-4);
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));

    // Only the event is left out; the caption still follows.
    dd->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "Mid");
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_NE(HeadlessView::Render().find("Dropdown value 1 \"Mid\""), std::string::npos) << HeadlessView::Render();

    // Options changing under the value: the caption follows on refresh.
    dd->SetOptions({Dropdown::OptionData("Only")});
    // The value was 1, and a single option leaves index 0 as the only valid one.
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(caption->text(), "Only");
    dd->ClearOptions();
    // With no options the value rests at 0, although no option 0 exists, and the caption is
    // emptied.
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

TEST_F(ControlsTest, DropdownListIsBuiltAsChildrenAndPickingAnItemSetsTheValue) {
    SceneObject* o = MakeRect("Dropdown", root, {400, 300}, {160, 30});
    auto* dd = o->AddComponent<Dropdown>();
    dd->AddOptions(std::vector<std::string>{"A", "B"});
    dd->Show();
    ASSERT_TRUE(dd->IsExpanded());
    SceneObject* list = dd->List();
    // Asserted, since the lines below index both items.
    ASSERT_EQ(list->ChildCount(), 2);
    EXPECT_EQ(list->GetChild(1)->Name(), "Item 1: B");
    EXPECT_TRUE(list->GetChild(0)->GetComponent<Toggle>()->isOn());
    PointerEventData click;
    // Picking closes the list, so the list pointer is not read after this call.
    list->GetChild(1)->GetComponent<Toggle>()->OnPointerClick(click);
    EXPECT_EQ(dd->value(), 1);
    EXPECT_FALSE(dd->IsExpanded());
}

// --- input field ---

class InputFieldTest : public CanvasFixture {
protected:
    // Wires the label and placeholder before any test runs. The listeners write to the fixture's
    // vectors, so a SetText in a test body lands in changes just as typing does.
    InputFieldTest() {
        SceneObject* o = MakeRect("Input", root, {400, 300}, {200, 30});
        label = MakeRect("Text", o, {400, 300}, {200, 30})->AddComponent<Text>();
        placeholder = MakeRect("Placeholder", o, {400, 300}, {200, 30})->AddComponent<Text>();
        field = o->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->onValueChanged().Add([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit().Add([this](const std::string& s) { ends.push_back(s); });
    }
    // The field takes the whole string within one Step. Control characters travel the same way: \b
    // deletes and \n ends the edit.
    void Type(const std::string& s) {
        Input::Driver().TypeText(s);
        Step();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingWhileFocusedStopsAtTheLimitAndReturnEndsTheEdit) {
    field->SetCharacterLimit(5);
    // Without focus the text is dropped, not kept for later: after activation the field starts
    // from empty.
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->Enabled());

    field->ActivateInputField();
    EXPECT_TRUE(field->isFocused());
    Type("abc");
    // Three characters plus four would pass the limit of 5, so "de" is kept and "fg" is lost.
    Type("defg");
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(label->text(), "abcde");
    EXPECT_FALSE(placeholder->Enabled());
    Type("\b\b");
    EXPECT_EQ(field->text(), "abc");
    // The three bytes count as one unit, giving 4 of 5. The return ends the edit and is not added
    // to the text.
    Type("\xED\x95\x9C\n"); // a Hangul syllable, then return
    EXPECT_EQ(field->text(), "abc\xED\x95\x9C");
    EXPECT_FALSE(field->isFocused());
    // One change is raised for each Type call that altered the text, not one per character.
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", "abcde", "abc", "abc\xED\x95\x9C"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"abc\xED\x95\x9C"}));
}

TEST_F(InputFieldTest, LimitCountsUtf16UnitsAndBackspaceRemovesWholeCodePoints) {
    field->SetCharacterLimit(3);
    field->ActivateInputField();
    Type("a\xF0\x9F\x98\x80"); // 'a' and an emoji: 3 units
    EXPECT_EQ(field->text(), "a\xF0\x9F\x98\x80");
    Type("b");
    EXPECT_EQ(field->text(), "a\xF0\x9F\x98\x80");
    // All four bytes of the emoji must go together; removing fewer would leave invalid UTF-8.
    Type("\b");
    EXPECT_EQ(field->text(), "a");
}

TEST_F(InputFieldTest, EscapeRestoresTheTextItHadWhenFocused) {
    field->SetText("keep");
    changes.clear();
    field->ActivateInputField();
    Type("xyz");
    Input::Driver().TapKey(KeyCode::Escape);
    Step();
    EXPECT_EQ(field->text(), "keep");
    EXPECT_FALSE(field->isFocused());
    // Cancelling still raises the end event, and it carries the restored text.
    EXPECT_EQ(ends, (std::vector<std::string>{"keep"}));
}

TEST_F(InputFieldTest, ContentTypesFilterAndPasswordsAreMasked) {
    // Filtering drops single characters rather than the whole input: a minus counts only at the
    // front, and only the first decimal point stays.
    struct Case {
        InputField::ContentType type;
        std::string input;
        std::string kept;
    } cases[] = {
        {InputField::ContentType::IntegerNumber, "-12-3a4", "-1234"},
        {InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
        {InputField::ContentType::Pin, "12ab34", "1234"},
        {InputField::ContentType::Alphanumeric, "a b_c9", "abc9"},
        {InputField::ContentType::Standard, "one\ntwo", "onetwo"},
    };
    for (const Case& c : cases) {
        // The type is set before the text because the filter has to be in force when SetText runs.
        field->SetContentType(c.type);
        field->SetText(c.input);
        EXPECT_EQ(field->text(), c.kept) << c.input;
    }
    field->SetContentType(InputField::ContentType::Password);
    // The literal is split because a hex escape takes every hex digit after it, and the "c" of
    // "cret" would be read as one.
    field->SetText("s\xC3\xA9" "cret");
    // Six characters in seven bytes give six stars: the mask counts characters.
    EXPECT_EQ(label->text(), "******");
    EXPECT_EQ(HeadlessView::Render().find("s\xC3\xA9" "cret"), std::string::npos);
}

TEST_F(InputFieldTest, InvalidUtf8IsRefusedAndTheTextKept) {
    field->SetText("ok");
    // 0xC3 opens a two-byte sequence, and 0x28 is no continuation byte.
    EXPECT_THROW(field->SetText(std::string("\xC3\x28", 2)), DecoderFallbackException);
    EXPECT_EQ(field->text(), "ok");
}
