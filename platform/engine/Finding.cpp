/*
 * Walks the object trees of the loaded scenes for a caller's visitor, and visits nothing when no
 * engine exists.
 */
#include "platform/engine/Finding.h"

#include "platform/engine/Engine.h"

namespace pf {

void VisitLoadedObjects(bool includeInactive, const std::function<bool(SceneObject*)>& visit) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    // Carries the visitor's stop out of the lambda, so the loops over roots and scenes end too.
    bool stopped = false;
    for (Scene* scene : engine->LoadedScenes()) {
        for (SceneObject* root : scene->GetRootGameObjects()) {
            root->VisitSubtree(includeInactive, [&](SceneObject* o) {
                if (!visit(o)) stopped = true;
                return !stopped;
            });
            if (stopped) return;
        }
    }
}

} // namespace pf
