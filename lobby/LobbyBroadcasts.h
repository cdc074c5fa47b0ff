#pragma once
// What the broadcast manager is to the lobby: the player's own broadcast
// room and the broadcast list. The application plays it; without a player
// the lobby shows no broadcast.
#include <functional>
#include <optional>

#include "platform/lib/DateTime.h"

namespace dw {

class LobbyBroadcasts {
public:
    virtual ~LobbyBroadcasts() = default;
    // ZuBroadcastManager.LoadMyBroadcastRoom(callback) and
    // RequestBroadcastListAll(delay, callback): each callback runs only after
    // a reply without error.
    virtual void LoadMyBroadcastRoom(std::function<void()> callback) = 0;
    virtual void RequestBroadcastListAll(float delaySeconds, std::function<void()> callback) = 0;
    // ZuBroadcastManager.IsStreamer, IsExistMyRoom, p_savedMyRoom.startDtm
    // (none without a saved room) and CreateRoom.
    virtual bool IsStreamer() = 0;
    virtual bool IsExistMyRoom() = 0;
    virtual std::optional<pf::DateTime> SavedMyRoomStartDtm() = 0;
    virtual void CreateRoom() = 0;
};

} // namespace dw
