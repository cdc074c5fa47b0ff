#include "net/http/HttpRequestUpdater.h"

#include "platform/engine/Engine.h"

namespace Tolvane::Http {

void HttpRequestUpdater::OnCreateSingleton() { pf::DontDestroyOnLoad(gameObject()); }

pf::RoutineHandle HttpRequestUpdater::UpdateState(const std::shared_ptr<HttpRequest>&, pf::Routine routine) {
    return StartRoutine(std::move(routine), "UpdateState");
}

} // namespace Tolvane::Http
