#include "data/DataRegistration.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/DataExpeditionItemSkills.h"
#include "data/tables/EnemyGroupRolls.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/ResearchLevelDB.h"
#include "data/tables/UrlDB.h"
#include "data/model/GoodsCatalog.h"
#include "data/model/GoodsResource.h"
#include "data/model/BattleEnums.h"
#include "data/model/DataBattleSession.h"
#include "data/model/GoodsTexts.h"
#include "data/model/ItemTypeExtension.h"
#include "data/player/PlayerCharacterManagers.h"
#include "data/player/PlayerDrawEvents.h"
#include "data/player/PlayerRoomFurniture.h"
#include "data/player/PlayerShopSkins.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/MatchingUser.h"
#include "data/records/OwnedGoods.h"
#include "data/records/PlayModeExtension.h"
#include "data/records/PurchaseMethod.h"
#include "data/records/RecordDeviceNetwork.h"
#include "data/records/RecordOwnedGoods.h"
#include "data/records/RecordTables.h"
#include "data/records/ZuEnum.h"
#include "data/records/ZuSignatureTypeExtension.h"
#include "data/registration/DataRoles.h"
#include "net/api/IngameApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"

namespace {

// --- CharacterDB: the default starting set of a class ---
// The weapon of the class's leading mastery (Eva's first melee weapon in the
// starting-set order) and the chest armour, from the starting items of the
// map of the player's current play mode; 0 for what is not found.
std::pair<std::int32_t, std::int32_t> DefaultStartingSet(std::int32_t characterClass) {
    using namespace Duskwarden::Model;
    std::pair<std::int32_t, std::int32_t> startingSet{0, 0};
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* row = nullptr;
    if (!characters || !characters->TryFind(characterClass, row)) return startingSet;
    const CharacterStat* block = row->GetSelectLevelAbilityData(1);
    std::optional<ZuE_WEAPON_TYPE> weapon;
    if (block) {
        if (row->CharacterClassType() == ZuE_CharacterClass::Eva) {
            MasteryMap melee =
                block->GetMastery([](ZuE_WEAPON_TYPE type, float) { return !WeaponTypeExtension::IsRangedWeapon(type); });
            std::stable_sort(melee.begin(), melee.end(), [](const auto& a, const auto& b) {
                return WeaponTypeExtension::StartingSetCompareTo(a.first, b.first) < 0;
            });
            if (!melee.empty()) weapon = melee.front().first;
        } else {
            const MasteryMap top = block->GetTopMastery();
            if (!top.empty()) weapon = top.front().first;
        }
    }
    const ItemDB* items = GameDB::item();
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const PlayMode mode = player ? player->p_PlayMode : PlayMode{};
    ItemDB::StartingItems rows;
    if (!items || !items->TryGetStartingItem(PlayModeExtension::GetMapType(mode), rows)) return startingSet;
    // Decided: a map without a weapon row for the weapon, or without a chest
    // row, gives 0 for that item, as step one's "no item".
    for (const StartingItemData* slot : rows) {
        if (weapon && slot->itemType == ItemType::WEAPON && slot->weaponType == *weapon) {
            startingSet.first = slot->defaultId;
            break;
        }
    }
    for (const StartingItemData* slot : rows) {
        if (slot->itemType == ItemType::CHEST_PROTECTOR) {
            startingSet.second = slot->defaultId;
            break;
        }
    }
    return startingSet;
}

// --- CharacterDB: the slots the character table answers ---
// Each reads GameDB's table when it is called; without a table the answer
// is none.
void RegisterCharacterTable() {
    dw::RecordTables& records = dw::RecordTables::Get();
    records.characterRow = [](std::int32_t characterClass) -> const CharacterClassData* {
        const CharacterDB* table = GameDB::character();
        return table ? table->Find(characterClass) : nullptr;
    };
    records.skinTexture = [](std::int32_t skinCode, bool isOverlay) {
        return CharacterDB::GetSkinTexture(skinCode, isOverlay);
    };
    records.skillRow = [](std::int32_t skillId) -> const SkillData* {
        const SkillDB* table = GameDB::skill();
        return table ? table->Find(skillId) : nullptr;
    };
    records.defaultStartingSet = &DefaultStartingSet;
    records.isRangedWeaponRow = [](const StartingItemData& row) {
        return row.itemType == Duskwarden::Model::ItemType::WEAPON &&
               Duskwarden::Model::WeaponTypeExtension::IsRangedWeapon(row.weaponType);
    };
    records.expeditionUnit = [](std::int32_t unitClass, std::int32_t unitGrade) -> const ExpeditionUnitData* {
        const ExpeditionUnitDB* table = GameDB::expeditionUnit();
        if (!table) return nullptr;
        return table->Find([&](const ExpeditionUnitData& unit) {
            return unit.unitClass == unitClass && unit.unitGrade == unitGrade;
        });
    };

    dw::GoodsCatalog& catalog = dw::GoodsCatalog::Get();
    catalog.characterName = [](std::int32_t characterClass) -> std::optional<std::string> {
        const CharacterDB* table = GameDB::character();
        const CharacterClassData* row = table ? table->Find(characterClass) : nullptr;
        if (!row) return std::nullopt;
        return row->Name();
    };
    catalog.skinName = [](std::int32_t skinCode) { return CharacterDB::GetSkinName(skinCode); };
    catalog.defaultSkinCode = [](std::int32_t characterClass) -> std::optional<std::int32_t> {
        const CharacterDB* table = GameDB::character();
        const CharacterClassData* row = table ? table->Find(characterClass) : nullptr;
        if (!row) return std::nullopt;
        return row->defaultSkinCode;
    };
    catalog.skinTexture = [](std::int32_t skinCode) { return CharacterDB::GetSkinTexture(skinCode, false); };
    catalog.skinProfileTexture = [](std::int32_t skinCode) { return CharacterDB::GetSkinProfileTexture(skinCode); };
}

// --- ProductDB ---
// The goods texts read pack and potential-skill rows of GameDB's product
// table.
void RegisterProductTable() {
    dw::GoodsCatalog& catalog = dw::GoodsCatalog::Get();
    catalog.pack = [](const std::string& key) -> std::optional<dw::GoodsCatalog::Pack> {
        const ProductDB* table = GameDB::product();
        if (!table) return std::nullopt;
        for (const PackData& pack : table->packs)
            if (pack.type == key)
                return dw::GoodsCatalog::Pack{pack.GetName(), pack.GetDesc(),
                                              PfEnumTable(pack.packDetailType).ToString(pack.packDetailType)};
        return std::nullopt;
    };
    catalog.potentialSkill = [](const std::string& key) -> std::optional<dw::GoodsCatalog::PotentialSkill> {
        const ProductDB* table = GameDB::product();
        if (!table) return std::nullopt;
        for (const Duskwarden::Model::PotentialSkillData& row : table->potentialSkills) {
            if (row.type != key) continue;
            dw::GoodsCatalog::PotentialSkill potential{row.characterSpecialty, {}, {}, {}};
            const SkillDB* skills = GameDB::skill();
            if (const SkillData* skill = skills ? skills->Find(row.characterSpecialty) : nullptr) {
                potential.name = skill->GetName(false);
                potential.desc = skill->GetDesc(false);
                potential.iconSprite = skill->GetIconSprite();
            }
            return potential;
        }
        return std::nullopt;
    };
}

// --- the lab rooms: the owned entries, the product table's backgrounds and their resources ---
class DataRecordOwnedGoods final : public dw::RecordOwnedGoods {
public:
    std::optional<Duskwarden::Model::InvenGoods> FindInvenGoods(std::int64_t invenNum) const override {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (!player || !player->p_invenManager) return std::nullopt;
        const Duskwarden::Model::InvenGoods* entry = player->p_invenManager->FindLabComponent(invenNum);
        if (!entry) return std::nullopt;
        return *entry;
    }
    const BackgroundType* FindBackground(std::string_view subType) const override {
        const ProductDB* products = GameDB::product();
        return products ? products->FindBackground(subType) : nullptr;
    }
    std::shared_ptr<const Duskwarden::Resource::GoodsResource>
    BackgroundResource(const std::string& subType) const override {
        return Duskwarden::Resource::GoodsResource::Get(Duskwarden::Model::GoodsType::BACKGROUND, subType);
    }
};

} // namespace

