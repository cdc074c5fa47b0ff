#pragma once
// Perk presets.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"

class PerkData;

class PerkApi {
public:
    PerkApi() = delete;
    struct PerkPreset {
        std::int64_t num = 0;
        std::int64_t userNum = 0;
        std::string name;
        std::int32_t category = 0;    // the main perk's id
        std::int32_t baseFirst = 0;   // perk id
        std::int32_t baseSecond = 0;  // perk id
        bool activated = false;

        PerkPreset() = default;
        PerkPreset(std::int64_t num, std::int64_t userNum, std::string name, std::int32_t category,
                   std::int32_t baseFirst, std::int32_t baseSecond);

        // The localised default name for exactly "DEFAULT", else the name.
        std::string GetName() const;
        // The perk rows of the three ids; null when the table has none.
        const PerkData* GetPerkData() const;
        const PerkData* GetPerkData_NormalFirst() const;
        const PerkData* GetPerkData_NormalSecond() const;
        // The ids of the three rows in that order. A missing row is a
        // pf::InvalidOperationException naming the perk id.
        std::vector<std::int32_t> GetPerkIdList() const;
    };
    struct PerkResult {
        std::vector<PerkPreset> perkList;
        pf::DateTime tournamentStartDtm;
    };
    struct PerkList {
        std::int64_t perkNum = 0;
        std::vector<std::int32_t> perkIdList;
    };
    struct PerkPresetResult {
        PerkPreset perkList; // one preset, despite the key's name
    };
};
PF_JSON_FIELDS(PerkApi::PerkPreset, num, userNum, name, category, baseFirst, baseSecond, activated);
PF_JSON_FIELDS(PerkApi::PerkResult, perkList, tournamentStartDtm);
PF_JSON_FIELDS(PerkApi::PerkList, perkNum, perkIdList);
PF_JSON_FIELDS(PerkApi::PerkPresetResult, perkList);
