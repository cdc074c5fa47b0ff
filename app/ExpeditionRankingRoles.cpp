/*
 * Plays the ranking screen's button role with the lobby's own component. The player stores
 * nothing: both calls find the button again from the scene object they are given.
 */
#include "app/ExpeditionRankingRoles.h"

#include <memory>
#include <string>
#include <utility>

#include "core/app/Roles.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"
#include "platform/engine/SceneObject.h"

namespace app {

namespace {
ZuPvE_DifficultyButton& RankingButtonOn(pf::SceneObject& object) {
    // Reusing a present component keeps repeated calls from stacking buttons and lets SetSelect
    // reach the one SetData filled.
    auto* button = object.GetComponent<ZuPvE_DifficultyButton>();
    return button ? *button : *object.AddComponent<ZuPvE_DifficultyButton>();
}
} // namespace

void LobbyDifficultyButtons::SetData(pf::SceneObject& object, const std::string& name, std::function<void()> onClick) {
    ZuPvE_DifficultyButton& button = RankingButtonOn(object);
    button.Init();
    button.SetData(name, std::move(onClick));
}

void LobbyDifficultyButtons::SetSelect(pf::SceneObject& object, bool isSelect) {
    RankingButtonOn(object).SetSelect(isSelect);
}

void SetExpeditionRankingRoles() { dw::SetRole<dw::ExpeditionDifficultyButtons>(std::make_unique<LobbyDifficultyButtons>()); }

} // namespace app
