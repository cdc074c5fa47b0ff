#include "data/DataRegistration.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/CharacterDB.h"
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
#include "data/player/PlayerDrawEvents.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/LatencyModel.h"
#include "data/records/MatchingUser.h"
#include "data/records/OwnedGoods.h"
#include "data/records/PlayModeExtension.h"
#include "data/records/PurchaseMethod.h"
#include "data/records/RecordTables.h"
#include "data/records/ZuEnum.h"
#include "data/records/ZuSignatureTypeExtension.h"
#include "data/registration/DataRoles.h"
#include "net/api/ApiConstants.h"
#include "net/api/IngameApi.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"

namespace {

// The signed-in user; none before the login or without a player state.
ZuPlayerInfo::User* SignedInUser() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_user().get() : nullptr;
}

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

} // namespace

void RegisterData() {
    // The running battle the battle records read (battle).
    dw::ExpectRole<dw::DataBattleSession>("dw::DataBattleSession");
    dw::CoreHooks& core = dw::CoreHooks::Get();
    core.signedInNickname = []() -> std::optional<std::string> {
        const ZuPlayerInfo::User* user = SignedInUser();
        if (!user) return std::nullopt;
        return user->nickname;
    };
    // --- LobbyGoodsCard and ProductRenderer: the player's skins and goods, the pictures ---
    core.signedInCharacterSkins = [] {
        std::vector<dw::GoodsCardSkin> skins;
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (!player || !player->p_characterSkins) return skins;
        for (const auto& skin : *player->p_characterSkins)
            skins.push_back({skin.characterSkinType, skin.owned, skin.activeLive2D, skin.enableDtm});
        return skins;
    };
    core.inventoryHoldsGoods = [](int goodsType, const std::string& subType) {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        return player && player->p_invenManager &&
               player->p_invenManager->GetInvenGoods(static_cast<Duskwarden::Model::GoodsType>(goodsType), subType);
    };
    core.characterSkinTexture = [](int skinCode) { return CharacterDB::GetSkinTexture(skinCode, false); };
    core.characterProfileTexture = [](int characterClass) -> pf::Texture* {
        const auto characters = GameDB::character();
        return characters ? characters->GetDefaultProfileSprite(characterClass) : nullptr;
    };
    core.researchLevelIconName = [](int level) { return ResearchLevelDB::GetLevelIconName(level); };
    core.goodsCardArt = [](const dw::GoodsCardGoods& card) -> std::optional<dw::GoodsCardArt> {
        const Duskwarden::Model::Goods goods(static_cast<Duskwarden::Model::GoodsType>(card.goodsType), card.subType,
                                             card.amount);
        const auto meta = GoodsExtension::ResourceMeta(goods);
        if (!meta) return std::nullopt;
        dw::GoodsCardArt art;
        art.name = GoodsTexts::GetName(goods);
        art.artResourceType = static_cast<int>(meta->GetArtResourceType());
        if (meta->GetArtResourceType() == Duskwarden::Model::ArtResourceType::Texture) {
            art.texture = meta->GetTexture();
        } else {
            art.atlasName = meta->GetAtlas();
            art.spriteName = meta->GetSprite();
        }
        if (const auto* thumbnail = dynamic_cast<const Duskwarden::Resource::ZuThumbnailGoodsResource*>(meta.get()))
            art.thumbTexture = thumbnail->GetThumTexture();
        return art;
    };
    core.productArt = [](int productName) -> std::optional<dw::GoodsCardArt> {
        const auto name = static_cast<Duskwarden::Model::ProductName>(productName);
        using Duskwarden::Model::ZuProductConfig;
        const ZuProductConfig::ProductMeta& meta = ZuProductConfig::MetaFind(name);
        if (&meta == &ZuProductConfig::NULL_META()) return std::nullopt;
        dw::GoodsCardArt art;
        art.name = ZuProductConfig::GetLocalizationName(name);
        art.artResourceType = static_cast<int>(meta.artResourceType);
        if (meta.artResourceType == Duskwarden::Model::ArtResourceType::Texture) {
            art.texture = ZuProductConfig::GetTexture(name);
        } else {
            art.atlasName = ZuProductConfig::GetAtlasName(name);
            art.spriteName = ZuProductConfig::GetSpriteName(name);
        }
        return art;
    };

    // --- ZuPlayerInfo: the research draws' event tabs ---
    dw::SetRole<dw::TechnologyDrawEvents>(std::make_unique<PlayerDrawEvents>());

    // --- the network layer's roles: the tables, the session and what the replies write back ---
    dw::SetRole<dw::NetGameTables>(std::make_unique<DataNetTables>());
    dw::SetRole<dw::NetSessionData>(std::make_unique<DataNetSession>());
    dw::SetRole<dw::NetPlayerRecords>(std::make_unique<DataNetRecords>());
    // --- the core's role: the signed-in player, the network manager's checks, the tables it reads ---
    dw::SetRole<dw::CorePlayerData>(std::make_unique<DataCorePlayer>());

    // --- ZuInvenManager: the lab rooms' lookup, the change notice and its sound ---
    dw::OwnedGoodsHooks::Get().findInvenGoods =
        [](std::int64_t invenNum) -> std::optional<Duskwarden::Model::InvenGoods> {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (!player || !player->p_invenManager) return std::nullopt;
        const Duskwarden::Model::InvenGoods* entry = player->p_invenManager->FindLabComponent(invenNum);
        if (!entry) return std::nullopt;
        return *entry;
    };
    dw::OwnedGoodsHooks::Get().findBackground = [](std::string_view subType) -> const BackgroundType* {
        const ProductDB* products = GameDB::product();
        return products ? products->FindBackground(subType) : nullptr;
    };
    dw::OwnedGoodsHooks::Get().backgroundResource = [](const std::string& subType) {
        return Duskwarden::Resource::GoodsResource::Get(Duskwarden::Model::GoodsType::BACKGROUND, subType);
    };
    dw::InvenServices& inven = dw::InvenServices::Get();
    inven.goodsName = [](const Duskwarden::Model::Goods& goods) { return GoodsTexts::GetName(goods); };
    inven.goodsTypeName = [](Duskwarden::Model::GoodsType type) {
        return Duskwarden::Model::GoodsTypeExtension::GetName(type);
    };
    inven.showOkMessage = [](const std::string& message) {
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessage(message, "", ZuE_MESSAGE_BOX_TYPE::OK, {});
    };
    inven.playEquipSound = [] { ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_EQUIP); };

    // --- ZuUIG_MessageBox_Input_Purchase: the price box's currency ---
    using Duskwarden::Model::PurchaseMethod;
    using Duskwarden::Model::PurchaseMethodExtension;
    core.currencySpriteName = [](int method) {
        return PurchaseMethodExtension::GetSpriteName(static_cast<PurchaseMethod>(method));
    };
    core.currencyShortageText = [](int method) {
        return PurchaseMethodExtension::GetAlertText(static_cast<PurchaseMethod>(method));
    };
    // No player state: nothing is held.
    core.isEnoughCurrency = [](int method, int price) {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        return player && player->IsEnoughCurrency(static_cast<PurchaseMethod>(method), price);
    };

    // --- PopupBuilder: the purchase popups' button style ---
    core.currencyPopupStyle = [](int method) {
        return static_cast<int>(PurchaseMethodExtension::GetPopupStyle(static_cast<PurchaseMethod>(method)));
    };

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

    // --- InvenApi: the owned goods ---
    // The manager's save of the goods in use: the wrapper replaces the owned
    // goods with the reply's, and the manager's own handler gets them too.
    // Decided: a reply without a list is not a save the manager can show; its
    // handler is not called (an empty list would drop every owned goods).
    dw::InvenServices::Get().saveInven =
        [](const std::vector<Duskwarden::Model::InvenGoods>& list,
           std::function<void(std::vector<Duskwarden::Model::InvenGoods>)> onSaved) {
            InvenApi::RequestSaveInven(list, [onSaved = std::move(onSaved)](const InvenApi::InvenResult& result) {
                if (onSaved && result.invenGoodsList) onSaved(*result.invenGoodsList);
            });
        };
    // --- LatencyModel: the REST root and the location code the reports name ---
    dw::LatencySources& latency = dw::LatencySources::Get();
    latency.serverRoot = [] { return ApiConstants::RootHttpsUrl; };
    latency.locationCode = [] { return ApiConstants::locationCode; };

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

    // --- ZuUIL_Dna_Icon: a signature's picture, colours and names ---
    using ZuScript::GameDB::ZuE_SignatureType;
    // No character table yet: no picture.
    core.signatureCharacterTexture = [](int characterClass) -> pf::Texture* {
        const CharacterDB* characters = GameDB::character();
        return characters ? characters->GetDefaultEventStateTexture(characterClass) : nullptr;
    };
    core.signatureTypeColor = [](int signatureType, float alpha) {
        return ZuScript::GameDB::ZuSignatureTypeExtension::GetColor(static_cast<ZuE_SignatureType>(signatureType),
                                                                    alpha);
    };
    core.signatureNamesToValues = [](std::string_view characterText, std::string_view signatureText) {
        Duskwarden::Model::ZuE_CharacterClass characterClass{};
        ZuE_SignatureType signatureType{};
        ZuEnum::TryGetValueAllCase(characterText, characterClass);
        ZuEnum::TryGetValueAllCase(signatureText, signatureType);
        return std::pair<int, int>(static_cast<int>(characterClass), static_cast<int>(signatureType));
    };

    // --- The lobby's small views: the player's entered skin, league, placement and
    // potential skill, and the league and mastery rows they show ---
    // Without a signed-in player or a table each answers none, 0 or "". The
    // texts of the normal-match modes (normalModeDesc, normalLeagueDesc) are
    // the lobby's, not the data model's.
    using Duskwarden::Model::League;
    core.enteredCharacterSkin = []() -> std::optional<int> {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (!SignedInUser() || !player->p_enterCharacter) return std::nullopt;
        return player->p_enterCharacter->activeCharacterSkinType;
    };
    core.playerLeague = []() -> std::optional<int> {
        const ZuPlayerInfo::User* user = SignedInUser();
        if (!user) return std::nullopt;
        return static_cast<int>(user->league);
    };
    core.activatedPotentialSkillTexts = []() -> std::optional<std::pair<std::string, std::string>> {
        const ZuPlayerInfo::User* user = SignedInUser();
        const SkillData* row = user ? Duskwarden::Model::GetActivatedPotentialSkillData(*user) : nullptr;
        if (!row) return std::nullopt;
        return std::pair{row->GetName(false), row->GetDesc(false)};
    };
    core.playerIsAssigningLeague = [] {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        return player && player->IsAssigningLeague();
    };
    core.carnivorePlacementGames = [] {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        return player ? player->p_carnivorousTenPlay : 0;
    };
    // The placement icon is League NONE's, which has no row of its own: its
    // row reads as an empty one (no level mark, "????").
    core.leagueShown = [](int league) -> std::optional<dw::LeagueShown> {
        const LeagueDB* leagues = GameDB::league();
        const LeagueData* row = leagues ? leagues->Find(static_cast<League>(league)) : nullptr;
        static const LeagueData noLeague;
        if (!row && league == static_cast<int>(League::NONE)) row = &noLeague;
        if (!row) return std::nullopt;
        return dw::LeagueShown{Duskwarden::Model::LeagueExtension::GetIconName(static_cast<League>(league)),
                               row->GetLevelMarkSprite(), row->name()};
    };
    core.leaguePointFromServer = [](bool isCarnivorousLeague, int serverPoint) {
        const LeagueDB* leagues = GameDB::league();
        return leagues ? leagues->GetPointFromServer(isCarnivorousLeague, serverPoint) : serverPoint;
    };
    // The next promotion league is the one after the player's own; 0 points
    // without its row.
    core.leaguePromotion = []() -> std::optional<dw::LeaguePromotionShown> {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        const ZuPlayerInfo::User* user = SignedInUser();
        if (!user || !player->p_upgradeLeagueInfo) return std::nullopt;
        const LeagueDB* leagues = GameDB::league();
        const LeagueData* next =
            leagues ? leagues->Find(Duskwarden::Model::LeagueExtension::NextPromotionLeague(user->league)) : nullptr;
        return dw::LeaguePromotionShown{player->p_upgradeLeagueInfo->getTotalGainPoint,
                                        next ? next->p_needUpgradePoint() : 0};
    };
    core.weaponIconName = [](int weaponType) {
        return Duskwarden::Model::WeaponTypeExtension::GetIconName(
            static_cast<Duskwarden::Model::ZuE_WEAPON_TYPE>(weaponType));
    };
    // No battle table: the empty rank's grade, as a familiarity no row reaches.
    core.masteryGradeName = [](int weaponType, float familiarity) {
        const BattleDB* battle = GameDB::battle();
        const VeteranGrade grade =
            battle ? battle->GetMasteryRankDataByWeaponType(static_cast<Duskwarden::Model::ZuE_WEAPON_TYPE>(weaponType),
                                                            familiarity)
                         .grade
                   : VeteranGrade::NONE;
        return VeteranGradeExtension::GetName(grade);
    };
}