void RegisterData() {
    // The running battle the battle records read (battle).
    dw::ExpectRole<dw::DataBattleSession>("dw::DataBattleSession");
    // The item skills the expedition's item-skill table knows (expedition).
    dw::ExpectRole<dw::DataExpeditionItemSkills>("dw::DataExpeditionItemSkills");
    // The enemy groups' weighted draw and constants (expedition).
    dw::ExpectRole<dw::EnemyGroupRolls>("dw::EnemyGroupRolls");
    // What the lab rooms read of the owned goods and the product table (this module, for its records).
    dw::ExpectRole<dw::RecordOwnedGoods>("dw::RecordOwnedGoods");
    // The device's network place and the server the latency reports name (startup, for the records).
    dw::ExpectRole<dw::RecordDeviceNetwork>("dw::RecordDeviceNetwork");
    // The per-login managers of the characters feature and of the avatar rooms (features), and the shop's
    // list of all skins (features).
    dw::ExpectRole<dw::PlayerCharacterManagers>("dw::PlayerCharacterManagers");
    dw::ExpectRole<dw::PlayerRoomFurniture>("dw::PlayerRoomFurniture");
    dw::ExpectRole<dw::PlayerShopSkins>("dw::PlayerShopSkins");

    // --- ZuPlayerInfo: the research draws' event tabs ---
    dw::SetRole<dw::TechnologyDrawEvents>(std::make_unique<PlayerDrawEvents>());

    // --- the network layer's roles: the tables, the session and what the replies write back ---
    dw::SetRole<dw::NetGameTables>(std::make_unique<DataNetTables>());
    dw::SetRole<dw::NetSessionData>(std::make_unique<DataNetSession>());
    dw::SetRole<dw::NetPlayerRecords>(std::make_unique<DataNetRecords>());
    // --- the core's roles: the signed-in player, the network manager's checks, the tables it reads ---
    dw::SetRole<dw::CorePlayerData>(std::make_unique<DataCorePlayer>());
    dw::SetRole<dw::CoreGameTables>(std::make_unique<DataCoreTables>());

    // --- ZuInvenManager: the lab rooms' lookups ---
    dw::SetRole<dw::RecordOwnedGoods>(std::make_unique<DataRecordOwnedGoods>());

    // --- PerkDB ---
    // No perk table yet (before the game-data load): no row.
    dw::RecordTables& records = dw::RecordTables::Get();
    records.perkData = [](int perkId) -> const PerkData* {
        const PerkDB* perks = GameDB::perk();
        return perks ? perks->GetPerkData(perkId) : nullptr;
    };

    // --- BattleDB: the grade the battle records show ---
    records.masteryGrade = [](Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float familiarity) {
        const BattleDB* battle = GameDB::battle();
        return battle ? battle->GetMasteryRankDataByWeaponType(weaponType, familiarity).grade : VeteranGrade::NONE;
    };

    // --- LeagueDB: the tier mark sprite the league helpers show ---
    records.leagueLevelMarkSprite = [](Duskwarden::Model::League league) {
        const LeagueDB* leagues = GameDB::league();
        return leagues ? leagues->GetLevelMarkSprite(league) : std::string();
    };

    // --- MiniLeagueDB: the status of a mini-league rank ---
    records.miniLeagueStatus = [](Duskwarden::Model::MiniLeagueTier tier, std::int32_t rank) {
        const MiniLeagueDB* table = GameDB::miniLeague();
        return table ? table->GetMiniLeagueStatus(tier, rank) : Duskwarden::Model::MiniLeagueStatus::NONE;
    };

    // --- ProductRecords: the event draw's period ---
    records.eventRoulettePeriod = []() -> std::optional<std::pair<pf::DateTime, pf::DateTime>> {
        const ProductDB* products = GameDB::product();
        const Duskwarden::Model::RouletteData* row = nullptr;
        if (!products || !products->TryFindRouletteData(Duskwarden::Model::ZuE_ROULETTE_TYPE::EVENT_ROULETTE, row))
            return std::nullopt;
        return std::pair{row->startDtm, row->endDtm};
    };

    // --- CollectionDB: the collection rows the player's progress reads ---
    records.skinCollection = [](std::int32_t code) -> const Duskwarden::Model::SkinCollectionData* {
        const CollectionDB* collections = GameDB::collection();
        return collections ? collections->GetSkinCollectionData(code) : nullptr;
    };

    // --- ZuSignatureManager: the documents the character records read ---
    records.characterDocument = [](int characterCode) -> const Duskwarden::Model::CharacterDocument* {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (!player || !player->p_signatureManager) return nullptr;
        return player->p_signatureManager->GetCharacterDocument(characterCode);
    };


    // --- CharacterDB ---
    RegisterCharacterTable();
    RegisterProductTable();

    // --- VoteCharacterRank: the character rows the vote ranks show ---
    // No table or no row: an empty name, no picture.
    records.voteCharacterName = [](std::int32_t characterClass) {
        const CharacterDB* table = GameDB::character();
        const CharacterClassData* row = table ? table->Find(characterClass) : nullptr;
        return row ? row->Name() : std::string();
    };
    records.voteCharacterFullTexture = [](std::int32_t characterClass) -> pf::Texture* {
        const CharacterDB* table = GameDB::character();
        const CharacterClassData* row = table ? table->Find(characterClass) : nullptr;
        return row ? row->DefaultSkin() : nullptr;
    };
    records.voteCharacterProfileTexture = [](std::int32_t characterClass) -> pf::Texture* {
        const CharacterDB* table = GameDB::character();
        const CharacterClassData* row = table ? table->Find(characterClass) : nullptr;
        return row ? row->ProfileTexture() : nullptr;
    };

    // --- Mail, TaskSummary: the goods texts of an attachment, the task kinds' names ---
    records.goodsSpriteName = [](const Duskwarden::Model::Goods& goods) { return GoodsTexts::GetSpriteName(goods); };
    records.goodsSpriteAtlas = [](const Duskwarden::Model::Goods& goods) { return GoodsTexts::GetSpriteAtlas(goods); };
    records.goodsMailTypeDesc = [](const Duskwarden::Model::Goods& goods) {
        return GoodsTexts::GetMailTypeDesc(goods);
    };
    records.actTypeName = [](Duskwarden::Model::ActType type) {
        return Duskwarden::Model::ActTypeExtension::GetName(type);
    };

    // --- QuestProgress: the target of the quest's row ---
    records.questTarget = [](std::int32_t questId) -> std::optional<Duskwarden::Model::QuestTarget> {
        const QuestDB* quests = GameDB::quest();
        const QuestData* row = quests ? quests->Find(questId) : nullptr;
        if (!row) return std::nullopt;
        return row->questTarget;
    };
}
