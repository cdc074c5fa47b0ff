#pragma once
// The fixed rules of each play mode, which the waiting room, the matching
// screens, the battle notifications, the search and fight presentation and
// the hacking panel ask instead of testing modes themselves. A mode without
// rules of its own (NONE, or any undeclared number) answers false, no name,
// and the island map (NONE: no map).
#include <string>

#include "core/config/ModelEnums.h"
#include "data/records/MapType.h"

namespace Duskwarden::Model {

struct PlayModeExtension {
    // TEAM and TEAM_PRIVATE.
    static bool IsTeamMode(PlayMode mode);
    // Matched through the queue: NORMAL, RANK, TEAM, TOURNURMENT.
    static bool IsQueueMatch(PlayMode mode);
    // SEOUL for the team modes, NONE for NONE, TARSEL for every other value.
    static MapType GetMapType(PlayMode mode);
    // The text of the mode's name key in the current language; empty, without
    // a lookup, for a mode that has no key.
    static std::string GetName(PlayMode mode);
    // The room needs a key: HIDDEN, AI, TEAM_PRIVATE, TUTORIAL.
    static bool IsNecessaryRoomKey(PlayMode mode);
    // The waiting room checks its owner: HIDDEN, TEAM_PRIVATE.
    static bool IsNecessaryCheckingOwner(PlayMode mode);
    // Characters may be banned: HIDDEN, AI, TEAM_PRIVATE.
    static bool IsAvailableBan(PlayMode mode);
    // The room key is not shown: AI, TUTORIAL.
    static bool IsHideRoomKey(PlayMode mode);
    // A difficulty is chosen: NORMAL, TEAM.
    static bool IsExistDifficulty(PlayMode mode);
    // False for every mode.
    static bool IsNecessaryEnterableStatus(PlayMode mode);
    // The search presentation's duration factor: 0.9 in every mode.
    static float GetSearchTimeScale(PlayMode mode);
    // The fight presentation's speed factor: 1.8 in every mode.
    static float GetAttackTimeScale(PlayMode mode);
    // Seconds: 10 in the team modes, 70 otherwise.
    static float GetHackingCastingTime(PlayMode mode);
    // Seconds: 35 at night, 0 by day.
    static float GetHackingWarningTime(PlayMode mode, bool isNight);
    // Text key: "HackMsg1" at night, "HackMsg2" by day.
    static std::string GetHackingWarningMessage(PlayMode mode, bool isNight);
    // RANK needs a carnivorous league (above 25: FOX5 26 or higher); every
    // other mode is open to every league.
    static bool IsEnterableLeague(PlayMode mode, int userLeague);
};

} // namespace Duskwarden::Model
