#pragma once
// The keys of a fight: attack, run away and the combat skill. For 0.12 s
// after the fight's screen comes up no key acts, so a key held from the
// field does not fire the first attack by itself.
#include <memory>

#include "platform/engine/Object.h"
#include "settings/input/BaseKeyController.h"
#include "settings/input/CursorControllers.h"

namespace pf {
class Collider;
class SceneObject;
} // namespace pf

class BattleStateKeyController : public BaseKeyController {
public:
    static constexpr float kEnterGate = 0.12f;

    BattleStateKeyController();

    IngameState CheckState() override;
    void EnterState() override;

    float p_enterTime() const { return enterTime; }

private:
    std::unique_ptr<BattleCursorContorller> cursorController;
    pf::Ref<pf::SceneObject> combatCommand;
    pf::Ref<pf::Collider> combatSkillCol;
    float enterTime = 0.0f;
};
