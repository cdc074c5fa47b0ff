/*
 * Loads XML into a pugixml tree and serves it in the shape of .NET's XmlDocument and XmlNode. A
 * load checks the characters, parses, checks the tree and then expands references; a failure on
 * the way leaves the document empty. An XmlNode is a light handle that holds the document's state,
 * a raw pugi node pointer and, for an attribute, a second pointer, so its methods look at attr_
 * before node_. Print writes the tree back in its own layout, and Compile turns XPath text into
 * queries whose results become handles again.
 */
#include "platform/lib/Xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <optional>
#include <set>

#include "platform/lib/Exceptions.h"
#include "platform/lib/Iconv.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"

namespace pf {

// XmlDocument creates this with make_shared and gives the pointer to the nodes it hands out, next
// to raw pointers into the tree. A reset of doc frees the nodes those raw pointers lead to, so
// handles taken before a new load must not be used after it.
struct XmlDocState {
    pugi::xml_document doc;
};

namespace {

// No parse_doctype, and no parse_escapes: the parser would turn "&#0;" into
// the end of the value and "&#xD800;" into bytes that are not UTF-8, so
// references are expanded and checked by ExpandReferences below.
constexpr unsigned kParseOptions =
    (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_comments | pugi::parse_declaration | pugi::parse_pi;

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// "Line N, position M." for a byte offset into UTF-8 text.
std::string Where(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    // The column counts UTF-16 units, as .NET strings do, not bytes, and starts at 1.
    const std::size_t column = Utf16Length(text.substr(lineStart, offset - lineStart)) + 1;
    return "Line " + std::to_string(line) + ", position " + std::to_string(column) + ".";
}

// The offset must have been measured in this same text, or the reported place is meaningless.
[[noreturn]] void Fail(const std::string& what, std::string_view text, std::size_t offset) {
    throw XmlException(what + " " + Where(text, offset));
}

// One step of a walk in document order: down to the first child, else to the next sibling, else up
// until an ancestor has one. Coming back to root ends the walk with a null node, so siblings of
// root are not visited. It uses no recursion, so deep nesting costs no stack.
pugi::xml_node Next(pugi::xml_node n, pugi::xml_node root) {
    if (n.first_child()) return n.first_child();
    while (n && n != root) {
        if (n.next_sibling()) return n.next_sibling();
        n = n.parent();
    }
    return {};
}

// What the parser lets through but the runtime rejected.
void CheckTree(const pugi::xml_document& doc, std::string_view text, bool fragment) {
    // A whole document needs exactly one top-level element and no text or CDATA beside it. A
    // fragment, as SetInnerXml parses, may have text, several elements or nothing at its top.
    int roots = 0;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element && ++roots > 1 && !fragment)
            Fail("There are multiple root elements.", text, static_cast<std::size_t>(std::max<ptrdiff_t>(0, n.offset_debug())));
        if (!fragment && (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata))
            Fail("Data at the root level is invalid.", text,
                 static_cast<std::size_t>(std::max<ptrdiff_t>(0, n.offset_debug())));
    }
    // A text with only comments or a declaration ends here, and the error is placed at its end.
    if (!fragment && roots == 0) Fail("Root element is missing.", text, text.size());
    // This second walk covers the whole tree and runs for fragments too.
    for (pugi::xml_node n = doc.first_child(); n; n = Next(n, doc)) {
        if (n.type() != pugi::node_element || !n.first_attribute()) continue;
        // The set is new for each element, so the same name on two elements is fine. Names are
        // compared as written, prefix included: in <a x="1" x="2"/> the second insert of x reports
        // false and the load fails.
        std::set<std::string_view> seen;
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            if (!seen.insert(a.name()).second)
                Fail(std::string("'") + a.name() + "' is a duplicate attribute name.", text,
                     static_cast<std::size_t>(std::max<ptrdiff_t>(0, n.offset_debug())));
    }
}

// XML 1.0's Char: #x9 | #xA | #xD | [#x20-#xD7FF] | [#xE000-#xFFFD] | [#x10000-#x10FFFF].
bool IsXmlChar(char32_t c) {
    // NUL lies outside these ranges, so a value that passed this test can go through pugi's
    // NUL-terminated setters without being cut short.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

std::string Hex(char32_t c) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // Leading zeros are dropped, except that the last two digits are kept by shift < 8: 0x1 gives
    // "01" and 0xFFFE gives "FFFE".
    for (int shift = 28; shift >= 0; shift -= 4)
        if (const unsigned d = (c >> shift) & 0xF; d != 0 || !out.empty() || shift < 8) out.push_back(digits[d]);
    return out;
}

// Every character of the text must be well-formed UTF-8 and a Char: the
// parser passes control characters, U+FFFE and U+FFFF through, and the
// text may come from LoadXml without any decoding.
void CheckCharacters(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // DecodeUtf8At moves i past the character, so its first byte is remembered for the
        // comparison below and for the place in the error.
        const std::size_t start = i;
        const unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t c;
        if (b < 0x80) {
            c = b;
            ++i;
        } else {
            c = DecodeUtf8At(text, i);
            // The replacement character may also stand in the text legally. It means a decoding
            // failure only when the bytes read are not EF BF BD, its own UTF-8 form.
            if (c == kReplacementChar && text.substr(start, i - start) != "\xEF\xBF\xBD")
                Fail("Invalid character in the given encoding.", text, start);
        }
        if (!IsXmlChar(c)) Fail("Hexadecimal value 0x" + Hex(c) + " is an invalid character.", text, start);
    }
}

