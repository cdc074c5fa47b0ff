#pragma once
// The list of device models whose screens have a display cutout.
#include <memory>
#include <vector>

#include "data/records/ServiceRecords.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class DisplayCutoutApi {
public:
    DisplayCutoutApi() = delete;

    struct DisplayCutoutResult {
        std::vector<Duskwarden::Model::DisplayCutoutInfo> cutoutList;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // GET "/displayCutout", already sent: DisplayCutoutResult.
    static RequestPtr GetDisplayCutout();
};
PF_JSON_FIELDS(DisplayCutoutApi::DisplayCutoutResult, cutoutList);
