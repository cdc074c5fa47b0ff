#pragma once
// The season pass's client state: the player's progress in every episode and
// the claimed rewards, kept by episode from the last replies, the pass that
// runs now (from the lobby record or the last open), the episode list and the
// pass prices. The pass screens never change the pass state themselves:
// every open, purchase and claim goes through here, which stores the reply
// and raises OnRefreshScene with the reason, on which the detail screen
// reloads the episode.
//
// Every request shows the loading overlay (10 s) before sending and hides it
// when the reply arrives. A failure logs the request's tag and the error's
// message and calls back with none and the error; a reply without the record
// it promises is such a failure. Before sign-in nothing is sent and the
// callback gets neither.
//
// Decided:
// - A request that spends or grants (open, status change, pass or point
//   purchase, claim, claim-all) is refused while the same request for the
//   same episode (and, for a claim, step and track) is still waiting for its
//   reply: the second press logs one line, sends nothing and its callback is
//   never called; the first request's callback still runs. The wait ends
//   when the request does, also when the request runner answers a refusal
//   itself (the shortage box of 9135) and never calls back, so a refused
//   purchase can be tried again. The purchase
//   popups close before their purchase ends, so nothing else stops a second
//   buy.
// - The bodies of the POST calls are the client's copy of the progress; the
//   server decides points, tiers and claims from its own record and the path.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/records/Goods.h"
#include "data/records/ZovuzaPassRecords.h"
#include "data/records/ZovuzaPassReward.h"
#include "data/tables/ZovuzaPassDB.h"
#include "net/api/RequestDelegateError.h"
#include "platform/lib/Event.h"

namespace pf {
class Texture;
} // namespace pf

// One step of the pass track, as the track panel builds it for a step item.
struct ZuZovuzaPassItemInfo {
    std::int32_t step = 0;
    std::optional<Duskwarden::Model::ZovuzaPassReward> normalReward; // claim of the free reward
    std::optional<Duskwarden::Model::ZovuzaPassReward> paidReward;   // claim of the paid reward
    ZovuzaPassData normalData;
    ZovuzaPassData paidData;
    bool isRewardOpen = false;   // the step is reached (or the episode cleared)
    bool isSelected = false;     // the next step to reach
    bool isProgressPaid = false; // the pass is bought for the episode
    bool isUnlock = false;       // the pass was just bought: play the unlock
};

// One entry of the pass archive.
struct ZuArchiveItemInfo {
    ZuArchiveItemInfo() = default;
    ZuArchiveItemInfo(std::int32_t episode_, std::optional<Duskwarden::Model::Goods> ticket_,
                      std::optional<Duskwarden::Model::ZovuzaPassProgress> progress_, bool isClear_)
        : episode(episode_), ticket(std::move(ticket_)), progress(std::move(progress_)), isClear(isClear_) {}
    std::int32_t episode = 0;
    std::optional<Duskwarden::Model::Goods> ticket;
    std::optional<Duskwarden::Model::ZovuzaPassProgress> progress;
    bool isClear = false;
};

class ZuZovuzaPassManager : public ZuSingleton<ZuZovuzaPassManager> {
public:
    using ZovuzaPassProgress = Duskwarden::Model::ZovuzaPassProgress;
    using ZovuzaPassReward = Duskwarden::Model::ZovuzaPassReward;
    using ZuE_ZOVUZA_PASS_STATUS = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;
    using Goods = Duskwarden::Model::Goods;

    // The client's bound of an episode's points.
    static constexpr std::int32_t MAX_POINT = 6000;
    static constexpr std::int32_t STEP_POINT = 100;
    static constexpr std::int32_t YV_PASS_STANDARD_PRICE = 450;
    static constexpr std::int32_t YV_PASS_PLUS_STANDARD_PRICE = 1470;

    using ProgressCallback =
        std::function<void(const std::vector<ZovuzaPassProgress>* list, const RequestDelegateError* error)>;
    using EpisodeListCallback = std::function<void(const std::vector<std::int32_t>* episodes,
                                                   const std::vector<ZovuzaPassProgress>* list,
                                                   const RequestDelegateError* error)>;
    using EpisodeCallback = std::function<void(const ZovuzaPassProgress* progress,
                                               const std::vector<ZovuzaPassReward>* claims,
                                               const RequestDelegateError* error)>;
    using OneProgressCallback = std::function<void(const ZovuzaPassProgress* progress, const RequestDelegateError* error)>;
    using RewardCallback = std::function<void(const ZovuzaPassReward* claim, const RequestDelegateError* error)>;
    using RewardListCallback =
        std::function<void(const std::vector<ZovuzaPassReward>* claims, const RequestDelegateError* error)>;

