// Lenient parsing over arbitrary text, in the invariant-like en-US culture
// and a decimal-comma one: every form answers a value and none may raise; a
// text that reads as an integer reads as the same number as a float.
#include "core/config/ZuTryParse.h"
#include "platform/lib/Culture.h"
#include "platform/lib/EnumTable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
PF_ENUM(FuzzGroup, int, (NONE, 0), (Wolf, 1), (Bear, 2), (Boss, 4));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    for (const char* culture : {"en-US", "de-DE"}) {
        pf::Culture::SetCurrent(culture);
        const std::int32_t asInt = ZuTryParse::AsInt(text);
        const double asDouble = ZuTryParse::AsDouble(text);
        (void)ZuTryParse::AsFloat(text);
        (void)ZuTryParse::AsBool(text);
        (void)ZuTryParse::AsEnum<FuzzGroup>(text);
        if (asInt != 0 && asDouble != static_cast<double>(asInt)) __builtin_trap();
    }
    pf::Culture::SetCurrent("en-US");
    return 0;
}
