/*
 * Carries out the item-skill scripts and the registry that builds them by skill id. A new script
 * is bound to its effect through SetData, which must come first because the wearer, the worn item
 * and the counters are all reached through that effect. For a battle step the check methods decide
 * whether the skill applies, and the execute methods then change counters or item quantities. Many
 * execute bodies are empty because the passed check, or the number from GetEffectValue, is the
 * whole effect. Some checks also count cards, damage or felled targets, so calling them has side
 * effects. Running totals sit on the worn item, while flags for the current card or turn sit on
 * the script.
 */
#include "expedition/session/units/itemskills/ZuPvEEquipEffectSkills.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "data/model/Inventory.h"
#include "data/model/ZuPvEUtility.h"
#include "data/tables/ItemData.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuChoose.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Random.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::ItemType;
using Duskwarden::Model::Skill;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using DamageList = std::vector<ZuPvEDamageData>;

// The step's parameter as T, passed by value or by pointer; none for
// another type.
template <class T>
const T* ParamAs(const std::any& parameter) {
    // An any matches only the exact stored type, so const T* and T* need separate tries before the
    // by-value form. A stored null pointer comes back as null, the same as a wrong type, and every
    // caller tests for it. In the by-value case the result points into the parameter and is valid
    // only as long as that object.
    if (const auto* held = std::any_cast<const T*>(&parameter)) return *held;
    if (const auto* held = std::any_cast<T*>(&parameter)) return *held;
    return std::any_cast<T>(&parameter);
}

bool IsDown(const ZuPvEDamageData& record) {
    // The record holds its target weakly. A target that no longer exists counts as not down, and
    // the lock keeps a live one in place while it is asked.
    const std::shared_ptr<ZuPvECharacter> target = record.target.lock();
    return target && !target->p_isAlive();
}

bool AnyDown(const std::any& parameter) {
    // A parameter that is not a damage list gives false, as does an empty list.
    const DamageList* records = ParamAs<DamageList>(parameter);
    return records && std::any_of(records->begin(), records->end(), IsDown);
}

// Current HP over maximum HP at or below the limit; false for a unit whose
// maximum is not above 0, which has no share to compare.
bool HpShareAtMost(float curHP, float maxHP, float limit) { return maxHP > 0 && curHP / maxHP <= limit; }

bool IsThrowItem(const Duskwarden::Model::FieldItem* item) {
    // False for no item and for an item without a table row, so a caller that got true may read
    // GetItemData() without another test, as TROPHY does.
    const ItemData* row = item ? item->GetItemData() : nullptr;
    return row && row->weaponType == ZuE_WEAPON_TYPE::THROW;
}

// A count of 1 or more that is a whole multiple of the step; a step of 0
// leaves a NaN remainder, so nothing is.
bool IsMultipleOf(std::int32_t count, float step) {
    return count >= 1 && std::fmod(static_cast<float>(count), step) == 0;
}

// Drops the fraction toward zero: 2.7 gives 2 and -2.7 gives -2. The whole part must fit in 32
// bits, since the cast is undefined beyond that.
std::int32_t Truncated(float value) { return static_cast<std::int32_t>(std::trunc(value)); }

template <class T>
std::unique_ptr<ZuPvEEquipEffectSkillBase> MakeScript() {
    // Each instantiation is a plain function matching the registry's Make pointer. The script is
    // later destroyed through the base pointer, which relies on the base's virtual destructor.
    return std::make_unique<T>();
}

} // namespace

// ---- base and registry ----

void ZuPvEEquipEffectSkillBase::SetData(ZuPvEEquipEffect& effect) {
    // Set before anything else, because State() below finds the item through it. The pointer does
    // not own the effect, so the effect must outlive the script.
    _data = &effect;
    const ZuPvEItemSkillData* row = ZuPvEItemSkillDB::Instance().Find(effect.p_skillType());
    // Without a row the script still works as an object: Value() gives 0 and the item's permanence
    // mark is left as it was.
    if (!row) return;
    itemSkillData_ = *row;
    if (Duskwarden::Model::ZuPvEItemSkillData* state = State()) state->isPermanentEffect = row->isPermanentEffect;
}

Duskwarden::Model::ZuPvEItemSkillData* ZuPvEEquipEffectSkillBase::State() const {
    Duskwarden::Model::FieldItem* item = Item();
    // Points into the item itself, so it must not be kept past the item's life. The scripts here
    // fetch it anew in each call.
    return item ? &item->p_pveItemSkillData() : nullptr;
}

