#pragma once
// The keys of the plain battle screen: search, the inventory ring, and the
// buttons that open the battle panels or use the field skills. It is also
// the judge of every state from which panel is open.
//
// The rest, map, stance, potential and field-skill keys exist only when the
// screen has their button; a key whose button is disabled ends the pass
// without acting.
#include <memory>

#include "platform/engine/Object.h"
#include "settings/input/BaseKeyController.h"
#include "settings/input/CursorControllers.h"

namespace pf {
class Collider;
}

class IdleStateKeyController : public BaseKeyController {
public:
    IdleStateKeyController();

    IngameState CheckState() override;
    void ExitState() override;

    // Takes the cursor off the inventory before a panel opens.
    void ResetCursor();

    IdleCursorController& p_cursorController() { return *cursorController; }
    bool p_IsUsedPotential() const { return IsUsedPotential; }

private:
    std::unique_ptr<IdleCursorController> cursorController;
    bool IsUsedPotential = false;
    pf::Ref<pf::Collider> rest, map, stance, potential, fieldSkill;
};
