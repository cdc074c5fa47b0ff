#pragma once
// One skill row run for one user: its condition tests, the action of its
// skill type, the script's own action, its sound, and (for damage rows) the
// damage terms of its damage kind. The skill scripts derive from it; one
// object lives for one card use or one passive run.
//
// Decided:
// - The target list of a card use is shared with the card use and its other
//   scripts, so it is held by shared pointer and never copied.
// - The skill type actions are made through the slot SkillTypeCreate(); while
//   it is empty a row of a known skill type runs no action (and logs
//   nothing), a row of an unknown type logs "[NotDefineSkillType]".
// - The script is the damage kinds' source: it fills one
//   ZuPvESkillDamageSource (user, row copy, hand, enemies, group names) when
//   it is initialised, so a kind reads the run through one path. A group
//   text is a group number or the name of a group the rows name (KEEP_PAIN,
//   STIGMA, UNNERVED, CHEERUP, PLAY_DEAD, CONSERVATION_OBJECT); any other
//   text is logged and reads as 0.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "expedition/battle/records/ZuPvESkillDamage.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/lib/Box.h"

namespace Duskwarden::PvE {

class ZuPvEBattleData;
class ZuPvECharacter;
class ZuPvEDamageFormulaInfo;
class ZuPvEPassiveSimpleInfo;
class ZuPvEStepConditionBase;
class ZuPvESkillBase;

// --- skill type actions ---
// The action of one skill type (a row's `skillType` beside damage), as the
// skill base drives it: given the script and its targets, then executed
// once. It asks the battle controller for every change through the scene's
// bus; only the mastery action changes a unit itself. Made for one run of one
// row and dropped after it.
class ZuPvESkillTypeBase {
public:
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using UnitList = std::vector<Unit>;
    virtual ~ZuPvESkillTypeBase() = default;
    void SetData(ZuPvESkillBase* skill, UnitList targets) {
        _skillBase = skill;
        _listTarget = std::move(targets);
    }
    ZuPvESkillBase* p_skillBase() const { return _skillBase; }
    const UnitList& p_listTarget() const { return _listTarget; }
    // The skill's user, row and battle; none, an empty row and none before
    // SetData.
    Unit p_user() const;
    const ExpeditionSkillData& p_data() const;
    ZuPvEBattleData* p_battleData() const;
    // True when a request was posted; the skill run does not read it.
    virtual bool ExecuteSkill() = 0;

private:
    ZuPvESkillBase* _skillBase = nullptr;
    UnitList _listTarget;
};

class ZuPvESkillBase {
public:
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using UnitList = std::vector<Unit>;
    using DamageList = std::vector<ZuPvEDamageData>;
    using SkillTypeCreator = std::function<std::unique_ptr<ZuPvESkillTypeBase>(ExpeditionSkillType type)>;

    // The receiver id of the scripts on the event bus (BATTLE_SKILL_BASE).
    static constexpr std::int32_t kObjId = 20003;
    static constexpr ExpeditionSkillType kSkillTypeDamage = 101;

    ZuPvESkillBase();
    virtual ~ZuPvESkillBase();
    ZuPvESkillBase(const ZuPvESkillBase&) = delete;
    ZuPvESkillBase& operator=(const ZuPvESkillBase&) = delete;

    // Where the skill type actions are made (the types of the ADD_EFFECT to
    // CONSUME list only); empty: no action.
    static SkillTypeCreator& SkillTypeCreate();

    virtual std::int32_t objId() const { return kObjId; }
    // Seconds the caller waits after the script has run.
    virtual float p_playTime() const = 0;

    // A card use: the targets are the card use's own list.
    void Initialize(const ExpeditionSkillData& data, Unit user, std::shared_ptr<UnitList> targets,
                    std::shared_ptr<ZuPvESimpleUseCardInfo> useCardInfo, ZuPvEBattleData* battleData);
    // A passive run; without targets the units hit are the targets, each once.
    void Initialize(const ExpeditionSkillData& data, Unit user, const ZuPvEPassiveSimpleInfo& passiveInfo,
                    ZuPvEBattleData* battleData);
    // Only while the script has no hits yet.
    void SetDamageData(const DamageList& list);
    void SetCardInfo(std::shared_ptr<ZuPvESimpleUseCardInfo> useCardInfo);

