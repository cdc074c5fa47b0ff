#pragma once
// The lobby's one store of the player's quests: the quest screen's quests
// and the gem and vote event quests, the five claim flags behind the red
// dots, and the events the screens redraw and announce rewards on. It is
// filled by the lobby's start-up reply and by the quest screen's fetch;
// claims edit the lists by quest id. Pass-quest replies carry the pass
// progress on to the season pass manager. Main thread only.
//
// A record goes to the quest list unless its renewal is NONE or one of the
// event kinds GEM_ACCESSCODE_EVENT, VOTE_SPEND_EVENT, GEM_ACCUMULATE_EVENT
// (GEM_EVENT, 10, is an ordinary quest); the event kinds go to the gem
// event list; NONE goes nowhere.
//
// Decided:
// - A claim reply without the claimed quest's record is logged and changes
//   no list (the reward is still announced): there is no record to put in
//   place of the stale one, and the next fetch brings it.
// - A fetch reply without its list is logged and leaves the quest list as it
//   was; an empty list empties it.
// - A claim-all reply while there is no quest list is logged and edits no
//   list; the pass progress and the events still follow.
#include <functional>
#include <optional>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/records/Goods.h"
#include "data/records/QuestRecords.h"
#include "data/records/ZovuzaPassRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Event.h"

class ZuLobbyQuestManager : public ZuSingleton<ZuLobbyQuestManager> {
public:
    using QuestProgress = Duskwarden::Model::QuestProgress;
    using QuestRenewalType = Duskwarden::Model::QuestRenewalType;
    using Goods = Duskwarden::Model::Goods;

    // The server's code of a claim of a reward already taken.
    static constexpr int QUEST_ALREADY_REWARDED = 9113;
    static constexpr const char* ALREADY_REWARDED_KEY = "이미 보상을 받았습니다.";

    // (expired rewards were granted, the reward or none).
    pf::Event<bool, const Goods*> OnGetRewards;
    pf::Event<> OnUpdateQuest;
    pf::Event<> OnUpdateGemEvent;

    static bool IsQuestListKind(QuestRenewalType renewalType);
    static bool IsGemEventKind(QuestRenewalType renewalType);

    // GET "/quest/all": the quest list becomes the reply's quest-list
    // records (the gem events stay), the pass progress goes to the pass
    // manager, OnUpdateQuest; an expired-reward flag first raises
    // OnGetRewards(true, none). callback(true) after that, callback(false)
    // after a failure, which changes nothing.
    void RequestQuest(std::function<void(bool)> callback);
    // Both lists from the lobby's start-up reply; none is logged and
    // changes nothing. Raises OnUpdateQuest, then OnUpdateGemEvent.
    void Refresh(const std::optional<std::vector<QuestProgress>>& questList);
    void ResetQuestList() { _questList.reset(); }
    // The four flags; the pass flag only while a pass episode runs; the
    // player's expired-reward flag. No event.
    void UpdateQuest(bool dailyQuestClear, bool weeklyQuestClear, bool tutorialQuestClear, bool dailyEventQuestClear,
                     bool ismPassQuestClear, bool isExistExpiredReward);
    void UpdateQuest() { OnUpdateQuest(); }
    void UpdateGemEvent() { OnUpdateGemEvent(); }

    // Claims one quest of the quest list. The reply's record replaces the
    // quest's; a pass reward hands the pass progress on; OnUpdateQuest; then
    // the callback with the reward (none possible) when given, else
    // OnGetRewards with it. The refusal 9113 shows "이미 보상을 받았습니다."
    // and drops the quest.
    void Clear(const QuestProgress& questProgress, std::function<void(const Goods*)> callback);
    // The same for the gem event list; never touches the pass.
    void Clear_GemEvent(const QuestProgress& questProgress);
    // Claims every claimable quest of a kind (the screen sends 1, 2, 3, 100).
    void AllClear(QuestRenewalType renewalType);

    bool IsExistGemEvent() const;
    bool IsExistGemAccesscodeEvent() const;
    // Whether the gem accumulation event runs (with isCheckAllComplete: a
    // quest of it is neither expired nor rewarded); expireDtm is the first
    // of its quests' expiry, as stored, whenever it has quests.
    bool IsExistGemAccumulateEvent(pf::DateTime& expireDtm, bool isCheckAllComplete) const;
    // The same, the expiry only when the event runs.
    std::optional<pf::DateTime> IsExistGemAccumulateEvent(bool isCheckAllComplete) const;

    // No quests, or one expires within 60 s (or has expired).
    bool isRefershRequired() const;
    // DAILY counts DAILY_EVENT and WEEKLY too. 0 while there is no list.
    int totalQuestCount(QuestRenewalType renewalType) const;
    int completeQuestCount(QuestRenewalType renewalType) const;
    bool questComplete(QuestRenewalType renewalType) const {
        return completeQuestCount(renewalType) >= totalQuestCount(renewalType);
    }

    const std::optional<std::vector<QuestProgress>>& questProgresses() const { return _questList; }
    const std::optional<std::vector<QuestProgress>>& p_gemEventList() const { return gemEventList; }

    bool p_DailyQuestClear = false;
    bool p_WeeklyQuestClear = false;
    bool p_TutorialQuestClear = false;
    bool p_DailyEventQuestClear = false;
    bool p_IsmPassQuestClear = false;

private:
    friend class ZuSingleton<ZuLobbyQuestManager>;
    ZuLobbyQuestManager() = default;

    static void UpdatePassProgress(const std::optional<std::vector<Duskwarden::Model::ZovuzaPassProgress>>& list);
    static void ReplaceByQuestId(std::vector<QuestProgress>& list, const QuestProgress& record);
    static void RemoveQuestId(std::vector<QuestProgress>& list, int questId);
    bool CountsFor(QuestRenewalType kind, QuestRenewalType asked) const;

    std::optional<std::vector<QuestProgress>> _questList;
    std::optional<std::vector<QuestProgress>> gemEventList;
};
