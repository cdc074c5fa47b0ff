#pragma once
// The progress of one map area during a run (not a table row): whether it is
// open, the districts it offers now and how many of the explorations that
// complete it are done.
#include <cstdint>
#include <vector>

#include "data/tables/ExpeditionAreaDB.h"

class ExpeditionData {
public:
    // Closed, with no district list.
    ExpeditionData(std::int32_t fieldType, std::int32_t expeditionCount, std::int32_t maxExpeditionCount)
        : fieldType(fieldType), p_ExpeditionCount(expeditionCount), p_MaxExpeditionCount(maxExpeditionCount) {}

    void SetFieldOpen(bool value) { p_IsOpen = value; }
    void SetExpeditionCount(std::int32_t value) { p_ExpeditionCount = value; }
    void SetMaxExploreCount(std::int32_t value) { p_MaxExpeditionCount = value; }
    // A copy of the list; an empty list when none is given.
    void SetDistrict(const std::vector<ExpeditionAreaData>* districts);
    void SetDistrict(const std::vector<ExpeditionAreaData>& districts) { SetDistrict(&districts); }
    // One more exploration, held within 0..the maximum.
    void AddExpeditionCount();
    void ClearExpeditionCount() { p_ExpeditionCount = 0; }

    // Count over maximum, within 0..1. Without a maximum: 1 once explored,
    // else 0 (not the division's NaN).
    float p_ExpeditionRate() const;
    bool p_ExpeditionComplete() const { return p_ExpeditionCount >= p_MaxExpeditionCount; }
    bool p_IsExplorable() const { return p_IsOpen && p_ExpeditionCount < p_MaxExpeditionCount; }

    std::int32_t fieldType = 0;
    std::vector<ExpeditionAreaData> p_Districts;
    bool p_IsOpen = false;
    std::int32_t p_ExpeditionCount = 0;
    std::int32_t p_MaxExpeditionCount = 0;
};
