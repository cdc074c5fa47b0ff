/*
 * Keeps the client's view of the pass episodes, sends the requests that change it and turns pass
 * rewards into display data. Caches hold the progress records, the claims, the episode list and
 * the ticket prices, next to a separate copy of the active progress. Change requests go through
 * SendChange, which refuses a second one under the same key; their apply steps write the caches,
 * call the caller back and, for payments and claims, raise OnRefreshScene afterwards. Navigation
 * and purchase read the records to choose a screen, popup or message. The reward helpers at the
 * end merge, sort and pick icons without touching the caches.
 */
#include "features/shop/ZuZovuzaPassManager.h"

#include <algorithm>
#include <any>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/PurchaseMethod.h"
#include "data/records/ZuEnum.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/pass/PassQuestPage.h"
#include "lobby/LobbyHooks.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/EndpointApi.h"
#include "net/api/NetShopState.h"
#include "net/api/RequestDelegate.h"
#include "net/api/ZovuzaPassApi.h"
#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "platform/lib/Format.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZovuzaPassProgress;
using Duskwarden::Model::ZovuzaPassReward;
using Status = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

constexpr const char* TAG_PROGRESS = "[ZuZovuzaPassManager.RequestZovuzaPassProgress] ";
constexpr const char* TAG_EPISODE = "[ZuZovuzaPassManager.RequestZovuzaPassEpisode] ";
constexpr const char* TAG_OPEN = "[ZuZovuzaPassManager.RequestOpenEpisode] ";
constexpr const char* TAG_STATUS = "[ZuZovuzaPassManager.RequestUpdatreEpisodeStatus] ";
constexpr const char* TAG_PAID = "[ZuZovuzaPassManager.RequestPaidEpisode] ";
constexpr const char* TAG_POINT = "[ZuZovuzaPassManager.RequestPaidPointStep] ";
constexpr const char* TAG_REWARD = "[ZuZovuzaPassManager.RequestReward] ";
constexpr const char* TAG_REWARD_ALL = "[ZuZovuzaPassManager.RequestRewardAvailable] ";

// Records, requests and the refresh event carry statuses as plain integers; this keeps the cast in
// one place.
std::int32_t PassCode(Status status) { return static_cast<std::int32_t>(status); }

// Takes the request's own error if there is one, else builds an exception error from the given
// text. A reply that arrived without its record therefore still gives the caller something to
// read.
RequestDelegateError PassFailure(const std::optional<RequestDelegateError>& error, const char* missing) {
    return error.value_or(RequestDelegateError(RequestDelegateError::Type::exception, missing));
}

// Does nothing outside the lobby scene, and nothing when the overlay or its bar is absent, so the
// payment handlers can call it without checking where the player is.
void PassRefreshCounters() {
    if (!ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) return;
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->GoodsListRefresh();
}

// Both claim paths call this before they store the claims, since a claim can hand out goods the
// local inventory does not hold yet.
void PassForceInventoryRefresh() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (player && player->p_invenManager) player->p_invenManager->set_p_isInstantForceRefresh(true);
}

dw::IMessageBox* PassBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

const ZovuzaPassDB* PassTable() { return GameDB::zovuzaPass(); }

// The position of a sub type in its kind's order; one outside the order is
// -1, so it comes before every listed one.
template <std::size_t N>
int PassOrderOf(const std::string& subType, const char* const (&order)[N]) {
    // With ASSET_ORDER, "GEM" gives 0, "GOLD" gives 2 and a name that is not listed gives -1.
    for (std::size_t i = 0; i < N; ++i)
        if (subType == order[i]) return static_cast<int>(i);
    return -1;
}
// The position in these arrays is the sort rank, so reordering them reorders the reward list.
// Ranks differ by kind: GOLD is 2 among the assets but 0 among the boosters.
constexpr const char* const ASSET_ORDER[] = {"GEM", "EXPERIMENT_MEMORY", "GOLD", "VORNPOINT"};
constexpr const char* const SUPPLY_BOX_ORDER[] = {"OFFENSIVE_BOX", "DEFENSIVE_BOX", "ICE_BOX"};
constexpr const char* const BOOSTER_ORDER[] = {"GOLD", "VORNPOINT", "CHARACTER_EXP"};

// A potential skill orders by the specialty its skill row names; a sub type
// without a row (logged by the table) comes first.
std::int64_t PassSpecialty(const Goods& goods) {
    const ProductDB* products = GameDB::product();
    const auto* row = products ? products->FindPotentialSkillData(goods.subType()) : nullptr;
    // The smallest 64-bit value serves as the key both for a missing row and for a product table
    // that is not loaded.
    return row ? row->characterSpecialty : std::numeric_limits<std::int64_t>::min();
}

} // namespace

namespace {
// Frees a request's key when the last copy of its reply handler goes, that
// is when the request has ended, whether or not it called back.
struct PassKeyRelease {
    // The set is held weakly, so a handler that outlives it finds the lock empty and erases
    // nothing.
    PassKeyRelease(std::weak_ptr<std::set<std::string>> keys_, std::string key_)
        : keys(std::move(keys_)), key(std::move(key_)) {}
    // Not copyable, as the destructor of a copy would free the key while the request is still
    // running. Copies of a handler share one instance through a shared_ptr instead.
    PassKeyRelease(const PassKeyRelease&) = delete;
    PassKeyRelease& operator=(const PassKeyRelease&) = delete;
    ~PassKeyRelease() {
        if (auto held = keys.lock()) held->erase(key);
    }
    std::weak_ptr<std::set<std::string>> keys;
    std::string key;
};
} // namespace

