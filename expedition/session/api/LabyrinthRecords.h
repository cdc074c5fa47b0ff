#pragma once
// The records the expedition service's replies and request bodies carry, with
// their short JSON keys; reply records without one use their field names.
// Missing lists travel as null, so they are optional here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "core/text/MicrosecondEpochConverter.h"
#include "data/records/Goods.h"
#include "data/records/LabyrinthData.h"
#include "data/records/ProductRecords.h"
#include "data/records/ProvideResult.h"
#include "data/records/User.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"
#include "platform/lib/OrderedMap.h"

namespace Duskwarden::Model {

PF_ENUM(AreaStatus, std::int32_t, (NONE, 0), (OPEN, 1), (SELECT, 2), (CLEARED, 3), (CLOSED, 4));

// One district of the run on the server.
struct UserLabyrinthArea {
    std::int64_t userNum = 0;
    std::int32_t area = 0;     // the area's field type, 201 to 222
    std::int32_t district = 0; // the district number, or a special district's code
    std::int32_t special = 0;  // 1 or more: district is a special district's code
    AreaStatus status = AreaStatus::NONE;
};
PF_JSON_FIELDS(UserLabyrinthArea, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(area, "ara"),
               PF_JSON_KEY(district, "dst"), PF_JSON_KEY(special, "spc"), PF_JSON_KEY(status, "ars"));

} // namespace Duskwarden::Model

struct LabyrinthResult {
    std::int64_t startDtm = 0;
    std::string roomKey;
    // None when the server holds no run.
    std::optional<Duskwarden::Model::LabyrinthData> data;
};
PF_JSON_FIELDS(LabyrinthResult, startDtm, roomKey, data);

struct LabyrinthAutoStartResult {
    std::int64_t startDtm = 0;
    std::string roomKey;
    std::optional<Duskwarden::Model::LabyrinthData> data;
    std::optional<Duskwarden::Model::User> user;
};
PF_JSON_FIELDS(LabyrinthAutoStartResult, startDtm, roomKey, data, user);

struct LabyrinthSelectResult {
    std::optional<std::vector<Duskwarden::Model::UserLabyrinthArea>> areaData;
};
PF_JSON_FIELDS(LabyrinthSelectResult, areaData);

struct LabyrinthOpenAreaResult {
    std::int32_t selectedFieldType = 0;
    std::optional<std::vector<Duskwarden::Model::UserLabyrinthArea>> areaData;
};
PF_JSON_FIELDS(LabyrinthOpenAreaResult, selectedFieldType, areaData);

struct LabyrinthOpenAllAreaResult {
    std::optional<std::vector<Duskwarden::Model::UserLabyrinthArea>> areaList;
};
PF_JSON_FIELDS(LabyrinthOpenAllAreaResult, areaList);

struct LabyrinthRewardResult {
    std::int32_t score = 0;
    std::optional<Duskwarden::Model::Goods> goods;
    std::optional<Duskwarden::Model::User> user;
};
PF_JSON_FIELDS(LabyrinthRewardResult, score, goods, user);

struct LabyrinthShopResult {
    std::optional<std::vector<Duskwarden::Model::Product>> productList;
};
PF_JSON_FIELDS(LabyrinthShopResult, productList);

// No request of the expedition service answers with it; kept for the shop's callers.
struct LabyrinthShopPurchaseResult {
    std::optional<Duskwarden::Model::ProvideResult> provideResult;
};
PF_JSON_FIELDS(LabyrinthShopPurchaseResult, provideResult);

struct RefreshResult {
    std::optional<Duskwarden::Model::User> user;
};
PF_JSON_FIELDS(RefreshResult, user);

// --- worn items read as far as they go ---
// The worn items of a unit as a server sends them: a slot name this client
// does not know, or a value that is no item code, is passed over so the rest
// of the unit still reads; anything but an object reads as no items. Written
// as the plain map.
struct EquipItemsConverter {
    using Map = pf::OrderedMap<Duskwarden::Model::ItemType, std::int32_t>;
    static void Read(pf::JsonReader& reader, Map& value);
    static void Write(pf::JsonWriter& writer, const Map& value);
};

// One unit of the run result sent for the reward.
struct LabyrinthCharInfo {
    std::int32_t unitClass = 0;
    std::int32_t level = 0;
    std::int32_t masteryGrade = 0;    // the grade of the unit's best mastery
    std::int32_t masteryTypeCode = 0; // the kind of that mastery
    // The item code worn in each slot, keyed by the slot's name, in slot order.
    pf::OrderedMap<Duskwarden::Model::ItemType, std::int32_t> equipItems;
};
PF_JSON_FIELDS(LabyrinthCharInfo, PF_JSON_KEY(unitClass, "uc"), PF_JSON_KEY(level, "lvl"),
               PF_JSON_KEY(masteryGrade, "mg"), PF_JSON_KEY(masteryTypeCode, "mt"),
               PF_JSON_WITH(equipItems, "eqi", EquipItemsConverter));

