#pragma once
// What the lobby's waiting room is to the battle facade's room actions: the
// screen a room reply fills (owner or observer, members, room code, chat
// block) and whose start buttons the facade switches. The lobby plays it; a
// battle test may leave it unset, and the room's steps are then skipped.
#include <cstdint>
#include <string>

namespace Duskwarden::Model {
struct BaseRoomResult;
} // namespace Duskwarden::Model

namespace dw {

class BattleWaitingRoom {
public:
    virtual ~BattleWaitingRoom() = default;
    virtual void SetBlockChat(bool blocked) = 0;
    // Also shows the observer as the room's owner.
    virtual void SetObserver(bool hasObserver, const std::string& nick, std::int64_t userNum) = 0;
    virtual void SetOwner(bool isOwner, const std::string& nick, std::int64_t userNum) = 0;
    // The members, perks, titles and matching cards of the reply.
    virtual void SetUserList(const Duskwarden::Model::BaseRoomResult& room, int myTeamNumber) = 0;
    virtual void SetRoomCode(const std::string& roomKey) = 0;
    virtual void EnableMatchingStart(bool enable) = 0;
};

} // namespace dw
