/*
 * Returns the first unit row that passes the caller's test, or null without one.
 */
#include "data/tables/ExpeditionTables.h"

const ExpeditionUnitData* ExpeditionUnitDB::Find(const std::function<bool(const ExpeditionUnitData&)>& match) const {
    if (!match) return nullptr;
    for (const ExpeditionUnitData& unit : units)
        if (match(unit)) return &unit;
    return nullptr;
}
