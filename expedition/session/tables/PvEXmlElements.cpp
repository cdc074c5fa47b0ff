/*
 * Filters an XML node's children down to elements, either below a named root or below a given
 * node.
 */
#include "expedition/session/tables/PvEXmlElements.h"

#include <optional>

#include "core/text/ZuXml.h"

namespace dw::pve {

std::vector<ZuXmlNode> RootElements(const ZuXml& xml, std::string_view rootName) {
    const std::optional<ZuXmlNode> root = xml.GetRootChild(rootName);
    if (!root) return {};
    return ChildElements(*root);
}

std::vector<ZuXmlNode> ChildElements(const ZuXmlNode& node) {
    std::vector<ZuXmlNode> elements;
    // A node may have no child list, which reads as no elements.
    const auto children = node.GetChilds();
    if (!children) return elements;
    for (const ZuXmlNode& child : *children)
        if (child.HasElement()) elements.push_back(child);
    return elements;
}

} // namespace dw::pve
