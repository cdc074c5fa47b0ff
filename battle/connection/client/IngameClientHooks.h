#pragma once
// What the battle client calls in the modules above it (the battle session,
// the spectator view, the tutorial) and in parts of this module that are not
// built yet (the notification pump and its receivers, the reconnect). Each
// slot is filled by the registration function of the module that answers; an
// empty slot skips the call.
#include <cstdint>
#include <functional>
#include <string>

class IngameClient;
struct WebSocketMessage;

namespace dw {

struct IngameClientHooks {
    // --- Battle session (battle_session) ---
    // Ingame.inst exists: IngameEventManager.MakeActionLog(LOG, text).
    std::function<void(const std::string& text)> sessionActionLog;
    // IngameUIManager.OpenLoading / CloseLoading, in the battle scene.
    std::function<void(bool open)> battleLoading;
    // SpectatorUIManager.OpenLoading / CloseLoading, in the spectator scene
    // (the spectator view).
    std::function<void(bool open)> spectatorLoading;

    // --- Tutorial (tutorial) ---
    // ZuTutorialManager.isTutorial.
    std::function<bool()> tutorialRunning;
    // The name of a ZuE_TUTORIAL_CODE value; empty for none.
    std::function<std::string(int code)> tutorialCodeName;

    // --- Notification receivers (battle_connection) ---
    // Ingame_Socket.EndSocketMessage: one queued notification delivered at
    // once as the socket is released.
    std::function<void(IngameClient& client, const WebSocketMessage& message)> endSocketMessage;
    // Attaches the solo receiver and starts its pump when the facade has no
    // live receiver.
    std::function<void(IngameClient& client)> checkAndAddNotiSocket;

    // --- Connection watch and reconnect (battle_connection) ---
    // IngameClient.Reconnect: a reconnect attempt.
    std::function<void(IngameClient& client)> reconnect;

    static IngameClientHooks& Get();
};

} // namespace dw
