/*
 * Keeps one UTF-8 string as the edited text and filters what goes into it. Text set by code goes
 * through SetTextInternal and typed text through ProcessTypedText; both build a UTF-16 copy,
 * checking each code point against the limit and IsValidChar, then store it, refresh the label and
 * last raise the change event if one is due. Focus gates typing: ActivateInputField saves the text
 * for Escape, Update feeds in the frame's input, and submit, Escape or deselection ends the edit.
 */
#include "platform/canvas/InputField.h"

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/lib/Utf16.h"

namespace pf::canvas {

namespace {
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
std::size_t UnitsOf(char32_t c) { return c > 0xFFFF ? 2 : 1; }
} // namespace

// Focus, the saved text and the event listeners are not taken over; a copy starts unfocused.
InputField::InputField(const InputField& other)
    : Selectable(other),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      lineType_(other.lineType_),
      readOnly_(other.readOnly_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

Text* InputField::textComponent() const { return textComponent_.Get(); }
void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}
Graphic* InputField::placeholder() const { return placeholder_.Get(); }
void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder_ = graphic;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    SetTextInternal(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    if (type == ContentType::IntegerNumber || type == ContentType::DecimalNumber || type == ContentType::Pin ||
        type == ContentType::Alphanumeric || type == ContentType::Name || type == ContentType::EmailAddress)
        lineType_ = LineType::SingleLine;
    // The stored text is filtered again by the new rules, so "a1b2" becomes "12" under Pin, with a
    // change event.
    SetTextInternal(text_, true);
}

// Judges one character against the text accepted so far; both callers here pass the end of that
// text as pos.
bool InputField::IsValidChar(char32_t ch, const std::u16string& text, std::size_t pos) const {
    if (ch == 0) return false;
    switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
    case ContentType::Custom:
        return ch != '\n' || multiLine();
    case ContentType::IntegerNumber:
        if (IsDigit(ch)) return true;
        return ch == '-' && pos == 0 && text.find(u'-') == std::u16string::npos;
    case ContentType::DecimalNumber:
        if (IsDigit(ch)) return true;
        if (ch == '-') return pos == 0 && text.find(u'-') == std::u16string::npos;
        // One separator in all, of either kind: "1.5,2" is kept as "1.52".
        return (ch == '.' || ch == ',') && text.find(u'.') == std::u16string::npos &&
               text.find(u',') == std::u16string::npos;
    case ContentType::Pin:
        return IsDigit(ch);
    case ContentType::Alphanumeric:
        return IsAsciiLetter(ch) || IsDigit(ch);
    case ContentType::Name:
        return ch != '\n' && (IsAsciiLetter(ch) || ch == ' ' || ch == '\'' || ch == '-' || ch > 0x7F);
    case ContentType::EmailAddress:
        if (IsAsciiLetter(ch) || IsDigit(ch)) return true;
        if (ch == '@') return text.find(u'@') == std::u16string::npos;
        // The cast cuts off high bits, so the ch < 0x80 test keeps a larger code point from
        // passing as the ASCII sign it shrinks to.
        return std::u16string_view(u"!#$%&'*+-/=?^_`{|}~.").find(static_cast<char16_t>(ch)) !=
                   std::u16string_view::npos && ch < 0x80;
    }
    return true;
}

void InputField::SetTextInternal(std::string value, bool sendCallback) {
    // Refuses invalid UTF-8 with a clear error before anything changes.
    std::u16string checked = Utf8ToUtf16Strict(value);
    std::u32string points = Utf8ToUtf32(value);
    std::u16string kept;
    for (char32_t cp : points) {
        // Stops at the first code point that does not fit and never splits a surrogate pair: with
        // limit 3 and two units kept, an emoji fails because 2 + 2 > 3.
        if (characterLimit_ > 0 && kept.size() + UnitsOf(cp) > static_cast<std::size_t>(characterLimit_)) break;
        if (!IsValidChar(cp, kept, kept.size())) continue;
        std::string one;
        AppendUtf8(one, cp);
        kept += Utf8ToUtf16(one);
    }
    (void)checked;
    std::string result = Utf16ToUtf8(kept);
    if (result == text_) {
        // The label is refreshed even for equal text, since SetContentType may have switched
        // masking on or off.
        UpdateLabel();
        return;
    }
    text_ = std::move(result);
    UpdateLabel();
    if (sendCallback) onValueChanged_.Raise(text_);
}

