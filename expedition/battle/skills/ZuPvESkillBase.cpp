/*
 * Turns one skill row into effects for the unit that runs it. Initialize binds the row, user,
 * targets, card and battle, and FillDamageSource then copies what the damage kinds read, so it has
 * to come before any run. From there control splits: Run passes the conditions and executes the
 * row type's action, while damage rows have no action and are asked for their terms through
 * GetDamageFormula by ZuPvECardDamage, which makes the hits. The tests near the end read the
 * stored hits of the highest damage step and answer who was hit, by whom, and whether the user
 * died. Finish lets go of the user and the battle.
 */
#include "expedition/battle/skills/ZuPvESkillBase.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/records/ZuPvEDamageFormulaInfo.h"
#include "expedition/battle/records/ZuPvEPassiveSimpleInfo.h"
// --- single-script damage ---
#include "expedition/battle/skills/ZuPvECardDamage.h"
#include "expedition/battle/skills/conditions/ZuPvEStepConditions.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

// The skill groups the rows name in their texts; any other group is given by
// its number.
PF_ENUM(ZuPvESkillGroupName, std::int32_t, (NONE, 0), (KEEP_PAIN, 4), (STIGMA, 23), (UNNERVED, 27), (CHEERUP, 35),
        (PLAY_DEAD, 39), (CONSERVATION_OBJECT, 62));

namespace {
// The skill types that have an action.
bool SkillBaseKnowsSkillType(ExpeditionSkillType type) {
    // The damage type never gets this far: GetSkillType returns before asking.
    switch (type) {
        case 201: case 301: case 302: case 401: case 501: case 701: case 901: case 1002: case 1101: return true;
        default: return false;
    }
}

ExpeditionSkillGroupId SkillBaseGroupOfName(std::string_view name) {
    ExpeditionSkillGroupId group = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), group);
    // The whole text must be digits: "23" gives 23, while "23x" also parses as 23 but stops early,
    // so it goes on to the name table. "STIGMA" reaches the table too and gives 23.
    if (ec == std::errc() && end == name.data() + name.size()) return group;
    // Convert logs a name it does not know and reads it as NONE (0).
    return static_cast<ExpeditionSkillGroupId>(PfEnumTable(ZuPvESkillGroupName{}).Convert(name));
}
} // namespace

// The list exists from the start and Initialize replaces a null one with an empty one, so the
// other methods dereference it without a check.
ZuPvESkillBase::ZuPvESkillBase() : _listTarget(std::make_shared<UnitList>()) {}
ZuPvESkillBase::~ZuPvESkillBase() = default;

// Returns a reference so that a creator can be installed from outside. Until then it is empty, and
// GetSkillType yields no action.
ZuPvESkillBase::SkillTypeCreator& ZuPvESkillBase::SkillTypeCreate() {
    static SkillTypeCreator create;
    return create;
}

// The target list is shared with the caller, not copied, so Finish empties it for every holder.
// Hits stored earlier in _damageInfo are left as they are.
void ZuPvESkillBase::Initialize(const ExpeditionSkillData& data, Unit user, std::shared_ptr<UnitList> targets,
                                std::shared_ptr<ZuPvESimpleUseCardInfo> useCardInfo, ZuPvEBattleData* battleData) {
    _data = data;
    _user = std::move(user);
    _listTarget = targets ? std::move(targets) : std::make_shared<UnitList>();
    _battleData = battleData;
    _useCardInfo = std::move(useCardInfo);
    FillDamageSource();
}

void ZuPvESkillBase::Initialize(const ExpeditionSkillData& data, Unit user, const ZuPvEPassiveSimpleInfo& passiveInfo,
                                ZuPvEBattleData* battleData) {
    _user = std::move(user);
    _data = data;
    // Unlike the card form, this takes its own list, so the additions below do not reach the
    // passive info.
    _listTarget = std::make_shared<UnitList>(passiveInfo.p_listTarget());
    _battleData = battleData;
    if (const DamageList* hits = passiveInfo.p_listTotalDamage()) _damageInfo = *hits;
    // A passive given no targets aims at the units that were hit, each once in the order first
    // met: hits on A, B, A give A, B.
    if (_listTarget->empty() && _damageInfo) {
        for (const ZuPvEDamageData& hit : *_damageInfo) {
            Unit target = hit.p_target();
            if (target && std::find(_listTarget->begin(), _listTarget->end(), target) == _listTarget->end())
                _listTarget->push_back(std::move(target));
        }
    }
    FillDamageSource();
}

