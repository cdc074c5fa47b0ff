#pragma once
// The bag panel of the search. Only what the scene's screen root calls is
// here so far: its refresh, counted. The rows and the modes are not built
// yet.
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_Search_BagUI : public ZuUIComponent {
public:
    void Update_Bag() { ++p_updateCount; }
    int p_updateCount = 0;
};

} // namespace Duskwarden::PvE
