/*
 * Passes the battle's calls on three of its roles to std::function members that a test may set,
 * change or leave empty at any time. Every method checks its member first, because calling an
 * empty std::function throws std::bad_function_call, and then hands its arguments on unchanged.
 * The doubles keep no state of their own, so a query answers whatever its function returns at that
 * moment. ScopedRole puts a double in place as the role; the double has to be declared before it,
 * so that it is destroyed after it.
 */
#pragma once
// Doubles of what the lobby and the tutorial play for the battle (the waiting
// room, the matching strip, the tutorial's state), for the battle's tests
// that build neither: each method runs what the test gave it, and answers
// "no", NONE or 0 when it was given nothing. Set one with
// dw::SetRole<dw::BattleWaitingRoom>(&double) after the engine is made.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/facade/BattleTutorial.h"
#include "battle/facade/BattleWaitingRoom.h"
#include "battle/matching/BattleMatchingStrip.h"
#include "core/app/Roles.h"
#include "data/model/RoomResults.h"
#include "data/records/Character.h"

namespace dwtest {

class WaitingRoomDouble final : public dw::BattleWaitingRoom {
public:
    // The left side tests whether a function was set and the right side runs it, so an unset one
    // answers false without being called.
    bool Exists() const override { return exists && exists(); }
    bool ChatBlocked() const override { return chatBlocked && chatBlocked(); }
    void SetAvgLeague(int league) override {
        if (avgLeague) avgLeague(league);
    }
    // The user is passed by reference, so a test that wants to look at it after the call has to
    // copy it inside its function.
    void JoinUser(const Duskwarden::Model::ChangeCharacter& user) override {
        if (joinUser) joinUser(user);
    }
    void LeftUser(const Duskwarden::Model::ChangeCharacter& user) override {
        if (leftUser) leftUser(user);
    }
    void Chat(const std::string& nick, const std::string& message) override {
        if (chat) chat(nick, message);
    }
    // State::NONE stands in for a status no one set. SetStatus does not feed this answer: a test
    // that wants to read back what was set must link the two functions itself.
    State Status() const override { return status ? status() : State::NONE; }
    void SetStatus(State state) override {
        if (setStatus) setStatus(state);
    }
    void Leave() override {
        if (leave) leave();
    }
    void UpdateTeamPrivate(const std::vector<Duskwarden::Model::Character>& characters) override {
        if (updateTeamPrivate) updateTeamPrivate(characters);
    }
    void SetTeamPlayer(std::int64_t userNumber, int characterClass, int skinType, int potentialSkillId,
                       const std::vector<std::int32_t>& perkList) override {
        if (setTeamPlayer) setTeamPlayer(userNumber, characterClass, skinType, potentialSkillId, perkList);
    }
    void ReadyTeamPlayer(std::int64_t userNumber, bool isReady) override {
        if (readyTeamPlayer) readyTeamPlayer(userNumber, isReady);
    }
    void StartTeamGame() override {
        if (startTeamGame) startTeamGame();
    }
    void SetBlockChat(bool blocked) override {
        if (setBlockChat) setBlockChat(blocked);
    }
    void SetObserver(bool hasObserver, const std::string& nick, std::int64_t userNum) override {
        if (setObserver) setObserver(hasObserver, nick, userNum);
    }
    void SetOwner(bool isOwner, const std::string& nick, std::int64_t userNum) override {
        if (setOwner) setOwner(isOwner, nick, userNum);
    }
    void SetUserList(const Duskwarden::Model::BaseRoomResult& room, int myTeamNumber) override {
        if (setUserList) setUserList(room, myTeamNumber);
    }
    void SetRoomCode(const std::string& roomKey) override {
        if (setRoomCode) setRoomCode(roomKey);
    }
    void EnableMatchingStart(bool enable) override {
        if (enableMatchingStart) enableMatchingStart(enable);
    }

    // Public on purpose: a test assigns these directly, and may do so after the double has been
    // made the role.
    std::function<bool()> exists, chatBlocked;
    std::function<void(int)> avgLeague;
    std::function<void(const Duskwarden::Model::ChangeCharacter&)> joinUser, leftUser;
    std::function<void(const std::string&, const std::string&)> chat;
    std::function<State()> status;
    std::function<void(State)> setStatus;
    std::function<void()> leave, startTeamGame;
    std::function<void(const std::vector<Duskwarden::Model::Character>&)> updateTeamPrivate;
    // The three ints are the character class, the skin type and the potential skill, in that
    // order. The compiler cannot tell them apart, so a lambda that swaps them still builds.
    std::function<void(std::int64_t, int, int, int, const std::vector<std::int32_t>&)> setTeamPlayer;
    std::function<void(std::int64_t, bool)> readyTeamPlayer;
    std::function<void(bool)> setBlockChat, enableMatchingStart;
    // One signature serves both: the flag, the nick and the user number.
    std::function<void(bool, const std::string&, std::int64_t)> setObserver, setOwner;
    std::function<void(const Duskwarden::Model::BaseRoomResult&, int)> setUserList;
    std::function<void(const std::string&)> setRoomCode;
};

class MatchingStripDouble final : public dw::BattleMatchingStrip {
public:
    bool Exists() const override { return exists && exists(); }
    bool Waiting() const override { return waiting && waiting(); }
    void MatchFound() override {
        if (matchFound) matchFound();
    }
    void CancelMatch() override {
        if (cancelMatch) cancelMatch();
    }

    std::function<bool()> exists, waiting;
    std::function<void()> matchFound, cancelMatch;
};

class TutorialDouble final : public dw::BattleTutorial {
public:
    int Code() const override { return code ? code() : 0; }
    // The parameter named cleared hides the member of the same name in this method; here it is the
    // plain bool handed on to set.
    void Set(int value, bool cleared) override {
        if (set) set(value, cleared);
    }
    void SetTutorialStep(int step) override {
        if (setTutorialStep) setTutorialStep(step);
    }
    void ClearRunning() override {
        if (clearRunning) clearRunning();
    }
    // This one answers from the member called cleared, not from any value earlier passed to Set.
    bool IsIngameTutorialCleared() const override { return cleared && cleared(); }
    void ResetBattleTutorial() override {
        if (resetBattleTutorial) resetBattleTutorial();
    }
    void HideTutorialUI() override {
        if (hideTutorialUI) hideTutorialUI();
    }
    void ReleaseScenario() override {
        if (releaseScenario) releaseScenario();
    }

    std::function<int()> code;
    std::function<void(int, bool)> set;
    std::function<void(int)> setTutorialStep;
    std::function<bool()> cleared;
    std::function<void()> clearRunning, resetBattleTutorial, hideTutorialUI, releaseScenario;
};

// Plays role I with a double for a scope: set at once, none again when the
// scope ends, so nothing reaches the double once it is gone.
template <class I>
class ScopedRole {
public:
    // Keeps no reference of its own and owns nothing; the role simply points at the caller's
    // object.
    explicit ScopedRole(I& player) { dw::SetRole<I>(&player); }
    // The role is set to none, not back to what it was before. Two scopes for the same role
    // therefore do not nest: when the inner one ends, the outer double is no longer reached.
    ~ScopedRole() { dw::SetRole<I>(static_cast<I*>(nullptr)); }
    // A copy would clear the role when it was destroyed, while the first object was still in
    // scope.
    ScopedRole(const ScopedRole&) = delete;
    ScopedRole& operator=(const ScopedRole&) = delete;
};

} // namespace dwtest
