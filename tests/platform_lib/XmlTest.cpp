/*
 * Exercises the XML document classes from loading to saving: walking the tree, reading and setting
 * attributes and content, serialising, decoding input bytes, refusing malformed text, and XPath
 * queries. Most tests load a short text with FromText or FromBytes, take XmlNode handles from the
 * document and compare names, values or the XML written back. Input that must fail sits in tables
 * that pair a text with a part of the expected message. A sample document, kTable, is shared by
 * the tree, serialising and XPath tests.
 */
#include "platform/lib/Xml.h"

#include <gtest/gtest.h>

#include <chrono>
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
    // The line breaks and indentation between the children of root yield no nodes; otherwise
    // "#text" entries would stand between these four names.
    EXPECT_EQ(names, (std::vector<std::string>{"#comment", "item", "item", "#cdata-section"}));
    EXPECT_EQ(root.FirstChild().Value(), " note ");
    EXPECT_EQ(root.FirstChild().NodeType(), XmlNodeType::Comment);
    const std::vector<XmlNode> item = root.Child("item").ChildNodes();
    // The three children are the text "Hello ", the element b and the text " <tail>"; text on
    // either side of an element stays in separate nodes.
    ASSERT_EQ(item.size(), 3u);
    EXPECT_EQ(item[0].Name(), "#text");
    EXPECT_EQ(item[0].Value(), "Hello "); // the space inside text is kept
    EXPECT_EQ(item[2].Value(), " <tail>");
    // InnerText joins the text of all descendants in document order, CDATA included, and leaves
    // the comment " note " out.
    EXPECT_EQ(root.InnerText(), "Hello bold <tail>raw <x>");
    // The XML declaration counts as a child of the document, so it comes before the root element
    // here.
    EXPECT_EQ(doc.ChildNodes().front().Name(), "xml");
    EXPECT_EQ(doc.Root().Name(), "#document");
    // Two handles reached by different routes compare equal when they stand for the same node.
    EXPECT_EQ(root.ParentNode(), doc.Root());
    EXPECT_EQ(root.Child("item").NextSibling().GetAttribute("id"), "2");
    // A lookup that finds nothing returns an empty handle, which tests false, instead of throwing.
    EXPECT_FALSE(root.Child("missing"));
}

