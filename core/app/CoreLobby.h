#pragma once
// What the lobby (lobby) is to the modules below it: the home screen's
// pending event popups, asked for at the login-time checks, its character
// drawn again, and the texts of
// the normal-match modes the lobby kit's tooltip shows. Without a player no
// popup shows and the texts are empty.
#include <string>

namespace dw {

class CoreLobby {
public:
    virtual ~CoreLobby() = default;
    // ZuUIL_Lobby.UpdateEventPopup: the home screen, while the lobby scene
    // has it, shows its pending event popups.
    virtual void UpdateEventPopup() = 0;
    // ZuUIL_LobbyCharacter.UpdateEnterCharacter: the home screen, while the
    // lobby scene has it, draws its character again (after a display
    // setting changed how it is drawn).
    virtual void UpdateEnterCharacter() = 0;
    // NormalMatchingModeExt.GetModeDesc and GetLeagueDesc of a
    // NormalMatchingMode value: localized texts, empty for other values.
    virtual std::string NormalModeDesc(int normalMatchingMode) const = 0;
    virtual std::string NormalLeagueDesc(int normalMatchingMode) const = 0;
};

} // namespace dw
