#pragma once
// Blocks and releases the UI input around the lobby's opening animation.
// The finish callbacks are shared by every instance (one list for the
// program, empty until first used); the finish sets finishCalled for good.
// When created it starts the safety routine "KeyBlockSafety": after 4 s of
// game time, input comes back on when the finish was already called.
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/EventDelegate.h"

class Lobby_Animation_Manager : public pf::ScriptBehaviour {
public:
    static constexpr float SafetySeconds = 4.0f;

    static std::vector<pf::ui::EventDelegate>& onFinish();
    static void ResetForTests() { onFinish().clear(); }

    // Mouse and touch input of the first UI camera (nothing without one).
    static void EnableInput(bool enable);
    // Input on, the finish callbacks in order, finishCalled set.
    void OnFinishLobbyAnimation();
    bool p_finishCalled() const { return finishCalled; }

    // Started by name through the class's method table.
    pf::Routine KeyBlockSafety();

    void Awake() override;

private:
    bool finishCalled = false;
};
