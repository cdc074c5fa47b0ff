#pragma once
// The ranked leagues and the mini league as the servers send them: the
// league enumerations with their name, icon and point helpers, the
// promotion-series record, the normal-queue difficulties a league opens, and
// the mini league's records (the player's tier, group and entries) with their
// texts and colours. The league table (LeagueDB) and the mini-league table
// (MiniLeagueDB) are read through the role dw::RecordGameTables.
//
// Decided:
// - The helpers that read a league's name take the enumeration's declared
//   name; a value outside the enumeration has no name and answers an empty
//   text (ToLeagueGroup, GetLocalizationName) rather than text built from its
//   digits.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/lib/Color.h"
#include "platform/lib/DateTime.h"
#include "data/records/ReplyChecks.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// --- LeagueRecords: the ranked leagues ---

PF_ENUM(LeagueType, int, (NONE, 0), (HERBIVOROUS, 1), (CARNIVOROUS, 2));

// The league's animal.
PF_ENUM(LeagueTypeDetail, int, (NONE, 0), (MOUSE, 1), (RABBIT, 2), (HORSE, 3), (BUFFALO, 4), (ELEPHANT, 5), (FOX, 6),
        (WOLF, 7), (LION, 8), (BEAR, 9), (DRAGON, 10));

// The carnivorous animals, numbered from 1.
PF_ENUM(LeagueBorder, int, (NONE, 0), (FOX, 1), (WOLF, 2), (LION, 3), (BEAR, 4), (DRAGON, 5));

// Ten animals with five tiers each, from MOUSE5 (1) to DRAGON1 (50): animal a
// (1 to 10) tier t is (a - 1) * 5 + (6 - t). 1 to 25 are the herbivorous
// leagues, 26 to 50 the carnivorous ones.
PF_ENUM(League, int, NONE, MOUSE5, MOUSE4, MOUSE3, MOUSE2, MOUSE1, RABBIT5, RABBIT4, RABBIT3, RABBIT2, RABBIT1, HORSE5,
        HORSE4, HORSE3, HORSE2, HORSE1, BUFFALO5, BUFFALO4, BUFFALO3, BUFFALO2, BUFFALO1, ELEPHANT5, ELEPHANT4,
        ELEPHANT3, ELEPHANT2, ELEPHANT1, FOX5, FOX4, FOX3, FOX2, FOX1, WOLF5, WOLF4, WOLF3, WOLF2, WOLF1, LION5, LION4,
        LION3, LION2, LION1, BEAR5, BEAR4, BEAR3, BEAR2, BEAR1, DRAGON5, DRAGON4, DRAGON3, DRAGON2, DRAGON1);

// The normal queue's difficulties.
PF_ENUM(NormalMatchingMode, std::int32_t, (None, 0), (Normal1, 1), (Normal2, 2), (Normal3, 3), (Normal4, 4),
        (Normal5, 5));

struct LeagueExtension {
    static constexpr League TopLeague = League::DRAGON1;

    static bool IsTopLeague(League league) { return league == TopLeague; }
    // Below 26: NONE counts as herbivorous too.
    static bool IsHerbivoreLeague(League league) { return static_cast<int>(league) < 26; }
    // 100 above 25; otherwise 4 * league - 4, at least 0.
    static int RewardGoldPercent(League league);
    // The name without its tier digit (MOUSE5 gives MOUSE, NONE gives NON);
    // empty for a value outside the enumeration.
    static std::string ToLeagueGroup(League league);
    // league + 1, at most TopLeague.
    static League NextLeague(League league);
    // The tier-5 league of the next animal for 1 to 45; DRAGON5 otherwise.
    static League NextPromotionLeague(League league);
    // The animal's sprite ("..._Icon_Placement" for NONE); empty outside 0 to 50.
    static std::string GetIconName(League league);
    // The tier mark sprite of the league's row in GameDB's league table;
    // empty without a table or row.
    static std::string GetLevelMarkSpriteName(League league);
    // "NONE" for NONE; else the text at "Lobby_LUI/League/" + ToLeagueGroup,
    // then the tier digit.
    static std::string GetLocalizationName(League league);
    // The normal-queue difficulties open to the league, ascending.
    static std::vector<NormalMatchingMode> GetDifficulty(League league);
};

struct LeagueTypeDetailExtension {
    // The animal's sprite as LeagueExtension::GetIconName; empty outside 0 to 10.
    static std::string GetIconName(LeagueTypeDetail detail);
    // "NONE" for NONE; else the text at "Lobby_LUI/League/" + the animal's name.
    static std::string GetLocalizationName(LeagueTypeDetail detail);
    // The animal's tier-5 league (detail * 5 - 4); NONE outside 1 to 10.
    static League GetLeague(LeagueTypeDetail detail);
    // Every league whose name holds the animal's name (case-sensitive), in
    // value order: HORSE gives HORSE5 to HORSE1, NONE gives NONE.
    static std::vector<League> GetPromotionLeagues(LeagueTypeDetail detail);
};

struct LeagueBorderExtension {
    // The text of "Lobby_LUI/League/" followed by the border's name.
    static std::string GetName(LeagueBorder border);
    // "Common_Main_League_Loading_Result_Icon_" + the name in lower case.
    static std::string GetSpriteName(LeagueBorder border);
    // The animal's tier-1 league (border * 5 + 25); DRAGON1 for any other value.
    static League GetConvertLeague(LeagueBorder border);
};

