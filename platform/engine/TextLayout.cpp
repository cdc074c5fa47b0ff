/*
 * Turns UTF-8 text into positioned glyphs and measured lines. Decode checks the text and makes one
 * glyph per code point; Layout then walks those glyphs from left to right, stepping back to the
 * last break when a line overflows, and closeLine records each finished line. Once all lines are
 * known, they are stacked and counted against the line and height limits. MeasureLine shares the
 * decoding and the advances but does no breaking. No state is kept between calls.
 */
#include "platform/engine/TextLayout.h"

#include <algorithm>

#include "platform/engine/Font.h"
#include "platform/lib/Utf16.h"

namespace pf {

namespace {

bool IsLineFeed(const LayoutGlyph& g) { return !g.markup && g.codePoint == U'\n'; }
bool IsZeroWidth(const LayoutGlyph& g) { return g.markup || g.codePoint < 0x20 || g.codePoint == 0x7F; }
bool IsSpace(const LayoutGlyph& g) { return !g.markup && (g.codePoint == U' ' || g.codePoint == U'\t'); }

std::vector<LayoutGlyph> Decode(std::string_view utf8, const TextLayoutSettings& settings,
                                const std::vector<TextLayoutSpan>& spans, int& utf16Length) {
    ValidateUtf8(utf8);
    std::vector<LayoutGlyph> glyphs;
    glyphs.reserve(utf8.size());
    std::size_t pos = 0;
    // Moves forward only, in step with pos, which is why the spans must come in sorted order.
    std::size_t span = 0;
    int unit = 0;
    while (pos < utf8.size()) {
        LayoutGlyph g;
        g.byteOffset = pos;
        g.codePoint = DecodeUtf8At(utf8, pos);
        g.utf16Index = unit;
        // Code points from 0x10000 up are surrogate pairs in UTF-16: "a", U+1F600 and "b" in a row
        // get indexes 0, 1 and 3, and the length is 4.
        unit += g.codePoint >= 0x10000 ? 2 : 1;
        g.fontSize = settings.fontSize;
        while (span < spans.size() && spans[span].byteEnd <= g.byteOffset) ++span;
        if (span < spans.size() && spans[span].byteBegin <= g.byteOffset) {
            if (spans[span].markup)
                g.markup = true;
            else if (spans[span].fontSize > 0)
                g.fontSize = spans[span].fontSize;
        }
        glyphs.push_back(g);
    }
    utf16Length = unit;
    return glyphs;
}

} // namespace

TextLayoutResult TextLayout::Layout(std::string_view utf8, const TextLayoutSettings& settings,
                                    const std::vector<TextLayoutSpan>& spans) {
    TextLayoutResult result;
    result.glyphs = Decode(utf8, settings, spans, result.utf16Length);
    auto& glyphs = result.glyphs;
    const int count = static_cast<int>(glyphs.size());
    if (count == 0) return result;

    const bool wrap = settings.maxWidth > 0.f;
    // A small tolerance so widths that equal the limit in float arithmetic fit.
    const float limit = settings.maxWidth + 0.001f;

    // Records glyphs [first, end) as one line. Their positions must be final by now, since the
    // width is the furthest right edge of a visible non-space glyph; hanging spaces and trailing
    // spacingX thus drop out.
    auto closeLine = [&](int first, int end) {
        LayoutLine line;
        line.firstGlyph = first;
        line.glyphCount = end - first;
        line.startUtf16 = first < count ? glyphs[first].utf16Index : result.utf16Length;
        int size = 0;
        for (int k = first; k < end; ++k) {
            glyphs[k].line = static_cast<int>(result.lines.size());
            if (!IsZeroWidth(glyphs[k])) {
                size = std::max(size, glyphs[k].fontSize);
                if (!IsSpace(glyphs[k])) line.width = std::max(line.width, glyphs[k].x + glyphs[k].width);
            }
        }
        // A line without any visible glyph or space still needs a height and takes the default
        // size.
        if (size == 0) size = settings.fontSize;
        line.height = settings.lineHeight > 0.f ? settings.lineHeight : float(Font::LineHeightAt(size));
        result.lines.push_back(line);
    };

    int lineStart = 0;
    int lastBreak = -1;      // glyph that would start the next line
    bool hasInk = false;     // a visible non-space glyph on the line so far
    float x = 0.f;
    for (int i = 0; i < count; ++i) {
        LayoutGlyph& g = glyphs[i];
        g.x = x;
        g.width = 0.f;
        if (IsLineFeed(g)) {
            closeLine(lineStart, i + 1);
            lineStart = i + 1;
            lastBreak = -1;
            hasInk = false;
            x = 0.f;
            continue;
        }
        if (IsZeroWidth(g)) continue;
        const float adv = float(Font::Advance(g.codePoint, g.fontSize));
        if (IsSpace(g)) {
            // Spaces never push a line over: they hang at its end.
            g.width = adv;
            x += adv + settings.spacingX;
            lastBreak = i + 1;
            continue;
        }
        const bool full = Font::IsFullWidth(g.codePoint);
        if (full && hasInk) lastBreak = i;
        // hasInk guarantees progress: the first visible glyph of a line is placed even when it is
        // wider than the limit, or the loop would restart at it forever.
        if (wrap && hasInk && x + adv > limit) {
            int next;
            if (lastBreak > lineStart) {
                next = lastBreak;
            } else {
                // The word alone is too wide: cut it here, taking any markup
                // right before this character along to the new line.
                next = i;
                while (next - 1 > lineStart && glyphs[next - 1].markup) --next;
            }
            closeLine(lineStart, next);
            lineStart = next;
            lastBreak = -1;
            hasInk = false;
            x = 0.f;
            // The loop's ++i resumes at next, laying the carried glyphs out again from x = 0. With
            // advances of 10, no spacing and maxWidth 25, "ab cd" overflows at "c" (30 + 10),
            // breaks after the space and yields two lines, each 20 wide.
            i = next - 1;
            continue;
        }
        g.width = adv;
        x += adv + settings.spacingX;
        hasInk = true;
        if (full) lastBreak = i + 1;
    }
    // Text ending in a line feed gets one more, empty line, which starts at utf16Length.
    if (lineStart < count || IsLineFeed(glyphs[count - 1])) closeLine(lineStart, count);

    float top = 0.f;
    for (auto& line : result.lines) {
        line.top = top;
        top += line.height + settings.spacingY;
    }
    result.fittedLines = 0;
    for (const auto& line : result.lines) {
        if (settings.maxLines > 0 && result.fittedLines >= settings.maxLines) break;
        if (settings.maxHeight > 0.f && line.top + line.height > settings.maxHeight + 0.001f) break;
        ++result.fittedLines;
        result.width = std::max(result.width, line.width);
        result.height = line.top + line.height;
    }
    result.fits = result.fittedLines == static_cast<int>(result.lines.size());
    return result;
}

float TextLayout::MeasureLine(std::string_view utf8, const TextLayoutSettings& settings,
                              const std::vector<TextLayoutSpan>& spans) {
    int units = 0;
    auto glyphs = Decode(utf8, settings, spans, units);
    float x = 0.f;
    float width = 0.f;
    for (const auto& g : glyphs) {
        if (IsZeroWidth(g)) continue;
        const float adv = float(Font::Advance(g.codePoint, g.fontSize));
        // Spaces widen the result only when something visible follows, since x has moved past them
        // by then.
        if (!IsSpace(g)) width = std::max(width, x + adv);
        x += adv + settings.spacingX;
    }
    return width;
}

} // namespace pf
