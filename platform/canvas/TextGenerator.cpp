/*
 * Places text in a rectangle and records a position and width for each UTF-16 unit, plus one
 * record per line that fits. Prepare validates the text, scales the settings and turns rich-text
 * tags into spans; TextLayout does the line breaking; Populate then moves the result into
 * pivot-relative, y-up coordinates. The preferred sizes take the same Prepare and layout steps
 * with limits lifted, and remember their last answer. Layout runs in scaled units, and results are
 * divided by the scale on the way out.
 */
#include "platform/canvas/TextGenerator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/engine/Font.h"
#include "platform/engine/TextLayout.h"
#include "platform/lib/Utf16.h"

// Decided:
// - Tags are recognised only when well formed: <b> </b> <i> </i>
//   <color=V> </color> (V an HTML colour: "#RRGGBB", "#RRGGBBAA" or a name,
//   optionally in quotes), <size=N> </size> (N a positive whole number),
//   <material=...> </material> and <quad ...>. Anything else between angle
//   brackets is text.
// - <size=N> lays its text out at N (times the scale factor); a line is as
//   tall as its largest size.
// - lineSpacing adds (lineSpacing - 1) times the base line height between
//   lines, which is what UILineInfo::leading reports.
// - Empty text still has one empty line at the top of the block.
// - Only lines that fit (Truncate) are listed; characters on cut lines keep
//   their positions but get width 0.

namespace pf::canvas {

namespace {

// end is the byte index just past '>'. Only size tags carry more than their extent, because the
// other tags do not affect the layout here.
struct Tag {
    std::size_t end = 0;
    std::optional<int> size;   // <size=N>
    bool closesSize = false;
};

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from matching itself as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<Tag> ParseTag(std::string_view text, std::size_t pos) {
    // For "<size=20>" at byte 0, close is 8, body is "size=20" and end is 9.
    const std::size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(pos + 1, close - pos - 1);
    // A second '<' means the first one was plain text. In "a < b <b>" the first is refused here,
    // and the caller's scan goes on to find the real tag.
    if (body.find('<') != std::string_view::npos) return std::nullopt;
    Tag tag;
    tag.end = close + 1;
    // Closing tags are accepted without a matching opener, so a stray "</b>" is hidden too.
    if (body == "b" || body == "/b" || body == "i" || body == "/i" || body == "/color" || body == "/material")
        return tag;
    if (body == "/size") {
        tag.closesSize = true;
        return tag;
    }
    if (StartsWith(body, "color=")) {
        if (TryParseHtmlColor(Unquote(body.substr(6)))) return tag;
        return std::nullopt;
    }
    if (StartsWith(body, "size=")) {
        std::string_view v = Unquote(body.substr(5));
        // Four digits at most, so n cannot exceed 9999 and the sum below cannot overflow.
        if (v.empty() || v.size() > 4) return std::nullopt;
        int n = 0;
        for (char c : v) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n <= 0) return std::nullopt;
        tag.size = n;
        return tag;
    }
    // "material=" is nine characters long, so a tag with nothing after the equals sign stays text.
    if (StartsWith(body, "material=") && body.size() > 9) return tag;
    if (body == "quad" || StartsWith(body, "quad ")) return tag;
    return std::nullopt;
}

} // namespace

// Uses the same parser as the layout, so a caller skipping tags agrees with the generator on what
// counts as one.
std::size_t RichTextTagLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || text[pos] != '<') return 0;
    const std::optional<Tag> tag = ParseTag(text, pos);
    return tag ? tag->end - pos : 0;
}

