#pragma once
// The start scene's screen, in the least form the scene flow needs: it
// registers itself with the UI manager as p_startUI when created (its
// children "UIS_Loading", "UIS_MessageBox" and "UIS_FadeInOut" become the
// start scene's own overlays), asks the UI manager for the scene's UI when it
// starts, and GameStart restarts its step queue. The steps themselves (logo,
// version check, downloads, log-in) come with the start-up subsystem; until
// then the queue holds their names.
#include <deque>
#include <string>

#include "core/Hooks.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIS_StartSceneUI : public pf::ScriptBehaviour, public dw::IStartScreen {
public:
    void Awake() override;
    void Start() override;

    // Signed-in session: the shorter restore queue; otherwise the queue is
    // cleared and refilled with the full list from the logo step on. Then the
    // first step runs.
    void GameStart() override;
    // The steps take the back key when they come; until then the UI manager
    // offers to quit.
    bool OnBack() override { return false; }

    const std::deque<std::string>& p_stepQueue() const { return steps_; }
    const std::string& p_currentStep() const { return current_; }
    int p_gameStartCount() const { return gameStartCount_; }

private:
    void RunNextStep();
    std::deque<std::string> steps_;
    std::string current_;
    int gameStartCount_ = 0;
};
