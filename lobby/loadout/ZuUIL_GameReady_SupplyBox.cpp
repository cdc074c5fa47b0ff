/*
 * Fits the shared tick list to supply boxes and replaces the tap on its all row, which sets the
 * rows directly while the boxes are free and goes through TickAll or UntickAll otherwise.
 */
#include "lobby/loadout/ZuUIL_GameReady_SupplyBox.h"

#include <algorithm>

#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"

namespace {

using Duskwarden::Model::PlayModeExtension;

} // namespace

bool ZuUIL_GameReady_SupplyBox::IsFree() { return InHerbivoreLeague(); }

std::vector<std::string> ZuUIL_GameReady_SupplyBox::OfferedSubTypes() const {
    return {"OFFENSIVE_BOX", "DEFENSIVE_BOX", "ICE_BOX"};
}

bool ZuUIL_GameReady_SupplyBox::IsLocked(PlayMode mode) const { return PlayModeExtension::IsTeamMode(mode); }

std::optional<std::vector<std::string>>& ZuUIL_GameReady_SupplyBox::IdList() const {
    return ZuPlayerInfo::Get().p_SupplyIdList;
}

void ZuUIL_GameReady_SupplyBox::OnClick_Btn_AllItem(Item* clickedItem) {
    const std::vector<Item*> rows = ProductItems();
    // One unticked row is enough to tick all: with two of three ticked the tap ticks the third,
    // and only with all three ticked does it untick them.
    const bool tick = std::any_of(rows.begin(), rows.end(), [](const Item* row) { return !row->IsSelected(); });
    if (IsFree()) {
        if (clickedItem) clickedItem->Select(tick);
        for (Item* row : rows) row->Select(tick);
        return;
    }
    if (tick) TickAll(clickedItem, rows);
    else UntickAll(clickedItem, rows);
}
