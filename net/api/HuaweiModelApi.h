#pragma once
// The device-model list of the publisher's trusted-space check.
#include <vector>

#include "data/records/ModelRecords.h"

class HuaweiModelApi {
public:
    HuaweiModelApi() = delete;
    struct HuaweiModelResult {
        std::vector<Duskwarden::Model::HuaweiModelInfo> trustSpaceList;
    };
};
PF_JSON_FIELDS(HuaweiModelApi::HuaweiModelResult, trustSpaceList);
