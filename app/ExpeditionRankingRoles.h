#pragma once
// The expedition ranking screen sits beside the lobby and cannot see its
// difficulty buttons: the application, which links both, plays the ranking's
// role dw::ExpeditionDifficultyButtons with them.
#include <functional>
#include <string>

#include "expedition/screens/ranking/ExpeditionDifficultyButtons.h"

namespace app {

// The lobby's ZuPvE_DifficultyButton on the object, added when missing.
class LobbyDifficultyButtons : public dw::ExpeditionDifficultyButtons {
public:
    void SetData(pf::SceneObject& button, const std::string& categoryName, std::function<void()> onClick) override;
    void SetSelect(pf::SceneObject& button, bool isSelect) override;
};

// Sets the role's player.
void SetExpeditionRankingRoles();

} // namespace app