// Inserting tests and reserves the key in one step: second is false when the key was already
// there. SendChange then returns without running the caller's callback, so a refused repeat shows
// up in the log alone.
bool ZuZovuzaPassManager::BeginOnce(const std::string& key, const char* tag) {
    if (!inFlight_->insert(key).second) {
        ZuLogger::LogWarning(std::string(tag) + "already waiting for a reply: " + key);
        return false;
    }
    return true;
}

// Under the loading overlay; a failure, or a reply without the record it
// promises, logs the tag and calls back with none and the error.
template <class Result, class MakeRequest, class Callback, class Apply>
void ZuZovuzaPassManager::SendChange(std::string key, const char* tag, MakeRequest makeRequest,
                                     bool (*usable)(const Result&), const char* missing, Callback callback,
                                     Apply apply) {
    // The common path of the change requests: makeRequest builds the message, usable tests that
    // the reply carries its record, and apply writes the caches and calls back. The message is
    // built after this check, so a refused repeat builds nothing. It is also built before
    // SendChange returns, which is what lets the callers capture their locals by reference in
    // makeRequest.
    if (!BeginOnce(key, tag)) return;
    auto release = std::make_shared<PassKeyRelease>(inFlight_, key);
    dw::endpoint::ShowLoading();
    RequestDelegate::request<Result>(
        makeRequest(), [release, tag, usable, missing, callback = std::move(callback), apply = std::move(apply)](
                                std::optional<RequestDelegateError> error, std::optional<Result> result) {
            // Pairs with ShowLoading above and comes before either outcome, so the overlay is down
            // when the callback runs.
            dw::endpoint::HideLoading();
            ZuZovuzaPassManager& self = Instance();
            // Free before calling back: a callback may ask again at once.
            if (auto held = release->keys.lock()) held->erase(release->key);
            // The order matters: usable dereferences the result, so it is asked last, once the
            // result is known to exist.
            if (error || !result || !usable(*result)) {
                const RequestDelegateError failed = PassFailure(error, missing);
                ZuLogger::LogError(tag + failed.message);
                // The error is a local of this handler, so the pointer is good during the call and
                // has to be copied to be kept.
                if (callback) callback(nullptr, &failed);
                return;
            }
            apply(self, *result, callback);
        });
}

namespace {
// Guards the apply steps, which dereference this record without testing it again.
bool HasProgress(const ZovuzaPassApi::ProgressResult& result) { return result.zovuzaPassProgress.has_value(); }
bool HasReward(const ZovuzaPassApi::RewardResult& result) { return result.zovuzaPassReward.has_value(); }
// The claim-all reply needs no such guard: its reward list is walked as it comes, and an empty one
// is a valid outcome.
bool AnyReply(const ZovuzaPassApi::getProgressResult&) { return true; }
} // namespace

// ---- requests ----

void ZuZovuzaPassManager::RequestZovuzaPassProgress(ProgressCallback callback, bool force) {
    // One cached record is enough to answer without the server, including one stored by a single
    // episode's request. force asks for the list regardless.
    if (!force && !progressByEpisode_.empty()) {
        // The callback takes a pointer to a vector while the cache is keyed by episode, hence the
        // local copy. The pointer ends with the call.
        const std::vector<ZovuzaPassProgress> all = GetAllProgress();
        if (callback) callback(&all, nullptr);
        return;
    }
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("ZuZovuzaPassManager.RequestZovuzaPassProgress");
    if (!own) {
        // Without an own user number both arguments are null: there is no list, but no error to
        // show either. Callers have to test the list, not the error.
        if (callback) callback(nullptr, nullptr);
        return;
    }
    dw::endpoint::ShowLoading();
    RequestDelegate::request<ZovuzaPassApi::ProgressListResult>(
        ZovuzaPassApi::getProgressList(*own),
        [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                         std::optional<ZovuzaPassApi::ProgressListResult> result) {
            dw::endpoint::HideLoading();
            if (error || !result) {
                const RequestDelegateError failed = PassFailure(error, "no progress in the reply");
                ZuLogger::LogError(TAG_PROGRESS + failed.message);
                if (callback) callback(nullptr, &failed);
                return;
            }
            ZuZovuzaPassManager& self = Instance();
            // Merges into the cache instead of replacing it: a record whose episode is absent from
            // the reply stays, and the active progress is not changed here.
            for (const ZovuzaPassProgress& progress : result->progressList)
                self.progressByEpisode_[progress.episode] = progress;
            const std::vector<ZovuzaPassProgress> all = self.GetAllProgress();
            if (callback) callback(&all, nullptr);
        });
}

void ZuZovuzaPassManager::RequestZovuzaPassEpisodeList(EpisodeListCallback callback, bool force) {
    // Both caches have to be filled, as the callback gets the episode list and the records
    // together.
    if (!force && !episodeList_.empty() && !progressByEpisode_.empty()) {
        const std::vector<ZovuzaPassProgress> all = GetAllProgress();
        if (callback) callback(&episodeList_, &all, nullptr);
        return;
    }
    // Forces the progress request, so the records come from the server even when the episode list
    // was the one thing missing.
    RequestZovuzaPassProgress(
        [callback = std::move(callback)](const std::vector<ZovuzaPassProgress>* list, const RequestDelegateError*) {
            // No list means a failed request or no own user number. The player is sent to the
            // lobby and the callback is not run, so a caller must not rely on it for its own
            // clean-up.
            if (!list) {
                ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
                return;
            }
            ZuZovuzaPassManager& self = Instance();
            const ZovuzaPassDB* table = PassTable();
            // The episode list comes from the local table, not from the reply. A table that is not
            // loaded leaves it empty, which the next unforced call treats as not cached.
            self.episodeList_ = table ? table->GetZovuzaPassEpisodeList() : std::vector<std::int32_t>{};
            if (callback) callback(&self.episodeList_, list, nullptr);
        },
        true);
}

