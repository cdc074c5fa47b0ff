#pragma once
// The widget kit's inline markup in label texts.
//
//   [RRGGBB] [RRGGBBAA]  push a colour (6 digits keep the enclosing alpha)
//   [-]                  close the innermost colour, "[s]" or "[B]"
//   [b] [/b]  [i] [/i]  [u] [/u]  [s] [/s]  [sub] [/sub]  [sup] [/sup]
//   [url=...] [/url]     a link target for the text between
//   [c] [/c]             ignore markup colours (the label's own colour)
//   [[]                  an escaped "[" (what EscapeSymbols writes)
//
// Decided:
// - Tag names are case-insensitive ("[B]" is bold). Game texts write
//   "[B]...[-]" and "[s]...[-]" as well as "[s]...[/s]", so "[-]" closes the
//   innermost open colour, strike or upper-case "[B]"; a lower-case "[b]" is
//   closed by "[/b]" only, as the kit's own texts pair them. A "[/b]" or
//   "[/s]" closes the innermost such entry wherever it sits.
// - Anything that is not one of these tags ("[GG0000]", "[12345]", "[", "[x]")
//   is text as it stands. A "[-]" with nothing open and a closing tag with no
//   opening one are consumed without effect; a tag left open runs to the end.
// - Peer text (chat lines, nicknames) must go through EscapeSymbols before it
//   reaches a label with markup on, or any player could colour lines.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lib/Color.h"

namespace pf::ui {

enum class MarkupTag {
    Color,       // [RRGGBB] / [RRGGBBAA]
    Pop,         // [-]
    Bold, BoldEnd,
    Italic, ItalicEnd,
    Underline, UnderlineEnd,
    Strike, StrikeEnd,
    Sub, SubEnd,
    Sup, SupEnd,
    Url, UrlEnd,
    IgnoreColor, IgnoreColorEnd,
    Escape,      // [[] : shows "["
};

struct MarkupSymbol {
    MarkupTag tag = MarkupTag::Color;
    std::size_t byteBegin = 0;
    std::size_t byteEnd = 0;     // one past the closing "]"
    Color color{};               // Color: the colour (alpha 1 for 6 digits)
    bool hasAlpha = false;       // Color: 8 digits were given
    bool upperCase = false;      // Bold: written "[B]"
    std::string url;             // Url: the target
};

// The style in force for a run of visible text.
struct MarkupStyle {
    Color color{1.f, 1.f, 1.f, 1.f};
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool sub = false;
    bool sup = false;
    bool ignoreColor = false;
    std::string url;
    friend bool operator==(const MarkupStyle&, const MarkupStyle&) = default;
};

struct MarkupRun {
    std::string text;            // visible text, markup removed
    MarkupStyle style;
};

class Markup {
public:
    Markup() = delete;

    // The tag starting at byte `pos` (which must hold "["), if there is one.
    static std::optional<MarkupSymbol> ParseSymbol(std::string_view text, std::size_t pos);
    // Every tag of the text in order.
    static std::vector<MarkupSymbol> FindSymbols(std::string_view text);
    // The text without its tags ("[[]" becomes "[").
    static std::string StripSymbols(std::string_view text);
    // Makes every "[" literal, so the text shows as written.
    static std::string EscapeSymbols(std::string_view text);
    // Visible text split into runs of one style; `baseColor` is the colour
    // outside any tag (its alpha carries into 6-digit colours).
    static std::vector<MarkupRun> Parse(std::string_view text, Color baseColor = {1.f, 1.f, 1.f, 1.f});

    // "RRGGBB" or "RRGGBBAA" (hex, any case, no brackets). Anything else:
    // nullopt.
    static std::optional<Color> ParseColor(std::string_view hex);
    // "RRGGBB" in upper case (alpha dropped), as the colour tag wants.
    static std::string EncodeColor(Color c);
    // "RRGGBBAA" in upper case.
    static std::string EncodeColorWithAlpha(Color c);
};

} // namespace pf::ui
