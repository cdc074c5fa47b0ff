#pragma once
// What the records of this library read of the data model above it: the
// game-data tables (character, skill, expedition unit, item, perk, battle,
// league, quest, product and collection rows), the goods texts, and the
// signed-in player's character documents.
//
// Decided: the tables live in the data library, which links data_records and
// not the other way round, so a record's member that reads a table asks this
// role; the data model plays it and reads GameDB when it is asked. Without a
// player, or without the table or row, the answer is none, 0 or false. Rows
// come back as pointers to the tables' own row types, declared here only by
// name, so a member keeps its name and meaning without this library seeing
// the tables.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/config/ModelEnums.h"
#include "data/records/ActType.h"
#include "data/records/LeagueRecords.h"
#include "data/records/VeteranGrade.h"
#include "data/records/ZuAtlasType.h"
#include "platform/lib/DateTime.h"

class CharacterClassData;
class PerkData;
struct SkillData;
struct ExpeditionUnitData;
struct StartingItemData;
namespace pf {
class Texture;
} // namespace pf
namespace Duskwarden::Model {
struct CharacterDocument;
class Goods;
enum class QuestTarget : std::int32_t;
struct SkinCollectionData;
} // namespace Duskwarden::Model

namespace dw {

class RecordGameTables {
public:
    virtual ~RecordGameTables() = default;

    // --- Character ---
    // CharacterDB.Find of the class code (it logs a miss).
    virtual const CharacterClassData* FindCharacter(std::int32_t characterClass) const = 0;
    // CharacterDB.GetSkinTexture(skinCode, isOverlay).
    virtual pf::Texture* SkinTexture(std::int32_t skinCode, bool isOverlay) const = 0;
    // SkillDB.Find of the row id.
    virtual const SkillData* FindSkill(std::int32_t skillId) const = 0;
    // The first expedition unit row of that unit class and unit grade.
    virtual const ExpeditionUnitData* FindExpeditionUnit(std::int32_t unitClass, std::int32_t unitGrade) const = 0;
    // The class's default starting set on the map of the player's current
    // play mode, before the per-character rules: (weapon, chest armour),
    // (0, 0) without a class row or starting items.
    virtual std::pair<std::int32_t, std::int32_t> DefaultStartingSet(std::int32_t characterClass) const = 0;
    // The starting-set row is a weapon of a ranged weapon type.
    virtual bool IsRangedWeaponRow(const StartingItemData& row) const = 0;

    // --- PerkDB, BattleDB, the signature documents (battle and collection records) ---
    // PerkDB.GetPerkData: the row with that id.
    virtual const PerkData* FindPerk(int perkId) const = 0;
    // The grade of BattleDB.GetMasteryRankDataByWeaponType(weaponType,
    // familiarity); NONE when no row is reached.
    virtual VeteranGrade MasteryGrade(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float familiarity) const = 0;
    // ZuSignatureManager.GetCharacterDocument: the signed-in player's
    // document of a character class.
    virtual const Duskwarden::Model::CharacterDocument* FindCharacterDocument(int characterCode) const = 0;

    // --- LeagueDB, MiniLeagueDB (league and mini-league records) ---
    // LeagueDB.GetLevelMarkSprite of the league; empty without a row.
    virtual std::string LeagueLevelMarkSprite(Duskwarden::Model::League league) const = 0;
    // MiniLeagueDB.GetMiniLeagueStatus(tier, rank); NONE without a row of
    // the tier.
    virtual Duskwarden::Model::MiniLeagueStatus MiniLeagueRankStatus(Duskwarden::Model::MiniLeagueTier tier,
                                                                     std::int32_t rank) const = 0;

    // --- VoteCharacterRank ---
    // Of the character table's row of the class code: its name (empty
    // without a row), its default skin's full-body picture and its profile
    // picture.
    virtual std::string VoteCharacterName(std::int32_t characterClass) const = 0;
    virtual pf::Texture* VoteCharacterFullTexture(std::int32_t characterClass) const = 0;
    virtual pf::Texture* VoteCharacterProfileTexture(std::int32_t characterClass) const = 0;

    // --- Mail, TaskSummary ---
    // GoodsTexts.GetSpriteName, GetSpriteAtlas and GetMailTypeDesc of a
    // mail's attachment (the last raises on a malformed goods code).
    virtual std::optional<std::string> GoodsSpriteName(const Duskwarden::Model::Goods& goods) const = 0;
    virtual std::optional<ZuE_ATLAS_TYPE> GoodsSpriteAtlas(const Duskwarden::Model::Goods& goods) const = 0;
    virtual std::string GoodsMailTypeDesc(const Duskwarden::Model::Goods& goods) const = 0;
    // ActTypeExtension.GetName: the localised name of a scenario-task kind.
    virtual std::string ActTypeName(Duskwarden::Model::ActType type) const = 0;

    // --- QuestProgress ---
    // The target of the quest table's row.
    virtual std::optional<Duskwarden::Model::QuestTarget> QuestTargetOf(std::int32_t questId) const = 0;

    // --- ProductRecords (Product, UserCollection) ---
    // The sale period (startDtm, endDtm) of the product table's event draw
    // row (ProductDB.TryFindRouletteData of EVENT_ROULETTE).
    virtual std::optional<std::pair<pf::DateTime, pf::DateTime>> EventRoulettePeriod() const = 0;
    // CollectionDB.GetSkinCollectionData(code).
    virtual const Duskwarden::Model::SkinCollectionData* FindSkinCollection(std::int32_t code) const = 0;
};

} // namespace dw