const ZuPvEEquipEffectSkillRegistry& ZuPvEEquipEffectSkillRegistry::Default() {
    // Built once, on the first call, and the language makes that safe when several threads arrive
    // together. Filling a local registry inside the lambda lets the shared one stay const, so
    // nothing can be registered through it afterwards.
    static const ZuPvEEquipEffectSkillRegistry registry = [] {
        ZuPvEEquipEffectSkillRegistry filled;
        RegisterEquipEffectSkills(filled);
        return filled;
    }();
    return registry;
}

std::unique_ptr<ZuPvEEquipEffectSkillBase> ZuPvEEquipEffectSkillRegistry::Create(Skill skill) const {
    // An unknown id gives a null pointer, so the caller must test the result before calling
    // SetData on it.
    const auto found = makers_.find(skill);
    return found == makers_.end() ? nullptr : found->second();
}

void RegisterEquipEffectSkills(ZuPvEEquipEffectSkillRegistry& registry) {
    // A new script class takes effect only once it has a line in this list; until then Create
    // returns none for its id.
    registry.Register(Skill::QUEENS_HEART, MakeScript<ZuPvEEquipEffectSkillBase_QUEENS_HEART>);
    registry.Register(Skill::EXPLOSION_PROOF, MakeScript<ZuPvEEquipEffectSkillBase_EXPLOSION_PROOF>);
    registry.Register(Skill::TROPHY, MakeScript<ZuPvEEquipEffectSkillBase_TROPHY>);
    registry.Register(Skill::STARLIGHT, MakeScript<ZuPvEEquipEffectSkillBase_STARLIGHT>);
    registry.Register(Skill::RETURN_THROW, MakeScript<ZuPvEEquipEffectSkillBase_RETURN_THROW>);
    registry.Register(Skill::VELMIRS_SOUL, MakeScript<ZuPvEEquipEffectSkillBase_VELMIRS_SOUL>);
    registry.Register(Skill::BOOM, MakeScript<ZuPvEEquipEffectSkillBase_BOOM>);
    registry.Register(Skill::DEVILS_SHOT, MakeScript<ZuPvEEquipEffectSkillBase_DEVILS_SHOT>);
    registry.Register(Skill::BOOMBOOMPHEW, MakeScript<ZuPvEEquipEffectSkillBase_BOOMBOOMPHEW>);
    registry.Register(Skill::HOLOVISOR, MakeScript<ZuPvEEquipEffectSkillBase_HOLOVISOR>);
    registry.Register(Skill::AMONG_MEN_KORVAS, MakeScript<ZuPvEEquipEffectSkillBase_AMONG_MEN_KORVAS>);
    registry.Register(Skill::DEW, MakeScript<ZuPvEEquipEffectSkillBase_DEW>);
    registry.Register(Skill::SANGUINE_MIRACLE, MakeScript<ZuPvEEquipEffectSkillBase_SANGUINE_MIRACLE>);
    registry.Register(Skill::HUNGRY_BLADE, MakeScript<ZuPvEEquipEffectSkillBase_HUNGRY_BLADE>);
    registry.Register(Skill::CRIMSON_CIRCLE, MakeScript<ZuPvEEquipEffectSkillBase_CRIMSON_CIRCLE>);
    registry.Register(Skill::BAKERS_DOZEN, MakeScript<ZuPvEEquipEffectSkillBase_BAKERS_DOZEN>);
    registry.Register(Skill::STORMWIND, MakeScript<ZuPvEEquipEffectSkillBase_STORMWIND>);
    registry.Register(Skill::HEARTDRINKER, MakeScript<ZuPvEEquipEffectSkillBase_HEARTDRINKER>);
    registry.Register(Skill::UMBRELLA_MAKETH_MAN, MakeScript<ZuPvEEquipEffectSkillBase_UMBRELLA_MAKETH_MAN>);
    registry.Register(Skill::MENACING_SPIKES, MakeScript<ZuPvEEquipEffectSkillBase_MENACING_SPIKES>);
    registry.Register(Skill::HALDRINS_BOX, MakeScript<ZuPvEEquipEffectSkillBase_HALDRINS_BOX>);
    registry.Register(Skill::ENDLESSARROW, MakeScript<ZuPvEEquipEffectSkillBase_ENDLESSARROW>);
}

// ---- QUEENS_HEART ----
bool ZuPvEEquipEffectSkillBase_QUEENS_HEART::CanExecute(const std::any&) { return true; }
void ZuPvEEquipEffectSkillBase_QUEENS_HEART::Execute(const std::any&) {}

