/*
 * Carries one start-up step from show to hide. Execute shows the object and stores the screen, the
 * derived _Execute does the work, and End hands over to the next step through that stored screen.
 * Once the screen is gone, End only logs and hides, and SetStateUI does nothing.
 */
#include "startup/ZuUIS_StepBase.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "startup/ZuUIS_StartSceneUI.h"

void ZuUIS_StepBase::Awake() {
    ScriptBehaviour::Awake();
    _OnCreate();
    gameObject()->SetActive(false);
}

void ZuUIS_StepBase::Execute(ZuUIS_StartSceneUI* scene) {
    ZuLogger::Log("<========================= Execute Step " + gameObject()->Name());
    gameObject()->SetActive(true);
    // Stored before _Execute, because a step may call End from inside it and End reports through
    // _scene.
    _scene = scene;
    _Execute();
}

void ZuUIS_StepBase::End() {
    ZuLogger::Log("<========================= Success Step " + gameObject()->Name());
    // The report comes before the hide, so the next step is already running
    // when this one's object (and every routine on it) goes away.
    if (ZuUIS_StartSceneUI* scene = _scene.Get()) scene->NextStep(GetStepType());
    gameObject()->SetActive(false);
}

void ZuUIS_StepBase::SetStateUI(const std::string& lblState) {
    if (ZuUIS_StartSceneUI* scene = _scene.Get()) scene->ChangeStateUI(lblState);
}

void ZuUIS_StepBase::DelayCall(std::function<void()> action, float delay) {
    StartRoutine(DelayActionRoutine(std::move(action), delay));
}

pf::Routine ZuUIS_StepBase::DelayActionRoutine(std::function<void()> action, float delay) {
    // With a delay of 1 the three waits add up to at least 3 s, plus the time spent without focus.
    co_await pf::WaitForSeconds(delay);
    co_await pf::WaitForSeconds(delay);
    co_await pf::WaitUntil([] { return pf::Application::IsFocused(); });
    co_await pf::WaitForSeconds(delay);
    if (action) action();
}
