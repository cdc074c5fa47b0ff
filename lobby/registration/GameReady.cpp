/*
 * Makes the game-ready screen known to the engine: the screen, its parts for the play modes, the
 * loadout panel and the panel's slots go into the type registry, and the screen's template gets
 * its builder. The function keeps no state of its own and tests no result.
 */
#include "core/ui/ZuUIManager.h"
#include "lobby/gameready/GameReadyTemplate.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_MultiPlay.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_SinglePlay.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_TeamRoom.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/loadout/ZuUIL_GameReady_Booster.h"
#include "lobby/loadout/ZuUIL_GameReady_Perk.h"
#include "lobby/loadout/ZuUIL_GameReady_Potential.h"
#include "lobby/loadout/ZuUIL_GameReady_StartingSet.h"
#include "lobby/loadout/ZuUIL_GameReady_SupplyBox.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterLobbyGameReady() {
    // The text beside each type is the name it is registered under, and here it repeats the class
    // name. Renaming a class does not change its text, so the two have to be edited together.
    pf::TypeRegistry::Register<ZuUIL_GameReady>("ZuUIL_GameReady");
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_MultiPlay>("ZuUIL_GameReadyPart_MultiPlay");
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE>("ZuUIL_GameReadyPart_PvE");
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_SinglePlay>("ZuUIL_GameReadyPart_SinglePlay");
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_TeamRoom>("ZuUIL_GameReadyPart_TeamRoom");
    pf::TypeRegistry::Register<ZuUIL_GameReadySetting>("ZuUIL_GameReadySetting");
    // The panel adds its slots itself; registered, they can be copied, as the
    // research tutorial copies the perk slot and the whole screen.
    pf::TypeRegistry::Register<ZuUIL_GameReady_StartingSet>("ZuUIL_GameReady_StartingSet");
    pf::TypeRegistry::Register<ZuUIL_GameReady_Perk>("ZuUIL_GameReady_Perk");
    pf::TypeRegistry::Register<ZuUIL_GameReady_Potential>("ZuUIL_GameReady_Potential");
    pf::TypeRegistry::Register<ZuUIL_GameReady_Booster>("ZuUIL_GameReady_Booster");
    pf::TypeRegistry::Register<ZuUIL_GameReady_SupplyBox>("ZuUIL_GameReady_SupplyBox");
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE_TicketBoard>("ZuUIL_GameReadyPart_PvE_TicketBoard");
    // The builder is a free function and not a static method of the screen as with the popups. The
    // screen passes TemplateRoot::UI, as UIL_Lobby and UIL_LobbyGlobalUI do, while the popup and
    // row templates leave that argument out.
    pf::RegisterTemplate("UIL_GameReady", BuildGameReadyTemplate, pf::TemplateRoot::UI);
}
