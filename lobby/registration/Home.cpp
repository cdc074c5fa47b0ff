/*
 * Registers the home screen's types and template and installs LobbyCoreScreens as the
 * dw::CoreLobby role, through which other modules reach the home screen. The adapter holds no
 * pointer: its update calls look the screen up each time and do nothing while it is absent. The
 * two text calls need no screen.
 */
#include "lobby/registration/LobbyRegistrationParts.h"

#include <memory>
#include <string>

#include "core/app/CoreLobby.h"
#include "core/app/Roles.h"
#include "core/ui/ZuUIManager.h"
#include "lobby/gameready/NormalMatchingModeExt.h"
#include "lobby/shell/ZuUIL_DeadMark.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "lobby/shell/ZuUIL_LobbyCharacter.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The home screen while the lobby scene has it; none otherwise.
ZuUIL_Lobby* Home() { return ZuUIManager::Instance().p_lobbyUI(); }

// The home screen's event popups and the normal-match modes' texts as the
// modules below the lobby ask for them.
class LobbyCoreScreens final : public dw::CoreLobby {
public:
    void UpdateEventPopup() override {
        if (ZuUIL_Lobby* home = Home()) home->UpdateEventPopup();
    }
    void UpdateEnterCharacter() override {
        // The home screen can be there without its character view, so both are tested.
        if (ZuUIL_Lobby* home = Home())
            if (ZuUIL_LobbyCharacter* character = home->p_lobbyCharacter()) character->UpdateEnterCharacter();
    }
    // The mode arrives as a plain int and the cast checks no range, so callers have to pass a
    // value of NormalMatchingMode.
    std::string NormalModeDesc(int mode) const override {
        return NormalMatchingModeExt::GetModeDesc(static_cast<Duskwarden::Model::NormalMatchingMode>(mode));
    }
    std::string NormalLeagueDesc(int mode) const override {
        return NormalMatchingModeExt::GetLeagueDesc(static_cast<Duskwarden::Model::NormalMatchingMode>(mode));
    }
};

} // namespace

void RegisterLobbyHome() {
    pf::TypeRegistry::Register<ZuUIL_Lobby>("ZuUIL_Lobby");
    pf::TypeRegistry::Register<ZuUIL_LobbyCharacter>("ZuUIL_LobbyCharacter");
    pf::TypeRegistry::Register<ZuUIL_LobbyBackground>("ZuUIL_LobbyBackground");
    pf::TypeRegistry::Register<ZuUIL_DeadMark>("ZuUIL_DeadMark");
    pf::RegisterTemplate(
        "UIL_Lobby",
        [](pf::SceneObject& root) {
            // The children are built before the component is added, so that a lookup by the
            // component finds them in place.
            ZuUIL_Lobby::BuildTemplate(root);
            root.AddComponent<ZuUIL_Lobby>();
        },
        pf::TemplateRoot::UI);

    // The unique_ptr gives the role ownership of the adapter.
    dw::SetRole<dw::CoreLobby>(std::make_unique<LobbyCoreScreens>());
}
