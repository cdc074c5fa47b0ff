#include "settings/SettingsRegistration.h"

#include "battle/session/hud/IngameHudHooks.h"
#include "settings/Ingame_StateMachine.h"

void RegisterSettings() {
    dw::IngameHudHooks::Get().ingameStateMachineInit = [] { Ingame_StateMachine::Instance().Init(); };
}
