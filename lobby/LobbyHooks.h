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

    // --- The game-ready screen ---

    // --- The waiting room and its cards ---
    // ZuBroadcastManager.IsReadyRoomProgress: a broadcast ready room is being
    // created or entered; IsBindRoomPrize: the bound room carries prizes;
    // p_bindJoinReadyRoom.title; and the clear of both
    // (p_bindJoinReadyRoom = none, IsReadyRoomProgress = false).
    std::function<bool()> broadcastIsReadyRoomProgress;
    std::function<bool()> broadcastIsBindRoomPrize;
    std::function<std::string()> broadcastReadyRoomTitle;
    std::function<void()> broadcastClearReadyRoom;

    static LobbyHooks& Get();
};

} // namespace dw
