#pragma once
// The lobby tutorials sit below the lobby and the collection and cannot see
// their screens' classes: the application, which links them all, plays the
// tutorials' role dw::TutorialLobbyScreens with the loaded screens.
#include <functional>

#include "tutorial/scripted/TutorialLobbyScreens.h"

namespace app {

class LobbyScreensForTutorials : public dw::TutorialLobbyScreens {
public:
    pf::SceneObject* PerkSetPart() override;
    int ListedPerkSetCount() override;
    bool ListPerkSetsAndEditNew() override;
    bool OpenNormalPerkChoice(int slot) override;
    bool UnlockPerkRow(pf::SceneObject& row) override;
    pf::SceneObject* LoadoutPanel() override;
    bool RefreshGameReady(pf::SceneObject& screen) override;
    pf::SceneObject* NavigationBar() override;
    bool MoveCollectionTo(int productName, std::function<void(pf::SceneObject*)> callback) override;
};

// Sets the role's player.
void SetTutorialLobbyRoles();

} // namespace app
