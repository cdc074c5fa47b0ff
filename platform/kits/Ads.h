#pragma once
// The video-advertising service behind the rewarded revive.
//
// The default is not supported here: not initialised, never ready, and a
// Show answers every listener with an error notice and then a Failed
// finish, so a caller waiting for the end of a showing is never left
// waiting. Listener notices come on the main thread, like the real
// service's.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pf::kits {

inline constexpr const char* RewardedVideoZone = "rewardedVideoZone";

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void OnAdsReady(const std::string& placement) = 0;
    virtual void OnAdsStart(const std::string& placement) = 0;
    virtual void OnAdsError(const std::string& message) = 0;
    virtual void OnAdsFinish(const std::string& placement, ShowResult result) = 0;
};

class Ads {
public:
    virtual ~Ads() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    // Listeners are held weakly: one that is gone is skipped.
    virtual void AddListener(std::shared_ptr<AdsListener> listener) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    // An empty placement shows the service's default advert.
    virtual void Show(const std::string& placement = {}) = 0;

protected:
    void Notify(const std::function<void(AdsListener&)>& notice);
    std::vector<std::weak_ptr<AdsListener>> listeners_;
};

class UnavailableAds : public Ads {
public:
    void Initialize(const std::string&, bool) override {}
    bool IsSupported() const override { return false; }
    bool IsInitialized() const override { return false; }
    void AddListener(std::shared_ptr<AdsListener> listener) override;
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string& placement = {}) override;
};

// A double: initialises after `initDelayFrames`, becomes ready (with a
// ready notice) `readyDelayFrames` after that, and answers a Show with a
// start notice at once and the scripted finish `showDelayFrames` later.
// Showing while not ready is an error notice and a Failed finish.
class ScriptedAds final : public Ads {
public:
    bool supported = true;
    int initDelayFrames = 0;
    int readyDelayFrames = 0;
    int showDelayFrames = 0;
    ShowResult showResult = ShowResult::Finished;
    std::string gameId;
    bool testMode = false;
    int initializeCount = 0;
    std::vector<std::string> shown;  // placements, in order

    void Initialize(const std::string& id, bool test) override;
    bool IsSupported() const override { return supported; }
    bool IsInitialized() const override { return initialized_; }
    void AddListener(std::shared_ptr<AdsListener> listener) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement = {}) override;

private:
    bool initialized_ = false;
    bool ready_ = false;
    bool showing_ = false;
    // Pending answers check this, so a double dropped early is not touched.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace pf::kits
