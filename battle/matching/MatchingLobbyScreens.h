#pragma once
// What the lobby's matching screens are to the matchmaking socket: the
// matching strip, the game-ready screen's team room tab, the chat widgets and
// the lobby screen's tournament views. The lobby's registration sets the
// player; without one each step is skipped and the team room tab is not
// being left.
#include <cstdint>
#include <deque>
#include <string>

namespace dw {

class MatchingLobbyScreens {
public:
    virtual ~MatchingLobbyScreens() = default;

    // --- The matching strip ---
    // Shown, waiting for a game of playMode.
    virtual void StripStartWaiting(std::int32_t playMode) = 0;
    // Waiting or not; playMode counts only while waiting.
    virtual void StripSetWaiting(bool waiting, std::int32_t playMode) = 0;
    // Leaves the queue as the strip's cancel does.
    virtual void StripCancel() = 0;

    // --- The game-ready screen's team room tab ---
    // The tab is shown and being left.
    virtual bool TeamRoomTabLeaving() = 0;
    virtual void TeamRoomTabUpdate() = 0;

    // --- The chat widgets: the team room tab's, and the lobby screen's team chat ---
    virtual void TeamRoomChat(const std::deque<std::string>& lines) = 0;
    virtual void LobbyTeamChat(const std::deque<std::string>& lines) = 0;

    // --- The lobby screen's tournament views ---
    virtual void LobbyTournamentInfo(std::int32_t count, std::int64_t reward) = 0;
    // The tournament button.
    virtual void LobbyUpdateTournament() = 0;
};

} // namespace dw
