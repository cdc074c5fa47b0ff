/*
 * Turns a string and its style settings into one quad per visible character. Each setter ignores
 * an unchanged value and otherwise marks geometry and layout dirty through Changed. UpdateGeometry
 * then fills generator_ for the current rect, and OnPopulateMesh reads the characters and lines
 * back from it. Preferred sizes go through layoutGenerator_ instead, so asking for them does not
 * disturb the layout being drawn.
 */
#include "platform/canvas/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Font.h"
#include "platform/engine/RectTransform.h"

namespace pf::canvas {

// Neither generator is copied, so a copy has no characters or lines until its own geometry is
// rebuilt.
Text::Text(const Text& other)
    : MaskableGraphic(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      supportRichText_(other.supportRichText_),
      alignment_(other.alignment_),
      lineSpacing_(other.lineSpacing_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      bestFit_(other.bestFit_),
      bestFitMin_(other.bestFitMin_),
      bestFitMax_(other.bestFitMax_),
      sizeUsed_(other.sizeUsed_) {}

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    Changed();
}

Font* Text::font() const { return font_.Get(); }

void Text::SetFont(Font* font) {
    if (font_.Get() == font) return;
    font_ = font;
    Changed();
}

void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    Changed();
}

void Text::SetSupportRichText(bool value) {
    if (value == supportRichText_) return;
    supportRichText_ = value;
    Changed();
}

void Text::SetAlignment(TextAnchor anchor) {
    if (anchor == alignment_) return;
    alignment_ = anchor;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == horizontalOverflow_) return;
    horizontalOverflow_ = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == verticalOverflow_) return;
    verticalOverflow_ = mode;
    Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
    if (value == bestFit_) return;
    bestFit_ = value;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    if (size == bestFitMin_) return;
    bestFitMin_ = size;
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    if (size == bestFitMax_) return;
    bestFitMax_ = size;
    Changed();
}

float Text::pixelsPerUnit() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.f;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.font = font_.Get();
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.richText = supportRichText_;
    s.fontStyle = fontStyle_;
    s.textAnchor = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.generationExtents = extents;
    // Without a RectTransform the pivot keeps the default of TextGenerationSettings, the centre.
    if (RectTransform* rt = rectTransform()) s.pivot = rt->Pivot();
    s.color = color();
    s.scaleFactor = pixelsPerUnit();
    return s;
}

void Text::PopulateGenerator() {
    RectTransform* rt = rectTransform();
    Vector2 size = rt ? rt->GetRect().Size() : Vector2();
    float ppu = pixelsPerUnit();
    TextGenerationSettings s = GetGenerationSettings(size * ppu);
    // Laid out aside: a text the generator refuses keeps its last layout.
    TextGenerator next;
    if (bestFit_) {
        int hi = std::max(bestFitMin_, bestFitMax_), lo = std::min(bestFitMin_, bestFitMax_);
        // A font size of 0 or less makes the generator fall back to the font's own size, so the
        // search must not go below 1.
        lo = std::max(lo, 1);
        hi = std::max(hi, lo);
        int chosen = lo;
        // Each candidate is a full layout: limits of 10 and 40 can cost 31 trials before the final
        // pass. Text inside a size tag keeps its tagged size in every trial.
        for (int candidate = hi; candidate >= lo; --candidate) {
            TextGenerationSettings trial = s;
            trial.fontSize = candidate;
            // With Overflow, Populate reports a fit at any height, so trials truncate; the final
            // pass returns to the component's own mode.
            trial.verticalOverflow = VerticalWrapMode::Truncate;
            bool fits = next.Populate(text_, trial);
            Rect e = next.rectExtents();
            // The generator sets no height limit for a zero extent, so the measured height is
            // checked too. Width is checked only without wrapping, since wrapping already limits
            // the lines to it.
            if (fits && std::fabs(e.height) <= s.generationExtents.y + 0.001f &&
                (horizontalOverflow_ == HorizontalWrapMode::Wrap ||
                 std::fabs(e.width) <= s.generationExtents.x + 0.001f)) {
                chosen = candidate;
                break;
            }
        }
        s.fontSize = chosen;
    }
    next.Populate(text_, s);
    // Reached only if Populate did not throw, so generator_ and sizeUsed_ change together. The
    // move also brings a new generation number, which tells readers that the characters changed.
    generator_ = std::move(next);
    sizeUsed_ = s.fontSize;
}

void Text::UpdateGeometry() {
    // Must come first, because OnPopulateMesh builds its quads from what generator_ holds.
    PopulateGenerator();
    Graphic::UpdateGeometry();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    float ppu = pixelsPerUnit();
    if (!(ppu > 0.f)) ppu = 1.f;
    const auto& chars = generator_.characters();
    const auto& lines = generator_.lines();
    Color32 c = color().ToColor32();
    std::size_t line = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        while (line + 1 < lines.size() && static_cast<int>(i) >= lines[line + 1].startCharIdx) ++line;
        const UICharInfo& ch = chars[i];
        // Zero width marks entries kept only for indexing, such as tags, second surrogate units
        // and characters on cut lines; they get no quad.
        if (ch.charWidth <= 0.f) continue;
        float h = lines.empty() ? static_cast<float>(sizeUsed_) : static_cast<float>(lines[line].height);
        float x0 = ch.cursorPos.x / ppu, y1 = ch.cursorPos.y / ppu;
        float x1 = x0 + ch.charWidth / ppu, y0 = y1 - h / ppu;
        UIVertex q[4];
        q[0].position = {x0, y0, 0.f};
        q[1].position = {x0, y1, 0.f};
        q[2].position = {x1, y1, 0.f};
        q[3].position = {x1, y0, 0.f};
        q[0].uv0 = {0.f, 0.f};
        q[1].uv0 = {0.f, 1.f};
        q[2].uv0 = {1.f, 1.f};
        q[3].uv0 = {1.f, 0.f};
        for (auto& v : q) v.color = c;
        vh.AddQuad(q);
    }
}

float Text::preferredWidth() const {
    TextGenerationSettings s = GetGenerationSettings(Vector2());
    // No wrapping and empty extents, so the widest unbroken line sets the result.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    return layoutGenerator_.GetPreferredWidth(text_, s) / pixelsPerUnit();
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    // The height depends on where lines wrap, so the rect's width must be settled before this is
    // asked.
    float width = rt ? rt->GetRect().width : 0.f;
    TextGenerationSettings s = GetGenerationSettings(Vector2(width * pixelsPerUnit(), 0.f));
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return layoutGenerator_.GetPreferredHeight(text_, s) / pixelsPerUnit();
}

} // namespace pf::canvas
