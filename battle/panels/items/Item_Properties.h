#pragma once
// An item's stat rows: one row per stat of the item row, in the row's
// order, with an item instance's attack or defence bonus added in brackets.
// Row i always stands for stat i, so a stat that is not shown leaves a
// hidden row in its place and the rows below it keep their meaning.
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

struct ItemBaseStat;
namespace Duskwarden::Model {
enum class ItemBaseAbility : std::int32_t;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
} // namespace pf::ui

// One stat row: the stat's name with its value right behind it.
class Item_PropertyItem : public pf::ScriptBehaviour {
public:
    static constexpr int MAX_SIZE = 332;
    static constexpr int GAP = 4;

    // Shows the row. A name and value wider together than the row shrink
    // the name to what is left; the value always starts GAP after the name.
    void UpdateLabel(const std::string& name, const std::string& value);
    // The value shown last followed by the bonus: green with a plus sign
    // from 0 up, red below.
    void AddPoint(int point);
    // The same with the caller's row format ({0} the value, {1} the bonus).
    void AddLogic(int point, const std::string& format);
    void Disable();

    pf::Ref<pf::ui::Label> prop_nameLabel;
    pf::Ref<pf::ui::Label> valueLabel;
    // The row width; MAX_SIZE when not set above 0.
    int horizontal_size = 0;

    const std::string& p_temp_value() const { return temp_value; }

private:
    std::string temp_value;
};

class Item_Properties : public pf::ScriptBehaviour {
public:
    using ItemBaseAbility = Duskwarden::Model::ItemBaseAbility;

    // `rows` rows "Property_01".. under `root`, each with "Label_Name" and
    // "Label_Value", and the list itself.
    static Item_Properties& Build(pf::SceneObject& root, int rows);

    // Every row with empty texts, shown.
    void ResetProperty();
    // Fills the rows from the stats; a stat without option row, or one the
    // expedition does not show while it runs, hides its row. An absent list
    // does nothing; the list is kept by reference for AddProperty.
    void UpdateProperty(const std::vector<ItemBaseStat>* stats);
    // An instance's bonus onto the row of the first stat of that ability;
    // only attack (101) and defence (103) are added, a bonus of 0 never.
    void AddProperty(int point, ItemBaseAbility ability);
    // Whether the expedition scene shows a stat of that ability.
    static bool UseableProperty_PvE(ItemBaseAbility ability);

    std::vector<pf::Ref<Item_PropertyItem>> items;

private:
    const std::vector<ItemBaseStat>* properties = nullptr;
};