// ---- EXPLOSION_PROOF ----
bool ZuPvEEquipEffectSkillBase_EXPLOSION_PROOF::CanExecute(const std::any&) {
    // The row test comes first, so a missing row never reaches the division. With a limit of 0.25
    // and a maximum of 100, 25 HP passes and 25.5 does not.
    return itemSkillData_ && HpShareAtMost(Wearer().p_CurHP(), Wearer().p_MaxHP, itemSkillData_->conditionValue);
}
void ZuPvEEquipEffectSkillBase_EXPLOSION_PROOF::Execute(const std::any&) {}
float ZuPvEEquipEffectSkillBase_EXPLOSION_PROOF::GetEffectValue() const { return Value(); }

// ---- TROPHY ----
bool ZuPvEEquipEffectSkillBase_TROPHY::CanExecute(const std::any& parameter) { return AnyDown(parameter); }
void ZuPvEEquipEffectSkillBase_TROPHY::Execute(const std::any&) {
    Duskwarden::Model::FieldItem* item = Item();
    if (!IsThrowItem(item)) return;
    // The upper bound is exclusive, so the gain is 1, 2 or 3.
    const std::int32_t gained = pf::EngineRandom::Range(1, 4);
    // The result is held to the row's stack limit: 4 held plus 3 gained with a limit of 5 gives 5.
    // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when
    // its bounds are reversed.
    item->quantity = std::clamp(item->quantity + gained, 0, std::max(0, item->GetItemData()->maxInventorOverlapQty));
}

// ---- STARLIGHT ----
bool ZuPvEEquipEffectSkillBase_STARLIGHT::CanExecute(const std::any&) {
    Duskwarden::Model::ZuPvEItemSkillData* state = State();
    // At the cap the method leaves before counting, so the card count stands still as well. The
    // cap is tested before the bonus is added, so the last step may pass it: with a cap of 10 and
    // a Value of 3, a bonus of 9 still grows to 12.
    if (!itemSkillData_ || !state || static_cast<float>(state->offenceAdd) >= itemSkillData_->maxValue) return false;
    // The check itself counts the card, so it must run exactly once per card. With a
    // ConditionValue of 5 the first four calls give false and the fifth gives true; Execute then
    // sets the count back to 0.
    ++state->useCardCount;
    return static_cast<float>(state->useCardCount) >= itemSkillData_->conditionValue;
}
void ZuPvEEquipEffectSkillBase_STARLIGHT::Execute(const std::any&) {
    Duskwarden::Model::ZuPvEItemSkillData* state = State();
    if (!state) return;
    state->useCardCount = 0;
    state->offenceAdd += Truncated(Value());
}

// ---- RETURN_THROW ----
bool ZuPvEEquipEffectSkillBase_RETURN_THROW::CanExecute(const std::any& parameter) {
    // Looks at the weapon the wearer has equipped, while Execute looks at the item that carries
    // the script. Both must be thrown weapons for a throw to come back.
    if (!IsThrowItem(Wearer().GetEquipItem(ItemType::WEAPON))) return false;
    const bool* isGuard = ParamAs<bool>(parameter);
    // A parameter that is not a bool is treated like an ordinary throw and passes without a roll.
    if (!isGuard || !*isGuard) return true;
    return itemSkillData_ && ZuChoose::Choose(itemSkillData_->conditionValue);
}
void ZuPvEEquipEffectSkillBase_RETURN_THROW::Execute(const std::any&) {
    Duskwarden::Model::FieldItem* item = Item();
    if (itemSkillData_ && IsThrowItem(item)) item->quantity += Truncated(Value());
}

// ---- VELMIRS_SOUL ----
bool ZuPvEEquipEffectSkillBase_VELMIRS_SOUL::CanExecute(const std::any& parameter) {
    const ZuPvESimpleUseCardInfo* card = ParamAs<ZuPvESimpleUseCardInfo>(parameter);
    // The comparison is exact, so a ConditionValue with a fraction matches no card level.
    return itemSkillData_ && card && static_cast<float>(card->p_level()) == itemSkillData_->conditionValue;
}
void ZuPvEEquipEffectSkillBase_VELMIRS_SOUL::Execute(const std::any&) {}
float ZuPvEEquipEffectSkillBase_VELMIRS_SOUL::GetEffectValue() const { return Value(); }

