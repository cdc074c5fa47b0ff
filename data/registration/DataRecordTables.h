#pragma once
// The data model as the records below it read it (dw::RecordGameTables):
// each answer reads GameDB's tables, the goods texts or the signed-in
// player's documents when it is asked; without the table, row or player it
// is none, 0 or false.
#include "data/records/RecordGameTables.h"

class DataRecordTables final : public dw::RecordGameTables {
public:
    const CharacterClassData* FindCharacter(std::int32_t characterClass) const override;
    pf::Texture* SkinTexture(std::int32_t skinCode, bool isOverlay) const override;
    const SkillData* FindSkill(std::int32_t skillId) const override;
    const ExpeditionUnitData* FindExpeditionUnit(std::int32_t unitClass, std::int32_t unitGrade) const override;
    // The weapon of the class's leading mastery (Eva's first melee weapon in
    // the starting-set order) and the chest armour, from the starting items
    // of the map of the player's current play mode.
    std::pair<std::int32_t, std::int32_t> DefaultStartingSet(std::int32_t characterClass) const override;
    bool IsRangedWeaponRow(const StartingItemData& row) const override;

    const PerkData* FindPerk(int perkId) const override;
    VeteranGrade MasteryGrade(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float familiarity) const override;
    const Duskwarden::Model::CharacterDocument* FindCharacterDocument(int characterCode) const override;

    std::string LeagueLevelMarkSprite(Duskwarden::Model::League league) const override;
    Duskwarden::Model::MiniLeagueStatus MiniLeagueRankStatus(Duskwarden::Model::MiniLeagueTier tier,
                                                             std::int32_t rank) const override;

    std::string VoteCharacterName(std::int32_t characterClass) const override;
    pf::Texture* VoteCharacterFullTexture(std::int32_t characterClass) const override;
    pf::Texture* VoteCharacterProfileTexture(std::int32_t characterClass) const override;

    std::optional<std::string> GoodsSpriteName(const Duskwarden::Model::Goods& goods) const override;
    std::optional<ZuE_ATLAS_TYPE> GoodsSpriteAtlas(const Duskwarden::Model::Goods& goods) const override;
    std::string GoodsMailTypeDesc(const Duskwarden::Model::Goods& goods) const override;
    std::string ActTypeName(Duskwarden::Model::ActType type) const override;

    std::optional<Duskwarden::Model::QuestTarget> QuestTargetOf(std::int32_t questId) const override;

    std::optional<std::pair<pf::DateTime, pf::DateTime>> EventRoulettePeriod() const override;
    const Duskwarden::Model::SkinCollectionData* FindSkinCollection(std::int32_t code) const override;
};
