#pragma once
// The server records of the game-data model that the REST replies carry and
// the tables read, below both. Fields are those read so far; records whose
// contents nothing reads yet are kept whole as their JSON value
// (ModelRawRecord), so the data model can read them without a new request.
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
// --- BattleTime ---
#include "data/records/BattleTime.h"
// ---
#include "data/records/Goods.h"
// --- IngameServerInfo ---
#include "data/records/IngameServerInfo.h"
// ---
// --- LeagueRecords ---
#include "data/records/LeagueRecords.h"
// ---
// --- LabyrinthData ---
#include "data/records/LabyrinthData.h"
// ---
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// A record carried unread: the whole JSON value of its key.
struct ModelRawRecord {
    pf::JsonValue json;
};


// --- UserRadarInfo ---
// A player's averaged match statistics for one season, mode and character,
// as the battle-record replies carry them; the profile's radar chart and the
// league history read its values.
struct UserRadarInfo {
    // The radar chart's axes; Count is the number of axes.
    PF_ENUM_IN_CLASS(ChartCategory, int, (Level, 0), (Mastery, 1), (AliveTime, 2), (Damage, 3), (KillMob, 4),
                     (Count, 5));

    std::int32_t seasonNum = 0;
    std::int64_t userNum = 0;
    int battleMode = 0; // a PlayMode value
    std::int32_t characterClass = 0;
    League league = League::NONE;
    std::int32_t playCount = 0;
    float avgLevel = 0;
    float avgMobKillCount = 0;
    float avgPlayerDamage = 0;
    float avgPlaySec = 0;
    float avgMastery = 0;
    // The mastery grade name the server sends; "F" for a record made here.
    std::string getMasteryRank = "F";

    // The axis value, each average cut toward zero; Mastery counts from 55
    // up (its cut average minus 55), as UserRadarData::GetMax does; 0 for
    // Count and values that name no axis.
    std::int32_t GetValue(ChartCategory category) const;
    // "F" when avgMastery is 0 or less; otherwise the grade that the battle
    // table's bare-hands mastery rows give avgMastery, its name with "_PLUS"
    // as "+" (NONE without a table or row).
    std::string GetMasteryRank() const;
    // getMasteryRank with "_PLUS" as "+"; "NONE" becomes "F" (stored).
    std::string _GetMasteryRank();
};
PF_JSON_FIELDS(UserRadarInfo, PF_JSON_KEY(seasonNum, "snm"), PF_JSON_KEY(userNum, "unm"),
               PF_JSON_KEY(battleMode, "bmd"), PF_JSON_KEY(characterClass, "chc"), PF_JSON_KEY(league, "leg"),
               PF_JSON_KEY(playCount, "pcnt"), PF_JSON_KEY(avgLevel, "alv"), PF_JSON_KEY(avgMobKillCount, "amkc"),
               PF_JSON_KEY(avgPlayerDamage, "apd"), PF_JSON_KEY(avgPlaySec, "aps"), PF_JSON_KEY(avgMastery, "ama"),
               PF_JSON_KEY(getMasteryRank, "grd"));
// ---



// One slot of a crafting-navigator preset group.
struct NavPreset {
    std::int64_t presetId = 0;
    std::int32_t groupId = 0;
    std::int32_t slotNum = 0;
    std::int32_t item = 0; // the item code targeted in the slot
};
PF_JSON_FIELDS(NavPreset, PF_JSON_KEY(presetId, "pid"), PF_JSON_KEY(groupId, "gid"), PF_JSON_KEY(slotNum, "sn"),
               PF_JSON_KEY(item, "itm"));

// A named group of navigator presets.
struct NavPresetGroup {
    std::int32_t groupId = 0;
    std::int64_t userNum = 0;
    std::int32_t groupNum = 0; // the group's number for the player
    std::string groupName;
    std::vector<NavPreset> presets;
};
PF_JSON_FIELDS(NavPresetGroup, PF_JSON_KEY(groupId, "gid"), PF_JSON_KEY(userNum, "un"), PF_JSON_KEY(groupNum, "gn"),
               PF_JSON_KEY(groupName, "gnm"), PF_JSON_KEY(presets, "ps"));

#define DW_MODEL_RAW_RECORD(Name) \
    struct Name : ModelRawRecord {}

// One device model of the trusted-space list ("/trustSpace"), as the device
// reports it; none when the entry carries no model.
struct HuaweiModelInfo {
    std::optional<std::string> deviceModel;
};
PF_JSON_FIELDS(HuaweiModelInfo, deviceModel);

// One signature of a character as the server sent it ("characterClass",
// "state", "type", "level"), kept whole so that one entry that cannot be read
// does not lose the rest of the reply. The readers answer none for a field
// that is missing or not an integer; a missing level reads 0 (never made).
struct CharacterSignature : ModelRawRecord {
    std::optional<std::int32_t> characterClass() const;
    std::optional<std::int32_t> state() const;
    std::optional<std::int32_t> type() const;
    std::int32_t level() const;
    // A record with these fields.
    static CharacterSignature Make(std::int32_t characterClass, std::int32_t state, std::int32_t type,
                                   std::int32_t level);
};

#undef DW_MODEL_RAW_RECORD

// --- CharacterStatus ---
// A character's state, with the server's values (2 is not used).
PF_ENUM(CharacterStatus, int, (NONE, 0), (NORMAL, 1), (DEAD, 3));

} // namespace Duskwarden::Model

namespace pf {
template <class T>
    requires std::derived_from<T, Duskwarden::Model::ModelRawRecord>
struct JsonCodec<T> {
    static void Read(JsonReader& r, T& out) { out.json = r.ReadValue(); }
    static void Write(JsonWriter& w, const T& v) { w.Value(v.json); }
};
} // namespace pf

// The character record (and its grade and purchase type) lives in its own
// header, which reads the league and state above; then the collection
// records (skins, documents, bans, signatures) and the battle records.
// Included last so any of these headers may come first.
#include "data/records/Character.h"
// --- ProductTableRecords ---
// The product table's rows that records reach, the product names, the
// potential skill a player holds.
#include "data/records/ProductTableRecords.h"
// ---
#include "data/records/BattleRecords.h"
#include "data/records/CharacterCollection.h"
// --- TournamentRecords ---
#include "data/records/TournamentRecords.h"
// --- ZovuzaPassRecords ---
#include "data/records/ZovuzaPassRecords.h"
// --- ServiceRecords ---
#include "data/records/ServiceRecords.h"
// --- Mail, Notice, TaskInfo, TaskSummary, TaskReward ---
#include "data/records/MailRecords.h"
// --- QuestProgress ---
#include "data/records/QuestRecords.h"
// --- AttendanceEventRecord, BonusRewardEvent ---
#include "data/records/EventRecords.h"
// ---
// --- ProductRecords ---
#include "data/records/ProductRecords.h"
// ---
