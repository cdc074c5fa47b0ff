#include "battle/session/BattleSessionRegistration.h"

#include "battle/session/Ingame.h"
#include "core/Hooks.h"
#include "data/records/ModelRecords.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// PlayModeExtension.IsTeamMode: TEAM 40 and TEAM_PRIVATE 41.
bool IsTeamMode(int mode) { return mode == Duskwarden::Model::PlayModeValues::TEAM || mode == 41; }

} // namespace

void RegisterBattleSession() {
    pf::TypeRegistry::Register<Ingame>("Ingame");
    dw::CoreHooks::Get().destroyIngameSession = [] {
        if (Ingame::inst()) Ingame::Destroy();
    };

    // --- BackKeyControl ---
    dw::CoreHooks::Get().battleTeamMode = [] {
        Ingame* session = Ingame::inst();
        return session && IsTeamMode(session->game.mode);
    };
}
