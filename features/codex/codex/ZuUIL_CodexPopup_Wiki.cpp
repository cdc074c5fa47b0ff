#include "features/codex/codex/ZuUIL_CodexPopup_Wiki.h"

#include "platform/engine/SceneObject.h"

void ZuUIL_CodexPopup_Wiki::SetData() { gameObject()->SetActive(true); }

void ZuUIL_CodexPopup_Wiki::Close() { gameObject()->SetActive(false); }
