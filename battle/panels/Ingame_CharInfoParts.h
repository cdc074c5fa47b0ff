#pragma once
// The character panel's two lists: the character's stats in a recycling
// list, and the three research perks of the match with their explanation
// box.
//
// Decided:
// - The stat list keeps its own sorted copy of the stats: its recycling
//   rows read it while scrolling, long after the caller's record changed.
// - A perk pressed again while its explanation shows hides the box at once,
//   and the watcher that hides it on the next press elsewhere also forgets
//   which perk was shown: pressing that perk again then shows it again
//   instead of taking the press as the second of a toggle.
#include <array>
#include <vector>

#include "data/model/ItemBaseStat.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

class Item_PropertyItem;
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class ScrollView;
class Sprite;
class WrapContent;
} // namespace pf::ui

class Ingame_CharInfo_Stat : public pf::ScriptBehaviour {
public:
    static constexpr int kRows = 7;
    static constexpr int kItemSize = 28;

    // A scroll view with its clip panel, the recycling list "List" and
    // kRows rows "Stat_01".. (each "Label_Name" and "Label_Value").
    static void BuildTemplate(pf::SceneObject& root);

    // Every row with an empty name and value.
    void Reset();
    // The stats sorted by ability; none hides every row. More than one
    // scrolls, cycling through the list.
    void UpdateStat(const std::vector<ItemBaseStat>& stats);
    // Row i shows the stat's line; a stat without an option row and the
    // level-growing attack leave the row as it was.
    void SetStat(int index, const ItemBaseStat& stat);

    pf::Ref<pf::ui::ScrollView> scrollView;
    pf::Ref<pf::ui::WrapContent> wrapContent;
    std::vector<pf::Ref<Item_PropertyItem>> items;

    const std::vector<ItemBaseStat>& p_stats() const { return stats_; }

private:
    void Show(Item_PropertyItem* row, const ItemBaseStat& stat);
    std::vector<ItemBaseStat> stats_;
};

class Ingame_CharInfo_Research : public pf::ScriptBehaviour {
public:
    static constexpr int kPerks = 3;

    // "Sprite_ResearchAchievement", the buttons "Achievement_01" to "_03"
    // (each with "Sprite_Icon") and the box "Info" ("TitleLabel",
    // "ContentsLabel", "Sprite_Bg"), hidden.
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;

    // The main perk first, then the two normal perks; icons of perks missing
    // from the list stay as they are.
    void SetData(const std::vector<int>& perkIdList);
    // The explanation of perk i (0 the main perk's speciality, 1 and 2 the
    // normal perks) beside its icon; the perk shown already hides it.
    void ShowToolTip(int index);

    pf::Ref<pf::ui::Sprite> researchAchievement_icon_sprite;
    std::array<pf::Ref<pf::ui::Sprite>, kPerks> achievement_icon_sprites{};
    pf::Ref<pf::SceneObject> infoBox;
    pf::Ref<pf::ui::Label> titleLabel;
    pf::Ref<pf::ui::Label> contentsLabel;
    pf::Ref<pf::ui::Sprite> infoBackground;
    int showing_info_index = -1;
    std::vector<int> perkIds;

private:
    void FindParts();
    void HideInfo();
    pf::Routine HideOnNextPress();
    bool partsFound_ = false;
    pf::RoutineHandle watcher_;
};