    const UnitList& p_listTarget() const { return *_listTarget; }
    const Unit& p_user() const { return _user; }
    const ExpeditionSkillData& p_data() const { return _data; }
    ZuPvEBattleData* p_battleData() const { return _battleData; }
    const std::shared_ptr<ZuPvESimpleUseCardInfo>& p_useCardInfo() const { return _useCardInfo; }
    const DamageList* p_damageInfo() const { return _damageInfo ? &*_damageInfo : nullptr; }
    // What the damage kinds read of this run.
    const ZuPvESkillDamageSource& p_damageSource() const { return _damageSource; }

    // Seconds to wait: 0 when a condition fails (nothing runs).
    float Run();
    bool IsSatisfiedConditions() { return _AddCondition() && StepCondition(); }
    // Every step condition holds; the first that fails is written to the
    // damage log and the rest are not tested.
    bool StepCondition();
    // None for a condition kind without a test (it counts as met).
    std::unique_ptr<ZuPvEStepConditionBase> GetCondition(const Duskwarden::Model::SkillConditionParam& condition);
    std::unique_ptr<ZuPvESkillTypeBase> GetSkillType();
    // True when there is no action.
    bool ExecuteSkill();

    std::unique_ptr<ZuPvESkillDamageBase> GetDamageType(const Unit& target);
    void GetDamageFormula(const Unit& target, ZuPvEDamageFormulaInfo& info);
    void GetSkillDamageFormula(const Unit& target, ZuPvEDamageFormulaInfo& info);

    bool CheckAddEffectParam(pf::Box& parameter) { return _CheckAddEffectParam(parameter); }
    bool CheckAddEffectStack(std::int32_t& stack) { return _CheckAddEffectStack(stack); }

    // Forgets the user and the battle; empties the target list.
    void Finish();

    // --- single-script damage ---
    // The skill's damage rows dealt as this script's own hits of that kind
    // (ZuPvECardDamage::RunSingle); nothing without a skill.
    void Run_Damage(ZuPvESkillBase* skill, ZuE_DAMAGE_TYPE kind = ZuE_DAMAGE_TYPE::ATTACK);

    void PlayDefaultAttackSound() const;

    // ---- tests for the scripts ----
    bool IsMyTurn() const;
    bool IsEnemyTurn() const { return !IsMyTurn(); }
    bool IsGetDamage() const;
    bool IsOurTeamDamage() const;
    bool IsUseCard() const;
    bool IsOurUseCard() const { return IsMyTurn() && _useCardInfo != nullptr; }
    bool IsEnemyUseCard() const { return !IsMyTurn() && _useCardInfo != nullptr; }
    bool IsMyDead() const;
    // The attackers of the last hits on the user, each once, in hit order.
    UnitList GetHitCharacter() const;
    static bool GetEffectStackCount(const ZuPvECharacter& unit, ExpeditionSkillGroupId group, std::int32_t& count);
    static bool GetEeffectStackCount(const UnitList& units, ExpeditionSkillGroupId group, std::int32_t& count);

protected:
    virtual void _Action() {}
    virtual bool _CheckAddEffectParam(pf::Box& /*parameter*/) { return true; }
    virtual bool _CheckAddEffectStack(std::int32_t& /*stack*/) { return true; }
    virtual bool _AddCondition() { return true; }
    // The targets of the skill type action when the script picks them; an
    // empty list leaves the choice to the row's target kind.
    virtual UnitList _GetSkillTypeTarget() { return {}; }

private:
    // The highest step among the hits; NONE without hits.
    ExpeditionSkillStep GetLastDamageStep() const;
    std::vector<const ZuPvEDamageData*> GetLastDamageData() const;
    bool IsOnUser(const ZuPvECharacter& unit) const;
    void FillDamageSource();

    std::shared_ptr<UnitList> _listTarget;
    Unit _user;
    ExpeditionSkillData _data;
    ZuPvEBattleData* _battleData = nullptr;
    std::shared_ptr<ZuPvESimpleUseCardInfo> _useCardInfo;
    std::optional<DamageList> _damageInfo;
    ZuPvESkillDamageSource _damageSource;
};

} // namespace Duskwarden::PvE
