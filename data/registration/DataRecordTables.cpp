/*
 * Answers the records' questions about game data by forwarding them to the table, text helper or
 * player document that holds the answer. Table and player pointers are fetched anew on each call
 * and tested before use, so a question asked before the game data is loaded or without a player
 * gets an empty answer instead of a crash. Most methods are a single lookup. DefaultStartingSet is
 * the exception: it combines the character table, the player's play mode and the starting items to
 * pick a weapon and a chest item.
 */
#include "data/registration/DataRecordTables.h"

#include <algorithm>

#include "data/model/BattleEnums.h"
#include "data/model/GoodsTexts.h"
#include "data/model/ItemTypeExtension.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"

namespace {

// The character table's row of the class code; none without the table.
const CharacterClassData* RecordTablesCharacterRow(std::int32_t characterClass) {
    // Shared by FindCharacter and the three VoteCharacter methods, so a missing table and an
    // unknown class code look the same to them: a null row.
    const CharacterDB* table = GameDB::character();
    return table ? table->Find(characterClass) : nullptr;
}

} // namespace

// --- Character ---

const CharacterClassData* DataRecordTables::FindCharacter(std::int32_t characterClass) const {
    return RecordTablesCharacterRow(characterClass);
}

pf::Texture* DataRecordTables::SkinTexture(std::int32_t skinCode, bool isOverlay) const {
    // Goes through a static function of CharacterDB, so no table pointer is fetched or tested
    // here.
    return CharacterDB::GetSkinTexture(skinCode, isOverlay);
}

const SkillData* DataRecordTables::FindSkill(std::int32_t skillId) const {
    const SkillDB* table = GameDB::skill();
    return table ? table->Find(skillId) : nullptr;
}

const ExpeditionUnitData* DataRecordTables::FindExpeditionUnit(std::int32_t unitClass, std::int32_t unitGrade) const {
    const ExpeditionUnitDB* table = GameDB::expeditionUnit();
    if (!table) return nullptr;
    // A unit is identified by class and grade together; matching on the class alone could return
    // the row of another grade.
    return table->Find(
        [&](const ExpeditionUnitData& unit) { return unit.unitClass == unitClass && unit.unitGrade == unitGrade; });
}

std::pair<std::int32_t, std::int32_t> DataRecordTables::DefaultStartingSet(std::int32_t characterClass) const {
    using namespace Duskwarden::Model;
    // First is the weapon's item id, second the chest item's. The early returns below hand back
    // this pair untouched, so 0 stands for "no item" in either place.
    std::pair<std::int32_t, std::int32_t> startingSet{0, 0};
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* row = nullptr;
    if (!characters || !characters->TryFind(characterClass, row)) return startingSet;
    // Masteries are read from the level 1 block. When that block is missing, weapon stays empty
    // and the first item stays 0, but the chest item is still looked up.
    const CharacterStat* block = row->GetSelectLevelAbilityData(1);
    std::optional<ZuE_WEAPON_TYPE> weapon;
    if (block) {
        if (row->CharacterClassType() == ZuE_CharacterClass::Eva) {
            // The filter looks at the weapon type alone and ignores the mastery's value, so the
            // order set by the sort below decides which melee weapon is taken, not the strongest
            // mastery.
            MasteryMap melee = block->GetMastery(
                [](ZuE_WEAPON_TYPE type, float) { return !WeaponTypeExtension::IsRangedWeapon(type); });
            // The sort is stable: types that compare as equal keep the order GetMastery gave them,
            // which keeps the choice of the front entry repeatable.
            std::stable_sort(melee.begin(), melee.end(), [](const auto& a, const auto& b) {
                return WeaponTypeExtension::StartingSetCompareTo(a.first, b.first) < 0;
            });
            if (!melee.empty()) weapon = melee.front().first;
        } else {
            // Other classes take the first entry of the top masteries; an empty list leaves the
            // weapon unset.
            const MasteryMap top = block->GetTopMastery();
            if (!top.empty()) weapon = top.front().first;
        }
    }
    const ItemDB* items = GameDB::item();
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Without a player the value-initialized play mode picks the map, so a starting set can still
    // be found.
    const PlayMode mode = player ? player->p_PlayMode : PlayMode{};
    ItemDB::StartingItems rows;
    if (!items || !items->TryGetStartingItem(PlayModeExtension::GetMapType(mode), rows)) return startingSet;
    // Decided: a map without a weapon row for the weapon, or without a chest
    // row, gives 0 for that item, as step one's "no item".
    for (const StartingItemData* slot : rows) {
        // The first matching row wins. If two rows for the same weapon type carried default ids 7
        // and 9 in that order, the result would be 7.
        if (weapon && slot->itemType == ItemType::WEAPON && slot->weaponType == *weapon) {
            startingSet.first = slot->defaultId;
            break;
        }
    }
    // The chest is searched in a pass of its own because each search stops at its first match and
    // the rows may list the two items in either order.
    for (const StartingItemData* slot : rows) {
        if (slot->itemType == ItemType::CHEST_PROTECTOR) {
            startingSet.second = slot->defaultId;
            break;
        }
    }
    return startingSet;
}

