#pragma once
// A tab that plays its own tweens (those on its object before the press
// tweens were added) forward when selected and backward when deselected.
#include <vector>

#include "ui/studio/OvikTabButton.h"

namespace pf::ui {
class Tweener;
}

class OvikToggleButton : public OvikTabButton {
public:
    void OnCreate() override;
    void SelectEvent() override;
    void DeselectEvent() override;
    // Collects every kit tween on the object itself.
    void Init();

    std::vector<pf::Ref<pf::ui::Tweener>> tweeners;
};
