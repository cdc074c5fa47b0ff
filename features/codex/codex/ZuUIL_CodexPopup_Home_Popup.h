#pragma once
// The app popup over the codex home page, on the child "Home_Popup": the app
// opened from the home page's buttons. Its item lists and content views are
// not built yet; it keeps which app runs and shows itself.
#include "features/codex/codex/ZuCodexData.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIL_CodexPopup_Home_Popup : public pf::ScriptBehaviour {
public:
    void Init();
    // Opens on the app's record (none: nothing opens).
    void SetData(const ZuCodexAppData* data);
    // True when the popup was open and is now closed.
    bool Close();
    // The red dots of the popup's own app buttons.
    void CheckRedDot();

    // The app open in the popup; None while it is closed.
    ZuE_CODEX_HOME_APP_TYPE p_curRunApp() const { return _curRunApp; }

private:
    ZuE_CODEX_HOME_APP_TYPE _curRunApp = ZuE_CODEX_HOME_APP_TYPE::None;
};
