/*
 * Finds the connection indicators under the spectator scene's root once, at creation, and switches
 * them on and off on request. BuildTemplate lays the parts down and adds the component; _OnCreate
 * then keeps references that the show and hide calls check each time. The loading calls go to the
 * separate IngameLoading instance.
 */
#include "features/spectator/core/SpectatorUIManager.h"

#include "battle/session/IngameReconnectUIControl.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/panels/IngameLoading.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIG_Door.h"

namespace {
// Each text serves both the show and the hide call of its part, so the log tells which part is
// missing but not which call asked for it.
constexpr const char* kSpectatorUIReconnectMissing = "[IngameUIManager] Failed to get ingameReconnectUIControl";
constexpr const char* kSpectatorUIWifiMissing = "[IngameUIManager] Failed to get ingameWifiQualityCheck";
} // namespace

void SpectatorUIManager::BuildTemplate(pf::SceneObject& root) {
    IngameUIManager::BuildConnectionIndicators(root);
    root.AddComponent<SpectatorUIManager>();
}

void SpectatorUIManager::_OnCreate() {
    ingameReconnectUIControl_ =
        pf::Ref<IngameReconnectUIControl>(gameObject()->GetComponentInChildren<IngameReconnectUIControl>(true));
    // A label that is already bound is kept; otherwise it is looked up by name among the control's
    // children, and if none is found it stays unset without a log line.
    if (auto* control = ingameReconnectUIControl_.Get(); control && !control->progressTimeLabel)
        if (pf::Transform* at = control->gameObject()->transform()->Find("ProgressTime"))
            control->progressTimeLabel = pf::Ref<pf::ui::Label>(at->gameObject()->GetComponent<pf::ui::Label>());
    if (pf::Transform* at = gameObject()->transform()->Find("IngameWifiQualityCheck"))
        ingameWifiQualityCheck_ = pf::Ref<pf::SceneObject>(at->gameObject());

    if (auto* door = ZuUIManager::Instance().p_door<ZuUIG_Door>()) door->Close();
}

void SpectatorUIManager::ShowReconnectUI(int startTime) {
    IngameReconnectUIControl* control = ingameReconnectUIControl_.Get();
    if (!control) {
        ZuLogger::LogError(kSpectatorUIReconnectMissing);
        return;
    }
    // Written before the control is activated, so it does not come up with the seconds of an
    // earlier count-down.
    control->progressTime = static_cast<float>(startTime);
    control->gameObject()->SetActive(true);
}

void SpectatorUIManager::HideReconnectUI() {
    IngameReconnectUIControl* control = ingameReconnectUIControl_.Get();
    if (!control) {
        ZuLogger::LogError(kSpectatorUIReconnectMissing);
        return;
    }
    control->gameObject()->SetActive(false);
}

void SpectatorUIManager::ShowWifiQualityUI() {
    // The sign is looked up only in _OnCreate, so one that was absent then stays missing for this
    // manager.
    if (!ingameWifiQualityCheck_) {
        ZuLogger::LogError(kSpectatorUIWifiMissing);
        return;
    }
    ingameWifiQualityCheck_->SetActive(true);
}

void SpectatorUIManager::HideWifiQualityUI() {
    if (!ingameWifiQualityCheck_) {
        ZuLogger::LogError(kSpectatorUIWifiMissing);
        return;
    }
    ingameWifiQualityCheck_->SetActive(false);
}

void SpectatorUIManager::OpenLoading() {
    // Without a loading overlay the call does nothing and, unlike the calls above, logs nothing.
    if (IngameLoading* loading = IngameLoading::inst()) loading->open();
}

void SpectatorUIManager::CloseLoading() {
    if (IngameLoading* loading = IngameLoading::inst()) loading->close();
}
