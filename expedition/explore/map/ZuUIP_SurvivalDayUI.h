#pragma once
// The expedition map's survival-day counter: the day, or, once the
// laboratory is open, the days left before it must be beaten (its opening
// day and grace days for the run's difficulty, less the day), with the alert.
#include <cstdint>

#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_SurvivalDayUI : public ZuUIComponent {
public:
    void Initialize() override;
    void SetDayCount(std::int32_t day);

    std::int32_t p_day = 0;
    pf::ui::Label* p_label() const { return label_SurvivalDay.Get(); }
    pf::ui::Sprite* p_icon() const { return sprite_Icon.Get(); }
    pf::SceneObject* p_alert() const { return goAlert.Get(); }

private:
    pf::Ref<pf::ui::Sprite> sprite_Icon;
    pf::Ref<pf::ui::Label> label_SurvivalDay;
    pf::Ref<pf::SceneObject> goAlert;
};

} // namespace Duskwarden::PvE
