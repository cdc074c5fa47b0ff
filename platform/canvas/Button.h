#pragma once
// A clickable control: onClick on a left click or a submit while active
// and interactable.
#include "platform/canvas/Selectable.h"
#include "platform/lib/Event.h"

namespace pf::canvas {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;
    Button(const Button& other) : Selectable(other) {}

    Event<>& onClick() { return onClick_; }
    // Raises onClick when active and interactable.
    virtual void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    Event<> onClick_;
};

} // namespace pf::canvas
