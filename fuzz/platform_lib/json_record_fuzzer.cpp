// The record decoder over arbitrary text: it either decodes or refuses with a
// JSON exception, and what it decodes encodes to text that decodes back to
// the same record.
#include "platform/lib/Json.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jsonfuzz {

PF_ENUM(Kind, int, (NONE, 0), (BLADE, 1), (GUN, 2));

struct Part {
    int id = 0;
    std::string tag;
};
PF_JSON_FIELDS(Part, id, tag);

struct Record {
    int64_t num = 0;
    uint8_t level = 0;
    int count = 0;
    bool active = false;
    double ratio = 0;
    float price = 0;
    std::string name;
    Kind kind = Kind::NONE;
    std::optional<int> bonus;
    std::vector<Part> parts;
    std::map<int64_t, int> byUser;
    std::map<Kind, std::string> byKind;
    pf::OrderedMap<std::string, double> rewards;
    pf::JsonValue extra;
    pf::JsonText kept;
    pf::JsonInString<Part> inner;
};
PF_JSON_FIELDS(Record, num, level, PF_JSON_KEY(count, "cnt"), active, ratio, price, name, kind, bonus, parts,
               PF_JSON_KEY(byUser, "bu"), PF_JSON_KEY(byKind, "bk"), rewards, extra, kept, inner);

} // namespace jsonfuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    jsonfuzz::Record record;
    try {
        record = pf::FromJson<jsonfuzz::Record>(text);
    } catch (const pf::JsonException&) {
        return 0; // refused, as it should be, with the library's own error
    }
    // A number beyond float's range reads as an infinity, which is written as
    // null and so reads back as the default.
    if (!std::isfinite(record.price)) record.price = 0;
    // Anything decoded must encode (its strings are valid UTF-8) and read back.
    const std::string once = pf::ToJson(record);
    const std::string twice = pf::ToJson(pf::FromJson<jsonfuzz::Record>(once));
    if (once != twice) __builtin_trap();
    (void)pf::ToJson(record, pf::JsonFormat::Indented);
    return 0;
}
