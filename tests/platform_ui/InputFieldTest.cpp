/*
 * Tests a text field through injected typing and through direct calls. Typed text goes to the
 * input driver and reaches the field in the next Step, but only while the field is selected.
 * SetValue and Validate act at once, without selection or a frame. Two handlers record the field's
 * value on each change and submit, so the tests can check how many events were raised and in what
 * order.
 */
#include "tests/support/InputFixture.h"

#include "platform/lib/Exceptions.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

using namespace pf;
using namespace pf::ui;

namespace {

class InputFieldTest : public uiinput::InputFixture {
protected:
    InputField* MakeField() {
        Panel* p = MakePanel("P", 0);
        Widget* area = MakeHit("Field", p->gameObject(), 0, 0, 1, 300, 40);
        Label* label = MakeHit<Label>("Text", area->gameObject(), 0, 0, 2, 300, 40);
        // The label lies above the field's area at depth 2; with its collider off, a tap lands on
        // the field instead.
        label->GetComponent<BoxCollider>()->SetEnabled(false);
        // Set before the field exists: this text serves as the placeholder and comes back whenever
        // the value is empty and the field isn't selected.
        label->SetText("Enter name");
        InputField* f = area->gameObject()->AddComponent<InputField>();
        f->label = Ref<Label>(label);
        // The handlers take no argument and read the field raising the event from
        // InputField::current.
        EventDelegate::Add(f->onChange, EventDelegate([this] { changes.push_back(InputField::current->Value()); }));
        EventDelegate::Add(f->onSubmit, EventDelegate([this] { submits.push_back(InputField::current->Value()); }));
        return f;
    }
    void Type(const std::string& text) {
        Input::Driver().TypeText(text);
        Step();
    }
    std::vector<std::string> changes, submits;
};

TEST_F(InputFieldTest, TypingWhileSelectedThenSubmit) {
    InputField* f = MakeField();
    Step();
    EXPECT_EQ(f->label.Get()->Text(), "Enter name");
    Type("ignored");  // not selected yet
    EXPECT_EQ(f->Value(), "");
    UiCamera::SimulateTap(Screen(0, 0));
    EXPECT_TRUE(f->IsSelected());
    Type("Ab");
    // Two backspaces remove c and b, then z follows A. The batch is handled in one frame, so it
    // raises one change, to "Az".
    Type("c\b\bz");
    EXPECT_EQ(f->Value(), "Az");
    EXPECT_EQ(f->label.Get()->Text(), "Az");
    // The newline submits and deselects without joining the value, so no third change is recorded.
    Type("\n");
    EXPECT_EQ(submits, (std::vector<std::string>{"Az"}));
    EXPECT_EQ(f->SubmittedText(), "Az");
    EXPECT_FALSE(f->IsSelected());
    EXPECT_EQ(changes, (std::vector<std::string>{"Ab", "Az"}));
}

TEST_F(InputFieldTest, CharacterLimitCountsUtf16Units) {
    InputField* f = MakeField();
    f->characterLimit = 4;
    Step();
    f->SetSelected(true);
    Type("ab\xF0\x9F\x98\x80zz");  // a, b, one emoji (2 units), then over the limit
    EXPECT_EQ(f->Value(), "ab\xF0\x9F\x98\x80");
    f->SetValue("abcdefg");
    EXPECT_EQ(f->Value(), "abcd");
}

TEST_F(InputFieldTest, ValidationPerKind) {
    InputField* f = MakeField();
    // Integer keeps a minus only at the start, Float keeps the first dot, Username lowers case,
    // and Name capitalises each word and merges the double space.
    struct Case {
        InputField::Validation v;
        const char* typed;
        const char* expected;
    } cases[] = {
        {InputField::Validation::Integer, "-12-3a4", "-1234"},
        {InputField::Validation::Float, "1.2.3", "1.23"},
        {InputField::Validation::Alphanumeric, "a b_C9!", "abC9"},
        {InputField::Validation::Username, "Ab C9", "abc9"},
        {InputField::Validation::Name, "jOHN  smith", "John Smith"},
        {InputField::Validation::Filename, "a/b:c?", "abc"},
    };
    for (const auto& c : cases) {
        f->validation = c.v;
        EXPECT_EQ(f->Validate(c.typed), c.expected) << c.typed;
    }
}

TEST_F(InputFieldTest, PasswordMasksAndBadInputIsRefused) {
    InputField* f = MakeField();
    f->inputType = InputField::InputType::Password;
    Step();
    f->SetSelected(true);
    Type("secret");
    EXPECT_EQ(f->label.Get()->Text(), "******");
    // A lone lead byte is invalid UTF-8; the call throws before the stored value is touched.
    EXPECT_THROW(f->SetValue("\xC3"), DecoderFallbackException);
    EXPECT_EQ(f->Value(), "secret");
    EXPECT_THROW(f->SetKeyboardType(8), ArgumentOutOfRangeException);
    f->SetKeyboardType(4);
    EXPECT_EQ(f->keyboardType, InputField::KeyboardType::NumberPad);
    // With the field deselected and empty, the placeholder shows as plain text, not as asterisks.
    f->SetSelected(false);
    f->SetValue("");
    EXPECT_EQ(f->label.Get()->Text(), "Enter name");
}

} // namespace
