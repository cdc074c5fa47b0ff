#pragma once
// The skill engine of the expedition battle (BATTLE_SKILL_CONTROLLER, 20001):
// it turns a played card, a used item or a passive trigger into runs of skill
// scripts. A card use walks the card-use steps in a fixed order; at each step
// in its run list it runs the card's scripts of that step, the step's damage
// (ZuPvECardDamage), the passive scripts of every unit, the effects of the
// current team and the item effects of the user. An item card goes its own
// way (ZuPvESkillControllerItem.cpp). Nothing here changes a unit's HP,
// stamina, effects or ammunition: each change is posted to the battle
// controller on the scene's bus and takes effect at its next dispatch.
//
// The timed sequences are routines on the engine's scheduler, hosted by a
// component on a scene object of its own ("Skill Controller") in the scene
// that was active when the controller was made, the expedition scene.
//
// Decided:
// - The host object belongs to that scene and goes with it: the controller is
//   made per battle controller, which is made per run of one expedition
//   scene, so keeping it across scene loads would leave one more controller
//   (holding an old battle) behind for every run. The controller's end
//   destroys the host, which ends every routine it still runs. Without a host
//   able to run routines a card use does not start (its finish is called at
//   once) and a passive run ends at once.
// - A nested step that is not in the run list ends at once and its caller
//   goes on in the same frame (the scheduler's rule for `co_await` of a child
//   routine); the waits of the card-use steps are the only pauses.
// - The end-of-damage routine (ammunition, kill and cumulative item effects,
//   a used-up thrown weapon) keeps its own user and copy of the hits, and
//   does nothing more once the user is no longer a unit of this battle (the
//   battle was cleared meanwhile).
// - A card use that does not start is forgotten at once, so passive runs
//   outside a card use never see a failed card's use info.
// - A card use calls the finish it was started with, also when a later card
//   use has replaced it meanwhile.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "data/tables/ExpeditionCardDB.h"
#include "expedition/battle/ZuPvEBattleEngines.h"
#include "expedition/battle/skills/ZuPvESkillSimpleInfo.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

class ItemData;
struct ExpeditionUnitData;
namespace Duskwarden::Model {
struct FieldItem;
}

namespace Duskwarden::PvE {

class ZuPvEBattleData;
class ZuPvECharacter;
class ZuPvEPassiveSimpleInfo;
class ZuPvESkillBase;
class ZuPvESkillCharacterBase;
class ZuPvESkillEffectBase;

// The component that runs the skill engine's routines.
class ZuPvESkillControllerHost : public pf::ScriptBehaviour {};

class ZuPvESkillController : public IZuPvESkillController, public Duskwarden::Event::IEventReceiver {
public:
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using UnitList = std::vector<Unit>;
    using Skill = std::shared_ptr<ZuPvESkillBase>;
    using SkillList = std::vector<Skill>;
    using DamageList = std::vector<ZuPvEDamageData>;
    using StepList = std::vector<ExpeditionSkillStep>;
    using Card = std::shared_ptr<ZuPvESimpleCardInfo>;
    using UseCard = std::shared_ptr<ZuPvESimpleUseCardInfo>;
    using PassiveInfo = std::shared_ptr<ZuPvEPassiveSimpleInfo>;
    using Callback = std::function<void()>;
    using SkillSetCreator =
        std::function<std::unique_ptr<ZuPvESkillCharacterBase>(std::int32_t unitClass, const ExpeditionUnitData& row)>;

    static constexpr std::int32_t kObjId = 20001;
    static constexpr const char* kObjectName = "Skill Controller";
    // What a damage step adds to its wait when it did anything.
    static constexpr float ACTION_DAMAGE_TIME = 0.2f;
    // The pause before the USE_CARD step of an action card on the player's turn.
    static constexpr float FINISH_TIME = 0.5f;
    // The pause after an item that was used.
    static constexpr float ITEM_USE_TIME = 1.0f;
    // The pause that opens the use of an action card.
    static constexpr float ACTION_CARD_START_TIME = 0.8f;
    // The skill group whose holder gives the killer extra mastery.
    static constexpr ExpeditionSkillGroupId kConservationObjectGroup = 62;