namespace {

struct Prepared {
    TextLayoutSettings settings;
    std::vector<TextLayoutSpan> spans;
    float scale = 1.f;
};

Prepared Prepare(std::string_view text, const TextGenerationSettings& s) {
    // Runs before anything is measured, so invalid text throws without a layout being attempted.
    ValidateUtf8(text);
    Prepared p;
    p.scale = s.scaleFactor > 0.f && std::isfinite(s.scaleFactor) ? s.scaleFactor : 1.f;
    // A size of 0 or less means the font's own size, or 14 without a font.
    int baseSize = s.fontSize > 0 ? s.fontSize : (s.font ? s.font->FontSize() : 14);
    const int size = std::max(1, static_cast<int>(std::lround(baseSize * p.scale)));
    p.settings.fontSize = size;
    const float spacing = std::isfinite(s.lineSpacing) ? s.lineSpacing : 1.f;
    // A lineSpacing of 1 adds nothing, 1.5 adds half a line height, and values below 1 pull lines
    // together.
    p.settings.spacingY = (spacing - 1.f) * float(Font::LineHeightAt(size));
    // An extent of zero or less sets no limit, so an unsized rectangle neither wraps nor cuts its
    // text.
    if (s.horizontalOverflow == HorizontalWrapMode::Wrap && s.generationExtents.x > 0.f)
        p.settings.maxWidth = s.generationExtents.x * p.scale;
    if (s.verticalOverflow == VerticalWrapMode::Truncate && s.generationExtents.y > 0.f)
        p.settings.maxHeight = s.generationExtents.y * p.scale;
    if (!s.richText) return p;

    // Open size tags form a stack, so closing an inner one returns to the outer size. An empty
    // stack reads as 0, meaning the base size, which needs no span.
    std::vector<int> sizes;
    std::size_t pos = 0;
    std::size_t runStart = 0;   // start of text at the current size
    auto currentSize = [&] { return sizes.empty() ? 0 : sizes.back(); };
    auto flushRun = [&](std::size_t end) {
        if (currentSize() > 0 && end > runStart)
            p.spans.push_back({runStart, end, false, std::max(1, int(std::lround(currentSize() * p.scale)))});
    };
    // In "a<size=20>bc</size>d" at scale 1, the spans are 1..10 for the opening tag, 10..12 at
    // size 20 and 12..19 for the closing tag; "a" and "d" get none.
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        auto tag = ParseTag(text, pos);
        if (!tag) {
            // Not a tag, so this '<' stays part of the current run and runStart does not move.
            ++pos;
            continue;
        }
        // The run before the tag ends at the old size, so it is flushed before the stack changes.
        flushRun(pos);
        p.spans.push_back({pos, tag->end, true, 0});
        if (tag->size) sizes.push_back(*tag->size);
        // An unmatched closing tag finds the stack empty and changes nothing.
        if (tag->closesSize && !sizes.empty()) sizes.pop_back();
        pos = tag->end;
        runStart = pos;
    }
    flushRun(text.size());
    return p;
}

float AnchorX(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.f;
    default: return 0.f;
    }
}

float AnchorY(TextAnchor a) {   // 0 top, 1 bottom
    switch (a) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.f;
    default: return 0.f;
    }
}

} // namespace

namespace {

// Exactly the same settings (the vectors' own equality is approximate).
bool SameGenerationSettings(const TextGenerationSettings& a, const TextGenerationSettings& b) {
    // Fonts are compared by address. Fields that cannot change a preferred size, such as the
    // pivot, are compared too, which at worst costs a fresh layout. A field added to the settings
    // that affects size must be added here, or the memo would return a stale answer.
    return a.font == b.font && a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.fontStyle == b.fontStyle && a.textAnchor == b.textAnchor && a.horizontalOverflow == b.horizontalOverflow &&
           a.verticalOverflow == b.verticalOverflow && a.generationExtents.x == b.generationExtents.x &&
           a.generationExtents.y == b.generationExtents.y && a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y &&
           a.color == b.color && a.scaleFactor == b.scaleFactor;
}

} // namespace

