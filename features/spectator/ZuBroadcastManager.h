#pragma once
// The directory of live broadcasts as the lobby holds it: the listed rooms,
// the player's streamer record and the player's own saved room.
#include <functional>
#include <optional>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/records/BroadcastRecords.h"

class ZuBroadcastManager : public ZuSingleton<ZuBroadcastManager> {
public:
    using BroadcastRoom = Duskwarden::Model::BroadcastRoom;
    using BroadcastInfo = Duskwarden::Model::BroadcastInfo;

    // Under the loading overlay, asks for the player's streamer record and
    // own room and stores both (a missing one becomes none). When the own
    // room has ended (its end is not after now), the player's rooms leave
    // the list. Then calls back; an error calls nothing.
    void LoadMyBroadcastRoom(std::function<void()> callback);
    // After the delay (at once for 0 or less), asks for every listed room and
    // keeps the reply's list (an empty or missing one empties the list), then
    // calls back; an error calls nothing.
    void RequestBroadcastListAll(float delaySeconds, std::function<void()> callback);

    // The player has a streamer record.
    bool IsStreamer() const { return streamerInfo_.has_value(); }
    // The list holds a room of the signed-in player.
    bool IsExistMyRoom() const;

    // --- the lobby's broadcast prompt ---
    // Registers (or re-registers) the room for the signed-in player. On
    // success the prompt may be offered again (broadcastAlarmOff cleared), a
    // box confirms an update when the player's room was listed and a
    // registration otherwise, and once the box is answered the list is asked
    // for again after 1 s; the callback runs when it has arrived. A refusal
    // is the request's own (logged, a box for a missing address) and calls
    // nothing.
    void CreateRoom(const BroadcastRoom& room, std::function<void()> callback);
    // Registers the saved own room again for two hours from now, loading it
    // first when none is saved; without a room nothing is sent.
    void CreateRoom();

    // --- the ready room of a broadcast ---
    // Set while the player creates or enters a broadcast's ready room; an
    // invitation that finds its room full then says the ready room is full.
    bool p_createReadyRoom = false;
    bool p_enterReadyRoom = false;
    bool IsReadyRoomProgress() const { return p_createReadyRoom || p_enterReadyRoom; }

    const std::optional<BroadcastRoom>& p_savedMyRoom() const { return savedMyRoom_; }
    const std::optional<BroadcastInfo>& p_streamerInfo() const { return streamerInfo_; }
    const std::vector<BroadcastRoom>& p_roomList() const { return roomList_; }

private:
    friend class ZuSingleton<ZuBroadcastManager>;
    ZuBroadcastManager() = default;
    void RemoveRoomsOf(std::int64_t userNum);

    std::optional<BroadcastInfo> streamerInfo_;
    std::optional<BroadcastRoom> savedMyRoom_;
    std::vector<BroadcastRoom> roomList_;
};
