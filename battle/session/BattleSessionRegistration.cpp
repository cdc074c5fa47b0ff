#include "battle/session/BattleSessionRegistration.h"

#include "battle/session/Ingame.h"
#include "core/Hooks.h"
#include "platform/engine/TypeRegistry.h"

void RegisterBattleSession() {
    pf::TypeRegistry::Register<Ingame>("Ingame");
    dw::CoreHooks::Get().destroyIngameSession = [] {
        if (Ingame::inst()) Ingame::Destroy();
    };
}
