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
// --- LeagueRecords ---
#include "data/records/LeagueRecords.h"
// ---
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// A record carried unread: the whole JSON value of its key.
struct ModelRawRecord {
    pf::JsonValue json;
};

// Tournament modes; their values belong to the data model.
enum class TournamentMode : int {};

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

struct TournamentEntry {
    std::int64_t stage = 0;
    std::int32_t ranking = 0;
    LeagueBorder leagueBorder = LeagueBorder::NONE;
    std::int32_t tournamentMode = 0;
};
PF_JSON_FIELDS(TournamentEntry, stage, ranking, leagueBorder, tournamentMode);

struct Notice {
    std::string locale;
    std::string bigSizeImage;
    std::string imageHash;
    // The promotion step renumbers the promotion notices by position.
    std::int32_t id = 0;
};
PF_JSON_FIELDS(Notice, locale, bigSizeImage, imageHash, id);

// One region server the ping checker measures; pingTime is its measured
// round trip in milliseconds, written by the checker.
struct PingServerData {
    std::string regionDetail;
    std::string region;
    std::string ipAddr;
    std::int32_t pingTime = 0;
};
PF_JSON_FIELDS(PingServerData, PF_JSON_KEY(regionDetail, "rgd"), PF_JSON_KEY(region, "rg"), PF_JSON_KEY(ipAddr, "ip"),
               pingTime);

PF_ENUM(NoticeType, int, (NONE, 0), (NORMAL, 1), (URGENT, 2), (PROMOTION, 3), (GACHA, 4), (VOTE, 5), (ZOVUZA_PASS, 6));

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

// One listed live broadcast; the dates travel as epoch milliseconds.
struct BroadcastRoom {
    bool isBanner = false;
    std::int64_t userNum = 0;
    std::string nickname;
    std::int32_t rankPoint = 0;
    std::int32_t leaguePoint = 0;
    std::string title;
    std::string langCode; // the two-letter app language code, or "etc"
    std::string platformType;
    std::string webAddress;
    std::string concept_; // "concept" (a C++ keyword): comma-separated concept tags
    pf::DateTime startDtm;
    pf::DateTime endDtm;
};
PF_JSON_FIELDS(BroadcastRoom, isBanner, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(nickname, "nnm"),
               PF_JSON_KEY(rankPoint, "lrp"), PF_JSON_KEY(leaguePoint, "leg"), PF_JSON_KEY(title, "ttl"),
               PF_JSON_KEY(langCode, "lanc"), PF_JSON_KEY(platformType, "pft"), PF_JSON_KEY(webAddress, "wbad"),
               PF_JSON_KEY(concept_, "conc"), PF_JSON_WITH(startDtm, "stdtm", pf::JsonEpochMs),
               PF_JSON_WITH(endDtm, "eddtm", pf::JsonEpochMs));

// The player's ranking season and regions; the region travels by name.
struct RankingBattleRegion {
    PF_ENUM_IN_CLASS(ZuE_REGION, int, (NONE, 0), (GO, 1), (SG, 2), (OH, 3));
    std::int32_t season = 0;
    std::string region;
    std::map<std::string, std::int32_t> regionDic; // games played per region name
};
PF_JSON_FIELDS(RankingBattleRegion, season, region, regionDic);

#define DW_MODEL_RAW_RECORD(Name) \
    struct Name : ModelRawRecord {}

DW_MODEL_RAW_RECORD(HuaweiModelInfo);
DW_MODEL_RAW_RECORD(IngameServerInfo);
DW_MODEL_RAW_RECORD(Ranking);
DW_MODEL_RAW_RECORD(BroadcastReadyRoom);
DW_MODEL_RAW_RECORD(BroadcastInfo);
DW_MODEL_RAW_RECORD(TaskReward);
DW_MODEL_RAW_RECORD(TournamentState);
DW_MODEL_RAW_RECORD(QuestProgress);
DW_MODEL_RAW_RECORD(PurchaseHistory);
DW_MODEL_RAW_RECORD(BonusRewardEvent);
DW_MODEL_RAW_RECORD(CharacterSignature);
DW_MODEL_RAW_RECORD(LabyrinthData);
DW_MODEL_RAW_RECORD(TaskSummary);

#undef DW_MODEL_RAW_RECORD

// --- CharacterStatus ---
// A character's state, with the server's values (2 is not used).
PF_ENUM(CharacterStatus, int, (NONE, 0), (NORMAL, 1), (DEAD, 3));

// The player's state in one attendance event, kept whole.
struct AttendanceEventRecord : ModelRawRecord {
    std::int32_t eventId() const;  // "eid"
    bool isActivatedNow() const;   // "atv"
    bool rewarded() const;         // "rwd"
    pf::DateTime expireDtm() const; // "ed", epoch milliseconds held in local time; the zero date when absent
};

// A friend, and a friend request or game invitation, kept whole; "adtm" is
// when the friendship began or the request was sent.
struct FriendInformation : ModelRawRecord {
    pf::DateTime addDtm() const;
};
struct RequestInformation : ModelRawRecord {
    pf::DateTime addDtm() const;
};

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
// --- ZovuzaPassRecords ---
#include "data/records/ZovuzaPassRecords.h"
// ---
// --- ProductRecords ---
#include "data/records/ProductRecords.h"
// ---
