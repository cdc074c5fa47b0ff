#pragma once
// The turn banner of the battle screen (BATTLE_TURN_UI 20700): on
// BATTLE_BATTLE_UI_CHANGE_TURN (one bool: the player's team plays now) it
// shows "User" or "Enemy" at full opacity for 0.5 s of game time, then fades
// its panel out over 0.5 s and hides. A new turn change restarts it from
// full opacity; at most one fade runs. Any other event is logged as not
// defined and ignored; an event without its bool does nothing. A turn
// change while the battle screen is hidden leaves the banner hidden.
#include <cstdint>

#include "core/app/ZuEventManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
}

namespace Duskwarden::PvE {

class ZuUIP_BattleUI_TurnUI : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr std::int32_t kObjId = 20700;
    static constexpr const char* TEMPLATE_NAME = "UIP_Battle_Turn";
    static constexpr float SHOW_TIME = 0.5f;
    static constexpr float FADE_TIME = 0.5f;

    // The banner's template: a panel with "Enemy" and "User", each with its
    // "Label_Turn".
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIP_BattleUI_TurnUI() = default;
    ZuUIP_BattleUI_TurnUI(const ZuUIP_BattleUI_TurnUI& other) : ZuUIComponent(other) {}

    // Finds both halves, writes their labels and joins the scene's bus, once.
    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }
    void OnDestroy() override;

    void SetData(bool isUserTurn);

    bool p_isFading() const { return static_cast<bool>(_routine) && _routine.IsRunning(); }

private:
    pf::Routine Fade();

    pf::Ref<pf::SceneObject> _enemyTurnObj;
    pf::Ref<pf::SceneObject> _userTurnObj;
    pf::RoutineHandle _routine;
    bool _registered = false;
};

} // namespace Duskwarden::PvE