// A reference the text may not hold: `ampersands` counts the '&' of the value
// before it, which places it in the source (see SourceOffset).
struct BadReference {
    std::size_t ampersands;
    std::string what;
};

// The value with the five predefined entities and character references
// expanded, as the parser would have done; other "&name;" and a lone '&' stay
// as written. Empty when the value holds no '&' (nothing to change).
std::optional<std::string> ExpandValue(std::string_view raw) {
    std::size_t amp = raw.find('&');
    // With nothing to expand, the caller keeps the parser's string and skips a set_value.
    if (amp == std::string_view::npos) return std::nullopt;
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"apos;", '\''}, {"quot;", '"'}};
    std::string out;
    out.reserve(raw.size());
    // from is the first byte not yet copied. count is the number of '&' already passed, literal
    // ones included, because SourceOffset steps over the same signs in the source.
    std::size_t from = 0, count = 0;
    for (; amp != std::string_view::npos; amp = raw.find('&', from), ++count) {
        out.append(raw.substr(from, amp - from));
        std::string_view rest = raw.substr(amp + 1);
        from = amp + 1;
        if (!rest.empty() && rest[0] == '#') {
            // Only a lower-case x marks a hexadecimal reference, as XML requires. In "&#X41;" the
            // X is not a decimal digit, so no digit is read and the syntax error below is raised.
            const bool hex = rest.size() > 1 && rest[1] == 'x';
            std::size_t d = hex ? 2 : 1;
            const std::size_t firstDigit = d;
            std::uint32_t value = 0; // stops growing past U+10FFFF, so it cannot wrap
            for (; d < rest.size(); ++d) {
                const char ch = rest[d];
                int digit;
                if (ch >= '0' && ch <= '9') digit = ch - '0';
                else if (hex && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
                else if (hex && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
                else break;
                // 0x110000 is one past the last code point, so a number that reaches it stays
                // there and then fails IsXmlChar. For "&#x41;" the value goes to 4 and then to 4 *
                // 16 + 1 = 65, the letter A.
                value = std::min<std::uint32_t>(value * (hex ? 16u : 10u) + static_cast<std::uint32_t>(digit), 0x110000);
            }
            // Malformed means no digit at all, a value that ends after the digits, or a character
            // other than ';' behind them.
            if (d == firstDigit || d >= rest.size() || rest[d] != ';')
                throw BadReference{count, hex ? "Invalid syntax for a hexadecimal numeric entity reference."
                                              : "Invalid syntax for a decimal numeric entity reference."};
            if (!IsXmlChar(value)) {
                // d + 2 covers the '&', the d characters after it and the ';'. For "&#0;" d is 2,
                // so all 4 characters are shown; the limit of 24 keeps a long run of digits out of
                // the message.
                std::string shown(raw.substr(amp, std::min<std::size_t>(d + 2, 24)));
                throw BadReference{count, "Character reference '" + shown + "' is not a valid XML character."};
            }
            AppendUtf8(out, value);
            // Continues behind the ';'. The character just added is not scanned again, so
            // "&#38;lt;" becomes the text "&lt;" and not '<'.
            from = amp + 1 + d + 1;
            continue;
        }
        bool named = false;
        // The names include their ';', so "&lt" without one is not expanded.
        for (const auto& [name, ch] : kNamed)
            if (rest.substr(0, name.size()) == name) {
                out.push_back(ch);
                from += name.size();
                named = true;
                break;
            }
        // from already stands just behind the '&', so the name of an unknown entity such as
        // "&foo;" is copied by the next append.
        if (!named) out.push_back('&');
    }
    out.append(raw.substr(from));
    return out;
}

// Where, in the source text, the value starting at byte `valueOffset` holds
// its '&' number `ampersands` (0-based). The parser's end-of-line and
// white-space folding changes lengths but never removes a '&'.
std::size_t SourceOffset(std::string_view text, std::size_t valueOffset, std::size_t ampersands) {
    // Number 0 is the first '&' at or after the value's start. If the text holds fewer than asked
    // for, the value's start is returned as the nearest known place.
    std::size_t at = text.find('&', std::min(valueOffset, text.size()));
    for (; at != std::string_view::npos && ampersands > 0; --ampersands) at = text.find('&', at + 1);
    return at == std::string_view::npos ? std::min(valueOffset, text.size()) : at;
}

// pugi answers -1 when it cannot tell a node's offset; the error is then placed at the start of
// the text.
std::size_t NodeOffset(pugi::xml_node n) { return static_cast<std::size_t>(std::max<ptrdiff_t>(0, n.offset_debug())); }

// Byte offset of an attribute's value in the source, found from its element's
// name, which the parser also left in its copy of the text.
std::size_t AttributeOffset(pugi::xml_node element, pugi::xml_attribute a, std::string_view text) {
    const ptrdiff_t nameOffset = element.offset_debug();
    if (nameOffset < 0) return 0;
    // The parser works in place on one copy of the text, so the name's address less its offset is
    // where that copy starts. In <a x="1"/> the name is at offset 1 and the value 5 bytes further
    // on, which gives 6.
    const auto buffer = reinterpret_cast<std::uintptr_t>(element.name()) - static_cast<std::uintptr_t>(nameOffset);
    const auto value = reinterpret_cast<std::uintptr_t>(a.value());
    // A value that does not lie in that copy has no offset of its own, so the element's name is
    // used. The addresses are compared as integers because pointers into different allocations
    // have no defined distance.
    if (value < buffer || value - buffer > text.size()) return static_cast<std::size_t>(nameOffset);
    return static_cast<std::size_t>(value - buffer);
}

// Expands references in text and attribute values, refusing any that names a
// character XML does not allow, and refuses '<' in attribute values.
void ExpandReferences(pugi::xml_document& doc, std::string_view text) {
    // Both replacements below change values only and leave the nodes in place, so the walk can go
    // on from the same node. CDATA is passed over, since "&amp;" inside it is literal text.
    for (pugi::xml_node n = doc.first_child(); n; n = Next(n, doc)) {
        if (n.type() == pugi::node_pcdata) {
            try {
                if (auto v = ExpandValue(n.value())) n.set_value(v->c_str());
            } catch (const BadReference& bad) {
                Fail(bad.what, text, SourceOffset(text, NodeOffset(n), bad.ampersands));
            }
            continue;
        }
        // The XML declaration is let through as well, because it carries attributes such as
        // version and encoding.
        if (n.type() != pugi::node_element && n.type() != pugi::node_declaration) continue;
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            const std::string_view raw = a.value();
            // This must look at the raw value: the expansion below turns a legal "&lt;" into '<',
            // which could then not be told from a forbidden one.
            if (const std::size_t lt = raw.find('<'); lt != std::string_view::npos)
                Fail("'<', hexadecimal value 0x3C, is an invalid attribute character.", text,
                     AttributeOffset(n, a, text) + lt);
            try {
                if (auto v = ExpandValue(raw)) a.set_value(v->c_str());
            } catch (const BadReference& bad) {
                Fail(bad.what, text, SourceOffset(text, AttributeOffset(n, a, text), bad.ampersands));
            }
        }
    }
}

