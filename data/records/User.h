#pragma once
// The signed-in player as the server describes it: the balances of every
// currency (UserAsset) under the account, league, tutorial and researcher
// progress, advert revivals and daily flags (User); the parameters of a
// matchmaking entry (MatchingParam); and the server's word on whether a play
// mode is open, banned or in maintenance for a period (GameModeStatus).
#include <cstdint>
#include <string>

#include "data/records/AssetType.h"
#include "data/records/ModelRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"

namespace Duskwarden::Model {

// Every balance of the player, one 32-bit field per AssetType.
struct UserAsset {
    std::int32_t gold = 0;
    std::int32_t gem = 0;
    std::int32_t vornPoint = 0;
    std::int32_t credit = 0;
    std::int32_t mileage = 0;
    std::int32_t experimentMemory = 0;
    std::int32_t tournamentPoint = 0;
    std::int32_t tournamentTicket = 0;
    std::int32_t voteTicket = 0;
    std::int32_t voteStamp = 0;
    std::int32_t labyrinthPoint = 0;

    // Copies all eleven balances of the other record.
    void updateAsset(const UserAsset& other);
    // The balance of the type; NONE and numbers that are no asset type
    // change nothing.
    void setAssetValue(AssetType type, std::int32_t value);
    // The balance of the type; 0 for NONE and numbers that are no asset type.
    std::int32_t getAssetValue(AssetType type) const;

private:
    // The field that holds the type's balance; none for an unknown type.
    std::int32_t* Field(AssetType type);
};
PF_JSON_FIELDS(UserAsset, PF_JSON_KEY(gold, "gld"), PF_JSON_KEY(gem, "gem"), PF_JSON_KEY(vornPoint, "vpt"),
               PF_JSON_KEY(credit, "cd"), PF_JSON_KEY(mileage, "ma"), PF_JSON_KEY(experimentMemory, "em"),
               PF_JSON_KEY(tournamentPoint, "tp"), PF_JSON_KEY(tournamentTicket, "tt"),
               PF_JSON_KEY(voteTicket, "vt"), PF_JSON_KEY(voteStamp, "vs"), PF_JSON_KEY(labyrinthPoint, "lp"));

struct User : UserAsset {
    std::int64_t userNum = 0;
    bool receivePushMsg = false;
    bool newPostArrived = false; // unread mail waits
    bool termsAgree = false;
    std::string nickname; // empty for a player who has not chosen one yet
    std::int32_t tutorialProgress = 0;
    bool bgm = false;
    bool soundEffect = false;
    std::string lastword;
    std::string watchword;
    League league = League::NONE;
    std::int64_t activeCharacterNum = 0;
    std::string appLanguageCode;
    std::int32_t leaguePoint = 0;
    std::int32_t adViewCount = 0;    // advert revivals still available
    std::int32_t maxAdViewCount = 0; // advert revivals per period
    pf::DateTime LasteastReviveDate; // the last advert revival
    bool haveNewRecord = false;
    std::int32_t activatedPotentialSkillId = 0;
    std::string voiceLanguageCode;
    bool todayWin = false;      // the daily win goal is met
    bool todayHighRank = false; // the daily high-rank goal is met
    std::int32_t researcherExp = 0;
    pf::DateTime lastFreeVpRouletteDtm;
    std::int32_t researcherTitleCode = 0;
    std::int32_t matchingCardCode = 0;
    pf::DateTime lastUpdatePvETicketDtm; // the labyrinth tickets were last refilled

