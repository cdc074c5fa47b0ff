#pragma once
// The logo step: shows the studio's logos one after another on the backdrop
// sprite "BlackBG", each for its time with its backdrop colour, then ends.
//
// - _Execute empties the list, hides the direct children of "Logos", shows
//   the backdrop and queues one logo: "CorvanTitle", black, scale 1, 3.5 s.
// - ShowLogo, per entry: hides the previous logo; finds the entry's object
//   among the step's descendants (depth first; none: the next entry at
//   once); sets its scale, shows it, plays "LogoTitle" when it has an
//   animator, colours the backdrop; waits the time (game time) and sets the
//   backdrop back to black. After the last entry the step ends; the last
//   logo stays shown until the step's object is hidden.
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "startup/ZuUIS_StepBase.h"

namespace pf {
class SceneObject;
namespace ui {
class Sprite;
}
} // namespace pf

class ZuUIS_Step_Logo : public ZuUIS_StepBase {
public:
    struct LogoInfo {
        LogoInfo(std::string name, float r, float g, float b, float a, float sx, float sy, float sz, float time)
            : logoName(std::move(name)), color{r, g, b, a}, scale{sx, sy, sz}, showTime(time) {}
        std::string logoName;
        pf::Color color;
        pf::Vector3 scale;
        float showTime = 0;
    };

    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::Logo; }
    pf::Routine ShowLogo();

    const std::vector<LogoInfo>& p_logoList() const { return _LogoList; }

protected:
    void _Execute() override;

private:
    std::vector<LogoInfo> _LogoList;
    pf::Ref<pf::SceneObject> _prevGo;
    pf::Ref<pf::ui::Sprite> _sprBG;
};
