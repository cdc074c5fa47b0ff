#include "platform/lib/Xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pf::XmlDocument;
using pf::XmlNode;
using pf::XmlNodeType;

// Expected serialisations and messages follow the Mono 6.8 runtime's XmlDocument.
const std::string kTable =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<root a=\"1\" b='x&amp;y'>\n"
    "  <!-- note -->\n"
    "  <item id=\"1\">Hello <b>bold</b> &lt;tail&gt;</item>\n"
    "  <item id=\"2\"/>\n"
    "  <![CDATA[raw <x>]]>\n"
    "</root>";

TEST(XmlDom, ChildrenInOrderWithCommentsTextAndCData) {
    const XmlDocument doc = XmlDocument::FromText(kTable);
    const XmlNode root = doc.DocumentElement();
    ASSERT_TRUE(root);
    std::vector<std::string> names;
    for (const XmlNode& n : root.ChildNodes()) names.push_back(n.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"#comment", "item", "item", "#cdata-section"}));
    EXPECT_EQ(root.FirstChild().Value(), " note ");
    EXPECT_EQ(root.FirstChild().NodeType(), XmlNodeType::Comment);
    const std::vector<XmlNode> item = root.Child("item").ChildNodes();
    ASSERT_EQ(item.size(), 3u);
    EXPECT_EQ(item[0].Name(), "#text");
    EXPECT_EQ(item[0].Value(), "Hello "); // the space inside text is kept
    EXPECT_EQ(item[2].Value(), " <tail>");
    EXPECT_EQ(root.InnerText(), "Hello bold <tail>raw <x>");
    EXPECT_EQ(doc.ChildNodes().front().Name(), "xml");
    EXPECT_EQ(doc.Root().Name(), "#document");
    EXPECT_EQ(root.ParentNode(), doc.Root());
    EXPECT_EQ(root.Child("item").NextSibling().GetAttribute("id"), "2");
    EXPECT_FALSE(root.Child("missing"));
}

TEST(XmlDom, AttributesInOrderWithDefaults) {
    const XmlDocument doc = XmlDocument::FromText("<r z=\"9\" a=\"x&#x41;\" m=\"\"/>");
    const XmlNode r = doc.DocumentElement();
    const auto attrs = r.Attributes();
    ASSERT_EQ(attrs.size(), 3u);
    EXPECT_EQ(attrs[0].name, "z");
    EXPECT_EQ(attrs[1].name, "a");
    EXPECT_EQ(attrs[1].value, "xA");
    EXPECT_EQ(r.GetAttribute("m", "dflt"), ""); // present but empty is not absent
    EXPECT_EQ(r.GetAttribute("q", "dflt"), "dflt");
    EXPECT_EQ(r.GetAttribute("q"), "");
    EXPECT_TRUE(r.HasAttribute("m"));
    EXPECT_FALSE(r.HasAttribute("q"));
}

