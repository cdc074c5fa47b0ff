/*
 * Finds the opening once, on waking, and passes two animation events on to it: NextStep becomes
 * NextScene and EndOpening becomes EndStoryScene.
 */
#include "tutorial/prologue/ZuOpeningSceneEvent.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "tutorial/ZuTutorialOpening.h"

void ZuOpeningSceneEvent::Awake() {
    // Only the direct parent is searched; placed any deeper, the relay logs the warning and both
    // events do nothing.
    pf::SceneObject* parent = gameObject()->Parent();
    _tutorialOpening = parent ? parent->GetComponent<ZuTutorialOpening>() : nullptr;
    if (!_tutorialOpening)
        ZuLogger::LogWarning("[ZuOpeningSceneEvent] no opening on the parent of " + gameObject()->Name() +
                             "; its scene events go nowhere");
}

void ZuOpeningSceneEvent::NextStep(int targetScene) {
    if (ZuTutorialOpening* opening = _tutorialOpening.Get()) opening->NextScene(targetScene);
}

void ZuOpeningSceneEvent::EndOpening() {
    if (ZuTutorialOpening* opening = _tutorialOpening.Get()) opening->EndStoryScene();
}

void RegisterOpeningSceneEvent() {
    // Events find these methods by the strings given here.
    pf::TypeRegistry::Register<ZuOpeningSceneEvent, pf::ScriptBehaviour>("ZuOpeningSceneEvent")
        .Method("NextStep", &ZuOpeningSceneEvent::NextStep)
        .Method("EndOpening", &ZuOpeningSceneEvent::EndOpening);
}
