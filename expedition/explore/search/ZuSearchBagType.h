#pragma once
// The modes of the search bag panel: pressing a row opens the item action
// popup (USE_WAIT) or hands the row's item to the item-change popup
// (CAHNGE_ITEM, spelled as the stored value names it).
#include <cstdint>

#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_SEARCH_BAG_TYPE, std::int32_t, (NONE, 0), (USE_WAIT, 1), (CAHNGE_ITEM, 2));
