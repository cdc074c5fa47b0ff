/*
 * Parses optional texts into numbers and flags, warning and returning zero or false when there is
 * no usable value.
 */
#include "core/config/ZuTryParse.h"

#include "platform/lib/Culture.h"
#include "platform/lib/NumberParse.h"

float ZuTryParse::AsFloat(Text param) {
    float value = 0;
    // The presence test must come first, as dereferencing an empty optional is undefined; an
    // absent text therefore skips parsing and reaches the warning.
    if (param && pf::TryParseSingle(*param, value, pf::kFloatStyles, pf::Culture::Current())) return value;
    Warn("Could not parse float. [{0}]", param);
    return 0;
}

std::int32_t ZuTryParse::AsInt(Text param) {
    std::int32_t value = 0;
    if (param && pf::TryParseInt32(*param, value, pf::NumberStyles::Integer, pf::Culture::Current())) return value;
    Warn("Could not parse int. [{0}]", param);
    return 0;
}

double ZuTryParse::AsDouble(Text param) {
    double value = 0;
    if (param && pf::TryParseDouble(*param, value, pf::kFloatStyles, pf::Culture::Current())) return value;
    Warn("Could not parse double. [{0}]", param);
    return 0;
}

bool ZuTryParse::AsBool(Text param) {
    bool value = false;
    // Takes no culture, unlike the numeric readers.
    if (param && pf::TryParseBool(*param, value)) return value;
    Warn("Could not parse bool. [{0}]", param);
    return false;
}