// Parses UTF-8 text into doc; XmlException with the place on failure.
void ParseInto(pugi::xml_document& doc, std::string_view text, bool fragment) {
    // Comes first, so that the parser and the later steps meet only well-formed UTF-8 without NUL.
    CheckCharacters(text);
    // Always as a fragment: otherwise the parser silently drops text outside the root.
    const unsigned options = kParseOptions | pugi::parse_fragment;
    // load_buffer works on its own copy, so text need not outlive the call. Naming the encoding
    // stops pugi from guessing one.
    const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!r) {
        if (r.status == pugi::status_no_document_element) Fail("Root element is missing.", text, text.size());
        Fail(r.description() + std::string("."), text, static_cast<std::size_t>(std::max<ptrdiff_t>(0, r.offset)));
    }
    // fragment matters only to CheckTree, as the parser runs in fragment mode either way. The
    // check must come before the expansion: a text node whose value has been replaced no longer
    // knows its offset in the source.
    CheckTree(doc, text, fragment);
    ExpandReferences(doc, text);
}

// Reads the encoding name from the XML declaration before anything is decoded, which works for
// encodings that write these characters as ASCII does. The result is empty when there is no
// declaration, no encoding in it or no closing quote.
std::string DeclaredEncoding(std::string_view bytes) {
    if (bytes.substr(0, 5) != "<?xml") return {};
    const std::size_t end = bytes.find("?>");
    // Without a "?>" the search is held to the first 256 bytes, so a word further on in the
    // document is not taken for the declaration's.
    const std::string_view decl = bytes.substr(0, end == std::string_view::npos ? std::min<std::size_t>(bytes.size(), 256) : end);
    const std::size_t at = decl.find("encoding");
    if (at == std::string_view::npos) return {};
    // 8 is the length of "encoding"; the loop then passes the '=' and blanks around it to reach
    // the quote.
    std::size_t i = at + 8;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '=' || decl[i] == '\t')) ++i;
    if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\'')) return {};
    const char quote = decl[i];
    // The name ends at the same kind of quote that opened it.
    const std::size_t close = decl.find(quote, i + 1);
    if (close == std::string_view::npos) return {};
    return std::string(decl.substr(i + 1, close - i - 1));
}

std::string FromEncoding(std::string_view bytes, const std::string& encoding) {
    // An optional lets the converter be built inside the try and used after it.
    std::optional<Iconv> cv;
    try {
        cv.emplace("UTF-8", encoding.c_str());
    } catch (const NotSupportedException&) {
        throw XmlException("System does not support '" + encoding + "' encoding.");
    }
    std::string out;
    // Convert reports through offset the byte it stopped at, which goes into the message. There is
    // no UTF-8 text yet, so a line and position cannot be given.
    std::size_t offset = 0;
    if (!cv->Convert(bytes, out, &offset))
        throw XmlException("Invalid character in the given encoding '" + encoding + "' at byte " +
                           std::to_string(offset) + ".");
    return out;
}

