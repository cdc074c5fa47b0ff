#pragma once
// The search's two banners: a battle starts, the district's search ends.
// Each lasts BANNER_SECONDS and ignores a second Show while it plays, so a
// contact posted on several frames starts one battle and one return to the
// map.
#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class Animator;
namespace ui {
class Label;
}
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_Search_BattleStartUI : public ZuUIComponent {
public:
    static constexpr float BANNER_SECONDS = 2.0f;
    using Finish = std::function<void()>;

    void Initialize() override;
    // Ignored while the banner plays; finish runs once the banner has shown.
    void Show(Finish finish, bool isBoss);
    void Close();
    bool p_isPlay() const { return _isPlay; }

private:
    pf::Routine Play();

    Finish _finish;
    pf::Ref<pf::Animator> _ani;
    pf::Ref<pf::ui::Label> _lblBattleStart;
    pf::RoutineHandle playRoutine;
    bool _isPlay = false;
};

class ZuUIP_Search_EndUI : public ZuUIComponent {
public:
    static constexpr float BANNER_SECONDS = 2.0f;

    void Initialize() override;
    // Ignored while playing; at its end the scene is told the search is over.
    void Show();
    void Close();
    bool p_isPlay() const { return _isPlay; }

private:
    pf::Routine Play();

    pf::Ref<pf::Animator> _ani;
    pf::Ref<pf::ui::Label> label_SearchEnd;
    pf::RoutineHandle playRoutine;
    bool _isPlay = false;
    // Show was asked and its routine has not ended: a second Show in the
    // frame before the routine marks playing is ignored as well.
    bool _pending = false;
};

} // namespace Duskwarden::PvE
