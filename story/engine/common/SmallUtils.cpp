/*
 * Finds the UI object under the pointer by casting at one screen point and taking the first hit.
 */
#include "story/engine/common/SmallUtils.h"

#include "platform/canvas/EventSystem.h"
#include "platform/engine/Input.h"

namespace Kestrova {

pf::SceneObject* EventUtils::GetHoveredSceneObject(const pf::canvas::EventSystem* eventSystem) {
    // The argument only gates the query; the raycast below is a static call.
    if (!eventSystem) return nullptr;
    const pf::Vector2 point = pf::Input::TouchCount() > 0 ? pf::Input::GetTouch(0).position
                                                          : static_cast<pf::Vector2>(pf::Input::MousePosition());
    const std::vector<pf::canvas::RaycastResult> hits = pf::canvas::EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

} // namespace Kestrova
