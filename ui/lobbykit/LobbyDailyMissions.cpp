/*
 * Shows which daily missions are done by matching entries on their mission type. UpdateView passes
 * the state of three types to UpdateByType, which finds the entry and lets it switch its own
 * marks.
 */
#include "ui/lobbykit/LobbyDailyMissions.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Color.h"
#include "platform/ui/Sprite.h"

void LobbyDailyMissionEntry::Awake() {
    // A reference set beforehand is kept, and a child that is not found leaves it null without a
    // log; SetClear then skips that part.
    if (!clearIcon) {
        if (pf::Transform* t = transform()->Find("ClearIcon")) clearIcon = pf::Ref<pf::SceneObject>(t->gameObject());
    }
    if (!outLine) {
        if (pf::Transform* t = transform()->Find("OutLine")) outLine = pf::Ref<pf::SceneObject>(t->gameObject());
    }
    if (!missionIcon) {
        if (pf::Transform* t = transform()->Find("MissionIcon"))
            missionIcon = pf::Ref<pf::ui::Sprite>(t->GetComponent<pf::ui::Sprite>());
    }
}

void LobbyDailyMissionEntry::SetClear(bool isClear) {
    if (clearIcon) clearIcon->SetActive(isClear);
    if (outLine) outLine->SetActive(!isClear);
    if (missionIcon) {
        // Both states write a colour, so an entry can go back from cleared to open. Alpha stays
        // 255, and the grey only darkens the icon.
        missionIcon->SetColor32(isClear ? pf::Color32{120, 120, 120, 255} : pf::Color32{255, 255, 255, 255});
    }
}

void LobbyDailyMissions::Awake() {
    // A list set beforehand is used as it is, without looking for further entries.
    if (!entries.empty()) return;
    for (LobbyDailyMissionEntry* entry : gameObject()->GetComponentsInChildren<LobbyDailyMissionEntry>(true))
        entries.emplace_back(entry);
}

void LobbyDailyMissions::UpdateView(bool isTodayWin, bool isTodayHighRank) {
    UpdateByType(DailyMissionType::TodayWin, isTodayWin);
    UpdateByType(DailyMissionType::TodayHighRank, isTodayHighRank);
    UpdateByType(DailyMissionType::TodayFirstLogin, true);
}

void LobbyDailyMissions::UpdateByType(DailyMissionType missionType, bool isClear) {
    // Null entries are passed over and the search stops at the first match, so a second entry of
    // the same type keeps its old look. An entry left at type None is not reached by UpdateView.
    for (const auto& entry : entries) {
        if (entry && entry->missionType == missionType) {
            entry->SetClear(isClear);
            return;
        }
    }
    ZuLogger::LogError("[LobbyDailyMission.UpdateByType] entry is null");
}
