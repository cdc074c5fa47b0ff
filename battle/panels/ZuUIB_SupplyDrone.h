#pragma once
// The supply drone: while a supply window is open it hangs at the top of the
// battle screen with its own countdown ("Supply_Timer" with the whole
// seconds left); a tap opens the supply panel on the window's entries. It
// closes when its countdown ends, when the schedule closes it, after a
// supply is taken and when a failed take says the window is over.
//
// Template "UIB_SupplyDrone" (anchored at the top, closed with the match):
// a UI widget on the root (its alpha hides the drone), "Label" (the time)
// and "Button_Supply" (the drone itself, with its animator: "Play", "Stop").
//
// The countdown starts at what is left of the window when the schedule came
// (min(begin, 0) + duration). Fights and searches hide the drone: hidden, it
// still counts down, but its label and its own closing are looked at only
// every 7 seconds, and it shows itself again then unless a fight plays.
// A second box while one is bound is refused ("_bindBoxInfo is Not Null").
#include <optional>

#include "battle/panels/SupplyRecords.h"
#include "battle/panels/ZuBattleUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace pf {
class Animator;
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Widget;
} // namespace pf::ui

class ZuUIB_SupplyDrone : public ZuBattleUI {
public:
    ZuUIB_SupplyDrone() = default;
    // A copy finds its own parts in Init.
    ZuUIB_SupplyDrone(const ZuUIB_SupplyDrone& other) : ZuBattleUI(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    void Init() override;
    void Clear() override;
    void SetData(const pf::Box& info) override;
    void Open() override;
    void Close() override;

    void SetHide(bool isHide);
    // SetHide on the drone when the battle UI service shows one; what fights
    // and searches call.
    static void SetHideIfActive(bool isHide);
    void OnClickBox();
    void ResetTransform();

    const std::optional<ZuSupplyBoxInfo>& p_bindBoxInfo() const { return _bindBoxInfo; }
    bool p_isStartSupply() const { return _isStartSupply; }
    float p_progress() const { return _progress; }
    bool p_isHide() const { return _isHide; }
    float Alpha() const;

protected:
    void Progress(float tick) override;

private:
    static bool InFight();

    pf::Ref<pf::ui::Widget> _widget;
    pf::Ref<pf::ui::Label> _timeLabel;
    pf::Ref<pf::Animator> _animator;
    pf::Ref<pf::SceneObject> _supplyObject;
    std::optional<ZuSupplyBoxInfo> _bindBoxInfo;
    bool _isStartSupply = false;
    float _progress = 0;
    bool _isHide = false;
    float _hideProgress = 0;
    pf::Vector3 _originPosition{};
    pf::Quaternion _originQuaternion{};
};
