#pragma once
// Moves the kit's side anchors of a screen inwards by the user's notch
// setting, so buttons at the left and right edges clear a display cut-out.
//
// - On creation it collects the anchors: its object's own first, then every
//   descendant that has one, in child order, without looking below it.
// - While enabled it listens to the UI manager's notch changes, and on each
//   enable applies the manager's current value (displayNotchValue).
// - SetDisplayNotch(v): nothing when v is the value applied last; else the
//   horizontal pixel offset becomes +v x 100 on left-side anchors
//   (BottomLeft, Left, TopLeft) and -v x 100 on right-side ones (TopRight,
//   Right, BottomRight); Top, Bottom and Center keep theirs. A frame later
//   each anchor is enabled so the kit places its object again.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Event.h"
#include "ui/ZuUIBaseLinks.h"

namespace pf::ui {
class Anchor;
}

class ZuNotchAnchor : public pf::ScriptBehaviour, public dw::IUINotch {
public:
    static constexpr float DISPLAY_NOTCH_MAX = 100.f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateAnchor() override;
    void SetDisplayNotch(float value);

    float p_notchValue() const { return _notchValue; }
    const std::vector<pf::Ref<pf::ui::Anchor>>& p_uiAnchorList() const { return _uiAnchorList; }

private:
    pf::Routine Place(pf::Ref<pf::ui::Anchor> anchor, float offset);

    float _notchValue = 0.f;
    std::vector<pf::Ref<pf::ui::Anchor>> _uiAnchorList;
    pf::EventToken token_;
    bool listening_ = false;
};
