#pragma once
// A single- or multi-line text entry fed, while focused, by the engine's
// injected typed text (Input::InputString).
//
// Decided:
// - ActivateInputField focuses at once (no wait for the next frame); typed
//   text is taken in the field's Update, so text typed in frame n is in
//   text() after that frame's Update.
// - characterLimit counts UTF-16 units (0: no limit); SetText also cuts to
//   the limit and drops characters the content type refuses, at a whole
//   code point. A pasted or typed run stops at the limit.
// - "\b" deletes the last code point; "\n"/"\r" ends editing on a single
//   line field and in MultiLineSubmit (raising onSubmit then onEndEdit),
//   and inserts a newline in MultiLineNewline. Escape ends editing and
//   restores the text it had when focused (raising onEndEdit with it).
// - Invalid UTF-8 given to SetText is refused with DecoderFallbackException.
// - Password and Pin show one '*' per code point in the text component.
#include <string>

#include "platform/canvas/Selectable.h"
#include "platform/lib/Event.h"

namespace pf::canvas {

class Text;
class Graphic;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
        Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };

    InputField() = default;
    InputField(const InputField& other);

    const std::string& text() const { return text_; }
    void SetText(std::string value) { SetTextInternal(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { SetTextInternal(std::move(value), false); }
    int characterLimit() const { return characterLimit_; }
    // Negative counts as 0; cuts the current text.
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool multiLine() const { return lineType_ != LineType::SingleLine; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* graphic);

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }
    Event<const std::string&>& onSubmit() { return onSubmit_; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

    // Appends typed text as if entered (the Update feeds it the frame's input).
    void ProcessTypedText(const std::string& typed);

protected:
    // Whether `ch` may be inserted at UTF-16 position `pos` of `text` (overridable).
    virtual bool IsValidChar(char32_t ch, const std::u16string& text, std::size_t pos) const;
    void UpdateLabel();

private:
    void SetTextInternal(std::string value, bool sendCallback);
    void EndEdit(bool cancelled);

    std::string text_;
    std::string originalText_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
    Event<const std::string&> onSubmit_;
};

} // namespace pf::canvas
