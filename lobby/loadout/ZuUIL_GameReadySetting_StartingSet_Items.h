#pragma once
// The lists of the starting-set popup: a row per starting-item row
// (ZuUIL_GameReadySetting_StartingSetTableItem, template
// "UIL_GameReadySetting_StartingSetTableItem": the weapon type's or armour
// kind's name and icon above a table of its choices) and a cell per choice
// (ZuUIL_GameReadySetting_StartingItem, template
// "UIL_GameReadySetting_StartingSetItem": icon, name, amount and tick).
// A cell's tick follows the item code: the popup's table passes the picked
// code through every row to every cell.
//
// Decided: a cell bound to an item the item table lacks forgets what it
// showed before (cells are reused from one opening to the next), so a tap on
// it picks nothing.
#include <any>

#include "platform/engine/Object.h"
#include "ui/widgets/ZuGridItem.h"

class ItemData;
class ZuUITable;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_GameReadySetting_StartingSetTableItem : public ZuTableItem {
public:
    ZuUIL_GameReadySetting_StartingSetTableItem() = default;
    // A copy finds its own children.
    ZuUIL_GameReadySetting_StartingSetTableItem(const ZuUIL_GameReadySetting_StartingSetTableItem& other)
        : ZuTableItem(other) {}

    void Init() override;
    // A const StartingItemData*; anything else leaves the row as it is.
    void SetData(const std::any& data) override;
    // The inner table, so that a selection reaches every cell.
    bool TryGetRecursiveUI(IZuRecursive*& ui) override;

    ZuUITable* p_table() const { return _table.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<ZuUITable> _table;
};

class ZuUIL_GameReadySetting_StartingItem : public ZuGridItem {
public:
    ZuUIL_GameReadySetting_StartingItem() = default;
    // A copy finds its own children.
    ZuUIL_GameReadySetting_StartingItem(const ZuUIL_GameReadySetting_StartingItem& other) : ZuGridItem(other) {}

    void Init() override;
    // A ChangedItemSet; anything else leaves the cell as it is.
    void SetData(const std::any& data) override;
    void SetSelect(bool isSelect) override;
    // An item code (std::int32_t) equal to the bound item's.
    bool IsMatchingInfo(const std::any& info) override;
    void OnClickItem();

    const ItemData* p_bindItemData() const { return _bindItemData; }
    bool p_isSelected() const;

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _amountLabel;
    pf::Ref<pf::SceneObject> _selectObject;
    const ItemData* _bindItemData = nullptr;
};
