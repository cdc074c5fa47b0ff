#pragma once
// The one start-up place that calls every module's registration function in
// build order (each registers its component types, sets the roles it plays and
// fills the hooks of the modules below it, core/Hooks.h). Called once by the app
// after the engine exists and before the first scene loads; calling it again
// only refreshes the same registrations.
//
// It also configures the REST client from the options: the API root from the
// server address (with one trailing "/", so the server paths' leading "/" is
// dropped), the client version from the application's, and the default
// request headers.
//
// --- story engine start-up ---
// Last, it registers the app's built-in resources (content/Resources, once)
// and runs the story engine's application-load step, which the app's engine
// configuration keeps from starting the engine.
#include <string>

namespace app {

struct RegistrationOptions {
    // Our own debugging view (--log-stderr): the game log's kept lines are
    // also handed to the engine log. Off, no log text leaves the process.
    bool showGameLog = false;
    // The REST server's root address ("http://host:port"); empty leaves the
    // API root as it is.
    std::string apiRoot;
    // The content server's root, under which "{version}/Android/" holds the
    // bundle manifest, the bundle list and the bundles; empty leaves it as
    // it is.
    std::string contentRoot;
    // The desktop key layer drives the battle screen (--battle-keys).
    bool battleKeys = false;
};

void RegisterGameModules(const RegistrationOptions& options = {});


} // namespace app
