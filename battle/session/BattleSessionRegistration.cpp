#include "battle/session/BattleSessionRegistration.h"

#include "battle/session/Ingame.h"
#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// PlayModeExtension.IsTeamMode: TEAM 40 and TEAM_PRIVATE 41.
bool IsTeamMode(int mode) {
    using Duskwarden::Model::PlayMode;
    return mode == static_cast<int>(PlayMode::TEAM) || mode == static_cast<int>(PlayMode::TEAM_PRIVATE);
}

} // namespace

void RegisterBattleSession() {
    pf::TypeRegistry::Register<Ingame>("Ingame");
    dw::CoreHooks::Get().destroyIngameSession = [] {
        if (Ingame::inst()) Ingame::Destroy();
    };

    // --- ZuUIS_StartSceneUI: the first tutorial's session ---
    dw::CoreHooks::Get().initScenarioSession = [] { Ingame::InitScenario(); };

    // --- BackKeyControl ---
    dw::CoreHooks::Get().battleTeamMode = [] {
        Ingame* session = Ingame::inst();
        return session && IsTeamMode(session->game.mode);
    };
}
