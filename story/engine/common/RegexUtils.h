#pragma once
#include "platform/lib/Regex.h"

namespace Kestrova {

class RegexUtils {
public:
    RegexUtils() = delete;

    // The UTF-16 index of the match's last unit; an empty match at i gives i - 1.
    static int GetEndIndex(const pf::RegexMatch& match) {
        return static_cast<int>(match.index) + static_cast<int>(match.length) - 1;
    }
};

} // namespace Kestrova
