#pragma once
// The expedition map and its areas. Only what the scene's screen root uses
// is here so far: the map gives the item of an area, an item keeps the
// explore rate and the open state it was given. The areas' tints, names,
// markers and touch are not built yet.
#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/ZuUIComponentManager.h"

namespace Duskwarden::PvE {

class ZuUIP_MapItemUI : public ZuUIComponent {
public:
    // The FieldType the item stands for (NONE until set).
    std::int32_t p_FieldType = 0;
    void SetField(std::int32_t fieldType) { p_FieldType = fieldType; }
    // The area's closed and open states.
    void OnFieldRestrict() { isOpen = false; }
    void OnFieldOpen() { isOpen = true; }
    void Set_ExploreRate(float rate) { exploreRate = rate; }
    bool p_isOpen() const { return isOpen; }
    float p_exploreRate() const { return exploreRate; }

private:
    bool isOpen = false;
    float exploreRate = 0.0f;
};

class ZuUIP_MapUI : public ZuUIComponentManager {
public:
    // Collects every map item below the map.
    void Initialize() override;
    // The first item, in list order, that exists and stands for the field;
    // none otherwise.
    ZuUIP_MapItemUI* GetFieldByType(std::int32_t fieldType) const;

private:
    std::vector<pf::Ref<ZuUIP_MapItemUI>> _listMapItem;
};

} // namespace Duskwarden::PvE
