/*
 * Finds inline tags in label text and either removes them, escapes them or turns them into styled
 * runs. ParseSymbol decides whether one "[" begins a tag, and FindSymbols applies it from left to
 * right to give ordered symbols that do not overlap. StripSymbols and Parse both copy the text
 * between those symbols, so they agree on what is visible. Parse also keeps a stack of open
 * colours, strikes and bolds, from which it works out the style again after a tag.
 */
#include "platform/ui/Markup.h"

#include <algorithm>

namespace pf::ui {

namespace {

// Changes ASCII letters only, so the result does not depend on the locale and the bytes of
// multi-byte UTF-8 characters pass unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Returns -1 for anything but a hex digit, which is how ParseColor recognises a bracketed word
// that is not a colour.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Only styles that "[-]" or a nested tag can uncover need the stack. Bold has two kinds because
// "[-]" closes "[B]" but passes over "[b]". The color field has a meaning for Color entries only.
enum class Entry { Color, Strike, BoldUpper, BoldLower };
struct StackEntry {
    Entry kind;
    Color color;
};

} // namespace

std::optional<Color> Markup::ParseColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255 and is overwritten only by a fourth pair of digits. "FF8000" gives 255,
    // 128, 0 and 255, the second pair being 8 * 16 + 0.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexValue(hex[i]);
        const int lo = HexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = hi * 16 + lo;
    }
    return Color::FromColor32(Color32{uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2]), uint8_t(bytes[3])});
}

std::string Markup::EncodeColor(Color c) { return ToHtmlStringRGB(c.ToColor32()); }
std::string Markup::EncodeColorWithAlpha(Color c) { return ToHtmlStringRGBA(c.ToColor32()); }

std::optional<MarkupSymbol> Markup::ParseSymbol(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || text[pos] != '[') return std::nullopt;
    MarkupSymbol sym;
    sym.byteBegin = pos;
    // Must be tested before the general case, which would take "[" as the body of "[[]" and reject
    // it as text.
    if (pos + 2 < text.size() && text[pos + 1] == '[' && text[pos + 2] == ']') {
        sym.tag = MarkupTag::Escape;
        sym.byteEnd = pos + 3;
        return sym;
    }
    const std::size_t close = text.find(']', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(pos + 1, close - pos - 1);
    // A tag cannot contain another "[". In "[x[b]" the first bracket is therefore plain text, and
    // FindSymbols goes on to find "[b]".
    if (body.find('[') != std::string_view::npos) return std::nullopt;
    sym.byteEnd = close + 1;

    static constexpr std::pair<std::string_view, MarkupTag> kNames[] = {
        {"-", MarkupTag::Pop},          {"b", MarkupTag::Bold},          {"/b", MarkupTag::BoldEnd},
        {"i", MarkupTag::Italic},       {"/i", MarkupTag::ItalicEnd},    {"u", MarkupTag::Underline},
        {"/u", MarkupTag::UnderlineEnd}, {"s", MarkupTag::Strike},       {"/s", MarkupTag::StrikeEnd},
        {"sub", MarkupTag::Sub},        {"/sub", MarkupTag::SubEnd},     {"sup", MarkupTag::Sup},
        {"/sup", MarkupTag::SupEnd},    {"c", MarkupTag::IgnoreColor},   {"/c", MarkupTag::IgnoreColorEnd},
        {"/url", MarkupTag::UrlEnd},
    };
    for (const auto& [name, tag] : kNames) {
        if (EqualsNoCase(body, name)) {
            sym.tag = tag;
            // Compares the exact case, unlike the name lookup, because Parse closes "[B]" and
            // "[b]" differently.
            sym.upperCase = body == "B";
            return sym;
        }
    }
    // The target must not be empty: "[url=]" stays ordinary text. The prefix matches in any case,
    // while the target keeps its own spelling and ends at the first "]".
    if (body.size() > 4 && EqualsNoCase(body.substr(0, 4), "url=")) {
        sym.tag = MarkupTag::Url;
        sym.url = std::string(body.substr(4));
        return sym;
    }
    if (auto color = ParseColor(body)) {
        sym.tag = MarkupTag::Color;
        sym.color = *color;
        sym.hasAlpha = body.size() == 8;
        return sym;
    }
    return std::nullopt;
}

std::vector<MarkupSymbol> Markup::FindSymbols(std::string_view text) {
    std::vector<MarkupSymbol> out;
    std::size_t pos = 0;
    while ((pos = text.find('[', pos)) != std::string_view::npos) {
        if (auto sym = ParseSymbol(text, pos)) {
            // Continues after the whole tag, so "[[]b]" is one escape followed by the text "b]"
            // and never yields a bold tag. When no tag starts here, only the "[" is skipped and a
            // later one can still match.
            pos = sym->byteEnd;
            out.push_back(std::move(*sym));
        } else {
            ++pos;
        }
    }
    return out;
}

