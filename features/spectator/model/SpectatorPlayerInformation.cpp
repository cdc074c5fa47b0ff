/*
 * Maintains what changes about one spectated player (running skills, wounds, equipment) and
 * answers weapon and health questions from its record. Skill contexts are created, found and
 * destroyed by skill id, with events going out through the spectator root. Wounds act as a small
 * set, and equipment is swapped as a whole. The weapon and health queries fall back to PUNCH or 0
 * when the record lacks the data.
 */
#include "features/spectator/model/SpectatorPlayerInformation.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/log/ZuLogger.h"
#include "data/model/PlayerRecordLookups.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "features/spectator/core/Spectator.h"
#include "platform/lib/EnumTable.h"

using Duskwarden::Model::FightAddtionalEffect;
using Duskwarden::Model::WoundType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

void SpectatorPlayerInformation::AddSkillContext(const Duskwarden::Model::SkillStatus& status) {
    const SkillDB* skills = GameDB::skill();
    const SkillData* row = skills ? skills->Find(status.skillId) : nullptr;
    if (!row) return;
    // A second status of a running skill adds a second context beside the first; FindSkillContext
    // then returns the older one.
    auto context = std::make_unique<PlayerSkillContext>(userNum, *row);
    // Update raises its event before the context joins the list, so a listener that calls
    // FindSkillContext does not get this context yet.
    context->Update(status);
    skillContexts.push_back(std::move(context));
}

PlayerSkillContext*
SpectatorPlayerInformation::FindSkillContext(std::int32_t skillId,
                                             const std::function<void(PlayerSkillContext&)>& callback) {
    for (const auto& context : skillContexts) {
        if (context->skillId != skillId) continue;
        if (callback) callback(*context);
        return context.get();
    }
    return nullptr;
}

void SpectatorPlayerInformation::RemoveSkillContext(std::int32_t skillId) {
    // Raised while the contexts are still listed, so listeners can still look them up.
    if (Spectator* root = Spectator::inst()) root->eventManager().RemovePlayerSkillStatus(userNum, skillId);
    // Taken out before they die: a context's destructor must not find
    // itself still listed.
    std::vector<std::unique_ptr<PlayerSkillContext>> removed;
    // Moving a pointer out leaves null in its slot; the erase below drops those slots and keeps
    // the rest in order. The contexts die when `removed` goes out of scope.
    for (auto& context : skillContexts)
        if (context->skillId == skillId) removed.push_back(std::move(context));
    skillContexts.erase(std::remove(skillContexts.begin(), skillContexts.end(), nullptr), skillContexts.end());
}

void SpectatorPlayerInformation::AddWound(FightAddtionalEffect effect) {
    WoundType wound = WoundType::NONE;
    switch (effect) {
    case FightAddtionalEffect::WOUND_HEAD: wound = WoundType::HEAD; break;
    case FightAddtionalEffect::WOUND_ARM: wound = WoundType::ARM; break;
    case FightAddtionalEffect::WOUND_CHEST: wound = WoundType::CHEST; break;
    case FightAddtionalEffect::WOUND_LEG: wound = WoundType::LEG; break;
    default: return;
    }
    if (std::find(wounds.begin(), wounds.end(), wound) == wounds.end()) wounds.push_back(wound);
}

void SpectatorPlayerInformation::RemoveWound(WoundType first, WoundType second) {
    // True for the wounds to keep. With HEAD, ARM and LEG listed, naming ARM and NONE leaves ARM
    // alone; NONE twice clears the list.
    const auto kept = [first, second](WoundType w) {
        return (first != WoundType::NONE && w == first) || (second != WoundType::NONE && w == second);
    };
    wounds.erase(std::remove_if(wounds.begin(), wounds.end(), [&](WoundType w) { return !kept(w); }), wounds.end());
}

void SpectatorPlayerInformation::UpdateEquipments(const std::vector<Duskwarden::Model::FieldItem>* items) {
    if (!equipments) equipments.emplace();
    if (!items) return;
    // Built aside and moved in at the end, so the early return on a duplicate leaves the old
    // equipment whole. An empty list gets through and clears the equipment; a null list does not.
    std::map<std::int32_t, Duskwarden::Model::FieldItem> equips;
    for (const Duskwarden::Model::FieldItem& item : *items) {
        const ItemData* row = item.GetItemData();
        if (!row) continue;
        if (!equips.emplace(row->itemTypeCode, item).second) {
            ZuLogger::LogError("[PlayerInformation.UpdateEquipments] <userNum " + std::to_string(userNum) +
                               "> item type " + std::to_string(row->itemTypeCode) +
                               " is listed twice; the equipment stays as it was");
            return;
        }
    }
    equipments->equips = std::move(equips);
}

ZuE_WEAPON_TYPE SpectatorPlayerInformation::InitializeWeaponType() const {
    if (!equipments) return ZuE_WEAPON_TYPE::PUNCH;
    const ZuE_WEAPON_TYPE type = equipments->GetEquipedWeaponType();
    // BLADE_STAB counts as both kinds: with BLADE 50 and STAB 80 the result is STAB, with 80 each
    // it is BLADE.
    if (type != ZuE_WEAPON_TYPE::BLADE_STAB) return type;
    return GetPrimitiveFamilarityValue(ZuE_WEAPON_TYPE::BLADE) < GetPrimitiveFamilarityValue(ZuE_WEAPON_TYPE::STAB)
               ? ZuE_WEAPON_TYPE::STAB
               : ZuE_WEAPON_TYPE::BLADE;
}

float SpectatorPlayerInformation::GetPrimitiveFamilarityValue(ZuE_WEAPON_TYPE type) const {
    if (!weaponVeteranGrades) {
        ZuLogger::LogWarning("GetPrimitiveFamilarityValue Failed : weaponVeteranGrades is null : type =" +
                             PfEnumTable(type).ToString(type));
        return 0;
    }
    // The first entry of the type wins; a type without an entry reads 0 and logs a warning.
    for (const Duskwarden::Model::FamiliarityStatus& status : *weaponVeteranGrades)
        if (status.weaponType == type) return status.totalFamiliarity();
    ZuLogger::LogWarning("GetPrimitiveFamilarityValue Failed");
    return 0;
}

float SpectatorPlayerInformation::GetFamiliarity(ZuE_WEAPON_TYPE type) const {
    if (type == ZuE_WEAPON_TYPE::BLADE_STAB)
        return std::max(GetPrimitiveFamilarityValue(ZuE_WEAPON_TYPE::BLADE),
                        GetPrimitiveFamilarityValue(ZuE_WEAPON_TYPE::STAB));
    return GetPrimitiveFamilarityValue(type);
}

const PerkData* SpectatorPlayerInformation::GetFirstAchievementPerkData() const {
    return Duskwarden::Model::player_lookups::PerkRow(perkIdList, 1);
}

const PerkData* SpectatorPlayerInformation::GetSecondAchievementPerkData() const {
    return Duskwarden::Model::player_lookups::PerkRow(perkIdList, 2);
}

float SpectatorPlayerInformation::GetHealthRatio() const {
    // The negated comparison also sends a non-number maximum to 0. The ratio itself is not
    // clamped: health 120 of 100 gives 1.2.
    if (!characterAbility || !(characterAbility->maxHealth > 0)) return 0;
    return characterAbility->health / characterAbility->maxHealth;
}