// ---- BOOM and DEVILS_SHOT: the card count at the end of each card ----
namespace {
// Counts up to ConditionValue and then starts over at 0, a cycle one card longer than
// ConditionValue. With 3 the count after each card runs 1, 2, 3, 0, so the fourth card is played
// while the count stands at 3, where CountReached is true.
void CountCard(const std::optional<ZuPvEItemSkillData>& row, Duskwarden::Model::ZuPvEItemSkillData* state) {
    if (!row || !state) return;
    if (static_cast<float>(state->useCardCount) >= row->conditionValue)
        state->useCardCount = 0;
    else
        ++state->useCardCount;
}
bool CountReached(const std::optional<ZuPvEItemSkillData>& row, const Duskwarden::Model::ZuPvEItemSkillData* state) {
    // A count of 0 does not pass, so neither a fresh item nor one just reset triggers the bonus.
    // It only reads the count, so it can be asked repeatedly during one card.
    return row && state && IsMultipleOf(state->useCardCount, row->conditionValue);
}
} // namespace

bool ZuPvEEquipEffectSkillBase_BOOM::CanExecute(const std::any&) { return true; }
void ZuPvEEquipEffectSkillBase_BOOM::Execute(const std::any&) { CountCard(itemSkillData_, State()); }
bool ZuPvEEquipEffectSkillBase_BOOM::CanExecuteSub(const std::any&) { return CountReached(itemSkillData_, State()); }
void ZuPvEEquipEffectSkillBase_BOOM::ExecuteSub(const std::any&) {}
float ZuPvEEquipEffectSkillBase_BOOM::GetEffectValue() const {
    // The level is added only when there is a row, so a missing row gives 0 and not the bare
    // level. A Value of 10 at level 5 gives 15.
    return itemSkillData_ ? Value() + static_cast<float>(Wearer().p_Level) : 0.f;
}

bool ZuPvEEquipEffectSkillBase_DEVILS_SHOT::CanExecute(const std::any&) { return true; }
void ZuPvEEquipEffectSkillBase_DEVILS_SHOT::Execute(const std::any&) { CountCard(itemSkillData_, State()); }
bool ZuPvEEquipEffectSkillBase_DEVILS_SHOT::CanExecuteSub(const std::any&) {
    return CountReached(itemSkillData_, State());
}
void ZuPvEEquipEffectSkillBase_DEVILS_SHOT::ExecuteSub(const std::any&) {}
float ZuPvEEquipEffectSkillBase_DEVILS_SHOT::GetEffectValue() const { return Value(); }

// ---- BOOMBOOMPHEW ----
bool ZuPvEEquipEffectSkillBase_BOOMBOOMPHEW::CanExecute(const std::any& parameter) {
    const float* damage = ParamAs<float>(parameter);
    // Strictly greater: a hit equal to the maximum HP is not reduced. The parameter must hold a
    // float, as an int or double would not match and would give false.
    return damage && *damage > Wearer().p_MaxHP;
}
void ZuPvEEquipEffectSkillBase_BOOMBOOMPHEW::Execute(const std::any&) {}
float ZuPvEEquipEffectSkillBase_BOOMBOOMPHEW::GetEffectValue() const { return Value(); }

// ---- HOLOVISOR ----
bool ZuPvEEquipEffectSkillBase_HOLOVISOR::CanExecute(const std::any&) {
    // Judged by the wearer's current weapon, not by the item carrying the script, which need not
    // be a weapon.
    const ZuE_WEAPON_TYPE weapon = Wearer().GetCurWeaponType();
    return weapon == ZuE_WEAPON_TYPE::BOW || weapon == ZuE_WEAPON_TYPE::GUN || weapon == ZuE_WEAPON_TYPE::THROW;
}
void ZuPvEEquipEffectSkillBase_HOLOVISOR::Execute(const std::any&) {}
float ZuPvEEquipEffectSkillBase_HOLOVISOR::GetEffectValue() const { return Value(); }

// ---- AMONG_MEN_KORVAS ----
bool ZuPvEEquipEffectSkillBase_AMONG_MEN_KORVAS::CanExecute(const std::any&) {
    return itemSkillData_ &&
           HpShareAtMost(std::trunc(Wearer().p_CurHP()), Wearer().p_MaxHP, itemSkillData_->conditionValue);
}
void ZuPvEEquipEffectSkillBase_AMONG_MEN_KORVAS::Execute(const std::any&) {}
float ZuPvEEquipEffectSkillBase_AMONG_MEN_KORVAS::GetEffectValue() const { return Value(); }

