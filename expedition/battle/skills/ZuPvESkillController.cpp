/*
 * Runs cards and passives for a battle as routines on a scene object made for the purpose. Execute
 * and ExecutePassive turn table rows into scripts through the skill set of the user's unit class,
 * then start a routine that goes through the skill steps in a fixed order. During a card use the
 * card info, its scripts and the hits so far are members that the steps, passives and follow-up
 * checks all read, so they must be set before the routine starts and cleared only at its end. When
 * nothing can be started, the caller's callback is called at once.
 */
#include "expedition/battle/skills/ZuPvESkillController.h"

#include <algorithm>
#include <any>
#include <utility>

#include "core/app/EngineReset.h"
#include "core/log/ZuLogger.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/records/ZuPvEPassiveSimpleInfo.h"
#include "expedition/battle/skills/ZuPvECardDamage.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/battle/skills/sets/ZuPvESkillCharacterBase.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvEEquipEffect.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/lib/MathUtil.h"

namespace Duskwarden::PvE {

namespace {

using SkillCtlStep = ExpeditionSkillStep;
using SkillCtlStepExt = ZuPvE_ExpeditionSkillStepExtension;

// The basic attacks: ENEMY_NORMAL_ATTACK_BASE_01 to _03 and
// NORMAL_ATTACK_BASE_01 to _03.
bool SkillCtlIsAttackBase(ExpeditionSkillId id) { return (id >= 1 && id <= 3) || (id >= 11 && id <= 13); }

// Decides whether Run_SkillCard waits before the first step and, in the user's turn, after the
// after-effect steps.
bool SkillCtlIsActionCard(ZuE_CARD_TYPE type) {
    return type == ZuE_CARD_TYPE::SKILL_COMBAT || type == ZuE_CARD_TYPE::SKILL_SPECIAL_HAVE_EFFECT;
}

std::string SkillCtlClassName(std::int32_t unitClass) {
    return PfEnumTable(ZuE_UNIT_CLASS{}).ToString(static_cast<ZuE_UNIT_CLASS>(unitClass));
}

// The rows of a unit's passive card at level 1; none without one.
std::vector<ExpeditionSkillData> SkillCtlPassiveRows(const ZuPvECharacter& unit) {
    // The level is fixed at 1 whatever the unit's state. A missing card, table or row set gives an
    // empty list, so callers can loop over the result without a test.
    const ExpeditionCardData* card = unit.GetCardData(ZuE_CARD_TYPE::SKILL_PASSIVE);
    const ExpeditionCardDB* table = GameDB::expeditionCard();
    if (!card || !table) return {};
    return table->GetSkillsByCardLevel(card->cardId, 1).value_or(std::vector<ExpeditionSkillData>{});
}

// Sender and receiver are the same for each request made here, so callers give only the message id
// and its values. The values go by position: their order is part of the message.
void SkillCtlPost(ZuE_EVENT_MESSAGE_ID id, std::vector<pf::Box> param) {
    ZuPvEScene::RegistEvent(id, ZuE_OBJECT_ID::BATTLE_SKILL_CONTROLLER, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
                            std::move(param));
}

struct SkillCtlSkillSetSlot {
    ZuPvESkillController::SkillSetCreator create;
};

} // namespace

// Returned by reference so that a creator can be put in from outside. CreateCharacterSkill reads
// it while it fills the table, which the constructor does, so a creator set later does not change
// a table already filled.
ZuPvESkillController::SkillSetCreator& ZuPvESkillController::SkillSetCreate() {
    return dw::ResetWithEngineInstance<SkillCtlSkillSetSlot>().create;
}

ZuPvESkillController::ZuPvESkillController(std::shared_ptr<ZuPvEBattleData> battleData)
    : _battleData(std::move(battleData)) {
    // Without a bus the controller still works but is no receiver; the flag makes the destructor
    // undo only a registration that was made.
    if (ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
    // The routines run on this component. If the object cannot be created, _host stays empty,
    // CanRunRoutines() is false and each request ends at once through its callback.
    if (pf::SceneObject* object = pf::SceneObject::Create(kObjectName))
        _host = pf::Ref<ZuPvESkillControllerHost>(object->AddComponent<ZuPvESkillControllerHost>());
    CreateCharacterSkill();
}

ZuPvESkillController::~ZuPvESkillController() {
    // The scene's bus may already be gone when the run goes with its scene.
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    if (ZuPvESkillControllerHost* host = _host.Get()) {
        // Every routine refers to this controller: none may take another step.
        host->StopAllRoutines();
        pf::Destroy(host->gameObject());
    }
}

// Fills the table with one skill set per unit class. The first row that yields a set decides: rows
// of classes 5, 5 and 7 give two sets, made from the first and the third row.
void ZuPvESkillController::CreateCharacterSkill() {
    _dicCharacterSkill.clear();
    const ExpeditionUnitDB* table = GameDB::expeditionUnit();
    if (!table) return;
    const SkillSetCreator& create = SkillSetCreate();
    for (const ExpeditionUnitData& row : table->p_expeditionUnit()) {
        if (_dicCharacterSkill.count(row.unitClass)) continue;
        std::unique_ptr<ZuPvESkillCharacterBase> set = create ? create(row.unitClass, row)
                                                              : ZuPvESkillCharacterBase::Create(row.unitClass, row);
        // A class without a set is not entered in the table, so a later row of the same class
        // tries again and may log again.
        if (!set) {
            ZuLogger::Debug(
                pf::Format("[CreateCharacterSkill] Not Define Skill From {0} - {1}", SkillCtlClassName(row.unitClass),
                           PfEnumTable(ZuE_UNIT_GRADE{}).ToString(static_cast<ZuE_UNIT_GRADE>(row.unitGrade))));
            continue;
        }
        _dicCharacterSkill.emplace(row.unitClass, std::move(set));
    }
}

bool ZuPvESkillController::CanRunRoutines() const {
    const ZuPvESkillControllerHost* host = _host.Get();
    return host && host->CanRunRoutines();
}

// An empty handle means the routine was dropped without running, and a callback inside it will not
// be called. Callers that hold a callback therefore test CanRunRoutines() first and call it
// themselves.
pf::RoutineHandle ZuPvESkillController::StartOnHost(pf::Routine routine, const char* name) {
    ZuPvESkillControllerHost* host = _host.Get();
    if (!host || !host->CanRunRoutines()) return {};
    return host->StartRoutine(std::move(routine), name);
}

// No message is handled here; the battle controller calls the methods below directly.
void ZuPvESkillController::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    Duskwarden::Event::LogNotDefinedEvent(eventMessage);
}

// ---- the battle controller's calls ----

void ZuPvESkillController::Execute(std::shared_ptr<ZuPvESimpleUseCardInfo> useCard, std::function<void()> finish) {
    using Kind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;
    // A null use, a card without data or a card of another kind starts nothing and falls through
    // to the callback below.
    const Card card = useCard ? useCard->p_cardSimpleData() : nullptr;
    bool started = false;
    if (card && card->p_cardType() == Kind::Item)
        started = Execute_ItemCard(useCard, finish);
    else if (card && card->p_cardType() == Kind::Skill)
        started = Execute_SkillCard(useCard, finish);
    // The start methods get a copy of the callback, so it is still usable here. They must return
    // false without having called it and true only once a routine holds it; otherwise it would run
    // twice or not at all.
    if (!started && finish) finish();
}

// Runs the passives of a step outside the card sequence. The callback comes at once when no script
// exists or no routine can run, otherwise after the longest script's play time.
void ZuPvESkillController::ExecutePassive(ExpeditionSkillStep step, std::vector<ZuPvEDamageData> hits,
                                          std::function<void()> end) {
    // Without hits the request carries no targets either, and the callback travels inside the
    // info, where Finish() is expected to reach it.
    if (hits.empty()) {
        Execute(std::make_shared<ZuPvEPassiveSimpleInfo>(step, UnitList{}, std::move(end)));
        return;
    }
    // A request for hits carries no end callback of its own: the run's
    // finish calls it.
    auto info = std::make_shared<ZuPvEPassiveSimpleInfo>(step, std::move(hits));
    SkillList scripts = GetExecutePassive(*info);
    if (scripts.empty() || !CanRunRoutines()) {
        if (end) end();
        return;
    }
    StartOnHost(Run_PassiveSkill(std::move(scripts), step, std::move(end)), "Run_PassiveSkill");
}

// Exactly one side finishes the info: this call when no routine was started, or the routine's
// closing callback when one was.
void ZuPvESkillController::Execute(const PassiveInfo& passiveInfo) {
    if (!passiveInfo) return;
    if (!Execute_Passive(passiveInfo)) passiveInfo->Finish();
}

// ---- card use ----

void ZuPvESkillController::UseCardInfoDelete() {
    // Clears all state of a card use together. It runs before a new card, on each failed start and
    // at the end of the routine, so hits of one card do not reach the scripts of the next.
    _cardSkillinfo.reset();
    _listTotalDamage.clear();
    _listCardSkill.clear();
}

// Prepares a card use and starts its routine. On false the state is cleared again and the callback
// is left to Execute.
bool ZuPvESkillController::Execute_SkillCard(const UseCard& useCard, Callback finish) {
    if (!useCard) return false;
    UseCardInfoDelete();
    auto info = std::make_shared<ZuPvESkillSimpleInfo>(useCard, std::move(finish));
    // Set before the scripts and steps are collected, because SetCardRunTypeList reads the acting
    // team from it.
    _cardSkillinfo = info;
    const auto fail = [this] {
        UseCardInfoDelete();
        return false;
    };
    if (info->p_listTarget()->empty()) return fail();

    const ExpeditionCardData* row = useCard->p_data();
    const ExpeditionCardDB* table = GameDB::expeditionCard();
    if (!row || !table) return fail();
    const std::optional<std::vector<ExpeditionSkillData>> rows = table->GetSkillsByCardLevel(row->cardId,
                                                                                             useCard->p_level());
    if (!rows || rows->empty()) return fail();

    for (const ExpeditionSkillData& skillRow : *rows) {
        Skill script = CreateSkill(skillRow, *info);
        // A row without a script is left out and the rest of the card still runs; only a card with
        // no script at all fails.
        if (!script) continue;
        ZuLogger::Debug(pf::Format("[ExecuteCard] {0}", skillRow.expeditionSkillId));
        _listCardSkill.push_back(std::move(script));
    }
    if (_listCardSkill.empty()) return fail();
    // Must follow the loop above, since the steps of the card's own scripts are read from
    // _listCardSkill.
    if (!SetCardRunTypeList()) return fail();
    if (!CanRunRoutines()) return fail();

    StartOnHost(Run_SkillCard(info), "Run_SkillCard");
    const std::int32_t turn = _battleData ? _battleData->p_curTurnCount() : 0;
    for (const Unit& unit : *info->p_listTarget())
        if (unit) unit->SetTargetCardLog(turn, *useCard);
    return true;
}

// Makes a fresh script for one row from the set of the user's class, or gives null when the user,
// the set or the script is missing. Initialize is left to the two CreateSkill methods.
ZuPvESkillController::Skill ZuPvESkillController::GetSkillScript(const Unit& user,
                                                                 const ExpeditionSkillData& row) const {
    if (!user) {
        ZuLogger::Debug("[USER NULL]");
        return nullptr;
    }
    const std::int32_t unitClass = user->p_UnitData().unitClass;
    const auto set = _dicCharacterSkill.find(unitClass);
    if (set == _dicCharacterSkill.end() || !set->second) {
        ZuLogger::LogError(pf::Format("[BATTLE LOG] Not find character skill script. || Char: {0} || Skill: {1}",
                                      SkillCtlClassName(unitClass), row.expeditionSkillId));
        return nullptr;
    }
    Skill script = set->second->CreateSkill(row.expeditionSkillId);
    // Basic attacks use one common script for each class, whatever the class set returned: ids 2
    // and 12 are replaced here, id 4 keeps the set's own script.
    if (SkillCtlIsAttackBase(row.expeditionSkillId)) script = ZuPvESkillCharacterBase::CreateAttackBase();
    if (!script) ZuLogger::Debug(pf::Format("[BATTLE LOG] Not find skill script. ID: {0}", row.expeditionSkillId));
    return script;
}

ZuPvESkillController::Skill ZuPvESkillController::CreateSkill(const ExpeditionSkillData& row,
                                                              const ZuPvESkillSimpleInfo& skillInfo) const {
    const Unit user = skillInfo.p_user();
    Skill script = GetSkillScript(user, row);
    // The script keeps the battle as a raw pointer, so it must not be used after the battle data
    // is gone. The target list is shared with the other scripts of the card, so a change made by
    // one is seen by all.
    if (script) script->Initialize(row, user, skillInfo.p_listTarget(), skillInfo.p_useCardInfo(), _battleData.get());
    return script;
}

ZuPvESkillController::Skill ZuPvESkillController::CreateSkill(const ExpeditionSkillData& row, const Unit& user,
                                                              const ZuPvEPassiveSimpleInfo& passiveInfo) const {
    Skill script = GetSkillScript(user, row);
    if (script) script->Initialize(row, user, passiveInfo, _battleData.get());
    return script;
}

// Keeps _listRunType free of duplicates and limited to card-use steps. A step at or below ALL is
// refused, so a row with step ALL asks for no step of its own and runs only at steps that
// something else has asked for. The order of the list has no meaning; Run_SkillCard fixes the
// sequence.
void ZuPvESkillController::AddRunTypeList(ExpeditionSkillStep step) {
    if (static_cast<std::int32_t>(step) <= static_cast<std::int32_t>(SkillCtlStep::ALL)) return;
    if (!SkillCtlStepExt::IsUseCardStep(step) || IsInRunList(step)) return;
    _listRunType.push_back(step);
}

bool ZuPvESkillController::IsInRunList(ExpeditionSkillStep step) const {
    return std::find(_listRunType.begin(), _listRunType.end(), step) != _listRunType.end();
}

// Collects the steps at which anything may happen during this card use, so that CardSkillRun can
// pass over the others. A step that only a passive uses must be in the list too, or that passive
// would be skipped.
bool ZuPvESkillController::SetCardRunTypeList() {
    _listRunType.clear();
    const UnitList units = _battleData ? _battleData->GetCharacterList() : UnitList{};
    if (units.empty()) return false;
    for (const Skill& script : _listCardSkill) AddRunTypeList(script->p_data().skillStep);
    const ZuPvETeam::TeamID curTeam = _cardSkillinfo ? _cardSkillinfo->p_curTeam() : ZuPvETeam::TeamID::RED;
    for (const Unit& unit : units) {
        for (const ExpeditionSkillData& row : SkillCtlPassiveRows(*unit)) AddRunTypeList(row.skillStep);
        // Passive rows of both teams count, but effects and equipment only for the acting team, in
        // line with CheckEffect and CheckEquip, which look at that team and its user.
        if (unit->p_teamID != curTeam) continue;
        for (const auto& effect : unit->p_listEffect())
            if (effect) AddRunTypeList(effect->p_step());
        for (const auto& equip : unit->p_listEquipEffect()) {
            if (!equip) continue;
            AddRunTypeList(
                static_cast<SkillCtlStep>(ZuE_EquipEffectStepExtension::GetExpeditionSkillStep(equip->p_step())));
            AddRunTypeList(
                static_cast<SkillCtlStep>(ZuE_EquipEffectStepExtension::GetExpeditionSkillStep(equip->p_subStep())));
        }
    }
    if (_listRunType.empty()) return false;
    // Asked for after the emptiness test, so that it cannot by itself turn a card with nothing to
    // run into a valid one. CheckEquip starts ammo use, item effects and weapon removal from this
    // step.
    AddRunTypeList(SkillCtlStep::END_DAMAGE_STEP);
    return true;
}

// Rows with step ALL match whichever step is asked for, so such a script can run several times in
// one card use.
ZuPvESkillController::SkillList ZuPvESkillController::GetSkills(const SkillList& list, ExpeditionSkillStep step) {
    SkillList out;
    for (const Skill& script : list)
        if (script && (script->p_data().skillStep == step || script->p_data().skillStep == SkillCtlStep::ALL))
            out.push_back(script);
    return out;
}

ZuPvESkillController::SkillList ZuPvESkillController::GetSkills(const SkillList& list, ExpeditionSkillType type) {
    SkillList out;
    for (const Skill& script : list)
        if (script && script->p_data().skillType == type) out.push_back(script);
    return out;
}

ZuPvESkillController::SkillList ZuPvESkillController::GetSkills(const SkillList& list, ExpeditionSkillStep step,
                                                                ExpeditionSkillType type) {
    return GetSkills(GetSkills(list, step), type);
}

// Runs the card's scripts of one step, all in the same frame, and returns the longest play time,
// not the sum: 0.5, 1.2 and 0.8 seconds give 1.2.
float ZuPvESkillController::Run(ExpeditionSkillStep step) {
    float longest = 0;
    const UseCard useCard = _cardSkillinfo ? _cardSkillinfo->p_useCardInfo() : nullptr;
    for (const Skill& script : GetSkills(_listCardSkill, step)) {
        // Hits are handed over only once there are some, because a script accepts a list only
        // while it has none.
        if (!_listTotalDamage.empty()) script->SetDamageData(_listTotalDamage);
        script->SetCardInfo(useCard);
        longest = std::max(longest, script->Run());
    }
    return longest;
}

// Works out the damage of a card on a target without playing it. It builds the scripts as a real
// use does but keeps them local, so a card use in progress keeps its own info, scripts and hits.
// Missing data gives 0.
float ZuPvESkillController::GetSkillDamage(const Card& card, const Unit& target) const {
    if (!card || !_battleData) return 0;
    auto useCard = std::make_shared<ZuPvESimpleUseCardInfo>(card, target);
    // No callback, since this info is not run or finished.
    const ZuPvESkillSimpleInfo info(useCard, nullptr);
    const ExpeditionCardData* row = card->p_data();
    const ExpeditionCardDB* table = GameDB::expeditionCard();
    if (!row || !table) return 0;
    const std::optional<std::vector<ExpeditionSkillData>> rows = table->GetSkillsByCardLevel(row->cardId,
                                                                                             card->p_level());
    if (!rows || rows->empty()) return 0;
    SkillList scripts;
    for (const ExpeditionSkillData& skillRow : *rows) {
        Skill script = CreateSkill(skillRow, info);
        if (!script) continue;
        ZuLogger::Debug(pf::Format("[ExecuteCard] {0}", skillRow.expeditionSkillId));
        scripts.push_back(std::move(script));
    }
    if (scripts.empty()) return 0;
    return ZuPvECardDamage::Preview(scripts, info, target, *_battleData);
}

// ---- the card-use routine ----

pf::Routine ZuPvESkillController::Run_SkillCard(std::shared_ptr<ZuPvESkillSimpleInfo> skillInfo) {
    const Unit user = skillInfo->p_user();
    // Read before the first step, because a mastery action may change the user during the steps;
    // AddTopMastery below then counts for the mastery the card was played with.
    const ZuE_MASTERY_TYPE mastery = user ? user->GetCurMasteryType() : ZuE_MASTERY_TYPE::NONE;
    const bool isAction = SkillCtlIsActionCard(skillInfo->p_cardType());
    const bool isCombat = skillInfo->p_cardType() == ZuE_CARD_TYPE::SKILL_COMBAT;
    if (isAction) co_await pf::WaitForSeconds(ACTION_CARD_START_TIME);

    // The order of the calls is the rule of a card use: opening steps, effects, damage, item
    // damage, end of damage, hits on the user, after-effects, closing steps. Each one is awaited,
    // so a step sees all that the earlier ones did.
    co_await CardSkillRun(SkillCtlStep::INITIAL_USE_CARD);
    co_await CardSkillRun(SkillCtlStep::AFTER_INITIAL_USE_CARD);
    if (isCombat) co_await CardSkillRun(SkillCtlStep::INITIAL_USE_COMBAT_CARD);
    co_await CardSkillRun(SkillCtlStep::USE_CARD_START);
    for (const SkillCtlStep step :
         {SkillCtlStep::USE_CARD_EFFECT_1, SkillCtlStep::USE_CARD_EFFECT_2, SkillCtlStep::USE_CARD_EFFECT_3,
          SkillCtlStep::USE_CARD_EFFECT_4, SkillCtlStep::USE_CARD_EFFECT_5})
        co_await CardSkillRun(step);
    for (const SkillCtlStep step :
         {SkillCtlStep::USE_CARD_DAMAGE_1, SkillCtlStep::USE_CARD_DAMAGE_2, SkillCtlStep::USE_CARD_DAMAGE_3,
          SkillCtlStep::USE_CARD_DAMAGE_4, SkillCtlStep::USE_CARD_DAMAGE_5})
        co_await CardSkillRun(step);
    co_await CardSkillRun(SkillCtlStep::EQUIP_ITEM_DAMAGE);
    co_await CardSkillRun(SkillCtlStep::END_DAMAGE_STEP);
    for (const SkillCtlStep step :
         {SkillCtlStep::INITIAL_HIT_MYSELF, SkillCtlStep::HIT_MYSELF, SkillCtlStep::AFTER_HIT_MYSELF})
        co_await CardSkillRun(step);
    for (const SkillCtlStep step : {SkillCtlStep::USE_CARD_AFTER_EFFECT_1, SkillCtlStep::USE_CARD_AFTER_EFFECT_2,
                                    SkillCtlStep::USE_CARD_AFTER_EFFECT_3, SkillCtlStep::USE_CARD_AFTER_EFFECT_4,
                                    SkillCtlStep::USE_CARD_AFTER_EFFECT_5})
        co_await CardSkillRun(step);

    const UseCard& useCard = skillInfo->p_useCardInfo();
    // Must come while _listTotalDamage still holds the hits of this card, as the extra points are
    // read from it.
    AddTopMastery(user, useCard ? useCard->p_level() : 0, mastery);
    // The closing pause is kept only in the user's turn; in other turns the last steps follow
    // directly.
    if (isAction && _battleData && _battleData->IsUserTurn()) co_await pf::WaitForSeconds(FINISH_TIME);

    co_await CardSkillRun(SkillCtlStep::USE_CARD);
    if (isCombat) co_await CardSkillRun(SkillCtlStep::USE_COMBAT_CARD);
    co_await CardSkillRun(SkillCtlStep::USE_CARD_END);

    skillInfo->Finish();
    // Finish() may lead to the next card being started, which replaces _cardSkillinfo. The
    // comparison keeps this routine from clearing the state of that new card.
    if (_cardSkillinfo == skillInfo) UseCardInfoDelete();
}

pf::Routine ZuPvESkillController::CardSkillRun(ExpeditionSkillStep step) {
    // A step nobody asked for ends here without waiting a frame, so a card with few steps is not
    // slowed by the long sequence.
    if (!IsInRunList(step)) co_return;
    co_await SkillRun(step);
}

pf::Routine ZuPvESkillController::SkillRun(ExpeditionSkillStep step) {
    // The local pointer keeps the info alive across the waits below, even if the member is cleared
    // or replaced meanwhile.
    const std::shared_ptr<ZuPvESkillSimpleInfo> info = _cardSkillinfo;
    if (!info) co_return;
    const bool isCardDamage = SkillCtlStepExt::IsDamageStep(step);
    const bool isItemDamage = SkillCtlStepExt::IsDamageStepFromItemSkill(step);
    // The scripts run before the damage of the same step is dealt, so hits of this step reach card
    // scripts from the next run on. The damage call adds its own wait: 0.5 seconds of script and
    // 0.7 of damage make 1.2.
    float wait = Run(step);
    if (_battleData) {
        if (isCardDamage)
            wait += ZuPvECardDamage::RunStep(_listCardSkill, step, *info, *_battleData, _listTotalDamage);
        else if (isItemDamage)
            wait += ZuPvECardDamage::RunItemSkill(step, *info, *_battleData, _listTotalDamage);
    }
    // A step without play time still gives up a frame here, and another at its end.
    if (wait > 0)
        co_await pf::WaitForSeconds(wait);
    else
        co_await pf::NextFrame{};

    // Reactions to the hits come first, then the passives of the step, then effects and equipment;
    // the passives therefore start after any kill, guard or critical steps are over.
    if (isCardDamage || isItemDamage) co_await Run_DamageAfter(step);
    // The passives get the card's targets. No callback is needed because the run is awaited.
    co_await Run_PassiveSkill(step, std::make_shared<ZuPvEPassiveSimpleInfo>(step, *info->p_listTarget(), nullptr));
    CheckEffect(step);
    CheckEquip(step);
    co_await pf::NextFrame{};
}

pf::Routine ZuPvESkillController::Run_DamageAfter(ExpeditionSkillStep step) {
    bool killed = false, guarded = false, critical = false;
    // The list grows over the whole card, so only hits of this step count; otherwise a kill in the
    // first damage step would be answered again after the second. The flags are gathered before
    // any wait, as nested steps may add hits to the list.
    for (const ZuPvEDamageData& hit : _listTotalDamage) {
        if (hit.p_step() != step) continue;
        killed = killed || !hit.p_targetAlive();
        guarded = guarded || hit.p_isGuard();
        critical = critical || hit.p_isCriticalHit();
    }
    // Each reaction runs once per damage step however many hits caused it: three hits with two
    // kills give one run of the dead steps.
    if (killed) {
        co_await CardSkillRun(SkillCtlStep::INITIAL_TARGET_DEAD);
        co_await CardSkillRun(SkillCtlStep::TARGET_DEAD);
    }
    if (guarded) co_await CardSkillRun(SkillCtlStep::ACTIVE_GUARD);
    if (critical) co_await CardSkillRun(SkillCtlStep::TARGET_CRITICAL_ATK);
    co_await pf::NextFrame{};
}

// ---- passives ----

ZuPvESkillController::SkillList
ZuPvESkillController::GetExecutePassive(const ZuPvEPassiveSimpleInfo& passiveInfo) const {
    // Makes new scripts at each call for every passive row of the units listed by both teams'
    // passive lists, whatever the row's step. The step is filtered only in Run_PassiveSkill, so a
    // filled list can still lead to no script running.
    SkillList scripts;
    if (!_battleData) return scripts;
    for (const auto& team : _battleData->p_listTeam()) {
        if (!team) continue;
        for (const Unit& unit : team->GetPassiveCharactersList()) {
            if (!unit) continue;
            for (const ExpeditionSkillData& row : SkillCtlPassiveRows(*unit))
                if (Skill script = CreateSkill(row, unit, passiveInfo)) scripts.push_back(std::move(script));
        }
    }
    return scripts;
}

bool ZuPvESkillController::Execute_Passive(const PassiveInfo& passiveInfo) {
    if (!passiveInfo) return false;
    SkillList scripts = GetExecutePassive(*passiveInfo);
    if (scripts.empty() || !CanRunRoutines()) return false;
    // The callback holds the info by shared pointer, which keeps it alive until the routine has
    // finished it.
    StartOnHost(Run_PassiveSkill(std::move(scripts), passiveInfo->p_step(), [passiveInfo] { passiveInfo->Finish(); }),
                "Run_PassiveSkill");
    return true;
}

// The scripts and the callback are taken by value because the routine outlives the call that
// started it.
pf::Routine ZuPvESkillController::Run_PassiveSkill(SkillList scripts, ExpeditionSkillStep step, Callback finish) {
    float longest = 0;
    for (const Skill& script : GetSkills(scripts, step)) {
        if (!_listTotalDamage.empty()) script->SetDamageData(_listTotalDamage);
        // During a card use the passives also learn which card is played; IsOurUseCard and
        // IsEnemyUseCard depend on it.
        if (_cardSkillinfo) script->SetCardInfo(_cardSkillinfo->p_useCardInfo());
        longest = std::max(longest, script->Run());
    }
    co_await pf::WaitForSeconds(longest);
    // Also reached when no script matched the step: the wait is then 0 seconds and the caller is
    // still told.
    if (finish) finish();
}

// Used inside a card step, where the caller awaits it. Without scripts it returns at once, without
// the wait of the other overload.
pf::Routine ZuPvESkillController::Run_PassiveSkill(ExpeditionSkillStep step, PassiveInfo passiveInfo) {
    SkillList scripts = GetExecutePassive(*passiveInfo);
    if (scripts.empty()) co_return;
    co_await Run_PassiveSkill(std::move(scripts), step, nullptr);
}

// ---- effects, item effects and mastery ----

void ZuPvESkillController::CheckEffect(ExpeditionSkillStep step) {
    if (!_battleData || !_cardSkillinfo) return;
    for (const Unit& unit : _battleData->FindCharacterList(_cardSkillinfo->p_curTeam()))
        for (const auto& effect : unit->ExecuteEffect(step))
            SkillCtlPost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_UPDATE_EFFECT,
                         {pf::Box(unit->p_teamID), pf::Box(unit->p_characterID), pf::Box(effect)});
}

