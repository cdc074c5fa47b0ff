#pragma once
// The kit's label: a widget showing text with the kit's inline markup
// (Markup.h), laid out by the shared text model (platform/engine/TextLayout.h).
// Nothing is drawn; the laid-out state (processed text, printed size, final
// font size, line count) is what layouts, tooltips and the headless view read.
//
// Decided:
// - Layout is lazy: setters mark the label dirty and the next read of a
//   derived value (PrintedSize, ProcessedText, FinalFontSize, LineCount) or
//   ProcessText() recomputes. Resizing overflow modes update the widget's
//   size inside SetText already, so LocalSize is right straight after it.
// - Overflow:
//   ShrinkContent: wrap at the width; when the text needs more lines than the
//     height (or max line count) allows, the font size steps down by one until
//     it fits or reaches 1.
//   ClampContent: wrap at the width; lines that do not fit are cut away (the
//     processed text ends with the last whole line that fits).
//   ResizeFreely: no wrapping unless overflowWidth is above 0; width and
//     height become the printed size, rounded up.
//   ResizeHeight: wrap at the width; the height becomes the printed height,
//     rounded up.
//   Resized sides are at least MinWidth()/MinHeight(); the pivot stays put.
// - The printed size excludes the effect's distance (the game's layouts add
//   their own padding).
// - With supportEncoding off the markup is ordinary text.
// - Font: a bitmap or dynamic UiFont, or a plain engine Font (trueTypeFont);
//   the plain font wins when both are set. Font size 0 means the font's
//   default size (16 with no font at all).
// - Alignment Automatic means Left (no right-to-left support here).
// - The "font texture rebuilt" notice (NotifyFontTextureRebuilt) marks every
//   enabled label of that font dirty and raises onFontTextureRebuilt.
#include <string>

#include "platform/lib/Color.h"
#include "platform/lib/Event.h"
#include "platform/ui/Widget.h"

namespace pf {
class Font;
}

namespace pf::ui {

class UiFont;

enum class LabelOverflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
enum class LabelEffect { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };
enum class LabelAlignment { Automatic = 0, Left = 1, Center = 2, Right = 3, Justified = 4 };
enum class SymbolStyle { None = 0, Normal = 1, Colored = 2 };

class Label : public Widget {
public:
    Label();
    Label(const Label& other);
    ~Label() override;

    // --- text ---
    const std::string& Text() const { return text_; }
    virtual void SetText(std::string text);

    // --- font ---
    Font* TrueTypeFont() const { return trueTypeFont_.Get(); }
    void SetTrueTypeFont(Font* font);
    UiFont* BitmapFont() const { return bitmapFont_.Get(); }
    void SetBitmapFont(UiFont* font);
    // The font the label uses, for callers that do not care which kind.
    bool HasFont() const { return TrueTypeFont() != nullptr || BitmapFont() != nullptr; }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    // The font's own size (16 with no font).
    int DefaultFontSize() const;
    // FontSize(), or the default when it is 0.
    int RequestedFontSize() const;
    // The size after shrinking (ShrinkContent), else RequestedFontSize().
    int FinalFontSize();

    // --- layout settings ---
    LabelAlignment Alignment() const { return alignment_; }
    void SetAlignment(LabelAlignment a);
    int SpacingX() const { return spacingX_; }
    void SetSpacingX(int s);
    int SpacingY() const { return spacingY_; }
    void SetSpacingY(int s);
    int MaxLineCount() const { return maxLineCount_; }
    void SetMaxLineCount(int n);
    LabelOverflow Overflow() const { return overflow_; }
    void SetOverflow(LabelOverflow o);
    int OverflowWidth() const { return overflowWidth_; }
    void SetOverflowWidth(int w);
    bool SupportEncoding() const { return supportEncoding_; }
    void SetSupportEncoding(bool on);
    SymbolStyle GetSymbolStyle() const { return symbolStyle_; }
    void SetSymbolStyle(SymbolStyle s) { symbolStyle_ = s; MarkAsChanged(); }

    // --- effect and gradient (state only) ---
    LabelEffect EffectStyle() const { return effectStyle_; }
    void SetEffectStyle(LabelEffect e);
    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color c);
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d);
    bool ApplyGradient() const { return applyGradient_; }
    void SetApplyGradient(bool on);
    Color GradientTop() const { return gradientTop_; }
    void SetGradientTop(Color c);
    Color GradientBottom() const { return gradientBottom_; }
    void SetGradientBottom(Color c);

    // --- derived state (recomputed when dirty) ---
    Vector2 PrintedSize();
    // The text as shown: cut to what fits with ClampContent, markup kept.
    const std::string& ProcessedText();
    // The shown text without markup.
    std::string VisibleText();
    int LineCount();
    // Recomputes now when something changed.
    void ProcessText();
    // Recomputes even when nothing changed.
    void ForceProcessText();
    bool NeedsProcessing() const { return dirty_; }

    // Lays `text` out with this label's settings at its final font size and
    // current width; `finalText` gets the part that fits within `height`
    // (the label's height when 0 or less). Returns whether all of it fits.
    bool Wrap(const std::string& text, std::string* finalText, int height = 0);
    // The UTF-16 index from which the end of `text` fits on one line of
    // this label's width (0 when it all fits).
    int CalculateOffsetToFit(const std::string& text);

    // --- font texture rebuilt ---
    static void NotifyFontTextureRebuilt(const Font* font);
    static Event<const Font*>& onFontTextureRebuilt();

    // --- widget ---
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> CloneComponent() const override;

protected:
    // Runs after the text changed (SetText with a different text). The
    // game's label overrides it or OnEnable (calling the base first).
    virtual void OnTextChanged() {}
    void OnDimensionsChanged() override;

    // Marks the layout stale; resizing modes recompute at once so the
    // widget's size is right straight after a setter.
    void Invalidate();
    void Recompute();
    int FontLineHeight(int size) const;

    std::string text_;
    Ref<Font> trueTypeFont_;
    Ref<UiFont> bitmapFont_;
    int fontSize_ = 0;
    LabelAlignment alignment_ = LabelAlignment::Automatic;
    int spacingX_ = 0;
    int spacingY_ = 0;
    int maxLineCount_ = 0;
    LabelOverflow overflow_ = LabelOverflow::ShrinkContent;
    int overflowWidth_ = 0;
    bool supportEncoding_ = true;
    SymbolStyle symbolStyle_ = SymbolStyle::Normal;
    LabelEffect effectStyle_ = LabelEffect::None;
    Color effectColor_{0.f, 0.f, 0.f, 1.f};
    Vector2 effectDistance_{1.f, 1.f};
    bool applyGradient_ = false;
    Color gradientTop_{1.f, 1.f, 1.f, 1.f};
    Color gradientBottom_{0.7f, 0.7f, 0.7f, 1.f};

    // Derived state.
    bool dirty_ = true;
    bool resizing_ = false;
    std::string processedText_;
    Vector2 printedSize_{0.f, 0.f};
    int finalFontSize_ = 16;
    int lineCount_ = 0;
};

} // namespace pf::ui
