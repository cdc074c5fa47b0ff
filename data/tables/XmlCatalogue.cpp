/*
 * Loads an XML file, collects the keyed children of its root and passes each to the caller's
 * function, treating the failure of one entry apart from that of the whole walk.
 */
#include "data/tables/XmlCatalogue.h"

#include "core/log/ZuLogger.h"
#include "core/text/ZuXml.h"
#include "core/text/ZuXmlNode.h"
#include "platform/lib/Exceptions.h"

namespace dw {

void LoadXmlCatalogue(const std::string& file, const char* root, const char* keyAttribute, const char* format,
                      const std::function<void(const ZuXmlNode&)>& add) {
    ZuXml xml;
    if (!xml.Load(file, true)) return;
    std::vector<ZuXmlNode> nodes;
    try {
        // The walk ends before the first add, so a path error leaves the caller with no entries
        // rather than some of them.
        nodes = xml.GetAllChildData(root, keyAttribute, format);
    } catch (const pf::XPathException& error) {
        ZuLogger::LogError(std::string("[DataLoad] ") + root + " - not loaded: " + error.what());
        return;
    }
    for (const ZuXmlNode& node : nodes) {
        std::string reason;
        // Only the two errors caught here skip an entry; another exception from add leaves the
        // function and ends the load.
        try {
            add(node);
            continue;
        } catch (const pf::FormatException& error) {
            reason = error.what();
        } catch (const pf::OverflowException& error) {
            reason = error.what();
        }
        std::string key;
        node.GetAttr(keyAttribute, key);
        ZuLogger::LogError(std::string("[DataLoad] ") + root + " - entry skipped: " + keyAttribute + " " + key +
                           " || " + reason);
    }
}

} // namespace dw
