#pragma once
// Live-broadcast rooms.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/records/BroadcastRecords.h"
#include "data/records/ModelRecords.h"

namespace Tolvane::Http {
class HttpRequest;
}

class BroadcastApi {
public:
    BroadcastApi() = delete;
    struct BroadcastResult {
        // None when the reply carries no own room or no streamer record.
        std::optional<Duskwarden::Model::BroadcastRoom> broadcastRoom;
        std::vector<Duskwarden::Model::BroadcastRoom> broadcastRoomList;
        std::optional<Duskwarden::Model::BroadcastInfo> broadcastInfo;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using ResultCallback = std::function<void(const T&)>;

    // ---- builders (the started request; each reply is a BroadcastResult) ----
    static RequestPtr allLiveRoom();
    static RequestPtr streamerLiveRoom(std::int64_t userNum);
    static RequestPtr RequestCreateLiveRoom(std::int64_t userNum,
                                            const Duskwarden::Model::BroadcastRoom& broadcastRoom);
    static RequestPtr RequestDestroyLiveRoom(std::int64_t userNum);

    // ---- wrappers (net/api/EndpointApi.h); "own" is the signed-in user ----
    static void RequestAllLiveRoom(ResultCallback<BroadcastResult> resCallback);
    static void RequestStreamerLiveRoom(ResultCallback<BroadcastResult> resCallback);
    // An error with the code 9351 also shows the box
    // "VOZU_YVLive_BCSetting_Popup_Rejected_URL2" (type OK).
    static void RequestCreateLiveRoom(const Duskwarden::Model::BroadcastRoom& room,
                                      ResultCallback<BroadcastResult> resCallback);
    // An error with the code 9350 also shows the box "방이 존재하지 않습니다." (type ERROR_OK).
    static void RequestDestroyLiveRoom(ResultCallback<BroadcastResult> resCallback);
};
PF_JSON_FIELDS(BroadcastApi::BroadcastResult, broadcastRoom, broadcastRoomList, broadcastInfo);