    // Where the skill sets come from; empty: ZuPvESkillCharacterBase::Create.
    // Empty again at every engine static reset.
    static SkillSetCreator& SkillSetCreate();

    // Registers on the running scene's bus, makes its host object in the
    // active scene and builds one skill set per unit class of the unit table
    // (the class's first row decides).
    explicit ZuPvESkillController(std::shared_ptr<ZuPvEBattleData> battleData);
    ~ZuPvESkillController() override;
    ZuPvESkillController(const ZuPvESkillController&) = delete;
    ZuPvESkillController& operator=(const ZuPvESkillController&) = delete;

    void SetBattleData(std::shared_ptr<ZuPvEBattleData> battleData) { _battleData = std::move(battleData); }
    const std::shared_ptr<ZuPvEBattleData>& p_battleData() const { return _battleData; }

    // ---- the battle controller's calls ----
    // A hand card of kind Item goes to Execute_ItemCard, of kind Skill to
    // Execute_SkillCard; when neither starts, finish is called at once.
    void Execute(std::shared_ptr<ZuPvESimpleUseCardInfo> useCard, std::function<void()> finish) override;
    // A passive run of the step: for the hits when there are any (their
    // targets are the run's targets), else for no units; end runs after the
    // run's pause, or at once when nothing was gathered.
    void ExecutePassive(ExpeditionSkillStep step, std::vector<ZuPvEDamageData> hits,
                        std::function<void()> end) override;
    // A passive run of the request; its end callback after the run's pause,
    // or at once when nothing was gathered.
    void Execute(const PassiveInfo& passiveInfo);

    // ---- card use ----
    // True when the card use started; it then ends by calling finish.
    bool Execute_SkillCard(const UseCard& useCard, Callback finish);
    // The script for a row of the user's unit class, not initialised; the
    // basic attacks always get ZuPvESkill_ATTACK_BASE. None (logged) without
    // user, skill set or script.
    Skill GetSkillScript(const Unit& user, const ExpeditionSkillData& row) const;
    // The script for the card use's user, initialised for the card use.
    Skill CreateSkill(const ExpeditionSkillData& row, const ZuPvESkillSimpleInfo& skillInfo) const;
    // The script for the unit, initialised for the passive run.
    Skill CreateSkill(const ExpeditionSkillData& row, const Unit& user,
                      const ZuPvEPassiveSimpleInfo& passiveInfo) const;
    // The use-card steps the current card use has something to run at, in
    // the order added, END_DAMAGE_STEP last; false (and empty) when there is
    // nothing.
    bool SetCardRunTypeList();
    // Adds a use-card step above ALL that is not in the run list yet.
    void AddRunTypeList(ExpeditionSkillStep step);
    // The scripts whose row step is that step or ALL; of that skill type; both.
    static SkillList GetSkills(const SkillList& list, ExpeditionSkillStep step);
    static SkillList GetSkills(const SkillList& list, ExpeditionSkillType type);
    static SkillList GetSkills(const SkillList& list, ExpeditionSkillStep step, ExpeditionSkillType type);
    // The card use's scripts of the step, run; the longest play time.
    float Run(ExpeditionSkillStep step);
    // The damage preview of a hand card against one unit; posts nothing.
    float GetSkillDamage(const Card& card, const Unit& target) const override;

    // ---- passives ----
    // The passive scripts of every unit in the run (a team's passive
    // units, team by team), new for this run, initialised with the request.
    SkillList GetExecutePassive(const ZuPvEPassiveSimpleInfo& passiveInfo) const;
    // Starts the run of the scripts of the request's step; false when nothing
    // was gathered.
    bool Execute_Passive(const PassiveInfo& passiveInfo);

