/*
 * Supplies the booster-specific parts of a shared tick list: the sub types to offer, the modes
 * that lock it and the id list that backs it. Taps reach the two item handlers, which hold back
 * the experience booster while IsMaxExp is true and leave the ticking itself to TapItem, TickAll
 * and UntickAll.
 */
#include "lobby/loadout/ZuUIL_GameReady_Booster.h"

#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"

namespace {

using Duskwarden::Model::BoosterType;
using Duskwarden::Model::PlayMode;

std::string ExpBoosterSubType() { return PfEnumTable(BoosterType{}).ToString(BoosterType::CHARACTER_EXP); }

} // namespace

std::vector<std::string> ZuUIL_GameReady_Booster::OfferedSubTypes() const {
    std::vector<std::string> subTypes{"GOLD", "VORNPOINT", ExpBoosterSubType()};
    if (InHerbivoreLeague()) subTypes.emplace_back("RANKPOINT");
    return subTypes;
}

bool ZuUIL_GameReady_Booster::IsLocked(PlayMode mode) const {
    return mode != PlayMode::NORMAL && mode != PlayMode::RANK && mode != PlayMode::TEAM;
}

// Hands out a reference into ZuPlayerInfo, so a caller writing through it changes the player's
// state directly, even though this method is const.
std::optional<std::vector<std::string>>& ZuUIL_GameReady_Booster::IdList() const {
    return ZuPlayerInfo::Get().p_BoosterIdList;
}

bool ZuUIL_GameReady_Booster::IsMaxExp() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const CharacterDB* characters = GameDB::character();
    if (!player || !player->p_enterCharacter || !characters) return false;
    const CharacterGradeData* grade = characters->GetCharacterGradeData(player->p_enterCharacter->characterGrade);
    // Reaching the maximum is enough: with a maximum of 100, both 100 and 120 count as full and 99
    // does not.
    return grade && player->p_enterCharacter->enhanceExp >= grade->p_maxExp();
}

void ZuUIL_GameReady_Booster::OnClick_Btn_Item(Item* clickedItem) {
    if (!clickedItem) return;
    if (clickedItem->SubType() == ExpBoosterSubType() && IsMaxExp()) {
        ShowOkMessage("적응도 게이지가 가득 찼습니다.");
        return;
    }
    TapItem(clickedItem);
}

void ZuUIL_GameReady_Booster::OnClick_Btn_AllItem(Item* clickedItem) {
    if (!clickedItem) return;
    if (clickedItem->IsSelected()) {
        // Unticking is handed the unfiltered rows, so an experience booster ticked before the
        // gauge filled is included.
        UntickAll(clickedItem, ProductItems());
        return;
    }
    std::vector<Item*> rows = ProductItems();
    // Erases only from this local vector of pointers; the row itself stays in the list.
    if (IsMaxExp()) std::erase_if(rows, [](const Item* row) { return row->SubType() == ExpBoosterSubType(); });
    TickAll(clickedItem, rows);
}

void ZuUIL_GameReady_Booster::OnClick_Btn_Lock() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const PlayMode mode = player ? player->p_PlayMode : PlayMode{};
    if (mode == PlayMode::AI) ShowOkMessage("LOBBY_START_READY_SINGLE_SP_BOOSTER");
    else if (mode == PlayMode::HIDDEN || mode == PlayMode::TEAM_PRIVATE) ShowOkMessage("LOBBY_START_READY_PRIVATE_SP_BOOSTER");
}
