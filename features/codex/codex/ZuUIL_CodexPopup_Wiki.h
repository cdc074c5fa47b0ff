#pragma once
// The codex's wiki page on the child "Wiki". Shown by its tab, hidden when
// another tab is chosen. Its subjects, folders and files are not built yet.
#include "platform/engine/ScriptBehaviour.h"

class ZuUIL_CodexPopup_Wiki : public pf::ScriptBehaviour {
public:
    void SetData();
    void Close();
};
