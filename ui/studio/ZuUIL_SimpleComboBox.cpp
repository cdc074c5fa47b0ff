/*
 * Ties a button, an optional label and a drop-down list into one selector. Init has to run first,
 * because it finds the parts the other methods use. SetData then fills the list and routes its
 * clicks to Select, the same path an initial choice takes. Select brings label and list up to date
 * before it calls the callback, so the callback sees the new choice in place.
 */
#include "ui/studio/ZuUIL_SimpleComboBox.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "ui/base/ZuUIButton.h"

void ZuUIL_SimpleComboBox::Init(bool isButtonLabel) {
    pf::Ref<ZuUIL_SimpleComboBox> me(this);
    // The click handler holds a Ref and tests it, so a click arriving after the box is gone does
    // nothing.
    _button = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(
        gameObject(), "Button_DropDown",
        [me] {
            if (me) me->OnClickComboBox();
        },
        ZuE_SOUND_FX_TYPE::UI_BTN));
    if (!_button) ZuLogger::LogError("[ZuUIL_SimpleComboBox.Init] " + gameObject()->Name() + " has no Button_DropDown");
    if (isButtonLabel) {
        if (pf::SceneObject* label = ZuObjectFinder::FindChild(gameObject(), "Label_DropDown"))
            _selectedLabel = pf::Ref<pf::ui::Label>(label->GetComponent<pf::ui::Label>());
        if (!_selectedLabel)
            ZuLogger::LogError("[ZuUIL_SimpleComboBox.Init] " + gameObject()->Name() + " has no label Label_DropDown");
    }
    if (pf::SceneObject* view = ZuObjectFinder::FindChild(gameObject(), "UIL_DropDown_View"))
        _dropDownPanel = pf::Ref<ZuUIL_DropDown_Panel>(view->GetComponent<ZuUIL_DropDown_Panel>());
    if (!_dropDownPanel)
        ZuLogger::LogError("[ZuUIL_SimpleComboBox.Init] " + gameObject()->Name() +
                           " has no drop-down UIL_DropDown_View");
    _isButtonLabel = isButtonLabel;
}

void ZuUIL_SimpleComboBox::SetData(const std::vector<DropDownData>& dataList, SelectCallback callback,
                                   bool isInitSelect, pf::ui::LabelAlignment alignment, int updateIndex) {
    ZuUIL_DropDown_Panel* panel = _dropDownPanel.Get();
    if (!panel) return;
    _cacheDataList = dataList;
    panel->SetData(_cacheDataList, alignment);
    pf::Ref<ZuUIL_SimpleComboBox> me(this);
    panel->SetItemClickCallback([me, callback](const dw::EnumRef& type) {
        if (me) me->Select(type, callback);
    });
    // With three entries, 0 to 2 choose one while -1 and 3 do not; an empty list passes no index.
    if (isInitSelect && updateIndex >= 0 && updateIndex < static_cast<int>(_cacheDataList.size())) {
        // Held by copy, since the callback may call SetData again and replace the vector this
        // entry lives in.
        const dw::EnumRef type = _cacheDataList[static_cast<std::size_t>(updateIndex)].type;
        Select(type, callback);
    }
    panel->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    _bindCallback = std::move(callback);
}

const ZuUIL_SimpleComboBox::DropDownData* ZuUIL_SimpleComboBox::Cached(const dw::EnumRef& type) const {
    // The first entry of a name wins. The result points into _cacheDataList, so it must not be
    // kept across a SetData.
    for (const DropDownData& data : _cacheDataList)
        if (dw::SameEnumName(data.type, type)) return &data;
    return nullptr;
}

void ZuUIL_SimpleComboBox::Select(const dw::EnumRef& type, const SelectCallback& callback) {
    if (_isButtonLabel) SetSelectedLabel(type);
    // The list compares entries by object, so it gets the cached entry's own object, not the
    // caller's, which may share only the name. A name without a cached entry leaves list and label
    // unchanged but is still reported.
    if (ZuUIL_DropDown_Panel* panel = _dropDownPanel.Get())
        if (const DropDownData* data = Cached(type)) panel->set_p_curSelectedType(data->type);
    if (callback) {
        const SelectCallback run = callback; // the callback may rebind this box
        run(type);
    }
}

void ZuUIL_SimpleComboBox::SetSelectedLabel(const dw::EnumRef& type) {
    if (!_selectedLabel) return;
    if (const DropDownData* data = Cached(type)) _selectedLabel->SetText(data->text);
}

void ZuUIL_SimpleComboBox::OnClickComboBox() {
    ZuUIL_DropDown_Panel* panel = _dropDownPanel.Get();
    if (!panel) return;
    pf::SceneObject* view = panel->gameObject();
    view->SetActive(!view->ActiveInHierarchy());
}
