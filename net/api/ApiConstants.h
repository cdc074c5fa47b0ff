#pragma once
// Build-time constants of the server API, as far as the application core
// reads them; the REST root and the rest come with the endpoint builders.
#include <string>

#include "platform/lib/EnumTable.h"

PF_ENUM(LocationType, int, (GO, 0), (CN, 1), (SG, 2), (OH, 3));

class ApiConstants {
public:
    ApiConstants() = delete;
    static LocationType locatioType;
    // The base address of the publisher build's customer-service page; the
    // game manager appends "&roleId=", "&nickName=" and "&gameVersion=".
    // Empty unless the build configures it.
    static std::string pandrelUrl;
    // The application's client version.
    static std::string AppClientVersion;
};
