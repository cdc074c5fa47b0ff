#pragma once
// Open custom rooms.
#include <vector>

#include "data/records/ModelRecords.h"

class ReadyRoomApi {
public:
    ReadyRoomApi() = delete;
    struct ReadyRoomResult {
        std::vector<Duskwarden::Model::BroadcastReadyRoom> openRoomList;
    };
};
PF_JSON_FIELDS(ReadyRoomApi::ReadyRoomResult, openRoomList);