void ZuZovuzaPassManager::RequestZovuzaPassEpisode(std::int32_t episode, EpisodeCallback callback, bool force) {
    // An empty claims entry counts as cached too, so an episode fetched without claims is not
    // asked for again.
    if (!force && progressByEpisode_.count(episode) && rewardsByEpisode_.count(episode)) {
        if (callback) callback(GetProgress(episode), GetRewardList(episode), nullptr);
        return;
    }
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("ZuZovuzaPassManager.RequestZovuzaPassEpisode");
    if (!own) {
        if (callback) callback(nullptr, nullptr, nullptr);
        return;
    }
    dw::endpoint::ShowLoading();
    RequestDelegate::request<ZovuzaPassApi::getProgressResult>(
        ZovuzaPassApi::getProgress(*own, episode),
        [episode, callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                                  std::optional<ZovuzaPassApi::getProgressResult> result) {
            dw::endpoint::HideLoading();
            if (error || !result) {
                const RequestDelegateError failed = PassFailure(error, "no episode in the reply");
                ZuLogger::LogError(TAG_EPISODE + failed.message);
                if (callback) callback(nullptr, nullptr, &failed);
                return;
            }
            ZuZovuzaPassManager& self = Instance();
            // A progress of another episode is not this episode's.
            if (result->zovuzaPassProgress && result->zovuzaPassProgress->episode == episode)
                self.UpdateProgress(*result->zovuzaPassProgress);
            // The episode's claims as the server lists them: their skins were
            // stored when they were claimed.
            std::vector<ZovuzaPassReward>& claims = self.rewardsByEpisode_[episode];
            // The claims are replaced as a whole, so one the server no longer lists goes away. The
            // entry itself stays even when it ends up empty, which marks the episode as fetched.
            claims.clear();
            for (const ZovuzaPassReward& reward : result->zovuzaPassRewardList)
                if (reward.episode == episode) claims.push_back(reward);
            // The progress is read back from the cache, so it is null when neither this reply nor
            // an earlier one brought a record for the episode. The claims are not null here, and a
            // null progress is not reported as an error.
            if (callback) callback(self.GetProgress(episode), self.GetRewardList(episode), nullptr);
        });
}

void ZuZovuzaPassManager::RequestOpenEpisode(std::int32_t episode, OneProgressCallback callback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("ZuZovuzaPassManager.RequestOpenEpisode");
    if (!own) {
        if (callback) callback(nullptr, nullptr);
        return;
    }
    SendChange<ZovuzaPassApi::ProgressResult>(
        "open/" + std::to_string(episode), TAG_OPEN, [&] { return ZovuzaPassApi::addProgress(*own, episode); }, HasProgress,
        "no progress in the reply", std::move(callback),
        [](ZuZovuzaPassManager& self, const ZovuzaPassApi::ProgressResult& result, const OneProgressCallback& done) {
            const ZovuzaPassProgress progress = *result.zovuzaPassProgress;
            // Set before UpdateProgress, which passes a record on to the quest page when its
            // episode is the active one. In the reverse order a newly opened episode would reach
            // the cache but not the page.
            self.p_activeZovuzaPass = progress;
            self.UpdateProgress(progress);
            if (done) done(self.GetProgress(progress.episode), nullptr);
        });
}

void ZuZovuzaPassManager::RequestUpdateEpisodeStatus(const ZovuzaPassProgress& progress, std::int32_t status,
                                                     OneProgressCallback callback) {
    // The key names the episode but not the status, so a second change for the same episode is
    // refused while the first is under way, even if it asks for another status.
    SendChange<ZovuzaPassApi::ProgressResult>(
        "status/" + std::to_string(progress.episode), TAG_STATUS, [&] { return ZovuzaPassApi::updateProgressStatus(progress, status); },
        HasProgress, "no progress in the reply", std::move(callback),
        [status](ZuZovuzaPassManager& self, const ZovuzaPassApi::ProgressResult& result,
                 const OneProgressCallback& done) {
            const ZovuzaPassProgress reply = *result.zovuzaPassProgress;
            // The requested status decides here, not the one in the reply: DISABLE empties the
            // active slot, while other statuses make the replied record the active one.
            if (status != PassCode(Status::DISABLE))
                self.p_activeZovuzaPass = reply;
            else
                self.p_activeZovuzaPass.reset();
            // Written straight to the cache, as the active slot has just been settled above.
            self.progressByEpisode_[reply.episode] = reply;
            if (done) done(self.GetProgress(reply.episode), nullptr);
        });
}

