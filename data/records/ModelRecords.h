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

struct UserRadarInfo {
    std::int32_t seasonNum = 0;
    std::int64_t userNum = 0;
    int battleMode = 0;
    std::int32_t characterClass = 0;
    League league = League::NONE;
    std::int32_t playCount = 0;
    float avgLevel = 0;
    float avgMobKillCount = 0;
    float avgPlayerDamage = 0;
    float avgPlaySec = 0;
    float avgMastery = 0;
    std::string getMasteryRank;
};
PF_JSON_FIELDS(UserRadarInfo, seasonNum, userNum, battleMode, characterClass, league, playCount, avgLevel,
               avgMobKillCount, avgPlayerDamage, avgPlaySec, avgMastery, getMasteryRank);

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

// A product of the shop table; what it gives is its goods (none for a row
// without goods).
struct Product {
    std::string productId;
    std::optional<Goods> goods;
};
PF_JSON_FIELDS(Product, PF_JSON_KEY(productId, "pid"), PF_JSON_KEY(goods, "gs"));

// A potential skill the player holds.
struct UserPotentialSkill {
    std::int32_t skillId = 0;       // a row id of the skill table
    std::int64_t remainTime = 0;    // milliseconds of use left
    bool freeItem = false;          // granted free
    std::int32_t getBattleMode = 0; // the play mode the potential belongs to
};
PF_JSON_FIELDS(UserPotentialSkill, PF_JSON_KEY(skillId, "si"), PF_JSON_KEY(remainTime, "rt"),
               PF_JSON_KEY(freeItem, "fi"), PF_JSON_KEY(getBattleMode, "bmd"));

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

struct Promotion {
    std::string productId;
    std::optional<pf::DateTime> beginDtm;
};
PF_JSON_FIELDS(Promotion, productId, beginDtm);

// A marker that a product is new or changed.
struct NewProduct {
    std::string productId;
    std::optional<pf::DateTime> beginDtm;
};
PF_JSON_FIELDS(NewProduct, productId, beginDtm);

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

#define DW_MODEL_RAW_RECORD(Name) \
    struct Name : ModelRawRecord {}

DW_MODEL_RAW_RECORD(HuaweiModelInfo);
DW_MODEL_RAW_RECORD(IngameServerInfo);
DW_MODEL_RAW_RECORD(TaskReward);
DW_MODEL_RAW_RECORD(TournamentState);
DW_MODEL_RAW_RECORD(QuestProgress);
DW_MODEL_RAW_RECORD(ZovuzaPassProgress);
DW_MODEL_RAW_RECORD(BonusRewardEvent);
DW_MODEL_RAW_RECORD(CharacterSignature);
DW_MODEL_RAW_RECORD(LabyrinthData);
DW_MODEL_RAW_RECORD(TaskSummary);

#undef DW_MODEL_RAW_RECORD

// --- CharacterStatus ---
// A character's state, with the server's values (2 is not used).
PF_ENUM(CharacterStatus, int, (NONE, 0), (NORMAL, 1), (DEAD, 3));
// The products the client names in code; their values belong to the shop
// table.
enum class ProductName : std::int32_t;

// The player's state in one attendance event, kept whole.
struct AttendanceEventRecord : ModelRawRecord {
    std::int32_t eventId() const;  // "eid"
    bool isActivatedNow() const;   // "atv"
    bool rewarded() const;         // "rwd"
    pf::DateTime expireDtm() const; // "ed", epoch milliseconds held in local time; the zero date when absent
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
#include "data/records/BattleRecords.h"
#include "data/records/CharacterCollection.h"
