#pragma once
// The search's two banners: a battle starts, the district's search ends. The
// scene's screen root asks whether the first shows and shows the second;
// their animations are not built yet.
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_Search_BattleStartUI : public ZuUIComponent {};

class ZuUIP_Search_EndUI : public ZuUIComponent {
public:
    void Show() { SetActive(true); }
};

} // namespace Duskwarden::PvE
