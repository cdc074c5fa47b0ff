#pragma once
// One card of the battle's card screen. Only what the merge animation asks of
// it is here so far: its draw depth and whether touches reach it. The card's
// face, drag and drop are not built yet.
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_BattleUI_CardUI_Item : public ZuUIComponent {
public:
    // The card's panel draws at that depth.
    void ChangeDepth(int depth);
    void SetUntouchable(bool untouchable) { p_untouchable = untouchable; }

    bool p_untouchable = false;
};

} // namespace Duskwarden::PvE
