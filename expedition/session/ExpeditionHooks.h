#pragma once
// What the expedition session still asks of the other folders of its target:
// the screens' part of the scene. Filled by their
// own registration; an empty slot skips its step. The slots return to empty at
// every engine static reset.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "core/app/ZuStateMachine.h"
#include "core/config/ModelEnums.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace Duskwarden::PvE {
class ZuPvETeam;
}

namespace dw {

struct ExpeditionHooks {
    static ExpeditionHooks& Get();

    // --- The expedition scene's screens ---
    // The screens' part of the expedition scene: the object "PvESceneUI" with
    // its ZuUIP_SceneUI, made below the scene's root when the scene loads.
    std::function<void(pf::SceneObject& sceneRoot)> sceneUIBuild;
};

} // namespace dw
