#pragma once
// Decoding for the record fuzzers: a JSON error is an expected refusal;
// anything else escapes and is a finding.
#include <string_view>

#include "platform/lib/Json.h"

namespace dwfuzz {

template <class T>
bool Decode(std::string_view text, T& out) {
    try {
        out = pf::FromJson<T>(text);
        return true;
    } catch (const pf::JsonException&) {
        return false;
    }
}

} // namespace dwfuzz
