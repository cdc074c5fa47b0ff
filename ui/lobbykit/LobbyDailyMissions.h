#pragma once
// The lobby's three daily mission marks: today's win, today's high rank and
// today's first login (always cleared while the lobby shows). A cleared
// mark shows its clear icon, hides its outline and greys its icon.
//
// The entries are the LobbyDailyMissionEntry components below the object
// unless set on the template; each finds its children "ClearIcon",
// "OutLine" and "MissionIcon" when not set, and skips what is missing.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Sprite;
}

PF_ENUM(DailyMissionType, int, (None, 0), (TodayWin, 1), (TodayHighRank, 2), (TodayFirstLogin, 3));

class LobbyDailyMissionEntry : public pf::ScriptBehaviour {
public:
    void SetClear(bool isClear);

    void Awake() override;

    DailyMissionType missionType = DailyMissionType::None;
    pf::Ref<pf::SceneObject> clearIcon;
    pf::Ref<pf::SceneObject> outLine;
    pf::Ref<pf::ui::Sprite> missionIcon;
};

class LobbyDailyMissions : public pf::ScriptBehaviour {
public:
    void UpdateView(bool isTodayWin, bool isTodayHighRank);
    // The first entry of the type; logged when there is none.
    void UpdateByType(DailyMissionType missionType, bool isClear);

    void Awake() override;

    std::vector<pf::Ref<LobbyDailyMissionEntry>> entries;
};
