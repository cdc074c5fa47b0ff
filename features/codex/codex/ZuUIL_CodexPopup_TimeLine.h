#pragma once
// The codex's timeline page on the child "TimeLine". Shown by its tab, hidden
// when another tab is chosen. Its issue pages and popups are not built yet:
// Close only hides the page and never holds the back key.
#include "platform/engine/ScriptBehaviour.h"

class ZuUIL_CodexPopup_TimeLine : public pf::ScriptBehaviour {
public:
    void SetData();
    // True when an inner layer was closed and the page stays; false after
    // hiding the page.
    bool Close();
};