// The bytes of a file as UTF-8 XML text.
std::string DecodeXmlBytes(std::string_view bytes) {
    // The encoding is settled in this order: the byte order mark, the byte pattern of "<?", then
    // the declared name. What is left is taken as UTF-8.
    const BomInfo bom = SniffBom(bytes);
    std::string_view body = bytes.substr(bom.bomLength);
    if (bom.bomLength == 0 && body.size() >= 4) {
        // In UTF-16 without a mark, "<?" shows up with a zero byte beside each character. The
        // length 4 is spelled out because the literal contains NULs, which would otherwise end it
        // early.
        if (body.substr(0, 4) == std::string_view("\0<\0?", 4)) return DecodeText(body, TextEncoding::Utf16BE);
        if (body.substr(0, 4) == std::string_view("<\0?\0", 4)) return DecodeText(body, TextEncoding::Utf16LE);
    }
    if (bom.encoding != TextEncoding::Utf8) return DecodeText(body, bom.encoding);
    const std::string declared = ToLowerAscii(DeclaredEncoding(body));
    // The declared name counts only when there is no mark. A declared "utf-16" is passed over: the
    // declaration was just read as single bytes, so the text cannot really be in UTF-16.
    if (bom.bomLength == 0 && !declared.empty() && declared != "utf-8" && declared != "utf8" &&
        declared != "us-ascii" && declared != "ascii" && declared.rfind("utf-16", 0) != 0)
        return FromEncoding(body, declared);
    return std::string(body); // checked, with every other character, by ParseInto
}

// These two rebuild pugi's handles from the raw pointers kept in XmlNode. A null pointer gives a
// null handle, on which pugi's getters return empty results.
pugi::xml_node N(pugi::xml_node_struct* p) { return pugi::xml_node(p); }
pugi::xml_attribute A(pugi::xml_attribute_struct* p) { return pugi::xml_attribute(p); }

// The tree holds expanded values, so writing has to escape them again. '\r' becomes a reference
// even in text, because a parser folds a bare one into '\n'. In attributes '\n' and '\t' need the
// same, because a parser reads them there as spaces.
void Escape(std::string& out, const char* s, bool attribute) {
    for (; *s; ++s) {
        switch (*s) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += attribute ? "&quot;" : "\""; break;
        case '\r': out += "&#xD;"; break;
        case '\n': out += attribute ? "&#xA;" : "\n"; break;
        case '\t': out += attribute ? "&#x9;" : "\t"; break;
        default: out.push_back(*s);
        }
    }
}

void WriteAttributes(std::string& out, pugi::xml_node n) {
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        out.push_back(' ');
        out += a.name();
        out += "=\"";
        Escape(out, a.value(), true);
        out.push_back('"');
    }
}

