/*
 * Keeps the radar chart rows whose name and league are valid, and answers lookups by league and
 * name. The constructor filters once through CheckedRows; GetData then scans what is left, and
 * GetMax adjusts the limit of the row found.
 */
#include "data/tables/RadarChartDB.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"

namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::UserRadarInfo;

bool IsAxis(const std::string& name) {
    // Count is a member of the enumeration but not an axis, so its name is refused although the
    // table defines it.
    const auto& axes = PfEnumTable(UserRadarInfo::ChartCategory{});
    return axes.IsDefined(name) && axes.TryParse(name) != UserRadarInfo::ChartCategory::Count;
}

bool IsLeague(League league) {
    if constexpr (pf::HasEnumTable<League>) return PfEnumTable(league).IsDefined(league);
    else return true; // no name table to check against
}

std::vector<UserRadarData> CheckedRows(std::vector<UserRadarData> rows) {
    std::vector<UserRadarData> kept;
    kept.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UserRadarData& row = rows[i];
        if (!IsAxis(row.name) || !IsLeague(row.league)) {
            // The index counts skipped rows too, so it gives the position in the incoming list,
            // not in the kept one.
            ZuLogger::LogError(pf::Format("[RadarChartDB] radar row {0} skipped: name \"{1}\", league {2}",
                                          static_cast<int>(i), row.name, static_cast<int>(row.league)));
            continue;
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

} // namespace

RadarChartDB::RadarChartDB(Model model) : radarMinMax(CheckedRows(std::move(model.radarMinMax))) {}

std::int32_t UserRadarData::GetMax() const {
    // Wraps as .NET's unchecked int subtraction at the smallest int.
    return name == "Mastery" ? static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - 55u) : max;
}

const UserRadarData* RadarChartDB::GetData(League league, std::string_view name) const {
    // The returned pointer refers into radarMinMax, so changing that vector can invalidate it.
    for (const UserRadarData& row : radarMinMax)
        if (row.league == league && row.name == name) return &row;
    return nullptr;
}
