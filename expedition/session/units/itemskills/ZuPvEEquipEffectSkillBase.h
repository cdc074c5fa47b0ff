#pragma once
// The base of the item-skill scripts and the registry that picks a script by
// skill id. A script belongs to one skill-form equipment effect; it reads its
// numbers from its row of the item skill table and keeps its running counters
// on the item (the item's expedition skill state), so they survive the item
// being taken off and put on again.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "data/tables/SkillDB.h"
#include "expedition/session/tables/ZuPvEItemSkillDB.h"
#include "expedition/session/units/ZuPvEEquipEffect.h"

namespace Duskwarden::Model {
struct FieldItem;
struct ZuPvEItemSkillData;
} // namespace Duskwarden::Model

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuPvEEquipEffectSkillBase {
public:
    virtual ~ZuPvEEquipEffectSkillBase() = default;

    // Called once by the factory: keeps the owning effect, takes a copy of
    // the skill's row (logged when missing) and copies the row's permanence
    // onto the worn item's state.
    void SetData(ZuPvEEquipEffect& effect);
    const ZuPvEItemSkillData* p_itemSkillData() const { return itemSkillData_ ? &*itemSkillData_ : nullptr; }

    virtual ZuE_EQUIP_EFFECT_STEP GetSkillStep() const = 0;
    virtual ZuE_EQUIP_EFFECT_STEP GetSkillSubStep() const { return ZuE_EQUIP_EFFECT_STEP::NONE; }
    virtual bool CanExecute(const std::any& parameter) = 0;
    virtual bool CanExecuteSub(const std::any& /*parameter*/) { return false; }
    virtual void Execute(const std::any& parameter) = 0;
    virtual void ExecuteSub(const std::any& /*parameter*/) {}
    // Runs after a main step's change.
    virtual void Action() {}
    // The value the step's caller adds into its formula.
    virtual float GetEffectValue() const { return 0; }

protected:
    // The wearer of the owning effect.
    ZuPvECharacter& Wearer() const { return _data->p_ch(); }
    // The worn item carrying the script; none when it is not worn.
    Duskwarden::Model::FieldItem* Item() const { return _data ? _data->p_fieldItemData() : nullptr; }
    // The worn item's skill state (made on first use); none when not worn.
    Duskwarden::Model::ZuPvEItemSkillData* State() const;
    // The row's number, 0 without a row.
    float Value() const { return itemSkillData_ ? itemSkillData_->value : 0.f; }

    bool _isActivatedSkill = false;
    ZuPvEEquipEffect* _data = nullptr;
    // A copy: a new load of the table must not leave the script pointing
    // into a freed row.
    std::optional<ZuPvEItemSkillData> itemSkillData_;
};

// Makes the script of an item skill by its id.
class ZuPvEEquipEffectSkillRegistry {
public:
    using Skill = Duskwarden::Model::Skill;
    using Make = std::unique_ptr<ZuPvEEquipEffectSkillBase> (*)();

    // The registry the equipment effects use, filled on first use by
    // RegisterEquipEffectSkills.
    static const ZuPvEEquipEffectSkillRegistry& Default();

    // A later registration of the same skill replaces the earlier one.
    void Register(Skill skill, Make make) { makers_[skill] = make; }
    // A new script, or none for a skill without one.
    std::unique_ptr<ZuPvEEquipEffectSkillBase> Create(Skill skill) const;

private:
    std::map<Skill, Make> makers_;
};

// Registers the item-skill scripts by their skill ids.
void RegisterEquipEffectSkills(ZuPvEEquipEffectSkillRegistry& registry);

} // namespace Duskwarden::PvE