TEST(XmlDom, NamesAndElementsAnywhere) {
    const XmlDocument doc = XmlDocument::FromText(
        "<ns:a xmlns:ns=\"u\"><b><ns:c k=\"1\"/></b><ns:c k=\"2\"><ns:c k=\"3\"/></ns:c></ns:a>");
    const XmlNode a = doc.DocumentElement();
    EXPECT_EQ(a.Name(), "ns:a");
    EXPECT_EQ(a.LocalName(), "a");
    EXPECT_EQ(a.Prefix(), "ns");
    std::vector<std::string> ks;
    for (const XmlNode& c : doc.GetElementsByTagName("ns:c")) ks.push_back(c.GetAttribute("k"));
    EXPECT_EQ(ks, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(doc.Root().FirstElementByTagName("ns:c").GetAttribute("k"), "1");
    EXPECT_EQ(doc.GetElementsByTagName("*").size(), 5u);
    EXPECT_FALSE(a.FirstElementByTagName("ns:a")); // descendants only
}

TEST(XmlSerialise, InnerAndOuterXml) {
    XmlDocument doc = XmlDocument::FromText(kTable);
    EXPECT_EQ(doc.OuterXml(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><root a=\"1\" b=\"x&amp;y\"><!-- note --><item id=\"1\">Hello "
              "<b>bold</b> &lt;tail&gt;</item><item id=\"2\" /><![CDATA[raw <x>]]></root>");
    XmlNode root = doc.DocumentElement();
    EXPECT_EQ(root.InnerXml(),
              "<!-- note --><item id=\"1\">Hello <b>bold</b> &lt;tail&gt;</item><item id=\"2\" /><![CDATA[raw <x>]]>");
    XmlNode item = root.Child("item");
    item.SetInnerXml("<x a=\"q\"/>text<!--c-->");
    EXPECT_EQ(item.OuterXml(), "<item id=\"1\"><x a=\"q\" />text<!--c--></item>");
    EXPECT_EQ(item.FirstChild().Name(), "x");
    // A malformed fragment leaves the node as it was.
    EXPECT_THROW(item.SetInnerXml("<x>"), pf::XmlException);
    EXPECT_EQ(item.OuterXml(), "<item id=\"1\"><x a=\"q\" />text<!--c--></item>");
    item.SetInnerText("a<b&c");
    EXPECT_EQ(item.InnerXml(), "a&lt;b&amp;c");
    // The outer XML survives a reload, comments included.
    const std::string outer = doc.OuterXml();
    EXPECT_EQ(XmlDocument::FromText(outer).OuterXml(), outer);
    EXPECT_NE(outer.find("<!--"), std::string::npos);
}

TEST(XmlSerialise, DeclarationAndSave) {
    XmlDocument doc;
    doc.SetDeclaration("1.0", "UTF-8", "yes");
    XmlNode r = doc.Root().AppendElement("r");
    XmlNode c = r.AppendElement("c");
    c.SetAttribute("k", "v\"<&>");
    c.SetInnerText("a<b&c>\"'");
    r.AppendElement("e");
    EXPECT_EQ(doc.OuterXml(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><r><c k=\"v&quot;&lt;&amp;&gt;\">"
              "a&lt;b&amp;c&gt;\"'</c><e /></r>");
    EXPECT_EQ(doc.Save(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<r>\n  <c k=\"v&quot;&lt;&amp;&gt;\">"
              "a&lt;b&amp;c&gt;\"'</c>\n  <e />\n</r>");
    EXPECT_EQ(doc.DeclarationStandalone(), "yes");
    doc.SetDeclaration(); // replaces, never duplicates
    EXPECT_EQ(doc.Save(false), "<?xml version=\"1.0\" encoding=\"utf-8\"?><r><c k=\"v&quot;&lt;&amp;&gt;\">"
                               "a&lt;b&amp;c&gt;\"'</c><e /></r>");
    // Without a declaration none is invented.
    EXPECT_EQ(XmlDocument::FromText("<a/>").Save(), "<a />");
}

TEST(XmlLoad, EncodingFromMarkOrDeclaration) {
    using namespace std::string_literals;
    const std::string expect = "\uD55C";
    struct Case {
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"<a>\uD55C</a>"},
        {"\xEF\xBB\xBF<a>\uD55C</a>"},
        {"\xFF\xFE<\0a\0>\0\x5C\xD5<\0/\0a\0>\0"s},
        {"\xFE\xFF\0<\0a\0>\xD5\x5C\0<\0/\0a\0>"s},
        {"<\0?\0x\0m\0l\0 \0?\0>\0<\0a\0>\0\x5C\xD5<\0/\0a\0>\0"s},  // UTF-16 LE, no mark
        {"<?xml version=\"1.0\" encoding=\"euc-kr\"?><a>\xC7\xD1</a>"},
        {"<?xml version='1.0' encoding='UTF-8'?><a>\uD55C</a>"},
    };
    for (const auto& c : cases) {
        const XmlDocument doc = XmlDocument::FromBytes(c.bytes);
        EXPECT_EQ(doc.DocumentElement().InnerText(), expect);
    }
    // A file that declared another encoding saves as what it now is: UTF-8.
    const XmlDocument kr = XmlDocument::FromBytes("<?xml version=\"1.0\" encoding=\"euc-kr\"?><a>\xC7\xD1</a>");
    EXPECT_EQ(kr.DeclarationEncoding(), "euc-kr");
    EXPECT_EQ(kr.Save(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>\uD55C</a>");
    EXPECT_THROW(XmlDocument::FromBytes("<?xml version=\"1.0\" encoding=\"no-such\"?><a/>"), pf::XmlException);
}

TEST(XmlLoad, MalformedInputTable) {
    struct Case {
        std::string text, message;
    };
    const std::vector<Case> cases = {
        {"<a><b></a>", "Line 1, position 9."},
        {"<a>", "Line 1, position"},
        {"", "Root element is missing."},
        {"<!-- only -->", "Root element is missing."},
        {"<a/><b/>", "There are multiple root elements. Line 1, position 6."},
        {"<a x='1' x='2'/>", "'x' is a duplicate attribute name. Line 1, position 2."},
        {"<a b=1/>", "Line 1, position 6."},
        {"text<a/>", "Line 1, position 1."},
        {"<a/>text", "Data at the root level is invalid."},
        {"<a>\n  <b>\n</a>", "Line 3, position 3."},
        {"<a>\xFF</a>", "Invalid character in the given encoding. Line 1, position 4."},
        {"<a><!-- x </a>", "Line 1"},
        {"<a attr=\"\xEA\xB0\x80\x80\"/>", "Invalid character"},
    };
    for (const auto& c : cases) {
        try {
            XmlDocument::FromBytes(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const pf::XmlException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << " → " << e.what();
        }
    }
    // A failed load leaves an empty document, not a half-read one.
    XmlDocument doc = XmlDocument::FromText("<ok/>");
    EXPECT_THROW(doc.LoadXml("<a><b></a>"), pf::XmlException);
    EXPECT_FALSE(doc.DocumentElement());
}

TEST(XmlLoad, DoctypeIsSkippedAndEntitiesAreNeverExpanded) {
    const std::string laughs =
        "<!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
        "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">"
        "<!ENTITY ext SYSTEM \"file:///etc/passwd\">]>"
        "<lolz>&lol3;|&ext;|&amp;&#65;</lolz>";
    const XmlDocument doc = XmlDocument::FromText(laughs);
    EXPECT_EQ(doc.DocumentElement().InnerText(), "&lol3;|&ext;|&A");
    for (const XmlNode& n : doc.ChildNodes()) EXPECT_EQ(n.NodeType(), XmlNodeType::Element);
}

TEST(XmlXPath, SelectSingleAndAll) {
    const XmlDocument doc = XmlDocument::FromText(kTable);
    std::vector<std::string> ids;
    for (const XmlNode& n : doc.SelectNodes("//item")) ids.push_back(n.GetAttribute("id"));
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2"}));
    const XmlNode at = doc.SelectSingleNode("//item[@id='2']/@id");
    ASSERT_TRUE(at);
    EXPECT_EQ(at.NodeType(), XmlNodeType::Attribute);
    EXPECT_EQ(at.Name(), "id");
    EXPECT_EQ(at.Value(), "2");
    EXPECT_EQ(at.OuterXml(), "id=\"2\"");
    EXPECT_FALSE(doc.SelectSingleNode("//nothing"));
    EXPECT_TRUE(doc.SelectNodes("//nothing").empty());
    const XmlNode root = doc.DocumentElement();
    EXPECT_EQ(root.SelectSingleNode("item/b").InnerText(), "bold"); // relative to the node
    EXPECT_EQ(root.SelectNodes("comment()").size(), 1u);
    EXPECT_EQ(root.SelectSingleNode("item[2]").GetAttribute("id"), "2");
}

TEST(XmlXPath, BadExpressionsThrow) {
    const XmlDocument doc = XmlDocument::FromText(kTable);
    for (const std::string expr : {"//item[", "count(//item)", "", "///", "item[@id='1'"}) {
        try {
            doc.SelectNodes(expr);
            ADD_FAILURE() << "accepted " << expr;
        } catch (const pf::XPathException& e) {
            EXPECT_NE(std::string(e.what()).find("'" + expr + "'"), std::string::npos) << e.what();
        }
        EXPECT_THROW(doc.SelectSingleNode(expr), pf::XPathException);
    }
}

TEST(XmlDom, HandlesKeepTheirDocumentAlive) {
    XmlNode item;
    {
        const XmlDocument doc = XmlDocument::FromText(kTable);
        item = doc.DocumentElement().Child("item");
    }
    EXPECT_EQ(item.GetAttribute("id"), "1");
    EXPECT_EQ(item.ParentNode().Name(), "root");
    const XmlNode none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Name(), "");
    EXPECT_TRUE(none.ChildNodes().empty());
    EXPECT_EQ(none.GetAttribute("x", "d"), "d");
}

} // namespace
