/*
 * Wraps one XML element so that callers can edit it, move to its relatives and read its attributes
 * as typed values. The constructor keeps only element nodes, so a wrapper made from anything else
 * is empty. Every typed read first fetches the attribute's text through the string overload of
 * GetAttr and then converts it, logging a failed conversion with the element, key and value. What
 * follows a failure depends on the type: an integer is tried again under the device culture, while
 * vectors and colours keep the components read so far. The child variants find the child element
 * first and then use the same reads.
 */
#include "core/text/ZuXmlNode.h"

#include <exception>
#include <limits>
#include <type_traits>

#include "core/log/ZuLogger.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/NumberParse.h"

namespace {

// Accepts the space and the five control characters from tab (9) to carriage return (13); other
// Unicode spaces do not count.
bool IsIntegerWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// An unsigned integer as .NET's Parse reads it with NumberStyles.Integer:
// [white][sign]digits[white], trailing NULs ignored; "-0" is 0, any other
// negative number is out of range.
std::uint64_t ParseUnsigned(std::string_view text, const pf::Culture& culture, std::uint64_t max,
                            const char* rangeName) {
    // NULs come off before the white space, so "12" followed by a space and a NUL still reads as
    // 12. A NUL left in front of trailing spaces fails the digit test below.
    std::string_view s = text;
    while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
    while (!s.empty() && IsIntegerWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsIntegerWhite(s.back())) s.remove_suffix(1);
    bool negative = false;
    const std::string& minus = culture.number.negativeSign;
    const std::string& plus = culture.number.positiveSign;
    // The emptiness tests matter because an empty sign would match any text. At most one sign is
    // taken, so "+-5" and "- 5" both end in the format error.
    if (!minus.empty() && s.substr(0, minus.size()) == minus) {
        negative = true;
        s.remove_prefix(minus.size());
    } else if (!plus.empty() && s.substr(0, plus.size()) == plus) {
        s.remove_prefix(plus.size());
    }
    // Catches empty and all-white text as well as a lone sign.
    if (s.empty()) throw pf::FormatException("Input string was not in a correct format.");
    const std::string overflow = std::string("Value was either too large or too small for ") + rangeName + ".";
    std::uint64_t value = 0;
    bool tooLarge = false;
    for (char c : s) {
        if (c < '0' || c > '9') throw pf::FormatException("Input string was not in a correct format.");
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests whether value * 10 + digit still fits before computing it. From
        // 1844674407370955161 a next digit of 5 fits exactly, and 6 does not. The loop goes on
        // after an overflow so that a bad character further along is still reported as a format
        // error.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) tooLarge = true;
        else value = value * 10 + digit;
    }
    if (tooLarge || value > max || (negative && value != 0)) throw pf::OverflowException(overflow);
    return value;
}

// Signed 32-bit values go to the platform's parser and the unsigned types to ParseUnsigned. Any
// other type would also take the unsigned branch, so a further signed type needs a branch of its
// own.
template <class T>
T ParseInteger(std::string_view text, const pf::Culture& culture) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return pf::ParseInt32(text, pf::NumberStyles::Integer, culture);
    } else {
        const char* name = std::is_same_v<T, std::uint8_t>    ? "an unsigned byte"
                           : std::is_same_v<T, std::uint16_t> ? "a UInt16"
                           : std::is_same_v<T, std::uint32_t> ? "a UInt32"
                                                              : "a UInt64";
        // The limit passed in is the maximum of T, so the cast cannot cut anything off: "256" read
        // as a byte has already thrown.
        return static_cast<T>(ParseUnsigned(text, culture, std::numeric_limits<T>::max(), name));
    }
}

bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// .NET's String.Trim(chars): every listed character off both ends.
std::string_view TrimChars(std::string_view s, std::string_view set) {
    while (!s.empty() && IsOneOf(s.front(), set)) s.remove_prefix(1);
    while (!s.empty() && IsOneOf(s.back(), set)) s.remove_suffix(1);
    return s;
}

