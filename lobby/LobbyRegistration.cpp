/*
 * Names the roles the lobby wants other modules to play, then runs the registration of each lobby
 * part. It also hands out the one shared hook table, which stands in for features that have no
 * role yet. Both are ways for the lobby to call modules it does not depend on directly.
 */
#include "lobby/LobbyRegistration.h"

#include "core/app/EngineReset.h"
#include "core/app/Roles.h"
#include "lobby/LobbyBroadcasts.h"
#include "lobby/LobbyCharacters.h"
#include "lobby/LobbyCodex.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyExpedition.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyItemCatalogue.h"
#include "lobby/LobbyPlatformServices.h"
#include "lobby/LobbyShop.h"
#include "lobby/LobbyShopScreens.h"
#include "lobby/LobbySocial.h"
#include "lobby/LobbyStories.h"
#include "lobby/LobbyTutorial.h"
#include "lobby/registration/LobbyRegistrationParts.h"

// A slot filled before an engine reset must be filled again after it. Callers test a slot first,
// since calling an empty std::function throws.
dw::LobbyHooks& dw::LobbyHooks::Get() { return dw::ResetWithEngineInstance<LobbyHooks>(); }

void RegisterLobby() {
    // What the modules above and beside the lobby play for it.
    dw::ExpectRole<dw::LobbyPlatformServices>("dw::LobbyPlatformServices");
    dw::ExpectRole<dw::LobbyTutorial>("dw::LobbyTutorial");
    dw::ExpectRole<dw::LobbyStories>("dw::LobbyStories");
    dw::ExpectRole<dw::LobbyShop>("dw::LobbyShop");
    dw::ExpectRole<dw::LobbyShopScreens>("dw::LobbyShopScreens");
    dw::ExpectRole<dw::LobbySocial>("dw::LobbySocial");
    dw::ExpectRole<dw::LobbyCharacters>("dw::LobbyCharacters");
    dw::ExpectRole<dw::LobbyCodex>("dw::LobbyCodex");
    dw::ExpectRole<dw::LobbyItemCatalogue>("dw::LobbyItemCatalogue");
    dw::ExpectRole<dw::LobbyBroadcasts>("dw::LobbyBroadcasts");
    dw::ExpectRole<dw::LobbyExpedition>("dw::LobbyExpedition");
    dw::ExpectRole<dw::LobbyEvents>("dw::LobbyEvents");
    // The part functions come from LobbyRegistrationParts.h; a part declared there registers
    // nothing until it is also called here.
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
