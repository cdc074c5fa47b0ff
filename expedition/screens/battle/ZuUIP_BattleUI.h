#pragma once
// The expedition's battle screen (receiver BATTLE_BATTLE_UI 20100): the one
// receiver of the battle logic's screen events. It keeps the card hand and
// the turn-end button in step with the battle state, starts the turn banner
// and the combat-action cut-in, and routes each unit's event to the panel
// that shows the unit: the player's team panel (BATTLE_TEAM_INFO_UI 1301)
// when the unit is of the battle's user team, else the enemy panel
// (BATTLE_ENEMY_UI 20400). Everything it sends is queued on the scene's bus
// for its next dispatch, with this screen as the sender.
//
// - The user team is the one the last state event named; BLUE before the
//   first.
// - A handler whose unit, record or list is missing or of another type does
//   nothing for that event. An event the screen does not handle is logged as
//   "Not defined event.\n[EventMessage]\n" followed by the message's text,
//   once.
// - Initialize runs once; a second call does nothing.
//
// Decided:
// - The turn-end button also ignores a click while it is disabled (the
//   enemy's turn), not only by its greyed collider, so no click that reaches
//   it then ends a turn.
#include <cstdint>
#include <memory>

#include "core/app/ZuEventManager.h"
#include "expedition/screens/battle/ZuPvECursorUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_CombatActionUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EffectDetailPopup.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EnemyUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_ResultUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_TurnUI.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponentManager.h"

class ZuUIButton;

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuUIP_BattleUI : public ZuUIComponentManager, public Duskwarden::Event::IEventReceiver {
public:
    using ZuEventMessage = Duskwarden::Event::ZuEventMessage;
    using TeamID = ZuPvETeam::TeamID;

    static constexpr std::int32_t kObjId = 20100;
    static constexpr const char* BUTTON_TURN_END = "Button_TurnEnd";
    static constexpr const char* BUTTON_TEST_AUTO = "Button_TestAuto";
    // The layout's anchors and the hand's object below the bottom one.
    static constexpr const char* ANCHOR_BOTTOM = "Anchor_B";
    static constexpr const char* ANCHOR_BOTTOM_RIGHT = "Anchor_BR";
    static constexpr const char* CARD_HAND = "UIP_Battle_CardUI";
    // The turn-end button's tint on the enemy's turn.
    static constexpr float TURN_END_DISABLED_ALPHA = 0.7f;

    // Gives the screen's object what Initialize looks for that it lacks yet:
    // the card hand, the enemy panel with its info popup, the cut-in, the
    // result popup and both buttons.
    static void BuildLayout(pf::SceneObject& screen);

    ZuUIP_BattleUI() = default;
    ZuUIP_BattleUI(const ZuUIP_BattleUI& other) : ZuUIComponentManager(other) {}

    void Initialize() override;
    void OnEvent(ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }
    void OnDestroy() override;

    // BATTLE_TEAM_INFO_UI for a unit of the user team, else BATTLE_ENEMY_UI.
    std::int32_t GetReceiverID(const ZuPvECharacter& unit) const;
    void OnClick_TurnEnd();

    ZuUIP_BattleUI_CardUI* p_cardUI() const { return _cardUI.Get(); }
    ZuUIP_BattleUI_EnemyUI* p_enemyUI() const { return _enemyUI.Get(); }
    ZuUIP_BattleUI_EnemyUI_InfoPopup* p_enemyInfoPopup() const { return _enemyInfoPopup.Get(); }
    ZuUIP_BattleUI_TurnUI* p_turnUI() const { return _turnUI.Get(); }
    ZuUIP_BattleUI_ResultUI* p_resultUI() const { return _resultUI.Get(); }
    ZuUIP_BattleUI_CombatActionUI* p_combatActionUI() const { return _combatActionUI.Get(); }
    ZuUIButton* p_turnEndBtn() const { return _turnEndBtn.Get(); }
    pf::ui::Sprite* p_turnEndBtnSprite() const { return _turnEndBtnSprite.Get(); }
    pf::ui::Label* p_turnEndBtnLabel() const { return _turnEndBtnLabel.Get(); }
    TeamID p_userTeamID() const { return _userTeamID; }

private:
    void ChangeState(const ZuEventMessage& message);
    void ShowTurnEndButton(bool isUserTurn);
    // Sends the event to the unit's panel with the message's parameters.
    void ForwardByUnit(std::int32_t eventId, const std::shared_ptr<ZuPvECharacter>& unit,
                       const ZuEventMessage& message);
    static void Send(std::int32_t eventId, std::int32_t receiverId, std::vector<pf::Box> param);

    pf::Ref<ZuUIP_BattleUI_CardUI> _cardUI;
    pf::Ref<ZuUIP_BattleUI_EnemyUI> _enemyUI;
    pf::Ref<ZuUIP_BattleUI_EnemyUI_InfoPopup> _enemyInfoPopup;
    pf::Ref<ZuUIP_BattleUI_TurnUI> _turnUI;
    pf::Ref<ZuUIP_BattleUI_ResultUI> _resultUI;
    pf::Ref<ZuUIP_BattleUI_CombatActionUI> _combatActionUI;
    pf::Ref<ZuUIButton> _turnEndBtn;
    pf::Ref<pf::ui::Sprite> _turnEndBtnSprite;
    pf::Ref<pf::ui::Label> _turnEndBtnLabel;
    pf::Ref<pf::SceneObject> _goAutoBtn;
    TeamID _userTeamID = TeamID::BLUE;
    bool _turnEndEnabled = false;
    bool _initialized = false;
    bool _registered = false;
};

} // namespace Duskwarden::PvE
