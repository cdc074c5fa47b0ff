#pragma once
// What the battle's two sockets (battle) are to the core: the network
// manager makes them and asks for the battle options, the scene change and
// the back key reach the battle socket. Without a player there is no socket:
// nothing is made, every question answers false or none and every call does
// nothing.
#include <memory>

#include "core/app/Callbacks.h"

namespace pf {
class Component;
class SceneObject;
} // namespace pf
namespace Duskwarden::Model {
struct BattleOptionParam; // the battle options record (data/records/BattleOptionParam.h)
} // namespace Duskwarden::Model

namespace dw {

class CoreBattleSockets {
public:
    virtual ~CoreBattleSockets() = default;
    // The matchmaking socket: MatchingSocket.Instance (none when there is
    // no live one), and a new MatchingSocket component added to the object.
    virtual pf::Component* LiveMatchingSocket() = 0;
    virtual pf::Component* AddMatchingSocket(pf::SceneObject& object) = 0;
    // MatchingSocket.Instance.p_startTeamMatching; false without a socket.
    virtual bool TeamMatchingStarted() const = 0;
    // The battle socket component (Ingame_Socket) on an instance of the
    // "Ingame_Socket" template; none when it carries none.
    virtual pf::Component* BattleSocketOf(pf::SceneObject& object) = 0;
    // GetBattleOption's record, built from the player's choices, the ping
    // checker's locations and the build's server location.
    virtual std::shared_ptr<Duskwarden::Model::BattleOptionParam> BattleOption() = 0;
    // The battle socket (Ingame_Socket.instance), when one exists: destroyed
    // after `delay` seconds; whether it reconnects; ExitObserver with the
    // dead reason's type (the DeadReasonResult type, Observer 99), whose
    // callback runs only on success; LeftRoom.
    virtual void DestroyBattleSocket(float delay) = 0;
    virtual bool BattleSocketReconnecting() const = 0;
    virtual void ExitObserver(int deadReasonType, Callback onExited) = 0;
    virtual void LeftRoom(bool isWaitRoom) = 0;
};

} // namespace dw
