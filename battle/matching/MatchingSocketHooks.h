#pragma once
// What the matchmaking socket reaches above the battle connection: the
// lobby's screens (the matching strip, the game-ready screen's team room tab,
// the chat widgets, the tournament views) and the tournament manager. Each
// module fills its slots in its registration function; an empty slot is a
// screen that is not there: its step is skipped, a question answers "no".
// The slots return to empty at every engine static reset.
//
// The matching strip's IsWaiting and OnSuccessMatching are the slots of
// dw::IngameSocketHooks (matchingStripWaiting, matchingStripSuccess).
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace dw {

// What the tournament entry request carries of the tournament screens.
struct TournamentEntryChoice {
    std::int32_t selectedMode = 0;         // ZuTournamentManager.p_selectedMode
    std::int32_t selectedLeagueBorder = 0; // ZuTournamentManager.p_selectedLeagueBorder (a LeagueBorder)
    std::int32_t stage = 0;                // ZuTournamentManager.summary.stage
};

struct MatchingSocketHooks {
    // --- The global message box (ZuUIG_BoxBase, ui) ---
    // Close: the open box goes.
    std::function<void()> closeMessageBox;

    // --- The lobby's matching strip (ZuUIL_MatchingUI) ---
    // Show, then OnStartWaiting(playMode).
    std::function<void(std::int32_t playMode)> matchingStripStartWaiting;
    // isWaiting = waiting, and playMode = playMode when waiting.
    std::function<void(bool waiting, std::int32_t playMode)> matchingStripSetWaiting;
    // CancelMatch (which leaves the queue through ExitMatching).
    std::function<void()> matchingStripCancel;

    // --- The game-ready screen's team room tab (ZuUIL_GameReadyPart_TeamRoom) ---
    // The tab is shown and is being left (p_isExit).
    std::function<bool()> teamRoomTabLeaving;
    // UpdateData.
    std::function<void()> teamRoomTabUpdate;

    // --- The chat widgets (ZuUIL_Chat.UpdateChat) ---
    // The team room tab's chat, and the lobby screen's team chat.
    std::function<void(const std::deque<std::string>& lines)> teamRoomChat;
    std::function<void(const std::deque<std::string>& lines)> lobbyTeamChat;

    // --- The lobby screen (ZuUIL_Lobby) ---
    // tournamentInfo.UpdateTournamentInfo(count, reward).
    std::function<void(std::int32_t count, std::int64_t reward)> lobbyTournamentInfo;
    // UpdateTournament: the tournament button.
    std::function<void()> lobbyUpdateTournament;

    // --- The tournament manager (ZuTournamentManager, features_events) ---
    // The selected mode, league border and the summary's stage; none: no
    // tournament is chosen, and the entry carries zeros.
    std::function<std::optional<TournamentEntryChoice>()> tournamentEntryChoice;

    static MatchingSocketHooks& Get();
};

} // namespace dw
