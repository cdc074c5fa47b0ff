#pragma once
// The perk rows a page names. A page from the server may name a perk the
// client's table lacks (a newer table on the server); such a perk shows as
// not chosen, and the lookup logs it under the asking screen's name.
#include <string_view>

#include "net/api/PerkApi.h"

class PerkData;

struct PerkPageRows {
    const PerkData* main = nullptr;
    const PerkData* first = nullptr;
    const PerkData* second = nullptr;
};

// The rows of the page's category, baseFirst and baseSecond; none for an id
// of 0 and, logged, for an id without a row.
PerkPageRows FindPageRows(const PerkApi::PerkPreset& page, std::string_view owner);
