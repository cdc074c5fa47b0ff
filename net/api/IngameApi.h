#pragma once
// Matchmaking entry and private rooms. Only builders: the matchmaking socket,
// the battle connection and the network session manager run the requests.
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/records/BattleOptionParam.h"
#include "data/records/ModelRecords.h"

namespace Tolvane::Http {
class HttpRequest;
}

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

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // ---- builders (the started request): POSTs of the battle options, each
    // replying with an IngameRequestResult ----
    static RequestPtr RequestMatchingTeam(const Duskwarden::Model::BattleOptionParam& battleOptionParam);
    static RequestPtr RequestMatchingNormal(const Duskwarden::Model::BattleOptionParam& battleOptionParam);
    static RequestPtr RequestMatchingRank(const Duskwarden::Model::BattleOptionParam& battleOptionParam);
    // "/ingame/matchingInfo/" followed by the room key as one path segment.
    static RequestPtr RequestJoinMatchingTeam(const Duskwarden::Model::BattleOptionParam& battleOptionParam,
                                              std::string_view roomKey);
    static RequestPtr RequestCreatePrivateRoom(const Duskwarden::Model::BattleOptionParam& battleOptionParam,
                                               int playMode);
    static RequestPtr RequestJoinPrivateRoom(const Duskwarden::Model::BattleOptionParam& battleOptionParam,
                                             int playMode, std::string_view roomKey);
    // GET "/gameplay/check/{userNum}/{playMode}": IngameEnterableResult.
    static RequestPtr RequestEnterable(std::int64_t userNum, int playMode);
};
PF_JSON_FIELDS(IngameApi::IngameEnterableResult, isPossible);
PF_JSON_FIELDS(IngameApi::IngameRequestResult, isChatRestricted, ingameServerInfo);
