#include "expedition/session/units/ZuPvEEquipEffect.h"

#include "core/log/ZuLogger.h"
#include "data/model/Inventory.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/itemskills/ZuPvEEquipEffectSkillBase.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::WeaponTypeExtension;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// The first codes of the runs of nine weapon-bound abilities; each run's
// offsets are melee, ranged, then punch, blunt, blade, stab, throw, bow, gun.
constexpr std::int32_t kWeaponBoundRuns[] = {1103, 1203, 2103, 2203, 3102, 3202, 3302, 3402};
constexpr ZuE_WEAPON_TYPE kRunWeapons[] = {ZuE_WEAPON_TYPE::PUNCH, ZuE_WEAPON_TYPE::BLUNT, ZuE_WEAPON_TYPE::BLADE,
                                           ZuE_WEAPON_TYPE::STAB,  ZuE_WEAPON_TYPE::THROW, ZuE_WEAPON_TYPE::BOW,
                                           ZuE_WEAPON_TYPE::GUN};
// The expedition skill step USE_CARD_END.
constexpr std::int32_t kUseCardEndStep = 400;

std::int32_t ItemCodeOf(const Duskwarden::Model::FieldItem& item) {
    const ItemData* row = item.GetItemData();
    return row ? row->code : item.item;
}

bool UpdatesUI(ZuE_UPDATE_UI_TYPE type, bool isMainStep) {
    switch (type) {
    case ZuE_UPDATE_UI_TYPE::All:
        return true;
    case ZuE_UPDATE_UI_TYPE::Main:
        return isMainStep;
    case ZuE_UPDATE_UI_TYPE::Sub:
        return !isMainStep;
    case ZuE_UPDATE_UI_TYPE::None:
        return false;
    }
    return false;
}

} // namespace

std::int32_t ZuE_EquipEffectStepExtension::GetExpeditionSkillStep(ZuE_EQUIP_EFFECT_STEP step) {
    return step == ZuE_EQUIP_EFFECT_STEP::END_USE_CARD ? kUseCardEndStep : 0;
}

ZuPvEEquipEffect::ZuPvEEquipEffect(ZuPvECharacter& ch, const FieldItem& item, const ItemBaseStat& stat)
    : ch_(&ch), itemCode_(ItemCodeOf(item)), stat_(stat) {}

ZuPvEEquipEffect::ZuPvEEquipEffect(ZuPvECharacter& ch, const FieldItem& item)
    : ch_(&ch), itemCode_(ItemCodeOf(item)) {
    // The factory: the script of the item's skill, none without skill data
    // or for a skill no script serves.
    const ::SkillData* skill = p_skillData();
    if (!skill) return;
    effectSkill_ = ZuPvEEquipEffectSkillRegistry::Default().Create(p_skillType());
    if (!effectSkill_) {
        ZuLogger::Log(pf::Format("[EquipSkill] Not Define Skill From {0}", p_skillType()));
        return;
    }
    effectSkill_->SetData(*this);
}

ZuPvEEquipEffect::~ZuPvEEquipEffect() = default;

Duskwarden::Model::FieldItem* ZuPvEEquipEffect::p_fieldItemData() const {
    return ch_->p_Equipments.FindFieldItem(itemCode_);
}

const ::ItemData* ZuPvEEquipEffect::p_itemData() const {
    const ItemDB* table = GameDB::item();
    const ::ItemData* row = nullptr;
    if (!table || !table->TryFindFast(itemCode_, row)) return nullptr;
    return row;
}

const ::SkillData* ZuPvEEquipEffect::p_skillData() const {
    const ::ItemData* row = p_itemData();
    return row ? row->skillData() : nullptr;
}

ZuPvEEquipEffect::Skill ZuPvEEquipEffect::p_skillType() const {
    const ::SkillData* skill = p_skillData();
    return skill ? static_cast<Skill>(skill->id) : Skill::NONE;
}

ZuE_EQUIP_EFFECT_STEP ZuPvEEquipEffect::p_step() const {
    return effectSkill_ ? effectSkill_->GetSkillStep() : ZuE_EQUIP_EFFECT_STEP::NONE;
}

ZuE_EQUIP_EFFECT_STEP ZuPvEEquipEffect::p_subStep() const {
    return effectSkill_ ? effectSkill_->GetSkillSubStep() : ZuE_EQUIP_EFFECT_STEP::NONE;
}

