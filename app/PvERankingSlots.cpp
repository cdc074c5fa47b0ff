/*
 * Fills two expedition hooks so that code holding only a scene object can set up or highlight a
 * lobby difficulty button on it. Both hooks reach the button through one get-or-add helper, so
 * either may come first for an object.
 */
#include "app/PvERankingSlots.h"

#include <string>
#include <utility>

#include "expedition/session/ExpeditionHooks.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"
#include "platform/engine/SceneObject.h"

namespace app {

namespace {
ZuPvE_DifficultyButton& RankingButtonOn(pf::SceneObject& object) {
    auto* button = object.GetComponent<ZuPvE_DifficultyButton>();
    return button ? *button : *object.AddComponent<ZuPvE_DifficultyButton>();
}
} // namespace

void WirePvERankingSlots() {
    dw::ExpeditionHooks& hooks = dw::ExpeditionHooks::Get();
    hooks.difficultyButtonSetData = [](pf::SceneObject& object, const std::string& name, std::function<void()> onClick) {
        ZuPvE_DifficultyButton& button = RankingButtonOn(object);
        // Init runs before SetData on each call, even when the object already carried the button.
        button.Init();
        button.SetData(name, std::move(onClick));
    };
    hooks.difficultyButtonSetSelect = [](pf::SceneObject& object, bool isSelect) {
        RankingButtonOn(object).SetSelect(isSelect);
    };
}

} // namespace app
