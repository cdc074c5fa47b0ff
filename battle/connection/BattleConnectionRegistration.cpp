#include "battle/connection/BattleConnectionRegistration.h"

#include "battle/connection/Ingame_Socket.h"
#include "core/Hooks.h"
#include "platform/engine/TypeRegistry.h"

void RegisterBattleConnection() {
    pf::TypeRegistry::Register<Ingame_Socket>("Ingame_Socket");
    dw::CoreHooks::Get().destroyBattleSocket = [](float delay) {
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->DestroySocket(delay);
    };
}
