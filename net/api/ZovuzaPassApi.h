#pragma once
// The season pass's server calls: the player's progress by episode, opening,
// pausing and buying an episode's pass or points, and claiming its rewards.
// Each builder has a path function beside it (the path as sent, joined to
// the API root) so callers and tests can name the exact request.
//
// Path arguments are decimal numbers and booleans "True"/"False"; the server
// knows the player from the session header, so only the progress paths name
// a user number.
//
// Decided: every request that spends or grants (opening an episode, buying
// the pass or points, changing the status, claiming) is sent once on its own
// connection with no resend by the HTTP layer: a pooled connection that
// turns out closed after the server carried the request out must not buy or
// claim twice. The reads may be resent.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/ZovuzaPassRecords.h"
#include "data/records/ZovuzaPassReward.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class ZovuzaPassApi {
public:
    ZovuzaPassApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    using ZovuzaPassProgress = Duskwarden::Model::ZovuzaPassProgress;
    using ZovuzaPassReward = Duskwarden::Model::ZovuzaPassReward;
    using ZuE_ZOVUZA_PASS_STATUS = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

    struct ProgressListResult {
        std::vector<ZovuzaPassProgress> progressList;
    };
    // A reply without the progress is refused by the manager, not taken as
    // an empty record.
    struct ProgressResult {
        std::optional<ZovuzaPassProgress> zovuzaPassProgress;
    };
    struct RewardResult {
        std::optional<ZovuzaPassReward> zovuzaPassReward;
    };
    // An absent claim list is no claims.
    struct getProgressResult {
        std::optional<ZovuzaPassProgress> zovuzaPassProgress;
        std::vector<ZovuzaPassReward> zovuzaPassRewardList;
    };

    // ---- paths ----
    static std::string ProgressListPath(std::int64_t userNum);                   // "/zovuza/pass/progress/all/{0}"
    static std::string ProgressPath(std::int64_t userNum, std::int32_t episode); // "/zovuza/pass/progress/{0}/{1}"
    static std::string AddProgressPath(std::int64_t userNum, std::int32_t episode); // ".../progress/add/{0}/{1}"
    static std::string PaidProgressPath(bool premium);                            // ".../progress/paid/progress/{0}"
    static std::string PaidPointPath(std::int32_t point, bool isPackage);         // ".../progress/paid/{0}/{1}"
    static std::string StatusPath(std::int32_t status);                           // ".../progress/status/{0}"
    static std::string AddRewardPath(std::int32_t episode, std::int32_t step, bool paid); // ".../reward/add/{0}/{1}/{2}"
    static std::string AddRewardAvailablePath(std::int32_t episode);              // ".../reward/add/Available/{0}"

    // ---- requests (started, not yet answered) ----
    // GET: ProgressListResult.
    static RequestPtr getProgressList(std::int64_t userNum);
    // The same under the name the lobby's start-up uses.
    static RequestPtr ProgressAll(std::int64_t userNum) { return getProgressList(userNum); }
    // GET: getProgressResult.
    static RequestPtr getProgress(std::int64_t userNum, std::int32_t episode);
    // GET, once: ProgressResult (the newly active progress).
    static RequestPtr addProgress(std::int64_t userNum, std::int32_t episode);
    // POST the progress, once: ProgressResult.
    static RequestPtr paidProgress(const ZovuzaPassProgress& progress, bool premium);
    static RequestPtr paidPoint(const ZovuzaPassProgress& progress, std::int32_t point, bool isPackage);
    static RequestPtr updateProgressStatus(const ZovuzaPassProgress& progress, std::int32_t status);
    static RequestPtr updateProgressStatus(const ZovuzaPassProgress& progress, ZuE_ZOVUZA_PASS_STATUS status) {
        return updateProgressStatus(progress, static_cast<std::int32_t>(status));
    }
    // GET, once: RewardResult.
    static RequestPtr addReward(std::int32_t episode, std::int32_t step, bool paid);
    // POST the progress, once: getProgressResult (its list holds the new claims).
    static RequestPtr addRewardAvailable(std::int32_t episode, const ZovuzaPassProgress& progress);

    // The signed-in player's progress list for callers outside the pass
    // manager (the quest screen); the manager's caches are not touched. A
    // failure logs its message; before sign-in nothing is sent. Either way
    // errCallback runs when given, so a caller waiting on the reply can end.
    static void RequestGetProgressList(std::function<void(const ProgressListResult&)> resCallback,
                                       std::function<void()> errCallback = {});
};
PF_JSON_FIELDS(ZovuzaPassApi::ProgressListResult, progressList);
PF_JSON_FIELDS(ZovuzaPassApi::ProgressResult, zovuzaPassProgress);
PF_JSON_FIELDS(ZovuzaPassApi::RewardResult, zovuzaPassReward);
PF_JSON_FIELDS(ZovuzaPassApi::getProgressResult, zovuzaPassProgress, zovuzaPassRewardList);
