#pragma once
// The lists of the battle's starting-set panel: a row per starting-item row
// (ZuUIB_StartingSetTableItem, template
// "UIB_StartItemPanel_StartingSetTableItem": the weapon type's or armour
// kind's name and icon beside a grid of its replacements) and a cell per
// replacement (ZuUIB_StartingSetItem, template "UIB_StartItemPanel_StartItem":
// icon, name, amount and the selection mark).
//
// A tapped cell asks the server for the change ("changeStartItem"); only
// once the server accepts does the panel mark it and the toast say so, so
// the mark always shows what the player holds.
//
// Decided: a cell bound to an item code the item table lacks keeps what it
// showed (the server's table is the authority; a row it cannot show is left
// alone rather than blanked).
#include <any>

#include "platform/engine/Object.h"
#include "ui/widgets/ZuGridItem.h"

class ItemData;
class ZuUIGrid;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIB_StartingSetTableItem : public ZuTableItem {
public:
    ZuUIB_StartingSetTableItem() = default;
    // A copy finds its own children.
    ZuUIB_StartingSetTableItem(const ZuUIB_StartingSetTableItem& other) : ZuTableItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    void Init() override;
    // A StartingItemData; anything else leaves the row as it is.
    void SetData(const std::any& data) override;
    // The grid, so that a table selection reaches every cell.
    bool TryGetRecursiveUI(IZuRecursive*& ui) override;

    ZuUIGrid* p_grid() const { return _grid.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }

private:
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<ZuUIGrid> _grid;
};

class ZuUIB_StartingSetItem : public ZuGridItem {
public:
    ZuUIB_StartingSetItem() = default;
    // A copy finds its own children.
    ZuUIB_StartingSetItem(const ZuUIB_StartingSetItem& other) : ZuGridItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    void Init() override;
    // A ChangedItemSet whose item is in the item table; anything else leaves
    // the cell as it is.
    void SetData(const std::any& data) override;
    void SetSelect(bool isSelect) override;
    // An item code (std::int32_t) equal to the bound item's.
    bool IsMatchingInfo(const std::any& info) override;
    // Sends the change unless the player wears the item already; on the
    // server's acceptance: the equip sound, the panel's mark, the toast.
    void OnClickItem();

    const ItemData* p_bindItemData() const { return _bindItemData; }
    bool p_isSelected() const;
    pf::ui::Label* p_amountLabel() const { return _amountLabel.Get(); }

private:
    void OnChangeAccepted();

    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _amountLabel;
    pf::Ref<pf::SceneObject> _selectObject;
    const ItemData* _bindItemData = nullptr;
};