std::string Markup::StripSymbols(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (const auto& sym : FindSymbols(text)) {
        // Copies the gap between the previous tag and this one. For "a[b]c[[]" the result is
        // "ac[".
        out.append(text.substr(pos, sym.byteBegin - pos));
        if (sym.tag == MarkupTag::Escape) out.push_back('[');
        pos = sym.byteEnd;
    }
    out.append(text.substr(pos));
    return out;
}

std::string Markup::EscapeSymbols(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    // Only "[" can start a tag, so "]" needs no escape: "[b]" becomes "[[]b]", which StripSymbols
    // turns back into "[b]".
    for (char c : text) {
        if (c == '[')
            out.append("[[]");
        else
            out.push_back(c);
    }
    return out;
}

std::vector<MarkupRun> Markup::Parse(std::string_view text, Color baseColor) {
    std::vector<MarkupRun> runs;
    std::vector<StackEntry> stack;
    MarkupStyle style;
    style.color = baseColor;

    // Works out bold, strike and colour from what is still open, so closing an inner colour brings
    // back the one around it, or baseColor when none is left. The remaining style fields are not
    // touched.
    auto restyle = [&] {
        style.bold = std::any_of(stack.begin(), stack.end(),
                                 [](const StackEntry& e) { return e.kind == Entry::BoldUpper || e.kind == Entry::BoldLower; });
        style.strike = std::any_of(stack.begin(), stack.end(), [](const StackEntry& e) { return e.kind == Entry::Strike; });
        style.color = baseColor;
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->kind == Entry::Color) {
                style.color = it->color;
                break;
            }
        }
    };
    auto eraseInnermost = [&](auto pred) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (pred(it->kind)) {
                // A reverse iterator's base() points one element further on, so it is advanced
                // first to erase the very entry that matched. Without a match the stack stays as
                // it is.
                stack.erase(std::next(it).base());
                return;
            }
        }
    };
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // A new run starts only when the style really differs, so "a[b][/b]c" gives the single run
        // "ac".
        if (runs.empty() || !(runs.back().style == style)) runs.push_back(MarkupRun{std::string(), style});
        runs.back().text.append(piece);
    };

    std::size_t pos = 0;
    for (const auto& sym : FindSymbols(text)) {
        // The text before a tag is added before the tag takes effect, so it keeps the old style.
        append(text.substr(pos, sym.byteBegin - pos));
        pos = sym.byteEnd;
        switch (sym.tag) {
        case MarkupTag::Escape: append("["); break;
        case MarkupTag::Color: {
            Color c = sym.color;
            // Here style.color is still the enclosing colour, as restyle has not run yet. In
            // "[FF000080][00FF00]" the green takes over the alpha of 0x80.
            if (!sym.hasAlpha) c.a = style.color.a;
            stack.push_back({Entry::Color, c});
            break;
        }
        case MarkupTag::Pop:
            // Skips lower-case bold even when it is innermost: in "[FF0000][b]x[-]y[/b]" the "[-]"
            // removes the red, and "y" is bold in the base colour.
            eraseInnermost([](Entry k) { return k != Entry::BoldLower; });
            break;
        case MarkupTag::Bold: stack.push_back({sym.upperCase ? Entry::BoldUpper : Entry::BoldLower, {}}); break;
        case MarkupTag::BoldEnd:
            eraseInnermost([](Entry k) { return k == Entry::BoldUpper || k == Entry::BoldLower; });
            break;
        case MarkupTag::Strike: stack.push_back({Entry::Strike, {}}); break;
        case MarkupTag::StrikeEnd: eraseInnermost([](Entry k) { return k == Entry::Strike; }); break;
        // From here on the tags are plain switches without nesting: one "[/i]" ends italics
        // however many "[i]" came before, and sub and sup can both be on at once.
        case MarkupTag::Italic: style.italic = true; break;
        case MarkupTag::ItalicEnd: style.italic = false; break;
        case MarkupTag::Underline: style.underline = true; break;
        case MarkupTag::UnderlineEnd: style.underline = false; break;
        case MarkupTag::Sub: style.sub = true; break;
        case MarkupTag::SubEnd: style.sub = false; break;
        case MarkupTag::Sup: style.sup = true; break;
        case MarkupTag::SupEnd: style.sup = false; break;
        case MarkupTag::IgnoreColor: style.ignoreColor = true; break;
        case MarkupTag::IgnoreColorEnd: style.ignoreColor = false; break;
        // A second "[url=...]" replaces the first, and "[/url]" then clears the target rather than
        // returning to the earlier one.
        case MarkupTag::Url: style.url = sym.url; break;
        case MarkupTag::UrlEnd: style.url.clear(); break;
        }
        restyle();
    }
    // Adds what follows the last tag, or the whole text when there is no tag. An empty remainder
    // adds no run, so empty input gives an empty list.
    append(text.substr(pos));
    return runs;
}

} // namespace pf::ui
