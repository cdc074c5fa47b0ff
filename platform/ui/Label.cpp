/*
 * Lays out a widget's text on demand and keeps the result: processed text, printed size, final
 * font size and line count. Setters that affect layout go through Invalidate, which marks the
 * label dirty and, in the resizing modes, runs Recompute straight away; otherwise the first read
 * of a derived value does so through ProcessText. Recompute hides markup from the layout by
 * passing zero-width spans, then shrinks, cuts or resizes according to the overflow mode. Wrap and
 * CalculateOffsetToFit measure other strings with the label's settings and bring its own layout up
 * to date first. Enabled labels also sit in a shared list, through which a rebuilt font texture
 * reaches them.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Font.h"
#include "platform/engine/TextLayout.h"
#include "platform/lib/Utf16.h"
#include "platform/ui/Markup.h"
#include "platform/ui/UiFont.h"

namespace pf::ui {

namespace {

// Holds raw, non-owning pointers. OnEnable adds a label, and both OnDisable and the destructor
// remove it, so a label destroyed while still enabled leaves no dangling entry. Any new way for a
// label to end must remove it here too.
std::vector<Label*>& LiveLabels() {
    static std::vector<Label*> labels;
    return labels;
}

// Zero-width ranges for the markup of `text` (an escaped "[" keeps its first
// byte visible).
std::vector<TextLayoutSpan> MarkupSpans(std::string_view text) {
    std::vector<TextLayoutSpan> spans;
    for (const auto& sym : Markup::FindSymbols(text)) {
        TextLayoutSpan span;
        // An escape is the three bytes "[[]". Starting its range one byte later hides only "[]"
        // and lets the first "[" be measured as an ordinary glyph; other tags are hidden whole.
        span.byteBegin = sym.tag == MarkupTag::Escape ? sym.byteBegin + 1 : sym.byteBegin;
        span.byteEnd = sym.byteEnd;
        spans.push_back(span);
    }
    return spans;
}

int CeilToInt(float v) { return static_cast<int>(std::ceil(v - 0.001f)); }

} // namespace

Label::Label() = default;

// Copies the settings but none of the derived state. The copy starts with dirty_ true from its
// member initialiser, so its first read lays the text out afresh, and it joins the live list only
// when it is enabled itself. A new setting must be added to this list, or clones silently get its
// default.
Label::Label(const Label& other)
    : Widget(other),
      text_(other.text_),
      trueTypeFont_(other.trueTypeFont_),
      bitmapFont_(other.bitmapFont_),
      fontSize_(other.fontSize_),
      alignment_(other.alignment_),
      spacingX_(other.spacingX_),
      spacingY_(other.spacingY_),
      maxLineCount_(other.maxLineCount_),
      overflow_(other.overflow_),
      overflowWidth_(other.overflowWidth_),
      supportEncoding_(other.supportEncoding_),
      symbolStyle_(other.symbolStyle_),
      effectStyle_(other.effectStyle_),
      effectColor_(other.effectColor_),
      effectDistance_(other.effectDistance_),
      applyGradient_(other.applyGradient_),
      gradientTop_(other.gradientTop_),
      gradientBottom_(other.gradientBottom_) {}

Label::~Label() {
    auto& live = LiveLabels();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

std::unique_ptr<Component> Label::CloneComponent() const { return std::make_unique<Label>(*this); }

void Label::SetText(std::string text) {
    if (text == text_) return;
    // Refused before it is stored, so the label keeps showing its old text.
    ValidateUtf8(text);
    text_ = std::move(text);
    Invalidate();
    // Runs last, so an override sees the new text and, in the resizing modes, the new widget size
    // as well.
    OnTextChanged();
}

void Label::SetTrueTypeFont(Font* font) {
    if (trueTypeFont_ == font) return;
    trueTypeFont_ = font;
    Invalidate();
}

void Label::SetBitmapFont(UiFont* font) {
    if (bitmapFont_ == font) return;
    bitmapFont_ = font;
    Invalidate();
}

void Label::SetFontSize(int size) {
    // Clamped before the comparison, so setting 300 twice stores 256 once and the second call
    // changes nothing. Negative sizes become 0, which selects the font's default.
    size = std::clamp(size, 0, 256);
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

int Label::DefaultFontSize() const {
    // The plain font is asked first because it wins when both kinds are set.
    if (Font* f = TrueTypeFont()) return f->FontSize();
    if (UiFont* f = BitmapFont()) return f->DefaultSize();
    return 16;
}

int Label::RequestedFontSize() const {
    const int size = fontSize_ > 0 ? fontSize_ : DefaultFontSize();
    // A font may report a default below 1; layout and the shrinking loop in Recompute both start
    // from at least 1.
    return std::max(size, 1);
}

int Label::FinalFontSize() {
    ProcessText();
    return finalFontSize_;
}

// An unchanged value returns early and costs no new layout. The member is assigned before
// Invalidate runs, so switching SetOverflow to a resizing mode already resizes the widget inside
// the setter.
#define PF_LABEL_SETTER(Name, member, Type)                                                                 \
    void Label::Name(Type v) {                                                                              \
        if (member == v) return;                                                                            \
        member = v;                                                                                         \
        Invalidate();                                                                                       \
    }
PF_LABEL_SETTER(SetAlignment, alignment_, LabelAlignment)
PF_LABEL_SETTER(SetSpacingX, spacingX_, int)
PF_LABEL_SETTER(SetSpacingY, spacingY_, int)
PF_LABEL_SETTER(SetOverflow, overflow_, LabelOverflow)
PF_LABEL_SETTER(SetOverflowWidth, overflowWidth_, int)
PF_LABEL_SETTER(SetSupportEncoding, supportEncoding_, bool)
#undef PF_LABEL_SETTER

void Label::SetMaxLineCount(int n) {
    n = std::max(n, 0);
    if (n == maxLineCount_) return;
    maxLineCount_ = n;
    Invalidate();
}

// The effect and gradient setters only report a change. Recompute reads none of these values, so
// the existing layout stays valid.
void Label::SetEffectStyle(LabelEffect e) { effectStyle_ = e; MarkAsChanged(); }
void Label::SetEffectColor(Color c) { effectColor_ = c; MarkAsChanged(); }
void Label::SetEffectDistance(Vector2 d) { effectDistance_ = d; MarkAsChanged(); }
void Label::SetApplyGradient(bool on) { applyGradient_ = on; MarkAsChanged(); }
void Label::SetGradientTop(Color c) { gradientTop_ = c; MarkAsChanged(); }
void Label::SetGradientBottom(Color c) { gradientBottom_ = c; MarkAsChanged(); }

Vector2 Label::PrintedSize() {
    ProcessText();
    return printedSize_;
}

const std::string& Label::ProcessedText() {
    ProcessText();
    return processedText_;
}

std::string Label::VisibleText() {
    ProcessText();
    // Strips the processed text, not text_, so lines cut away by the layout are missing here too.
    // An escaped "[[]" comes out as "[".
    return supportEncoding_ ? Markup::StripSymbols(processedText_) : processedText_;
}

int Label::LineCount() {
    ProcessText();
    return lineCount_;
}

void Label::ProcessText() {
    if (dirty_) Recompute();
}

void Label::ForceProcessText() { Recompute(); }

// In the resizing modes the layout runs inside the calling setter, so a decoding error comes out
// of that setter rather than out of a later read.
void Label::Invalidate() {
    dirty_ = true;
    MarkAsChanged();
    if (overflow_ == LabelOverflow::ResizeFreely || overflow_ == LabelOverflow::ResizeHeight) Recompute();
}

void Label::OnDimensionsChanged() {
    Widget::OnDimensionsChanged();
    // A new width or height makes the wrapping stale. Recompute sets resizing_ around its own
    // resize, so that change does not mark the layout it has just finished as dirty again.
    if (!resizing_) dirty_ = true;
}

int Label::FontLineHeight(int size) const {
    if (!TrueTypeFont()) {
        // A fixed bitmap font scales its own line height: with default size 20 and line height 24,
        // size 10 gives 12. Plain and dynamic fonts, a missing font and a default size of 0 use
        // the engine's common line height instead.
        if (UiFont* f = BitmapFont(); f && !f->IsDynamic()) {
            const int base = f->DefaultSize();
            if (base > 0) return std::max(1, static_cast<int>(std::lround(double(f->LineHeight()) * size / base)));
        }
    }
    return Font::LineHeightAt(size);
}

void Label::Recompute() {
    // Cleared before the work starts, so a derived value read while the widget resizes below does
    // not start a second layout. It also stays clear after a failure: later reads return the empty
    // state until something marks the label dirty again.
    dirty_ = false;
    const std::vector<TextLayoutSpan> spans = supportEncoding_ ? MarkupSpans(text_) : std::vector<TextLayoutSpan>{};

    TextLayoutSettings settings;
    settings.spacingX = float(spacingX_);
    settings.spacingY = float(spacingY_);
    settings.maxLines = maxLineCount_;
    switch (overflow_) {
    // Each mode sets only the limits it needs. The resizing modes leave maxHeight alone because
    // the height is a result there, not a bound.
    case LabelOverflow::ResizeFreely:
        settings.maxWidth = overflowWidth_ > 0 ? float(overflowWidth_) : 0.f;
        break;
    case LabelOverflow::ResizeHeight: settings.maxWidth = float(width_); break;
    case LabelOverflow::ShrinkContent:
    case LabelOverflow::ClampContent:
        settings.maxWidth = float(width_);
        settings.maxHeight = float(height_);
        break;
    }

    // Line height depends on the font size, so both are set anew for each size tried.
    auto layoutAt = [&](int size) {
        settings.fontSize = size;
        settings.lineHeight = float(FontLineHeight(size));
        return TextLayout::Layout(text_, settings, spans);
    };

    int size = RequestedFontSize();
    TextLayoutResult layout;
    try {
        layout = layoutAt(size);
        // Sizes are tried one by one downwards, so the first that fits is the largest that does.
        // If even size 1 does not fit, the loop ends there and the surplus lines are cut below.
        if (overflow_ == LabelOverflow::ShrinkContent) {
            while (!layout.fits && size > 1) layout = layoutAt(--size);
        }
    } catch (...) {
        // Leave the label in a consistent empty state rather than half laid
        // out; the caller sees the decoding error.
        processedText_.clear();
        printedSize_ = {0.f, 0.f};
        lineCount_ = 0;
        finalFontSize_ = size;
        throw;
    }

    finalFontSize_ = size;
    lineCount_ = layout.fittedLines;
    printedSize_ = {layout.width, layout.height};
    if (layout.fits) {
        processedText_ = text_;
    } else {
        // fittedLines is the number of whole lines that fit, so used as an index it names the
        // first line to drop. The cut falls at the byte where that line's first glyph starts.
        const auto& firstCut = layout.lines[std::size_t(layout.fittedLines)];
        // A dropped line may have no glyph of its own, with firstGlyph one past the last glyph;
        // the cut then starts from the end of the text.
        std::size_t end = firstCut.firstGlyph < int(layout.glyphs.size())
                              ? layout.glyphs[std::size_t(firstCut.firstGlyph)].byteOffset
                              : text_.size();
        while (end > 0 && (text_[end - 1] == '\n' || text_[end - 1] == '\r' || text_[end - 1] == ' ')) --end;
        processedText_ = text_.substr(0, end);
    }

    if (overflow_ == LabelOverflow::ResizeFreely || overflow_ == LabelOverflow::ResizeHeight) {
        resizing_ = true;
        if (overflow_ == LabelOverflow::ResizeFreely)
            SetDimensions(CeilToInt(layout.width), CeilToInt(layout.height));
        else
            SetHeight(CeilToInt(layout.height));
        resizing_ = false;
    }
}

// ProcessText comes first because it settles the final font size and, in the resizing modes, the
// width used below. The text is wrapped at the current width whatever the overflow mode, and the
// result is not stored in the label.
bool Label::Wrap(const std::string& text, std::string* finalText, int height) {
    ProcessText();
    TextLayoutSettings settings;
    settings.fontSize = finalFontSize_;
    settings.lineHeight = float(FontLineHeight(finalFontSize_));
    settings.spacingX = float(spacingX_);
    settings.spacingY = float(spacingY_);
    settings.maxLines = maxLineCount_;
    settings.maxWidth = float(width_);
    settings.maxHeight = float(height > 0 ? height : height_);
    const auto spans = supportEncoding_ ? MarkupSpans(text) : std::vector<TextLayoutSpan>{};
    const auto layout = TextLayout::Layout(text, settings, spans);
    if (finalText) {
        if (layout.fits) {
            *finalText = text;
        } else {
            const auto& cut = layout.lines[std::size_t(layout.fittedLines)];
            std::size_t end = layout.glyphs[std::size_t(cut.firstGlyph)].byteOffset;
            while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r' || text[end - 1] == ' ')) --end;
            *finalText = text.substr(0, end);
        }
    }
    return layout.fits;
}

// Drops characters from the front until the remainder fits on one line. If only three letters of
// "abcde" fit, "bcde" is still too wide, "cde" fits, and the result is 2. Markup counts towards
// the index although it has no width.
int Label::CalculateOffsetToFit(const std::string& text) {
    ProcessText();
    TextLayoutSettings settings;
    settings.fontSize = finalFontSize_;
    settings.spacingX = float(spacingX_);
    const auto spans = supportEncoding_ ? MarkupSpans(text) : std::vector<TextLayoutSpan>{};
    const float limit = float(width_) + 0.001f;
    if (TextLayout::MeasureLine(text, settings, spans) <= limit) return 0;
    // Walk code point starts until the rest fits; spans shift with the cut.
    std::size_t pos = 0;
    int unit = 0;
    while (pos < text.size()) {
        const char32_t cp = DecodeUtf8At(text, pos);
        // Code points from 0x10000 up take a surrogate pair in UTF-16, so dropping one emoji
        // advances the index by 2 although it is four bytes long here.
        unit += cp >= 0x10000 ? 2 : 1;
        std::vector<TextLayoutSpan> rest;
        for (auto s : spans) {
            // Spans that lie wholly before the cut are dropped; the others move with it. A span of
            // bytes 0 to 8 with pos at 3 becomes 0 to 5, so the rest of a half-removed tag stays
            // hidden.
            if (s.byteEnd <= pos) continue;
            s.byteBegin = s.byteBegin > pos ? s.byteBegin - pos : 0;
            s.byteEnd -= pos;
            rest.push_back(s);
        }
        if (TextLayout::MeasureLine(std::string_view(text).substr(pos), settings, rest) <= limit) return unit;
    }
    return unit;
}

void Label::NotifyFontTextureRebuilt(const Font* font) {
    // Copy first: a handler may enable or disable labels.
    const auto live = LiveLabels();
    for (Label* label : live) {
        if (label->TrueTypeFont() == font ||
            (label->BitmapFont() && label->BitmapFont()->DynamicFont() == font)) {
            // Only marked, not laid out: even resizing labels wait for their next read. The event
            // is raised after the loop, so its handlers find the affected labels already dirty.
            label->dirty_ = true;
            label->MarkAsChanged();
        }
    }
    onFontTextureRebuilt().Raise(font);
}

Event<const Font*>& Label::onFontTextureRebuilt() {
    static Event<const Font*> event;
    return event;
}

void Label::OnEnable() {
    Widget::OnEnable();
    auto& live = LiveLabels();
    // The search keeps a label in the list once even if it is enabled again without being
    // disabled. The Invalidate below makes up for font rebuilds that happened while the label was
    // not listed.
    if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
    Invalidate();
}

void Label::OnDisable() {
    auto& live = LiveLabels();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    Widget::OnDisable();
}

} // namespace pf::ui