// Only the card's user is looked at. The work after damage runs as a routine of its own, which the
// card does not wait for; it gets a copy of the hits because UseCardInfoDelete may empty the list
// before it is done.
void ZuPvESkillController::CheckEquip(ExpeditionSkillStep step) {
    const Unit user = _cardSkillinfo ? _cardSkillinfo->p_user() : nullptr;
    if (!user) return;
    if (step == SkillCtlStep::USE_CARD_END)
        user->ExecuteEquipEffect(ZuE_EQUIP_EFFECT_STEP::END_USE_CARD, true, std::any());
    else if (step == SkillCtlStep::END_DAMAGE_STEP)
        StartOnHost(EndDamageStep(user, _listTotalDamage), "EndDamageStep");
}

// Compares the object itself and not just the ids, so a unit that was replaced under the same ids
// does not pass. Each stage after damage tests it again, since frames go by between them.
bool ZuPvESkillController::IsInBattle(const Unit& user) const {
    return user && _battleData && _battleData->FindCharacter(user->p_teamID, user->p_characterID, false) == user;
}

pf::Routine ZuPvESkillController::EndDamageStep(Unit user, DamageList hits) {
    // Ammo goes first, so that RemoveItem judges the quantity left after the shot. Both awaited
    // routines refer to the hits held by this one, which stay valid until they end.
    co_await ConsumeAmmo(user, hits);
    co_await PostProcessingForDamage(user, hits);
    RemoveItem(user);
}

