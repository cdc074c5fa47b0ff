#pragma once
// The skin collections: sets of skins with a reward, found by code by the
// collection screens and the player's collection progress
// (UserCollection::IsAnyReward). The game-data loader fills it from the
// server table "collection" (GameDB::collection).
#include <cstdint>
#include <vector>

#include "data/records/ProductRecords.h"
#include "platform/lib/Json.h"

class CollectionDB {
public:
    struct Model {
        std::vector<Duskwarden::Model::SkinCollectionData> skinCollectionList;
    };

    CollectionDB() = default;
    // Keeps the rows in server order. A row whose reward is no goods (a
    // malformed code or an undefined goods type) is left out with an error
    // line naming its code.
    explicit CollectionDB(Model model);

    // The first collection with that code; none without one.
    const Duskwarden::Model::SkinCollectionData* GetSkinCollectionData(std::int32_t code) const;

    const std::vector<Duskwarden::Model::SkinCollectionData> skinCollectionList{};
};
PF_JSON_FIELDS(CollectionDB::Model, skinCollectionList);