void ZuZovuzaPassManager::RequestPaidEpisode(const ZovuzaPassProgress& progress, bool premium,
                                             OneProgressCallback callback) {
    SendChange<ZovuzaPassApi::ProgressResult>(
        "paid/" + std::to_string(progress.episode), TAG_PAID, [&] { return ZovuzaPassApi::paidProgress(progress, premium); },
        HasProgress, "no progress in the reply", std::move(callback),
        [premium](ZuZovuzaPassManager& self, const ZovuzaPassApi::ProgressResult& result,
                  const OneProgressCallback& done) {
            const ZovuzaPassProgress reply = *result.zovuzaPassProgress;
            self.UpdateProgress(reply);
            // The callback runs before the refresh is raised, so the caller has seen the result by
            // the time the listeners act on it.
            if (done) done(self.GetProgress(reply.episode), nullptr);
            const bool expired = IsExpiredProgress(&reply);
            // Four outcomes from two flags: premium in time gives PREMIUM_PAID_EPISODE, for
            // instance, and the normal ticket after expiry gives DISABLE_PAID_EPISODE. This status
            // goes out with the event and is not stored in the record.
            const Status status = premium ? (expired ? Status::DISABLE_PREMIUM_PAID_EPISODE : Status::PREMIUM_PAID_EPISODE)
                                          : (expired ? Status::DISABLE_PAID_EPISODE : Status::PAID_EPISODE);
            self.OnRefreshScene.Raise(reply.episode, PassCode(status), true, true);
            PassRefreshCounters();
        });
}

void ZuZovuzaPassManager::RequestPaidPoint(const ZovuzaPassProgress& progress, std::int32_t points, bool isPackage,
                                           OneProgressCallback callback) {
    SendChange<ZovuzaPassApi::ProgressResult>(
        "point/" + std::to_string(progress.episode), TAG_POINT, [&] { return ZovuzaPassApi::paidPoint(progress, points, isPackage); },
        HasProgress, "no progress in the reply", std::move(callback),
        [](ZuZovuzaPassManager& self, const ZovuzaPassApi::ProgressResult& result, const OneProgressCallback& done) {
            const ZovuzaPassProgress reply = *result.zovuzaPassProgress;
            self.UpdateProgress(reply);
            if (done) done(self.GetProgress(reply.episode), nullptr);
            // Clear is tested before expired, so points that complete the episode report CLEAR
            // even past its date. GetProgressStatus tests the two the other way round.
            const Status status = IsClearProgress(reply)           ? Status::CLEAR
                                  : IsExpiredProgress(&reply) ? Status::DISABLE_PAID_STEP_LEVEL
                                                              : Status::PAID_STEP_LEVEL;
            self.OnRefreshScene.Raise(reply.episode, PassCode(status), true, true);
            PassRefreshCounters();
        });
}

void ZuZovuzaPassManager::RequestReward(std::int32_t episode, std::int32_t step, bool paid, RewardCallback callback) {
    // Step and track are part of the key, so claims of different steps can run side by side. The
    // paid reward of step 3 in episode 12 gives "reward/12/3/paid".
    SendChange<ZovuzaPassApi::RewardResult>(
        "reward/" + std::to_string(episode) + "/" + std::to_string(step) + "/" + (paid ? "paid" : "free"), TAG_REWARD,
        [&] { return ZovuzaPassApi::addReward(episode, step, paid); }, HasReward, "no reward in the reply", std::move(callback),
        [episode](ZuZovuzaPassManager& self, const ZovuzaPassApi::RewardResult& result, const RewardCallback& done) {
            PassForceInventoryRefresh();
            const ZovuzaPassReward claim = *result.zovuzaPassReward;
            self.UpdateReward(claim);
            if (done) done(&claim, nullptr);
            // A claim reports the episode's standing status, worked out from its cached record,
            // where the payment requests report what was just bought.
            self.OnRefreshScene.Raise(episode, self.GetProgressStatus(episode), true, false);
        });
}

void ZuZovuzaPassManager::RequestRewardAvailable(std::int32_t episode, const ZovuzaPassProgress& progress,
                                                 RewardListCallback callback) {
    SendChange<ZovuzaPassApi::getProgressResult>(
        "reward-all/" + std::to_string(episode), TAG_REWARD_ALL, [&] { return ZovuzaPassApi::addRewardAvailable(episode, progress); },
        AnyReply, "no rewards in the reply", std::move(callback),
        [episode](ZuZovuzaPassManager& self, const ZovuzaPassApi::getProgressResult& result,
                  const RewardListCallback& done) {
            PassForceInventoryRefresh();
            // UpdateReward skips the claims it already holds, so a reply that repeats earlier ones
            // adds no duplicates.
            for (const ZovuzaPassReward& reward : result.zovuzaPassRewardList) self.UpdateReward(reward);
            if (done) done(&result.zovuzaPassRewardList, nullptr);
            self.OnRefreshScene.Raise(episode, self.GetProgressStatus(episode), true, true);
        });
}

// ---- the caches ----

void ZuZovuzaPassManager::UpdateProgress(const ZovuzaPassProgress& given) {
    // A copy: the record may be the active progress itself, which a stop
    // clears below.
    const ZovuzaPassProgress progress = given;
    // Records of other episodes are cached too but stop at the next line, so an update by itself
    // does not make an episode the active one.
    progressByEpisode_[progress.episode] = progress;
    if (!p_activeZovuzaPass || p_activeZovuzaPass->episode != progress.episode) return;
    p_activeZovuzaPass = progress;
    // The quest screen's pass page keeps its own copy between openings; it
    // gets the stopped record too, so it stops offering the episode.
    if (auto* page = dw::RoleOf<dw::PassQuestPage>()) page->SetIsmPassProgress(progress);
    // A stopped record leaves the active slot but stays in the cache, where GetProgress still
    // finds it.
    if (progress.status == PassCode(Status::DISABLE)) p_activeZovuzaPass.reset();
}

