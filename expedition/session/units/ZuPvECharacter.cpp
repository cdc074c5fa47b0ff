// Construction, the builders and skins, identity, vitals, experience and
// the per-turn logs of an expedition unit.
#include "expedition/session/units/ZuPvECharacter.h"

#include <cmath>
#include <exception>
#include <string>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/ZuEnum.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/EnemyGroupDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/LevelExpTableDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuChoose.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::MapType;

// The order in which a new unit's mastery map is filled, and walked.
constexpr ZuE_MASTERY_TYPE kMasteryOrder[] = {ZuE_MASTERY_TYPE::BLADE, ZuE_MASTERY_TYPE::BOW,   ZuE_MASTERY_TYPE::BLUNT,
                                              ZuE_MASTERY_TYPE::GUN,   ZuE_MASTERY_TYPE::PUNCH, ZuE_MASTERY_TYPE::STAB,
                                              ZuE_MASTERY_TYPE::THROW};

// Gives the experience at which a kind reaches a rank. The constructor uses it both for the rank-F
// start values and for the ranks in the unit row, so mastery is stored as experience and not as a
// rank. Without a mastery table it yields 0 and construction still completes.
float MasteryRankExp(ZuE_MASTERY_TYPE kind, ZuE_MASTERY_RANK_TYPE rank) {
    const ExpeditionMasteryDB* table = GameDB::expeditionMastery();
    return table ? table->GetMasteryRankExp(kind, rank) : 0.f;
}

// 1 without a level table.
std::int32_t LevelOf(float exp) {
    const LevelExpTableDB* table = GameDB::levelExpTable();
    return table ? table->GetLevel(MapType::EXPEDITION, exp) : 1;
}

} // namespace

// The steps build on one another: class, cards and rank-F mastery first, then experience and
// level, then UpdateStatus, and last the row's own mastery ranks. The initializer copies the row
// into unitData_, which p_IsMonster reads later, so the caller's row need not outlive the unit.
ZuPvECharacter::ZuPvECharacter(const ExpeditionUnitData& unitData, float exp) : unitData_(unitData) {
    p_Class = static_cast<ZuE_UNIT_CLASS>(unitData.unitClass);
    p_Grade = static_cast<ZuE_UNIT_GRADE>(unitData.unitGrade);
    // A card id without a row is dropped silently, so p_CardData can be shorter than cardIdList.
    // It stays empty when there is no card table.
    if (const ExpeditionCardDB* cards = GameDB::expeditionCard())
        for (const std::int32_t id : unitData.cardIdList)
            if (const ExpeditionCardData* card = cards->FindCardData(id)) p_CardData.push_back(*card);
    // Fills the map before UpdateStatus runs. The insertion order also matters later, because
    // GetTopMasterys reports equal kinds in the map's order.
    for (const ZuE_MASTERY_TYPE kind : kMasteryOrder)
        p_Mastery.Add(kind, MasteryRankExp(kind, ZuE_MASTERY_RANK_TYPE::F));
    p_Exp = exp;
    p_Level = LevelOf(exp);
    UpdateStatus();
    // Must follow UpdateStatus, which fills the maxima but leaves current HP and stamina alone.
    // Set earlier, both would stay 0 and the new unit would count as fallen.
    curHP_ = p_MaxHP;
    curStamina_ = p_MaxStamina;
    // After the vitals on purpose: the cached offence of a new unit reflects
    // rank F in every kind until the next UpdateStatus.
    for (const std::int32_t code : unitData.mastery) {
        // One mastery code carries both parts: it is decoded here to the weapon kind and on the
        // next line to the rank.
        const ZuE_MASTERY_TYPE kind = ZuPvE_MasteryTypeExtension::GetMasteryType(code);
        SetMastery(kind, MasteryRankExp(kind, Zu_MasteryRankTypeExtention::GetMasteryRankType(code)));
    }
    // Comes after the loop so that the row's ranks are already stored when the maximum action cost
    // is worked out.
    UpdateMaxActionCost();
}

