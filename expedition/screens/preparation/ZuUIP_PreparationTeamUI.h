#pragma once
// The preparation screen's team list (PREPARATION_TEAM_UI, 2001): the team
// panel under its own id, so that the preparation's requests reach it and
// never the battle's HUD. It answers the target choice, the team refresh
// and the item popup's use request; its entries let the choice take a press
// on a unit's info button.
#include <cstdint>

#include "expedition/screens/team/ZuUIP_TeamUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI_Item.h"

namespace Duskwarden::PvE {

class ZuUIP_PreparationTeamUI_Item : public ZuUIP_TeamUI_Item {
public:
    ZuUIP_PreparationTeamUI_Item() = default;
    ZuUIP_PreparationTeamUI_Item(const ZuUIP_PreparationTeamUI_Item& other) : ZuUIP_TeamUI_Item(other) {}
    // A pending choice takes the unit; otherwise the unit's info.
    void OnClick_Btn_Info() override { ZuUIP_TeamUI_Item::OnClick_Btn_Info(); }
};

class ZuUIP_PreparationTeamUI : public ZuUIP_TeamUI {
public:
    static constexpr std::int32_t kObjId = 2001;
    static constexpr const char* TYPE_NAME = "ZuUIP_PreparationTeamUI";

    ZuUIP_PreparationTeamUI() = default;
    ZuUIP_PreparationTeamUI(const ZuUIP_PreparationTeamUI& other) : ZuUIP_TeamUI(other) {}

    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }
};

} // namespace Duskwarden::PvE