pf::Routine ZuPvESkillController::ConsumeAmmo(Unit user, const DamageList& hits) {
    using Duskwarden::Model::ItemType;
    if (IsInBattle(user)) {
        const Duskwarden::Model::FieldItem* weapon = user->GetEquipItem(ItemType::WEAPON);
        const ItemData* row = weapon ? weapon->GetItemData() : nullptr;
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        auto* battle = run ? dynamic_cast<ZuPvEBattleController*>(run->p_battleController.get()) : nullptr;
        // The battle controller is reached through the scene, so it must be checked to run this
        // same battle before anything is taken from the user. The amount passed is 1 per card use,
        // however many hits there were.
        if (row && row->IsPVEProjectileWeapon() && battle && battle->p_battleData() == _battleData)
            battle->ConsumeAMMO(user, 1, hits);
    }
    // Waited for even when no ammo was used, so the item effects come at the same point either
    // way.
    co_await pf::WaitForEndOfFrame{};
}

pf::Routine ZuPvESkillController::PostProcessingForDamage(Unit user, const DamageList& hits) {
    if (IsInBattle(user)) {
        // Holds a pointer to the list, not the list: a reader must cast to a pointer to const
        // DamageList and must not keep it after the call.
        const std::any param(&hits);
        user->ExecuteEquipEffect(ZuE_EQUIP_EFFECT_STEP::LAST_ATTACK_TO_KILL, true, param);
        user->ExecuteEquipEffect(ZuE_EQUIP_EFFECT_STEP::CUMULATIVE_DAMAGE, true, param);
    }
    co_await pf::WaitForEndOfFrame{};
}