void ZuZovuzaPassManager::UpdateProgress(const std::vector<ZovuzaPassProgress>* list) {
    if (!list) return;
    // A copy: a page that hands a record back must not change the walk.
    const std::vector<ZovuzaPassProgress> records = *list;
    for (const ZovuzaPassProgress& progress : records) UpdateProgress(progress);
}

void ZuZovuzaPassManager::AddActiveZovuzaPassPoint(std::int32_t addPoint) {
    // Points are added locally, without a request; with no active pass they are dropped.
    if (!p_activeZovuzaPass) return;
    ZovuzaPassProgress progress = *p_activeZovuzaPass;
    // In 64 bits: a large grant must not wrap below the bound.
    progress.point = static_cast<std::int32_t>(
        std::min<std::int64_t>(MAX_POINT, static_cast<std::int64_t>(progress.point) + addPoint));
    // Going through UpdateProgress keeps the cache, the active copy and the quest page at the same
    // points. With MAX_POINT - 5 held, a grant of 20 ends at MAX_POINT.
    UpdateProgress(progress);
}

void ZuZovuzaPassManager::UpdateReward(const ZovuzaPassReward& reward) {
    std::vector<ZovuzaPassReward>& claims = rewardsByEpisode_[reward.episode];
    // A claim is identified by its step and its track, so the free and the paid reward of step 3
    // are two separate claims.
    const bool known = std::any_of(claims.begin(), claims.end(), [&](const ZovuzaPassReward& r) {
        return r.step == reward.step && r.paid == reward.paid;
    });
    // Leaves before the skin is handed over as well, so a claim that comes in twice does not
    // change the player's skin data twice.
    if (known) return;
    claims.push_back(reward);
    // A characterSkinType of 0 is taken as a claim without a skin. Otherwise the player's skin
    // data is brought up to date here, at the time of the claim.
    if (reward.rewardSkin.characterSkinType != 0) {
        if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->ChangeCharacterSkinData(reward.rewardSkin);
    }
}

// Empties the caches, so the next unforced requests go to the server again. Pointers handed out by
// GetProgress and GetRewardList end here. The active progress and the keys of running requests are
// left as they are.
void ZuZovuzaPassManager::ClearCaching() {
    progressByEpisode_.clear();
    rewardsByEpisode_.clear();
    episodeList_.clear();
    priceByEpisode_.clear();
}

// The pointer leads into the cache: later updates of the episode show through it, so a caller that
// wants a fixed state has to copy the record. Null means that no record is cached, which says
// nothing about the server.
const Duskwarden::Model::ZovuzaPassProgress* ZuZovuzaPassManager::GetProgress(std::int32_t episode) const {
    const auto found = progressByEpisode_.find(episode);
    return found == progressByEpisode_.end() ? nullptr : &found->second;
}

// Returns copies, so the result stays intact when a callback changes the cache.
std::vector<Duskwarden::Model::ZovuzaPassProgress> ZuZovuzaPassManager::GetAllProgress() const {
    std::vector<ZovuzaPassProgress> all;
    all.reserve(progressByEpisode_.size());
    for (const auto& [episode, progress] : progressByEpisode_) all.push_back(progress);
    return all;
}

// Null means the episode has no entry, while an empty list means it was fetched and has no claims.
const std::vector<Duskwarden::Model::ZovuzaPassReward>* ZuZovuzaPassManager::GetRewardList(std::int32_t episode) const {
    const auto found = rewardsByEpisode_.find(episode);
    return found == rewardsByEpisode_.end() ? nullptr : &found->second;
}

std::int32_t ZuZovuzaPassManager::GetProgressStatus(std::int32_t episode) const {
    const ZovuzaPassProgress* progress = GetProgress(episode);
    // An episode without a record counts as ACTIVE. For the others the record's own status field
    // is not read: the date and the points decide, and expiry goes first, so a completed episode
    // past its date gives EXPIRED.
    if (!progress) return PassCode(Status::ACTIVE);
    if (IsExpiredProgress(progress)) return PassCode(Status::EXPIRED);
    if (IsClearProgress(*progress)) return PassCode(Status::CLEAR);
    return PassCode(Status::ACTIVE);
}

bool ZuZovuzaPassManager::IsActiveZovuzaPass(std::int32_t episode) const {
    return p_activeZovuzaPass && p_activeZovuzaPass->episode == episode;
}

// Strictly before now, so an expiry of exactly this moment does not count as expired here, while
// the resume test in GoToEpisode already treats it as over. A null progress is not expired.
bool ZuZovuzaPassManager::IsExpiredProgress(const ZovuzaPassProgress* progress) {
    return progress && progress->expireDtm < pf::DateTime::Now();
}

bool ZuZovuzaPassManager::IsClearProgress(const ZovuzaPassProgress& progress) {
    const ZovuzaPassDB* table = PassTable();
    // Without the table no episode counts as clear.
    return table && table->IsClearEpisode(progress.episode, progress.point);
}

// ---- navigation and purchase ----

void ZuZovuzaPassManager::GoToEpisode(const ZuArchiveItemInfo& info, bool openStory) {
    GoToEpisode(info.episode, info.ticket, info.progress, info.isClear, openStory);
}