// A running promotion series; the dates travel as epoch milliseconds.
struct UpgradeLeagueInfo {
    std::int64_t userNum = 0;
    League league = League::NONE;
    bool win = false;
    std::int32_t gainPointFirst = 0;
    std::int32_t gainPointSecond = 0;
    std::int32_t gainPointThird = 0;
    std::int32_t playCount = 0; // promotion games played
    std::int32_t afterPlayCount = 0;
    pf::DateTime startDtm;
    pf::DateTime endDtm;
    std::int32_t getTotalGainPoint = 0; // points gained in the series so far
    bool isEndUpgradeLeague = false;
    bool isSuccessUpgrade = false;
};
PF_JSON_FIELDS(UpgradeLeagueInfo, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(league, "lea"), PF_JSON_KEY(win, "wn"),
               PF_JSON_KEY(gainPointFirst, "gpf"), PF_JSON_KEY(gainPointSecond, "gps"),
               PF_JSON_KEY(gainPointThird, "gpt"), PF_JSON_KEY(playCount, "pc"), PF_JSON_KEY(afterPlayCount, "apc"),
               PF_JSON_WITH(startDtm, "sdtm", pf::JsonEpochMs), PF_JSON_WITH(endDtm, "edtm", pf::JsonEpochMs),
               PF_JSON_KEY(getTotalGainPoint, "tgp"), PF_JSON_KEY(isEndUpgradeLeague, "eupg"),
               PF_JSON_KEY(isSuccessUpgrade, "supg"));

// --- LeagueRecords: the mini league ---

PF_ENUM(MiniLeagueTier, std::int32_t, (NONE, 0), (READY, 1), (STABLE, 2), (ANXIOUS, 3), (STIMULUS, 4), (RAGE, 5),
        (MAD, 6));
PF_ENUM(MiniLeagueStatus, std::int32_t, (NONE, 0), (PROMOTION, 100), (KEEP, 200), (RELEGATION, 300));

struct MiniLeagueUser {
    MiniLeagueTier tier = MiniLeagueTier::NONE;
    std::optional<std::int64_t> groupId; // none while the player is in no group
};
PF_JSON_FIELDS(MiniLeagueUser, PF_JSON_KEY(tier, "t"), PF_JSON_KEY(groupId, "gi"));

struct MiniLeagueGroup {
    std::int32_t memberCount = 0;
    MiniLeagueTier tier = MiniLeagueTier::NONE;
    pf::DateTime expireDtm; // the group's end, held in local time

    pf::DateTime getExpireDtmInUTC() const { return expireDtm.ToUniversalTime(); }
    // The group is over (its end lies before now, UTC): its reward can be taken.
    bool IsExistReward() const;
};
PF_JSON_FIELDS(MiniLeagueGroup, PF_JSON_KEY(memberCount, "c"), PF_JSON_KEY(tier, "t"),
               PF_JSON_WITH(expireDtm, "e", pf::JsonEpochMs));

struct MiniLeagueEntry {
    std::string nickname;
    std::int32_t point = 0;
    std::int32_t rank = 0; // 1 the best
    std::int32_t winCount = 0;

    // The status of this rank in the tier, from GameDB's mini-league table;
    // NONE without a table or a row of the tier.
    MiniLeagueStatus GetMiniLeagueStatus(MiniLeagueTier tier) const;
};
PF_JSON_FIELDS(MiniLeagueEntry, PF_JSON_KEY(nickname, "n"), PF_JSON_WITH(point, "p", JsonNotNegative),
               PF_JSON_WITH(rank, "r", JsonNotNegative), PF_JSON_WITH(winCount, "w", JsonNotNegative));

struct MiniLeague {
    MiniLeagueUser leagueUser;
    MiniLeagueGroup group;
    MiniLeagueEntry myEntry;
    std::vector<MiniLeagueEntry> entries;
};
// Every row of the group's ranking carries its nickname; a row without one,
// or with a negative rank, points or wins, is left out with a line.
struct MiniLeagueEntryKeys {
    static constexpr std::string_view names[] = {"n"};
};
using JsonMiniLeagueEntryList = JsonCheckedList<MiniLeagueEntry, MiniLeagueEntryKeys>;
PF_JSON_FIELDS(MiniLeague, PF_JSON_KEY(leagueUser, "u"), PF_JSON_KEY(group, "g"), PF_JSON_KEY(myEntry, "m"),
               PF_JSON_WITH(entries, "e", JsonMiniLeagueEntryList));

struct MiniLeagueTierExtension {
    // The text of "MiniLeagueTier_{0}" with the tier's number.
    static std::string GetName(MiniLeagueTier tier);
    // "Common_MiniLeague_Icon_{0}" with the tier's number.
    static std::string GetSpriteName(MiniLeagueTier tier);
    // The step number (tier - 1), the word of "단계" and the name: word first
    // in English, number first otherwise.
    static std::string GetStepDesc(MiniLeagueTier tier);
};

struct MiniLeagueStatusExtension {
    // The text of "MiniLeagueStatus_{0}" with the status number.
    static std::string GetName(MiniLeagueStatus status);
    // PROMOTION FFB85C, KEEP 95D3E7, RELEGATION E36C6C (opaque); white otherwise.
    static pf::Color GetColor(MiniLeagueStatus status);
};

} // namespace Duskwarden::Model