bool TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings) {
    // Clearing comes first, so if Prepare throws, this generator is left empty. A caller that
    // wants to keep its old layout must fill another generator and move it in, as Text does.
    Invalidate();
    const Prepared p = Prepare(text, settings);
    const TextLayoutResult layout = TextLayout::Layout(text, p.settings, p.spans);
    const float inv = 1.f / p.scale;

    const float width = settings.generationExtents.x;
    const float height = settings.generationExtents.y;
    // The pivot is the origin: a 200 by 100 rectangle with a centred pivot has left = -100 and top
    // = 50.
    const float left = -settings.pivot.x * width;
    const float top = (1.f - settings.pivot.y) * height;
    const float ax = AnchorX(settings.textAnchor);
    const float ay = AnchorY(settings.textAnchor);

    float blockHeight = layout.height * inv;
    const float baseLine = float(Font::LineHeightAt(p.settings.fontSize)) * inv;
    if (layout.lines.empty()) blockHeight = baseLine;
    // The anchor shares out the spare room. A block 20 high in that rectangle, anchored in the
    // middle, starts at 50 - 80 * 0.5 = 10. Text taller than the rectangle makes the spare room
    // negative and sticks out on both sides.
    const float blockTop = top - (height - blockHeight) * ay;

    std::vector<float> lineLeft(layout.lines.size());
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        lineLeft[i] = left + (width - layout.lines[i].width * inv) * ax;

    characters_.reserve(std::size_t(layout.utf16Length));
    for (const auto& g : layout.glyphs) {
        const auto& line = layout.lines[std::size_t(g.line)];
        const bool fitted = g.line < layout.fittedLines;
        UICharInfo info;
        info.cursorPos = {lineLeft[std::size_t(g.line)] + g.x * inv, blockTop - line.top * inv};
        info.charWidth = fitted ? g.width * inv : 0.f;
        characters_.push_back(info);
        // Code points from 0x10000 up take two UTF-16 units, so a second, zero-width entry at the
        // right edge keeps later indexes aligned with the source.
        if (g.codePoint >= 0x10000) {
            UICharInfo second = info;
            second.cursorPos.x += info.charWidth;
            second.charWidth = 0.f;
            characters_.push_back(second);
        }
        if (fitted) visibleCount_ += g.codePoint >= 0x10000 ? 2 : 1;
    }

    float minX = std::numeric_limits<float>::max();
    // lowest() rather than min(), which for floats is the smallest positive number; right edges
    // left of the pivot are negative.
    float maxX = std::numeric_limits<float>::lowest();
    for (int i = 0; i < layout.fittedLines; ++i) {
        const auto& line = layout.lines[std::size_t(i)];
        UILineInfo info;
        info.startCharIdx = line.startUtf16;
        info.height = static_cast<int>(std::lround(line.height * inv));
        info.topY = blockTop - line.top * inv;
        info.leading = p.settings.spacingY * inv;
        lines_.push_back(info);
        minX = std::min(minX, lineLeft[std::size_t(i)]);
        maxX = std::max(maxX, lineLeft[std::size_t(i)] + line.width * inv);
    }
    // Gives empty text one line of the base height, so a reader such as a caret still has a place.
    if (layout.lines.empty()) {
        UILineInfo info;
        info.height = static_cast<int>(std::lround(baseLine));
        info.topY = blockTop;
        info.leading = p.settings.spacingY * inv;
        lines_.push_back(info);
    }
    if (layout.fittedLines > 0)
        extents_ = Rect(minX, blockTop - blockHeight, maxX - minX, blockHeight);
    else
        extents_ = Rect(left + width * ax, blockTop, 0.f, 0.f);
    return layout.fits || settings.verticalOverflow == VerticalWrapMode::Overflow;
}

float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) {
    if (preferredWidth_.valid && preferredWidth_.text == text && SameGenerationSettings(preferredWidth_.settings, settings))
        return preferredWidth_.value;
    Prepared p = Prepare(text, settings);
    // Lifting both limits leaves each line at its natural width.
    p.settings.maxWidth = 0.f;
    p.settings.maxHeight = 0.f;
    const float width = TextLayout::Layout(text, p.settings, p.spans).width / p.scale;
    // Stored only after the layout succeeded, so text that throws leaves the last good answer in
    // place. One answer is kept per axis.
    preferredWidth_ = {true, text, settings, width};
    return width;
}

float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings) {
    if (preferredHeight_.valid && preferredHeight_.text == text &&
        SameGenerationSettings(preferredHeight_.settings, settings))
        return preferredHeight_.value;
    Prepared p = Prepare(text, settings);
    // Only the height limit is lifted; maxWidth stays, because wrapping decides how many lines
    // there are.
    p.settings.maxHeight = 0.f;
    const auto layout = TextLayout::Layout(text, p.settings, p.spans);
    const float height = layout.lines.empty() ? float(Font::LineHeightAt(p.settings.fontSize)) / p.scale
                                              : layout.height / p.scale;
    preferredHeight_ = {true, text, settings, height};
    return height;
}

void TextGenerator::Invalidate() {
    static std::atomic<std::uint64_t> generations{0};
    // The counter is shared by all generators, so two layouts never get the same number, and 0 is
    // left for one never filled. Relaxed order is enough because only uniqueness matters. The
    // preferred-size memos are kept, since they are keyed by text and settings and do not depend
    // on this layout.
    generation_ = generations.fetch_add(1, std::memory_order_relaxed) + 1;
    characters_.clear();
    lines_.clear();
    visibleCount_ = 0;
    extents_ = Rect{};
}

} // namespace pf::canvas
