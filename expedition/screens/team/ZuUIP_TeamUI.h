#pragma once
// The unit team panel (one item per unit). Only what the scene's screen
// root calls is here so far: binding a panel to a team in a panel kind and
// the target choice's entry (a unit that is none is logged).
// The items, the stamina and damage animations and what a chosen target
// does with a pending use request are not built yet.
#include <cstdint>
#include <memory>

#include "core/log/ZuLogger.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_TeamUI : public ZuUIComponent {
public:
    PF_ENUM_IN_CLASS(ZuE_UI_TYPE, std::int32_t, (Expedition, 0), (BattlePreparation, 1), (Battle, 2));

    void SetTeamInfo(std::shared_ptr<ZuPvETeam> team, ZuE_UI_TYPE type) {
        p_team = std::move(team);
        p_type = type;
    }

    // The unit the player picked as the target of a pending use. Without a
    // unit: logged, nothing else happens.
    virtual void OnSelectTarget(std::shared_ptr<ZuPvECharacter> character) {
        if (!character) {
            ZuLogger::LogError("ZuPvECharacter is null.");
            return;
        }
    }

    std::shared_ptr<ZuPvETeam> p_team;
    ZuE_UI_TYPE p_type = ZuE_UI_TYPE::Expedition;
};

} // namespace Duskwarden::PvE
