#include "features/codex/codex/ZuUIL_CodexPopup_Wiki_Content.h"

#include "platform/engine/SceneObject.h"

void ZuUIL_CodexPopup_Wiki_Content::SetData(const ContentData& data) {
    _data = data;
    gameObject()->SetActive(true);
}
