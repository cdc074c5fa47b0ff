#pragma once
// How long ago something happened, as the text database words it.
#include <string>

#include "platform/lib/DateTime.h"

class DateTimeString {
public:
    DateTimeString() = delete;

    // The time since createTime (ZuTimer.GetElapsedTime): a whole day or
    // more gives "SB_CM_064" formatted with the days, an hour or more
    // "SB_CM_063" with the hours, a minute or more "SB_CM_062" with the
    // minutes; less than a minute (also a moment in the future) the text of
    // "SB_CM_061".
    static std::string GetElapsedTime(const pf::DateTime& createTime);
};
