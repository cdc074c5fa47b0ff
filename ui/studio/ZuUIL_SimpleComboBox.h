#pragma once
// A thin selector over the drop-down list (ZuUIL_DropDown_Panel) for sorting
// and filtering: the button "Button_DropDown" opens and closes the list
// "UIL_DropDown_View", the label "Label_DropDown" shows the choice when the
// owner asks for it, and every choice is reported with its entry's value.
//
// - SetData hands the entries and the alignment to the list, optionally
//   chooses the entry at updateIndex at once (reporting it), closes the list
//   and shows the box. An updateIndex outside the entries chooses nothing.
// - The list reports only an entry other than its current one and closes
//   after any click.
//
// Decided:
// - A choice also becomes the list's current entry (the cached entry of that
//   value's name), so after an initial choice at updateIndex the list marks
//   that entry, and choosing the first entry is reported instead of being
//   taken for the current one.
// - Values compare by their names (dw::SameEnumName): a caller may select
//   with a value made anew.
#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/Label.h"
#include "ui/widgets/ZuEnumObject.h"
#include "ui/widgets/ZuUIL_DropDown_Panel.h"

class ZuUIL_SimpleComboBox : public pf::ScriptBehaviour {
public:
    using DropDownData = ZuUIL_DropDown_Panel::DropDownData;
    using SelectCallback = std::function<void(const dw::EnumRef& type)>;

    ZuUIL_SimpleComboBox() = default;
    // A copy finds its own parts at its Init.
    ZuUIL_SimpleComboBox(const ZuUIL_SimpleComboBox& other) : pf::ScriptBehaviour(other) {}

    void Init(bool isButtonLabel);
    void SetData(const std::vector<DropDownData>& dataList, SelectCallback callback, bool isInitSelect,
                 pf::ui::LabelAlignment alignment, int updateIndex);
    void Select(const dw::EnumRef& type, const SelectCallback& callback);
    void SetSelectedLabel(const dw::EnumRef& type);
    void OnClickComboBox();

    ZuUIL_DropDown_Panel* p_dropDownPanel() const { return _dropDownPanel.Get(); }
    pf::ui::Label* p_selectedLabel() const { return _selectedLabel.Get(); }
    pf::SceneObject* p_button() const { return _button.Get(); }

private:
    const DropDownData* Cached(const dw::EnumRef& type) const;

    pf::Ref<pf::ui::Label> _selectedLabel;
    pf::Ref<ZuUIL_DropDown_Panel> _dropDownPanel;
    pf::Ref<pf::SceneObject> _button;
    std::vector<DropDownData> _cacheDataList;
    bool _isButtonLabel = false;
    SelectCallback _bindCallback;
};
