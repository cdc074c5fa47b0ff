#include "data/DataRegistration.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "data/tables/DataExpeditionItemSkills.h"
#include "data/tables/EnemyGroupRolls.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/ResearchLevelDB.h"
#include "data/tables/ScenarioRequestFailures.h"
#include "data/tables/UrlDB.h"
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
#include "data/records/RecordGameTables.h"
#include "data/records/RecordShopProducts.h"
#include "data/records/ZuEnum.h"
#include "data/records/ZuSignatureTypeExtension.h"
#include "data/registration/DataRecordTables.h"
#include "data/registration/DataRoles.h"
#include "net/api/IngameApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"

namespace {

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
    // The popup of a failed scenario task-list refresh (tutorial).
    dw::ExpectRole<dw::ScenarioRequestFailures>("dw::ScenarioRequestFailures");
    // The item skills the expedition's item-skill table knows (expedition).
    dw::ExpectRole<dw::DataExpeditionItemSkills>("dw::DataExpeditionItemSkills");
    // The enemy groups' weighted draw and constants (expedition).
    dw::ExpectRole<dw::EnemyGroupRolls>("dw::EnemyGroupRolls");
    // What the lab rooms read of the owned goods and the product table (this module, for its records).
    dw::ExpectRole<dw::RecordOwnedGoods>("dw::RecordOwnedGoods");
    // The device's network place and the server the latency reports name (startup, for the records).
    dw::ExpectRole<dw::RecordDeviceNetwork>("dw::RecordDeviceNetwork");
    // What the records read of the game-data tables (this module), and of the player's purchases and the
    // products' presentation (the shop).
    dw::ExpectRole<dw::RecordGameTables>("dw::RecordGameTables");
    dw::ExpectRole<dw::RecordShopProducts>("dw::RecordShopProducts");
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
    // --- the records' role: the game-data tables they read ---
    dw::SetRole<dw::RecordGameTables>(std::make_unique<DataRecordTables>());

    // --- ZuInvenManager: the lab rooms' lookups ---
    dw::SetRole<dw::RecordOwnedGoods>(std::make_unique<DataRecordOwnedGoods>());
}
