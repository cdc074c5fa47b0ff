#pragma once
// What the lobby reaches in the modules above it or beside it that it does
// not link (the season pass, quests, collections, broadcasts, votes and the
// tournament, the codex, the expedition tables, the story mode, the
// platform bridges). Each module fills its slots in its registration
// function; an empty slot is a part that is not there: its step is skipped, a
// question answers "no", 0 or none. The slots return to empty at every engine
// static reset.
//
// Name each slot after its target, lowerCamel "<class><Method>", with a
// comment naming the real operation.
#include <cstdint>
#include <functional>
#include <string>

namespace dw {

struct LobbyHooks {
    // --- Start-up: the neighbours' managers ---

    // --- The home screen, the character and the background ---

    // --- The overlay, the navigation bar and the matching overlay ---
    // ZuSkinCollectionManager.GetSkinCollectionReward: a skin collection is
    // complete and not yet rewarded (the menu's collection dot).
    std::function<bool()> skinCollectionManagerGetSkinCollectionReward;
    // ZuLobbyQuestManager.IsExistGemEvent: a gem event runs.
    std::function<bool()> lobbyQuestManagerIsExistGemEvent;
    // ZuVoteManager.IsShowVoteView: now lies within the vote.
    std::function<bool()> voteManagerIsShowVoteView;
    // ZuTournamentManager.GetRemainTimeToString_For_EnterDeadLine(flag): the
    // time left until the tournament's entry deadline, as text.
    std::function<std::string(bool)> tournamentManagerGetRemainTimeToString_For_EnterDeadLine;

    // --- The game-ready screen ---

    // --- The waiting room and its cards ---

    static LobbyHooks& Get();
};

} // namespace dw
