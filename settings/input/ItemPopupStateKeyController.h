#pragma once
// The keys of the item popup: take, use, craft, drop, share and close, by
// the popup's kind. With several found items the use key takes the focused
// one on release; its press only ends the pass.
#include <memory>

#include "battle/connection/records/ItemPopupStatus.h"
#include "platform/engine/Object.h"
#include "settings/input/BaseKeyController.h"
#include "settings/input/CursorControllers.h"

namespace pf {
class Collider;
}

class ItemPopupStateKeyController : public BaseKeyController {
public:
    ItemPopupStateKeyController();

    IngameState CheckState() override;
    void EnterState() override;
    void ExitState() override;

    PopupType p_popupType() const { return popupType; }
    ItemPopupCursorController& p_cursorController() { return *cursorController; }

private:
    std::unique_ptr<ItemPopupCursorController> cursorController;
    PopupType popupType = PopupType::NONE;
    pf::Ref<pf::Collider> useCollider;
};
