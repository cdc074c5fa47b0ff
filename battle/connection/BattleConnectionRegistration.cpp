/*
 * Registers the Ingame_Socket component type and fills the core's hooks with lambdas that forward
 * to the live socket. Each looks the instance up when called, so registration may come before a
 * socket exists and the hooks outlast it.
 */
#include "battle/connection/BattleConnectionRegistration.h"

#include <utility>

#include "battle/connection/Ingame_Socket.h"
#include "core/Hooks.h"
#include "platform/engine/TypeRegistry.h"

void RegisterBattleConnection() {
    pf::TypeRegistry::Register<Ingame_Socket>("Ingame_Socket");
    dw::CoreHooks::Get().destroyBattleSocket = [](float delay) {
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->DestroySocket(delay);
    };

    // --- BackKeyControl ---
    dw::CoreHooks& core = dw::CoreHooks::Get();
    // No socket counts as not reconnecting.
    core.battleSocketReconnecting = [] {
        Ingame_Socket* socket = Ingame_Socket::instance();
        return socket && socket->isReconnecting();
    };
    // The dead reason does not travel: the game-exit request has no body.
    core.exitObserver = [](int /*deadReasonType*/, Callback onExited) {
        // Without a socket onExited does not run.
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->ExitObserver(std::move(onExited));
    };
    core.leftRoom = [](bool isWaitRoom) {
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->LeftRoom(isWaitRoom);
    };
}
