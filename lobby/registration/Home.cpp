#include "lobby/registration/LobbyRegistrationParts.h"

#include "lobby/shell/ZuUIL_DeadMark.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "lobby/shell/ZuUIL_LobbyCharacter.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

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
}