// The other two builders end up here. The unit is created by make_shared because it must be owned
// by a shared_ptr before it can hand out handles to itself. An exception from the constructor or
// the skin lookup is logged and becomes a null result, so callers have to check for null.
std::shared_ptr<ZuPvECharacter> ZuPvECharacter::BuildCharacter(const ExpeditionUnitData& unitData, float exp) {
    try {
        auto unit = std::make_shared<ZuPvECharacter>(unitData, exp);
        const ZuE_UNIT_CLASS unitClass = ZuEnum::ConvertInt<ZuE_UNIT_CLASS>(unitData.unitClass);
        // The boss test comes before the monster test, so a class above 100 whose name contains
        // BOSS gets the boss skin and not the monster one.
        if (IsBossClass(unitClass))
            unit->p_SkinCode = ZuPvE_MasteryTypeExtension::GetBossSkinCode(static_cast<std::int32_t>(unitClass),
                                                                           unitData.unitGrade);
        else if (unit->p_IsMonster())
            unit->p_SkinCode = GetMonsterSkinCode(unitClass);
        else
            unit->p_SkinCode = GetRandomSkinCode(unitClass);
        return unit;
    } catch (const std::exception& error) {
        ZuLogger::LogException(error);
        return nullptr;
    }
}

std::shared_ptr<ZuPvECharacter>
ZuPvECharacter::BuildCharacter(std::int32_t groupCode, const ExpeditionUnitData& unitData, float exp, bool setEquip) {
    try {
        // This overload catches its own exceptions, so a failed build shows up here as null and
        // not as a throw.
        std::shared_ptr<ZuPvECharacter> unit = BuildCharacter(unitData, exp);
        const ZuPvEGameManager* manager = ZuPvEScene::p_sGameManager();
        // Without a game manager there is no survival day or difficulty to pick a template by; the
        // unit is then returned unequipped and nothing is logged.
        if (unit && setEquip && manager) {
            const ExpeditionUnitDB* units = GameDB::expeditionUnit();
            // Without a unit table the template for PUNCH is looked up.
            const ZuE_WEAPON_TYPE weapon = units ? units->GetUnitWeaponType(groupCode, unitData.unitClass)
                                                 : ZuE_WEAPON_TYPE::PUNCH;
            const EnemyGroupDB* groups = GameDB::enemyGroup();
            const std::int32_t index =
                groups ? groups->GetEquipTemplateIdx(manager->p_SurvivalDay, manager->difficulty) : 0;
            const EquipTemplate* found = groups ? groups->GetEquipTemplate(weapon, index) : nullptr;
            // A missing template is passed on as null, which SetEquip logs and answers with false;
            // the message here adds the weapon kind and index. The unit is still returned, only
            // without equipment.
            if (!SetEquip(found ? &found->itemIds : nullptr, unit.get()))
                ZuLogger::LogError(pf::Format("EquipTemplate is null. weaponType[{0}], equipIdx[{1}]",
                                              static_cast<std::int32_t>(weapon), index));
        }
        return unit;
    } catch (const std::exception& error) {
        ZuLogger::LogException(error);
        return nullptr;
    }
}

std::shared_ptr<ZuPvECharacter> ZuPvECharacter::BuildCharacter(std::int32_t groupCode, std::int32_t unitClass,
                                                               std::int32_t unitGrade, float exp, bool setEquip) {
    try {
        const ExpeditionUnitDB* units = GameDB::expeditionUnit();
        const ExpeditionUnitData* row = units ? units->Find(unitClass, unitGrade) : nullptr;
        if (row) return BuildCharacter(groupCode, *row, exp, setEquip);
        ZuLogger::LogError(pf::Format("[ZuPvECharacter - BuildCharacter] ExpeditionUnitData is null. group[{0}], "
                                      "unitCLass[{1}], unitGrade[{2}]",
                                      groupCode, unitClass, unitGrade));
        return nullptr;
    } catch (const std::exception& error) {
        ZuLogger::LogError(pf::Format("[BuildCharacter] Exception || Class: {0} Grade: {1}", unitClass, unitGrade));
        ZuLogger::LogException(error);
        return nullptr;
    }
}

// True means that a template and a unit were given, not that every item was equipped, since ids
// without a row are skipped.
bool ZuPvECharacter::SetEquip(const std::vector<std::int32_t>* equipTemplateItemIds, ZuPvECharacter* character) {
    if (!equipTemplateItemIds) {
        ZuLogger::LogError("EquipTemplate is null.");
        return false;
    }
    if (!character) {
        ZuLogger::LogError("ZuPvECharacter is null.");
        return false;
    }
    const ItemDB* items = GameDB::item();
    for (const std::int32_t itemId : *equipTemplateItemIds) {
        const ItemData* row = nullptr;
        // An id without an item row could make no item at all; the others
        // still equip.
        if (!items || !items->TryFind(itemId, row) || !row) {
            ZuLogger::LogError(pf::Format("[ZuPvECharacter.SetEquip] no item row for {0}; skipped", itemId));
            continue;
        }
        FieldItem item;
        item.item = itemId;
        item.fieldItemCode = Duskwarden::Model::ZuPvEUtility::GenerateFieldItemCode(itemId);
        item.quantity = row->initialBundleQty;
        // Values are assigned, not summed: if a row lists ITEM_AP twice, the later value stands.
        for (const ItemBaseStat& stat : row->properties) {
            if (stat.baseAbility == ItemBaseAbility::ITEM_AP)
                item.offence = stat.value;
            else if (stat.baseAbility == ItemBaseAbility::ITEM_DP)
                item.defence = stat.value;
        }
        // A projectile weapon starts fully loaded; other items keep the default loading quantity.
        if (row->IsPVEProjectileWeapon()) item.loadingQuantity = row->loadingCapacity;
        // The item has to be complete by now, because this call stores it in its slot, adds its
        // effects and refreshes the stats.
        character->EquipFieldItem(item);
    }
    return true;
}

