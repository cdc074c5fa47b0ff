#pragma once
// How many requests the development server has received on a path, or on
// every path below a prefix, read from its request log ("/_dev/requests").
#include <cstddef>
#include <string>

#include "platform/lib/Json.h"
#include "tests/support/DevControl.h"
#include "tests/support/DevServer.h"

namespace shoptest {

enum class PathMatch { Whole, Prefix };

inline int RequestsTo(const dwtest::DevServer& server, const std::string& path, PathMatch match = PathMatch::Whole) {
    const pf::JsonValue seen = pf::JsonValue::Parse(dwtest::DevControl(server, "/_dev/requests"));
    int count = 0;
    for (std::size_t i = 0; i < seen.Size(); ++i) {
        const pf::JsonValue at = seen.At(i).Get("path");
        if (!at.IsString()) continue;
        const std::string& got = at.AsString();
        if (match == PathMatch::Whole ? got == path : got.rfind(path, 0) == 0) ++count;
    }
    return count;
}

} // namespace shoptest
