/*
 * Takes the daily and weekly quest records from SetData to the screen. The records are copied and
 * sorted, the claim flag goes to ZuLobbyQuestManager, and then UpdateData draws, handing the list
 * itself to the screen; a tab change runs UpdateData too. The weekly page first splits off its
 * award records and unlocks its slots by the rewarded count of the rest. A claim calls the manager
 * and alters no record here, so a slot shows the result after the next SetData.
 */
#include "features/social/quests/ZuUIL_QuestParts.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "data/model/GoodsTexts.h"
#include "data/tables/GameDB.h"
#include "data/tables/QuestDB.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/quests/ZuUIL_Quest.h"
#include "features/social/quests/ZuUIL_Quest_Item.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

namespace {

const QuestData* QuestPartsRow(int questId) {
    const QuestDB* table = GameDB::quest();
    return table ? table->Find(questId) : nullptr;
}

void QuestPartsShow(pf::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// ---------------------------------------------------------------- every page

ZuUIL_Quest* ZuUIL_QuestPart::Screen() const { return dynamic_cast<ZuUIL_Quest*>(p_scene()); }

// PartType tells the screen which page the count is for. Without a screen the count is 0, so the
// flags derived from it are written as false.
int ZuUIL_QuestPart::ClearCount(const std::vector<QuestProgress>& list) const {
    const ZuUIL_Quest* screen = Screen();
    return screen ? screen->GetQuestClearCount(PartType(), &list) : 0;
}

void ZuUIL_QuestPart::SetData(const std::vector<QuestProgress>& progresses) {
    _questProgressList = progresses;
    std::sort(_questProgressList.begin(), _questProgressList.end(), &ZuUIL_Quest::SortQuestProgressCompare);
    // Kept outside UpdateData, which returns early for a hidden or empty page; the flag has to
    // follow the new records in those cases too.
    WriteFlag(ClearCount(_questProgressList) > 0);
    UpdateData();
}

void ZuUIL_QuestPart::UpdateData() {
    if (!IsShownWithQuests()) return;
    if (ZuUIL_Quest* screen = Screen()) screen->UpdateData();
}

void ZuUIL_QuestPart_Daily::WriteFlag(bool isClaimable) {
    ZuLobbyQuestManager::Instance().p_DailyQuestClear = isClaimable;
}

// ---------------------------------------------------------------- the award slot

void ZuUIL_QuestWeekly_Award_Item::BuildSlot(pf::SceneObject& slot) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    // Bind looks the children up by these names, so a rename has to be made in both places. The
    // component goes on last because Bind makes a single attempt.
    Place(slot, "Sprite_Item", 0, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    Caption(slot, "Label", 0, -20, 9);
    Button(slot, "Btn_Receive", 0, -60, 10);
    Place(slot, "Sprite_Clear", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(12);
    slot.AddComponent<ZuUIL_QuestWeekly_Award_Item>();
}

void ZuUIL_QuestWeekly_Award_Item::Bind() {
    // Reached from Awake and from SetData, whichever comes first; the flag keeps the click handler
    // from being registered twice.
    if (_bound) return;
    _bound = true;
    pf::SceneObject* go = gameObject();
    // The handler holds a reference it can test instead of a bare this, so a click arriving after
    // the slot is gone does nothing.
    pf::Ref<ZuUIL_QuestWeekly_Award_Item> self(this);
    _receiveBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Btn_Receive", [self] {
        if (self) self->OnClick_Btn_Receive();
    }));
    ZuObjectFinder::FindComponent(go, "Sprite_Item", _awardIconSprite, false);
    ZuObjectFinder::FindComponent(go, "Label", _awardCountLabel, false);
    _clearObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Clear"));
}

