#pragma once
// The league table: one row per ranked league with its point ceiling, gold
// bonus, animal, border and promotion needs. The rows come from the client
// table "LeagueTypeData.xml" of the content bundles; the server table
// "league" is decoded and cached by the game-data loader but nothing of it
// is read (GameDB::league). Read-only after construction; a later load
// replaces the table.
//
// Decided:
// - A row whose number attribute is no number is skipped with one
//   "[DataLoad]" line naming the row, and the rest of the file loads: a parse
//   error ending the construction would make the loader fetch and fail the
//   table again for ever.
// - GetPointFromServer of a carnivorous league without an ELEPHANT1 row logs
//   and answers the server's point unchanged (there is no herbivorous
//   ceiling to count from).
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/LeagueRecords.h"
#include "platform/lib/Json.h"

class ZuXmlNode;

class LeagueData {
public:
    // Every field 0, NONE or false.
    LeagueData() = default;
    // Reads the element's attributes; a missing one is logged with
    // "[DataLoad] LeagueData - DataLoad Failed !!! -  " and its name and
    // keeps its default. An enumeration attribute with an empty text stays
    // NONE silently; one that names no value is logged and stays NONE. A
    // number attribute that is no number raises the XML reader's
    // pf::FormatException or pf::OverflowException (LeagueDB skips the row).
    explicit LeagueData(const ZuXmlNode& node);

    std::int32_t p_code() const { return code; } // a League value
    Duskwarden::Model::LeagueType p_leagueType() const { return leagueType; }
    std::int32_t p_leagueDownLimitt() const { return leagueDownLimitt; }
    // The highest point that still belongs to the league.
    std::int32_t p_rankPointUpperLimit() const { return rankPointUpperLimit; }
    float p_winGoldReward() const { return winGoldReward; }
    Duskwarden::Model::LeagueTypeDetail p_leagueTypeDetail() const { return leagueTypeDetail; }
    Duskwarden::Model::LeagueBorder p_leagueBorder() const { return leagueBorder; }
    // Gold shown as the reward for reaching the league.
    std::int32_t p_leagueUpBonus() const { return leagueUpBonus; }
    // Points a promotion series into this league requires.
    std::int32_t p_needUpgradePoint() const { return needUpgradePoint; }
    bool p_needUpgradeLeague() const { return needUpgradeLeague; }

    // "????" for code 0; else LocalizationDB::LeagueName of the league.
    std::string name() const;
    // rankPointUpperLimit + 1 for a herbivorous row, - 2548 for a carnivorous one.
    std::int32_t UpperLimitPoint() const;
    // "Common_Main_Leage_Loading_Result_Icon_number_{0:00}" with the tier
    // (01 for tier 1, 05 for tier 5); empty for code 0.
    std::string GetLevelMarkSprite() const;
    // "lower ~ upper" from the previous league's row of GameDB's table (0 as
    // lower without one), "lower ~ MAX" for DRAGON1; carnivorous rows count
    // from 2549 points down. Empty for code 0.
    std::string GetExpRange() const;
    // winGoldReward * 100, rounded up to a whole number.
    float GetWinGoldPercent() const;

    bool IsCarnivorous() const { return leagueType == Duskwarden::Model::LeagueType::CARNIVOROUS; }

private:
    std::int32_t code = 0;
    Duskwarden::Model::LeagueType leagueType = Duskwarden::Model::LeagueType::NONE;
    std::int32_t leagueDownLimitt = 0;
    std::int32_t rankPointUpperLimit = 0;
    float winGoldReward = 0;
    Duskwarden::Model::LeagueTypeDetail leagueTypeDetail = Duskwarden::Model::LeagueTypeDetail::NONE;
    Duskwarden::Model::LeagueBorder leagueBorder = Duskwarden::Model::LeagueBorder::NONE;
    std::int32_t leagueUpBonus = 0;
    std::int32_t needUpgradePoint = 0;
    bool needUpgradeLeague = false;
};

class LeagueDB {
public:
    // The server's form; decoded and cached by the loader, otherwise unread.
    struct Model {
        std::vector<pf::JsonValue> leaguers;
    };

    // An empty table.
    LeagueDB() = default;
    // Ignores the model and reads the rows from the bundles (DataLoad).
    explicit LeagueDB(const Model& model);

    // Reads "LeagueTypeData.xml" through the core's XML reader, appending its
    // rows in document order. A file that does not load leaves the table as
    // it was (the reader logs it).
    void DataLoad();

    // The first row of the league; none when missing.
    const LeagueData* Find(Duskwarden::Model::League league) const;
    // Every row of the league type, in table order.
    std::vector<const LeagueData*> Find(Duskwarden::Model::LeagueType leagueType) const;
    // The tier mark sprite of the league's row; empty when missing.
    std::string GetLevelMarkSprite(Duskwarden::Model::League league) const;
    // The code of the first row, in table order, whose rankPointUpperLimit
    // is at least the point; NONE when none is.
    Duskwarden::Model::League GetLeagueByPoint(std::int32_t point) const;
    // For a carnivorous league the server's point minus the ELEPHANT1 row's
    // rankPointUpperLimit; otherwise the point unchanged.
    std::int32_t GetPointFromServer(bool isCarnivorousLeague, std::int32_t serverPoint) const;
    // The animal of the border (its value + 5) when some row has it; NONE
    // otherwise.
    Duskwarden::Model::LeagueTypeDetail GetCarnivorousLeagueBorder(Duskwarden::Model::LeagueBorder leagueBorder) const;

    const std::vector<LeagueData>& leaguers() const { return leaguers_; }

private:
    std::vector<LeagueData> leaguers_;
};
PF_JSON_FIELDS(LeagueDB::Model, leaguers);
