#pragma once
// The expedition's game-data tables. The unit, level, mastery, area, card,
// skill and event tables are whole (their own headers); the enemy-group table
// keeps its JSON text (dw::LeastTable) until the expedition brings its full
// class.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/LeastTables.h"
#include "data/tables/LevelExpTableDB.h"
#include "platform/engine/Component.h"
#include "platform/lib/Json.h"

#define DW_LEAST_TABLE_(Name)                                                                                          \
    class Name : public dw::LeastTable {                                                                               \
    public:                                                                                                            \
        using dw::LeastTable::LeastTable;                                                                              \
    }

DW_LEAST_TABLE_(EnemyGroupDB);

#undef DW_LEAST_TABLE_

// --- ExpeditionAreaEventDB ---
// A component of the expedition's scene that holds nothing and does nothing:
// it overrides no lifecycle call, so the frame loop never calls it.
class ExpeditionAreaEventDB : public pf::Behaviour {};
