#pragma once
// What a purchase, a draw or a grant gave the player. The granted character,
// skin and draw goods are kept whole as their JSON values until their records
// exist; the owned-goods entry of the grant is what the inventory adds.
#include <optional>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/ModelRecords.h"
#include "data/records/OwnedGoods.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

struct ProvideResult {
    std::optional<Goods> goods;
    std::optional<pf::JsonValue> rouletteGoods;
    std::optional<pf::JsonValue> character;
    std::optional<pf::JsonValue> characterSkin;
    std::optional<InvenGoods> invenGoods;   // the owned entry the grant made
    std::vector<ProvideResult> results;       // the single grants of a draw series or a pack
    std::vector<ProvideResult> rewardResults; // further reward results
    bool isDuplication = false;
    float creditBonusRate = 0.0f;
};
PF_JSON_FIELDS(ProvideResult, PF_JSON_KEY(goods, "gs"), PF_JSON_KEY(rouletteGoods, "rgs"),
               PF_JSON_KEY(character, "cha"), PF_JSON_KEY(characterSkin, "cs"), PF_JSON_KEY(invenGoods, "igs"),
               PF_JSON_KEY(results, "prt"), PF_JSON_KEY(rewardResults, "rrt"), PF_JSON_KEY(isDuplication, "rdp"),
               PF_JSON_KEY(creditBonusRate, "cbr"));

} // namespace Duskwarden::Model
