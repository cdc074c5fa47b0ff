#pragma once
// The four pages of the quest screen (daily, weekly, season pass, growth),
// as far as the screen needs them: each takes the quests the screen hands
// it, sorts them in the screen's order, writes its claim flag in the quest
// manager and, when it is the page shown, has the screen redraw. The pages'
// own views (the weekly award track, the growth cards, the pass episode
// view and its list) are still to come.
#include <optional>
#include <vector>

#include "core/ui/ZuUITypes.h"
#include "data/records/QuestRecords.h"
#include "data/records/ZovuzaPassRecords.h"
#include "ui/ZuUIPart.h"

class ZuUIL_Quest;

class ZuUIL_QuestPart : public ZuUIPart {
public:
    using QuestProgress = Duskwarden::Model::QuestProgress;

    // The page's quests: sorted, the flag written, redrawn when shown.
    virtual void SetData(const std::vector<QuestProgress>& progresses);
    // The screen redraws when this page is the one shown and active.
    virtual void UpdateData();
    const std::vector<QuestProgress>& p_questProgressList() const { return _questProgressList; }

protected:
    void _ChangePart() override { UpdateData(); }
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    virtual ZuE_UI_PART PartType() const = 0;
    // The manager's claim flag of the page.
    virtual void WriteFlag(bool isClaimable) = 0;
    virtual std::vector<QuestProgress> Listed(const std::vector<QuestProgress>& progresses) const { return progresses; }
    ZuUIL_Quest* Screen() const;

    std::vector<QuestProgress> _questProgressList;
};

class ZuUIL_QuestPart_Daily : public ZuUIL_QuestPart {
public:
protected:
    ZuE_UI_PART PartType() const override { return ZuE_UI_PART::L_Quest_Daily; }
    void WriteFlag(bool isClaimable) override;
};

class ZuUIL_QuestPart_Weekly : public ZuUIL_QuestPart {
public:
    // The weekly award track's quests, shown by the award slots, not the list.
    static bool IsAwardQuest(int questId) { return questId >= 1001 && questId <= 1003; }

protected:
    ZuE_UI_PART PartType() const override { return ZuE_UI_PART::L_Quest_Weekly; }
    void WriteFlag(bool isClaimable) override;
    std::vector<QuestProgress> Listed(const std::vector<QuestProgress>& progresses) const override;
};

class ZuUIL_QuestPart_Zovuza : public ZuUIL_QuestPart {
public:
    // The running episode's progress; none without one.
    std::optional<Duskwarden::Model::ZovuzaPassProgress> p_ismPassProgress;
    bool p_isActiveIsmpass = false;

protected:
    ZuE_UI_PART PartType() const override { return ZuE_UI_PART::L_Quest_Zovuza; }
    void WriteFlag(bool isClaimable) override;
};

class ZuUIL_QuestPart_Growth : public ZuUIL_QuestPart {
public:
protected:
    ZuE_UI_PART PartType() const override { return ZuE_UI_PART::L_Quest_Growth; }
    void WriteFlag(bool isClaimable) override;
};
