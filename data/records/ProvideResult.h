#pragma once
// What a purchase, a draw or a grant gave the player; the owned-goods entry
// of the grant is what the inventory adds.
#include <optional>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/ModelRecords.h"
#include "data/records/OwnedGoods.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

struct ProvideResult {
    std::optional<Goods> goods;
    std::optional<RouletteGoods> rouletteGoods; // draw goods granted, with their grade
    std::optional<Character> character;
    std::optional<CharacterSkin> characterSkin;
    std::optional<InvenGoods> invenGoods;   // the owned entry the grant made
    std::vector<ProvideResult> results;       // the single grants of a draw series or a pack
    std::vector<ProvideResult> rewardResults; // further reward results
    bool isDuplication = false;   // the grant duplicates goods the player owns
    // A duplicate's credit bonus rate: the draw result adds this rate times
    // the grade's credit value for every duplicate.
    float creditBonusRate = 0.0f;
};
PF_JSON_FIELDS(ProvideResult, PF_JSON_KEY(goods, "gs"), PF_JSON_KEY(rouletteGoods, "rgs"),
               PF_JSON_KEY(character, "cha"), PF_JSON_KEY(characterSkin, "cs"), PF_JSON_KEY(invenGoods, "igs"),
               PF_JSON_KEY(results, "prt"), PF_JSON_KEY(rewardResults, "rrt"), PF_JSON_KEY(isDuplication, "rdp"),
               PF_JSON_KEY(creditBonusRate, "cbr"));

} // namespace Duskwarden::Model