void ZuPvESkillBase::FillDamageSource() {
    if (_battleData) {
        _damageSource = ZuPvESkillDamageSource::InBattle(_user, _data, *_battleData);
    } else {
        // Without a battle the hand and enemy counters stay empty functions; only the user and the
        // row can be read.
        _damageSource = ZuPvESkillDamageSource{};
        _damageSource.user = _user;
        _damageSource.data = _data;
    }
    // Both branches replace the whole source, so a resolver set before them would be lost.
    _damageSource.groupId = SkillBaseGroupOfName;
}

void ZuPvESkillBase::SetDamageData(const DamageList& list) {
    // The first list wins, even an empty one; hits taken from a passive info are not overwritten.
    if (!_damageInfo) _damageInfo = list;
}

void ZuPvESkillBase::SetCardInfo(std::shared_ptr<ZuPvESimpleUseCardInfo> useCardInfo) {
    if (useCardInfo) _useCardInfo = std::move(useCardInfo);
}

float ZuPvESkillBase::Run() {
    // _AddCondition is asked first, and when it refuses, StepCondition is not evaluated and logs
    // nothing. A refused run takes 0 time.
    if (!_AddCondition() || !StepCondition()) return 0;
    // The action's result is not used here: _Action runs whether the type action succeeded, failed
    // or does not exist.
    if (std::unique_ptr<ZuPvESkillTypeBase> action = GetSkillType()) action->ExecuteSkill();
    _Action();
    if (_user && !_user->p_IsMonster())
        ZuSoundManager::Instance().PlayPvESkillSound(_user->p_UnitData().unitClass, _data.expeditionSkillId);
    return p_playTime();
}

// All condition rows must hold, and the first that fails ends the check with a trace line. An
// empty list passes, and so does a row whose kind has no condition object.
bool ZuPvESkillBase::StepCondition() {
    for (const Duskwarden::Model::SkillConditionParam& row : _data.skillConditionParamList) {
        const std::unique_ptr<ZuPvEStepConditionBase> condition = GetCondition(row);
        if (!condition || condition->IsSatisfiedConditions()) continue;
        const ExpeditionStepCondition kind = static_cast<ExpeditionStepCondition>(row.stepCondition);
        ZuPvEBattleLog::strDamageLog() +=
            pf::Format("\n스킬활성화 조건을 만족하지 못했습니다. 활성화 조건 : {0}", std::string(PfEnumTable(kind).ToString(kind)));
        return false;
    }
    return true;
}

std::unique_ptr<ZuPvEStepConditionBase>
ZuPvESkillBase::GetCondition(const Duskwarden::Model::SkillConditionParam& row) {
    std::unique_ptr<ZuPvEStepConditionBase> condition =
        ZuPvEStepConditionBase::Create(static_cast<ExpeditionStepCondition>(row.stepCondition));
    if (!condition) return nullptr;
    UnitList targets;
    if (_battleData && _user) {
        // The condition row picks the target type, but the parameter is the skill row's own.
        // Without a battle or a user the condition gets an empty list.
        targets = _battleData->GetTarget(*_listTarget, static_cast<ExpeditionSkillTargetType>(row.conditionTargetType),
                                         _user->p_teamID, _user->p_characterID, _data.targetParam);
    }
    condition->SetData(this, std::move(targets), row);
    return condition;
}

std::unique_ptr<ZuPvESkillTypeBase> ZuPvESkillBase::GetSkillType() {
    // Quiet null, since a damage row is a normal case here; an unknown type below is logged.
    if (_data.skillType == kSkillTypeDamage) return nullptr;
    if (!SkillBaseKnowsSkillType(_data.skillType)) {
        ZuLogger::LogError(pf::Format("[NotDefineSkillType] {0} - {1}", _data.expeditionSkillId, _data.skillType));
        return nullptr;
    }
    const SkillTypeCreator& create = SkillTypeCreate();
    std::unique_ptr<ZuPvESkillTypeBase> action = create ? create(_data.skillType) : nullptr;
    if (!action) return nullptr;
    // Targets the script supplies itself take precedence; the row's target type is used only when
    // there are none.
    UnitList targets = _GetSkillTypeTarget();
    if (targets.empty() && _battleData && _user) {
        targets = _battleData->GetTarget(*_listTarget, _data.expeditionTargetType, _user->p_teamID,
                                         _user->p_characterID, _data.targetParam);
    }
    // The action reads the user, row and battle back through this script, so it must not outlive
    // it.
    action->SetData(this, std::move(targets));
    return action;
}

// Runs the action alone, without conditions, _Action or sound. Having no action counts as success.
bool ZuPvESkillBase::ExecuteSkill() {
    const std::unique_ptr<ZuPvESkillTypeBase> action = GetSkillType();
    return action ? action->ExecuteSkill() : true;
}

