#pragma once
// The spot and district choice of the expedition map. Only what the map and
// the scene's screen root use is here so far: the districts it was last
// asked to offer. The choice itself is not built yet.
#include <cstdint>
#include <optional>

#include "data/tables/ExpeditionAreaDB.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_Expedition_SelectSpotUI : public ZuUIComponent {
public:
    // Shows the choice of the field's districts (the second may be none).
    void ShowExplorableSpot(std::int32_t fieldType, const ExpeditionAreaData& data01,
                            const ExpeditionAreaData* data02) {
        p_fieldType = fieldType;
        p_first = data01;
        p_second = data02 ? std::optional<ExpeditionAreaData>(*data02) : std::nullopt;
        SetActive(true);
    }

    std::int32_t p_fieldType = 0;
    std::optional<ExpeditionAreaData> p_first;
    std::optional<ExpeditionAreaData> p_second;
};

} // namespace Duskwarden::PvE