bool IsText(pugi::xml_node n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

// Writes everything but the children of an element (start tag only when it has any).
void WriteOpen(std::string& out, pugi::xml_node n) {
    switch (n.type()) {
    case pugi::node_element:
        out.push_back('<');
        out += n.name();
        WriteAttributes(out, n);
        // An element with children gets only its start tag here; Print adds the end tag when it
        // has written the last child.
        out += n.first_child() ? ">" : " />";
        break;
    case pugi::node_pcdata: Escape(out, n.value(), false); break;
    case pugi::node_cdata: {
        // "]]>" cannot stand inside one section: split it across two.
        const std::string v = n.value();
        out += "<![CDATA[";
        std::size_t from = 0, at;
        // The cut falls between "]]" and ">", so neither section contains the full mark: "a]]>b"
        // is written as <![CDATA[a]]]]><![CDATA[>b]]>.
        while ((at = v.find("]]>", from)) != std::string::npos) {
            out += v.substr(from, at + 2 - from);
            out += "]]><![CDATA[";
            from = at + 2;
        }
        out += v.substr(from);
        out += "]]>";
        break;
    }
    case pugi::node_comment:
        out += "<!--";
        out += n.value();
        out += "-->";
        break;
    case pugi::node_pi:
        out += "<?";
        out += n.name();
        // The space separates the target from its data and is left out when there is no data.
        if (*n.value()) {
            out.push_back(' ');
            out += n.value();
        }
        out += "?>";
        break;
    case pugi::node_declaration:
        out += "<?xml";
        WriteAttributes(out, n);
        out += "?>";
        break;
    default: break;
    }
}

// The runtime's writer layout: with indent, each child goes on its own line
// until text appears in an element; from there on that element's content
// (and everything inside it) is written as it stands, so no white space is
// ever added to mixed content. Iterative so that depth cannot exhaust the stack.
// Lines are indented for at most XmlDocument::kMaxIndentDepth levels: the
// content of an element at that level is written as it stands too, so the
// output stays proportional to the document (a full indent of n nested
// elements would take n^2 spaces).
std::string Print(pugi::xml_node top, unsigned flags) {
    const bool indent = (flags & pugi::format_indent) != 0;
    std::string out;
    // One open element, or the document, on the path from top to the current node. The vector of
    // frames takes the place of the call stack.
    struct Frame {
        pugi::xml_node node;
        pugi::xml_node next; // next child to write
        // Content goes out without added white space. Once true it stays true for this frame and
        // is handed on to the frames below it.
        bool mixed;
        bool wroteChild;
    };
    auto newline = [&](std::size_t depth) {
        // Nothing has been written before the first node, so it gets no line break and the output
        // does not begin with an empty line.
        if (!out.empty()) out.push_back('\n');
        out.append(2 * depth, ' ');
    };
    std::vector<Frame> stack;
    const bool isDoc = top.type() == pugi::node_document;
    if (!isDoc) {
        WriteOpen(out, top);
        // Text, a comment or an element without children is complete after WriteOpen.
        if (top.type() != pugi::node_element || !top.first_child()) return out;
    }
    stack.push_back({top, top.first_child(), !indent || IsText(top.first_child()), false});
    while (!stack.empty()) {
        Frame& f = stack.back();
        // The level of f's children: 0 directly under a document, whose frame adds no level, and 1
        // under an element printed on its own.
        const std::size_t depth = stack.size() - (isDoc ? 1 : 0);
        if (!f.next) {
            const bool closeOnNewLine = !f.mixed && f.wroteChild && f.node.type() == pugi::node_element;
            // Copied before pop_back, which destroys the frame that f refers to.
            const pugi::xml_node done = f.node;
            stack.pop_back();
            if (done.type() == pugi::node_element) {
                // The end tag stands one level above the children, in line with its start tag.
                if (closeOnNewLine) newline(depth - 1);
                out += "</";
                out += done.name();
                out.push_back('>');
            }
            continue;
        }
        const pugi::xml_node child = f.next;
        f.next = child.next_sibling();
        // Set before the line-break test, so neither the text nor a sibling after it gets a new
        // line. Siblings already written keep theirs.
        if (IsText(child)) f.mixed = true;
        if (!f.mixed) newline(depth);
        f.wroteChild = true;
        WriteOpen(out, child);
        if (child.type() == pugi::node_element && child.first_child()) {
            // Worked out before push_back, which may move the frames and leave f dangling. At the
            // depth limit the child's content is marked mixed, which stops the indent for
            // everything below it.
            const bool mixed = f.mixed || IsText(child.first_child()) || depth >= XmlDocument::kMaxIndentDepth;
            stack.push_back({child, child.first_child(), mixed, false});
        }
    }
    return out;
}

[[noreturn]] void ThrowXPath(std::string_view expr, const pugi::xpath_parse_result& r) {
    throw XPathException("'" + std::string(expr) + "' has an invalid XPath at offset " +
                         std::to_string(std::max<ptrdiff_t>(0, r.offset)) + ": " + r.description() + ".");
}

// The callers return nodes, so an expression of another type is refused even if it parses:
// "count(//a)" yields a number and throws XPathException.
pugi::xpath_query Compile(std::string_view expr) {
    const std::string e(expr);
    try {
        pugi::xpath_query q(e.c_str());
        if (!q) ThrowXPath(expr, q.result());
        if (q.return_type() != pugi::xpath_type_node_set)
            throw XPathException("Expression '" + e + "' must evaluate to a node-set.");
        return q;
    } catch (const pugi::xpath_exception& x) {
        ThrowXPath(expr, x.result());
    }
}

pugi::xpath_node Context(pugi::xml_node_struct* node, pugi::xml_attribute_struct* attr) {
    // XPath needs the owner element as well, since it is the attribute's parent: ".." evaluated on
    // an attribute leads to that element.
    if (attr) return pugi::xpath_node(A(attr), N(node));
    return pugi::xpath_node(N(node));
}

} // namespace

// ---- XmlNode -------------------------------------------------------------------

XmlNodeType XmlNode::NodeType() const {
    // For an attribute node_ is the owner element, so without this test the attribute would pass
    // for that element. A handle with neither pointer falls through to None.
    if (attr_) return XmlNodeType::Attribute;
    switch (N(node_).type()) {
    case pugi::node_document: return XmlNodeType::Document;
    case pugi::node_element: return XmlNodeType::Element;
    case pugi::node_pcdata: return XmlNodeType::Text;
    case pugi::node_cdata: return XmlNodeType::CData;
    case pugi::node_comment: return XmlNodeType::Comment;
    case pugi::node_pi: return XmlNodeType::ProcessingInstruction;
    case pugi::node_declaration: return XmlNodeType::Declaration;
    default: return XmlNodeType::None;
    }
}

std::string XmlNode::Name() const {
    if (attr_) return A(attr_).name();
    // Kinds without a name of their own get .NET's fixed names; elements and processing
    // instructions give the name stored in the tree.
    switch (NodeType()) {
    case XmlNodeType::Document: return "#document";
    case XmlNodeType::Text: return "#text";
    case XmlNodeType::CData: return "#cdata-section";
    case XmlNodeType::Comment: return "#comment";
    case XmlNodeType::Declaration: return "xml";
    case XmlNodeType::None: return {};
    default: return N(node_).name();
    }
}

std::string XmlNode::LocalName() const {
    const std::string name = Name();
    const std::size_t colon = name.find(':');
    // "a:b" gives "b". An empty name has no colon, so name[0] is not read for it.
    return colon == std::string::npos || name[0] == '#' ? name : name.substr(colon + 1);
}

std::string XmlNode::Prefix() const {
    const std::string name = Name();
    const std::size_t colon = name.find(':');
    // "a:b" gives "a", and a name without a colon gives an empty prefix.
    return colon == std::string::npos || name[0] == '#' ? std::string() : name.substr(0, colon);
}

