#pragma once
// The mini league: the player's current group, joining a group and taking
// the reward of a finished one. The wrappers change no player state: the
// lobby reads the current league, the mock-test screen joins and takes the
// reward.
#include <functional>
#include <memory>
#include <optional>

#include "data/records/Goods.h"
#include "data/records/ModelRecords.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class MiniLeagueApi {
public:
    MiniLeagueApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using Callback = std::function<void(const T&)>;

    struct GetCurrentLeagueResult {
        Duskwarden::Model::MiniLeague miniLeague;
    };
    struct JoinResult {
        Duskwarden::Model::MiniLeague miniLeague;
    };
    struct TakeRewardResult {
        Duskwarden::Model::MiniLeague miniLeague;
        // Absent when the group earned nothing.
        std::optional<Duskwarden::Model::Goods> reward;
    };

    // GET "/miniLeague/current": GetCurrentLeagueResult.
    static RequestPtr GetCurrentLeague();
    // GET "/miniLeague/join": JoinResult.
    static RequestPtr Join();
    // GET "/miniLeague/reward": TakeRewardResult.
    static RequestPtr TakeReward();

    // Each with the loading overlay; an error is logged and calls nothing.
    static void RequestCurrentLeague(Callback<GetCurrentLeagueResult> callback);
    static void RequestJoinGroup(Callback<JoinResult> callback);
    static void RequestTakeReward(Callback<TakeRewardResult> callback);
};
PF_JSON_FIELDS(MiniLeagueApi::GetCurrentLeagueResult, miniLeague);
PF_JSON_FIELDS(MiniLeagueApi::JoinResult, miniLeague);
PF_JSON_FIELDS(MiniLeagueApi::TakeRewardResult, miniLeague, reward);
