// XML documents from arbitrary bytes: a load either succeeds or raises
// pf::XmlException; what loads holds only valid UTF-8, saves (indented and
// compact) to text that loads again, and from there saving is stable.
#include "platform/lib/Utf16.h"
#include "platform/lib/Xml.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    pf::XmlDocument doc;
    try {
        doc.Load(bytes);
    } catch (const pf::XmlException&) {
        return 0;
    }
    if (!pf::IsValidUtf8(doc.OuterXml()) || !pf::IsValidUtf8(doc.DocumentElement().InnerText())) __builtin_trap();
    for (const bool indent : {true, false}) {
        const std::string saved = doc.Save(indent);
        pf::XmlDocument again;
        std::string resaved;
        try {
            again.LoadXml(saved);
            resaved = again.Save(indent);
            // A second round changes nothing: the first may only drop text a
            // reload drops (white space that came from references).
            if (pf::XmlDocument::FromText(resaved).Save(indent) != resaved) __builtin_trap();
        } catch (const pf::XmlException&) {
            __builtin_trap(); // what was saved must load
        }
    }
    return 0;
}