std::string XmlNode::Value() const {
    if (attr_) return A(attr_).value();
    switch (NodeType()) {
    case XmlNodeType::Text:
    case XmlNodeType::CData:
    case XmlNodeType::Comment:
    case XmlNodeType::ProcessingInstruction: return N(node_).value();
    // Elements and the document have no value, as in .NET; InnerText gathers the text below them.
    default: return {};
    }
}

std::string XmlNode::InnerText() const {
    if (attr_) return A(attr_).value();
    const pugi::xml_node root = N(node_);
    if (!root) return {};
    // A comment returns its own text when asked directly, but the walk below leaves out comments
    // nested in an element.
    if (root.type() == pugi::node_pcdata || root.type() == pugi::node_cdata || root.type() == pugi::node_comment)
        return root.value();
    std::string out;
    for (pugi::xml_node n = root.first_child(); n; n = Next(n, root))
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
    return out;
}

void XmlNode::SetInnerText(std::string_view text) {
    // pugi's setters want a NUL-terminated string, which a view need not be.
    const std::string t(text);
    if (attr_) {
        A(attr_).set_value(t.c_str());
        return;
    }
    pugi::xml_node n = N(node_);
    if (!n) return;
    if (n.type() != pugi::node_element && n.type() != pugi::node_document) {
        n.set_value(t.c_str());
        return;
    }
    // Handles to the old children must not be used after this. With empty text no child is added,
    // so the element is later written as an empty tag.
    n.remove_children();
    if (!t.empty()) n.append_child(pugi::node_pcdata).set_value(t.c_str());
}

std::string XmlNode::InnerXml() const {
    if (attr_) return A(attr_).value();
    const pugi::xml_node n = N(node_);
    if (!n) return {};
    // Nodes that cannot have children are printed whole, so a comment comes back with its "<!--"
    // and "-->" and text comes back escaped.
    if (n.type() != pugi::node_element && n.type() != pugi::node_document) return Print(n, pugi::format_raw);
    std::string out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) out += Print(c, pugi::format_raw);
    return out;
}

void XmlNode::SetInnerXml(std::string_view xml) {
    // An attribute has no markup inside, so the string is stored as plain text and not parsed.
    if (attr_) {
        SetInnerText(xml);
        return;
    }
    pugi::xml_node n = N(node_);
    if (!n) return;
    if (n.type() != pugi::node_element)
        throw InvalidOperationException("Cannot set the inner XML of a " + Name() + " node.");
    pugi::xml_document fragment;
    // Parsed before the old children are removed: if xml is malformed the exception leaves the
    // element as it was.
    ParseInto(fragment, xml, true);
    n.remove_children();
    // The nodes belong to fragment, which is destroyed on return, so they are copied over. A
    // declaration may stand only at the top of a document and is dropped.
    for (pugi::xml_node c = fragment.first_child(); c; c = c.next_sibling())
        if (c.type() != pugi::node_declaration) n.append_copy(c);
}

std::string XmlNode::OuterXml() const {
    if (attr_) {
        std::string out = A(attr_).name();
        out += "=\"";
        Escape(out, A(attr_).value(), true);
        out.push_back('"');
        return out;
    }
    if (!node_) return {};
    return Print(N(node_), pugi::format_raw);
}

std::vector<XmlNode> XmlNode::ChildNodes() const {
    std::vector<XmlNode> out;
    if (attr_ || !node_) return out;
    // The vector is a snapshot, so the caller may add or remove children while walking it, as long
    // as it does not use a handle to a removed one.
    for (pugi::xml_node c = N(node_).first_child(); c; c = c.next_sibling()) out.push_back(XmlNode(doc_, c.internal_object()));
    return out;
}

XmlNode XmlNode::FirstChild() const {
    if (attr_ || !node_) return {};
    const pugi::xml_node c = N(node_).first_child();
    return c ? XmlNode(doc_, c.internal_object()) : XmlNode();
}

XmlNode XmlNode::LastChild() const {
    if (attr_ || !node_) return {};
    const pugi::xml_node c = N(node_).last_child();
    return c ? XmlNode(doc_, c.internal_object()) : XmlNode();
}

XmlNode XmlNode::NextSibling() const {
    // Without the attr_ test, an attribute would report the siblings of its owner element.
    if (attr_ || !node_) return {};
    const pugi::xml_node c = N(node_).next_sibling();
    return c ? XmlNode(doc_, c.internal_object()) : XmlNode();
}

XmlNode XmlNode::PreviousSibling() const {
    if (attr_ || !node_) return {};
    const pugi::xml_node c = N(node_).previous_sibling();
    return c ? XmlNode(doc_, c.internal_object()) : XmlNode();
}

XmlNode XmlNode::ParentNode() const {
    // An attribute has no parent node here, as in .NET, although node_ holds its owner element.
    if (attr_ || !node_) return {};
    const pugi::xml_node p = N(node_).parent();
    return p ? XmlNode(doc_, p.internal_object()) : XmlNode();
}

XmlNode XmlNode::Child(std::string_view name) const {
    if (attr_ || !node_) return {};
    // Looks at direct children only and returns the first match; the name is compared with its
    // prefix.
    for (pugi::xml_node c = N(node_).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == c.name()) return XmlNode(doc_, c.internal_object());
    return {};
}

