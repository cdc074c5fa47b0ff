#pragma once
// The loadout's supply-box list (child "SupplyBox" of the panel): the all
// row, then the offensive, defensive and ice boxes. Locked in the team modes.
// In a herbivorous league every box is free: its rows tick without a gem
// test and never move the gem counter.
#include "lobby/loadout/LoadoutTickList.h"

class ZuUIL_GameReady_SupplyBox : public LoadoutTickList {
public:
    void RegisterSupplyBoxs() { Register(); }
    void OnClick_Btn_Item(Item* clickedItem) override { TapItem(clickedItem); }
    void OnClick_Btn_AllItem(Item* clickedItem) override;
    void OnClick_Btn_Lock() override { ShowOkMessage("LOBBY_START_READY_TEAM_SP_SUPPLYBOX"); }
    // The user's league is herbivorous, so the boxes cost nothing.
    static bool IsFree();

protected:
    GoodsType ListGoodsType() const override { return GoodsType::SUPPLY_BOX; }
    const char* CaptionKey() const override { return "보급상자"; }
    const char* AllSprite() const override { return "Lobby_StartOpt_Icon_item"; }
    std::vector<std::string> OfferedSubTypes() const override;
    bool IsLocked(PlayMode mode) const override;
    std::optional<std::vector<std::string>>& IdList() const override;
};
