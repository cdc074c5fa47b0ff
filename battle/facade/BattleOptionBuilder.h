#pragma once
// The battle options of a match request (ZuNetworkManager.GetBattleOption):
// the player's chosen supplies and boosters, split into goods the player
// holds and products to buy with the match; the perk ids; the starting
// weapon and armour; the candidate server locations.
//
// Decided:
// - Without a player state every list is empty and no starting item is
//   added; without a product table every supply and booster is left out,
//   as ids the table lacks are.
// - The starting items are always a list (empty when no character is
//   chosen), so the record carries four lists.
#include <memory>

#include "data/records/BattleOptionParam.h"

struct BattleOptionBuilder {
    // 1. Each product id of the chosen supplies, then of the chosen
    //    boosters: a product the table lacks, or one without goods, is left
    //    out; goods the inventory holds with an amount above 0 (by goods type
    //    and sub type) go to the goods list, any other product to the
    //    product list.
    // 2. The perk ids of the preset in use.
    // 3. With a character chosen for the match and default starting items
    //    of its class: for each slot whose default is not 0, the player's
    //    starting set item of that slot, or the default when the player's is
    //    0 (weapon first). A slot whose default is 0 adds nothing.
    // 4. The locations are the ping checker's regions; a build whose server
    //    location is not GO sends that location's name alone.
    static std::shared_ptr<Duskwarden::Model::BattleOptionParam> GetBattleOption();
};