float ZuPvEEquipEffect::GetEffectValue(const ZuPvECharacter& ch) const {
    ZuE_WEAPON_TYPE weapon = ch.GetCurWeaponType();
    if (weapon == ZuE_WEAPON_TYPE::BLADE_STAB)
        weapon = ch.GetMasteryRank(ZuE_MASTERY_TYPE::BLADE) < ch.GetMasteryRank(ZuE_MASTERY_TYPE::STAB)
                     ? ZuE_WEAPON_TYPE::STAB
                     : ZuE_WEAPON_TYPE::BLADE;
    return GetEffectValue(weapon);
}

float ZuPvEEquipEffect::GetEffectValue(ZuE_WEAPON_TYPE weaponType) const {
    if (!stat_) return 0;
    const auto code = static_cast<std::int32_t>(stat_->baseAbility);
    for (const std::int32_t first : kWeaponBoundRuns) {
        const std::int32_t offset = code - first;
        if (offset < 0 || offset > 8) continue;
        bool counts = false;
        if (offset == 0)
            counts = WeaponTypeExtension::IsMeleeWeapon(weaponType);
        else if (offset == 1)
            counts = WeaponTypeExtension::IsRangedWeapon(weaponType);
        else
            counts = weaponType == kRunWeapons[offset - 2];
        return counts ? stat_->value : 0.f;
    }
    return stat_->value;
}

bool ZuPvEEquipEffect::Execute(ZuE_EQUIP_EFFECT_STEP step, bool isMainStep, const std::any& param) {
    if (!effectSkill_) return false;
    const ZuE_EQUIP_EFFECT_STEP own = isMainStep ? effectSkill_->GetSkillStep() : effectSkill_->GetSkillSubStep();
    if (own == ZuE_EQUIP_EFFECT_STEP::NONE || own != step) return false;
    if (!CanExecute(isMainStep, param)) return false;
    Execute(isMainStep, param);
    _Action(isMainStep);
    _UpdateUI(isMainStep);
    return true;
}

bool ZuPvEEquipEffect::CanExecute(bool isMainStep, const std::any& param) {
    if (!effectSkill_) return false;
    return isMainStep ? effectSkill_->CanExecute(param) : effectSkill_->CanExecuteSub(param);
}

void ZuPvEEquipEffect::Execute(bool isMainStep, const std::any& param) {
    if (!effectSkill_) return;
    if (isMainStep)
        effectSkill_->Execute(param);
    else
        effectSkill_->ExecuteSub(param);
}

void ZuPvEEquipEffect::_Action(bool isMainStep) {
    if (isMainStep && effectSkill_) effectSkill_->Action();
}

void ZuPvEEquipEffect::_UpdateUI(bool isMainStep) {
    const ZuPvEItemSkillData* row = effectSkill_ ? effectSkill_->p_itemSkillData() : nullptr;
    if (!row || !UpdatesUI(row->updateUIType, isMainStep)) return;
    const ZuPvEGameManager* manager = ZuPvEScene::p_sGameManager();
    if (!manager || !manager->p_battleController || !manager->myTeam) return;
    const ZuE_OBJECT_ID receiver = ch_->p_teamID == manager->myTeam->p_TeamID ? ZuE_OBJECT_ID::BATTLE_TEAM_INFO_UI
                                                                              : ZuE_OBJECT_ID::BATTLE_ENEMY_UI;
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_UI_UPDATE, ZuE_OBJECT_ID::BATTLE_BATTLE_UI, receiver,
                            {pf::Box(ch_->weak_from_this().lock())});
}

float ZuPvEEquipEffect::GetSkillEffectValue() const { return effectSkill_ ? effectSkill_->GetEffectValue() : 0.f; }

std::string ZuPvEEquipEffect::GetSkillIconName() const {
    const ::SkillData* skill = effectSkill_ ? p_skillData() : nullptr;
    return skill ? skill->GetIconSprite() : std::string();
}

std::string ZuPvEEquipEffect::GetSkillName() const {
    const ::SkillData* skill = effectSkill_ ? p_skillData() : nullptr;
    return skill ? skill->GetName(true) : std::string();
}

std::string ZuPvEEquipEffect::GetSkillDesc() const {
    const ::SkillData* skill = effectSkill_ ? p_skillData() : nullptr;
    return skill ? skill->GetDesc(true) : std::string();
}

void ZuPvEEquipEffect::ClearData() {
    if (FieldItem* item = p_fieldItemData()) item->ClearPvEItemSkillDataForBattleEffect();
}

} // namespace Duskwarden::PvE
