/*
 * Splits the server's quest records into a quest list and a gem event list, edits them by quest id
 * as claims are answered, and raises events for the screens to redraw. Every reply handler fetches
 * the manager again through Instance() and works on the lists as they are then, not as they were
 * at the time of the request. A list without a value means none has been loaded or it was reset,
 * which differs from an empty list, and claims never create one. The query methods only read the
 * lists.
 */
#include "features/social/ZuLobbyQuestManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "net/api/EndpointApi.h"
#include "net/api/QuestApi.h"
#include "net/api/RequestDelegate.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::QuestProgress;
using Duskwarden::Model::QuestRenewalType;

namespace {

// Copies the matching records in their original order. With DAILY, NONE and VOTE_SPEND_EVENT in
// the reply, IsQuestListKind keeps the first, IsGemEventKind keeps the last, and NONE ends up in
// neither list.
std::vector<QuestProgress> Split(const std::vector<QuestProgress>& list, bool (*keep)(QuestRenewalType)) {
    std::vector<QuestProgress> kept;
    for (const QuestProgress& record : list)
        if (keep(record.renewalType)) kept.push_back(record);
    return kept;
}

void ShowAlreadyRewarded() {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(ZuLobbyQuestManager::ALREADY_REWARDED_KEY, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

bool IsAlreadyRewarded(const RequestDelegateError& error) {
    return static_cast<int>(error.errorType) == ZuLobbyQuestManager::QUEST_ALREADY_REWARDED;
}

} // namespace

// Defined as everything the gem event test refuses, except NONE, so no kind can land in both
// lists. A newly added kind goes to the quest list unless IsGemEventKind is extended.
bool ZuLobbyQuestManager::IsQuestListKind(QuestRenewalType renewalType) {
    return renewalType != QuestRenewalType::NONE && !IsGemEventKind(renewalType);
}

bool ZuLobbyQuestManager::IsGemEventKind(QuestRenewalType renewalType) {
    return renewalType == QuestRenewalType::GEM_ACCESSCODE_EVENT || renewalType == QuestRenewalType::VOTE_SPEND_EVENT ||
           renewalType == QuestRenewalType::GEM_ACCUMULATE_EVENT;
}

void ZuLobbyQuestManager::UpdatePassProgress(
    const std::optional<std::vector<Duskwarden::Model::ZovuzaPassProgress>>& list) {
    if (!list) return;
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    for (const auto& progress : *list) pass.UpdateProgress(progress);
}

// The record moves to the end, and is added even if its id was absent: replacing 7 in 4, 7, 9
// gives 4, 9, 7. The record must not be an element of the same list, because the erase would
// disturb it before it is copied.
void ZuLobbyQuestManager::ReplaceByQuestId(std::vector<QuestProgress>& list, const QuestProgress& record) {
    RemoveQuestId(list, record.questId);
    list.push_back(record);
}

void ZuLobbyQuestManager::RemoveQuestId(std::vector<QuestProgress>& list, int questId) {
    list.erase(std::remove_if(list.begin(), list.end(), [questId](const QuestProgress& q) { return q.questId == questId; }),
               list.end());
}

void ZuLobbyQuestManager::RequestQuest(std::function<void(bool)> callback) {
    QuestApi::RequestListAll(
        [](const QuestApi::ListResult& res) {
            ZuLobbyQuestManager& self = Instance();
            // Counted before the split, so the logged number includes gem event and NONE records
            // that the quest list will not hold.
            const std::size_t count = res.progressList ? res.progressList->size() : 0;
            ZuLogger::Debug("QuestList Recv: " + std::to_string(count));
            // Raised before the list is replaced, so a handler that reads the quests here still
            // sees the old ones.
            if (res.isExistExpiredReward) self.OnGetRewards(true, nullptr);
            if (res.progressList)
                self._questList = Split(*res.progressList, &IsQuestListKind);
            else
                ZuLogger::LogError("[LobbyQuestManager.RequestQuest] progressList is NULL");
            UpdatePassProgress(res.zovuzaPassProgressList);
            self.OnUpdateQuest();
        },
        std::move(callback));
}

void ZuLobbyQuestManager::Refresh(const std::optional<std::vector<QuestProgress>>& questList) {
    if (!questList) {
        ZuLogger::LogError("[LobbyQuestManager.Refresh] questList is NULL");
        return;
    }
    // Both lists are replaced before either event goes out, so a listener to the first event
    // already sees the new gem events too.
    _questList = Split(*questList, &IsQuestListKind);
    gemEventList = Split(*questList, &IsGemEventKind);
    OnUpdateQuest();
    OnUpdateGemEvent();
}

void ZuLobbyQuestManager::UpdateQuest(bool dailyQuestClear, bool weeklyQuestClear, bool tutorialQuestClear,
                                      bool dailyEventQuestClear, bool ismPassQuestClear, bool isExistExpiredReward) {
    p_DailyQuestClear = dailyQuestClear;
    p_WeeklyQuestClear = weeklyQuestClear;
    p_TutorialQuestClear = tutorialQuestClear;
    p_DailyEventQuestClear = dailyEventQuestClear;
    p_IsmPassQuestClear = ismPassQuestClear && ZuZovuzaPassManager::Instance().p_activeZovuzaPass.has_value();
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_isExistExpiredReward = isExistExpiredReward;
}

void ZuLobbyQuestManager::Clear(const QuestProgress& questProgress, std::function<void(const Goods*)> callback) {
    // The id is copied because the caller's record may be gone, or replaced in the list, by the
    // time the refusal arrives.
    const int questId = questProgress.questId;
    QuestApi::RequestClear(
        questProgress,
        [callback](const QuestApi::ClearResult& res) {
            ZuLobbyQuestManager& self = Instance();
            // The list can be reset while the claim is under way. The reply then ends here, before
            // any event or callback.
            if (!self._questList) {
                ZuLogger::LogError("[LobbyQuestManager] questList is null");
                return;
            }
            if (res.progress)
                ReplaceByQuestId(*self._questList, *res.progress);
            else
                ZuLogger::LogError("[LobbyQuestManager.Clear] the reply holds no progress");
            if (res.reward && res.reward->goodsType() == GoodsType::ZOVUZA_PASS)
                UpdatePassProgress(res.zovuzaPassProgressList);
            self.OnUpdateQuest();
            // Points into the reply, so a callback or listener that needs the reward later must
            // copy it.
            const Goods* reward = res.reward ? &*res.reward : nullptr;
            // A given callback takes the place of OnGetRewards, so a reward is announced one way
            // or the other, never both.
            if (callback) {
                callback(reward);
                return;
            }
            if (reward) self.OnGetRewards(false, reward);
        },
        [questId](const RequestDelegateError& error) {
            if (!IsAlreadyRewarded(error)) return;
            ShowAlreadyRewarded();
            ZuLobbyQuestManager& self = Instance();
            if (self._questList) RemoveQuestId(*self._questList, questId);
            self.OnUpdateQuest();
        });
}

void ZuLobbyQuestManager::Clear_GemEvent(const QuestProgress& questProgress) {
    const int questId = questProgress.questId;
    dw::endpoint::ShowLoading();
    RequestDelegate::request<QuestApi::ClearResult>(
        QuestApi::Clear(questProgress),
        [questId](std::optional<RequestDelegateError> error, std::optional<QuestApi::ClearResult> res) {
            dw::endpoint::HideLoading();
            ZuLobbyQuestManager& self = Instance();
            if (error || !res) {
                ZuLogger::LogError(error ? error->message : "[LobbyQuestManager.Clear_GemEvent] no reply");
                // Both a missing reply and an error come here. The test for no error must stay
                // first, as the error is read right after it.
                if (!error || !IsAlreadyRewarded(*error)) return;
                ShowAlreadyRewarded();
                if (self.gemEventList) RemoveQuestId(*self.gemEventList, questId);
                self.OnUpdateGemEvent();
                return;
            }
            if (!self.gemEventList) {
                ZuLogger::LogError("[LobbyQuestManager] gemEventList is null");
                return;
            }
            // Announced before the list is edited, the reverse of Clear, so listeners still find
            // the unclaimed record.
            if (res->reward) self.OnGetRewards(false, &*res->reward);
            if (res->progress)
                ReplaceByQuestId(*self.gemEventList, *res->progress);
            else
                ZuLogger::LogError("[LobbyQuestManager.Clear_GemEvent] the reply holds no progress");
            self.OnUpdateGemEvent();
        });
}

void ZuLobbyQuestManager::AllClear(QuestRenewalType renewalType) {
    dw::endpoint::ShowLoading();
    RequestDelegate::request<QuestApi::ClearAllResult>(
        QuestApi::ClearAll(renewalType),
        [renewalType](std::optional<RequestDelegateError> error, std::optional<QuestApi::ClearAllResult> res) {
            dw::endpoint::HideLoading();
            if (error || !res) {
                ZuLogger::LogError(error ? error->message : "[LobbyQuestManager.AllClear] no reply");
                return;
            }
            ZuLobbyQuestManager& self = Instance();
            if (!self._questList)
                ZuLogger::LogError("[LobbyQuestManager] questList is null");
            else if (res->progressList)
                for (const QuestProgress& p : *res->progressList) ReplaceByQuestId(*self._questList, p);
            // Stands outside the list check, so pass progress is handed on even when there is no
            // quest list to edit.
            if (renewalType == QuestRenewalType::ZOVUZA_PASS) UpdatePassProgress(res->zovuzaPassProgressList);
            self.OnUpdateQuest();
            if (res->isExistExpiredReward) self.OnGetRewards(false, nullptr);
        });
}

bool ZuLobbyQuestManager::IsExistGemEvent() const {
    // The methods below read gemEventList without a check of their own and rely on this one having
    // returned true first.
    if (!gemEventList || gemEventList->empty()) return false;
    return std::any_of(gemEventList->begin(), gemEventList->end(), [](const QuestProgress& q) { return !q.isExpired(); });
}

bool ZuLobbyQuestManager::IsExistGemAccesscodeEvent() const {
    if (!IsExistGemEvent()) return false;
    return std::any_of(gemEventList->begin(), gemEventList->end(), [](const QuestProgress& q) {
        return q.renewalType == QuestRenewalType::GEM_ACCESSCODE_EVENT;
    });
}

bool ZuLobbyQuestManager::IsExistGemAccumulateEvent(pf::DateTime& expireDtm, bool isCheckAllComplete) const {
    if (!IsExistGemEvent()) return false;
    std::vector<const QuestProgress*> accumulate;
    for (const QuestProgress& q : *gemEventList)
        if (q.renewalType == QuestRenewalType::GEM_ACCUMULATE_EVENT) accumulate.push_back(&q);
    if (accumulate.empty()) return false;
    // Takes the first in list order, not the earliest expiry, and a claim moves its record to the
    // end. It is written before the answer is known, so it can be set while the result is false.
    expireDtm = accumulate.front()->expireDtm;
    return std::any_of(accumulate.begin(), accumulate.end(), [isCheckAllComplete](const QuestProgress* q) {
        return !q->isExpired() && !(isCheckAllComplete && q->rewarded);
    });
}

std::optional<pf::DateTime> ZuLobbyQuestManager::IsExistGemAccumulateEvent(bool isCheckAllComplete) const {
    pf::DateTime expireDtm;
    if (!IsExistGemAccumulateEvent(expireDtm, isCheckAllComplete)) return std::nullopt;
    return expireDtm;
}

bool ZuLobbyQuestManager::isRefershRequired() const {
    if (!_questList || _questList->empty()) return true;
    // Read once so that all quests are measured against the same moment. A quest with 59 seconds
    // left asks for a refresh, one with exactly 60 does not, and an expired one gives a negative
    // number and does.
    const pf::DateTime now = pf::DateTime::UtcNow();
    return std::any_of(_questList->begin(), _questList->end(), [&](const QuestProgress& q) {
        return (q.getExpireDtmInUTC() - now).TotalSeconds() < 60.0;
    });
}

// The widening goes one way only. With 3 DAILY, 1 DAILY_EVENT and 2 WEEKLY quests, asking for
// DAILY counts 6 and asking for WEEKLY counts 2.
bool ZuLobbyQuestManager::CountsFor(QuestRenewalType kind, QuestRenewalType asked) const {
    if (kind == asked) return true;
    return asked == QuestRenewalType::DAILY &&
           (kind == QuestRenewalType::DAILY_EVENT || kind == QuestRenewalType::WEEKLY);
}

int ZuLobbyQuestManager::totalQuestCount(QuestRenewalType renewalType) const {
    if (!_questList) return 0;
    return static_cast<int>(std::count_if(_questList->begin(), _questList->end(), [&](const QuestProgress& q) {
        return CountsFor(q.renewalType, renewalType);
    }));
}

// Uses the same filter as totalQuestCount, so it can never exceed the total. The two must change
// together, because questComplete compares them, and without a list it compares 0 with 0.
int ZuLobbyQuestManager::completeQuestCount(QuestRenewalType renewalType) const {
    if (!_questList) return 0;
    return static_cast<int>(std::count_if(_questList->begin(), _questList->end(), [&](const QuestProgress& q) {
        return CountsFor(q.renewalType, renewalType) && q.IsComplete();
    }));
}
