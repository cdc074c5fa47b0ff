/*
 * Answers each question about a play mode from one constant table, so the facts of a mode stand
 * together in its row. A lookup scans the rows and falls back to an all-false row, which lets a
 * caller pass an unknown number without testing it first. Map and casting time build on the team
 * flag; the other timings and the league test need no row. Nothing here is stored or changed, so
 * calls may come in any order.
 */
#include "data/records/PlayModeExtension.h"

#include "core/text/LocalizationDB.h"

namespace Duskwarden::Model {

namespace {

// One row per mode with rules of its own.
struct Rules {
    // The rows are filled by position: two flags swapped here would still compile and quietly
    // change the meaning of every row.
    PlayMode mode;
    bool team;
    bool queue;
    // A lookup key, not the text shown; null means that the mode has no name.
    const char* nameKey;
    bool roomKey;
    bool checkOwner;
    bool ban;
    bool hideRoomKey;
    bool difficulty;
};

constexpr Rules kRules[] = {
    {PlayMode::HIDDEN, false, false, "비공개대전", true, true, true, false, false},
    {PlayMode::AI, false, false, "싱글대전", true, false, true, true, false},
    {PlayMode::NORMAL, false, true, "일반대전", false, false, false, false, true},
    {PlayMode::RANK, false, true, "랭크대전", false, false, false, false, false},
    {PlayMode::TEAM, true, true, "팀 대전(beta)", false, false, false, false, true},
    {PlayMode::TEAM_PRIVATE, true, false, "SB_FM_029", true, true, true, false, false},
    {PlayMode::TOURNURMENT, false, true, "TOURNAMENT_01", false, false, false, false, false},
    {PlayMode::TUTORIAL, false, false, "시나리오모드", true, false, false, true, false},
    {PlayMode::LABYRINTH, false, false, "PVE_START_TAB_NAME", false, false, false, false, false},
};

// Every other value, NONE included.
constexpr Rules kOther{PlayMode::NONE, false, false, nullptr, false, false, false, false, false};

// The result refers to a constant that lives as long as the program, so callers may keep it. With
// two rows for one mode the first would win.
const Rules& Of(PlayMode mode) {
    for (const Rules& rules : kRules)
        if (rules.mode == mode) return rules;
    return kOther;
}

// The first league of the carnivores (FOX5).
constexpr int kFirstCarnivoreLeague = 26;

} // namespace

bool PlayModeExtension::IsTeamMode(PlayMode mode) { return Of(mode).team; }
bool PlayModeExtension::IsQueueMatch(PlayMode mode) { return Of(mode).queue; }

// NONE has to be tested first: its fallback row is not a team row, so it would otherwise get
// TARSEL.
MapType PlayModeExtension::GetMapType(PlayMode mode) {
    if (mode == PlayMode::NONE) return MapType::NONE;
    return IsTeamMode(mode) ? MapType::SEOUL : MapType::TARSEL;
}

std::string PlayModeExtension::GetName(PlayMode mode) {
    const char* key = Of(mode).nameKey;
    return key ? LocalizationDB::Dynamic(key) : std::string();
}

bool PlayModeExtension::IsNecessaryRoomKey(PlayMode mode) { return Of(mode).roomKey; }
bool PlayModeExtension::IsNecessaryCheckingOwner(PlayMode mode) { return Of(mode).checkOwner; }
bool PlayModeExtension::IsAvailableBan(PlayMode mode) { return Of(mode).ban; }
bool PlayModeExtension::IsHideRoomKey(PlayMode mode) { return Of(mode).hideRoomKey; }
bool PlayModeExtension::IsExistDifficulty(PlayMode mode) { return Of(mode).difficulty; }
bool PlayModeExtension::IsNecessaryEnterableStatus(PlayMode) { return false; }
float PlayModeExtension::GetSearchTimeScale(PlayMode) { return 0.9f; }
float PlayModeExtension::GetAttackTimeScale(PlayMode) { return 1.8f; }
float PlayModeExtension::GetHackingCastingTime(PlayMode mode) { return IsTeamMode(mode) ? 10.0f : 70.0f; }
float PlayModeExtension::GetHackingWarningTime(PlayMode, bool isNight) { return isNight ? 35.0f : 0.0f; }

std::string PlayModeExtension::GetHackingWarningMessage(PlayMode, bool isNight) {
    return isNight ? "HackMsg1" : "HackMsg2";
}

// For RANK, league 25 is refused and 26 let in; for other modes the league number is not looked
// at.
bool PlayModeExtension::IsEnterableLeague(PlayMode mode, int userLeague) {
    return mode != PlayMode::RANK || userLeague >= kFirstCarnivoreLeague;
}

} // namespace Duskwarden::Model
