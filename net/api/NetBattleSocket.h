#pragma once
// What the battle connection is to the network layer and the start scene:
// the rejoin of a running battle on a socket the network manager made, the
// ping of the region servers, and the battle socket's end.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"

namespace pf {
class Component;
}

namespace dw {

class NetBattleSocket {
public:
    virtual ~NetBattleSocket() = default;
    // Ingame_Socket.StartRejoinRoom with the battle host and the chat
    // restriction, or JoinMatchedRoom with the user number, room key, battle
    // host and battle-seat key, on the battle socket component given (an
    // object without one is left alone); fromTitle marks a rejoin from the
    // start scene.
    virtual void StartRejoinRoom(pf::Component& socket, const std::string& battleHost, bool fromTitle,
                                 bool isChatRestricted) = 0;
    virtual void JoinMatchedRoom(pf::Component& socket, bool fromTitle, std::int64_t userNum,
                                 const std::string& roomKey, const std::string& battleHost,
                                 const std::string& battleSeatKey) = 0;
    // OvikPingChecker.PingAndRecord: pings each region server of the list.
    virtual void PingAndRecord(const std::vector<Duskwarden::Model::PingServerData>& servers) = 0;
    // Ingame_Socket.DestroySocket: destroys the battle socket when it exists.
    virtual void DestroyBattleSocket() = 0;
};

} // namespace dw
