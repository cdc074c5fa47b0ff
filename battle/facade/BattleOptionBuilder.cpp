/*
 * Gathers what the player chose for a match into one option record. Supplies and then boosters
 * pass through the same split into owned goods and products to buy, so both kinds share the two
 * lists. Perks and starting items are added from the same player state, and the server locations
 * are set on the finished record.
 */
#include "battle/facade/BattleOptionBuilder.h"

#include <optional>
#include <string>
#include <vector>

#include "battle/connection/client/OvikPingChecker.h"
#include "core/config/ZuUserConfig.h"
#include "data/tables/GameDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"

using Duskwarden::Model::BattleOptionParam;
using Duskwarden::Model::Goods;
using Duskwarden::Model::Product;

namespace {

// Appends to both lists and never clears them, so a second call adds behind the first one's
// entries. An id that occurs twice is entered twice.
void SplitChoices(const ZuPlayerInfo& player, const std::optional<std::vector<std::string>>& productIds,
                  std::vector<Product>& products, std::vector<Goods>& goodsList) {
    const ProductDB* table = GameDB::product();
    if (!productIds || !table) return;
    for (const std::string& productId : *productIds) {
        const Product* product = table->Find(productId);
        if (!product || !product->goods) continue;
        const Goods& goods = *product->goods;
        // Before the login there are no owned goods: everything is to buy.
        const auto* held =
            player.p_invenManager ? player.p_invenManager->GetInvenGoods(goods.goodsType(), goods.subType()) : nullptr;
        // Owned goods with amount 2 go to goodsList; an entry with amount 0 counts as not held,
        // and its product goes to products.
        if (held && held->amount > 0) goodsList.push_back(goods);
        else products.push_back(*product);
    }
}

std::vector<std::int32_t> StartingItems(const ZuPlayerInfo& player) {
    std::vector<std::int32_t> startList;
    if (!player.p_enterCharacter) return startList;
    const Duskwarden::Model::Character& character = *player.p_enterCharacter;
    const auto [weapon, armor] = ZuUserConfig::Instance().GetStartingSet(character.GetCharacterClassType());
    Duskwarden::Model::Character::StartingSet defaults{0, 0};
    if (!character.TryGetDefaultStartingItem(defaults)) return startList;
    // The class default decides whether a slot exists at all: with defaults {101, 0} and the
    // player's set {0, 205} the list is {101}, and the 205 is dropped.
    if (defaults.first != 0) startList.push_back(weapon != 0 ? weapon : defaults.first);
    if (defaults.second != 0) startList.push_back(armor != 0 ? armor : defaults.second);
    return startList;
}

} // namespace

std::shared_ptr<BattleOptionParam> BattleOptionBuilder::GetBattleOption() {
    std::vector<Product> products;
    std::vector<Goods> goodsList;
    std::vector<std::int32_t> perks;
    std::vector<std::int32_t> startList;
    // Without a player the four lists stay empty, but the record is still built and given its
    // locations.
    if (const ZuPlayerInfo* player = ZuPlayerInfo::Instance()) {
        SplitChoices(*player, player->p_SupplyIdList, products, goodsList);
        SplitChoices(*player, player->p_BoosterIdList, products, goodsList);
        perks = player->p_perkList();
        startList = StartingItems(*player);
    }
    auto param = BattleOptionParam::createFromProductIds(std::move(products), std::move(goodsList), std::move(perks),
                                                         std::move(startList));
    param->SetLocationList(OvikPingChecker::Instance()->p_pingServerList());
    if (ApiConstants::locatioType != LocationType::GO)
        param->SetLocation(PfEnumTable(ApiConstants::locatioType).ToString(ApiConstants::locatioType));
    return param;
}
