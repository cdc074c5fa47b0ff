#pragma once
// The key controllers of the battle panels that need no more than a few
// handlers each: rest, remembered boxes, corpse, survivor list, chat,
// supply, starting set, casting bar, passcode choice, the end screens and
// the result.
#include <memory>

#include "platform/engine/Object.h"
#include "settings/input/BaseKeyController.h"
#include "settings/input/CursorControllers.h"

namespace pf {
class Collider;
class SceneObject;
namespace ui {
class Panel;
class ProgressBar;
class ScrollView;
} // namespace ui
} // namespace pf

// Its handlers are registered on every entry (the rest panel is built late).
class RestStateKeyController : public BaseKeyController {
public:
    IngameState CheckState() override;
    void EnterState() override;
};

class RememberStateKeyController : public BaseKeyController {
public:
    RememberStateKeyController();
    IngameState CheckState() override;
    void EnterState() override;
    void ExitState() override;

private:
    std::unique_ptr<RememberCursorController> cursorController;
    pf::Ref<pf::Collider> box[4];
};

// The select key taps the slot under the cursor on press and takes the
// selected item on release.
class CorpseStateKeyController : public BaseKeyController {
public:
    CorpseStateKeyController();
    IngameState CheckState() override;
    void EnterState() override;
    void ExitState() override;

private:
    std::unique_ptr<CorpseCursorController> cursorController;
};

// Its close key lets later handlers run.
class AliveListStateKeyController : public BaseKeyController {
public:
    AliveListStateKeyController();
    IngameState CheckState() override;

private:
    pf::Ref<pf::ui::ScrollView> scrollView;
    float scrollSpeed = 1.0f;
};

class ChatStateKeyController : public BaseKeyController {
public:
    IngameState CheckState() override;
};

class SupplyStateKeyController : public BaseKeyController {
public:
    IngameState CheckState() override;
};

class StartingSetStateKeyController : public BaseKeyController {
public:
    IngameState CheckState() override;
};

class CastingStateKeyController : public BaseKeyController {
public:
    CastingStateKeyController();
    IngameState CheckState() override;
};

// In passcode mode with the choice closed the match is over: GAME_OVER.
class HackingStateKeyController : public BaseKeyController {
public:
    HackingStateKeyController();
    IngameState CheckState() override;
};

// The end screens: the hint of the screen shown, then the result.
class GameOverStateKeyController : public BaseKeyController {
public:
    GameOverStateKeyController();
    IngameState CheckState() override;

private:
    pf::Ref<pf::SceneObject> buttonWin, buttonLose;
};

class ResultStateKeyController : public BaseKeyController {
public:
    enum class InnerState { RESULT = 0, EXIT = 1 };
    static constexpr int limitScrollCount = 5;

    ResultStateKeyController();
    IngameState CheckState() override;

    InnerState p_state() const { return state; }

private:
    pf::Ref<pf::ui::ProgressBar> scrollBar;
    pf::Ref<pf::SceneObject> resultButton;
    float scrollSpeed = 1.0f;
    InnerState state = InnerState::RESULT;
};