void ZuZovuzaPassManager::GoToEpisode(std::int32_t episode, const std::optional<Goods>& ticket,
                                      const std::optional<ZovuzaPassProgress>& progress, bool cleared,
                                      bool openStory) {
    // Zero, a negative number or a missing ticket ends in a message, with the scene and its
    // reservation untouched.
    if (episode <= 0 || !ticket) {
        if (dw::IMessageBox* box = PassBox()) box->ShowMessageFromGameText("SB_IP_56", ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return;
    }
    ZuUIManager& ui = ZuUIManager::Instance();
    // Set ahead of the branches, so each route past the check has the archive reserved, including
    // those that open a popup or nothing.
    ui.SetReservationScene(ZuE_UI_SCENE::L_ZovuzaPass_Archive, ZuE_UI_PART::None);
    // Used within this call alone, hence the capture by reference. When a progress is given, its
    // own episode number wins over the argument.
    const auto showDetail = [&](Status status) {
        ui.ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Detail, ZuE_UI_PART::None);
        dw::Call(dw::LobbyHooks::Get().zovuzaPassDetailSetData, progress ? progress->episode : episode, PassCode(status),
                 false, false, true, openStory);
    };
    // Goes first because it needs no progress: a cleared episode opens its detail whatever its
    // record says about stopping or expiry.
    if (cleared) return showDetail(Status::CLEAR);
    ZuUIPopupManager& popups = ZuUIPopupManager::Instance();
    // An episode without progress gets the preview, whose data is the bare episode number. The
    // cast gives null for an object that is not a ZuUIPopup, and then no data is set.
    if (!progress) {
        if (auto* popup = dynamic_cast<ZuUIPopup*>(popups.GetPopupUI(ZuE_UIPopup_Type::ZovuzaPassPreview,
                                                                      "UIL_ZovuzaPass_Preview")))
            popup->SetData(std::any(episode));
        return;
    }
    // A status the client does not know reads as stopped, as the records'
    // enumeration reads unknown numbers; a display status (200 and up) is no
    // record status, so it leads nowhere.
    const std::int32_t status = ZuEnum::IsDefinedInt<Status>(progress->status)
                                    ? progress->status
                                    : PassCode(Status::DISABLE);
    if (status == PassCode(Status::DISABLE)) {
        // Resumable only with time left: an expiry of exactly now is over.
        if (progress->expireDtm > pf::DateTime::Now()) {
            if (auto* popup = dynamic_cast<ZuUIPopup*>(popups.GetPopupUI(ZuE_UIPopup_Type::ZovuzaPassArchive,
                                                                          "UIL_ZovuzaPass_Popup")))
                popup->SetData(std::any(std::make_pair(ZuArchiveItemInfo(episode, ticket, progress, cleared), false)));
            return;
        }
        return showDetail(Status::EXPIRED);
    }
    // An active record opens the detail without a look at its date; the expiry is tested for
    // stopped records alone. The remaining known statuses end here without a screen.
    if (status == PassCode(Status::ACTIVE)) showDetail(Status::ACTIVE);
}

void ZuZovuzaPassManager::PurchaseYvPass(const ZovuzaPassProgress& progress, bool premium,
                                         const std::string& messageKey, std::function<void()> callback) {
    const ProductDB* products = GameDB::product();
    const Duskwarden::Model::Product* ticket =
        products ? (premium ? products->GetPremiumZovuzaPassTicket(progress.episode)
                            : products->GetZovuzaPassTicket(progress.episode))
                 : nullptr;
    // Without a ticket the method ends quietly: no box is shown and the callback is not run.
    if (!ticket) return;
    dw::IMessageBox* box = PassBox();
    if (!box) return;
    // The price is taken by value because the answer comes later; the handler then does not depend
    // on the product record staying in place.
    const double price = ticket->price;
    box->ShowMessageFromGameText(
        messageKey, "ZOVUZAPASS_SP_06_TITLE", ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
        [progress, premium, price, callback = std::move(callback)](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
            if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
            // The balance is checked when the player confirms, not when the box opens, so what is
            // held at that moment counts.
            if (ZuPlayerInfo::Get().IsEnoughCurrency(Duskwarden::Model::PurchaseMethod::EXPERIMENT_MEMORY, price)) {
                // The callback runs after a failed payment as well as a successful one, and its
                // arguments are dropped here. A caller that needs the outcome has to look at the
                // progress itself.
                Instance().RequestPaidEpisode(progress, premium,
                                              [callback](const ZovuzaPassProgress*, const RequestDelegateError*) {
                                                  if (callback) callback();
                                              });
                return;
            }
            // Short of currency, a second question offers the way to the shop. The payment is not
            // resumed from there, and the callback is not run.
            if (dw::IMessageBox* shortage = PassBox())
                shortage->ShowMessageFromGameText(
                    "SB_IP_21", ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE confirm) {
                        if (confirm != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                        if (auto* shop = dw::RoleOf<dw::NetShopState>()) shop->CloseZovuzaPassPurchasePopup();
                        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_Item);
                    });
        });
}

