#include "app/Registration.h"

#include "battle/connection/BattleConnectionRegistration.h"
#include "battle/session/BattleSessionRegistration.h"
#include "core/app/CoreRegistration.h"
#include "core/log/ZuFirebase.h"
#include "data/DataRegistration.h"
#include "net/NetRegistration.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiRequestHandler.h"
#include "platform/engine/Application.h"
#include "startup/StartupRegistration.h"
#include "tutorial/TutorialRegistration.h"
#include "ui/UiRegistration.h"

namespace app {

namespace {

void ConfigureRestClient(const std::string& serverRoot) {
    if (!serverRoot.empty()) {
        std::string root = serverRoot;
        while (!root.empty() && root.back() == '/') root.pop_back();
        ApiConstants::apiRoot = root + "/";
    }
    if (ApiConstants::AppClientVersion.empty()) ApiConstants::AppClientVersion = pf::Application::Version();
    // After the root: the session header is bound to the REST server's host.
    ApiRequestHandler::Init();
}

} // namespace

void RegisterGameModules(const RegistrationOptions& options) {
    // In the modules' build order: each fills hooks of the modules below it.
    RegisterCore();
    RegisterNet();
    RegisterData();
    RegisterUi();
    RegisterStartup();
    RegisterBattleConnection();
    RegisterBattleSession();
    RegisterTutorial();
    ConfigureRestClient(options.apiRoot);
    ZuFirebase::SetEngineLogMirror(options.showGameLog);
}

} // namespace app