    // (episode, status, force, go to the last step): raised after a stored
    // purchase or claim; the detail screen reloads the episode on it.
    pf::Event<std::int32_t, std::int32_t, bool, bool> OnRefreshScene;

    // ---- requests ----
    // With force or an empty cache: GET the player's progress list and store
    // each record by episode (the later of two records of one episode
    // stands); calls back with every cached record. Otherwise from the cache
    // at once.
    void RequestZovuzaPassProgress(ProgressCallback callback, bool force);
    // With force or an empty episode list or progress cache: the progress
    // (forced), then the table's episodes ascending; a failed progress
    // request changes to the lobby screen without a callback. Otherwise from
    // the caches at once.
    void RequestZovuzaPassEpisodeList(EpisodeListCallback callback, bool force);
    // With force or when the episode's progress or claims are not cached: GET
    // the episode, store its progress and claims (none listed: no claims).
    // Calls back with the cached progress (none when the server has none) and
    // claims.
    void RequestZovuzaPassEpisode(std::int32_t episode, EpisodeCallback callback, bool force);
    // Opens the episode: the reply becomes the active progress.
    void RequestOpenEpisode(std::int32_t episode, OneProgressCallback callback);
    // Activates (ACTIVE) or pauses (DISABLE) the episode; pausing clears the
    // active progress.
    void RequestUpdateEpisodeStatus(const ZovuzaPassProgress& progress, std::int32_t status,
                                    OneProgressCallback callback);
    // Buys the pass (premium: the premium tier); raises OnRefreshScene with
    // PREMIUM_PAID_EPISODE or PAID_EPISODE (305 / 303 when expired) and
    // refreshes the currency counters.
    void RequestPaidEpisode(const ZovuzaPassProgress& progress, bool premium, OneProgressCallback callback);
    // Buys points (steps × 100, or the package); raises OnRefreshScene with
    // CLEAR, DISABLE_PAID_STEP_LEVEL (expired) or PAID_STEP_LEVEL. The
    // callback may be empty.
    void RequestPaidPoint(const ZovuzaPassProgress& progress, std::int32_t points, bool isPackage,
                          OneProgressCallback callback);
    // Claims one reward; sets the inventory's one-shot refresh, stores the
    // claim, calls back, then raises OnRefreshScene(episode,
    // GetProgressStatus(episode), true, false).
    void RequestReward(std::int32_t episode, std::int32_t step, bool paid, RewardCallback callback);
    // Claims every claimable reward of the episode; as RequestReward, the
    // event's last flag true.
    void RequestRewardAvailable(std::int32_t episode, const ZovuzaPassProgress& progress,
                                RewardListCallback callback);

    // ---- the caches ----
    // Stores the progress under its episode; the active episode's replaces
    // the active progress and goes to the quest screen's pass page
    // (dw::PassQuestPage) before the active progress is cleared for a
    // DISABLE status.
    void UpdateProgress(const ZovuzaPassProgress& progress);
    // Each record as above, in order; no list: nothing.
    void UpdateProgress(const std::vector<ZovuzaPassProgress>* list);
    // The active progress's points raised by addPoint, bounded by MAX_POINT,
    // and stored as above; without an active progress nothing changes.
    void AddActiveZovuzaPassPoint(std::int32_t addPoint);
    // Adds the claim unless one of the same step and track is stored; a claim
    // carrying a skin stores the skin among the player's skins.
    void UpdateReward(const ZovuzaPassReward& reward);
    // Forgets every cache (progress, claims, episodes, prices); the active
    // progress stays. Prices are forgotten too so that a lobby entry after a
    // table reload shows the tickets' new prices.
    void ClearCaching();
    const ZovuzaPassProgress* GetProgress(std::int32_t episode) const;
    std::vector<ZovuzaPassProgress> GetAllProgress() const;
    // The episode's claims; none when not cached.
    const std::vector<ZovuzaPassReward>* GetRewardList(std::int32_t episode) const;
    const std::vector<std::int32_t>& GetEpisodeList() const { return episodeList_; }

    // ACTIVE without a cached progress, EXPIRED past its expiry, CLEAR when
    // its points reach every step, else ACTIVE.
    std::int32_t GetProgressStatus(std::int32_t episode) const;
    bool IsActiveZovuzaPass(std::int32_t episode) const;
    static bool IsExpiredProgress(const ZovuzaPassProgress* progress);
    // The points reach every step of the episode (the pass table).
    static bool IsClearProgress(const ZovuzaPassProgress& progress);
    // A request of that key is waiting for its reply.
    bool IsInFlight(const std::string& key) const { return inFlight_->count(key) != 0; }

