#pragma once
// The radar chart's ranges: the upper end of each statistic of the profile's
// radar chart per league, to scale its axes. The game-data loader fills it
// from the server table "radarMinMax" (GameDB::radarChart).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ModelRecords.h"
#include "platform/lib/Json.h"

struct UserRadarData {
    // The statistic: the name of a UserRadarInfo::ChartCategory value.
    std::string name;
    Duskwarden::Model::League league = Duskwarden::Model::League::NONE;
    std::int32_t min = 0; // the chart does not read it
    std::int32_t max = 0;

    // max, less 55 for "Mastery": the mastery axis counts from 55 up, as
    // UserRadarInfo::GetValue does.
    std::int32_t GetMax() const;
};
PF_JSON_FIELDS(UserRadarData, PF_JSON_KEY(name, "nm"), PF_JSON_KEY(league, "leg"), PF_JSON_KEY(min, "mn"),
               PF_JSON_KEY(max, "mx"));

class RadarChartDB {
public:
    struct Model {
        std::vector<UserRadarData> radarMinMax;
    };

    RadarChartDB() = default;
    // Keeps the rows in server order. A row whose name is no chart axis or
    // whose league is no league is left out with an error line naming it.
    explicit RadarChartDB(Model model);

    // The first row of that league and exactly that name (letter case
    // included); none without one.
    const UserRadarData* GetData(Duskwarden::Model::League league, std::string_view name) const;

    std::vector<UserRadarData> radarMinMax;
};
PF_JSON_FIELDS(RadarChartDB::Model, radarMinMax);
