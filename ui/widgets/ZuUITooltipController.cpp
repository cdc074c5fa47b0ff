#include "ui/widgets/ZuUITooltipController.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"

void ZuUITooltipController::Update() {
    // The engine reports the first finger as the primary mouse button too.
    if (pf::Input::GetMouseButtonUp(0)) gameObject()->SetActive(false);
}
