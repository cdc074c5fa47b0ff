#pragma once
// The key controllers of the battle panels that the cursor walks: the
// crafting panel and its item search, the navigator's target list, the
// island map and the own character panel.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "settings/input/BaseKeyController.h"
#include "settings/input/CursorControllers.h"

namespace pf {
class Collider;
class SceneObject;
} // namespace pf

// The crafting panel's state: its item search page counts as its own state
// once it is shown (alpha 0.8 or more).
IngameState CraftingState();

class MakeItemStateKeyController : public BaseKeyController {
public:
    MakeItemStateKeyController();
    IngameState CheckState() override { return CraftingState(); }
    void EnterState() override;
    void ExitState() override;

private:
    std::unique_ptr<MakeItemCursorController> cursorController;
    pf::Ref<pf::Collider> makeBtn;
};

class ItemDicStateKeyController : public BaseKeyController {
public:
    ItemDicStateKeyController();
    IngameState CheckState() override { return CraftingState(); }
    void EnterState() override;
    void ExitState() override;

private:
    std::unique_ptr<ItemDicCursorController> cursorController;
};

class NavigatorStateKeyController : public BaseKeyController {
public:
    NavigatorStateKeyController();
    IngameState CheckState() override;
    void EnterState() override;
    void ExitState() override;

private:
    std::unique_ptr<NavigatorCursorController> cursorController;
};

// One push of the stick moves the cursor one area; the stick must come back
// to rest before the next. Cancel returns it to the player's own area.
class MiniMapStateKeyController : public BaseKeyController {
public:
    static constexpr float kStickDeadZone = 0.3f;

    MiniMapStateKeyController();
    IngameState CheckState() override;
    void EnterState() override;
    void ExitState() override;

    MiniMapCursorController& p_cursorController() { return *cursorController; }
    const std::string& p_currentFieldTag() const { return currentFieldTag; }

private:
    std::unique_ptr<MiniMapCursorController> cursorController;
    bool preAxiPressed = false;
    std::string currentFieldTag;
};

// After the give-up question has appeared, close answers it and give up
// gives up, until the panel is entered again.
class CharacterStateKeyController : public BaseKeyController {
public:
    enum class InnerState { CHARACTER = 0, GIVEUP_POPUP = 1 };

    CharacterStateKeyController();
    IngameState CheckState() override;
    void EnterState() override;
    void ExitState() override;

    InnerState p_state() const { return state; }
    CharacterCursorController& p_cursorController() { return *cursorController; }

private:
    std::unique_ptr<CharacterCursorController> cursorController;
    InnerState state = InnerState::CHARACTER;
};
