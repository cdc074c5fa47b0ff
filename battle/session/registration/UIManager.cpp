#include <functional>
#include <string>
#include <utility>

#include "battle/connection/client/IngameClientHooks.h"
#include "battle/connection/client/IngameConnectionWatchHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/session/IngameMapPlace.h"
#include "battle/session/IngameReconnectUIControl.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/panels/IngameLoading.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

// The battle UI manager's overlays as the connection watch, the facade and
// the main HUD reach them; each does nothing while no battle scene runs.
void RegisterUIManager() {
    pf::TypeRegistry::Register<IngameReconnectUIControl, pf::ScriptBehaviour>("IngameReconnectUIControl");
    pf::TypeRegistry::Register<IngameMapPlace, pf::ScriptBehaviour>("IngameMapPlace");
    RegisterIngamePanel<IngameLoading>("IngameLoading");
    pf::RegisterTemplate("UI/IngameLoading", &IngameLoading::BuildTemplate, pf::TemplateRoot::UI);

    dw::IngameClientHooks::Get().battleLoading = [](bool open) {
        IngameUIManager* manager = IngameUIManager::Instance();
        if (!manager) return;
        if (open) manager->OpenLoading();
        else manager->CloseLoading();
    };

    auto& watch = dw::IngameConnectionWatchHooks::Get();
    watch.battleBadConnection = [](bool show) {
        IngameUIManager* manager = IngameUIManager::Instance();
        if (!manager) return;
        if (show) manager->ShowWifiQualityUI();
        else manager->HideWifiQualityUI();
    };
    watch.battleReconnectUI = [](bool show, int seconds) {
        IngameUIManager* manager = IngameUIManager::Instance();
        if (!manager) return;
        if (show) manager->ShowReconnectUI(static_cast<float>(seconds));
        else manager->HideReconnectUI();
    };

    // The team receiver's revival shows the gauge through the manager.
    dw::IngameSocketHooks::Get().uiManagerShwoReviveGage = [](float duration, const std::string& text,
                                                              std::function<void()> onFull) {
        if (IngameUIManager* manager = IngameUIManager::Instance())
            manager->ShwoReviveGage(duration, text, std::move(onFull));
    };
    dw::IngameSocketHooks::Get().uiManagerCloseCharInfo = [] {
        if (IngameUIManager* manager = IngameUIManager::Instance()) manager->CloseCharInfo();
    };
}
