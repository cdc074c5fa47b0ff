#pragma once
// The pages of the quest screen. Each takes the quests the screen hands it,
// sorts them, writes its claim flag in the quest manager and, when it is the
// page shown (active, enabled and holding quests), redraws. The daily and
// weekly pages have no list of their own: the screen shows theirs in its
// shared list. The weekly page also carries the award track: the quests
// 1001 to 1003, claimed for having claimed a number of weekly quests, as
// award slots above a bar. The growth and pass pages live in files of their
// own (ZuUIL_QuestPart_Growth.h, ZuUIL_QuestPart_Zovuza.h).
//
// Decided:
// - A page with no quests does not redraw the screen: switching to it leaves
//   the screen as it was.
// - The award bar counts rewarded weekly quests against the last award's
//   count. Without that row, or with a count below 1, the bar is full once
//   one weekly quest is rewarded and empty before (a goal of nothing cannot
//   divide).
// - Award records beyond the slots the page has are not shown; slots beyond
//   the records keep what they showed.
#include <optional>
#include <vector>

#include "core/ui/ZuUITypes.h"
#include "data/records/QuestRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPart.h"

class ZuUIL_Quest;
class ZuUISlider;

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class ZuUIL_QuestPart : public ZuUIPart {
public:
    using QuestProgress = Duskwarden::Model::QuestProgress;

    ZuUIL_QuestPart() = default;
    ZuUIL_QuestPart(const ZuUIL_QuestPart& other) : ZuUIPart(other) {}

    // The page's quests: sorted, the flag written, redrawn when shown.
    virtual void SetData(const std::vector<QuestProgress>& progresses);
    // Redraws when the page is shown and holds quests.
    virtual void UpdateData();
    const std::vector<QuestProgress>& p_questProgressList() const { return _questProgressList; }

    // Active, enabled and holding quests: the state in which a page draws.
    bool IsShownWithQuests() const { return IsActiveAndEnabled() && !_questProgressList.empty(); }

protected:
    void _ChangePart() override { UpdateData(); }
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    virtual ZuE_UI_PART PartType() const = 0;
    // The manager's claim flag of the page.
    virtual void WriteFlag(bool isClaimable) = 0;
    ZuUIL_Quest* Screen() const;
    // The claimable count of a list as the screen counts it for this page.
    int ClearCount(const std::vector<QuestProgress>& list) const;

    std::vector<QuestProgress> _questProgressList;
};

class ZuUIL_QuestPart_Daily : public ZuUIL_QuestPart {
protected:
    ZuE_UI_PART PartType() const override { return ZuE_UI_PART::L_Quest_Daily; }
    void WriteFlag(bool isClaimable) override;
};

// One award of the weekly track: its icon and amount, the receive button
// while it can be claimed and the clear mark once claimed.
class ZuUIL_QuestWeekly_Award_Item : public pf::ScriptBehaviour {
public:
    using QuestProgress = Duskwarden::Model::QuestProgress;

    ZuUIL_QuestWeekly_Award_Item() = default;
    ZuUIL_QuestWeekly_Award_Item(const ZuUIL_QuestWeekly_Award_Item& other) : pf::ScriptBehaviour(other) {}

    // Children of one slot, for the screen's template.
    static void BuildSlot(pf::SceneObject& slot);

    // Shows the award; its cleared state is the rewarded count reaching the
    // award's count. None does nothing; a quest the table lacks hides the slot.
    void SetData(const QuestProgress* questProgress, int weeklyQuestRewardedCount);
    // Claims the award while it is cleared and not yet rewarded.
    void OnClick_Btn_Receive();

    const std::optional<QuestProgress>& p_questProgress() const { return _questProgress; }
    pf::SceneObject* p_receiveBtn() const { return _receiveBtnObj.Get(); }
    pf::SceneObject* p_clearObj() const { return _clearObj.Get(); }
    pf::ui::Sprite* p_awardIconSprite() const { return _awardIconSprite.Get(); }
    pf::ui::Label* p_awardCountLabel() const { return _awardCountLabel.Get(); }

    void Awake() override { Bind(); }

private:
    void Bind();

    bool _bound = false;
    std::optional<QuestProgress> _questProgress;
    pf::Ref<pf::SceneObject> _receiveBtnObj;
    pf::Ref<pf::ui::Sprite> _awardIconSprite;
    pf::Ref<pf::ui::Label> _awardCountLabel;
    pf::Ref<pf::SceneObject> _clearObj;
};

class ZuUIL_QuestPart_Weekly : public ZuUIL_QuestPart {
public:
    ZuUIL_QuestPart_Weekly() = default;
    ZuUIL_QuestPart_Weekly(const ZuUIL_QuestPart_Weekly& other) : ZuUIL_QuestPart(other) {}

    // The award track's quests, shown by the award slots, not the list.
    static bool IsAwardQuest(int questId) { return questId >= 1001 && questId <= 1003; }
    // Children of the page ("Award" with three slots, "Slider_Progress").
    static void BuildPage(pf::SceneObject& page);

    // The flag counts the award quests too; they then leave the list.
    void SetData(const std::vector<QuestProgress>& progresses) override;
    void UpdateData() override;
    // The award bar: rewarded weekly quests over the last award's count.
    void UpdateData_Progress();
    // The number of rewarded records of the listed weekly quests.
    int RewardedCount() const;

    const std::vector<QuestProgress>& p_awardQuestProgressList() const { return _awardQuestProgressList; }
    const std::vector<pf::Ref<ZuUIL_QuestWeekly_Award_Item>>& p_awardItemList() const { return _awardItemList; }
    ZuUISlider* p_progressSlider() const { return _progressSlider.Get(); }

    void Awake() override { Bind(); }

protected:
    ZuE_UI_PART PartType() const override { return ZuE_UI_PART::L_Quest_Weekly; }
    void WriteFlag(bool isClaimable) override;

private:
    void Bind();

    bool _bound = false;
    std::vector<QuestProgress> _awardQuestProgressList;
    std::vector<pf::Ref<ZuUIL_QuestWeekly_Award_Item>> _awardItemList;
    pf::Ref<ZuUISlider> _progressSlider;
};