    // ---- navigation and purchase ----
    void GoToEpisode(const ZuArchiveItemInfo& info, bool openStory);
    void GoToEpisode(std::int32_t episode, const std::optional<Goods>& ticket,
                     const std::optional<ZovuzaPassProgress>& progress, bool cleared, bool openStory);
    // The pass purchase behind the pass popup: the ticket product of the
    // tier (nothing without one), an OK/Cancel box with the message key's
    // text; on OK with enough EXPERIMENT_MEMORY RequestPaidEpisode, then the
    // callback when it ends (success or error); with too little the shortage
    // box "SB_IP_21", whose OK closes the pass popup and opens the shop's
    // item tab.
    void PurchaseYvPass(const ZovuzaPassProgress& progress, bool premium, const std::string& messageKey,
                        std::function<void()> callback);
    // The price of the episode's plain or premium pass ticket, cached per
    // episode; 450 / 1470 (logged) when a ticket product is missing.
    std::int32_t GetEpisodePassPrice(std::int32_t episode, bool premium);
    // The premium price (second) when premium, else the plain one (first).
    static std::int32_t GetPassPrice(bool premium, const std::pair<std::int32_t, std::int32_t>& prices) {
        return premium ? prices.second : prices.first;
    }
    // The episode's pass table rows whose goods are CHARACTER_SKIN, in table
    // order; their goods; their sub types as skin codes.
    static std::vector<ZovuzaPassData> GetEpisodeSkinPassDataList(std::int32_t episode);
    static std::vector<Goods> GetEpisodeSkinGoodsList(std::int32_t episode);
    static std::vector<std::int32_t> GetEpisodeSkinCodeList(std::int32_t episode);

    // ---- reward presentation ----
    // (sprite name, atlas name, texture) of a reward's icon.
    using RewardIcon = std::tuple<std::string, std::string, pf::Texture*>;
    static RewardIcon GetZovuzaPassRewardIcon(const Goods& goods);
    // The rows' goods merged into one presentation list: skin tickets, Live2D
    // skins, other skins, music, assets, tickets, potential skills, supply
    // boxes, boosters (equal sub types summed); other goods types dropped.
    static std::vector<Goods> GetZovuzaPassRewardList(const std::vector<ZovuzaPassData>& rows);
    // Sums the amounts of goods with equal goods types and sub types (a copy
    // of the first of each carries the sum; the inputs keep theirs), in
    // first-appearance order. The type is part of the key because a list of
    // mixed kinds holds GOLD both as a currency and as a booster.
    static std::vector<Goods> MergeGoods(const std::vector<Goods>& goods);
    // Sorts in place, keeping the order of equal keys: ASSET by GEM,
    // EXPERIMENT_MEMORY, GOLD, VORNPOINT; SUPPLY_BOX by OFFENSIVE_BOX,
    // DEFENSIVE_BOX, ICE_BOX; BOOSTER by GOLD, VORNPOINT, CHARACTER_EXP (a
    // sub type outside its order comes first); POTENTIAL_SKILL by the skill
    // row's characterSpecialty (a sub type without a row first); NONE by the
    // pass reward order of the goods types.
    enum class SortType { NONE, ASSET, POTENTIAL_SKILL, SUPPLY_BOX, BOOSTER };
    static std::vector<Goods>& SortList(std::vector<Goods>& goods, SortType sortType);

private:
    friend class ZuSingleton<ZuZovuzaPassManager>;
    ZuZovuzaPassManager() = default;

    bool BeginOnce(const std::string& key, const char* tag);
    // Sends a request that spends or grants, once per key while its reply is
    // out; `apply` gets a reply that holds what `usable` asks (defined in the
    // .cpp, its only user). The request is made only once the key is free:
    // making one sends it.
    template <class Result, class MakeRequest, class Callback, class Apply>
    void SendChange(std::string key, const char* tag, MakeRequest makeRequest, bool (*usable)(const Result&),
                    const char* missing, Callback callback, Apply apply);

    std::map<std::int32_t, ZovuzaPassProgress> progressByEpisode_;
    std::map<std::int32_t, std::vector<ZovuzaPassReward>> rewardsByEpisode_;
    std::vector<std::int32_t> episodeList_;
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> priceByEpisode_; // plain, premium
    // Shared with the requests' key releases, which may outlive a frame of
    // the manager's use (a reply the request runner handles itself ends the
    // request without calling back).
    std::shared_ptr<std::set<std::string>> inFlight_ = std::make_shared<std::set<std::string>>();

public:
    // The pass the player runs now; none without one.
    std::optional<ZovuzaPassProgress> p_activeZovuzaPass;
};
