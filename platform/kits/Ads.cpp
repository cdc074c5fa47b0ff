/*
 * Delivers advert notices to weakly held listeners and answers a Show, either with an immediate
 * failure or along a scripted timeline. The scripted double moves on through callbacks delayed by
 * AfterFrames, and the flags they set decide how the next Show is answered.
 */
#include "platform/kits/Ads.h"

#include "platform/kits/KitSupport.h"

namespace pf::kits {

void Ads::Notify(const std::function<void(AdsListener&)>& notice) {
    // A listener may add another while being notified: walk a snapshot.
    auto snapshot = listeners_;
    // The locked pointer keeps a listener alive through its notice; expired entries are skipped
    // but stay in the list.
    for (const auto& weak : snapshot)
        if (auto listener = weak.lock()) notice(*listener);
}

void UnavailableAds::AddListener(std::shared_ptr<AdsListener> listener) {
    if (listener) listeners_.push_back(listener);
}

void UnavailableAds::Show(const std::string& placement) {
    std::string message = NotAvailableText("Video adverts");
    Notify([&](AdsListener& l) { l.OnAdsError(message); });
    Notify([&](AdsListener& l) { l.OnAdsFinish(placement, ShowResult::Failed); });
}

void ScriptedAds::Initialize(const std::string& id, bool test) {
    ++initializeCount;
    gameId = id;
    testMode = test;
    if (!supported || initialized_) return;
    AfterFrames(initDelayFrames, [this, alive = std::weak_ptr<int>(alive_)] {
        // Tested before any member is touched, as the captured this may be gone by now.
        if (alive.expired()) return;
        initialized_ = true;
        // This delay starts once initialised; with both delays 0, OnAdsReady arrives inside
        // Initialize.
        AfterFrames(readyDelayFrames, [this, alive] {
            if (alive.expired()) return;
            ready_ = true;
            Notify([](AdsListener& l) { l.OnAdsReady(RewardedVideoZone); });
        });
    });
}

void ScriptedAds::AddListener(std::shared_ptr<AdsListener> listener) {
    if (listener) listeners_.push_back(listener);
}

bool ScriptedAds::IsReady(const std::string& placement) const {
    return ready_ && (placement.empty() || placement == RewardedVideoZone);
}

void ScriptedAds::Show(const std::string& placement) {
    shown.push_back(placement);
    if (!IsReady(placement) || showing_) {
        Notify([](AdsListener& l) { l.OnAdsError("Placement is not ready"); });
        Notify([&](AdsListener& l) { l.OnAdsFinish(placement, ShowResult::Failed); });
        return;
    }
    showing_ = true;
    Notify([&](AdsListener& l) { l.OnAdsStart(placement); });
    AfterFrames(showDelayFrames, [this, alive = std::weak_ptr<int>(alive_), placement, result = showResult] {
        if (alive.expired()) return;
        // Cleared before the notice, so a listener can call Show again from OnAdsFinish.
        showing_ = false;
        Notify([&](AdsListener& l) { l.OnAdsFinish(placement, result); });
    });
}

} // namespace pf::kits
