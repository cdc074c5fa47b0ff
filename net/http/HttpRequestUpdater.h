#pragma once
// The persistent component on which every HTTP request runs its per-frame
// routine. Its object survives scene changes.
#include <memory>

#include "core/app/SingletonComponent.h"
#include "platform/engine/Routine.h"

namespace Tolvane::Http {

class HttpRequest;

class HttpRequestUpdater : public SingletonComponent<HttpRequestUpdater> {
public:
    HttpRequestUpdater() = default;
    HttpRequestUpdater(const HttpRequestUpdater& other) : SingletonComponent<HttpRequestUpdater>(other) {}

    // Starts the routine on this component.
    pf::RoutineHandle UpdateState(const std::shared_ptr<HttpRequest>& request, pf::Routine routine);

protected:
    void OnCreateSingleton() override;
};

} // namespace Tolvane::Http
