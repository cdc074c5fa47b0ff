#pragma once
// What the lobby's waiting room is to the battle socket: the room a join
// record, a room reply, the room's chat, a member joining or leaving and the
// private team room's picks change while the lobby shows it, and whose start
// buttons the socket switches. The lobby plays it; every call does nothing
// while the lobby shows no waiting room.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"

namespace Duskwarden::Model {
struct BaseRoomResult;
struct ChangeCharacter;
struct Character;
} // namespace Duskwarden::Model

namespace dw {

class BattleWaitingRoom {
public:
    using State = IGameWaitingScreen::ZuE_STATE;

    virtual ~BattleWaitingRoom() = default;

    // The lobby shows a waiting room.
    virtual bool Exists() const = 0;
    // The room's chat is blocked: the match starts with the chat restricted.
    virtual bool ChatBlocked() const = 0;
    virtual void SetBlockChat(bool blocked) = 0;
    // The room's members' average league (a League value).
    virtual void SetAvgLeague(int league) = 0;
    // A member joins or leaves; the team part covers its list first.
    virtual void JoinUser(const Duskwarden::Model::ChangeCharacter& user) = 0;
    virtual void LeftUser(const Duskwarden::Model::ChangeCharacter& user) = 0;
    virtual void Chat(const std::string& nick, const std::string& message) = 0;
    // The room's state; NONE without a room.
    virtual State Status() const = 0;
    virtual void SetStatus(State status) = 0;
    // The room is left as its exit button leaves it.
    virtual void Leave() = 0;

    // What a room reply fills: the observer (also shown as the room's owner),
    // the owner, the members with their perks, titles and matching cards, and
    // the room code; and whether the matching start button is live.
    virtual void SetObserver(bool hasObserver, const std::string& nick, std::int64_t userNum) = 0;
    virtual void SetOwner(bool isOwner, const std::string& nick, std::int64_t userNum) = 0;
    virtual void SetUserList(const Duskwarden::Model::BaseRoomResult& room, int myTeamNumber) = 0;
    virtual void SetRoomCode(const std::string& roomKey) = 0;
    virtual void EnableMatchingStart(bool enable) = 0;

    // The private team room: the members' characters, one member's pick and
    // readiness, and the start once all are ready.
    virtual void UpdateTeamPrivate(const std::vector<Duskwarden::Model::Character>& characters) = 0;
    virtual void SetTeamPlayer(std::int64_t userNumber, int characterClass, int skinType, int potentialSkillId,
                               const std::vector<std::int32_t>& perkList) = 0;
    virtual void ReadyTeamPlayer(std::int64_t userNumber, bool isReady) = 0;
    virtual void StartTeamGame() = 0;
};

} // namespace dw
