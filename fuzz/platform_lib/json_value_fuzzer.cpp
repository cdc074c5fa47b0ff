// Dynamic JSON values over arbitrary text: Parse either refuses with a JSON
// exception or gives a value whose dump parses back to an equal value with
// the same dump. The record decoder's dynamic reader checks the text with its
// own parser before Parse reads it, so it accepts no more than Parse does
// (and a little less: it refuses numbers with absurdly long exponents, which
// Parse reads as 0), and gives the same value.
#include "platform/lib/Json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {
std::optional<pf::JsonValue> TryParse(std::string_view text) {
    try {
        return pf::JsonValue::Parse(text);
    } catch (const pf::JsonReaderException&) {
        return std::nullopt;
    }
}
std::optional<pf::JsonValue> TryDecode(std::string_view text) {
    try {
        return pf::FromJson<pf::JsonValue>(text);
    } catch (const pf::JsonReaderException&) {
        return std::nullopt;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<pf::JsonValue> parsed = TryParse(text);
    const std::optional<pf::JsonValue> decoded = TryDecode(text);
    if (decoded && (!parsed || !(*parsed == *decoded))) __builtin_trap();
    if (!parsed) return 0;

    for (const pf::JsonFormat format : {pf::JsonFormat::Compact, pf::JsonFormat::Indented}) {
        const std::string dumped = parsed->Dump(format);
        const std::optional<pf::JsonValue> again = TryParse(dumped);
        if (!again || !(*again == *parsed) || again->Dump(format) != dumped) __builtin_trap();
    }
    // Reading every member by name finds what a walk of the object holds.
    if (parsed->IsObject())
        for (const std::string& key : parsed->Keys())
            if (!parsed->Contains(key)) __builtin_trap();
    return 0;
}
