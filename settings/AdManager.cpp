#include "settings/AdManager.h"

#include <optional>

#include "core/app/Roles.h"
#include "core/app/ZuGlobalObject.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/kits/Ads.h"
#include "platform/kits/Kits.h"
#include "settings/AdvertReward.h"

namespace {

constexpr float kLoadingCloseTime = 10.0f;

void ShowLoading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(show, kLoadingCloseTime);
}

} // namespace

// Hears the service's finish of the showing under way.
class AdManager::Listener final : public pf::kits::AdsListener {
public:
    void OnAdsReady(const std::string&) override {}
    void OnAdsStart(const std::string&) override {}
    void OnAdsError(const std::string& message) override { ZuLogger::LogWarning("[AdManager] " + message); }
    void OnAdsFinish(const std::string&, pf::kits::ShowResult result) override { finished = result; }

    std::optional<pf::kits::ShowResult> finished;
};

void AdManager::Init() {
    pf::kits::Ads& ads = pf::kits::Kits::Adverts();
    if (!ads.IsSupported() || ads.IsInitialized()) return;
    ads.Initialize(gameId, testMode);
}

void AdManager::Play() {
    if (playing_) return;
    ZuGlobalObject* host = ZuGlobalObject::EnsureHost();
    if (!host) return;
    playing_ = true;
    if (!host->StartRoutine(PlayRoutine(), PLAY_ROUTINE)) playing_ = false;
}

pf::Routine AdManager::PlayRoutine() {
    pf::kits::Ads& ads = pf::kits::Kits::Adverts();
    if (!listener_) listener_ = std::make_shared<Listener>();
    ads.AddListener(listener_);
    listener_->finished.reset();

    ShowLoading(true);
    Init();
    const auto ready = [&ads] { return ads.IsInitialized() && ads.IsReady(pf::kits::RewardedVideoZone); };
    float waited = 0.f;
    while (ads.IsSupported() && !ready() && waited < READY_TIMEOUT) {
        co_await pf::WaitForEndOfFrame{};
        waited += pf::Time::UnscaledDeltaTime();
    }
    ShowLoading(false);

    ZuSoundManager& sound = ZuSoundManager::Instance();
    sound.PauseBgm();
    sound.StopAllSound(false);
    if (ready()) {
        ads.Show(pf::kits::RewardedVideoZone);
        while (!listener_->finished) co_await pf::WaitForEndOfFrame{};
    } else {
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessageFromGameText(NOT_READY_KEY, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
    }
    sound.ResumeBgm();
    playing_ = false;
    if (listener_->finished == pf::kits::ShowResult::Finished) {
        if (auto* reward = dw::RoleOf<dw::AdvertReward>())
            reward->RecoverCharacter();
        else
            ZuLogger::LogError("[AdManager] the advert finished but nothing gives its reward");
    }
}
