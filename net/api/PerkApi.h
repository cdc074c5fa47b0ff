#pragma once
// Perk presets.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"

class PerkData;
namespace Tolvane::Http {
class HttpRequest;
}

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

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using ResultCallback = std::function<void(const T&)>;

    // ---- builders (the started request; the reply record beside each) ----
    static RequestPtr GetAllList(std::int64_t userNum);                     // PerkResult
    static RequestPtr Update(std::int64_t userNum, const PerkPreset& perk); // POST: PerkResult
    static RequestPtr AddNew(std::int64_t userNum);                         // PerkResult
    // POST "/users/{userNum}/changePerk/": PerkPresetResult
    static RequestPtr ChangePerk(std::int64_t userNum, const PerkList& perkList);

    // ---- wrappers for the signed-in user (net/api/EndpointApi.h) ----
    // On success ZuPlayerInfo.p_perkPresetList becomes `perkList`.
    static void RequestAddNewPerk(ResultCallback<PerkResult> resCallback);
    // No error dialog (HTTP-error flag false); the error goes to the log as
    // "[ReconnectInternal] Error: {0}". On success the preset list becomes
    // `perkList` and the tournament's start `tournamentStartDtm`.
    static void RequestGetPerkAllList(ResultCallback<PerkResult> resCallback);
    // On success the preset list becomes `perkList`.
    static void RequestPerkUpdate(const PerkPreset& perk, ResultCallback<PerkResult> resCallback);
    // On success ZuPlayerInfo.p_selectPerkPreset becomes the one preset in `perkList`.
    static void RequestChangePerk(const PerkList& perk, ResultCallback<PerkPresetResult> resCallback);
};
PF_JSON_FIELDS(PerkApi::PerkPreset, num, userNum, name, category, baseFirst, baseSecond, activated);
PF_JSON_FIELDS(PerkApi::PerkResult, perkList, tournamentStartDtm);
PF_JSON_FIELDS(PerkApi::PerkList, perkNum, perkIdList);
PF_JSON_FIELDS(PerkApi::PerkPresetResult, perkList);
