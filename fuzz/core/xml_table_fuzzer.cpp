// XML tables from arbitrary bytes, read the way the table loaders read them:
// a load either succeeds or leaves an empty document; then every attribute of
// every element is read in every typed form. Integers and floats may raise a
// format or overflow error to the caller, a keyed walk may raise a path error
// when a key makes the child's name no path; nothing else may escape, and the
// forms that cannot fail (text, bool, vectors, colours, dates, enumerations)
// never raise.
#include "core/Hooks.h"
#include "core/text/ZuXml.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Exceptions.h"
#include "tests/support/CoreRoleDoubles.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

PF_ENUM(FuzzKind, int, (NONE, 0), (BGM, 1), (Effect, 2));

template <class T>
void ReadNumber(const ZuXmlNode& node, const std::string& name) {
    T value{};
    try {
        node.GetAttr(name, value);
    } catch (const pf::FormatException&) {
    } catch (const pf::OverflowException&) {
    }
}

void ReadAll(const ZuXmlNode& node, const std::string& name) {
    ReadNumber<std::uint8_t>(node, name);
    ReadNumber<std::int32_t>(node, name);
    ReadNumber<std::uint32_t>(node, name);
    ReadNumber<std::uint64_t>(node, name);
    ReadNumber<std::uint16_t>(node, name);
    ReadNumber<float>(node, name);
    std::string text;
    bool flag = false;
    pf::Vector3 v3;
    pf::Vector4 v4;
    pf::Color colour;
    pf::DateTime date;
    FuzzKind kind{};
    if (!node.GetAttr(name, text) || !node.GetAttr(name, flag) || !node.GetAttr(name, v3) ||
        !node.GetAttr(name, v4) || !node.GetAttr(name, colour))
        __builtin_trap(); // the attribute is there: these always read
    node.GetAttr(name, date);
    node.GetAttr(name, kind);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    dwtest::CoreRoles().Resources().loadTextAsset = [&](const std::string&) { return std::optional(bytes); };
    ZuXml xml;
    if (!xml.Load("Fuzz.xml", true)) {
        if (!xml.IsLoad() || !xml.p_InnerXml().empty()) __builtin_trap();
        return 0;
    }
    const pf::XmlNode root = xml.p_doc()->DocumentElement();
    std::size_t visited = 0;
    for (const pf::XmlNode& element : root.GetElementsByTagName("*")) {
        if (++visited > 200) break; // deep or wide trees: the first elements are enough
        const ZuXmlNode node(element);
        for (const pf::XmlAttribute& attribute : element.Attributes()) {
            ReadAll(node, attribute.name);
            try {
                xml.GetAllChildData("/*", attribute.name, "*[@" + attribute.name + "='{0}']");
            } catch (const pf::XPathException&) {
            } catch (const pf::FormatException&) {
            }
        }
    }
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
    return 0;
}
