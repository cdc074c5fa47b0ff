#pragma once
// What the exploration asks of modules it does not link. The slots are filled
// where both sides are reached (the application's registration); an empty
// slot skips its step. They return to empty at every engine static reset.
#include <functional>

namespace pf {
class SceneObject;
}

namespace dw {

struct ExploreHooks {
    static ExploreHooks& Get();

    // --- The skin camera rig (skincamera) ---
    // The picture renderer of one rig slot: puts the battle presentation's
    // renderer, behind a Duskwarden::PvE::ISkinCameraRenderer, on the object
    // given. Empty: the slot has no renderer and its events do nothing.
    std::function<void(pf::SceneObject& slot)> skinCameraRendererBuild;
    // --- (skincamera) ---
};

} // namespace dw
