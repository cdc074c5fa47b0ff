#pragma once
// The stage the settings popups' tests share: an empty scene, the UI and
// settings screens registered and made from their templates, and a recording
// message box and loading overlay as the UI manager's global screens.
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "settings/SettingsRegistration.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LoadingStandIn.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/UiRegistration.h"

namespace settingstest {

struct Overlays {
    dwtest::RecordingMessageBox* box = nullptr;
    dwtest::LoadingStandIn* loading = nullptr;
};

inline Overlays StartSettingsStage() {
    dwtest::StartInEmptyScene();
    RegisterUi();
    RegisterSettings();
    dwtest::InstantiateScreensFromRegisteredTemplates();
    pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
    Overlays overlays{global->AddComponent<dwtest::RecordingMessageBox>(),
                      global->AddComponent<dwtest::LoadingStandIn>()};
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, overlays.box);
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, overlays.loading);
    // The empty scene counts as the start scene, whose own overlays answer.
    ZuUIManager::Instance().set_p_s_messageBox(overlays.box);
    ZuUIManager::Instance().set_p_s_loading(overlays.loading);
    return overlays;
}

} // namespace settingstest