// The run result sent for the reward.
struct LabyrinthResultParam {
    bool isWin = false;
    std::int32_t difficulty = 0; // ZuE_EXPEDITION_DIFFICULTY: 1 easy, 2 normal, 3 hard
    std::int32_t day = 0;
    std::int32_t totalKillCount = 0;
    std::int32_t totalAreaCount = 0;
    std::optional<std::vector<LabyrinthCharInfo>> labyrinthCharInfoList;
    std::int32_t laboratoryDays = 0;
    std::int32_t gracePeriod = 0;
    std::int32_t loseCase = 0;
    // The run's start as the server issued it (epoch milliseconds). A real
    // number on the wire as before; a double holds it exactly, where a
    // 32-bit float was off by minutes.
    double startDtm = 0;
    std::int32_t continueCount = 0;
    bool booster = false;
};
PF_JSON_FIELDS(LabyrinthResultParam, PF_JSON_KEY(isWin, "wn"), PF_JSON_KEY(difficulty, "df"), PF_JSON_KEY(day, "dy"),
               PF_JSON_KEY(totalKillCount, "tkc"), PF_JSON_KEY(totalAreaCount, "tac"),
               PF_JSON_KEY(labyrinthCharInfoList, "lci"), PF_JSON_KEY(laboratoryDays, "ltd"),
               PF_JSON_KEY(gracePeriod, "gp"), PF_JSON_KEY(loseCase, "lc"), PF_JSON_KEY(startDtm, "stm"),
               PF_JSON_KEY(continueCount, "cc"), PF_JSON_KEY(booster, "bst"));

// --- ranking records ---

// The ranking lines and details copy themselves for the screens' contexts,
// which must not share a line with a reply another screen still reads.
template <class T>
class LabyrinthRankInfoClone {
public:
    virtual ~LabyrinthRankInfoClone() = default;
    virtual T Clone() const = 0;

protected:
    LabyrinthRankInfoClone() = default;
    LabyrinthRankInfoClone(const LabyrinthRankInfoClone&) = default;
    LabyrinthRankInfoClone(LabyrinthRankInfoClone&&) = default;
    LabyrinthRankInfoClone& operator=(const LabyrinthRankInfoClone&) = default;
    LabyrinthRankInfoClone& operator=(LabyrinthRankInfoClone&&) = default;
};

// A player's ranking details: the units of the ranked run.
class LabyrinthRankInfo : public LabyrinthRankInfoClone<LabyrinthRankInfo> {
public:
    std::int32_t rank = 0;
    std::string nickName;
    std::int32_t score = 0;
    std::optional<std::vector<LabyrinthCharInfo>> labyrinthCharInfos;

    LabyrinthRankInfo Clone() const override { return *this; }
};
PF_JSON_FIELDS(LabyrinthRankInfo, PF_JSON_KEY(rank, "rnk"), PF_JSON_KEY(nickName, "nn"), PF_JSON_KEY(score, "scr"),
               PF_JSON_KEY(labyrinthCharInfos, "lci"));

// One line of a ranking list. A new line is the signed-in player's, unranked:
// the player's nickname, rank and score 0, an empty team.
class LabyrinthRankInfoSimple : public LabyrinthRankInfoClone<LabyrinthRankInfoSimple> {
public:
    LabyrinthRankInfoSimple();

    std::int32_t rank = 0; // 0: not ranked
    std::string nickName;
    std::int32_t score = 0;
    // The team's unit classes; 0 or a missing entry is an empty place.
    std::optional<std::vector<std::int32_t>> charList = std::vector<std::int32_t>{};

    LabyrinthRankInfoSimple Clone() const override { return *this; }
};
PF_JSON_FIELDS(LabyrinthRankInfoSimple, PF_JSON_KEY(rank, "rnk"), PF_JSON_KEY(nickName, "nn"),
               PF_JSON_KEY(score, "scr"), PF_JSON_KEY(charList, "cl"));

// The reply of a difficulty ranking.
struct LabyrinthRankResult {
    std::optional<std::vector<LabyrinthRankInfoSimple>> rankList;
    // The signed-in player's line; none when the server sent none.
    std::optional<LabyrinthRankInfoSimple> myRank;
};
PF_JSON_FIELDS(LabyrinthRankResult, rankList, myRank);

// The reply of the total ranking: also when the ranking week ends.
struct LabyrinthTotalRankResult : LabyrinthRankResult {
    std::optional<pf::DateTime> remainTime;
};
PF_JSON_FIELDS(LabyrinthTotalRankResult, PF_JSON_BASE(LabyrinthRankResult),
               PF_JSON_WITH(remainTime, "remainTime", MicrosecondEpochConverter));

// The body of a ranking details request.
struct LabyrinthRankDetailParam {
    std::string nickName;
    std::int32_t difficulty = 0; // the ranking category: 0 the total ranking, 1 to 3 the difficulties
};
PF_JSON_FIELDS(LabyrinthRankDetailParam, PF_JSON_KEY(nickName, "nn"), PF_JSON_KEY(difficulty, "dif"));

// The reply of a details request; none when the server knows no such line.
struct LabyrinthRankDetailResult {
    std::optional<LabyrinthRankInfo> info;
};
PF_JSON_FIELDS(LabyrinthRankDetailResult, info);
