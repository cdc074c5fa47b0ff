#pragma once
// The expedition map's survival-day counter. Only the day the map was last
// given is kept so far; the counter's texts and the laboratory countdown are
// not built yet.
#include <cstdint>

#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_SurvivalDayUI : public ZuUIComponent {
public:
    void SetDayCount(std::int32_t day) { p_day = day; }
    std::int32_t p_day = 0;
};

} // namespace Duskwarden::PvE
