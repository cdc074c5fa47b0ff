#pragma once
// The base of every start-up step: a component on a named child of the start
// screen ("Step_Logo", "Step_VersionCheck", ...), which the screen finds by
// that name when it builds its queue (ZuUIS_StartSceneUI::FindStep).
//
// - When created the step runs _OnCreate and hides its object: a step's
//   object is visible only from Execute to End.
// - Execute(scene) logs, shows the object, remembers the screen and runs
//   _Execute.
// - End() logs, reports GetStepType() to the screen's NextStep (so the next
//   step is already executing), then hides the object, which stops every
//   routine the step runs. A concrete step calls End exactly once per
//   execution.
// - DelayCall(action, delay) runs DelayActionRoutine on the step's object:
//   the retry of a failed request waits delay three times and never finishes
//   while the application has no focus.
//
// Derived steps override GetStepType and _Execute (and _OnBack where the
// step takes the back key).
#include <functional>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "startup/E_STEP_TYPE.h"

class ZuUIS_StartSceneUI;

class ZuUIS_StepBase : public pf::ScriptBehaviour {
public:
    void Awake() override;

    void Execute(ZuUIS_StartSceneUI* scene);
    void End();
    // The start screen's state label.
    void SetStateUI(const std::string& lblState);
    void DelayCall(std::function<void()> action, float delay);
    // Waits delay, delay again, until the application has focus, delay a
    // third time, then runs the action.
    static pf::Routine DelayActionRoutine(std::function<void()> action, float delay);

    // The back key while this step runs; false: not taken.
    virtual bool _OnBack() { return false; }
    virtual E_STEP_TYPE GetStepType() const { return E_STEP_TYPE::None; }

    // The screen that executes the step; none before the first Execute or
    // once the screen is gone.
    ZuUIS_StartSceneUI* p_scene() const { return _scene.Get(); }

protected:
    virtual void _OnCreate() {}
    virtual void _Execute() {}

    pf::Ref<ZuUIS_StartSceneUI> _scene;
};
