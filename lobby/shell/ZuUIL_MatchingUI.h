#pragma once
// The matching overlay: the wait of a queued player, the busy guard of the
// lobby's actions (the overlay's child "MatchingUI").
#include <cstdint>

#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIL_MatchingUI : public pf::ScriptBehaviour, public dw::IMatchingUI {
public:
    // Whether matchmaking runs; with isShowPopup the blocking message shows.
    bool IsWaiting(bool isShowPopup) override;
    void CancelMatch() override;
};