std::int32_t ZuPvECharacter::GetRandomSkinCode(ZuE_UNIT_CLASS unitClass) {
    const CharacterDB* characters = GameDB::character();
    if (!characters) {
        ZuLogger::LogError(pf::Format("Failed to find List<CharacterSkinData>. UnitClass[{0}]", unitClass));
        return 0;
    }
    const auto classNumber = static_cast<std::int32_t>(unitClass);
    const std::vector<CharacterSkinData> skins = characters->FindSkinDatas(classNumber);
    bool anyLive = false;
    for (const CharacterSkinData& skin : skins) anyLive = anyLive || skin.p_existLive2D();
    // The restriction to Live2D skins applies only if the user setting is on and the class has
    // such a skin. A class without one therefore keeps its ordinary skins as candidates.
    const bool live = anyLive && ZuUserConfig::Instance().p_isPVELive2D();
    std::int32_t bossSkin = 0;
    const bool hasBossSkin = ZuPvE_MasteryTypeExtension::TryGetBossSkinCode(classNumber, bossSkin);

    std::vector<std::int32_t> candidates;
    for (const CharacterSkinData& skin : skins) {
        // The skin reserved for the boss form of this class is never drawn for the ordinary
        // character.
        if (hasBossSkin && skin.p_skinCode() == bossSkin) continue;
        if (skin.IsInvalidPeriod()) continue;
        if (live && !skin.p_existLive2D()) continue;
        candidates.push_back(skin.p_skinCode());
    }
    if (!candidates.empty()) {
        std::vector<ZuChoose::ZuChoosObject> entries;
        // Equal weights that add up to 1: four candidates get 0.25 each. The enclosing check for
        // an empty list also prevents a division by zero.
        const float weight = 1.f / static_cast<float>(candidates.size());
        for (const std::int32_t code : candidates) entries.emplace_back(weight, code);
        if (const ZuChoose::ZuChoosObject* chosen = ZuChoose::Choose(entries))
            return std::any_cast<std::int32_t>(chosen->data);
    }
    // Reached when the filters leave no candidate or Choose returns none. The default skin is not
    // put through the period, boss or Live2D filters.
    if (const CharacterSkinData* fallback = characters->FindDefaultSkinData(classNumber)) return fallback->p_skinCode();
    ZuLogger::LogError(pf::Format("Failed to find default skin data. UnitClass[{0}]", unitClass));
    return 0;
}

std::int32_t ZuPvECharacter::GetMonsterSkinCode(ZuE_UNIT_CLASS unitClass) {
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    // The row serves mainly as proof that the class exists at this grade; the skin code returned
    // is the row's class number itself.
    const ExpeditionUnitData* row = units ? units->Find(static_cast<std::int32_t>(unitClass), kMonsterSkinGrade)
                                          : nullptr;
    if (row) return row->unitClass;
    ZuLogger::LogError(pf::Format("Failed to find CharacterClassData. UnitClass[{0}]", unitClass));
    return 0;
}

bool ZuPvECharacter::IsBossClass(ZuE_UNIT_CLASS unitClass) {
    // The match is on the enumerator's name and is case-sensitive, so renaming a class can change
    // whether it counts as a boss, and with it the skin chosen in BuildCharacter.
    return PfEnumTable(unitClass).ToString(unitClass).find("BOSS") != std::string::npos;
}

std::string ZuPvECharacter::p_className() const {
    // Monsters are keyed by the enumerator's name, characters by the number padded to three
    // digits: class 7 reads "Character/Name/007".
    if (p_IsMonster()) return LocalizationDB::Dynamic(pf::Format("Concept/Monster_Name/{0}", p_Class));
    return LocalizationDB::Dynamic(pf::Format("Character/Name/{0:000}", static_cast<std::int32_t>(p_Class)));
}

