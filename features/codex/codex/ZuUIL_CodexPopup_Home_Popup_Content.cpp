#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Content.h"

#include "platform/engine/SceneObject.h"

void ZuUIL_CodexPopup_Home_Popup_Content::Init() {
    _itemData.reset();
    gameObject()->SetActive(false);
}

void ZuUIL_CodexPopup_Home_Popup_Content::SetData(const ItemData& data) {
    _itemData = data;
    gameObject()->SetActive(true);
}

bool ZuUIL_CodexPopup_Home_Popup_Content::Close() {
    if (!gameObject()->ActiveInHierarchy()) return false;
    _itemData.reset();
    gameObject()->SetActive(false);
    return true;
}