// Empty pieces are kept, so "1,,3" gives three parts and an empty text gives one empty part. The
// parts are views into the given text, which must outlive them.
std::vector<std::string_view> SplitAtComma(std::string_view s) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        // The loop runs one step past the last character so that the piece after the final comma
        // is added too.
        if (i == s.size() || s[i] == ',') {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Reads the listed components in order, each with the device culture's
// number rules; a component past the end of the list is the runtime's
// index error. What was read before a failure stays written.
void ReadComponents(const std::vector<std::string_view>& parts, std::initializer_list<float*> components) {
    std::size_t i = 0;
    for (float* component : components) {
        // For three components "1,2" writes the first two and then throws, leaving the third as it
        // was. Parts beyond the last component are ignored.
        if (i >= parts.size()) throw pf::IndexOutOfRangeException("Index was outside the bounds of the array.");
        *component = pf::ParseSingle(parts[i++], pf::kFloatStyles, pf::Culture::Current());
    }
}

} // namespace

ZuXmlNode::ZuXmlNode(pf::XmlNode node) {
    // A node of another kind is dropped here, which is why text children and unmatched paths end
    // up as wrappers without an element.
    if (node.NodeType() == pf::XmlNodeType::Element) xmlElement = std::move(node);
}

std::string ZuXmlNode::p_InnerXml() const { return xmlElement ? xmlElement.InnerXml() : std::string(); }

void ZuXmlNode::p_InnerXml(std::string_view xml) {
    if (xmlElement) xmlElement.SetInnerXml(xml);
}

ZuXmlNode ZuXmlNode::AddNode(std::string_view strNodeName) { return ZuXmlNode(xmlElement.AppendElement(strNodeName)); }

void ZuXmlNode::AddAttribute(std::string_view strAttrName, std::string_view strValue) {
    xmlElement.SetAttribute(strAttrName, strValue);
}

// Returns the new child, not this node, so further calls on the result add to the child.
ZuXmlNode ZuXmlNode::AddNodeAttribute(std::string_view strNodeName, std::string_view strAttrName,
                                      std::string_view strValue) {
    ZuXmlNode child = AddNode(strNodeName);
    child.AddAttribute(strAttrName, strValue);
    return child;
}

bool ZuXmlNode::RemoveNode(const ZuXmlNode& removeNode) { return xmlElement.RemoveChild(removeNode.xmlElement); }

bool ZuXmlNode::RemoveAttribute(std::string_view strAttrName) {
    // The presence test comes first, so an absent attribute gives false without a removal being
    // tried.
    return xmlElement.HasAttribute(strAttrName) && xmlElement.RemoveAttribute(strAttrName);
}

bool ZuXmlNode::HasChild() const { return static_cast<bool>(xmlElement.FirstChild()); }

bool ZuXmlNode::HasAttr(std::string_view strAttrName) const { return xmlElement.HasAttribute(strAttrName); }

std::optional<ZuXmlNode> ZuXmlNode::GetChild(std::string_view strNodeName) const {
    pf::XmlNode node = xmlElement.SelectSingleNode(strNodeName);
    // A returned wrapper therefore holds an element, and GetChildAttrOf reads attributes from it
    // without a further test.
    if (node.NodeType() != pf::XmlNodeType::Element) return std::nullopt;
    return ZuXmlNode(std::move(node));
}

// None means the path matched nothing. If it matched only comments, the result is an empty list
// instead, so callers must handle both. Other non-element matches stay in the list as wrappers
// without an element.
std::optional<std::vector<ZuXmlNode>> ZuXmlNode::GetChilds(std::string_view strNodeName) const {
    const std::vector<pf::XmlNode> nodes = xmlElement.SelectNodes(strNodeName);
    if (nodes.empty()) return std::nullopt;
    std::vector<ZuXmlNode> out;
    for (const pf::XmlNode& node : nodes)
        if (node.NodeType() != pf::XmlNodeType::Comment) out.emplace_back(node);
    return out;
}

