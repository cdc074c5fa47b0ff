#pragma once
// What the starting-set popup is opened with: the kind of set, the item the
// widget shows (none when it shows nothing) and what to run after a choice.
#include <functional>

#include "core/config/ModelEnums.h"

class ItemData;

struct ZuStartingSetPopupInfo {
    ZuE_StartingSetType setType = ZuE_StartingSetType::NONE;
    const ItemData* itemData = nullptr;
    std::function<void()> callback;
};
