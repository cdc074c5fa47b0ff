#pragma once
// An XML DOM shaped like .NET's XmlDocument, over pugixml.
//
// Decided:
// - Load(bytes) takes the encoding from the byte order mark, else from the
//   first bytes and the declaration (UTF-8, UTF-16, or any encoding iconv
//   knows, such as EUC-KR); LoadXml(text) takes UTF-8 text as it is.
// - Malformed input raises pf::XmlException whose message ends with
//   "Line N, position M." (1-based; the position counts characters). Beside
//   what the parser rejects, a second root element, text outside the root and
//   a duplicate attribute are rejected, as the runtime did.
// - A DOCTYPE is skipped, never processed: no entity it declares is expanded
//   and nothing external is fetched. A reference to such an entity stays in
//   the text as written ("&name;"). The five predefined entities and
//   character references are expanded.
// - Every character, written or referenced, must be one XML 1.0 allows
//   (its Char production: no NUL or other control character but tab, line
//   feed and carriage return, no surrogate, U+FFFE or U+FFFF). A malformed
//   character reference ("&#65", "&#x;") and '<' in an attribute value are
//   errors too. Other text keeps the parser's leniency: a lone '&' stays.
// - White-space-only text is dropped on load; other text keeps its spaces.
// - Handles (XmlNode) keep their document alive; a default XmlNode is null
//   and reads as empty everywhere.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lib/Exceptions.h"

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
} // namespace pugi

namespace pf {

struct XmlDocState;

enum class XmlNodeType { None, Document, Element, Attribute, Text, CData, Comment, ProcessingInstruction, Declaration };

struct XmlAttribute {
    std::string name;
    std::string value;
};

class XmlNode {
public:
    XmlNode() = default;
    explicit operator bool() const { return node_ != nullptr || attr_ != nullptr; }
    bool operator==(const XmlNode& other) const { return node_ == other.node_ && attr_ == other.attr_; }

    XmlNodeType NodeType() const;
    // Qualified name for elements and attributes; "#text", "#cdata-section",
    // "#comment", "#document", "xml" for the declaration, the target for an
    // instruction.
    std::string Name() const;
    std::string LocalName() const; // the name after any "prefix:"
    std::string Prefix() const;
    // Text of a text, CDATA, comment or attribute node; empty for elements.
    std::string Value() const;

    // All descendant text and CDATA joined (comments excluded).
    std::string InnerText() const;
    // Replaces the children with one text node (the value, for an attribute).
    void SetInnerText(std::string_view text);
    std::string InnerXml() const;
    // Parses `xml` as a fragment and makes it the children; pf::XmlException
    // on malformed markup, leaving the node unchanged.
    void SetInnerXml(std::string_view xml);
    std::string OuterXml() const;

    // Children in order, text and comments included.
    std::vector<XmlNode> ChildNodes() const;
    XmlNode FirstChild() const;
    XmlNode LastChild() const;
    XmlNode NextSibling() const;
    XmlNode PreviousSibling() const;
    XmlNode ParentNode() const; // null for attributes and the document
    // The first child element of this name (node["name"]); null when none.
    XmlNode Child(std::string_view name) const;

    std::vector<XmlAttribute> Attributes() const; // in document order
    bool HasAttribute(std::string_view name) const;
    // The attribute's value, or defaultValue when absent (GetAttribute gives "").
    std::string GetAttribute(std::string_view name, std::string_view defaultValue = {}) const;
    void SetAttribute(std::string_view name, std::string_view value);
    bool RemoveAttribute(std::string_view name);

    // Descendant elements of this name ("*" for all) in document order.
    std::vector<XmlNode> GetElementsByTagName(std::string_view name) const;
    XmlNode FirstElementByTagName(std::string_view name) const;

    // XPath 1.0 relative to this node. A malformed expression or one that does
    // not give nodes → pf::XPathException naming the expression.
    XmlNode SelectSingleNode(std::string_view xpath) const;
    std::vector<XmlNode> SelectNodes(std::string_view xpath) const;

    // Building: each returns the new node, appended as the last child.
    XmlNode AppendElement(std::string_view name);
    XmlNode AppendText(std::string_view text);
    XmlNode AppendComment(std::string_view text);
    bool RemoveChild(const XmlNode& child);

private:
    friend class XmlDocument;
    XmlNode(std::shared_ptr<XmlDocState> doc, pugi::xml_node_struct* node, pugi::xml_attribute_struct* attr = nullptr)
        : doc_(std::move(doc)), node_(node), attr_(attr) {}
    std::shared_ptr<XmlDocState> doc_;
    pugi::xml_node_struct* node_ = nullptr;
    pugi::xml_attribute_struct* attr_ = nullptr; // set for attribute nodes (node_ is the owner)
};

class XmlDocument {
public:
    XmlDocument(); // empty document
    ~XmlDocument();
    // Copies share the tree (as references to one XmlDocument would).
    XmlDocument(const XmlDocument&) = default;
    XmlDocument& operator=(const XmlDocument&) = default;

    // Replace the contents; on pf::XmlException the document is left empty.
    void Load(std::string_view bytes);
    void LoadXml(std::string_view text);
    static XmlDocument FromBytes(std::string_view bytes);
    static XmlDocument FromText(std::string_view text);

    XmlNode Root() const; // the document node
    XmlNode DocumentElement() const;

    std::vector<XmlNode> ChildNodes() const { return Root().ChildNodes(); }
    std::vector<XmlNode> GetElementsByTagName(std::string_view name) const { return Root().GetElementsByTagName(name); }
    XmlNode SelectSingleNode(std::string_view xpath) const { return Root().SelectSingleNode(xpath); }
    std::vector<XmlNode> SelectNodes(std::string_view xpath) const { return Root().SelectNodes(xpath); }
    std::string InnerXml() const { return Root().InnerXml(); }
    void SetInnerXml(std::string_view xml);
    std::string OuterXml() const { return Root().OuterXml(); }

    // Sets (or replaces) the <?xml ...?> declaration at the top; empty
    // encoding or standalone leaves that attribute out.
    void SetDeclaration(std::string_view version = "1.0", std::string_view encoding = "utf-8",
                        std::string_view standalone = {});
    // The declaration's attributes, empty when there is none.
    std::string DeclarationVersion() const;
    std::string DeclarationEncoding() const;
    std::string DeclarationStandalone() const;

    // The whole document as UTF-8 text without a byte order mark, indented by
    // two spaces (or compact), with the declaration only when one is set.
    // Indentation stops at kMaxIndentDepth levels: what lies deeper is written
    // on the line of its ancestor at that level, without added white space.
    std::string Save(bool indent = true) const;
    static constexpr std::size_t kMaxIndentDepth = 64;

private:
    std::shared_ptr<XmlDocState> state_;
};

} // namespace pf
