/*
 * Measures text in whole pixels with integer arithmetic: Measure decodes the text and sums Advance
 * over each line, and Advance asks IsFullWidth which of two widths applies.
 */
#include "platform/engine/Font.h"

#include "platform/lib/Utf16.h"

#include <algorithm>

namespace pf {

Font::Font(std::string name, int fontSize, bool dynamic)
    : Asset(std::move(name)), fontSize_(fontSize), dynamic_(dynamic) {}

Font* Font::Create(std::string name, int fontSize, bool dynamic) {
    return NewAsset<Font>(std::move(name), fontSize, dynamic);
}

bool Font::IsFullWidth(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

int Font::Advance(char32_t c, int size) {
    if (size <= 0 || c < 0x20 || c == 0x7F) return 0;
    if (IsFullWidth(c)) return size;
    // Integer ceil(size / 2): 15 and 16 both give 8.
    return (size + 1) / 2;
}

int Font::LineHeightAt(int size) {
    if (size <= 0) return 0;
    // ceil(size * 1.15) in integers, so no float rounding decides a pixel.
    return (size * 115 + 99) / 100;
}

int Font::Measure(std::string_view utf8, int size) {
    ValidateUtf8(utf8);
    int widest = 0;
    int line = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = DecodeUtf8At(utf8, pos);
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += Advance(c, size);
    }
    // The last line has no line feed to close it, so it is compared here.
    return std::max(widest, line);
}

void Font::ReleaseData() {
    // clear() alone keeps the capacity; shrink_to_fit asks for it back.
    data_.clear();
    data_.shrink_to_fit();
}

} // namespace pf
