/*
 * Creates the battle screen's objects, takes battle events off the scene's bus and turns them into
 * calls on child panels or new events for other receivers. BuildLayout and Initialize share the
 * object names: the first creates what is absent, the second finds the panels and buttons, keeps
 * references to them and registers the screen. OnEvent tries the forward table first and its
 * switch second. ChangeState stores the user team, which GetReceiverID and OnEvent compare units
 * and turns with, so the routing depends on the last complete state event.
 */
#include "expedition/screens/battle/ZuUIP_BattleUI.h"

#include <string>
#include <utility>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

using BattleUIId = ZuE_EVENT_MESSAGE_ID;
using BattleUIObj = ZuE_OBJECT_ID;
using BattleUIState = ZuE_PVE_BATTLE_STATE;
using BattleUICardKind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;

// The unit events the screen hands on to the unit's panel, with the id they
// go on under.
struct BattleUIUnitForward {
    BattleUIId from;
    BattleUIId to;
};
// OnEvent takes the first row whose `from` matches, so an id needs one row at most. These events
// carry the unit as parameter 0 and go on with their parameters unchanged; an event that names its
// unit in another way, such as by a damage record, needs a case in the switch instead.
constexpr BattleUIUnitForward kBattleUIUnitForwards[] = {
    {BattleUIId::BATTLE_BATTLE_UI_UPDATE_ACTION_COST, BattleUIId::BATTLE_UI_UPDATE_ACTION_COST},
    {BattleUIId::BATTLE_BATTLE_UI_ADD_EFFECT, BattleUIId::BATTLE_UI_ADD_EFFECT},
    {BattleUIId::BATTLE_BATTLE_UI_REMOVE_EFFECT, BattleUIId::BATTLE_UI_REMOVE_EFFECT},
    {BattleUIId::BATTLE_BATTLE_UI_UPDATE_EFFECT, BattleUIId::BATTLE_UI_UPDATE_EFFECT},
    {BattleUIId::BATTLE_BATTLE_UI_RECOVERY_HP, BattleUIId::BATTLE_UI_RECOVERY_HP},
    {BattleUIId::BATTLE_BATTLE_UI_RECOVERY_STAMINA, BattleUIId::BATTLE_UI_RECOVERY_STAMINA},
    {BattleUIId::BATTLE_BATTLE_UI_UPDATE_MASTERY, BattleUIId::BATTLE_UI_UPDATE_MASTERY},
    {BattleUIId::BATTLE_BATTLE_UI_UPDATE_AMMO, BattleUIId::BATTLE_UI_UPDATE_AMMO},
    {BattleUIId::BATTLE_BATTLE_UI_RECOVERY_AMMO, BattleUIId::BATTLE_UI_RECOVERY_AMMO},
    {BattleUIId::BATTLE_BATTLE_UI_CHANGE_EQUIP, BattleUIId::BATTLE_UI_CHANGE_EQUIP},
    {BattleUIId::BATTLE_BATTLE_UI_UPDATE, BattleUIId::BATTLE_UI_UPDATE},
};

std::int32_t BattleUIInt(BattleUIId id) { return static_cast<std::int32_t>(id); }
std::int32_t BattleUIInt(BattleUIObj id) { return static_cast<std::int32_t>(id); }

// The result points into the message and is valid only as long as the message is. With two
// parameters, index 2 is refused by the size test before `param` is read.
template <class T>
const T* BattleUIValue(const ZuUIP_BattleUI::ZuEventMessage& message, std::size_t index) {
    return index < message.param.size() ? message.param[index].TryValue<T>() : nullptr;
}

std::shared_ptr<ZuPvECharacter> BattleUIUnit(const ZuUIP_BattleUI::ZuEventMessage& message) {
    return message.param.empty() ? nullptr : message.param[0].TryObject<ZuPvECharacter>();
}

// A child of that name below the screen, made when it has none.
pf::SceneObject* BattleUILayoutChild(pf::SceneObject& screen, const char* name) {
    return pf::FindOrCreateChild(screen, name, pf::TemplateRoot::UI);
}

// The search goes by component type, not by name, so a part that sits elsewhere under another name
// is kept and no second one is made.
template <class T>
void BattleUILayoutPart(pf::SceneObject& screen, const char* name) {
    if (screen.GetComponentInChildren<T>(true)) return;
    BattleUILayoutChild(screen, name)->AddComponent<T>();
}

