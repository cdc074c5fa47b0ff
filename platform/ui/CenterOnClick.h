#pragma once
// A click on this object centres its scroll view on it, through the
// CenterOnChild of its parent (or, without one, a spring of the panel).
// ExternalClick() does the same without a pointer (paged screens use it).
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/UiEvents.h"

namespace pf::ui {

class CenterOnClick : public ScriptBehaviour, public UiEvents {
public:
    CenterOnClick() = default;
    CenterOnClick(const CenterOnClick& other) : ScriptBehaviour(other) {}

    void OnClick() override;
    void ExternalClick() { OnClick(); }

    std::unique_ptr<Component> CloneComponent() const override;
};

} // namespace pf::ui
