#pragma once
// The user's team panel: three unit entries (ZuUIP_TeamUI_Item) by team
// slot, and the place where the player picks the unit an item is used on or
// equipped to. The search and battle HUD is this class itself
// (BATTLE_TEAM_INFO_UI 1301, the scene root's child "UIP_TeamInfoUI"); the
// map's strip and the preparation screen's list derive from it and answer
// only the events they need.
//
// - The HUD shows the battle's and the search's unit events on the unit's
//   entry (found by the unit's slot; a slot without an entry ignores them)
//   and writes the run's user team to the continue save after every event it
//   receives, so a killed application resumes with the team as shown.
// - A parameter of another type than the event carries counts as missing:
//   the handler does nothing for it.
// - The target choice (UseItem) highlights the units the item suits, but any
//   entry that holds a unit can be chosen; the cancel button ends it.
//
// Decided:
// - The popup type of BATTLE_UI_USE_ITEM is read as a number, boxed as an
//   int or as the popup's enum; the item as a FieldItem by value or shared.
#include <cstdint>
#include <map>
#include <memory>

#include "core/app/ZuEventManager.h"
#include "core/log/ZuLogger.h"
#include "data/model/Inventory.h"
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI_Item.h"
#include "expedition/screens/team/ZuUIP_TeamUI_Kind.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Object.h"
#include "platform/lib/Box.h"
#include "ui/ZuUIComponentManager.h"

namespace pf {
class SceneObject;
}

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvESkillEffectBase;
struct ZuPvEDamageData;

class ZuUIP_TeamUI : public ZuUIComponentManager, public Duskwarden::Event::IEventReceiver {
public:
    using ZuE_UI_TYPE = ZuE_TEAM_UI_TYPE;
    using ZuEventMessage = Duskwarden::Event::ZuEventMessage;
    using CharacterID = ZuPvETeam::CharacterID;
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using Effect = std::shared_ptr<ZuPvESkillEffectBase>;
    using FieldItem = Duskwarden::Model::FieldItem;
    // The record the screen that carries out the use receives (the search's
    // bag or the preparation screen).
    using UseItemInfo = Duskwarden::PvE::UseItemInfo;

    static constexpr std::int32_t kObjId = 1301;
    static constexpr const char* BUTTON_CANCEL = "Button_OnCancelSelect";
    static constexpr const char* ENTRY_NAME = "UIP_TeamUI_Item";
    // The item popups that ask for a target.
    static constexpr std::int32_t POPUP_NONE = 0;
    static constexpr std::int32_t POPUP_USE = 1;
    static constexpr std::int32_t POPUP_FOUND = 2;
    static constexpr std::int32_t POPUP_SEARCH_USE = 3;
    // The input context of a target choice (ZuE_PVE_COMMAND_STATE SelectTarget).
    static constexpr std::int32_t COMMAND_STATE_SELECT_TARGET = 6;

    // Gives a panel object what Initialize looks for: the anchor "Anchor_L"
    // with three entries and the cancel button.
    static void BuildLayout(pf::SceneObject& panel);

    ZuUIP_TeamUI() = default;
    ZuUIP_TeamUI(const ZuUIP_TeamUI& other) : ZuUIComponentManager(other) {}

    // CommonInit, then every entry below the panel (inactive ones included,
    // in hierarchy order) under the slot of its position. Runs once.
    void Initialize() override;
    void OnEvent(ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    // Without a team only the kind is kept.
    void SetTeamInfo(std::shared_ptr<ZuPvETeam> team, ZuE_UI_TYPE uIType);
    ZuUIP_TeamUI_Item* GetItem(CharacterID slot) const;

    // ---- the target choice ----
    void UseItem(std::int32_t popupType, const FieldItem* fieldItem);
    // The unit the player picked as the target of a pending use. Without a
    // unit: logged, the choice stays open.
    virtual void OnSelectTarget(Unit character);
    void OnCancelSelect();

    // ---- what the HUD shows ----
    void ShowItemActionCostUI(std::int32_t characterID, std::int32_t remainCost);
    void OnTeamItemTagetObj(bool isOn, const pf::Box& data);
    void UpdateDamageUI(const ZuPvEDamageData& damage, float beforeHP, float curHP);
    void UpdateDeadUI(const ZuPvEDamageData& damage, float beforeHP);
    void UpdateNoramlAttackUI(const Unit& attacker);
    void UpdateStamina(const Unit& unit, float beforeStamina);
    void UpdateActionCostUI(const Unit& unit, std::int32_t cost);
    void AddEffect(const Unit& unit, Effect effect);
    void UpdateEffect(const Unit& unit, Effect effect);
    void RemoveEffect(const Unit& unit, const Effect& effect);
    void UpdateEffectUI(const Unit& unit);
    void RecoveryHP(const Unit& unit, float beforeHP, float curHP, float recoveryHP, bool isResurrection);
    void RecoveryStamina(const Unit& unit, float beforeStamina, float curStamina, float recoveryStamina);
    void UpdateMastery(const Unit& unit);
    void ChangeEquip(const Unit& unit);
    void UpdateUI(const Unit& unit);

    ZuE_UI_TYPE p_uIType() const { return _uIType; }
    std::int32_t p_popupType() const { return _popupType; }
    const std::shared_ptr<UseItemInfo>& p_UseItemInfo() const { return _useItemInfo; }
    pf::SceneObject* p_cancelSelectBtn() const { return _onCancelSelectBtnObj.Get(); }

protected:
    // Binds the cancel button and joins the scene's bus.
    void CommonInit();
    void OnDestroy() override;
    // Every entry's choice and highlight off, the cancel button hidden.
    void ClearSelect();
    // The HUD's handling of one event, without the save that follows it.
    void HandleEvent(const ZuEventMessage& eventMessage);

    pf::Ref<pf::SceneObject> _onCancelSelectBtnObj;
    std::map<CharacterID, pf::Ref<ZuUIP_TeamUI_Item>> characters;

private:
    ZuUIP_TeamUI_Item* EntryOf(const Unit& unit) const;
    void EndSelect();

    ZuE_UI_TYPE _uIType = ZuE_UI_TYPE::Expedition;
    std::shared_ptr<UseItemInfo> _useItemInfo;
    std::int32_t _popupType = POPUP_NONE;
    bool _initialized = false;
    bool _registered = false;
};

} // namespace Duskwarden::PvE
