#pragma once
// The area detail popup (what an area or a district holds). The scene's
// screen root makes one from "UIP_Expedition_AreaDetailPopUp" and hides it
// when every popup closes; its lists are not built yet.
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_Expedition_AreaDetailPopUpUI : public ZuUIComponent {};

} // namespace Duskwarden::PvE
