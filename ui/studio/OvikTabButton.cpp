/*
 * Runs the selection of tabs that share a group, using one static map from group name to tabs and
 * a state in each tab. PushButton and PopButton notify the click listeners; the Internal pair
 * changes the state, calls the restyling hook and runs onSelect or onDeselect. A push pops the
 * group's other tabs first, so they are already deselected when the new tab's select handlers run.
 */
#include "ui/studio/OvikTabButton.h"

#include <algorithm>
#include <utility>

#include "core/app/EngineReset.h"
#include "platform/ui/UiCamera.h"
#include "ui/base/UiSound.h"

std::map<std::string, OvikTabButton::TabList>& OvikTabButton::groupMap() {
    static std::map<std::string, TabList> groups;
    // A static initialiser runs once, so the reset callback is registered on the first call only;
    // the comma expression just supplies the bool.
    static const bool resets = (dw::OnEngineReset([] { groups.clear(); }), true);
    (void)resets;
    return groups;
}

void OvikTabButton::Register(OvikTabButton* tab) {
    if (!tab || tab->_groupName.empty()) return;
    TabList& list = groupMap()[tab->_groupName];
    // Dead handles are cleared out whenever a tab joins, so they do not pile up in a long-lived
    // group.
    std::erase_if(list, [](const pf::Ref<OvikTabButton>& t) { return !t; });
    if (std::none_of(list.begin(), list.end(), [tab](const pf::Ref<OvikTabButton>& t) { return t.Get() == tab; }))
        list.emplace_back(tab);
}

void OvikTabButton::Unregister(OvikTabButton* tab) {
    if (!tab || tab->_groupName.empty()) return;
    auto it = groupMap().find(tab->_groupName);
    if (it == groupMap().end()) return;
    std::erase_if(it->second, [tab](const pf::Ref<OvikTabButton>& t) { return !t || t.Raw() == tab; });
}

void OvikTabButton::set_groupName(std::string name) {
    // Has to run while _groupName still holds the old name, since the list is looked up by it;
    // otherwise the tab would stay in its former group.
    Unregister(this);
    _groupName = std::move(name);
    Register(this);
}

void OvikTabButton::PushButton() {
    if (buttonState == ButtonState::Selected) return;
    auto it = groupMap().find(_groupName);
    if (it != groupMap().end()) {
        // A copy: a deselect handler may hide a tab, which changes the list.
        const TabList tabs = it->second;
        for (const pf::Ref<OvikTabButton>& tab : tabs)
            if (tab && tab.Get() != this) tab->PopButtonInternal();
    }
    PushButtonInternal();
    pf::ui::EventDelegate::Execute(onClick);
    handler().Excute(current());
}

void OvikTabButton::PopButton() {
    if (buttonState == ButtonState::Deselected) return;
    // The listeners run before the state changes, so IsPushed() is still true for them. PushButton
    // does it the other way round: its listeners see the tab already selected.
    pf::ui::EventDelegate::Execute(onClick);
    handler().Excute(current());
    PopButtonInternal();
}

void OvikTabButton::PushButtonInternal() {
    if (buttonState != ButtonState::None && buttonState != ButtonState::Deselected) return;
    // Set before the handlers run, so they see the new state, and a nested push of this tab
    // returns at once.
    buttonState = ButtonState::Selected;
    SelectEvent();
    pf::ui::EventDelegate::Execute(onSelect);
}

void OvikTabButton::PopButtonInternal() {
    if (buttonState != ButtonState::None && buttonState != ButtonState::Selected) return;
    buttonState = ButtonState::Deselected;
    DeselectEvent();
    pf::ui::EventDelegate::Execute(onDeselect);
}

void OvikTabButton::CallOnClick() {
    // OnClick gives up while current() is set, so it is cleared first.
    SetCurrent(nullptr);
    OnClick();
}

void OvikTabButton::OnShow() {
    OvikTweenButton::OnShow();
    Register(this);
    // Hiding leaves a tab Deselected, so a tab with startSelection is pushed again each time it is
    // shown after that.
    if (startSelection) PushButton();
}

void OvikTabButton::OnHide() {
    // The internal pop keeps onClick listeners out of it: hiding is not reported as a click.
    PopButtonInternal();
    Unregister(this);
}

void OvikTabButton::OnDisable() { OnHide(); }

void OvikTabButton::OnClick() {
    if (current()) return;
    const int touchId = pf::ui::UiCamera::CurrentTouchId();
    if (touchId == -2 || touchId == -3) return; // the right or middle mouse button
    SetCurrent(this);
    CurrentReset scope;
    if (enabledFx) dw::PlayUiSound(onclickFXType);
    // A selected tab with buttonExcutePushOnly on, the default, takes neither branch: the click
    // plays at most the sound.
    if (buttonState == ButtonState::None || buttonState == ButtonState::Deselected)
        PushButton();
    else if (!buttonExcutePushOnly)
        PopButton();
}
