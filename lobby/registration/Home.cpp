#include "lobby/registration/LobbyRegistrationParts.h"

#include "core/Hooks.h"
#include "core/ui/ZuUIManager.h"
#include "lobby/shell/ZuUIL_DeadMark.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "lobby/shell/ZuUIL_LobbyCharacter.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The home screen while the lobby scene has it; none otherwise.
ZuUIL_Lobby* Home() { return ZuUIManager::Instance().p_lobbyUI(); }

} // namespace

void RegisterLobbyHome() {
    pf::TypeRegistry::Register<ZuUIL_Lobby>("ZuUIL_Lobby");
    pf::TypeRegistry::Register<ZuUIL_LobbyCharacter>("ZuUIL_LobbyCharacter");
    pf::TypeRegistry::Register<ZuUIL_LobbyBackground>("ZuUIL_LobbyBackground");
    pf::TypeRegistry::Register<ZuUIL_DeadMark>("ZuUIL_DeadMark");
    pf::RegisterTemplate(
        "UIL_Lobby",
        [](pf::SceneObject& root) {
            ZuUIL_Lobby::BuildTemplate(root);
            root.AddComponent<ZuUIL_Lobby>();
        },
        pf::TemplateRoot::UI);

    dw::CoreHooks::Get().lobbyUpdateEventPopup = [] {
        if (ZuUIL_Lobby* home = Home()) home->UpdateEventPopup();
    };
}
