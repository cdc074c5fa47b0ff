#pragma once
// The loadout's booster list (child "Booster" of the panel): the all row,
// then the gold, Vorn point and adaptation boosters, and the rank-point
// booster while the user's league is herbivorous. Open in NORMAL, RANK and
// TEAM; the lock over it explains itself in AI, HIDDEN and TEAM_PRIVATE. A
// full adaptation gauge refuses the adaptation booster and leaves it out of
// "all".
#include "lobby/loadout/LoadoutTickList.h"

class ZuUIL_GameReady_Booster : public LoadoutTickList {
public:
    void RegisterBoosters() { Register(); }
    void OnClick_Btn_Item(Item* clickedItem) override;
    void OnClick_Btn_AllItem(Item* clickedItem) override;
    void OnClick_Btn_Lock() override;
    // The entering character's promotion experience has reached its grade's
    // maximum; false without a character or a grade row.
    static bool IsMaxExp();

protected:
    GoodsType ListGoodsType() const override { return GoodsType::BOOSTER; }
    const char* CaptionKey() const override { return "부스터 및 아이템"; }
    const char* AllSprite() const override { return "Booster_All"; }
    std::vector<std::string> OfferedSubTypes() const override;
    bool IsLocked(PlayMode mode) const override;
    std::optional<std::vector<std::string>>& IdList() const override;
};
