#include "lobby/LobbyRegistration.h"

#include "core/app/EngineReset.h"
#include "lobby/LobbyHooks.h"
#include "lobby/registration/LobbyRegistrationParts.h"

dw::LobbyHooks& dw::LobbyHooks::Get() { return dw::ResetWithEngineInstance<LobbyHooks>(); }

void RegisterLobby() {
    RegisterLobbyStartUp();
    RegisterLobbyHome();
    RegisterLobbyOverlay();
    RegisterLobbyMatchingScreens();
    RegisterLobbyGameReady();
    RegisterLobbyWaiting();
    RegisterLobbyResearch();
    RegisterLobbyLoadout();
    RegisterLobbyPresets();
    RegisterLobbyModes();
    RegisterLobbyBoosters();
    RegisterLobbyStartingSets();
    RegisterLobbyTeamPrepare();
    RegisterLobbySideWidgets();
    RegisterLobbyNickname();
    RegisterLobbyPresetPopup();
}
