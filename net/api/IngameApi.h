#pragma once
// Matchmaking entry and private rooms.
#include "data/records/ModelRecords.h"

class IngameApi {
public:
    IngameApi() = delete;
    struct IngameEnterableResult {
        bool isPossible = false;
    };
    struct IngameRequestResult {
        bool isChatRestricted = false;
        Duskwarden::Model::IngameServerInfo ingameServerInfo;
    };
};
PF_JSON_FIELDS(IngameApi::IngameEnterableResult, isPossible);
PF_JSON_FIELDS(IngameApi::IngameRequestResult, isChatRestricted, ingameServerInfo);