// Follows the same rules as the overload with a path, applied to the direct children.
std::optional<std::vector<ZuXmlNode>> ZuXmlNode::GetChilds() const {
    const std::vector<pf::XmlNode> nodes = xmlElement.ChildNodes();
    if (nodes.empty()) return std::nullopt;
    std::vector<ZuXmlNode> out;
    for (const pf::XmlNode& node : nodes)
        if (node.NodeType() != pf::XmlNodeType::Comment) out.emplace_back(node);
    return out;
}

// The parent of the document's root element is not an element, so from there the wrapper comes
// back empty.
ZuXmlNode ZuXmlNode::GetParentNode() const { return ZuXmlNode(xmlElement.ParentNode()); }

// ---- typed attributes ----------------------------------------------------------

std::string ZuXmlNode::ToUpper(std::string_view text) {
    // Only ASCII letters change. The bytes of multi-byte UTF-8 characters lie outside a to z and
    // pass through intact.
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

void ZuXmlNode::LogConversionError(std::string_view strAttrName, std::string_view value) const {
    ZuLogger::LogError(pf::Format("[Xml] Error!!! xml load failed - Code : {0}, Key : {1}, Value : {2}",
                                  xmlElement.Name(), strAttrName, value));
}

// The typed overloads all start here. A missing attribute leaves value untouched, while one that
// is present but empty gives true and "".
bool ZuXmlNode::GetAttr(std::string_view strAttrName, std::string& value) const {
    if (!xmlElement.HasAttribute(strAttrName)) return false;
    value = xmlElement.GetAttribute(strAttrName);
    return true;
}

// The attribute is read with en-US rules first, so the same table gives the same number on every
// device.
template <class T>
bool ZuXmlNode::GetInteger(std::string_view strAttrName, T& value) const {
    std::string text;
    if (!GetAttr(strAttrName, text)) return false;
    try {
        value = ParseInteger<T>(text, pf::Culture::EnUS());
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        LogConversionError(strAttrName, text);
        // This second attempt is outside the try block, so its exception leaves GetAttr. "abc" is
        // logged and then thrown as a format error, and value keeps its old content. Callers
        // reading integers must expect this.
        value = ParseInteger<T>(text, pf::Culture::Current());
    }
    return true;
}

// The integer overloads differ only in T, which sets the accepted range: "300" fits the 16-bit
// overload but overflows this one.
bool ZuXmlNode::GetAttr(std::string_view strAttrName, std::uint8_t& value) const {
    return GetInteger(strAttrName, value);
}
bool ZuXmlNode::GetAttr(std::string_view strAttrName, std::int32_t& value) const {
    return GetInteger(strAttrName, value);
}
bool ZuXmlNode::GetAttr(std::string_view strAttrName, std::uint32_t& value) const {
    return GetInteger(strAttrName, value);
}
bool ZuXmlNode::GetAttr(std::string_view strAttrName, std::uint64_t& value) const {
    return GetInteger(strAttrName, value);
}
bool ZuXmlNode::GetAttr(std::string_view strAttrName, std::uint16_t& value) const {
    return GetInteger(strAttrName, value);
}

bool ZuXmlNode::GetAttr(std::string_view strAttrName, float& value) const {
    std::string text;
    if (!GetAttr(strAttrName, text)) return false;
    try {
        // The fixed culture makes the point the decimal separator whatever the device's language,
        // so "1.5" is one and a half.
        value = pf::ParseSingle(text, pf::kFloatStyles, pf::Culture::EnUS());
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        LogConversionError(strAttrName, text);
        value = pf::ParseSingle(text, pf::kFloatStyles, pf::Culture::EnUS());
    }
    return true;
}

bool ZuXmlNode::GetAttr(std::string_view strAttrName, bool& value) const {
    std::string text;
    if (!GetAttr(strAttrName, text)) return false;
    // The result is true for "true" in any letter case. Other text, such as "1" or "yes", sets
    // value to false, and the method still returns true because the attribute exists.
    value = ToUpper(text) == "TRUE";
    return true;
}

bool ZuXmlNode::GetAttr(std::string_view strAttrName, pf::Vector3& value) const {
    std::string text;
    if (!GetAttr(strAttrName, text)) return false;
    std::string compact;
    // The parentheses come off the ends and spaces go everywhere: "(1, 2, 3)" becomes "1,2,3"
    // before the split.
    for (char c : TrimChars(text, "()"))
        if (c != ' ') compact += c;
    try {
        ReadComponents(SplitAtComma(compact), {&value.x, &value.y, &value.z});
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        LogConversionError(strAttrName, text);
    }
    // True says that the attribute exists, not that all components were read. After a logged
    // failure the components before the bad one are new and the rest are unchanged.
    return true;
}

bool ZuXmlNode::GetAttr(std::string_view strAttrName, pf::Vector4& value) const {
    std::string text;
    if (!GetAttr(strAttrName, text)) return false;
    try {
        // Here spaces are trimmed only at the two ends; those after the commas stay in the parts
        // and are left to ParseSingle.
        ReadComponents(SplitAtComma(TrimChars(text, "() ")), {&value.x, &value.y, &value.z, &value.w});
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        LogConversionError(strAttrName, text);
    }
    return true;
}

bool ZuXmlNode::GetAttr(std::string_view strAttrName, pf::Color& value) const {
    std::string text;
    if (!GetAttr(strAttrName, text)) return false;
    try {
        // The trim works on a set of characters, not a fixed prefix: "RGBA(1, 0.5, 0, 1)" loses
        // its letters and parentheses and leaves four numbers. All four are required, so "1,0,0"
        // fails at alpha after red, green and blue were written.
        ReadComponents(SplitAtComma(TrimChars(text, "() RGBA")), {&value.r, &value.g, &value.b, &value.a});
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        LogConversionError(strAttrName, text);
    }
    return true;
}

bool ZuXmlNode::GetAttr(std::string_view strAttrName, pf::DateTime& value) const {
    std::string text;
    if (!GetAttr(strAttrName, text)) {
        // Unlike the other overloads, this one also writes value when the attribute is missing.
        value = pf::DateTime::MinValue;
        return false;
    }
    try {
        value = pf::DateTimeOffset::Parse(text, pf::Culture::EnUS(), pf::DateTimeStyles::None).DateTimeValue();
        return true;
    } catch (const pf::FormatException&) {
        // Text that is not a date is treated like a missing attribute, without a log line. This
        // handler must stay ahead of the general one, which would otherwise take the format
        // errors, log them and leave value unchanged.
        value = pf::DateTime::MinValue;
        return false;
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        LogConversionError(strAttrName, text);
        return false;
    }
}

// ---- attributes of a child -------------------------------------------------------

template <class T>
bool ZuXmlNode::GetChildAttrOf(std::string_view strNodeName, std::string_view strAttrName, T& value) const {
    const std::optional<ZuXmlNode> child = GetChild(strNodeName);
    // False covers both a missing child and a missing attribute. The child is tested first because
    // GetAttr is called through it.
    return child && child->GetAttr(strAttrName, value);
}

// Each public overload passes its value's type on, which selects the matching GetAttr and its
// failure rules; an integer that fails both attempts therefore throws from here too.
bool ZuXmlNode::GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, std::string& value) const {
    return GetChildAttrOf(strNodeName, strAttrName, value);
}
bool ZuXmlNode::GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, std::int32_t& value) const {
    return GetChildAttrOf(strNodeName, strAttrName, value);
}
bool ZuXmlNode::GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, std::uint32_t& value) const {
    return GetChildAttrOf(strNodeName, strAttrName, value);
}
bool ZuXmlNode::GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, std::uint64_t& value) const {
    return GetChildAttrOf(strNodeName, strAttrName, value);
}
bool ZuXmlNode::GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, float& value) const {
    return GetChildAttrOf(strNodeName, strAttrName, value);
}
bool ZuXmlNode::GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, bool& value) const {
    return GetChildAttrOf(strNodeName, strAttrName, value);
}
