#pragma once
// The draggable base of the expedition screens' cards and field items, and
// the drop targets the drag cursor (ZuPvECursorUI) speaks to.
//
// Targets are reached by method name ("OnTargetOver", "OnTargetOverOut",
// "OnDropObj") on every component of the object under the finger, because a
// name call carries only an engine object: the argument is the dragged
// component, and a target reads its data through DragableObjectUI::GetData.
// A class answers by name once its registration lists the three methods
// (RegisterDropTargetMethods); a component without them is passed over.
#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Box.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class DragableObjectUI : public ZuUIComponent {
public:
    DragableObjectUI() = default;
    DragableObjectUI(const DragableObjectUI& other) : ZuUIComponent(other) {}

    void SetData(const pf::Box& data) { _SetData(data); }
    pf::Box GetData() const { return _GetData(); }

    virtual void _SetData(const pf::Box& data) = 0;
    virtual pf::Box _GetData() const = 0;
    // Press down asks the cursor to pick this object up (CURSOR_PICK_OBJECT
    // with the object and its world position); press up does nothing.
    virtual void OnPress(bool isPressed);
    // --- a finger on a draggable ---
    // The UI kit's press of a finger, called by name with the pressed state
    // as 0 or 1 (RegisterPressMethod).
    void OnPressByName(int pressed) { OnPress(pressed != 0); }

    // The data of a dragged object as a name call delivers it; empty for
    // anything that is not draggable.
    static pf::Box DataOf(pf::Object* dragged);
};

class IDropTargetObject {
public:
    virtual ~IDropTargetObject() = default;
    virtual void OnTargetEffectObj(bool on, const pf::Box& data) = 0;
    virtual void OnTargetOver(const pf::Box& data) = 0;
    virtual void OnTargetOverOut(const pf::Box& data) = 0;
    virtual void OnDropObj(const pf::Box& data) = 0;

    // What the cursor's name calls reach.
    void OnTargetOverByName(pf::Object* dragged) { OnTargetOver(DragableObjectUI::DataOf(dragged)); }
    void OnTargetOverOutByName(pf::Object* dragged) { OnTargetOverOut(DragableObjectUI::DataOf(dragged)); }
    void OnDropObjByName(pf::Object* dragged) { OnDropObj(DragableObjectUI::DataOf(dragged)); }
};

// Lists the three name calls of a drop target in its type registration.
// The calls are registered as the interface's own members, so the registry
// converts the component to the interface before calling: a member pointer
// cast to the derived class would call with the component's address, wrong
// whenever the interface is not the class's first base.
// --- a finger on a draggable ---
// A draggable type hears the UI kit's press of a finger by the name the kit
// calls, "OnPress", so a touch on it picks it up as the cursor expects.
template <class C>
pf::TypeBuilder<C> RegisterPressMethod(pf::TypeBuilder<C> type) {
    static_assert(std::is_base_of_v<DragableObjectUI, C>);
    type.Method("OnPress", &DragableObjectUI::OnPressByName);
    return type;
}

template <class C>
pf::TypeBuilder<C> RegisterDropTargetMethods(pf::TypeBuilder<C> type) {
    static_assert(std::is_base_of_v<IDropTargetObject, C>);
    type.Method("OnTargetOver", &IDropTargetObject::OnTargetOverByName)
        .Method("OnTargetOverOut", &IDropTargetObject::OnTargetOverOutByName)
        .Method("OnDropObj", &IDropTargetObject::OnDropObjByName);
    return type;
}

} // namespace Duskwarden::PvE
