#include "data/records/Character.h"

#include "data/records/RecordTables.h"
#include "data/records/ZuEnum.h"

namespace Duskwarden::Model {

const CharacterClassData* Character::CharData() const {
    const auto& row = dw::RecordTables::Get().characterRow;
    return row ? row(characterClass) : nullptr;
}

pf::Texture* Character::FullTexture() const {
    const auto& texture = dw::RecordTables::Get().skinTexture;
    return texture ? texture(activeCharacterSkinType, false) : nullptr;
}

const SkillData* Character::p_potentialData() const {
    const auto& row = dw::RecordTables::Get().skillRow;
    return row ? row(potentialSkillId) : nullptr;
}

pf::DateTime Character::GetFinishRevivalUTCTime() const { return deadTime.AddMinutes(60).ToUniversalTime(); }

ZuE_CharacterClass Character::GetCharacterClassType() const {
    return ZuEnum::ConvertInt<ZuE_CharacterClass>(characterClass);
}

bool Character::TryGetCharacterClassType(ZuE_CharacterClass& type) const {
    type = GetCharacterClassType();
    return type != ZuE_CharacterClass::None;
}

const ExpeditionUnitData* Character::GetExpeditionUnitData() const {
    const auto& unit = dw::RecordTables::Get().expeditionUnit;
    return unit ? unit(characterClass, static_cast<std::int32_t>(characterGrade) + 200) : nullptr;
}

Character::StartingSet Character::GetDefaultStartingItem() const {
    StartingSet startingSet{0, 0};
    if (const auto& set = dw::RecordTables::Get().defaultStartingSet) startingSet = set(characterClass);
    // Vivodu fights without a weapon set.
    if (characterClass == static_cast<std::int32_t>(ZuE_CharacterClass::Vivodu)) startingSet.first = 0;
    return startingSet;
}

bool Character::TryGetDefaultStartingItem(StartingSet& startingSet) const {
    startingSet = GetDefaultStartingItem();
    return startingSet.first != 0 || startingSet.second != 0;
}

bool Character::IsValidStartingSetItemType(const StartingItemData& itemData) const {
    if (characterClass != static_cast<std::int32_t>(ZuE_CharacterClass::Eva)) return true;
    const auto& ranged = dw::RecordTables::Get().isRangedWeaponRow;
    return !(ranged && ranged(itemData));
}

bool Character::IsValidStartingSetCharacter(ZuE_StartingSetType setType, bool isIngame) const {
    if (characterClass != static_cast<std::int32_t>(ZuE_CharacterClass::Vivodu)) return true;
    return isIngame ? setType != ZuE_StartingSetType::WEAPON : setType == ZuE_StartingSetType::ARMOR;
}

} // namespace Duskwarden::Model
