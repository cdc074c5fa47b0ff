#include "features/social/quests/ZuUIL_QuestParts.h"

#include <algorithm>

#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/quests/ZuUIL_Quest.h"
#include "platform/engine/SceneObject.h"

ZuUIL_Quest* ZuUIL_QuestPart::Screen() const { return dynamic_cast<ZuUIL_Quest*>(p_scene()); }

void ZuUIL_QuestPart::SetData(const std::vector<QuestProgress>& progresses) {
    _questProgressList = Listed(progresses);
    std::sort(_questProgressList.begin(), _questProgressList.end(), &ZuUIL_Quest::SortQuestProgressCompare);
    const ZuUIL_Quest* screen = Screen();
    WriteFlag(screen && screen->GetQuestClearCount(PartType(), &_questProgressList) > 0);
    UpdateData();
}

void ZuUIL_QuestPart::UpdateData() {
    if (!IsActiveAndEnabled()) return;
    if (ZuUIL_Quest* screen = Screen()) screen->UpdateData();
}

void ZuUIL_QuestPart_Daily::WriteFlag(bool isClaimable) {
    ZuLobbyQuestManager::Instance().p_DailyQuestClear = isClaimable;
}

void ZuUIL_QuestPart_Weekly::WriteFlag(bool isClaimable) {
    ZuLobbyQuestManager::Instance().p_WeeklyQuestClear = isClaimable;
}

std::vector<Duskwarden::Model::QuestProgress>
ZuUIL_QuestPart_Weekly::Listed(const std::vector<QuestProgress>& progresses) const {
    std::vector<QuestProgress> listed;
    for (const QuestProgress& q : progresses)
        if (!IsAwardQuest(q.questId)) listed.push_back(q);
    return listed;
}

void ZuUIL_QuestPart_Zovuza::WriteFlag(bool isClaimable) {
    ZuLobbyQuestManager::Instance().p_IsmPassQuestClear = isClaimable;
}

void ZuUIL_QuestPart_Growth::WriteFlag(bool isClaimable) {
    ZuLobbyQuestManager::Instance().p_TutorialQuestClear = isClaimable;
}
