#pragma once
// Presets of the crafting navigator.
#include <vector>

#include "data/records/ModelRecords.h"

class NavPresetApi {
public:
    NavPresetApi() = delete;
    struct listResult {
        std::vector<Duskwarden::Model::NavPresetGroup> navPresetGroups;
    };
    struct AddGroupResult {
        Duskwarden::Model::NavPresetGroup navPresetGroup;
    };
    struct ResetGroupResult {
        Duskwarden::Model::NavPresetGroup navPresetGroup;
    };
};
PF_JSON_FIELDS(NavPresetApi::listResult, navPresetGroups);
PF_JSON_FIELDS(NavPresetApi::AddGroupResult, navPresetGroup);
PF_JSON_FIELDS(NavPresetApi::ResetGroupResult, navPresetGroup);
