/*
 * Keeps a single host object for routines in one static slot, which Singleton fills on demand and
 * OnDestroy empties, so a later call during play builds a new host.
 */
#include "story/engine/common/ApplicationBehaviour.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace Kestrova {

namespace {
pf::Ref<ApplicationBehaviour>& SingletonRef() {
    static pf::Ref<ApplicationBehaviour> singleton;
    return singleton;
}
} // namespace

ApplicationBehaviour* ApplicationBehaviour::Singleton() {
    pf::Ref<ApplicationBehaviour>& singleton = SingletonRef();
    // A host already being destroyed counts as absent, so callers never receive one about to
    // vanish.
    if (ApplicationBehaviour* host = singleton.Get(); host && !host->IsDying()) return host;
    if (!pf::Application::IsPlaying()) {
        ZuLogger::LogWarning("ApplicationBehaviour doesn't work at edit time.");
        return nullptr;
    }
    pf::SceneObject* object = pf::SceneObject::Create("ApplicationBehaviour");
    ApplicationBehaviour* host = object->AddComponent<ApplicationBehaviour>();
    singleton = host;
    pf::DontDestroyOnLoad(object);
    return host;
}

void ApplicationBehaviour::OnDestroy() {
    // Singleton may have stored a replacement while this host was dying; only the slot's own host
    // may clear it.
    if (SingletonRef().Raw() == this) SingletonRef().Reset();
}

} // namespace Kestrova
