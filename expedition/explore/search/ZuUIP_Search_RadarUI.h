#pragma once
// The radar strip of the search. Only what the scene's screen root calls is
// here so far: showing, hiding and the party it follows. The markers and the
// encounters are not built yet.
#include <memory>

#include "expedition/session/units/ZuPvETeam.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_Search_RadarUI : public ZuUIComponent {
public:
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void SetMyTeam(std::shared_ptr<ZuPvETeam> team) { p_myTeam = std::move(team); }
    std::shared_ptr<ZuPvETeam> p_myTeam;
};

} // namespace Duskwarden::PvE
