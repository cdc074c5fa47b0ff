#pragma once
// The favourites page's item catalogue: four category tabs over the
// dictionary's item grid (added to this popup's own object through the
// lobby's hooks). Opened with SetData(the ZuUIL_ExperimentPart_Preset whose
// remembered slot a pick fills); a touched cell holding an item closes the
// popup and puts the item into that slot. The back key closes it.
//
// Decided: without the grid (its hook empty) the popup still opens and
// closes; its tabs list nothing.
#include <any>

#include "core/app/LiveSlot.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPopup.h"
#include "ui/widgets/ItemCatalogueView.h"

class ItemData;
class ZuUIL_ExperimentPart_Preset;

class ZuUIL_Experiment_Preset_Popup : public ZuUIPopup {
public:
    static constexpr const char* kSubTabTemplate = "UIL_Experiment_Preset_Popup_DetailTab";
    static constexpr const char* kItemTemplate = "UIL_Experiment_Preset_Popup_Item";

    // The touched cell's item: closes the popup, then fills the page's slot.
    void PickItem(const ItemData& item);

    dw::IItemCatalogueView* p_dicItemView() const { return _dicItemView.Get(); }
    ZuUIL_ExperimentPart_Preset* p_presetPart() const { return _presetPart.Get(); }

    static void BuildTemplate(pf::SceneObject& root);
    static void BuildSubTabTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    dw::LiveSlot<dw::IItemCatalogueView> _dicItemView;
    pf::Ref<ZuUIL_ExperimentPart_Preset> _presetPart;
};

// A catalogue cell of the popup (template "UIL_Experiment_Preset_Popup_Item").
class ZuUIL_Experiment_Preset_Popup_Item : public pf::ScriptBehaviour, public dw::IItemCatalogueCell {
public:
    ZuUIL_Experiment_Preset_Popup_Item() = default;
    ZuUIL_Experiment_Preset_Popup_Item(const ZuUIL_Experiment_Preset_Popup_Item& other)
        : pf::ScriptBehaviour(other), dw::IItemCatalogueCell(other) {}

    // With an item: the popup closes and the item fills the remembered slot.
    void OnClick_Btn_Info(const ItemData* item) override;

    static void BuildTemplate(pf::SceneObject& root);
};
