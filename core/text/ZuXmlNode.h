#pragma once
// One element of an XML table (ZuXml), with typed attribute getters.
//
// A wrapper may hold no element: it then stands for "not found" and reads as
// empty (no children, no attributes). Paths are XPath 1.0 location paths
// evaluated from the element; a plain name selects its child elements of
// that name. A malformed path raises pf::XPathException naming it.
//
// Attribute getters (GetAttr) return false, leaving `value` as it was, when
// the attribute is missing (the enumeration form sets the zero member, the
// date form the zero date); otherwise they convert the value and return
// true. A value that does not convert is logged (the failure, then
// "[Xml] Error!!! xml load failed - Code : <element>, Key : <attribute>,
// Value : <value>"):
// - integers (en-US rules, then once more with the device culture's) and
//   floats (en-US rules, twice) that still fail raise the failure to the
//   caller (pf::FormatException or pf::OverflowException);
// - bools are true exactly when the upper-cased value is "TRUE";
// - vectors and colours (the device culture's number rules) return true and
//   keep the components read before the bad one;
// - dates (a date and time with an offset, en-US, its clock as written):
//   text that does not parse gives the zero date and false;
// - enumerations: the member named exactly so, else the member named by the
//   upper-cased value; numbers are not names; no match gives false, value
//   unchanged.
//
// Decided:
// - GetChild and GetChilds answer "none" with an empty optional, which a
//   caller tells apart from a wrapper without element and from an empty list.
// - RemoveNode reports false when the node is not a child of this element,
//   rather than claiming a removal that did not happen.
// - The conversion error lines are formatted here and logged at error level
//   in full, so a bad table value is seen with its element and attribute.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Xml.h"

class ZuXmlNode {
public:
    ZuXmlNode() = default;
    // Wraps `node` when it is an element; any other node gives a wrapper
    // without element.
    explicit ZuXmlNode(pf::XmlNode node);

    // The wrapped element; a null node when none is wrapped.
    const pf::XmlNode& p_xmlElement() const { return xmlElement; }
    bool HasElement() const { return static_cast<bool>(xmlElement); }

    // The element's inner markup, "" when none is wrapped. Setting it
    // replaces the content (pf::XmlException on malformed markup); nothing
    // happens when none is wrapped.
    std::string p_InnerXml() const;
    void p_InnerXml(std::string_view xml);

    // Building. Each throws pf::InvalidOperationException on a wrapper
    // without element.
    ZuXmlNode AddNode(std::string_view strNodeName);
    void AddAttribute(std::string_view strAttrName, std::string_view strValue);
    ZuXmlNode AddNodeAttribute(std::string_view strNodeName, std::string_view strAttrName, std::string_view strValue);
    bool RemoveNode(const ZuXmlNode& removeNode);
    bool RemoveAttribute(std::string_view strAttrName);

    // Child nodes of any kind.
    bool HasChild() const;
    bool HasAttr(std::string_view strAttrName) const;

    // The first node the path selects, when it is an element; none otherwise.
    std::optional<ZuXmlNode> GetChild(std::string_view strNodeName) const;
    // Every node the path selects except comments (a non-element gives a
    // wrapper without element); none when the path selects nothing.
    std::optional<std::vector<ZuXmlNode>> GetChilds(std::string_view strNodeName) const;
    // Every child node except comments; none when there are no children.
    std::optional<std::vector<ZuXmlNode>> GetChilds() const;
    // The parent, without element when the parent is not an element.
    ZuXmlNode GetParentNode() const;

    bool GetAttr(std::string_view strAttrName, std::string& value) const;
    bool GetAttr(std::string_view strAttrName, std::uint8_t& value) const;
    bool GetAttr(std::string_view strAttrName, std::int32_t& value) const;
    bool GetAttr(std::string_view strAttrName, std::uint32_t& value) const;
    bool GetAttr(std::string_view strAttrName, std::uint64_t& value) const;
    bool GetAttr(std::string_view strAttrName, std::uint16_t& value) const;
    bool GetAttr(std::string_view strAttrName, float& value) const;
    bool GetAttr(std::string_view strAttrName, bool& value) const;
    bool GetAttr(std::string_view strAttrName, pf::Vector3& value) const;
    bool GetAttr(std::string_view strAttrName, pf::Vector4& value) const;
    bool GetAttr(std::string_view strAttrName, pf::Color& value) const;
    bool GetAttr(std::string_view strAttrName, pf::DateTime& value) const;
    template <class E>
        requires pf::HasEnumTable<E>
    bool GetAttr(std::string_view strAttrName, E& value) const {
        std::string text;
        if (!GetAttr(strAttrName, text)) {
            value = E{};
            return false;
        }
        const auto& table = PfEnumTable(E{});
        if (auto exact = table.FindName(text)) {
            value = *exact;
            return true;
        }
        if (auto upper = table.FindName(ToUpper(text))) {
            value = *upper;
            return true;
        }
        return false;
    }

    // value = the type's zero (empty text, 0, false, zero vector or colour,
    // zero date, the enumeration's zero member), then GetAttr.
    template <class T>
    bool TryGetAttr(std::string_view strAttrName, T& value) const {
        value = T{};
        return GetAttr(strAttrName, value);
    }
    // GetAttr of the text form, without the reset.
    bool TryGet(std::string_view strAttrName, std::string& value) const { return GetAttr(strAttrName, value); }

    // GetChild, then the child's attribute; false when the child is missing.
    bool GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, std::string& value) const;
    bool GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, std::int32_t& value) const;
    bool GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, std::uint32_t& value) const;
    bool GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, std::uint64_t& value) const;
    bool GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, float& value) const;
    bool GetChildAttr(std::string_view strNodeName, std::string_view strAttrName, bool& value) const;

private:
    static std::string ToUpper(std::string_view text);
    template <class T>
    bool GetChildAttrOf(std::string_view strNodeName, std::string_view strAttrName, T& value) const;
    template <class T>
    bool GetInteger(std::string_view strAttrName, T& value) const;
    void LogConversionError(std::string_view strAttrName, std::string_view value) const;

    pf::XmlNode xmlElement;
};
