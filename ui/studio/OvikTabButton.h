#pragma once
// A studio button that is a tab: tabs register under a group name, and
// pushing one tab pops every other tab of its group. Each tab kind restyles
// itself in SelectEvent / DeselectEvent.
//
// - buttonState runs None -> Selected (push), Selected or None -> Deselected
//   (pop, another tab's push, hiding), Deselected -> Selected; showing does
//   not reset it.
// - Showing: state NONE, AddComponent, Reset, Register, and PushButton when
//   startSelection. Hiding: PopButtonInternal (so DeselectEvent and
//   onDeselect run even for a tab never selected), then Unregister.
// - A click: ignored while another studio click is processed or when it came
//   from the right or middle mouse button (touch ids -2, -3); otherwise the
//   sound, then a push, or a pop of a selected tab when buttonExcutePushOnly
//   is off. Tabs keep the plain button's press handling, so a tab that is
//   neither draggable nor strict also fires as a plain button on release
//   before its click notification pushes it.
// - The group lists hold weak handles; a group stays in the map when it
//   becomes empty.
#include <map>
#include <string>
#include <vector>

#include "ui/studio/OvikTweenButton.h"

class OvikTabButton : public OvikTweenButton {
public:
    enum class ButtonState { None = 0, Deselected = 1, Selected = 2 };
    using TabList = std::vector<pf::Ref<OvikTabButton>>;

    // --- groups ---
    static std::map<std::string, TabList>& groupMap();
    // Nothing for an empty group name; appends the tab unless it is there.
    static void Register(OvikTabButton* tab);
    static void Unregister(OvikTabButton* tab);

    const std::string& groupName() const { return _groupName; }
    // Unregister, store, Register.
    void set_groupName(std::string name);

    // --- selection ---
    void PushButton();
    void PopButton();
    bool IsPushed() const { return buttonState == ButtonState::Selected; }
    void PushButtonInternal();
    void PopButtonInternal();
    // Clicks the tab as if by the user, even from inside another click.
    void CallOnClick();

    // --- slots ---
    void OnShow() override;
    void OnClick() override;
    virtual void OnHide();
    virtual void SelectEvent() {}
    virtual void DeselectEvent() {}

    void OnDisable() override;

    std::vector<pf::ui::EventDelegate> onSelect;
    std::vector<pf::ui::EventDelegate> onDeselect;
    ButtonState buttonState = ButtonState::None;
    bool buttonExcutePushOnly = true;
    bool startSelection = false;

protected:
    std::string _groupName;
};
