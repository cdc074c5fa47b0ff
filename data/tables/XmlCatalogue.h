#pragma once
// The loading of a client catalogue from the bundles' XML files.
#include <functional>
#include <string>
#include <vector>

class ZuXmlNode;

namespace dw {

// Hands every keyed child of the root, in document order, to `add` (ZuXml's
// keyed walk logs the children without a key or an element).
// Decided: an entry whose number attribute is no number (`add` throws the
// format or overflow error) is skipped with one line, "[DataLoad] <root> -
// entry skipped: <key attribute> <key> || <reason>", and the rest of the file
// loads; a key that makes an element's name no path stops the walk, leaving
// the catalogue empty. Letting the reader's error end the table's
// construction makes the game-data loader fail the table and load it again,
// with the same file, for ever. A file that does not load adds nothing (the
// reader logged it).
void LoadXmlCatalogue(const std::string& file, const char* root, const char* keyAttribute, const char* format,
                      const std::function<void(const ZuXmlNode&)>& add);

// The same, each entry built as Row(node).
template <class Row>
void LoadXmlCatalogue(const std::string& file, const char* root, const char* keyAttribute, const char* format,
                      std::vector<Row>& rows) {
    LoadXmlCatalogue(file, root, keyAttribute, format, [&rows](const ZuXmlNode& node) { rows.emplace_back(node); });
}

} // namespace dw
