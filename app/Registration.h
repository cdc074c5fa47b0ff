#pragma once
// The one start-up place that registers every module's component types and
// wires the hooks the application core calls into the higher modules
// (core/app/SceneHooks.h). Called once by the app before the first scene
// loads; calling it again only refreshes the same registrations.
namespace app {

struct RegistrationOptions {
    // Our own debugging view (--log-stderr): the game log's kept lines are
    // also handed to the engine log. Off, no log text leaves the process.
    bool showGameLog = false;
};

void RegisterGameModules(const RegistrationOptions& options = {});

} // namespace app
