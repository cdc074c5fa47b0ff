// A scenario file from arbitrary bytes, as the catalogue reads one from a
// bundle and the interpreter then reads its contents: the file either gives
// a record or raises a pf::Exception (malformed or refused XML, a missing
// element or parameter, text that is not UTF-8); a record's contents load as
// the interpreter's first line, whose elements and parameters are walked as
// its methods read them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/ScenarioDB.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Xml.h"
#include "tutorial/scenario/JobQueue.h"

namespace {

// Every node below the method's node, as far as its children reach.
void WalkScenarioNode(const pf::XmlNode& node) {
    std::vector<pf::XmlNode> open{node};
    while (!open.empty()) {
        const pf::XmlNode at = open.back();
        open.pop_back();
        (void)at.Name();
        (void)at.Value();
        for (const pf::XmlAttribute& attribute : at.Attributes()) (void)attribute.value.size();
        for (pf::XmlNode child = at.FirstChild(); child; child = child.NextSibling()) open.push_back(child);
    }
}

void ReadScenarioFile(std::string_view text) {
    const std::shared_ptr<ScenarioInfo> info = ScenarioDB::Parse(text);
    (void)info->id;
    Scenario::JobQueue line(info->data);
    while (line.Count() > 0) WalkScenarioNode(line.Dequeue());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ReadScenarioFile(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const pf::Exception&) {
        // refused: the catalogue leaves the file out with a line
    }
    return 0;
}