// Sprite and collider are tested one by one, so a button that has one of them gets just the other.
// No ZuUIButton is added here; Initialize reads that component after its EventClick call.
pf::SceneObject* BattleUILayoutButton(pf::SceneObject& screen, const char* name) {
    pf::SceneObject* button = BattleUILayoutChild(screen, name);
    if (!button->GetComponent<pf::ui::Sprite>()) button->AddComponent<pf::ui::Sprite>();
    if (!button->GetComponent<pf::BoxCollider>()) button->AddComponent<pf::BoxCollider>();
    return button;
}

} // namespace

// Each step tests before it adds, so a screen that comes with some of the parts gets just the
// rest. The turn banner is left out because Initialize makes it from its own template.
void ZuUIP_BattleUI::BuildLayout(pf::SceneObject& screen) {
    // The hand sits on the bottom edge and the turn's end in the bottom right
    // corner, under the names the key hints look for.
    if (!screen.GetComponentInChildren<ZuUIP_BattleUI_CardUI>(true))
        BattleUILayoutChild(*BattleUILayoutChild(screen, ANCHOR_BOTTOM), CARD_HAND)
            ->AddComponent<ZuUIP_BattleUI_CardUI>();
    BattleUILayoutPart<ZuUIP_BattleUI_EnemyUI>(screen, "EnemyUI");
    BattleUILayoutPart<ZuUIP_BattleUI_EnemyUI_InfoPopup>(screen, "EnemyInfoPopUp");
    BattleUILayoutPart<ZuUIP_BattleUI_CombatActionUI>(screen, "CombatActionUI");
    BattleUILayoutPart<ZuUIP_BattleUI_ResultUI>(screen, "ResultUI");
    BattleUILayoutButton(screen, BUTTON_TEST_AUTO);
    pf::SceneObject* turnEnd = BattleUILayoutButton(*BattleUILayoutChild(screen, ANCHOR_BOTTOM_RIGHT), BUTTON_TURN_END);
    // The name must stay "Label": Initialize looks for it below the button and keeps the label for
    // the texts of the two turns.
    if (!turnEnd->transform()->Find("Label"))
        pf::CreateChild(*turnEnd, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
}

void ZuUIP_BattleUI::Initialize() {
    // Without this guard a second call would go through AddByMake and the click binding again.
    if (_initialized) return;
    _initialized = true;

    _cardUI = pf::Ref<ZuUIP_BattleUI_CardUI>(AddByFind<ZuUIP_BattleUI_CardUI>(true, true));
    _enemyUI = pf::Ref<ZuUIP_BattleUI_EnemyUI>(AddByFind<ZuUIP_BattleUI_EnemyUI>(true, true));
    _combatActionUI = pf::Ref<ZuUIP_BattleUI_CombatActionUI>(AddByFind<ZuUIP_BattleUI_CombatActionUI>(false, true));
    _enemyInfoPopup = pf::Ref<ZuUIP_BattleUI_EnemyUI_InfoPopup>(
        AddByFind<ZuUIP_BattleUI_EnemyUI_InfoPopup>(false, true));
    _resultUI = pf::Ref<ZuUIP_BattleUI_ResultUI>(AddByFind<ZuUIP_BattleUI_ResultUI>(false, true));
    _turnUI = pf::Ref<ZuUIP_BattleUI_TurnUI>(
        AddByMake<ZuUIP_BattleUI_TurnUI>(std::string(ZuUIP_BattleUI_TurnUI::TEMPLATE_NAME), false, true));

    if (pf::SceneObject* autoBtn = FindChildObject(transform(), BUTTON_TEST_AUTO)) {
        _goAutoBtn = pf::Ref<pf::SceneObject>(autoBtn);
        ZuUIButton::EventClick(
            autoBtn, [] {}, ZuE_SOUND_FX_TYPE::UI_BTN);
        autoBtn->SetActive(false);
    }
    if (pf::SceneObject* turnEnd = FindChildObject(transform(), BUTTON_TURN_END)) {
        ZuUIButton::EventClick(
            turnEnd, [this] { OnClick_TurnEnd(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
        _turnEndBtn = pf::Ref<ZuUIButton>(turnEnd->GetComponent<ZuUIButton>());
        _turnEndBtnSprite = pf::Ref<pf::ui::Sprite>(turnEnd->GetComponent<pf::ui::Sprite>());
        _turnEndBtnLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(turnEnd->transform(), "Label", true));
        // The button starts hidden, matching `_turnEndEnabled`, which starts false; a TurnInit
        // state shows it.
        turnEnd->SetActive(false);
    }

    // Registration comes after the panels are found, so no event can meet references that are not
    // filled yet. `_registered` records that it took place, which OnDestroy needs to know.
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

void ZuUIP_BattleUI::OnDestroy() {
    // The bus holds receivers by address: a screen destroyed must leave it.
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

std::int32_t ZuUIP_BattleUI::GetReceiverID(const ZuPvECharacter& unit) const {
    return BattleUIInt(unit.p_teamID == _userTeamID ? BattleUIObj::BATTLE_TEAM_INFO_UI : BattleUIObj::BATTLE_ENEMY_UI);
}

// The parameters are taken by value and moved on, so a caller that passes `message.param` hands
// over a copy and keeps its message intact.
void ZuUIP_BattleUI::Send(std::int32_t eventId, std::int32_t receiverId, std::vector<pf::Box> param) {
    ZuPvEScene::RegistEvent(eventId, kObjId, receiverId, std::move(param));
}

void ZuUIP_BattleUI::ForwardByUnit(std::int32_t eventId, const std::shared_ptr<ZuPvECharacter>& unit,
                                   const ZuEventMessage& message) {
    // BattleUIUnit returns null for an absent parameter and for one of another type; without a
    // unit there is no team to route by.
    if (!unit) return;
    Send(eventId, GetReceiverID(*unit), message.param);
}

void ZuUIP_BattleUI::OnEvent(ZuEventMessage eventMessage) {
    const std::int32_t id = eventMessage.eventId;
    // The table runs before the switch, so an id listed there never reaches a case below or the
    // log in the default branch.
    for (const BattleUIUnitForward& forward : kBattleUIUnitForwards)
        if (id == BattleUIInt(forward.from))
            return ForwardByUnit(BattleUIInt(forward.to), BattleUIUnit(eventMessage), eventMessage);

    switch (static_cast<BattleUIId>(id)) {
    case BattleUIId::OPEN_INFO_POPUP: {
        const std::shared_ptr<ZuPvECharacter> unit = BattleUIUnit(eventMessage);
        if (!unit) return;
        // The popup gets the same id that came in; the receiver changes, and the unit goes alone,
        // without any further parameters.
        Send(id,
             BattleUIInt(unit->p_teamID == _userTeamID ? BattleUIObj::TEAM_UI_INFO_POPUP
                                                       : BattleUIObj::BATTLE_ENEMY_UI_INFO_POPUP),
             {pf::Box(unit)});
        return;
    }
    case BattleUIId::BATTLE_BATTLE_UI_CHANGE_STATE: ChangeState(eventMessage); return;
    case BattleUIId::BATTLE_BATTLE_UI_INITIALIZE:
        if (ZuUIP_BattleUI_CardUI* hand = _cardUI.Get()) {
            // ClearCard moves the card objects to the hand's pool, so cards laid later can reuse
            // them.
            hand->ClearCard(BattleUICardKind::Skill);
            hand->ClearCard(BattleUICardKind::Item);
        }
        if (ZuUIP_BattleUI_EnemyUI* enemies = _enemyUI.Get()) enemies->DeleteAllEnemy();
        SetActive(_combatActionUI.Get(), false);
        return;
    case BattleUIId::BATTLE_BATTLE_UI_DAMAGE:
    case BattleUIId::BATTLE_BATTLE_UI_DEAD: {
        // Both events carry a damage record, so the unit is the record's target and not parameter
        // 0 itself. A hit on a unit of the user team, for example, goes to the team panel as
        // BATTLE_UI_DAMAGE with the whole record.
        const ZuPvEDamageData* hit = BattleUIValue<ZuPvEDamageData>(eventMessage, 0);
        const BattleUIId to = id == BattleUIInt(BattleUIId::BATTLE_BATTLE_UI_DAMAGE) ? BattleUIId::BATTLE_UI_DAMAGE
                                                                                     : BattleUIId::BATTLE_UI_DEAD;
        if (hit) ForwardByUnit(BattleUIInt(to), hit->p_target(), eventMessage);
        return;
    }
    case BattleUIId::BATTLE_BATTLE_UI_NORAML_ATTACK:
        ForwardByUnit(BattleUIInt(BattleUIId::BATTLE_UI_NORAML_ATTACK), BattleUIUnit(eventMessage), eventMessage);
        return;
    case BattleUIId::BATTLE_BATTLE_UI_COMBAT_ACTION: {
        auto card = eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryObject<ZuPvESimpleUseCardInfo>();
        if (card && _combatActionUI) _combatActionUI->Show(card);
        return;
    }
    case BattleUIId::BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP:
        Send(id, BattleUIInt(BattleUIObj::BATTLE_EFFECT_DETAIL_POPUP), eventMessage.param);
        return;
    case BattleUIId::BATTLE_BATTLE_UI_CHANGE_TURN:
        // The banner gets a flag in place of the team: with BLUE as the user team, an event naming
        // BLUE sends true and one naming another team sends false.
        if (const TeamID* team = BattleUIValue<TeamID>(eventMessage, 0))
            Send(id, BattleUIInt(BattleUIObj::BATTLE_TURN_UI), {pf::Box(*team == _userTeamID)});
        return;
    case BattleUIId::BATTLE_BATTLE_UI_OPEN_RESULT_UI:
        Send(id, BattleUIInt(BattleUIObj::BATTLE_RESULT_UI), eventMessage.param);
        return;
    default: Duskwarden::Event::LogNotDefinedEvent(eventMessage); return;
    }
}

// Expects the state, the user team and the team on turn, in that order. All three are checked
// before anything changes, so an incomplete event leaves the user team, the hand and the button as
// they were.
void ZuUIP_BattleUI::ChangeState(const ZuEventMessage& message) {
    const BattleUIState* state = BattleUIValue<BattleUIState>(message, 0);
    const TeamID* user = BattleUIValue<TeamID>(message, 1);
    const TeamID* current = BattleUIValue<TeamID>(message, 2);
    if (!state || !user || !current) return;
    // Stored ahead of the switch, so a state without a case of its own still updates the team that
    // units are routed by.
    _userTeamID = *user;
    const bool isUserTurn = *current == *user;
    ZuUIP_BattleUI_CardUI* hand = _cardUI.Get();

    switch (*state) {
    case BattleUIState::Start:
    case BattleUIState::TurnEnd:
    case BattleUIState::End:
        if (hand) hand->SetUntouchableCardUI(true);
        // Cleared even when the button reference is empty, because OnClick_TurnEnd goes by this
        // flag alone.
        _turnEndEnabled = false;
        if (ZuUIButton* button = _turnEndBtn.Get()) button->gameObject()->SetActive(false);
        SetActive(_combatActionUI.Get(), false);
        return;
    // On the user's turn the hand is unlocked and its tables are shown; on the enemy's it is
    // locked and they are hidden. The button is visible on both, but enabled just on the user's.
    case BattleUIState::TurnInit:
        if (hand) {
            hand->SetUntouchableCardUI(!isUserTurn);
            hand->ActiveCardUI(isUserTurn);
        }
        ShowTurnEndButton(isUserTurn);
        return;
    // The reverse of TurnInit: at the end of the user's turn `isUserTurn` is true, so the hand is
    // locked and its tables hidden; at the end of the enemy's turn the hand comes back unlocked.
    case BattleUIState::TurnEndCheck:
        if (hand) {
            // The turn's skill cards are spent; the item cards stay in the hand.
            if (isUserTurn) hand->ClearCard(BattleUICardKind::Skill);
            hand->SetUntouchableCardUI(isUserTurn);
            hand->ActiveCardUI(!isUserTurn);
        }
        return;
    default: return;
    }
}

void ZuUIP_BattleUI::ShowTurnEndButton(bool isUserTurn) {
    _turnEndEnabled = isUserTurn;
    ZuUIButton* button = _turnEndBtn.Get();
    if (!button) return;
    button->gameObject()->SetActive(true);
    // Enable resets the button's colours: the tint goes on after it.
    button->Enable(isUserTurn);
    SetColor(_turnEndBtnSprite.Get(),
             isUserTurn ? pf::Color{1.f, 1.f, 1.f, 1.f} : pf::Color{1.f, 1.f, 1.f, TURN_END_DISABLED_ALPHA});
    // One label serves both turns, so the text is set at each call; otherwise the previous turn's
    // caption would stay.
    SetLabel(_turnEndBtnLabel.Get(),
             LocalizationDB::LoadText(isUserTurn ? "PVE_BATTLE_TURN_END_BTN" : "PVE_BATTLE_ENEMY_TURN_BTN"));
}

void ZuUIP_BattleUI::OnClick_TurnEnd() {
    if (!_turnEndEnabled) return;
    // Names the user team as the one ending its turn, which is also the team on turn: TurnInit
    // sets the flag just when the two match.
    Send(BattleUIInt(BattleUIId::BATTLE_CONTROLLER_TURN_END), BattleUIInt(BattleUIObj::BATTLE_CONTROLLER),
         {pf::Box(_userTeamID)});
}

} // namespace Duskwarden::PvE