TEST(XmlDom, AttributesInOrderWithDefaults) {
    const XmlDocument doc = XmlDocument::FromText("<r z=\"9\" a=\"x&#x41;\" m=\"\"/>");
    const XmlNode r = doc.DocumentElement();
    const auto attrs = r.Attributes();
    ASSERT_EQ(attrs.size(), 3u);
    EXPECT_EQ(attrs[0].name, "z");
    EXPECT_EQ(attrs[1].name, "a");
    // The reference &#x41; is resolved while loading: hexadecimal 41 is 'A', which gives "xA".
    EXPECT_EQ(attrs[1].value, "xA");
    EXPECT_EQ(r.GetAttribute("m", "dflt"), ""); // present but empty is not absent
    EXPECT_EQ(r.GetAttribute("q", "dflt"), "dflt");
    // Without a second argument an absent attribute reads as an empty string, the same as the
    // empty m above; HasAttribute is what tells the two apart.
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
    // Matches come in document order, a parent before its own descendants, so the element with k=2
    // precedes the k=3 nested in it. The name is compared with its prefix.
    EXPECT_EQ(ks, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(doc.Root().FirstElementByTagName("ns:c").GetAttribute("k"), "1");
    // The wildcard counts elements at every depth: ns:a, b and three ns:c make 5.
    EXPECT_EQ(doc.GetElementsByTagName("*").size(), 5u);
    EXPECT_FALSE(a.FirstElementByTagName("ns:a")); // descendants only
}

TEST(XmlSerialise, InnerAndOuterXml) {
    XmlDocument doc = XmlDocument::FromText(kTable);
    // OuterXml writes a normal form and not the source text: single quotes around attributes
    // become double, an empty element is closed with " />", and the line breaks between nodes are
    // gone.
    EXPECT_EQ(doc.OuterXml(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><root a=\"1\" b=\"x&amp;y\"><!-- note --><item id=\"1\">Hello "
              "<b>bold</b> &lt;tail&gt;</item><item id=\"2\" /><![CDATA[raw <x>]]></root>");
    XmlNode root = doc.DocumentElement();
    EXPECT_EQ(root.InnerXml(),
              "<!-- note --><item id=\"1\">Hello <b>bold</b> &lt;tail&gt;</item><item id=\"2\" /><![CDATA[raw <x>]]>");
    XmlNode item = root.Child("item");
    // SetInnerXml parses the fragment and replaces the children. The element's own attributes
    // stay, which is why id="1" is still there in the next check.
    item.SetInnerXml("<x a=\"q\"/>text<!--c-->");
    EXPECT_EQ(item.OuterXml(), "<item id=\"1\"><x a=\"q\" />text<!--c--></item>");
    EXPECT_EQ(item.FirstChild().Name(), "x");
    // A malformed fragment leaves the node as it was.
    EXPECT_THROW(item.SetInnerXml("<x>"), pf::XmlException);
    EXPECT_EQ(item.OuterXml(), "<item id=\"1\"><x a=\"q\" />text<!--c--></item>");
    // SetInnerText takes plain text, not markup: the '<' and '&' become part of one text and are
    // escaped when written out.
    item.SetInnerText("a<b&c");
    EXPECT_EQ(item.InnerXml(), "a&lt;b&amp;c");
    // The outer XML survives a reload, comments included.
    const std::string outer = doc.OuterXml();
    // Written output is a fixed point: loading it and writing it again gives the same string.
    EXPECT_EQ(XmlDocument::FromText(outer).OuterXml(), outer);
    EXPECT_NE(outer.find("<!--"), std::string::npos);
}

TEST(XmlSerialise, DeclarationAndSave) {
    XmlDocument doc;
    doc.SetDeclaration("1.0", "UTF-8", "yes");
    XmlNode r = doc.Root().AppendElement("r");
    XmlNode c = r.AppendElement("c");
    c.SetAttribute("k", "v\"<&>");
    // The same special characters go into an attribute and into text because the escaping differs:
    // a double quote becomes &quot; in the attribute and stays as it is in the text.
    c.SetInnerText("a<b&c>\"'");
    r.AppendElement("e");
    EXPECT_EQ(doc.OuterXml(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><r><c k=\"v&quot;&lt;&amp;&gt;\">"
              "a&lt;b&amp;c&gt;\"'</c><e /></r>");
    // By default Save puts the declaration on its own line and indents by two spaces a level.
    // Element c holds text, so it stays on one line; added line breaks there would alter its
    // content.
    EXPECT_EQ(doc.Save(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<r>\n  <c k=\"v&quot;&lt;&amp;&gt;\">"
              "a&lt;b&amp;c&gt;\"'</c>\n  <e />\n</r>");
    EXPECT_EQ(doc.DeclarationStandalone(), "yes");
    doc.SetDeclaration(); // replaces, never duplicates
    // The call without arguments falls back to version 1.0 and utf-8 and drops the earlier
    // standalone value. Passing false turns off both the indentation and the line breaks.
    EXPECT_EQ(doc.Save(false), "<?xml version=\"1.0\" encoding=\"utf-8\"?><r><c k=\"v&quot;&lt;&amp;&gt;\">"
                               "a&lt;b&amp;c&gt;\"'</c><e /></r>");
    // Without a declaration none is invented.
    EXPECT_EQ(XmlDocument::FromText("<a/>").Save(), "<a />");
}

TEST(XmlSerialise, IndentStopsAtTheDepthLimit) {
    constexpr std::size_t kLimit = XmlDocument::kMaxIndentDepth;
    // Builds elements nested one inside the other: chain(2) is "<e><e></e></e>".
    const auto chain = [](std::size_t elements) {
        std::string text;
        for (std::size_t i = 0; i < elements; ++i) text += "<e>";
        for (std::size_t i = 0; i < elements; ++i) text += "</e>";
        return text;
    };
    // Splits at line feeds and keeps the last piece, which has none after it: "a\nb" gives "a" and
    // "b".
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::size_t from = 0;
        for (std::size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
            out.push_back(text.substr(from, nl - from));
        out.push_back(text.substr(from));
        return out;
    };
    // Each level adds two spaces, so an element at the limit is indented by 2 * kLimit.
    const std::string deepest(2 * kLimit, ' ');
    // The innermost element at the limit still gets its own line...
    std::vector<std::string> at = lines(XmlDocument::FromText(chain(kLimit + 1)).Save());
    // With kLimit + 1 elements the innermost sits at level kLimit and takes one line. The kLimit
    // elements around it take an opening and a closing line each, which makes 2 * kLimit + 1.
    ASSERT_EQ(at.size(), 2 * kLimit + 1);
    EXPECT_EQ(at[kLimit], deepest + "<e />");
    // The first closing tag belongs to the parent of the innermost element, one level less deep.
    EXPECT_EQ(at[kLimit + 1], std::string(2 * (kLimit - 1), ' ') + "</e>");
    // ...one level past it goes on its parent's line.
    std::vector<std::string> past = lines(XmlDocument::FromText(chain(kLimit + 2)).Save());
    // One more element leaves the number of lines unchanged, since it shares the line of its
    // parent.
    ASSERT_EQ(past.size(), 2 * kLimit + 1);
    EXPECT_EQ(past[kLimit], deepest + "<e><e /></e>");

    // Saving a deep document is linear: indenting 200,000 nested elements in
    // full would take 40 GB of spaces.
    const std::string deep = chain(200000);
    const auto start = std::chrono::steady_clock::now();
    const XmlDocument doc = XmlDocument::FromText(deep);
    const std::string saved = doc.Save();
    // Indentation comes to about 2 * kLimit * kLimit spaces over all opening and closing lines,
    // plus a line break for each. That total depends on the limit and not on the 200,000 levels,
    // so the bound leaves room to spare.
    EXPECT_LT(saved.size(), deep.size() + 4 * kLimit * kLimit);
    EXPECT_EQ(XmlDocument::FromText(saved).OuterXml(), doc.OuterXml());
    // The time covers loading, saving, loading the saved text and writing both documents out
    // again, so a step that grows with the square of the depth would show here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(XmlLoad, EncodingFromMarkOrDeclaration) {
    using namespace std::string_literals;
    // One Korean syllable, which takes different bytes in each encoding of the table: ED 95 9C in
    // UTF-8, 5C D5 in little-endian UTF-16 and C7 D1 in EUC-KR.
    const std::string expect = "\uD55C";
    struct Case {
        std::string bytes;
    };
    // The UTF-16 rows need the s suffix: a plain literal would end at its first zero byte when
    // turned into a std::string.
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
    // The document still reports the encoding it was loaded with; the replacement by utf-8 happens
    // in what Save writes.
    EXPECT_EQ(kr.DeclarationEncoding(), "euc-kr");
    EXPECT_EQ(kr.Save(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>\uD55C</a>");
    // An encoding name that is not known is an error; the bytes are not read as UTF-8 instead.
    EXPECT_THROW(XmlDocument::FromBytes("<?xml version=\"1.0\" encoding=\"no-such\"?><a/>"), pf::XmlException);
}

TEST(XmlLoad, MalformedInputTable) {
    struct Case {
        std::string text, message;
    };
    // Each message is a part to look for, so some rows pin down just the position. Positions count
    // from 1 and point at the offending name or character: in "<a><b></a>" character 9 is the 'a'
    // of the closing tag.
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
            // Loaded as bytes because two rows hold invalid UTF-8, which the decoder has to
            // report.
            XmlDocument::FromBytes(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const pf::XmlException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << " → " << e.what();
        }
    }
    // A failed load leaves an empty document, not a half-read one.
    XmlDocument doc = XmlDocument::FromText("<ok/>");
    // The document already holds <ok/> before the failing load, so this shows that the old content
    // is dropped as well.
    EXPECT_THROW(doc.LoadXml("<a><b></a>"), pf::XmlException);
    EXPECT_FALSE(doc.DocumentElement());
}

TEST(XmlLoad, CharactersXmlDoesNotAllowAreRefused) {
    using namespace std::string_literals;
    struct Case {
        std::string text, message;
    };
    const std::vector<Case> cases = {
        // References to what is not a Char, including values that would wrap
        // a 32-bit count back to 'A'.
        {"<a>&#0;</a>", "'&#0;' is not a valid XML character. Line 1, position 4."},
        {"<a>&#x1F;</a>", "'&#x1F;' is not a valid XML character."},
        {"<a>&#xD800;</a>", "'&#xD800;' is not a valid XML character."},
        {"<a>&#xDFFF;</a>", "'&#xDFFF;' is not a valid XML character."},
        {"<a>&#xFFFE;</a>", "'&#xFFFE;' is not a valid XML character."},
        {"<a>&#xFFFF;</a>", "'&#xFFFF;' is not a valid XML character."},
        {"<a>&#x110000;</a>", "'&#x110000;' is not a valid XML character."},
        {"<a>&#xFFFFFFFF;</a>", "'&#xFFFFFFFF;' is not a valid XML character."},
        {"<a>&#x100000041;</a>", "is not a valid XML character."},
        {"<a>&#4294967361;</a>", "is not a valid XML character."},
        // Malformed references.
        {"<a>&#65</a>", "Invalid syntax for a decimal numeric entity reference. Line 1, position 4."},
        {"<a>&#;</a>", "Invalid syntax for a decimal numeric entity reference."},
        {"<a>&#X41;</a>", "Invalid syntax for a decimal numeric entity reference."},
        {"<a>&#x;</a>", "Invalid syntax for a hexadecimal numeric entity reference."},
        {"<a>&#x4G;</a>", "Invalid syntax for a hexadecimal numeric entity reference."},
        // In attributes, and placed after earlier references and line breaks.
        {"<a b='&#1;'/>", "'&#1;' is not a valid XML character. Line 1, position 7."},
        {"<a\n  b=\"&amp;&#0;\"/>", "Line 2, position 11."},
        {"<a>\r\n  x &amp; &#0;</a>", "Line 2, position 11."},
        {"<a b='<'/>", "'<', hexadecimal value 0x3C, is an invalid attribute character. Line 1, position 7."},
        {"<a b='x' c=\"y<\"/>", "Line 1, position 14."},
        // Characters written as they are, wherever they stand.
        {"<a>\0</a>"s, "Hexadecimal value 0x00 is an invalid character. Line 1, position 4."},
        {"<a>x\x01</a>", "Hexadecimal value 0x01 is an invalid character. Line 1, position 5."},
        {"<a b='\x1F'/>", "0x1F is an invalid character."},
        {"<!-- \x0B --><a/>", "0x0B is an invalid character."},
        {"<a><![CDATA[\x0C]]></a>", "0x0C is an invalid character."},
        {"<?pi \x1B?><a/>", "0x1B is an invalid character."},
        {"<a>\xEF\xBF\xBE</a>", "Hexadecimal value 0xFFFE is an invalid character."},
        {"<a>\xEF\xBF\xBF</a>", "Hexadecimal value 0xFFFF is an invalid character."},
        {"<a>\xED\xA0\x80</a>", "Invalid character in the given encoding. Line 1, position 4."}, // a surrogate
    };
    for (const auto& c : cases) {
        // Each row goes through both entry points, since text handed over as a string must meet
        // the same character checks as decoded bytes.
        for (const bool bytes : {false, true}) {
            try {
                if (bytes) XmlDocument::FromBytes(c.text);
                else XmlDocument::FromText(c.text);
                ADD_FAILURE() << "accepted " << c.text;
            } catch (const pf::XmlException& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << " → " << e.what();
            }
        }
    }
    // A fragment goes through the same checks and leaves the node as it was.
    XmlDocument doc = XmlDocument::FromText("<r><k/></r>");
    XmlNode r = doc.DocumentElement();
    // One fragment fails in an attribute and the other in its text; after both, the original child
    // k has to be in place.
    EXPECT_THROW(r.SetInnerXml("<x v='&#xD800;'/>"), pf::XmlException);
    EXPECT_THROW(r.SetInnerXml("text\x01"), pf::XmlException);
    EXPECT_EQ(r.InnerXml(), "<k />");
}

TEST(XmlLoad, AllowedCharactersAndReferencesLoad) {
    struct Case {
        std::string text, innerText;
    };
    // A carriage return given as &#13; is kept, while one written literally is normalised: "\r\n"
    // and a lone "\r" both become "\n". The character after 0x7F and U+FFFD in the fourth row is a
    // byte order mark in the middle of the text, where it is ordinary content.
    const std::vector<Case> cases = {
        {"<a>&#9;&#10;&#13;x</a>", "\t\n\rx"},
        {"<a>&#65;&#x41;&#x0041;&#0000065;</a>", "AAAA"},
        {"<a>&#x20;&#xD7FF;&#xE000;&#xFFFD;&#x10000;&#x10FFFF;</a>", " \uD7FF\uE000\uFFFD\U00010000\U0010FFFF"},
        {"<a>\tx\x7F\xEF\xBF\xBD\xEF\xBB\xBF</a>", "\tx\x7F\uFFFD\uFEFF"},
        {"<a>&lt;&gt;&amp;&apos;&quot;</a>", "<>&'\""},
        {"<a>a & b &lt &unknown; &#x10FFFF;</a>", "a & b &lt &unknown; \U0010FFFF"}, // lenient where it was
        {"<a>x\r\ny\rz</a>", "x\ny\nz"},
        {"<a b='&lt;&#9;&quot;&#x10000;'/>", ""},
    };
    for (const auto& c : cases) {
        const XmlDocument doc = XmlDocument::FromText(c.text);
        EXPECT_EQ(doc.DocumentElement().InnerText(), c.innerText) << c.text;
        // What loads saves to text that loads back to the same document.
        const std::string saved = doc.Save();
        // Compared through OuterXml because Save may add indentation. A carriage return saved as a
        // raw character would come back as a line feed and make the two differ.
        EXPECT_EQ(XmlDocument::FromText(saved).OuterXml(), doc.OuterXml()) << saved;
    }
    // The last row of the table has no text, so its attribute is checked apart: the tab, the quote
    // and the character beyond 16 bits all arrive decoded.
    EXPECT_EQ(XmlDocument::FromText("<a b='&lt;&#9;&quot;&#x10000;'/>").DocumentElement().GetAttribute("b"),
              "<\t\"\U00010000");
}

TEST(XmlLoad, DoctypeIsSkippedAndEntitiesAreNeverExpanded) {
    // If entities were expanded, lol3 would stand for ten times ten copies of "lol", and ext would
    // pull in a file. The body also holds &amp; and &#65;, which need no declaration and are still
    // decoded.
    const std::string laughs =
        "<!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
        "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">"
        "<!ENTITY ext SYSTEM \"file:///etc/passwd\">]>"
        "<lolz>&lol3;|&ext;|&amp;&#65;</lolz>";
    const XmlDocument doc = XmlDocument::FromText(laughs);
    EXPECT_EQ(doc.DocumentElement().InnerText(), "&lol3;|&ext;|&A");
    // The DOCTYPE leaves no node behind: the top level holds nothing but elements.
    for (const XmlNode& n : doc.ChildNodes()) EXPECT_EQ(n.NodeType(), XmlNodeType::Element);
}

TEST(XmlXPath, SelectSingleAndAll) {
    const XmlDocument doc = XmlDocument::FromText(kTable);
    std::vector<std::string> ids;
    for (const XmlNode& n : doc.SelectNodes("//item")) ids.push_back(n.GetAttribute("id"));
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2"}));
    // An expression may end at an attribute. The handle then has the attribute's name and value,
    // and its outer XML is the pair name="value".
    const XmlNode at = doc.SelectSingleNode("//item[@id='2']/@id");
    ASSERT_TRUE(at);
    EXPECT_EQ(at.NodeType(), XmlNodeType::Attribute);
    EXPECT_EQ(at.Name(), "id");
    EXPECT_EQ(at.Value(), "2");
    EXPECT_EQ(at.OuterXml(), "id=\"2\"");
    EXPECT_FALSE(doc.SelectSingleNode("//nothing"));
    // A query without matches gives an empty list or an empty handle; exceptions are kept for
    // expressions that cannot be evaluated.
    EXPECT_TRUE(doc.SelectNodes("//nothing").empty());
    const XmlNode root = doc.DocumentElement();
    EXPECT_EQ(root.SelectSingleNode("item/b").InnerText(), "bold"); // relative to the node
    EXPECT_EQ(root.SelectNodes("comment()").size(), 1u);
    // XPath positions start at 1 and count the matching elements, so the comment and the text
    // around the items do not shift them.
    EXPECT_EQ(root.SelectSingleNode("item[2]").GetAttribute("id"), "2");
}

TEST(XmlXPath, BadExpressionsThrow) {
    const XmlDocument doc = XmlDocument::FromText(kTable);
    // The expression count(//item) is well formed but yields a number and not nodes, so it is
    // refused along with the broken ones. The empty string is an error too.
    for (const std::string expr : {"//item[", "count(//item)", "", "///", "item[@id='1'"}) {
        try {
            doc.SelectNodes(expr);
            ADD_FAILURE() << "accepted " << expr;
        } catch (const pf::XPathException& e) {
            // The message quotes the expression; for the empty one that means two quotes side by
            // side.
            EXPECT_NE(std::string(e.what()).find("'" + expr + "'"), std::string::npos) << e.what();
        }
        EXPECT_THROW(doc.SelectSingleNode(expr), pf::XPathException);
    }
}

TEST(XmlDom, HandlesKeepTheirDocumentAlive) {
    XmlNode item;
    {
        const XmlDocument doc = XmlDocument::FromText(kTable);
        // The document object is gone after this block, so what follows works just because the
        // handle shares ownership of the tree, including the nodes above it.
        item = doc.DocumentElement().Child("item");
    }
    EXPECT_EQ(item.GetAttribute("id"), "1");
    EXPECT_EQ(item.ParentNode().Name(), "root");
    // A handle that refers to no node answers with empty values or the given default, so a chain
    // of lookups can be tested at its end.
    const XmlNode none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Name(), "");
    EXPECT_TRUE(none.ChildNodes().empty());
    EXPECT_EQ(none.GetAttribute("x", "d"), "d");
}

} // namespace