std::vector<XmlAttribute> XmlNode::Attributes() const {
    std::vector<XmlAttribute> out;
    if (attr_ || !node_) return out;
    // Names and values are copied out, so changing the result does not change the element.
    for (pugi::xml_attribute a = N(node_).first_attribute(); a; a = a.next_attribute())
        out.push_back({a.name(), a.value()});
    return out;
}

bool XmlNode::HasAttribute(std::string_view name) const {
    if (attr_ || !node_) return false;
    for (pugi::xml_attribute a = N(node_).first_attribute(); a; a = a.next_attribute())
        if (name == a.name()) return true;
    return false;
}

std::string XmlNode::GetAttribute(std::string_view name, std::string_view defaultValue) const {
    // An attribute that is present but empty returns the empty text; defaultValue is only for a
    // missing one or for a handle that is not an element.
    if (!attr_ && node_)
        for (pugi::xml_attribute a = N(node_).first_attribute(); a; a = a.next_attribute())
            if (name == a.name()) return a.value();
    return std::string(defaultValue);
}

void XmlNode::SetAttribute(std::string_view name, std::string_view value) {
    if (attr_ || !node_ || N(node_).type() != pugi::node_element)
        throw InvalidOperationException("Attributes can only be set on an element.");
    const std::string n(name), v(value);
    pugi::xml_node e = N(node_);
    // An existing attribute keeps its place and takes the new value. Appending regardless would
    // give the element two of the same name, which CheckTree refuses when the output is loaded
    // again.
    pugi::xml_attribute a = e.attribute(n.c_str());
    if (!a) a = e.append_attribute(n.c_str());
    a.set_value(v.c_str());
}

bool XmlNode::RemoveAttribute(std::string_view name) {
    if (attr_ || !node_) return false;
    return N(node_).remove_attribute(std::string(name).c_str());
}

std::vector<XmlNode> XmlNode::GetElementsByTagName(std::string_view name) const {
    std::vector<XmlNode> out;
    if (attr_ || !node_) return out;
    const pugi::xml_node root = N(node_);
    // The walk starts at the first child, so the node itself is not a match even if it bears the
    // name. Results come in document order, and "*" matches any element.
    for (pugi::xml_node n = root.first_child(); n; n = Next(n, root))
        if (n.type() == pugi::node_element && (name == "*" || name == n.name()))
            out.push_back(XmlNode(doc_, n.internal_object()));
    return out;
}

XmlNode XmlNode::FirstElementByTagName(std::string_view name) const {
    if (attr_ || !node_) return {};
    const pugi::xml_node root = N(node_);
    // The same walk as in GetElementsByTagName, ended at the first match without collecting the
    // rest.
    for (pugi::xml_node n = root.first_child(); n; n = Next(n, root))
        if (n.type() == pugi::node_element && (name == "*" || name == n.name())) return XmlNode(doc_, n.internal_object());
    return {};
}

XmlNode XmlNode::SelectSingleNode(std::string_view xpath) const {
    // Compiled before the null test, so a faulty expression throws even on an empty handle.
    const pugi::xpath_query q = Compile(xpath);
    if (!node_) return {};
    try {
        const pugi::xpath_node r = q.evaluate_node(Context(node_, attr_));
        // For an attribute result r.node() is null and r.parent() is the owner element, which the
        // new handle keeps in node_.
        if (r.attribute()) return XmlNode(doc_, r.parent().internal_object(), r.attribute().internal_object());
        if (r.node()) return XmlNode(doc_, r.node().internal_object());
        return {};
    } catch (const pugi::xpath_exception& x) {
        ThrowXPath(xpath, x.result());
    }
}

std::vector<XmlNode> XmlNode::SelectNodes(std::string_view xpath) const {
    const pugi::xpath_query q = Compile(xpath);
    std::vector<XmlNode> out;
    if (!node_) return out;
    try {
        pugi::xpath_node_set set = q.evaluate_node_set(Context(node_, attr_));
        // pugi does not promise an order for an unsorted set; sorting puts the nodes in document
        // order.
        set.sort();
        for (const pugi::xpath_node& r : set) {
            if (r.attribute()) out.push_back(XmlNode(doc_, r.parent().internal_object(), r.attribute().internal_object()));
            else if (r.node()) out.push_back(XmlNode(doc_, r.node().internal_object()));
        }
    } catch (const pugi::xpath_exception& x) {
        ThrowXPath(xpath, x.result());
    }
    return out;
}

XmlNode XmlNode::AppendElement(std::string_view name) {
    if (attr_ || !node_) throw InvalidOperationException("Cannot append to this node.");
    pugi::xml_node c = N(node_).append_child(std::string(name).c_str());
    // pugi returns a null node when this kind of node cannot have children, for example a text or
    // a comment.
    if (!c) throw InvalidOperationException("Cannot append an element to a " + Name() + " node.");
    return XmlNode(doc_, c.internal_object());
}

XmlNode XmlNode::AppendText(std::string_view text) {
    if (attr_ || !node_) throw InvalidOperationException("Cannot append to this node.");
    pugi::xml_node c = N(node_).append_child(pugi::node_pcdata);
    if (!c) throw InvalidOperationException("Cannot append text to a " + Name() + " node.");
    // The text is stored as given and escaped when written, so callers must not escape it
    // themselves.
    c.set_value(std::string(text).c_str());
    return XmlNode(doc_, c.internal_object());
}