std::int32_t ZuZovuzaPassManager::GetEpisodePassPrice(std::int32_t episode, bool premium) {
    const auto cached = priceByEpisode_.find(episode);
    // The cached pair holds both prices, so a first call for the normal ticket also serves later
    // ones for the premium ticket.
    if (cached != priceByEpisode_.end()) return GetPassPrice(premium, cached->second);
    const ProductDB* products = GameDB::product();
    const Duskwarden::Model::Product* normal = products ? products->GetZovuzaPassTicket(episode) : nullptr;
    const Duskwarden::Model::Product* paid = products ? products->GetPremiumZovuzaPassTicket(episode) : nullptr;
    // One missing ticket is enough to fall back to the standard price for either kind. The
    // fallback is not cached, so a later call looks the tickets up again.
    if (!normal || !paid) {
        ZuLogger::LogError(pf::Format("{0} or {1} is Null || {2} || {3}", "normalTicket", "paidTicket", episode, premium));
        return premium ? YV_PASS_PLUS_STANDARD_PRICE : YV_PASS_STANDARD_PRICE;
    }
    // The normal price goes first and the premium one second, the pair that GetPassPrice chooses
    // from. The cast cuts off a fraction.
    const std::pair<std::int32_t, std::int32_t> prices{static_cast<std::int32_t>(normal->price),
                                                       static_cast<std::int32_t>(paid->price)};
    priceByEpisode_[episode] = prices;
    return GetPassPrice(premium, prices);
}

std::vector<ZovuzaPassData> ZuZovuzaPassManager::GetEpisodeSkinPassDataList(std::int32_t episode) {
    std::vector<ZovuzaPassData> skins;
    const ZovuzaPassDB* table = PassTable();
    if (!table) return skins;
    // Rows without goods are dropped here, which is what lets the two methods below dereference
    // row.goods unchecked. LIVE2D_SKIN rows are not collected.
    for (ZovuzaPassData& row : table->GetEpisodeData(episode))
        if (row.goods && row.goods->goodsType() == GoodsType::CHARACTER_SKIN) skins.push_back(std::move(row));
    return skins;
}

std::vector<Goods> ZuZovuzaPassManager::GetEpisodeSkinGoodsList(std::int32_t episode) {
    std::vector<Goods> goods;
    for (const ZovuzaPassData& row : GetEpisodeSkinPassDataList(episode)) goods.push_back(*row.goods);
    return goods;
}

// Built from the same rows as GetEpisodeSkinGoodsList and in the same order, so an index names the
// same skin in both.
std::vector<std::int32_t> ZuZovuzaPassManager::GetEpisodeSkinCodeList(std::int32_t episode) {
    std::vector<std::int32_t> codes;
    for (const ZovuzaPassData& row : GetEpisodeSkinPassDataList(episode)) codes.push_back(row.goods->GetIntSubType());
    return codes;
}

// ---- reward presentation ----

ZuZovuzaPassManager::RewardIcon ZuZovuzaPassManager::GetZovuzaPassRewardIcon(const Goods& goods) {
    using Duskwarden::Resource::ZuAnnounceGoodsResource;
    using Duskwarden::Resource::ZuThumbnailGoodsResource;
    // The result takes one of two forms: a texture with empty names, or a sprite and atlas name
    // with a null texture. The flag records which form the goods type calls for, so a texture that
    // cannot be found still gets the fallback picture instead of a sprite name.
    pf::Texture* texture = nullptr;
    bool textured = true;
    switch (goods.goodsType()) {
    case GoodsType::CHARACTER:
    case GoodsType::CHARACTER_SKIN:
    case GoodsType::LIVE2D_SKIN: texture = CharacterDB::GetSkinProfileTexture(goods.GetIntSubType()); break;
    case GoodsType::LIVE2D_SKIN_TICKET:
    case GoodsType::FURNITURE:
    case GoodsType::BACKGROUND:
    case GoodsType::AVATAR:
        if (auto thumb = GoodsExtension::ResourceMeta<ZuThumbnailGoodsResource>(goods)) texture = thumb->GetThumTexture();
        break;
    case GoodsType::ANNOUNCE:
        if (auto announce = GoodsExtension::ResourceMeta<ZuAnnounceGoodsResource>(goods))
            texture = announce->GetThumTexture();
        break;
    // These types use the same thumbnail resource as the group above but take its GetTexture, not
    // GetThumTexture.
    case GoodsType::LANTERN:
    case GoodsType::CHARACTER_VOICE:
    case GoodsType::EMOTICON:
    case GoodsType::BGM:
        if (auto thumb = GoodsExtension::ResourceMeta<ZuThumbnailGoodsResource>(goods)) texture = thumb->GetTexture();
        break;
    default: textured = false; break;
    }
    if (textured) {
        // Covers both goods without a resource and a resource without a texture. If the resources
        // role is absent too, the result holds a null texture and empty names, so callers have to
        // expect that.
        if (!texture) {
            auto* resources = dw::RoleOf<dw::CoreResources>();
            texture = resources ? resources->LoadTexture("rainbow", true) : nullptr;
        }
        return {std::string(), std::string(), texture};
    }
    const std::optional<ZuE_ATLAS_TYPE> atlas = GoodsTexts::GetSpriteAtlas(goods);
    // A sprite or atlas that is not known becomes an empty string.
    return {GoodsTexts::GetSpriteName(goods).value_or(std::string()),
            atlas ? PfEnumTable(*atlas).ToString(*atlas) : std::string(), nullptr};
}

// Adds up the amounts of goods that share type and sub type, at the place of the first one: GOLD
// 100, GEM 5, GOLD 50 becomes GOLD 150, GEM 5. The input is left unchanged.
std::vector<Goods> ZuZovuzaPassManager::MergeGoods(const std::vector<Goods>& goods) {
    std::vector<Goods> merged;
    for (const Goods& g : goods) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Goods& m) {
            return m.goodsType() == g.goodsType() && m.subType() == g.subType();
        });
        if (same == merged.end())
            merged.push_back(g);
        else
            same->amount += g.amount;
    }
    return merged;
}

