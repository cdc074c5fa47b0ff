#pragma once
// What several expedition suites build alike: a district row of the area
// table, and the development server's note of one "/labyrinth/" request.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/ExpeditionAreaDB.h"
#include "platform/lib/Json.h"

namespace dwtest {

// A district of an area-table field; its code is the field type.
inline ExpeditionAreaData DistrictRow(std::int32_t fieldType, std::int32_t district,
                                      ZuE_AREA_FIELD_TYPE type = ZuE_AREA_FIELD_TYPE::NORMAL) {
    ExpeditionAreaData row;
    row.code = fieldType;
    row.fieldType = fieldType;
    row.district = district;
    row.districtType = type;
    return row;
}

// What the server noted of one request ("/_dev/labyrinth/requests").
struct Noted {
    std::string method;
    std::string path;
    std::vector<std::string> segments;
    std::optional<std::string> body;
};
PF_JSON_FIELDS(Noted, method, path, segments, body);

} // namespace dwtest
