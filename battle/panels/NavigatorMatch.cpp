/*
 * Gives the navigator read access to the running match and the item table. The functions look the
 * session up afresh when called and keep nothing in between, so results can change as the match
 * goes on. A missing session, game or player yields a neutral value (NONE, 0, false or an empty
 * list).
 */
#include "battle/panels/NavigatorMatch.h"

#include <utility>

#include "battle/session/state/Ingame.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"

namespace navigator {

namespace {
const GameContext* Game() {
    const Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}
} // namespace

Duskwarden::Model::MapType CurrentMapType() {
    const GameContext* game = Game();
    return game ? game->mapType : Duskwarden::Model::MapType::NONE;
}

int RestrictionStep() {
    const GameContext* game = Game();
    return game ? game->restrictionFieldStep : 0;
}

bool IsHeldBackOnSeoul(const ItemData& item) {
    using Duskwarden::Model::ItemGrade;
    // An epic item is held back at step 2 and free again at step 3. Without a game the step reads
    // 0, but the map is NONE, so the answer is false.
    return CurrentMapType() == Duskwarden::Model::MapType::SEOUL && RestrictionStep() <= 2 &&
           (item.itemGrade == ItemGrade::EPIC || item.itemGrade == ItemGrade::LEGEND);
}

bool IsRestrictedField(int area) {
    const GameContext* game = Game();
    return game && game->IsRestrictedField(area);
}

int CurrentFieldType() {
    const Ingame* session = Ingame::inst();
    return session && session->player ? session->player->currentFieldType : 0;
}

const ItemData* ItemRow(std::int32_t code) {
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    if (!items || !items->TryFindFast(code, row)) return nullptr;
    return row;
}

std::vector<Duskwarden::Model::FieldItem> HeldItems() {
    std::vector<Duskwarden::Model::FieldItem> held;
    const Ingame* session = Ingame::inst();
    if (!session || !session->player) return held;
    if (const auto& inventory = session->player->inventory)
        held.insert(held.end(), inventory->FieldItems.begin(), inventory->FieldItems.end());
    // The const GetAllItems is chosen through std::as_const. Its entries are pointers, so *worn is
    // pushed and the returned list holds its own items.
    if (const auto& equipments = session->player->equipments)
        for (const Duskwarden::Model::FieldItem* worn : std::as_const(*equipments).GetAllItems()) held.push_back(*worn);
    return held;
}

} // namespace navigator