std::vector<Goods>& ZuZovuzaPassManager::SortList(std::vector<Goods>& goods, SortType sortType) {
    using Duskwarden::Model::GoodsTypeExtension;
    // Sorts in place and returns the same vector, so a call can be handed straight to append. The
    // sorts are stable: goods of equal rank, such as two unlisted sub types at -1, keep the order
    // they came in.
    switch (sortType) {
    case SortType::ASSET:
        std::stable_sort(goods.begin(), goods.end(),
                         [](const Goods& a, const Goods& b) {
                             return PassOrderOf(a.subType(), ASSET_ORDER) < PassOrderOf(b.subType(), ASSET_ORDER);
                         });
        break;
    case SortType::POTENTIAL_SKILL: {
        // One table look-up per goods, not per comparison.
        std::vector<std::pair<std::int64_t, Goods>> keyed;
        keyed.reserve(goods.size());
        // The key is read before the goods are moved: std::move is just a cast here, and the move
        // itself happens inside emplace_back, after PassSpecialty has returned.
        for (Goods& g : goods) keyed.emplace_back(PassSpecialty(g), std::move(g));
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // keyed has one entry for each element, so this refills the slots emptied above and the
        // size stays the same.
        for (std::size_t i = 0; i < keyed.size(); ++i) goods[i] = std::move(keyed[i].second);
        break;
    }
    case SortType::SUPPLY_BOX:
        std::stable_sort(goods.begin(), goods.end(), [](const Goods& a, const Goods& b) {
            return PassOrderOf(a.subType(), SUPPLY_BOX_ORDER) < PassOrderOf(b.subType(), SUPPLY_BOX_ORDER);
        });
        break;
    case SortType::BOOSTER:
        std::stable_sort(goods.begin(), goods.end(), [](const Goods& a, const Goods& b) {
            return PassOrderOf(a.subType(), BOOSTER_ORDER) < PassOrderOf(b.subType(), BOOSTER_ORDER);
        });
        break;
    // NONE does not mean unsorted: the goods are ordered by their type, with sub types left in
    // incoming order.
    case SortType::NONE:
        std::stable_sort(goods.begin(), goods.end(), [](const Goods& a, const Goods& b) {
            return GoodsTypeExtension::ZovuzaPassCompareTo(a.goodsType(), b.goodsType()) < 0;
        });
        break;
    }
    return goods;
}

std::vector<Goods> ZuZovuzaPassManager::GetZovuzaPassRewardList(const std::vector<ZovuzaPassData>& rows) {
    // One group for each block of the final list. The rows are dealt out by goods type, ordered
    // within some of the groups and joined in a fixed order; goods types without a case below are
    // left out of the list.
    std::vector<Goods> tickets, live2d, skins, music, assets, others, potentials, boxes, boosters;
    const CharacterDB* characters = GameDB::character();
    for (const ZovuzaPassData& row : rows) {
        if (!row.goods) continue;
        const Goods& g = *row.goods;
        switch (g.goodsType()) {
        case GoodsType::LIVE2D_SKIN_TICKET: tickets.push_back(g); break;
        case GoodsType::CHARACTER_SKIN:
        case GoodsType::LIVE2D_SKIN:
            // A character skin that has a Live2D joins the LIVE2D_SKIN goods. Without the
            // character table it counts as a plain skin.
            if (g.goodsType() == GoodsType::LIVE2D_SKIN ||
                (characters && characters->ExistLive2D(g.GetIntSubType())))
                live2d.push_back(g);
            else
                skins.push_back(g);
            break;
        case GoodsType::BGM: music.push_back(g); break;
        case GoodsType::ASSET: assets.push_back(g); break;
        case GoodsType::TICKET: others.push_back(g); break;
        case GoodsType::POTENTIAL_SKILL: potentials.push_back(g); break;
        case GoodsType::SUPPLY_BOX: boxes.push_back(g); break;
        case GoodsType::BOOSTER: boosters.push_back(g); break;
        default: break;
        }
    }
    const auto bySkinCode = [](const Goods& a, const Goods& b) { return a.GetIntSubType() < b.GetIntSubType(); };
    // Plain skins are ordered by their numeric code. Tickets, Live2D skins and music keep the
    // order of the rows.
    std::stable_sort(skins.begin(), skins.end(), bySkinCode);
    std::vector<Goods> list;
    // Takes its part by value, so it accepts a temporary from MergeGoods as well as the reference
    // that SortList returns.
    const auto append = [&list](std::vector<Goods> part) { list.insert(list.end(), part.begin(), part.end()); };
    // These four groups are joined without merging, so goods that occur twice stay two entries.
    append(tickets);
    append(live2d);
    append(skins);
    append(music);
    // Merged first, then sorted. The named variable is needed because SortList takes a non-const
    // reference, which a temporary cannot bind to.
    std::vector<Goods> mergedAssets = MergeGoods(assets);
    append(SortList(mergedAssets, SortType::ASSET));
    // Merged but not sorted, so these goods stay in the order of their first appearance.
    append(MergeGoods(others));
    std::vector<Goods> mergedPotentials = MergeGoods(potentials);
    append(SortList(mergedPotentials, SortType::POTENTIAL_SKILL));
    std::vector<Goods> mergedBoxes = MergeGoods(boxes);
    append(SortList(mergedBoxes, SortType::SUPPLY_BOX));
    std::vector<Goods> mergedBoosters = MergeGoods(boosters);
    append(SortList(mergedBoosters, SortType::BOOSTER));
    return list;
}
