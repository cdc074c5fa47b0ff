#pragma once
// Live-broadcast rooms.
#include <vector>

#include "data/records/ModelRecords.h"

class BroadcastApi {
public:
    BroadcastApi() = delete;
    struct BroadcastResult {
        Duskwarden::Model::BroadcastRoom broadcastRoom;
        std::vector<Duskwarden::Model::BroadcastRoom> broadcastRoomList;
        Duskwarden::Model::BroadcastInfo broadcastInfo;
    };
};
PF_JSON_FIELDS(BroadcastApi::BroadcastResult, broadcastRoom, broadcastRoomList, broadcastInfo);
