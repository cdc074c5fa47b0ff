#pragma once
// The quest screen (L_Quest, "UIL_Quest"): four tabs (daily, weekly, season
// pass, growth), each a page; above them a title bar with the time left
// until the shown quests renew and a tip, one shared list of quest cells
// that the daily and weekly pages fill, and an all-claim button. Each
// opening fetches the quests, the claim flags and the pass progress as one
// task group; every OnUpdateQuest redraws and every OnGetRewards is
// announced, also when another screen caused it.
//
// Decided:
// - A failed claim-flag or pass-progress request reports its task as
//   failed, so the group ends (the overlay hides, the retry dialog comes
//   back on) and the screen keeps what it showed.
// - The renewal countdown counts one second per second waited, as the
//   engine's scaled clock runs; a countdown that runs out fetches again.
//   A list whose first quest has already expired shows no countdown:
//   counting to a past renewal would fetch again after every fetch while
//   the server has not renewed the quests yet.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/QuestRecords.h"
#include "platform/engine/Routine.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Event.h"
#include "ui/ZuUIScene.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf

class ZuUIL_Tab;
class ZuUIScrollView;
class ZuUIL_QuestPart_Daily;
class ZuUIL_QuestPart_Weekly;
class ZuUIL_QuestPart_Zovuza;
class ZuUIL_QuestPart_Growth;

class ZuUIL_Quest : public ZuUIScene {
public:
    using QuestProgress = Duskwarden::Model::QuestProgress;
    using QuestRenewalType = Duskwarden::Model::QuestRenewalType;

    static constexpr const char* TEMPLATE_NAME = "UIL_Quest";
    static constexpr const char* ITEM_TEMPLATE = "UIL_Quest_Item";
    static constexpr const char* REMAIN_FORMAT_KEY = "{0} 남음";
    static constexpr const char* EXPIRED_REWARD_KEY = "미수령 보상을 획득했습니다.";
    static constexpr const char* OBTAINED_KEY = "{0}개_를 얻었습니다.";
    static constexpr const char* NOTHING_CLAIMED_KEY = "QUEST_ALL_BTN_SP_01";
    // Pass quests above this id earn points only with the running episode.
    static constexpr int PASS_EPISODE_QUEST_ID = 20600;

    // One row of the per-kind table.
    struct KindInfo {
        ZuE_UI_PART part;
        const char* tab;
        const char* titleKey;
        const char* tipKey;
        QuestRenewalType allClear;
    };
    static const std::vector<KindInfo>& Kinds();
    static const KindInfo* KindOf(ZuE_UI_PART part);
    // The tab an opening on the part selects: the daily tab for any part
    // but the weekly, pass and growth ones.
    static const char* TabOf(ZuE_UI_PART part);

    static void BuildTemplate(pf::SceneObject& root);

    // The three requests as one group; on success the pages get their lists
    // and, with needUpdateData, the shown page redraws.
    void RequestData(bool needUpdateData);
    // Each page its quests and each tab its dot (also OnUpdateQuest's handler).
    void Update_PartData();
    // The shown page's title, list, all-claim button and countdown.
    void UpdateData();
    // OnGetRewards's handler, the gem event page's too: the reward popup (or
    // the box of an expired or empty claim), then the bar's goods and the
    // inventory's next refresh.
    static void ReceiveReward(bool expired, const Duskwarden::Model::Goods* reward);
    void Clear();
    void ActiveAllReceiveBtn(bool isActive, bool isEnable);
    void ActiveTitleObj(bool isActive);

    void OnClickTab(ZuE_UI_PART part);
    void OnClickTip();
    void OnClickAllReceive();

    // The list order of the daily, weekly and growth pages (a strict order).
    static bool SortQuestProgressCompare(const QuestProgress& a, const QuestProgress& b);
    // The claimable quests of a page's list; for the pass page with a
    // running episode only when one of them is past the episode quest ids.
    int GetQuestClearCount(ZuE_UI_PART uiPart, const std::vector<QuestProgress>* progresses) const;

    ZuUIL_QuestPart_Daily* p_partDaily() const { return _partDaily.Get(); }
    ZuUIL_QuestPart_Weekly* p_partWeekly() const { return _partWeekly.Get(); }
    ZuUIL_QuestPart_Zovuza* p_partZovuza() const { return _partZovuza.Get(); }
    ZuUIL_QuestPart_Growth* p_partGrowth() const { return _partGrowth.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    pf::SceneObject* p_titleObj() const { return _titleObj.Get(); }
    pf::SceneObject* p_allReceiveBtn() const { return _allReceiveBtn.Get(); }
    pf::ui::Label* p_expiredTimeLabel() const { return _expiredTimeLabel.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    ZuUIL_Tab* p_tab(ZuE_UI_PART part) const;
    // The list the shared view shows now, in order.
    const std::vector<QuestProgress>& p_shownList() const { return _shownList; }
    bool p_countdownRunning() const { return _countdownRunning; }

    void OnDestroy() override;

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override { Clear(); }
    bool _OnBack() override { return false; }

private:
    pf::Routine UpdateExpiredTime(pf::DateTime utcTime);
    void ShowList(const std::vector<QuestProgress>& list);

    pf::Ref<pf::SceneObject> _titleObj;
    pf::Ref<pf::ui::Label> _expiredTimeLabel;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::SceneObject> _tooltipObj;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::SceneObject> _dragScrollViewObj;
    pf::Ref<pf::SceneObject> _allReceiveBtn;
    pf::Ref<ZuUIL_Tab> _dailyTab, _weeklyTab, _zovuzaTab, _growthTab;
    pf::Ref<ZuUIL_QuestPart_Daily> _partDaily;
    pf::Ref<ZuUIL_QuestPart_Weekly> _partWeekly;
    pf::Ref<ZuUIL_QuestPart_Zovuza> _partZovuza;
    pf::Ref<ZuUIL_QuestPart_Growth> _partGrowth;
    std::vector<QuestProgress> _shownList;
    bool _countdownRunning = false;
    pf::EventToken _rewardToken, _updateToken;
};
