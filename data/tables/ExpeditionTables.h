#pragma once
// The expedition's game-data tables, in the least form the loader and the
// character record need. The unit table keeps its rows with the two fields
// read outside the expedition (the unit's class and grade) and finds a row by
// a test; the level, mastery and enemy-group tables keep their JSON text
// (dw::LeastTable) until the expedition brings their full classes. The area,
// card, skill and event tables are whole (ExpeditionAreaDB.h,
// ExpeditionCardDB.h).
//
// Decided: the unit table's rows travel in the list "expeditionUnit" (the
// table's key), the form the service's other single-list tables take
// ("attendanceEvent", "tutorial", "avatarBonus").
#include <cstdint>
#include <functional>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/tables/LeastTables.h"
#include "platform/engine/Component.h"
#include "platform/lib/Json.h"

struct ExpeditionUnitData {
    std::int32_t unitClass = 0; // the character class code of the unit
    std::int32_t unitGrade = 0; // a ZuE_UNIT_GRADE value
};
PF_JSON_FIELDS(ExpeditionUnitData, PF_JSON_KEY(unitClass, "uc"), PF_JSON_KEY(unitGrade, "ug"));

class ExpeditionUnitDB {
public:
    struct Model {
        std::vector<ExpeditionUnitData> expeditionUnit;
    };

    ExpeditionUnitDB() = default;
    explicit ExpeditionUnitDB(Model model) : units(std::move(model.expeditionUnit)) {}

    // The first row, in table order, for which the test holds; none when
    // there is none.
    const ExpeditionUnitData* Find(const std::function<bool(const ExpeditionUnitData&)>& match) const;

    const std::vector<ExpeditionUnitData> units;
};
PF_JSON_FIELDS(ExpeditionUnitDB::Model, expeditionUnit);

#define DW_LEAST_TABLE_(Name)                                                                                          \
    class Name : public dw::LeastTable {                                                                               \
    public:                                                                                                            \
        using dw::LeastTable::LeastTable;                                                                              \
    }

DW_LEAST_TABLE_(LevelExpTableDB);
DW_LEAST_TABLE_(ExpeditionMasteryDB);
DW_LEAST_TABLE_(EnemyGroupDB);

#undef DW_LEAST_TABLE_

// --- ExpeditionAreaEventDB ---
// A component of the expedition's scene that holds nothing and does nothing:
// it overrides no lifecycle call, so the frame loop never calls it.
class ExpeditionAreaEventDB : public pf::Behaviour {};
