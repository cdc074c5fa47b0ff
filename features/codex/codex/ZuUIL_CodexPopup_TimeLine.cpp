#include "features/codex/codex/ZuUIL_CodexPopup_TimeLine.h"

#include "platform/engine/SceneObject.h"

void ZuUIL_CodexPopup_TimeLine::SetData() { gameObject()->SetActive(true); }

bool ZuUIL_CodexPopup_TimeLine::Close() {
    gameObject()->SetActive(false);
    return false;
}
