#pragma once
// The lobby overlay as far as the home screen and its widgets ask it: the
// matching state, and how often the blocking message was shown.
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/ScriptBehaviour.h"

namespace lobbytest {

class MatchingStateOverlay : public pf::ScriptBehaviour,
                             public dw::IUIGlobal,
                             public dw::ILobbyGlobalUI,
                             public dw::IMatchingUI {
public:
    bool IsWaiting(bool isShowPopup) override {
        if (waiting && isShowPopup) ++refusals;
        return waiting;
    }
    void CancelMatch() override {}
    dw::IMatchingUI* p_matchingUI() override { return this; }
    bool waiting = false;
    int refusals = 0; // blocking messages shown
};

} // namespace lobbytest
