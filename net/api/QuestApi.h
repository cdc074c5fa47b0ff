#pragma once
// The quest service: the player's quest list, the claim of one quest or of
// every quest of a renewal kind, the kinds that can be claimed (the red
// dots), the gem, vote and gem-accumulate event lists, and the two share
// requests. Each builder starts its GET (no body); the senders run it
// through the request runner and hand the decoded reply on.
//
// Decided: the two claims (one quest, a whole kind) grant rewards, so they
// are sent once on their own connection with no resend by the HTTP layer,
// as the shop's purchases are: a pooled connection found closed after the
// server carried the claim out must not claim twice. The reads may be
// resent.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/QuestRecords.h"
#include "data/records/ZovuzaPassRecords.h"
#include "net/api/RequestDelegateError.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class QuestApi {
public:
    QuestApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    using QuestProgress = Duskwarden::Model::QuestProgress;
    using QuestRenewalType = Duskwarden::Model::QuestRenewalType;
    using ZovuzaPassProgress = Duskwarden::Model::ZovuzaPassProgress;

    // A list left out of a reply stays none, told apart from an empty one.
    struct ListResult {
        bool isExistExpiredReward = false;
        std::optional<std::vector<QuestProgress>> progressList;
        std::optional<std::vector<ZovuzaPassProgress>> zovuzaPassProgressList;
    };
    struct ClearResult {
        std::optional<Duskwarden::Model::Goods> reward;
        std::optional<QuestProgress> progress;
        std::optional<std::vector<ZovuzaPassProgress>> zovuzaPassProgressList;
    };
    struct ClearAllResult {
        bool isExistExpiredReward = false;
        std::optional<std::vector<QuestProgress>> progressList;
        std::optional<std::vector<ZovuzaPassProgress>> zovuzaPassProgressList;
    };
    struct ShareGameResult {
        bool quest = false;
    };
    struct clearCheckResult {
        bool dailyQuestClear = false;
        bool weeklyQuestClear = false;
        bool tutorialQuestClear = false;
        bool dailyEventQuestClear = false;
        bool ismPassQuestClear = false;
    };

    // ---- paths (joined to the API root by the builders) ----
    static std::string ClearPath(std::int64_t questProgressId);      // "/quest/clear/{id}", the full 64 bits
    static std::string ClearAllPath(QuestRenewalType renewalType);   // "/quest/allClear/{n}", the number
    static std::string ReplaceProgressPath(std::int64_t questProgressId); // "/quest/replaceProgress/{id}"

    // ---- requests (started) ----
    static RequestPtr ListAll();                                  // "/quest/all": ListResult
    static RequestPtr Clear(const QuestProgress& questProgress);  // once: ClearResult
    static RequestPtr ClearAll(QuestRenewalType renewalType);     // once: ClearAllResult
    static RequestPtr clearCheck();                               // "/quest/clear/check": clearCheckResult
    static RequestPtr GemEventList();                             // "/quest/gemEvent": ListResult
    static RequestPtr VoteEventList();                            // "/quest/voteEvent": ListResult
    static RequestPtr GemAccumulateEventList();                   // "/quest/gemAccEvent": ListResult
    static RequestPtr GetShareGameResult();                       // "/quest/shareGameResult": ShareGameResult
    static RequestPtr ReplaceProgress(const QuestProgress& questProgress); // ShareGameResult

    // ---- senders ----
    // With the loading overlay (10 s): the reply to resCallback, then
    // callback(true); a failure is logged and gives callback(false) only.
    static void RequestListAll(std::function<void(const ListResult&)> resCallback, std::function<void(bool)> callback);
    // With the loading overlay: the reply to resCallback; a failure is logged
    // and handed to errCallback.
    static void RequestClear(const QuestProgress& questProgress, std::function<void(const ClearResult&)> resCallback,
                             std::function<void(const RequestDelegateError&)> errCallback);
    // Without the overlay: the reply to resCallback. A failure is logged and,
    // when given, handed to errCallback, so a caller waiting on the reply (the
    // quest screen's task group) can end.
    static void RequestClearCheck(std::function<void(const clearCheckResult&)> resCallback,
                                  std::function<void(const RequestDelegateError&)> errCallback = {});
    // Without the overlay; a failure is only logged.
    static void RequestShareGameResult(std::function<void(const ShareGameResult&)> resCallback);
    // With the overlay; a failure is only logged.
    static void RequestReplaceProgress(const QuestProgress& questProgress,
                                       std::function<void(const ShareGameResult&)> resCallback);
};
PF_JSON_FIELDS(QuestApi::ListResult, isExistExpiredReward, progressList, zovuzaPassProgressList);
PF_JSON_FIELDS(QuestApi::ClearResult, reward, progress, zovuzaPassProgressList);
PF_JSON_FIELDS(QuestApi::ClearAllResult, isExistExpiredReward, progressList, zovuzaPassProgressList);
PF_JSON_FIELDS(QuestApi::ShareGameResult, quest);
PF_JSON_FIELDS(QuestApi::clearCheckResult, dailyQuestClear, weeklyQuestClear, tutorialQuestClear,
               dailyEventQuestClear, ismPassQuestClear);
