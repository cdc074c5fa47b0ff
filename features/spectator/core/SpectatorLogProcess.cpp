#include "features/spectator/core/SpectatorLogProcess.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

void SpectatorLogProcess::Destroy() {
    if (SpectatorLogProcess* process = Current()) pf::Destroy(process->gameObject());
}

void SpectatorLogProcess::StartProgress(std::function<void()> callback) {
    callback_ = std::move(callback);
    isStart_ = true;
}

void SpectatorLogProcess::OnCreateSingleton() {
    if (pf::SceneObject* object = gameObject()) pf::DontDestroyOnLoad(object);
}
