/*
 * Answers questions about a held character by combining its own fields with rows of the game-data
 * tables. The tables are fetched through dw::RoleOf on each call and nothing is cached, so an
 * answer can change once a player of that role appears.
 */
#include "data/records/Character.h"

#include "core/app/Roles.h"
#include "data/records/RecordGameTables.h"
#include "data/records/ZuEnum.h"

namespace Duskwarden::Model {

const CharacterClassData* Character::CharData() const {
    // Null has two causes callers can't tell apart: no tables yet, or no row for the class.
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return tables ? tables->FindCharacter(characterClass) : nullptr;
}

pf::Texture* Character::FullTexture() const {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return tables ? tables->SkinTexture(activeCharacterSkinType, false) : nullptr;
}

const SkillData* Character::p_potentialData() const {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return tables ? tables->FindSkill(potentialSkillId) : nullptr;
}

// A death at 14:20 in a UTC+9 zone ends at 15:20 local time, returned as 06:20.
pf::DateTime Character::GetFinishRevivalUTCTime() const { return deadTime.AddMinutes(60).ToUniversalTime(); }

ZuE_CharacterClass Character::GetCharacterClassType() const {
    return ZuEnum::ConvertInt<ZuE_CharacterClass>(characterClass);
}

bool Character::TryGetCharacterClassType(ZuE_CharacterClass& type) const {
    // Written on failure too, as None.
    type = GetCharacterClassType();
    return type != ZuE_CharacterClass::None;
}

const ExpeditionUnitData* Character::GetExpeditionUnitData() const {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    // THREE_STAR is 3, so it looks for grade 203.
    return tables ? tables->FindExpeditionUnit(characterClass, static_cast<std::int32_t>(characterGrade) + 200)
                  : nullptr;
}

Character::StartingSet Character::GetDefaultStartingItem() const {
    StartingSet startingSet{0, 0};
    if (const auto* tables = dw::RoleOf<dw::RecordGameTables>())
        startingSet = tables->DefaultStartingSet(characterClass);
    // Vivodu fights without a weapon set.
    if (characterClass == static_cast<std::int32_t>(ZuE_CharacterClass::Vivodu)) startingSet.first = 0;
    // Clearing the weapon leaves the armour code in place, so Vivodu can still have a set.
    return startingSet;
}

bool Character::TryGetDefaultStartingItem(StartingSet& startingSet) const {
    startingSet = GetDefaultStartingItem();
    return startingSet.first != 0 || startingSet.second != 0;
}

bool Character::IsValidStartingSetItemType(const StartingItemData& itemData) const {
    if (characterClass != static_cast<std::int32_t>(ZuE_CharacterClass::Eva)) return true;
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    // Without tables the row can't be classified, and Eva is then allowed it.
    return !(tables && tables->IsRangedWeaponRow(itemData));
}

bool Character::IsValidStartingSetCharacter(ZuE_StartingSetType setType, bool isIngame) const {
    if (characterClass != static_cast<std::int32_t>(ZuE_CharacterClass::Vivodu)) return true;
    // ARMOR passes in both cases; the other types except WEAPON pass only in a match.
    return isIngame ? setType != ZuE_StartingSetType::WEAPON : setType == ZuE_StartingSetType::ARMOR;
}

} // namespace Duskwarden::Model
