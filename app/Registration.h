#pragma once
// The one start-up place that registers every module's component types and
// wires the hooks the application core calls into the higher modules
// (core/app/SceneHooks.h). Called once by the app before the first scene
// loads; calling it again only refreshes the same registrations.
//
// It also configures the REST client: the API root from the server address
// (with one trailing "/", so the server paths' leading "/" is dropped), the
// client version from the application's, the default request headers and the
// reply-header check (currencies, the server clock).
#include <string>

namespace app {

struct RegistrationOptions {
    // Our own debugging view (--log-stderr): the game log's kept lines are
    // also handed to the engine log. Off, no log text leaves the process.
    bool showGameLog = false;
    // The REST server's root address ("http://host:port"); empty leaves the
    // API root as it is.
    std::string apiRoot;
};

void RegisterGameModules(const RegistrationOptions& options = {});

} // namespace app