XmlNode XmlNode::AppendComment(std::string_view text) {
    if (attr_ || !node_) throw InvalidOperationException("Cannot append to this node.");
    pugi::xml_node c = N(node_).append_child(pugi::node_comment);
    if (!c) throw InvalidOperationException("Cannot append a comment to a " + Name() + " node.");
    c.set_value(std::string(text).c_str());
    return XmlNode(doc_, c.internal_object());
}

bool XmlNode::RemoveChild(const XmlNode& child) {
    if (attr_ || !node_ || child.attr_ || !child.node_) return false;
    // Returns false when child is not a direct child of this node. After a removal the handle in
    // child, and handles to anything below it, must not be used.
    return N(node_).remove_child(N(child.node_));
}

// ---- XmlDocument ---------------------------------------------------------------

XmlDocument::XmlDocument() : state_(std::make_shared<XmlDocState>()) {}
XmlDocument::~XmlDocument() = default;

void XmlDocument::Load(std::string_view bytes) {
    // Reset before decoding, so bytes that cannot be decoded also leave an empty document and not
    // the previous one.
    state_->doc.reset();
    const std::string text = DecodeXmlBytes(bytes);
    try {
        ParseInto(state_->doc, text, false);
    } catch (...) {
        // A tree may be fully built before CheckTree or ExpandReferences refuses it, so it is
        // cleared again before the exception goes on.
        state_->doc.reset();
        throw;
    }
}

// The text is taken as UTF-8 whatever encoding its declaration names; only Load looks at that
// name.
void XmlDocument::LoadXml(std::string_view text) {
    state_->doc.reset();
    // The mark is 3 bytes long in UTF-8. Taking it off first also keeps it out of the positions in
    // error messages.
    if (text.substr(0, 3) == kUtf8Bom) text.remove_prefix(3);
    try {
        ParseInto(state_->doc, text, false);
    } catch (...) {
        state_->doc.reset();
        throw;
    }
}

void XmlDocument::SetInnerXml(std::string_view xml) { LoadXml(xml); }

XmlDocument XmlDocument::FromBytes(std::string_view bytes) {
    XmlDocument d;
    d.Load(bytes);
    return d;
}

XmlDocument XmlDocument::FromText(std::string_view text) {
    XmlDocument d;
    d.LoadXml(text);
    return d;
}

// The document node itself, which also holds the declaration and top-level comments;
// DocumentElement gives the single top element.
XmlNode XmlDocument::Root() const { return XmlNode(state_, state_->doc.internal_object()); }

XmlNode XmlDocument::DocumentElement() const {
    const pugi::xml_node e = state_->doc.document_element();
    return e ? XmlNode(state_, e.internal_object()) : XmlNode();
}

namespace {
// Gives a null node when there is no declaration. Reading an attribute of a null node yields an
// empty string, which is what the three Declaration getters then return.
pugi::xml_node FindDeclaration(const pugi::xml_document& doc) {
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_declaration) return n;
    return {};
}
} // namespace

void XmlDocument::SetDeclaration(std::string_view version, std::string_view encoding, std::string_view standalone) {
    pugi::xml_node old = FindDeclaration(state_->doc);
    // The old declaration is removed whole, so an encoding or standalone it had is lost unless
    // passed again.
    if (old) state_->doc.remove_child(old);
    // Put in front of the other nodes, as XML allows a declaration only at the very start.
    pugi::xml_node d = state_->doc.prepend_child(pugi::node_declaration);
    d.append_attribute("version").set_value(std::string(version).c_str());
    // An empty argument leaves the attribute out, where version is always written.
    if (!encoding.empty()) d.append_attribute("encoding").set_value(std::string(encoding).c_str());
    if (!standalone.empty()) d.append_attribute("standalone").set_value(std::string(standalone).c_str());
}

std::string XmlDocument::DeclarationVersion() const { return FindDeclaration(state_->doc).attribute("version").value(); }
std::string XmlDocument::DeclarationEncoding() const { return FindDeclaration(state_->doc).attribute("encoding").value(); }
std::string XmlDocument::DeclarationStandalone() const {
    return FindDeclaration(state_->doc).attribute("standalone").value();
}

std::string XmlDocument::Save(bool indent) const {
    // The text is UTF-8 whatever the loaded file declared, so the declaration
    // must say so; a copy keeps this document as it was.
    const pugi::xml_node decl = FindDeclaration(state_->doc);
    // Lower-cased for the comparison only: a declared "UTF-8" counts as a match and is printed in
    // its own spelling.
    const std::string enc = ToLowerAscii(decl.attribute("encoding").value());
    std::string out;
    const unsigned flags = indent ? pugi::format_indent : pugi::format_raw;
    if (decl && !enc.empty() && enc != "utf-8" && enc != "utf8") {
        pugi::xml_document copy;
        // A deep copy of the tree. A document loaded as "windows-1251" is saved with "utf-8" in
        // the text, while DeclarationEncoding still returns "windows-1251".
        copy.reset(state_->doc);
        FindDeclaration(copy).attribute("encoding").set_value("utf-8");
        out = Print(copy, flags);
    } else {
        out = Print(state_->doc, flags);
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

} // namespace pf
