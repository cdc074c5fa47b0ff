#pragma once
// The lobby's overlay as the screens that guard on matchmaking see it: it
// answers whether a match is being waited for (`waiting`) and records each
// question's popup flag (`asked`).
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/ScriptBehaviour.h"

namespace dwtest {

class MatchingLobbyGlobal : public pf::ScriptBehaviour,
                            public dw::IUIGlobal,
                            public dw::ILobbyGlobalUI,
                            public dw::IMatchingUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return this; }
    bool IsWaiting(bool isShowPopup) override {
        asked.push_back(isShowPopup);
        return waiting;
    }
    void CancelMatch() override {}
    bool waiting = false;
    std::vector<bool> asked;
};

} // namespace dwtest
