#pragma once
// The expedition's game-data tables, each whole in its own header.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/tables/EnemyGroupDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/LeastTables.h"
#include "data/tables/LevelExpTableDB.h"
#include "platform/engine/Component.h"
#include "platform/lib/Json.h"

// --- ExpeditionAreaEventDB ---
// A component of the expedition's scene that holds nothing and does nothing:
// it overrides no lifecycle call, so the frame loop never calls it.
class ExpeditionAreaEventDB : public pf::Behaviour {};
