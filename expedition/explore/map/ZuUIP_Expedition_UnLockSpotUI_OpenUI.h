#pragma once
// The map's two opening banners: an area opened, the laboratory opened. Only
// what the scene's screen root calls is here so far: showing them (the area
// banner keeps its field). Their animations are not built yet.
#include <cstdint>

#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_Expedition_UnLockSpotUI_OpenUI : public ZuUIComponent {
public:
    void Show(std::int32_t fieldType) {
        p_fieldType = fieldType;
        SetActive(true);
    }
    std::int32_t p_fieldType = 0;
};

class ZuUIP_Expedition_UnLockBoss_OpenUI : public ZuUIComponent {
public:
    void Show() { SetActive(true); }
};

} // namespace Duskwarden::PvE
