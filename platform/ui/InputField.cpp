/*
 * Turns typed text into the value of a text field and shows it through a label. On each frame the
 * selected field hands its input to Insert, which filters it through Validate, stores the result
 * in value_, refreshes the label and runs onChange; a return goes on to Submit. Code that assigns
 * a value goes through Set, which cuts to the limit but skips the validation rules. Fields share
 * two statics: g_selection, the one field that reads input, and current, which marks the running
 * sender and keeps onSubmit and onChange from starting inside one another, across fields too.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"

namespace pf::ui {

InputField* InputField::current = nullptr;

namespace {
InputField* g_selection = nullptr;

// Code points above U+FFFF take a surrogate pair in UTF-16, so "a" plus one emoji counts 3.
std::size_t Utf16Units(const std::u32string& s) {
    std::size_t n = 0;
    for (char32_t c : s) n += c > 0xFFFF ? 2 : 1;
    return n;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool IsUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
} // namespace

// Copies the settings and the value but leaves the run state at its defaults: the flags start
// false, so a clone captures its own label and hooks its own touch area, and the submitted text
// starts empty.
InputField::InputField(const InputField& other)
    : ScriptBehaviour(other), UiEvents(), label(other.label), inputType(other.inputType),
      onReturnKey(other.onReturnKey), keyboardType(other.keyboardType), hideInput(other.hideInput),
      validation(other.validation), characterLimit(other.characterLimit), savedAs(other.savedAs),
      activeTextColor(other.activeTextColor), touchArea(other.touchArea), onValidate(other.onValidate),
      onSubmit(other.onSubmit), onChange(other.onChange), value_(other.value_) {}

InputField::~InputField() {
    // Both statics are raw pointers, so a field that goes away must take itself out of them.
    if (g_selection == this) g_selection = nullptr;
    if (current == this) current = nullptr;
}

InputField* InputField::Selection() { return g_selection; }

void InputField::Init() {
    // The label is often assigned after the field was added: take its text
    // and colour the first time it is there.
    if (!labelCaptured_)
        if (Label* l = label.Get(); l && !l->IsDying()) {
            labelCaptured_ = true;
            defaultText_ = l->Text();
            labelColor_ = l->GetColor();
        }
    if (initDone_) return;
    // Raised before the load because Set calls Init again; the other order would recurse without
    // end when a saved value exists.
    initDone_ = true;
    if (!savedAs.empty() && PlayerPrefs::HasKey(savedAs)) Set(PlayerPrefs::GetString(savedAs), false);
}

void InputField::SetDefaultText(const std::string& text) {
    Init();
    defaultText_ = text;
    UpdateLabel();
}

void InputField::SetKeyboardType(int type) {
    // Checked before the cast, so a refused number leaves the previous type in place.
    if (type < 0 || type > 7) throw ArgumentOutOfRangeException("keyboard type " + std::to_string(type) + " is not 0..7");
    keyboardType = static_cast<KeyboardType>(type);
}

// Invalid UTF-8 throws before anything changes. The cut removes whole code points from the end
// until the UTF-16 count fits: with a limit of 3, "ab" plus an emoji counts 4, loses the emoji and
// ends as "ab".
void InputField::Set(const std::string& value, bool notify) {
    ValidateUtf8(value);
    // Loads the saved value now; loaded later, it would replace the value being set here.
    Init();
    std::u32string text = Utf8ToUtf32(value);
    if (characterLimit > 0)
        while (Utf16Units(text) > std::size_t(characterLimit)) text.pop_back();
    std::string v = Utf32ToUtf8(text);
    if (v == value_) {
        // An equal value still refreshes the label but is no change, so onChange stays quiet.
        UpdateLabel();
        return;
    }
    value_ = std::move(v);
    UpdateLabel();
    if (notify) ExecuteOnChange();
}

bool InputField::IsSelected() const { return g_selection == this; }

// Selecting can fail: OnSelect ignores an inactive field, so callers that depend on it should ask
// IsSelected afterwards.
void InputField::SetSelected(bool selected) {
    if (selected == IsSelected()) return;
    if (selected) {
        UiCamera::SetSelectedObject(gameObject());
        // Not through the camera (no UI camera, or the object is inactive).
        if (!IsSelected()) OnSelect(true);
    } else {
        // The camera's selection is cleared only if it is this object, so a selection that has
        // already moved elsewhere survives.
        if (UiCamera::SelectedObject() == gameObject()) UiCamera::SetSelectedObject(nullptr);
        if (IsSelected()) OnSelect(false);
    }
}

void InputField::OnSelect(bool selected) {
    Init();
    if (selected) {
        if (!IsActiveAndEnabled()) return;
        // The old field lets go while g_selection still names it. With the new one stored first,
        // its SetSelected(false) would see nothing to do and its label would keep the active
        // colour.
        if (g_selection && g_selection != this) g_selection->SetSelected(false);
        g_selection = this;
    } else if (g_selection == this) {
        g_selection = nullptr;
    }
    UpdateLabel();
}

void InputField::OnPress(bool) {}

// Rebuilds the text one code point at a time. Setting c to 0 refuses it, and pos and last refer to
// the text kept so far, not to the input: under Float, "-1.5.2" becomes "-1.52".
std::string InputField::Validate(const std::string& text) const {
    std::u32string in = Utf8ToUtf32(text);
    std::u32string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        std::size_t pos = out.size();
        if (validation != Validation::None) {
            char32_t last = pos ? out[pos - 1] : 0;
            switch (validation) {
            case Validation::Integer:
                if (!(IsDigit(c) || (c == U'-' && pos == 0))) c = 0;
                break;
            case Validation::Float:
                if (!(IsDigit(c) || (c == U'-' && pos == 0) || (c == U'.' && out.find(U'.') == std::u32string::npos)))
                    c = 0;
                break;
            case Validation::Alphanumeric:
                if (!(IsDigit(c) || IsLower(c) || IsUpper(c))) c = 0;
                break;
            case Validation::Username:
                // Lowered before the test, so "Bob_7" gives "bob7" rather than losing its B.
                if (IsUpper(c)) c = c - U'A' + U'a';
                if (!(IsDigit(c) || IsLower(c))) c = 0;
                break;
            case Validation::Filename:
                if (c == U':' || c == U'/' || c == U'\\' || c == U'<' || c == U'>' || c == U'|' || c == U'!' ||
                    c == U'*' || c == U'?' || c == U'"' || c < U' ')
                    c = 0;
                break;
            case Validation::Name: {
                // Only a space starts a new word, an apostrophe does not: "o'NEIL  smith" with two
                // spaces becomes "O'neil Smith" with one.
                bool wordStart = pos == 0 || last == U' ';
                if (IsLower(c) || IsUpper(c)) {
                    if (wordStart && IsLower(c)) c = c - U'a' + U'A';
                    else if (!wordStart && IsUpper(c)) c = c - U'A' + U'a';
                } else if (c == U' ') {
                    if (pos == 0 || last == U' ' || last == U'\'') c = 0;
                } else if (c == U'\'') {
                    if (pos == 0 || last == U' ' || last == U'\'') c = 0;
                } else {
                    c = 0;
                }
                break;
            }
            case Validation::None: break;
            }
        } else if (c < U' ' && c != U'\n') {
            c = 0;
        }
        // The callback sees only characters that passed the rule above, and what it returns is not
        // checked against that rule again.
        if (c && onValidate) c = onValidate(Utf32ToUtf8(out), pos, c);
        if (!c) continue;
        out.push_back(c);
        // The first character that does not fit ends the scan, even if a narrower one follows it.
        if (characterLimit > 0 && Utf16Units(out) > std::size_t(characterLimit)) {
            out.pop_back();
            break;
        }
    }
    return Utf32ToUtf8(out);
}

// Works on a local copy and stores it once at the end, or just before a submit, so a burst of
// typed characters runs onChange once. Validate gets the whole text for each new character, so
// onValidate is called again for the earlier ones.
void InputField::Insert(const std::string& text) {
    ValidateUtf8(text);
    Init();
    // Each character is checked against the text before it, as typing does.
    std::u32string cur = Utf8ToUtf32(value_);
    std::u32string add = Utf8ToUtf32(text);
    bool changed = false;
    for (char32_t c : add) {
        if (c == U'\b') {
            if (!cur.empty()) {
                cur.pop_back();
                changed = true;
            }
            continue;
        }
        if (c == U'\n' || c == U'\r') {
            if (onReturnKey == OnReturnKey::NewLine) {
                std::string before = Utf32ToUtf8(cur);
                // The line break is subject to the rules too: Integer or Filename, for example,
                // refuse it.
                std::string next = Validate(before + "\n");
                if (next != before) {
                    cur = Utf8ToUtf32(next);
                    changed = true;
                }
                continue;
            }
            std::string v = Utf32ToUtf8(cur);
            // Pending text is stored and announced first, so the submit handlers see all that was
            // typed before the return.
            if (changed) {
                value_ = v;
                UpdateLabel();
                ExecuteOnChange();
                changed = false;
            }
            Submit();
            SetSelected(false);
            // Whatever follows the return is dropped: "ab\ncd" submits "ab" and ignores "cd".
            return;
        }
        std::u32string one(1, c);
        std::string before = Utf32ToUtf8(cur);
        // Validate the new character in the context of the whole text.
        std::string candidate = Validate(before + Utf32ToUtf8(one));
        // Accepted only if the old text comes back intact with something added. Under Integer,
        // "12" plus "x" validates to "12", which is no longer than before, so the x is refused.
        if (candidate.size() > before.size() && candidate.compare(0, before.size(), before) == 0) {
            cur = Utf8ToUtf32(candidate);
            changed = true;
        }
    }
    if (changed) {
        std::string v = Utf32ToUtf8(cur);
        // Typing a character and deleting it in the same call leaves the value equal, and onChange
        // does not run.
        if (v != value_) {
            value_ = std::move(v);
            UpdateLabel();
            ExecuteOnChange();
        }
    }
}

void InputField::Submit() {
    if (!IsActiveAndEnabled()) return;
    // Recorded and saved ahead of the check on current, so a Submit made from inside a handler
    // still stores its text although it runs no handlers.
    submitted_ = value_;
    if (!savedAs.empty()) PlayerPrefs::SetString(savedAs, value_);
    if (current) return;
    current = this;
    // The destructor clears current even if a handler throws; left set, it would silence the lists
    // of all fields.
    struct Reset {
        ~Reset() { InputField::current = nullptr; }
    } reset;
    EventDelegate::Execute(onSubmit);
    if (auto* l = GetComponent<EventListener>()) l->OnSubmit();
}

void InputField::ExecuteOnChange() {
    // A handler that assigns a value changes it without a second onChange, which keeps it from
    // calling itself endlessly.
    if (current || onChange.empty()) return;
    current = this;
    struct Reset {
        ~Reset() { InputField::current = nullptr; }
    } reset;
    EventDelegate::Execute(onChange);
}

std::string InputField::DisplayedText() const {
    if (value_.empty() && !IsSelected()) return defaultText_;
    // Counts code points, not bytes, so an accented letter shows as one star.
    if (inputType == InputType::Password) return std::string(Utf8ToUtf32(value_).size(), '*');
    return value_;
}

void InputField::UpdateLabel() {
    Label* l = label.Get();
    if (!l || l->IsDying()) return;
    l->SetText(DisplayedText());
    l->SetColor(IsSelected() ? activeTextColor : labelColor_);
}

void InputField::Awake() { ScriptBehaviour::Awake(); }

void InputField::Start() {
    ScriptBehaviour::Start();
    Init();
    if (SceneObject* area = touchArea.Get(); area && area != gameObject() && !hooked_) {
        if (EventListener* l = EventListener::Get(area)) {
            hooked_ = true;
            // The handler holds a Ref and looks the field up on each click, since the listener's
            // object may outlive the field.
            l->onClick = [self = Ref<InputField>(this)](SceneObject*) {
                if (InputField* f = self.Get()) f->SetSelected(true);
            };
        }
    }
    UpdateLabel();
}

void InputField::OnEnable() {
    ScriptBehaviour::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Works on a field that is going inactive because OnSelect tests for activity only when
    // selecting.
    if (IsSelected()) SetSelected(false);
    ScriptBehaviour::OnDisable();
}

void InputField::OnDestroy() {
    if (g_selection == this) g_selection = nullptr;
    ScriptBehaviour::OnDestroy();
}

void InputField::Update() {
    ScriptBehaviour::Update();
    if (!IsSelected()) return;
    const std::string& typed = Input::InputString();
    if (!typed.empty()) Insert(typed);
}

std::unique_ptr<Component> InputField::CloneComponent() const {
    return std::unique_ptr<Component>(new InputField(*this));
}

void InputField::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    // A clone first points at the original's objects. A new reference member must be added here
    // too, or the copy would go on driving the original's.
    RemapClonedRef(label, remap);
    RemapClonedRef(touchArea, remap);
    for (auto& d : onSubmit) d.Remap(remap);
    for (auto& d : onChange) d.Remap(remap);
}

} // namespace pf::ui
