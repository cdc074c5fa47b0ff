#pragma once
// The stance popup of the search. Only what the scene's screen root calls is
// here so far: its two stance commands and Close. The stance texts and the
// stance change are not built yet.
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_Search_StancePopUpUI : public ZuUIComponent {
public:
    void OnStanceNormal() { ++p_normalCount; }
    void OnStanceSpeed() { ++p_speedCount; }
    void Close() { SetActive(false); }

    int p_normalCount = 0;
    int p_speedCount = 0;
};

} // namespace Duskwarden::PvE