void InputField::UpdateLabel() {
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
    Text* label = textComponent_.Get();
    if (!label) return;
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
        std::size_t n = Utf8ToUtf32(text_).size();
        label->SetText(std::string(n, '*'));
    } else {
        label->SetText(text_);
    }
}

void InputField::ActivateInputField() {
    // A second call while focused must not pass, or it would overwrite the text that Escape
    // restores.
    if (focused_ || !IsActiveAndEnabled() || !IsInteractable() || readOnly_) return;
    focused_ = true;
    originalText_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    EndEdit(false);
}

void InputField::EndEdit(bool cancelled) {
    // Cleared before the events, so a listener that calls DeactivateInputField does not end the
    // edit twice.
    focused_ = false;
    if (cancelled) SetTextInternal(originalText_, true);
    onEndEdit_.Raise(text_);
}

void InputField::ProcessTypedText(const std::string& typed) {
    if (!focused_) return;
    std::u32string points = Utf8ToUtf32(typed);
    // Edits gather in a local copy, so a run raises at most one change event, not one per
    // character.
    std::u16string current = Utf8ToUtf16(text_);
    bool changed = false;
    for (char32_t cp : points) {
        if (cp == '\b') {
            if (!current.empty()) {
                std::size_t cut = current.size() - 1;
                // A surrogate pair is removed as a whole; half of one would not be valid text.
                if (cut > 0 && IsLowSurrogate(current[cut]) && IsHighSurrogate(current[cut - 1])) --cut;
                current.erase(cut);
                changed = true;
            }
            continue;
        }
        if (cp == '\r' || cp == '\n') {
            if (lineType_ == LineType::MultiLineNewline) {
                cp = '\n';
            } else {
                // Pending edits are stored first so that submit listeners get the full text. The
                // rest of the run is dropped: "ab\ncd" typed into an empty field submits "ab".
                if (changed) {
                    text_ = Utf16ToUtf8(current);
                    UpdateLabel();
                    onValueChanged_.Raise(text_);
                    changed = false;
                }
                focused_ = false;
                onSubmit_.Raise(text_);
                onEndEdit_.Raise(text_);
                return;
            }
        }
        if (cp < 0x20 && cp != '\n' && cp != '\t') continue;
        // Skips instead of stopping, so a later backspace still counts: with limit 3, "abcd\b"
        // typed into an empty field leaves "ab".
        if (characterLimit_ > 0 && current.size() + UnitsOf(cp) > static_cast<std::size_t>(characterLimit_)) continue;
        if (!IsValidChar(cp, current, current.size())) continue;
        std::string one;
        AppendUtf8(one, cp);
        current += Utf8ToUtf16(one);
        changed = true;
    }
    if (!changed) return;
    text_ = Utf16ToUtf8(current);
    UpdateLabel();
    onValueChanged_.Raise(text_);
}

void InputField::Update() {
    if (!focused_) return;
    // Checked before typed text, so whatever was typed in the same frame is dropped.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit(true);
        return;
    }
    const std::string& typed = Input::InputString();
    if (!typed.empty()) ProcessTypedText(typed);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!focused_) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Drops focus without raising onEndEdit; the text typed so far stays.
    focused_ = false;
    Selectable::OnDisable();
}

void InputField::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    Selectable::RemapClonedReferences(remap);
    // The copy constructor took over the source's references; these calls pass them through remap.
    RemapClonedRef(textComponent_, remap);
    RemapClonedRef(placeholder_, remap);
}

} // namespace pf::canvas
