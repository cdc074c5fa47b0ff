#include "startup/ZuStartSceneObject.h"

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/CoreTutorial.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuResourceManager.h"

void ZuStartSceneObject::Awake() {
    ScriptBehaviour::Awake();
    pf::Cursor::SetLockState(pf::CursorLockMode::Confined);
    if (ZuNetworkManager::Instance().isSigninSession) return;

    pf::Screen::SetOrientation(pf::ScreenOrientation::AutoRotation);
    pf::Screen::SetAutorotateToLandscapeLeft(true);
    pf::Screen::SetAutorotateToLandscapeRight(true);
    pf::Screen::SetAutorotateToPortrait(false);
    pf::Screen::SetAutorotateToPortraitUpsideDown(false);
    pf::Application::SetRunInBackground(true);
    pf::Application::SetTargetFrameRate(60);
    pf::Screen::SetSleepTimeout(pf::SleepTimeout::NeverSleep);
    // Decided: nothing is prepared for the Arabic or Thai cultures. Dates
    // here are the epoch converter's Gregorian values and no formatting
    // reads a culture's calendar, so there is no first-use cost to take
    // before the first date.

    ZuUIManager::Instance().Initialize();
    ZuResourceManager::Instance().Init();
    ZuDownloadManager::Create();
    if (auto* tutorial = dw::RoleOf<dw::CoreTutorial>()) tutorial->ResetForStartScene();
}

void ZuStartSceneObject::OnApplicationQuit() {
    ZuGameManager& game = ZuGameManager::Instance();
    ZuLogger::Log(std::string("[ZuStartSceneObject.OnApplicationQuit] requestOpencommunity = ") +
                  (game.requestOpencommunity ? "True" : "False"));
    if (game.requestOpencommunity) game.GoToCafe();
}
