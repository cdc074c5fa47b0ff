#pragma once
// Fonts as the widget kit measures them. No glyph is rasterised: widths come
// from a fixed model so layouts are the same on every machine.
//
// The model (per pixel size s):
// - an advance of ceil(s / 2) for every character, except full-width ones
//   (Hangul, CJK ideographs and kana, full-width forms: U+1100-115F,
//   U+2E80-A4CF, U+AC00-D7A3, U+F900-FAFF, U+FE30-FE4F, U+FF00-FF60,
//   U+FFE0-FFE6), which advance s; line feed, carriage return and other C0
//   controls advance 0;
// - a line height of ceil(s * 1.15).
// Measure() adds advances per line and returns the widest line. Text that is
// not valid UTF-8 is a pf::DecoderFallbackException.
#include "platform/engine/Resources.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Font : public Asset {
public:
    explicit Font(std::string name, int fontSize = 16, bool dynamic = true);
    static Font* Create(std::string name, int fontSize = 16, bool dynamic = true);

    int FontSize() const { return fontSize_; }
    int LineHeight() const { return LineHeightAt(fontSize_); }
    bool Dynamic() const { return dynamic_; }
    const std::vector<std::string>& FontNames() const { return fontNames_; }
    void SetFontNames(std::vector<std::string> names) { fontNames_ = std::move(names); }
    // The file's bytes when it came from a .ttf/.otf file (kept, never parsed).
    const std::vector<std::uint8_t>& Data() const { return data_; }
    void SetData(std::vector<std::uint8_t> data) { data_ = std::move(data); }

    static int Advance(char32_t c, int size);
    static int LineHeightAt(int size);
    static bool IsFullWidth(char32_t c);
    // Widest line of the text at that size, in pixels.
    static int Measure(std::string_view utf8, int size);
    bool HasCharacter(char32_t c) const { return c >= 0x20; }

protected:
    void ReleaseData() override;

private:
    int fontSize_;
    bool dynamic_;
    std::vector<std::string> fontNames_;
    std::vector<std::uint8_t> data_;
};

} // namespace pf