void ZuUIL_QuestWeekly_Award_Item::SetData(const QuestProgress* questProgress, int weeklyQuestRewardedCount) {
    if (!questProgress) return;
    Bind();
    // The slot needs its own copy: cleared is overwritten below, and the click handler later reads
    // that value.
    _questProgress = *questProgress;
    const QuestData* row = QuestPartsRow(questProgress->questId);
    if (!row) {
        ZuLogger::LogError(pf::Format(ZuUIL_Quest_Item::MISSING_QUEST_LOG, questProgress->questId));
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // The award unlocks by the count the page sees, not by the server's flag:
    // a claim that raises the count unlocks the next award on the redraw
    // that follows it.
    _questProgress->cleared = weeklyQuestRewardedCount >= row->count;
    // The atlas stays the one the slot was laid out with.
    ZuUIComponent::SetSprite(_awardIconSprite.Get(), GoodsTexts::GetSpriteName(row->rewardGoods).value_or(std::string()),
                             false);
    ZuUIComponent::SetLabel(_awardCountLabel.Get(), std::to_string(row->rewardGoods.amount));
    // For an unclaimed award with a count of 5, a rewarded count of 4 hides both button and mark
    // and 5 shows the button; once rewarded is set, the mark replaces it.
    QuestPartsShow(_receiveBtnObj.Get(), _questProgress->cleared && !_questProgress->rewarded);
    QuestPartsShow(_clearObj.Get(), _questProgress->rewarded);
}

void ZuUIL_QuestWeekly_Award_Item::OnClick_Btn_Receive() {
    if (!_questProgress || !_questProgress->cleared || _questProgress->rewarded) return;
    ZuLobbyQuestManager::Instance().Clear(*_questProgress, nullptr);
}

// ---------------------------------------------------------------- the weekly page

void ZuUIL_QuestPart_Weekly::BuildPage(pf::SceneObject& page) {
    using dw::templates::Place;
    pf::SceneObject* award = Place(page, "Award", 0, 160);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Award_" + std::to_string(i + 1);
        ZuUIL_QuestWeekly_Award_Item::BuildSlot(*Place(*award, name.c_str(), -200.f + 200.f * i, 0));
    }
    Place(page, "Slider_Progress", 0, 100)->AddComponent<ZuUISlider>();
}

void ZuUIL_QuestPart_Weekly::Bind() {
    if (_bound) return;
    _bound = true;
    pf::SceneObject* go = gameObject();
    if (pf::SceneObject* award = ZuObjectFinder::FindChild(go, "Award")) {
        pf::Transform* parent = award->transform();
        // Slots are collected in child order and later paired with award records by index, so
        // reordering the children would move the awards.
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (auto* slot = parent->GetChild(i)->gameObject()->GetComponent<ZuUIL_QuestWeekly_Award_Item>())
                _awardItemList.emplace_back(slot);
    }
    ZuObjectFinder::FindComponent(go, "Slider_Progress", _progressSlider, false);
}

void ZuUIL_QuestPart_Weekly::WriteFlag(bool isClaimable) {
    ZuLobbyQuestManager::Instance().p_WeeklyQuestClear = isClaimable;
}

void ZuUIL_QuestPart_Weekly::SetData(const std::vector<QuestProgress>& progresses) {
    Bind();
    // A claimable award lights the weekly dot although the list leaves it out.
    WriteFlag(ClearCount(progresses) > 0);
    _awardQuestProgressList.clear();
    _questProgressList.clear();
    for (const QuestProgress& q : progresses)
        (IsAwardQuest(q.questId) ? _awardQuestProgressList : _questProgressList).push_back(q);
    // Sorting by id, not by claim state, keeps each award in its slot as claims are made and puts
    // the highest id at back(), which the bar takes as its goal.
    std::sort(_awardQuestProgressList.begin(), _awardQuestProgressList.end(),
              [](const QuestProgress& a, const QuestProgress& b) { return a.questId < b.questId; });
    std::sort(_questProgressList.begin(), _questProgressList.end(), &ZuUIL_Quest::SortQuestProgressCompare);
    UpdateData();
}

// Reads the list after the awards have left it, so claiming an award does not count towards the
// next one.
int ZuUIL_QuestPart_Weekly::RewardedCount() const {
    return static_cast<int>(std::count_if(_questProgressList.begin(), _questProgressList.end(),
                                          [](const QuestProgress& q) { return q.rewarded; }));
}

void ZuUIL_QuestPart_Weekly::UpdateData() {
    // The test looks at the list without the awards: a page holding award records alone draws
    // nothing, slots included.
    if (!IsShownWithQuests()) return;
    Bind();
    if (!_awardQuestProgressList.empty()) {
        const int rewarded = RewardedCount();
        for (std::size_t i = 0; i < _awardQuestProgressList.size() && i < _awardItemList.size(); ++i)
            if (ZuUIL_QuestWeekly_Award_Item* slot = _awardItemList[i].Get())
                slot->SetData(&_awardQuestProgressList[i], rewarded);
        UpdateData_Progress();
    }
    if (ZuUIL_Quest* screen = Screen()) screen->UpdateData();
}

void ZuUIL_QuestPart_Weekly::UpdateData_Progress() {
    ZuUISlider* slider = _progressSlider.Get();
    if (!slider || _awardQuestProgressList.empty()) return;
    const int rewarded = RewardedCount();
    const QuestData* last = QuestPartsRow(_awardQuestProgressList.back().questId);
    // The fallback is set first and replaced when the last award has a usable count: 4 rewarded of
    // 10 gives 0.4, and 12 of 10 is clamped to 1.
    float value = rewarded > 0 ? 1.f : 0.f;
    if (last && last->count >= 1) value = std::clamp(static_cast<float>(rewarded) / static_cast<float>(last->count), 0.f, 1.f);
    slider->SetValue(value);
}
