#pragma once
// The least form of the game-data tables whose full classes come with their
// own work: each keeps the table's JSON text exactly as the service sent it
// (after the loader checked its row lists), so the full class can be made
// from it and nothing of the download is lost meanwhile. A full class
// replaces its line here and keeps its name and its GameDB field.
#include <string>
#include <utility>

namespace dw {

class LeastTable {
public:
    LeastTable() = default;
    explicit LeastTable(std::string json) : json_(std::move(json)) {}
    // The table's JSON text; empty for a table made without one.
    const std::string& json() const { return json_; }

private:
    std::string json_;
};

} // namespace dw

#define DW_LEAST_TABLE_(Name)                                                                                          \
    class Name : public dw::LeastTable {                                                                               \
    public:                                                                                                            \
        using dw::LeastTable::LeastTable;                                                                              \
    }

DW_LEAST_TABLE_(QuestDB);
DW_LEAST_TABLE_(AttendanceEventDB);
DW_LEAST_TABLE_(ResearchLevelDB);
DW_LEAST_TABLE_(ConstantsDB);
DW_LEAST_TABLE_(SnsDB);
DW_LEAST_TABLE_(ZovuzaPassDB);
DW_LEAST_TABLE_(RadarChartDB);
DW_LEAST_TABLE_(CollectionDB);
DW_LEAST_TABLE_(TutorialDB);
DW_LEAST_TABLE_(AvatarBonusDB);
// Nothing fills it: it stays empty.
DW_LEAST_TABLE_(NavigationDB);

#undef DW_LEAST_TABLE_
