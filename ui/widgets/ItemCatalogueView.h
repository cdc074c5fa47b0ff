#pragma once
// The item catalogue grid of the dictionary (ZuUIL_Dictionary_ItemView, the
// codex feature) as the screens that borrow it see it: screens of modules
// that cannot link the codex add the grid to their own object through a hook
// and drive it through this interface.
//
// Calling order: add the grid, Init, give the templates, bind the category
// tabs to the four OnClick_Tab_ operations; on each show select the weapon
// tab, call OnClick_Tab_Weapon then ExecuteGesture; on hide call Close.
#include "ui/widgets/ZuUITabButton.h"

class ItemData;
namespace pf {
class Template;
}

namespace dw {

class IItemCatalogueView {
public:
    virtual ~IItemCatalogueView() = default;

    // Finds the grids, arrows and the swipe detector on the grid's object.
    virtual void Init() = 0;
    // The sub-tab template (a tab with a "Label") and the group of its tabs.
    virtual void SetTemplate_SubTab(pf::Template* subTab, ZuE_TOOGLE_GROUP group) = 0;
    // The cell template ("Texture_Item", "Label_Name", "Label_Desc").
    virtual void SetTemplate_Item(pf::Template* cell) = 0;

    virtual void OnClick_Tab_Weapon() = 0;
    virtual void OnClick_Tab_Armor() = 0;
    virtual void OnClick_Tab_Food() = 0;
    virtual void OnClick_Tab_Normal() = 0;

    // Starts one more swipe watch that turns pages.
    virtual void ExecuteGesture() = 0;
    // Stops the grid's running routines, the swipe watches included.
    virtual void Close() = 0;
};

// What a borrowing screen's cell does when it is touched: a component on its
// cell template implementing this gets the cell's item (none for a cell
// without one).
class IItemCatalogueCell {
public:
    virtual ~IItemCatalogueCell() = default;
    virtual void OnClick_Btn_Info(const ItemData* item) = 0;
};

} // namespace dw
