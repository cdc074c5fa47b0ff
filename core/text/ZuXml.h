#pragma once
// One XML table: a document loaded from the bundles (or a file), the root and
// child elements selected by XPath 1.0 paths, and the keyed walk the table
// loaders use. Elements are read through ZuXmlNode.
//
// Keyed tables: a root element named like the table ("LeagueTypeData") whose
// children are named by a format over a key attribute and carry it
// (<LeagueData_3 Code="3"/> for "LeagueData_{0}" and "Code").
//
// Decided:
// - A text asset missing from the bundles fails Load as a
//   pf::FileNotFoundException naming it, so the "xml load error" line says
//   what was looked for.
// - Comments are skipped by the children's markup, as the tables were
//   written: a child whose markup holds "<!--" or "-->" anywhere (also an
//   element with a comment inside) is left out.
// - The two "[DataLoad]" lines are formatted here and logged at error level
//   in full (names in the texts keep their braces).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/ZuXmlNode.h"
#include "platform/lib/Xml.h"

class ZuXml {
public:
    // Makes a new, empty document, then fills it: with bLoadResMgr true from
    // the text asset of that file name in the bundles (ZuResourceManager.Load
    // through the core's hook), else from the file at that path. The encoding
    // comes from the bytes and the declaration. On failure logs
    // "xml load error : " + the name + the failure's full text and returns
    // false; the document then exists and is empty.
    bool Load(const std::string& strFileName, bool bLoadResMgr);
    // A new document from UTF-8 text; pf::XmlException on malformed text.
    void LoadXml(std::string_view strXml);
    // Writes the document (UTF-8, declaration as set) to a file path, whole
    // or not at all; without a document logs and writes nothing.
    void Save(const std::string& strFileName) const;
    // A new document: the declaration (1.0, UTF-8, standalone) and one root
    // element of that name, whose wrapper is returned.
    ZuXmlNode CreateRootNode(std::string_view strNodeName);

    // The document's markup; "" without a document.
    std::string p_InnerXml() const;
    // A document exists (also after a failed Load).
    bool IsLoad() const { return doc.has_value(); }
    const std::optional<pf::XmlDocument>& p_doc() const { return doc; }

    // None without a document; otherwise the first node the path selects
    // from the document, wrapped (without element when nothing matched or
    // the match is not an element).
    std::optional<ZuXmlNode> GetRootChild(std::string_view strNodeName) const;
    // Wrappers of every child node of the root element the path selects, in
    // document order (text and other non-elements give wrappers without
    // element); comment children skipped unless includeComment. A missing
    // root gives an empty list.
    std::vector<ZuXmlNode> GetAllChildData(std::string_view rootType, bool includeComment = false) const;
    // For each child (comments skipped as above): its attribute nodeType,
    // formatted into nodeFormat, names the root's child element to add.
    // Logs "[DataLoad] Error 1 ..." for a child without the attribute and
    // "[DataLoad] Error 2 ..." when no child has the formatted name; nothing
    // is added for either. Two children naming the same child both add it.
    std::vector<ZuXmlNode> GetAllChildData(std::string_view rootType, std::string_view nodeType,
                                           std::string_view nodeFormat, bool includeComment = false) const;

private:
    std::vector<pf::XmlNode> RootChildren(std::string_view rootType, bool includeComment, ZuXmlNode& root) const;

    std::optional<pf::XmlDocument> doc;
};
