#pragma once
// One cell of the dictionary's item grid: the item's icon, its name in its
// grade colour and its type with its active point. What a touch does is the
// owner's: a cell class of this module overrides OnClick_Btn_Info; a screen
// of a module that cannot derive from this class puts a dw::IItemCatalogueCell
// on its cell template, and this class hands it the cell's item.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ItemData;
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

class ZuUIL_Dictionary_ItemView_Item : public pf::ScriptBehaviour {
public:
    ZuUIL_Dictionary_ItemView_Item() = default;
    ZuUIL_Dictionary_ItemView_Item(const ZuUIL_Dictionary_ItemView_Item& other) : pf::ScriptBehaviour(other) {}

    // Finds "Texture_Item", "Label_Name" and "Label_Desc" and makes the cell
    // a button (sound UI_BTN) that runs OnClick_Btn_Info.
    void Init();
    // Keeps the sub-tab's whole list and the cell's item (none: an empty
    // cell, whose texts stay as they were).
    void SetData(const std::vector<const ItemData*>& list, const ItemData* item);
    virtual void OnClick_Btn_Info();

    const ItemData* p_data() const { return _data; }
    const std::vector<const ItemData*>& p_listData() const { return _listData; }
    pf::ui::Label* p_lblName() const { return _lblName.Get(); }
    pf::ui::Label* p_lblDesc() const { return _lblDesc.Get(); }
    pf::ui::TextureWidget* p_texIcon() const { return _texIcon.Get(); }

    // The icon is released with the cell.
    void OnDestroy() override;

protected:
    pf::Ref<pf::ui::TextureWidget> _texIcon;
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblDesc;
    // Rows of the item table the sub-tab was listed from.
    const ItemData* _data = nullptr;
    std::vector<const ItemData*> _listData;
};
