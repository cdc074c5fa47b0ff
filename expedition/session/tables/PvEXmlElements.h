#pragma once
// The element children the expedition's client tables walk. Comment nodes
// (and text) are passed over one by one: ZuXml's own child list leaves out
// every element with a comment anywhere inside, which would drop a whole
// card or section of these files for one remark.
#include <string_view>
#include <vector>

#include "core/text/ZuXmlNode.h"

class ZuXml;

namespace dw::pve {

// The element children of the document's root element of that name, in
// document order; empty without such a root.
std::vector<ZuXmlNode> RootElements(const ZuXml& xml, std::string_view rootName);
// The element children of an element, in document order.
std::vector<ZuXmlNode> ChildElements(const ZuXmlNode& node);

} // namespace dw::pve
