#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup.h"

#include "platform/engine/SceneObject.h"

void ZuUIL_CodexPopup_Home_Popup::Init() {
    _curRunApp = ZuE_CODEX_HOME_APP_TYPE::None;
    gameObject()->SetActive(false);
}

void ZuUIL_CodexPopup_Home_Popup::SetData(const ZuCodexAppData* data) {
    if (!data) return;
    _curRunApp = data->appType;
    gameObject()->SetActive(true);
}

bool ZuUIL_CodexPopup_Home_Popup::Close() {
    if (!gameObject()->ActiveInHierarchy()) return false;
    _curRunApp = ZuE_CODEX_HOME_APP_TYPE::None;
    gameObject()->SetActive(false);
    return true;
}

void ZuUIL_CodexPopup_Home_Popup::CheckRedDot() {}