    // ---- effects, item effects and mastery of a step ----
    // The current team's effects of the step that acted, each announced.
    void CheckEffect(ExpeditionSkillStep step);
    // The user's item effects at USE_CARD_END; at END_DAMAGE_STEP the
    // end-of-damage routine (not waited for).
    void CheckEquip(ExpeditionSkillStep step);
    // The user's mastery for the card (value: the card level), and more for
    // every target killed that carried CONSERVATION_OBJECT.
    void AddTopMastery(const Unit& user, std::int32_t value, ZuE_MASTERY_TYPE kind);
    // The effect class the giver's unit class makes for the effect id, not
    // initialised; none without a skill set, none (logged) without a class.
    std::shared_ptr<ZuPvESkillEffectBase> CreateEffectSkill(const ZuPvECharacter& giver, ExpeditionSkillId id) const;

    // ---- item card use (ZuPvESkillControllerItem.cpp) ----
    // True when the use started; it then calls finish after its pause.
    bool Execute_ItemCard(const UseCard& useCard, Callback finish);
    // Each true when the item was used.
    bool RecoveryHP(const UnitList& targets, const Unit& user, const Duskwarden::Model::FieldItem& item);
    bool RecoveryStamina(const UnitList& targets, const Unit& user, const Duskwarden::Model::FieldItem& item);
    bool RecoveryAMMO(const UnitList& targets, const Unit& user, const Duskwarden::Model::FieldItem& item);
    bool ChangeEquip(const UnitList& targets, const Duskwarden::Model::FieldItem& item);

    // ---- bus ----
    std::int32_t objId() const override { return kObjId; }
    // Handles nothing: any event is logged as not defined.
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;

    // Read by tests.
    const StepList& p_listRunType() const { return _listRunType; }
    const SkillList& p_listCardSkill() const { return _listCardSkill; }
    const DamageList& p_listTotalDamage() const { return _listTotalDamage; }
    const std::shared_ptr<ZuPvESkillSimpleInfo>& p_cardSkillinfo() const { return _cardSkillinfo; }
    bool HasCharacterSkill(std::int32_t unitClass) const { return _dicCharacterSkill.count(unitClass) != 0; }
    ZuPvESkillControllerHost* p_host() const { return _host.Get(); }

private:
    // Forgets the card use: no use info, no hits, no card scripts.
    void UseCardInfoDelete();
    void CreateCharacterSkill();
    bool IsInRunList(ExpeditionSkillStep step) const;
    // Starts a routine on the host; "no handle" when it cannot run.
    pf::RoutineHandle StartOnHost(pf::Routine routine, const char* name);
    bool CanRunRoutines() const;

    pf::Routine Run_SkillCard(std::shared_ptr<ZuPvESkillSimpleInfo> skillInfo);
    pf::Routine CardSkillRun(ExpeditionSkillStep step);
    pf::Routine SkillRun(ExpeditionSkillStep step);
    pf::Routine Run_DamageAfter(ExpeditionSkillStep step);
    pf::Routine Run_PassiveSkill(SkillList scripts, ExpeditionSkillStep step, Callback finish);
    pf::Routine Run_PassiveSkill(ExpeditionSkillStep step, PassiveInfo passiveInfo);
    pf::Routine EndDamageStep(Unit user, DamageList hits);
    pf::Routine ConsumeAmmo(Unit user, const DamageList& hits);
    pf::Routine PostProcessingForDamage(Unit user, const DamageList& hits);
    void RemoveItem(const Unit& user) const;
    // The user still stands in this battle (dead or alive).
    bool IsInBattle(const Unit& user) const;
    pf::Routine Run_ItemCard(Duskwarden::Model::FieldItem item, UnitList targets, Unit user, Callback finish);

    std::shared_ptr<ZuPvEBattleData> _battleData;
    std::map<std::int32_t, std::unique_ptr<ZuPvESkillCharacterBase>> _dicCharacterSkill;
    SkillList _listCardSkill;
    StepList _listRunType;
    std::shared_ptr<ZuPvESkillSimpleInfo> _cardSkillinfo;
    DamageList _listTotalDamage;
    pf::Ref<ZuPvESkillControllerHost> _host;
    bool _registered = false;
};

} // namespace Duskwarden::PvE