// ---- DEW ----
bool ZuPvEEquipEffectSkillBase_DEW::CanExecute(const std::any&) {
    // Passing this check is all the script contributes; Execute is empty and the effect value
    // stays at the base's 0.
    return Wearer().GetCurWeaponType() == ZuE_WEAPON_TYPE::GUN;
}
void ZuPvEEquipEffectSkillBase_DEW::Execute(const std::any&) {}

// ---- SANGUINE_MIRACLE ----
bool ZuPvEEquipEffectSkillBase_SANGUINE_MIRACLE::CanExecute(const std::any& parameter) {
    // Cleared first so that a parameter of another type cannot leave the count of an earlier card
    // for Action to heal by.
    downCount_ = 0;
    if (const DamageList* records = ParamAs<DamageList>(parameter))
        downCount_ = static_cast<std::int32_t>(std::count_if(records->begin(), records->end(), IsDown));
    return downCount_ > 0;
}
void ZuPvEEquipEffectSkillBase_SANGUINE_MIRACLE::Execute(const std::any&) {}
void ZuPvEEquipEffectSkillBase_SANGUINE_MIRACLE::Action() {
    // Uses the count left by the latest CanExecute and does not clear it, so each call needs its
    // own check before it.
    if (downCount_ <= 0) return;
    ZuPvECharacter& wearer = Wearer();
    // Locking the weak reference gives null when no shared pointer owns the wearer, where
    // shared_from_this would throw.
    const std::shared_ptr<ZuPvECharacter> shared = wearer.weak_from_this().lock();
    // Scales with the number felled: a maximum of 200, a Value of 0.05 and two targets give 20.
    // The healing is sent as a battle event and not applied to the HP here.
    const float amount = wearer.p_MaxHP * Value() * static_cast<float>(downCount_);
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_RECOVERY_HP,
                            ZuE_OBJECT_ID::BATTLE_SKILL_CONTROLLER, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
                            {pf::Box(shared), pf::Box(shared), pf::Box(amount), pf::Box(false)});
}
float ZuPvEEquipEffectSkillBase_SANGUINE_MIRACLE::GetEffectValue() const { return Value(); }

// ---- HUNGRY_BLADE ----
bool ZuPvEEquipEffectSkillBase_HUNGRY_BLADE::CanExecute(const std::any& parameter) {
    const DamageList* records = ParamAs<DamageList>(parameter);
    if (!records) return false;
    return std::any_of(records->begin(), records->end(), [](const ZuPvEDamageData& record) {
        const std::shared_ptr<ZuPvECharacter> target = record.target.lock();
        // The same bound as IsCharacter in ZuPvE_MasteryTypeExtension, so the two must change
        // together. Felled monsters of any kind do not count.
        return target && !target->p_isAlive() && static_cast<std::int32_t>(target->p_Class) < 10001;
    });
}
void ZuPvEEquipEffectSkillBase_HUNGRY_BLADE::Execute(const std::any&) {
    Duskwarden::Model::ZuPvEItemSkillData* state = State();
    // Added once per passed check, however many characters the card felled. Unlike STARLIGHT, no
    // MaxValue is tested.
    if (itemSkillData_ && state) state->offenceAdd += Truncated(Value());
}

// ---- CRIMSON_CIRCLE ----
bool ZuPvEEquipEffectSkillBase_CRIMSON_CIRCLE::CanExecute(const std::any&) { return true; }
void ZuPvEEquipEffectSkillBase_CRIMSON_CIRCLE::Execute(const std::any&) {}
float ZuPvEEquipEffectSkillBase_CRIMSON_CIRCLE::GetEffectValue() const { return Value(); }

// ---- BAKERS_DOZEN ----
bool ZuPvEEquipEffectSkillBase_BAKERS_DOZEN::CanExecute(const std::any&) { return true; }
void ZuPvEEquipEffectSkillBase_BAKERS_DOZEN::Execute(const std::any&) {}

