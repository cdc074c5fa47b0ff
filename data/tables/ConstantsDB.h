#pragma once
// Global numbers the server sends: the game-data table "constants"
// (GameDB::constants). The table is its own server form: the loader reads
// the JSON into one and builds the held table as its copy.
#include <cstdint>

#include "platform/lib/Json.h"

class ConstantsDB {
public:
    ConstantsDB() = default;
    ConstantsDB(const ConstantsDB& other) = default;
    ConstantsDB& operator=(const ConstantsDB& other) = default;

    // Hours of the free point roulette.
    std::int32_t FREE_VP_ROULETTE_HOURS = 0;
};
PF_JSON_FIELDS(ConstantsDB, FREE_VP_ROULETTE_HOURS);
