/*
 * Turns a page on first, so its _UpdateData override runs active.
 */
#include "features/social/events/ZuEventPopupBase.h"

#include "platform/engine/SceneObject.h"

void ZuEventPopupBase::UpdateData() {
    gameObject()->SetActive(true);
    _UpdateData();
}