    // "{0}_{1}": the user number and the nickname.
    std::string GetUserNumName() const;
    bool IsAvailableAd() const { return adViewCount > 0; }
    std::int32_t GetRemainAdsViewCount() const { return adViewCount; }
    // Two hours minus the time since the last advert revival, on the device
    // clock; negative once the two hours have passed.
    pf::TimeSpan AdRechargeTime() const;
    // The leagues above 25 (from the first fox league up) are carnivorous;
    // the ones below are herbivorous.
    bool IsCarnivorousLeague() const { return static_cast<int>(league) > 25; }
    bool IsGreaterThanLegaue(int leagueNum) const { return static_cast<int>(league) > leagueNum; }
};
PF_JSON_FIELDS(User, PF_JSON_BASE(UserAsset), PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(receivePushMsg, "rpm"),
               PF_JSON_KEY(newPostArrived, "npa"), PF_JSON_KEY(termsAgree, "tag"), PF_JSON_KEY(nickname, "nnm"),
               PF_JSON_KEY(tutorialProgress, "tpg"), PF_JSON_KEY(bgm, "bgm"), PF_JSON_KEY(soundEffect, "sef"),
               PF_JSON_KEY(lastword, "lwd"), PF_JSON_KEY(watchword, "wwd"), PF_JSON_KEY(league, "leg"),
               PF_JSON_KEY(activeCharacterNum, "acn"), PF_JSON_KEY(appLanguageCode, "alc"),
               PF_JSON_KEY(leaguePoint, "lrp"), PF_JSON_KEY(adViewCount, "rvn"), PF_JSON_KEY(maxAdViewCount, "mrn"),
               PF_JSON_WITH(LasteastReviveDate, "let", pf::JsonEpochMs), haveNewRecord,
               PF_JSON_KEY(activatedPotentialSkillId, "aps"), PF_JSON_KEY(voiceLanguageCode, "vlc"),
               PF_JSON_KEY(todayWin, "tw"), PF_JSON_KEY(todayHighRank, "th"), PF_JSON_KEY(researcherExp, "re"),
               PF_JSON_WITH(lastFreeVpRouletteDtm, "lfb", pf::JsonEpochMs),
               PF_JSON_KEY(researcherTitleCode, "rtc"), PF_JSON_KEY(matchingCardCode, "mcc"),
               PF_JSON_WITH(lastUpdatePvETicketDtm, "lpvd", pf::JsonEpochMs));

// What the client sends when it enters a matchmaking queue ("EnterMatching")
// or prepares a team room ("PrepareMatching"), as the parameter
// "matchingParam".
struct MatchingParam {
    std::int64_t userNum = 0;
    std::int32_t rankPoint = 0;
    std::int32_t battleMode = 0; // a PlayMode number
    std::int32_t difficulty = 0;
    std::string battleSeatKey; // the seat key the battle server gave for this entry
    std::string locationCode;  // the matchmaking location of the server settings
    bool host = false;         // the player hosts a team room
    bool batchEnd = false;     // placement games of a carnivorous league still run

    MatchingParam() = default;
    // batchEnd takes isAssigningLeague; writes the debug line "battleMode: {0}".
    MatchingParam(std::int64_t userNum, std::int32_t rankPoint, std::int32_t battleMode, std::int32_t difficulty,
                  std::string battleSeatKey, std::string locationCode, bool host, bool isAssigningLeague);
};
PF_JSON_FIELDS(MatchingParam, PF_JSON_KEY(userNum, "un"), PF_JSON_KEY(rankPoint, "rp"),
               PF_JSON_KEY(battleMode, "bm"), PF_JSON_KEY(difficulty, "df"), PF_JSON_KEY(battleSeatKey, "bk"),
               PF_JSON_KEY(locationCode, "loc"), PF_JSON_KEY(host, "ht"), PF_JSON_KEY(batchEnd, "be"));

PF_ENUM(GameStatus, int, (NONE, 0), (PREPARE_MAINTENANCE, 1), (MAINTENANCE, 2), (BAN, 11), (BETA, 12),
        (RELEASE, 13));

// The state of one play mode for a period.
struct GameModeStatus {
    int mode = 0; // a PlayMode number
    GameStatus status = GameStatus::NONE;
    pf::DateTime beginDtm;
    pf::DateTime endDtm;
    // Outside the period [beginDtm, endDtm) on the device clock: not begun
    // yet, or ended.
    bool IsExpired() const;
};
PF_JSON_FIELDS(GameModeStatus, PF_JSON_KEY(mode, "bmd"), PF_JSON_KEY(status, "gst"),
               PF_JSON_WITH(beginDtm, "bdtm", pf::JsonEpochMs), PF_JSON_WITH(endDtm, "edtm", pf::JsonEpochMs));

} // namespace Duskwarden::Model
