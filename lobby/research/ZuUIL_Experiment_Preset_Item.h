#pragma once
// One slot of the favourites page (template "UIL_Experiment_Preset_Item"):
// an item with its icon, name and type, or the add button of an empty slot.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ItemData;
class ZuUIL_ExperimentPart_Preset;
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

class ZuUIL_Experiment_Preset_Item : public pf::ScriptBehaviour {
public:
    // Binds "Btn_Close" to emptying the slot and "Btn_Detail" and "Btn_Add"
    // to choosing its item in the catalogue popup, both refused while
    // matching runs; then clears.
    void Init(ZuUIL_ExperimentPart_Preset* owner);
    // No item, or a code below 1: the empty slot.
    void SetData(const ItemData* itemData);

    bool p_isEmpty() const;
    pf::ui::Label* p_itemNameLabel() const { return _itemNameLabel.Get(); }
    pf::ui::Label* p_itemDescLabel() const { return _itemDescLabel.Get(); }

    void OnClick_Btn_Select();
    void OnClick_Btn_Delete();

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<ZuUIL_ExperimentPart_Preset> _owner;
    pf::Ref<pf::SceneObject> _deleteBtnObj;
    pf::Ref<pf::SceneObject> _detailBtnObj;
    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<pf::ui::Label> _itemNameLabel;
    pf::Ref<pf::ui::Label> _itemDescLabel;
    pf::Ref<pf::SceneObject> _addBtnObj;
};
