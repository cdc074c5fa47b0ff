/*
 * Loads, builds and saves one XML document and walks the children of an element chosen by path.
 * The loading and creating methods each start a fresh document before filling it, and the reading
 * methods give an empty result while there is none. Both GetAllChildData overloads go through
 * RootChildren, which finds the root and filters comments; the keyed overload then uses that root
 * for a second lookup by name.
 */
#include "core/text/ZuXml.h"

#include <cstdint>
#include <exception>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Log.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/Format.h"

namespace {

// The child is written out with its whole subtree for this test, so its cost grows with the size
// of the element.
bool IsCommentMarkup(const pf::XmlNode& node) {
    const std::string markup = node.OuterXml();
    return markup.find("<!--") != std::string::npos || markup.find("-->") != std::string::npos;
}

} // namespace

bool ZuXml::Load(const std::string& strFileName, bool bLoadResMgr) {
    // Dropping the old document before reading means a failed load cannot leave the previous
    // table's content in place.
    doc.emplace();
    try {
        if (bLoadResMgr) {
            auto* resources = dw::RoleOf<dw::CoreResources>();
            // Without a CoreResources role there are no bytes either, so that case takes the same
            // exception and log line as a missing asset.
            std::optional<std::vector<std::uint8_t>> bytes = resources ? resources->LoadTextAsset(strFileName)
                                                                       : std::nullopt;
            if (!bytes) throw pf::FileNotFoundException("The text asset " + strFileName + " is not in the bundles.");
            doc->Load(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        } else {
            const std::vector<std::uint8_t> bytes = pf::Files::ReadAllBytes(strFileName);
            doc->Load(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
        return true;
    } catch (const std::exception& e) {
        ZuLogger::LogError("xml load error : " + strFileName + pf::ExceptionText(e));
        return false;
    }
}

void ZuXml::LoadXml(std::string_view strXml) {
    // Nothing is caught here, unlike in Load: a parse error reaches the caller, and IsLoad() is
    // already true by then.
    doc.emplace();
    doc->LoadXml(strXml);
}

void ZuXml::Save(const std::string& strFileName) const {
    if (!doc) {
        ZuLogger::LogError("[ZuXml] Save without a document: " + strFileName);
        return;
    }
    pf::Files::WriteAtomic(strFileName, doc->Save());
}

ZuXmlNode ZuXml::CreateRootNode(std::string_view strNodeName) {
    doc.emplace();
    doc->SetDeclaration("1.0", "UTF-8", "yes");
    return ZuXmlNode(doc->Root().AppendElement(strNodeName));
}

std::string ZuXml::p_InnerXml() const { return doc ? doc->InnerXml() : std::string(); }

std::optional<ZuXmlNode> ZuXml::GetRootChild(std::string_view strNodeName) const {
    if (!doc) return std::nullopt;
    return ZuXmlNode(doc->SelectSingleNode(strNodeName));
}

std::vector<pf::XmlNode> ZuXml::RootChildren(std::string_view rootType, bool includeComment, ZuXmlNode& root) const {
    std::vector<pf::XmlNode> children;
    const std::optional<ZuXmlNode> found = GetRootChild(rootType);
    // Both tests are needed, because GetRootChild returns a wrapper even when the path matched
    // nothing. On this exit the caller's root stays as it was passed in.
    if (!found || !found->HasElement()) return children;
    root = *found;
    for (pf::XmlNode& child : root.p_xmlElement().ChildNodes()) {
        if (!includeComment && IsCommentMarkup(child)) continue;
        children.push_back(std::move(child));
    }
    return children;
}

std::vector<ZuXmlNode> ZuXml::GetAllChildData(std::string_view rootType, bool includeComment) const {
    ZuXmlNode root;
    std::vector<ZuXmlNode> out;
    for (pf::XmlNode& child : RootChildren(rootType, includeComment, root)) out.emplace_back(std::move(child));
    return out;
}

std::vector<ZuXmlNode> ZuXml::GetAllChildData(std::string_view rootType, std::string_view nodeType,
                                              std::string_view nodeFormat, bool includeComment) const {
    ZuXmlNode root;
    std::vector<ZuXmlNode> out;
    // The call runs before the first pass of the loop, so root is already filled when the body
    // looks up children in it.
    for (pf::XmlNode& child : RootChildren(rootType, includeComment, root)) {
        std::string key;
        if (!ZuXmlNode(std::move(child)).GetAttr(nodeType, key)) {
            ZuLogger::LogError(pf::Format("[DataLoad] Error 1 !!!  Not found NodeData   rootType - {0}, nodeType - {1}",
                                          rootType, nodeType));
            continue;
        }
        // The key goes in as raw text, not as a number: with "LeagueData_{0}" a key of "03" looks
        // for LeagueData_03, not LeagueData_3. The element added is the one found by that name,
        // which need not be the child being walked.
        const std::string name = pf::Format(nodeFormat, key);
        if (std::optional<ZuXmlNode> data = root.GetChild(name)) {
            out.push_back(std::move(*data));
        } else {
            ZuLogger::LogError(pf::Format("[DataLoad] Error 2 !!! Not found NodeData   nodeType - {0}, formatType - {1}",
                                          nodeType, name));
        }
    }
    return out;
}
