#pragma once
// Open custom rooms.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/records/BattleOptionParam.h"
#include "data/records/BroadcastRecords.h"
#include "data/records/ModelRecords.h"
#include "net/api/IngameApi.h"

namespace Tolvane::Http {
class HttpRequest;
}

class ReadyRoomApi {
public:
    ReadyRoomApi() = delete;
    struct ReadyRoomResult {
        std::vector<Duskwarden::Model::BroadcastReadyRoom> openRoomList;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using ResultCallback = std::function<void(const T&)>;

    // ---- builders (the started request; the reply record beside each) ----
    static RequestPtr RequestAllReadyRoom(); // ReadyRoomResult
    // POST "/ingame/createOpen/{playMode}": IngameApi::IngameRequestResult
    static RequestPtr RequestCreateReadyRoom(const Duskwarden::Model::BattleOptionParam& battleOptionParam,
                                             int playMode);
    // POST "/ingame/joinOpen/{playMode}/{roomKey}/{pass}": IngameApi::IngameRequestResult.
    // The server takes the room password in the path; it goes as one escaped
    // segment, and the request log shows it and the room key as "***"
    // (ApiConstants::LoggableUrl).
    static RequestPtr RequestJoinReadyRoom(const Duskwarden::Model::BattleOptionParam& battleOptionParam, int playMode,
                                           std::string_view roomKey, std::string_view pass);

    // ---- wrappers (net/api/EndpointApi.h) ----
    static void RequestAllReadyRoom(ResultCallback<ReadyRoomResult> resCallback);
    // The overlay is hidden only on an error, which also shows a box with the
    // error's message, titled with the text of "실패" (type ERROR_OK). On
    // success the overlay stays up for the caller (or its 10 s close time).
    static void RequestCreateReadyRoom(const Duskwarden::Model::BattleOptionParam& param, int playMode,
                                       ResultCallback<IngameApi::IngameRequestResult> resCallback);
    // As RequestCreateReadyRoom.
    static void RequestJoinReadyRoom(const Duskwarden::Model::BattleOptionParam& param, int playMode,
                                     std::string_view roomKey, std::string_view pass,
                                     ResultCallback<IngameApi::IngameRequestResult> resCallback);
};
PF_JSON_FIELDS(ReadyRoomApi::ReadyRoomResult, openRoomList);