bool DataRecordTables::IsRangedWeaponRow(const StartingItemData& row) const {
    // The item type is tested first, so the weapon type of a row that is not a weapon is never
    // consulted.
    return row.itemType == Duskwarden::Model::ItemType::WEAPON &&
           Duskwarden::Model::WeaponTypeExtension::IsRangedWeapon(row.weaponType);
}

// --- PerkDB, BattleDB, the signature documents ---

// No perk table yet (before the game-data load): no row.
const PerkData* DataRecordTables::FindPerk(int perkId) const {
    const PerkDB* perks = GameDB::perk();
    return perks ? perks->GetPerkData(perkId) : nullptr;
}

VeteranGrade DataRecordTables::MasteryGrade(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float familiarity) const {
    // The familiarity selects a mastery rank row for the weapon type, and only that row's grade is
    // passed on.
    const BattleDB* battle = GameDB::battle();
    return battle ? battle->GetMasteryRankDataByWeaponType(weaponType, familiarity).grade : VeteranGrade::NONE;
}

const Duskwarden::Model::CharacterDocument* DataRecordTables::FindCharacterDocument(int characterCode) const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // The signature manager is a separate part of the player state and may be absent while the
    // player exists, so both are tested.
    if (!player || !player->p_signatureManager) return nullptr;
    return player->p_signatureManager->GetCharacterDocument(characterCode);
}

// --- LeagueDB, MiniLeagueDB ---

std::string DataRecordTables::LeagueLevelMarkSprite(Duskwarden::Model::League league) const {
    const LeagueDB* leagues = GameDB::league();
    return leagues ? leagues->GetLevelMarkSprite(league) : std::string();
}

Duskwarden::Model::MiniLeagueStatus DataRecordTables::MiniLeagueRankStatus(Duskwarden::Model::MiniLeagueTier tier,
                                                                           std::int32_t rank) const {
    const MiniLeagueDB* table = GameDB::miniLeague();
    return table ? table->GetMiniLeagueStatus(tier, rank) : Duskwarden::Model::MiniLeagueStatus::NONE;
}

// --- VoteCharacterRank: no row, an empty name and no picture ---

std::string DataRecordTables::VoteCharacterName(std::int32_t characterClass) const {
    const CharacterClassData* row = RecordTablesCharacterRow(characterClass);
    return row ? row->Name() : std::string();
}

pf::Texture* DataRecordTables::VoteCharacterFullTexture(std::int32_t characterClass) const {
    const CharacterClassData* row = RecordTablesCharacterRow(characterClass);
    // This is the class's default skin, not one the player has chosen.
    return row ? row->DefaultSkin() : nullptr;
}

pf::Texture* DataRecordTables::VoteCharacterProfileTexture(std::int32_t characterClass) const {
    const CharacterClassData* row = RecordTablesCharacterRow(characterClass);
    return row ? row->ProfileTexture() : nullptr;
}

// --- Mail, TaskSummary ---

std::optional<std::string> DataRecordTables::GoodsSpriteName(const Duskwarden::Model::Goods& goods) const {
    return GoodsTexts::GetSpriteName(goods);
}

std::optional<ZuE_ATLAS_TYPE> DataRecordTables::GoodsSpriteAtlas(const Duskwarden::Model::Goods& goods) const {
    return GoodsTexts::GetSpriteAtlas(goods);
}

std::string DataRecordTables::GoodsMailTypeDesc(const Duskwarden::Model::Goods& goods) const {
    return GoodsTexts::GetMailTypeDesc(goods);
}

std::string DataRecordTables::ActTypeName(Duskwarden::Model::ActType type) const {
    return Duskwarden::Model::ActTypeExtension::GetName(type);
}

// --- QuestProgress ---

std::optional<Duskwarden::Model::QuestTarget> DataRecordTables::QuestTargetOf(std::int32_t questId) const {
    const QuestDB* quests = GameDB::quest();
    const QuestData* row = quests ? quests->Find(questId) : nullptr;
    // An unknown quest gives an empty optional, which keeps it distinct from a quest whose target
    // happens to be the enumeration's first value.
    if (!row) return std::nullopt;
    return row->questTarget;
}

// --- ProductRecords ---

std::optional<std::pair<pf::DateTime, pf::DateTime>> DataRecordTables::EventRoulettePeriod() const {
    const ProductDB* products = GameDB::product();
    // TryFindRouletteData fills row when it succeeds; the test of products comes first so that row
    // is read only after a successful search.
    const Duskwarden::Model::RouletteData* row = nullptr;
    if (!products || !products->TryFindRouletteData(Duskwarden::Model::ZuE_ROULETTE_TYPE::EVENT_ROULETTE, row))
        return std::nullopt;
    // The order is start, then end; callers tell the two dates apart only by position.
    return std::pair{row->startDtm, row->endDtm};
}

const Duskwarden::Model::SkinCollectionData* DataRecordTables::FindSkinCollection(std::int32_t code) const {
    const CollectionDB* collections = GameDB::collection();
    return collections ? collections->GetSkinCollectionData(code) : nullptr;
}