// An empty subParam1 means no kind and is not logged. "MYSELF_HP_DMG_P" converts to 2 and gets its
// kind; a name that leads to no kind is logged.
std::unique_ptr<ZuPvESkillDamageBase> ZuPvESkillBase::GetDamageType(const Unit& target) {
    if (_data.subParam1.empty()) return nullptr;
    const ExpeditionSkillDamageType type = PfEnumTable(ExpeditionSkillDamageType{}).Convert(_data.subParam1);
    std::unique_ptr<ZuPvESkillDamageBase> kind = ZuPvESkillDamageBase::Create(type);
    if (!kind) {
        ZuLogger::LogError(pf::Format("[NotDefineDamageType] {0} - {1}", _data.expeditionSkillId, _data.subParam1));
        return nullptr;
    }
    // The kind keeps a pointer to this script's source, so use it before Finish resets the source.
    kind->SetData(&_damageSource, target);
    return kind;
}

// Conditions are checked again here because the card steps and the preview do not go through Run.
// If they fail, info stays unchanged, yet the step still groups the target and resolves a hit for
// it.
void ZuPvESkillBase::GetDamageFormula(const Unit& target, ZuPvEDamageFormulaInfo& info) {
    if (StepCondition()) GetSkillDamageFormula(target, info);
}

void ZuPvESkillBase::GetSkillDamageFormula(const Unit& target, ZuPvEDamageFormulaInfo& info) {
    if (std::unique_ptr<ZuPvESkillDamageBase> kind = GetDamageType(target)) kind->GetDamageFormula(info);
}

void ZuPvESkillBase::Finish() {
    _user.reset();
    _battleData = nullptr;
    _listTarget->clear();
    // The source holds its own reference to the user and counters that read the battle, so
    // clearing the two members above would not be enough.
    _damageSource = ZuPvESkillDamageSource{};
}

// --- skill type actions ---
ZuPvESkillTypeBase::Unit ZuPvESkillTypeBase::p_user() const { return _skillBase ? _skillBase->p_user() : nullptr; }

const ExpeditionSkillData& ZuPvESkillTypeBase::p_data() const {
    // The result is a reference, so the fallback row has to live beyond the call.
    static const ExpeditionSkillData noRow;
    return _skillBase ? _skillBase->p_data() : noRow;
}

ZuPvEBattleData* ZuPvESkillTypeBase::p_battleData() const {
    return _skillBase ? _skillBase->p_battleData() : nullptr;
}

// --- single-script damage ---
void ZuPvESkillBase::Run_Damage(ZuPvESkillBase* skill, ZuE_DAMAGE_TYPE kind) {
    if (skill) ZuPvECardDamage::RunSingle(*skill, kind);
}

void ZuPvESkillBase::PlayDefaultAttackSound() const {
    if (!_user) {
        ZuLogger::LogError("_user is Null");
        return;
    }
    ZuSoundManager& sound = ZuSoundManager::Instance();
    const std::int32_t unitClass = _user->p_UnitData().unitClass;
    if (unitClass < 10001) {
        using W = Duskwarden::Model::ZuE_WEAPON_TYPE;
        using S = ZuE_SOUND_FX_TYPE;
        // Stays the sound for any weapon type the switch does not list.
        S fx = S::WEAPON_PUNCH;
        switch (_user->GetCurWeaponType()) {
            case W::BLADE: fx = S::WEAPON_BLADE; break;
            case W::BOW: fx = S::WEAPON_BOW; break;
            // This weapon type has two sounds, and the user's current mastery decides between
            // them.
            case W::BLADE_STAB:
                fx = _user->GetCurMasteryType() == ZuE_MASTERY_TYPE::BLADE ? S::WEAPON_BLADE : S::WEAPON_PIERCE;
                break;
            case W::BLUNT: fx = S::WEAPON_BLUNT; break;
            case W::GUN: fx = S::WEAPON_GUN; break;
            case W::STAB: fx = S::WEAPON_PIERCE; break;
            case W::THROW: fx = S::WEAPON_THROW; break;
            default: break;
        }
        // Classes from 10001 up split by range: 10005 and 30001 play their monster sound, 25000
        // plays the punch, and 10008 to 20000 play nothing.
        sound.PlayFx(fx);
    } else if (unitClass <= 10007 || unitClass > 30000) {
        sound.PlayMonsterSound(unitClass, ZuE_CHARACTER_SITUATION::ATTACK, false);
    } else if (unitClass > 20000) {
        sound.PlayFx(ZuE_SOUND_FX_TYPE::WEAPON_PUNCH);
    }
}

// ---- tests for the scripts ----