// The pointer leads into p_CardData and is valid only while the unit lives and that list is
// unchanged.
const ExpeditionCardData* ZuPvECharacter::GetCardData(ZuE_CARD_TYPE type) const {
    for (const ExpeditionCardData& card : p_CardData)
        if (card.cardType == type) return &card;
    return nullptr;
}

void ZuPvECharacter::RecoveryHP(float recoveryHP, bool isResurrection) {
    if (p_CurHP() < 1 && !isResurrection) return;
    // Starts from p_CurHP, so a resurrected unit heals from 0 even if the stored HP is negative.
    // With 50 HP, a maximum of 100 and a heal of 12.7, the result is 62.
    const float a = p_CurHP() + std::trunc(recoveryHP);
    curHP_ = a >= p_MaxHP ? p_MaxHP : std::trunc(a);
}

void ZuPvECharacter::RecoveryStamina(float recoveryStamina) {
    // Unlike RecoveryHP, this has no check for a fallen unit and starts from the stored stamina as
    // it is.
    const float a = curStamina_ + std::trunc(recoveryStamina);
    curStamina_ = a >= p_MaxStamina ? p_MaxStamina : std::trunc(a);
}

void ZuPvECharacter::DamagedHP(const ZuPvEDamageData& data) {
    const float before = p_CurHP();
    // The stored HP may go below 0: 30 HP and 45.9 damage store -15, while p_CurHP reads 0. The
    // log then shows 30 before and 0 after.
    curHP_ = p_CurHP() - std::trunc(data.p_damage());
    if (p_CurHP() < 1) murdererLog_ = data;
    SetDamageLog(data, ZuPvESimpleDamageHPLog(p_MaxHP, before, p_CurHP()));
}

void ZuPvECharacter::SetExp(float exp) {
    const std::int32_t old = p_Level;
    p_Exp = exp;
    p_Level = LevelOf(exp);
    // At the same or a lower level the new experience and level are kept, but stats and vitals are
    // not touched.
    if (p_Level <= old) return;
    UpdateStatus();
    // Runs after UpdateStatus so that the share and the cap use the new maximum. A maximum of 205
    // gives 61.5, which heals 61. A fallen unit gets no HP here, yet its stamina is still
    // restored.
    RecoveryHP(p_MaxHP * kLevelUpRecoveryRate, false);
    RecoveryStamina(p_MaxStamina * kLevelUpRecoveryRate);
}

void ZuPvECharacter::SetDamageLog(const ZuPvEDamageData& data, const ZuPvESimpleDamageHPLog& hpLog) {
    // Indexing creates the turn's list on its first hit. The Find methods look up without
    // creating, so a turn without records stays absent.
    damageLog_[data.turn].emplace_back(data, hpLog);
}

void ZuPvECharacter::SetTargetCardLog(std::int32_t turn, const ZuPvESimpleUseCardInfo& data) {
    targetCardLog_[turn].emplace_back(data, turn);
}

void ZuPvECharacter::SetEffectLog(std::int32_t turn, ZE_EFFECT_STATUS_ID statusId, const ZuPvESkillEffectBase& data) {
    effectLog_[turn].emplace_back(data, turn, statusId);
}

// The returned list belongs to the unit. Logging other turns leaves the pointer valid, but a
// further entry in the same turn may move the list's elements.
const std::vector<ZuPvESimpleUseCardLog>* ZuPvECharacter::FindTargetLog(std::int32_t turn) const {
    const auto found = targetCardLog_.find(turn);
    return found == targetCardLog_.end() ? nullptr : &found->second;
}

std::optional<std::vector<ZuPvESimpleDamageLog>>
ZuPvECharacter::FindDamageLog(std::int32_t turn, ZuPvETeam::TeamID teamID, ZuPvETeam::CharacterID chID) const {
    const auto found = damageLog_.find(turn);
    // No value means nobody hit the unit in that turn; an empty list means it was hit, but not by
    // this attacker. The hits are returned as copies.
    if (found == damageLog_.end()) return std::nullopt;
    std::vector<ZuPvESimpleDamageLog> hits;
    for (const ZuPvESimpleDamageLog& hit : found->second)
        if (hit.IsAttacker(teamID, chID)) hits.push_back(hit);
    return hits;
}

const std::vector<ZuPvESimpleEffectLog>* ZuPvECharacter::FindEffectLog(std::int32_t turn) const {
    const auto found = effectLog_.find(turn);
    return found == effectLog_.end() ? nullptr : &found->second;
}

} // namespace Duskwarden::PvE