// ---- STORMWIND ----
bool ZuPvEEquipEffectSkillBase_STORMWIND::CanExecute(const std::any&) { return true; }
void ZuPvEEquipEffectSkillBase_STORMWIND::Execute(const std::any&) {
    Duskwarden::Model::ZuPvEItemSkillData* state = State();
    if (!itemSkillData_ || !state) return;
    // A turn start after a strike only clears the flag and the count; it is not counted itself.
    // With a ConditionValue of 3, the strike is ready after three turn starts, and after being
    // used it is ready again at the fourth turn start that follows.
    if (_isActivatedSkill) {
        _isActivatedSkill = false;
        state->elapsedTurnCount = 0;
    } else {
        ++state->elapsedTurnCount;
    }
}
bool ZuPvEEquipEffectSkillBase_STORMWIND::CanExecuteSub(const std::any&) {
    const Duskwarden::Model::ZuPvEItemSkillData* state = State();
    // The flag blocks further strikes until the next main step, although the count still stands at
    // or above ConditionValue.
    return itemSkillData_ && state && !_isActivatedSkill &&
           static_cast<float>(state->elapsedTurnCount) >= itemSkillData_->conditionValue;
}
// The count is left alone here; Execute resets it at the next turn start when it sees this flag.
void ZuPvEEquipEffectSkillBase_STORMWIND::ExecuteSub(const std::any&) { _isActivatedSkill = true; }
float ZuPvEEquipEffectSkillBase_STORMWIND::GetEffectValue() const { return Value(); }

// ---- HEARTDRINKER ----
bool ZuPvEEquipEffectSkillBase_HEARTDRINKER::CanExecute(const std::any& parameter) {
    Duskwarden::Model::ZuPvEItemSkillData* state = State();
    if (!itemSkillData_ || !state) return false;
    if (const DamageList* records = ParamAs<DamageList>(parameter))
        for (const ZuPvEDamageData& record : *records) state->cumulativeDamage += record.p_damage();
    return state->cumulativeDamage >= itemSkillData_->conditionValue;
}
void ZuPvEEquipEffectSkillBase_HEARTDRINKER::Execute(const std::any&) {
    Duskwarden::Model::ZuPvEItemSkillData* state = State();
    if (!itemSkillData_ || !state) return;
    state->offenceAdd += Truncated(Value());
    // Only one step is paid per call and the rest is carried over. With a ConditionValue of 100, a
    // total of 230 gives one Value and leaves 130, enough for the next check to pass even without
    // new damage. The floor of 0 matters only if this runs without a passed check.
    state->cumulativeDamage = std::max(0.f, state->cumulativeDamage - itemSkillData_->conditionValue);
}

// ---- UMBRELLA_MAKETH_MAN ----
bool ZuPvEEquipEffectSkillBase_UMBRELLA_MAKETH_MAN::CanExecute(const std::any&) { return true; }
void ZuPvEEquipEffectSkillBase_UMBRELLA_MAKETH_MAN::Execute(const std::any&) {}
float ZuPvEEquipEffectSkillBase_UMBRELLA_MAKETH_MAN::GetEffectValue() const {
    if (!itemSkillData_) return 0;
    // The limit level itself still gets Value: with a ConditionValue of 10, level 10 uses Value
    // and level 11 uses Value2.
    return itemSkillData_->conditionValue >= static_cast<float>(Wearer().p_Level) ? itemSkillData_->value
                                                                                  : itemSkillData_->value2;
}

// ---- MENACING_SPIKES ----
bool ZuPvEEquipEffectSkillBase_MENACING_SPIKES::CanExecute(const std::any& parameter) {
    // The parameter is the unit being hit, so the weapon tested is the target's and not the
    // wearer's. No target gives false.
    const ZuPvECharacter* target = ParamAs<ZuPvECharacter>(parameter);
    return target && target->GetCurWeaponType() == ZuE_WEAPON_TYPE::PUNCH;
}
void ZuPvEEquipEffectSkillBase_MENACING_SPIKES::Execute(const std::any&) {}
float ZuPvEEquipEffectSkillBase_MENACING_SPIKES::GetEffectValue() const { return Value(); }

// ---- HALDRINS_BOX ----
bool ZuPvEEquipEffectSkillBase_HALDRINS_BOX::CanExecute(const std::any&) { return true; }
void ZuPvEEquipEffectSkillBase_HALDRINS_BOX::Execute(const std::any&) {}
float ZuPvEEquipEffectSkillBase_HALDRINS_BOX::GetEffectValue() const { return Value(); }

// ---- ENDLESSARROW ----
bool ZuPvEEquipEffectSkillBase_ENDLESSARROW::CanExecute(const std::any&) {
    // As with DEW, the true result is the whole effect. It depends on the bow being the wearer's
    // current weapon, and no table row is needed.
    return Wearer().GetCurWeaponType() == ZuE_WEAPON_TYPE::BOW;
}
void ZuPvEEquipEffectSkillBase_ENDLESSARROW::Execute(const std::any&) {}

} // namespace Duskwarden::PvE