void ZuPvESkillController::RemoveItem(const Unit& user) const {
    using Duskwarden::Model::ItemType;
    if (!IsInBattle(user)) return;
    const Duskwarden::Model::FieldItem* weapon = user->GetEquipItem(ItemType::WEAPON);
    const ItemData* row = weapon ? weapon->GetItemData() : nullptr;
    // Only a thrown weapon is taken off, and only when used up: a quantity of 0 removes it, 1
    // leaves it equipped.
    if (row && row->weaponType == Duskwarden::Model::ZuE_WEAPON_TYPE::THROW && weapon->quantity < 1)
        user->RemoveEquipItem(static_cast<std::int32_t>(ItemType::WEAPON));
}

// Posts the card's own value first, then one more request for each killing hit on a target that
// bears the conservation object effect. A level 3 card that kills one with effect value 5 posts 3
// and then 5.
void ZuPvESkillController::AddTopMastery(const Unit& user, std::int32_t value, ZuE_MASTERY_TYPE kind) {
    SkillCtlPost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ADD_TOP_MASTERY,
                 {pf::Box(user), pf::Box(value), pf::Box(kind)});
    for (const ZuPvEDamageData& hit : _listTotalDamage) {
        if (hit.p_targetAlive()) continue;
        const Unit target = hit.p_target();
        const auto effect = target ? target->GetEffect(kConservationObjectGroup) : nullptr;
        if (!effect) continue;
        // The fraction of the effect value is cut off, not rounded: 2.9 counts as 2.
        SkillCtlPost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ADD_TOP_MASTERY,
                     {pf::Box(user), pf::Box(pf::TruncateToInt(effect->p_skillData().effectValue)), pf::Box(kind)});
    }
}

// The script comes from the set of the giver's class, not that of the unit that will bear the
// effect. A class without a set gives null silently; a known class without this effect also logs
// an error.
std::shared_ptr<ZuPvESkillEffectBase> ZuPvESkillController::CreateEffectSkill(const ZuPvECharacter& giver,
                                                                              ExpeditionSkillId id) const {
    const auto set = _dicCharacterSkill.find(giver.p_UnitData().unitClass);
    if (set == _dicCharacterSkill.end() || !set->second) return nullptr;
    std::shared_ptr<ZuPvESkillEffectBase> effect = set->second->CreateEffectSkill(id);
    if (!effect) ZuLogger::LogError(pf::Format("[BATTLE LOG] Not find skill effect script. ID: {0}", id));
    return effect;
}

} // namespace Duskwarden::PvE
