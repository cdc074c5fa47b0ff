#pragma once
// The device-model list of the publisher's trusted-space check.
#include <memory>
#include <string_view>
#include <vector>

#include "data/records/ModelRecords.h"

namespace Tolvane::Http {
class HttpRequest;
}

class HuaweiModelApi {
public:
    HuaweiModelApi() = delete;
    struct HuaweiModelResult {
        std::vector<Duskwarden::Model::HuaweiModelInfo> trustSpaceList;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // GET "/trustSpace": HuaweiModelResult.
    static RequestPtr GetHuaweiModel();

    // Whether one of the 51 built-in model texts contains `model` (the entry
    // contains the model, not the other way round; case-sensitive, so the
    // empty text is in every entry).
    static bool IsIncludedTrustSpaceModel(std::string_view model);
    // The built-in list, in its order (two entries appear twice).
    static const std::vector<std::string_view>& TrustSpaceModels();
};
PF_JSON_FIELDS(HuaweiModelApi::HuaweiModelResult, trustSpaceList);
