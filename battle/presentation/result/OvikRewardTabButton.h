#pragma once
// The result screen's tab that folds the booster detail table open and
// shut: selected, the table and its background scale open and the close
// icon shows; deselected, they scale shut and the open icon shows. A new tab
// starts shut with the open icon.
#include "platform/engine/Object.h"
#include "ui/studio/OvikTabButton.h"

namespace pf::ui {
class Sprite;
class TweenScale;
} // namespace pf::ui

class OvikRewardTabButton : public OvikTabButton {
public:
    // Finds the scale tweens "boosterTable" and "bg" under the button's
    // parent and the icons "detail_open_icon" and "detail_close_icon" under
    // the button; both icons hidden, both tweened objects at scale 1, then
    // deselected.
    void Init();
    void OnCreate() override;
    void SelectEvent() override;
    void DeselectEvent() override;
    // The open icon shown (true) or the close icon (false), never both.
    void SetIconActive(bool isOpen);

    pf::Ref<pf::ui::TweenScale> boosterTable;
    pf::Ref<pf::ui::TweenScale> backGround;
    pf::Ref<pf::ui::Sprite> detailOpenIcon;
    pf::Ref<pf::ui::Sprite> detailCloseIcon;
};
