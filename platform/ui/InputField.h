#pragma once
// The kit's text input.
//
// - A press on the field (or on `touchArea`'s object, which forwards its
//   presses here) selects it; while selected, the text the engine's input
//   reports each frame (Input::InputString(): "\b" deletes the last
//   character, "\n" submits or adds a new line per `onReturnKey`) is added to
//   the value, filtered by `validation` and `onValidate` and cut at
//   `characterLimit` characters (counted in UTF-16 units as the widget kit
//   counted them; 0 = no limit). SetValue cuts at the limit too.
// - The label shows the value (or `defaultText`, the label's text at start,
//   in the label's own colour, while the value is empty and the field is not
//   selected; selected, it takes `activeTextColor`); password input shows
//   one '*' per character.
// - onChange runs after each change of the value; onSubmit on return (and
//   Submit()), with `InputField::current` the sender; `SubmittedText()` is
//   the text submitted.
// - Invalid UTF-8 given to SetValue or Insert is refused (DecoderFallbackException).
// - Decide: there is no on-screen keyboard here, so `keyboardType` (0..7,
//   others refused with ArgumentOutOfRangeException) is recorded only.
// - Decide: a return that submits also deselects the field, as the phone
//   keyboard closes on "done"; Submit() called by code keeps it selected.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UiEvents.h"

namespace pf::ui {

class Label;

class InputField : public ScriptBehaviour, public UiEvents {
public:
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class Validation { None = 0, Integer = 1, Float = 2, Alphanumeric = 3, Username = 4, Name = 5, Filename = 6 };
    // The phone keyboard's kinds, 0..7 as the platform numbers them.
    enum class KeyboardType {
        Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, URL = 3,
        NumberPad = 4, PhonePad = 5, NamePhonePad = 6, EmailAddress = 7
    };
    enum class OnReturnKey { Default = 0, Submit = 1, NewLine = 2 };

    InputField() = default;
    InputField(const InputField& other);
    ~InputField() override;

    // The field whose lists are running.
    static InputField* current;
    // The selected field (null when none).
    static InputField* Selection();

    Ref<Label> label;
    InputType inputType = InputType::Standard;
    OnReturnKey onReturnKey = OnReturnKey::Default;
    KeyboardType keyboardType = KeyboardType::Default;
    bool hideInput = false;
    Validation validation = Validation::None;
    int characterLimit = 0;
    // PlayerPrefs key the value is kept under (empty: not kept).
    std::string savedAs;
    Color activeTextColor{1.f, 1.f, 1.f, 1.f};
    // An object whose presses select this field too.
    Ref<SceneObject> touchArea;
    // Called per added character: return 0 to refuse it, or the character
    // to add (which may differ).
    std::function<char32_t(const std::string& text, std::size_t charIndex, char32_t addedChar)> onValidate;
    std::vector<EventDelegate> onSubmit;
    std::vector<EventDelegate> onChange;

    const std::string& Value() const { return value_; }
    void SetValue(const std::string& value) { Set(value, true); }
    virtual void Set(const std::string& value, bool notify);
    const std::string& DefaultText() const { return defaultText_; }
    void SetDefaultText(const std::string& text);
    int KeyboardTypeValue() const { return static_cast<int>(keyboardType); }
    void SetKeyboardType(int type);

    bool IsSelected() const;
    void SetSelected(bool selected);
    void RemoveFocus() { SetSelected(false); }
    // Runs onSubmit with the current value.
    void Submit();
    const std::string& SubmittedText() const { return submitted_; }
    // Adds typed text as if it came from the keyboard.
    void Insert(const std::string& text);
    // The value after validation of each character (what typing would give).
    std::string Validate(const std::string& text) const;
    // What the label shows now.
    std::string DisplayedText() const;

    void OnPress(bool isPressed) override;
    void OnSelect(bool selected) override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    virtual void UpdateLabel();
    virtual void ExecuteOnChange();
    void Init();

    std::string value_;
    std::string defaultText_;
    std::string submitted_;
    Color labelColor_{1.f, 1.f, 1.f, 1.f};
    bool initDone_ = false;
    bool hooked_ = false;
    bool labelCaptured_ = false;
};

} // namespace pf::ui