bool ZuPvESkillBase::IsOnUser(const ZuPvECharacter& unit) const {
    // Compares side and slot, not the object. The slot alone would also match the unit facing the
    // user in the same slot of the other side.
    return _user && unit.p_teamID == _user->p_teamID && unit.p_characterID == _user->p_characterID;
}

ExpeditionSkillStep ZuPvESkillBase::GetLastDamageStep() const {
    ExpeditionSkillStep last = ExpeditionSkillStep::NONE;
    if (_damageInfo) {
        for (const ZuPvEDamageData& hit : *_damageInfo) {
            // The highest step number counts, not the last entry: steps 1, 3, 3, 2 give 3. Without
            // hits the result is NONE.
            if (static_cast<std::int32_t>(hit.p_step()) > static_cast<std::int32_t>(last)) last = hit.p_step();
        }
    }
    return last;
}

// The pointers lead into _damageInfo, so they are valid only while that list is unchanged and the
// script lives.
std::vector<const ZuPvEDamageData*> ZuPvESkillBase::GetLastDamageData() const {
    std::vector<const ZuPvEDamageData*> last;
    if (!_damageInfo) return last;
    const ExpeditionSkillStep step = GetLastDamageStep();
    for (const ZuPvEDamageData& hit : *_damageInfo) {
        if (hit.p_step() == step) last.push_back(&hit);
    }
    return last;
}

bool ZuPvESkillBase::IsMyTurn() const {
    // True during the whole turn of the user's side, whichever of its units acts.
    return _user && _battleData && _battleData->p_curTeam() == _user->p_teamID;
}

bool ZuPvESkillBase::IsGetDamage() const {
    // Earlier steps do not count: a user hit in step 1 but not in a later step 2 gives false.
    for (const ZuPvEDamageData* hit : GetLastDamageData()) {
        const Unit target = hit->p_target();
        if (target && IsOnUser(*target)) return true;
    }
    return false;
}

bool ZuPvESkillBase::IsOurTeamDamage() const {
    if (!_user) return false;
    for (const ZuPvEDamageData* hit : GetLastDamageData()) {
        const Unit target = hit->p_target();
        // A hit on the user itself counts as well.
        if (target && target->p_teamID == _user->p_teamID) return true;
    }
    return false;
}

bool ZuPvESkillBase::IsUseCard() const {
    // A card played by the user counts only while its side has the turn.
    if (!IsMyTurn() || !_useCardInfo) return false;
    const Unit cardUser = _useCardInfo->p_user();
    return cardUser && IsOnUser(*cardUser);
}

bool ZuPvESkillBase::IsMyDead() const {
    if (!_user) return false;
    for (const ZuPvEDamageData* hit : GetLastDamageData()) {
        const Unit target = hit->p_target();
        if (!target || !IsOnUser(*target)) continue;
        const std::optional<ZuPvEDamageData>& killer = _user->p_murdererLog();
        // A user who is alive still counts as dead when the logged killing hit has the same turn
        // number as this hit.
        if (!_user->p_isAlive() || (killer && killer->p_turn() == hit->p_turn())) return true;
    }
    return false;
}

ZuPvESkillBase::UnitList ZuPvESkillBase::GetHitCharacter() const {
    UnitList attackers;
    for (const ZuPvEDamageData* hit : GetLastDamageData()) {
        const Unit target = hit->p_target();
        Unit attacker = hit->p_attacker();
        if (!target || !attacker || !IsOnUser(*target)) continue;
        // One attacker with several hits in the step is listed once.
        if (std::find(attackers.begin(), attackers.end(), attacker) == attackers.end())
            attackers.push_back(std::move(attacker));
    }
    return attackers;
}

bool ZuPvESkillBase::GetEffectStackCount(const ZuPvECharacter& unit, ExpeditionSkillGroupId group,
                                         std::int32_t& count) {
    const std::shared_ptr<ZuPvESkillEffectBase> effect = unit.GetEffect(group);
    // An effect with a stack count below 1 is treated as absent; count is written on both paths,
    // so callers never read a stale value.
    if (!effect || effect->GetStackCount() < 1) {
        count = 0;
        return false;
    }
    count = effect->GetStackCount();
    return true;
}

// Sums over the units, skipping null ones: stacks of 3, none and 2 give 5 and true. A sum of 0
// gives false.
bool ZuPvESkillBase::GetEeffectStackCount(const UnitList& units, ExpeditionSkillGroupId group, std::int32_t& count) {
    count = 0;
    for (const Unit& unit : units) {
        std::int32_t one = 0;
        if (unit && GetEffectStackCount(*unit, group, one)) count += one;
    }
    return count >= 1;
}

} // namespace Duskwarden::PvE
