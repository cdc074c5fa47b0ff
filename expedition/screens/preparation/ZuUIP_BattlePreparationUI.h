#pragma once
// The preparation screen before a district's search. Only what the scene's
// screen root calls is here so far: Show with the district and its time,
// Hide, and its item popup and team craft panel (set by its layout). The
// preparation itself is not built yet.
#include <cstdint>
#include <optional>

#include "data/tables/ExpeditionAreaDB.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_BattlePreparationUI : public ZuUIComponent {
public:
    void Show(std::int32_t fieldType, const ExpeditionAreaData& areaData, float preparationTime) {
        p_fieldType = fieldType;
        p_areaData = areaData;
        p_preparationTime = preparationTime;
        SetActive(true);
    }
    void Hide() { SetActive(false); }

    ZuUIComponent* p_uiItemUsePopup() const { return _uiItemUsePopup.Get(); }
    ZuUIComponent* p_teamItemCraft() const { return _teamItemCraft.Get(); }
    void SetParts(ZuUIComponent* itemUsePopup, ZuUIComponent* teamItemCraft) {
        _uiItemUsePopup = itemUsePopup;
        _teamItemCraft = teamItemCraft;
    }

    std::int32_t p_fieldType = 0;
    std::optional<ExpeditionAreaData> p_areaData;
    float p_preparationTime = 0.0f;

private:
    pf::Ref<ZuUIComponent> _uiItemUsePopup;
    pf::Ref<ZuUIComponent> _teamItemCraft;
};

} // namespace Duskwarden::PvE
