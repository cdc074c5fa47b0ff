/*
 * Enters the lobby widget types in the type registry under text names, so they can be found by
 * name at run time. Some entries also publish a method by name, and some name a second type next
 * to the registered one. Everything happens in one function, which has to run before any of these
 * names is looked up.
 */
#include "ui/lobbykit/LobbyKitRegistration.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/lobbykit/BigPopupControl.h"
#include "ui/lobbykit/ContainerSubView.h"
#include "ui/lobbykit/ContainerTabItem.h"
#include "ui/lobbykit/LeagueButton.h"
#include "ui/lobbykit/LobbyBackShadeAnchors.h"
#include "ui/lobbykit/LobbyCustomAnchor.h"
#include "ui/lobbykit/LobbyDailyMissions.h"
#include "ui/lobbykit/LobbyGameModeTooltip.h"
#include "ui/lobbykit/LobbyGiudeButton.h"
#include "ui/lobbykit/LobbyRoomCharacter.h"
#include "ui/lobbykit/LobbyUserGameTip.h"
#include "ui/lobbykit/Lobby_Animation_Manager.h"
#include "ui/lobbykit/Lobby_Fade.h"
#include "ui/lobbykit/Lobby_Indicator.h"
#include "ui/lobbykit/Lobby_Loading.h"
#include "ui/lobbykit/Lobby_SkinName_Anim.h"
#include "ui/lobbykit/Lobby_WaitRoom_PotentialToolTip.h"
#include "ui/lobbykit/MatchingAnimaton.h"
#include "ui/lobbykit/OvikBigPopupTabButton.h"
#include "ui/lobbykit/OvikBroadcastTabButton.h"
#include "ui/lobbykit/RewardView.h"
#include "ui/lobbykit/TextView.h"
#include "ui/lobbykit/Top100Item.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace dw {

// The strings are the lookup keys, odd spellings included. Renaming a class does not change its
// key, and changing a key breaks whoever looks it up by the old text.
void RegisterLobbyWidgets() {
    pf::TypeRegistry::Register<ZuUIL_ExpiredTimeLabel>("ZuUIL_ExpiredTimeLabel");
    pf::TypeRegistry::Register<Top100Item>("Top100Item");
    pf::TypeRegistry::Register<LeagueButton>("LeagueButton");

    // The named routines and the click target reached by name.
    pf::TypeRegistry::Register<Lobby_Fade>("Lobby_Fade");
    // The method is given as a string and as a member pointer. The compiler checks the pointer,
    // but nothing here checks that callers use the same string.
    pf::TypeRegistry::Register<Lobby_Loading>("Lobby_Loading")
        .Method("DelayLoadingImg", &Lobby_Loading::DelayLoadingImg);
    // OnClick is the click target; the other two methods published in this group are the named
    // routines.
    pf::TypeRegistry::Register<Lobby_Indicator>("Lobby_Indicator").Method("OnClick", &Lobby_Indicator::OnClick);
    pf::TypeRegistry::Register<Lobby_Animation_Manager>("Lobby_Animation_Manager")
        .Method("KeyBlockSafety", &Lobby_Animation_Manager::KeyBlockSafety);
    pf::TypeRegistry::Register<Lobby_SkinName_Anim>("Lobby_SkinName_Anim");
    pf::TypeRegistry::Register<LobbyBackShadeAnchors>("LobbyBackShadeAnchors");
    pf::TypeRegistry::Register<LobbyCustomAnchor>("LobbyCustomAnchor");
    pf::TypeRegistry::Register<MatchingAnimaton>("MatchingAnimaton");

    // Tips, tooltips and small views.
    pf::TypeRegistry::Register<LobbyGameModeTootipEntry>("LobbyGameModeTootipEntry");
    pf::TypeRegistry::Register<LobbyGameModeTooltip>("LobbyGameModeTooltip");
    // The entry type is registered separately from the list that follows, so each can be found
    // under its own name.
    pf::TypeRegistry::Register<LobbyDailyMissionEntry>("LobbyDailyMissionEntry");
    pf::TypeRegistry::Register<LobbyDailyMissions>("LobbyDailyMissions");
    pf::TypeRegistry::Register<LobbyUserGameTip>("LobbyUserGameTip");
    pf::TypeRegistry::Register<LobbyGiudeButton>("LobbyGiudeButton");
    pf::TypeRegistry::Register<LobbyRoomCharacter>("LobbyRoomCharacter");
    pf::TypeRegistry::Register<Lobby_WaitRoom_PotentialToolTip>("Lobby_WaitRoom_PotentialToolTip");

    // The older panels: the big popup with its views, tab pages and tab buttons.
    BigPopupControl::RegisterPanelType("BigPopupControl").Method("OnClickClose", &BigPopupControl::OnClickClose);
    pf::TypeRegistry::Register<BigPopUpView>("BigPopUpView");
    // The second type argument ties TextView to BigPopUpView, which has its own entry just above.
    pf::TypeRegistry::Register<TextView, BigPopUpView>("TextView");
    pf::TypeRegistry::Register<ContainerSubView>("ContainerSubView");
    pf::TypeRegistry::Register<ContainerTabItem>("ContainerTabItem");
    // Both tab buttons are tied to OvikTabButton, which gets no entry of its own in this function.
    pf::TypeRegistry::Register<OvikBigPopupTabButton, OvikTabButton>("OvikBigPopupTabButton");
    pf::TypeRegistry::Register<OvikBroadcastTabButton, OvikTabButton>("OvikBroadcastTabButton");
    pf::TypeRegistry::Register<RewardView>("RewardView");
}

} // namespace dw
