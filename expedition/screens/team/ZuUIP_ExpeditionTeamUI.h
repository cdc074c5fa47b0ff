#pragma once
// The map screen's team strip (EXPEDITION_TEAM_UI, 1112): the team panel
// bound to the player's units in its Expedition form. On the bus it answers
// only the target choice (SELECT_TARGET_COMMAND, a unit as its first
// parameter, anything else passing none); the panel's other events do not
// concern the map, and the strip does not save the team. The map finds it
// by its registered type name.
#include <cstdint>

#include "expedition/screens/team/ZuUIP_TeamUI.h"

namespace Duskwarden::PvE {

class ZuUIP_ExpeditionTeamUI : public ZuUIP_TeamUI {
public:
    static constexpr std::int32_t kObjId = 1112;
    static constexpr const char* TYPE_NAME = "ZuUIP_ExpeditionTeamUI";

    ZuUIP_ExpeditionTeamUI() = default;
    ZuUIP_ExpeditionTeamUI(const ZuUIP_ExpeditionTeamUI& other) : ZuUIP_TeamUI(other) {}

    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }
};

} // namespace Duskwarden::PvE
