#pragma once
// Line breaking and measuring shared by the widget kit's labels and the
// canvas text generator. Widths come from the fixed font model of Font.h, so
// every layout is the same on every machine.
//
// Decided:
// - One glyph per code point, each with its UTF-16 index into the source, so
//   callers that count 16-bit units (the canvas, reveal positions) can map
//   glyphs back. A non-BMP code point takes two units.
// - A visible glyph advances Font::Advance(c, size) plus spacingX; the
//   spacing after the last glyph of a line is not counted in its width.
//   Markup ranges the caller marks are zero width and never break a line.
// - Breaks: at a space (the space stays at the end of the line it ends, its
//   width is not counted), before and after any full-width character, and
//   inside a word when that word alone is wider than the line (before the
//   first character that does not fit; a line always takes one character).
//   "\n" ends a line ("\r" is zero width); the line feed belongs to the line
//   it ends.
// - Line height is the tallest size used on the line (Font::LineHeightAt, or
//   the fixed lineHeight setting when it is above 0); lines are lineHeight +
//   spacingY apart, and the block is n * height + (n - 1) * spacingY tall.
// - Empty text has no lines and measures 0 x 0.
// - maxLines / maxHeight: lines past the limit are still laid out (so a
//   caller can tell what was cut) but do not count into the fitted size;
//   `fits` says whether everything fitted.
// - Invalid UTF-8 is a pf::DecoderFallbackException.
#include <cstddef>
#include <string_view>
#include <vector>

namespace pf {

struct TextLayoutSettings {
    int fontSize = 16;
    float spacingX = 0.f;
    float spacingY = 0.f;
    // Above 0: the height of every line regardless of sizes used.
    float lineHeight = 0.f;
    // 0 or less: no wrapping (only explicit line breaks).
    float maxWidth = 0.f;
    // 0 or less: no limit.
    float maxHeight = 0.f;
    int maxLines = 0;
};

// A byte range of the source with its own treatment: zero width markup, or a
// different font size (fontSize > 0).
struct TextLayoutSpan {
    std::size_t byteBegin = 0;
    std::size_t byteEnd = 0;
    bool markup = true;
    int fontSize = 0;
};

struct LayoutGlyph {
    char32_t codePoint = 0;
    std::size_t byteOffset = 0;
    int utf16Index = 0;
    int line = 0;
    float x = 0.f;       // from the line's left edge
    float width = 0.f;   // 0 for markup, controls and line breaks
    int fontSize = 0;
    bool markup = false;
};

struct LayoutLine {
    int firstGlyph = 0;
    int glyphCount = 0;
    int startUtf16 = 0;
    float top = 0.f;      // from the block's top, growing downwards
    float width = 0.f;
    float height = 0.f;
};

struct TextLayoutResult {
    std::vector<LayoutGlyph> glyphs;
    std::vector<LayoutLine> lines;
    int utf16Length = 0;
    // Lines within maxLines / maxHeight, and the size they take.
    int fittedLines = 0;
    float width = 0.f;
    float height = 0.f;
    bool fits = true;
};

class TextLayout {
public:
    TextLayout() = delete;

    // `spans` must be sorted by byteBegin and not overlap; ranges that cut a
    // code point are extended to cover it.
    static TextLayoutResult Layout(std::string_view utf8, const TextLayoutSettings& settings,
                                   const std::vector<TextLayoutSpan>& spans = {});

    // Width of the text on one line, ignoring line breaks (no wrapping).
    static float MeasureLine(std::string_view utf8, const TextLayoutSettings& settings,
                             const std::vector<TextLayoutSpan>& spans = {});
};

} // namespace pf
