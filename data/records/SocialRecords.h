#pragma once
// The social records of the lobby: friends, friend requests and game
// invitations, the honour list of a past season, ranking entries and the
// regions of the ranked battles, a player's record sheet, the characters
// that joined a ranked match and the purchase history. JSON keys are the
// server's short keys; dates travel as epoch milliseconds and are held in
// local time. A member a reply lacks keeps its default.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/BattleRecords.h"
#include "data/records/Character.h"
#include "data/records/ModelRecords.h"
#include "data/records/ReplyChecks.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// One friend of the player (or a recommended player).
struct FriendInformation {
    std::int64_t friendUserNum = 0;
    std::string nickname;
    League league = League::NONE;
    std::int32_t rankPoint = 0;
    bool isBatch = false; // the server's batch flag of the entry
    std::int32_t researcherLv = 0;
    bool favorite = false;
    std::int32_t familiarPoint = 0;
    pf::DateTime addDtm;       // when the friendship began
    pf::DateTime lastPlayDtm;  // last game
    pf::DateTime lastLoginDtm; // last sign-in
    std::int32_t researcherTitleCode = 0; // the title shown with the name
};
PF_JSON_FIELDS(FriendInformation, PF_JSON_KEY(friendUserNum, "funm"), PF_JSON_KEY(nickname, "nnm"),
               PF_JSON_KEY(league, "leg"), PF_JSON_KEY(rankPoint, "lrp"), PF_JSON_KEY(isBatch, "bat"),
               PF_JSON_KEY(researcherLv, "rlv"), PF_JSON_KEY(favorite, "fav"), PF_JSON_KEY(familiarPoint, "fpt"),
               PF_JSON_WITH(addDtm, "adtm", pf::JsonEpochMs), PF_JSON_WITH(lastPlayDtm, "lpdtm", pf::JsonEpochMs),
               PF_JSON_WITH(lastLoginDtm, "lldtm", pf::JsonEpochMs), PF_JSON_KEY(researcherTitleCode, "rtc"));

PF_ENUM(RequestType, int, (NONE, 0), (FRIEND_ADD, 1), (GAME_INVITE, 2));

struct RequestTypeExtension {
    RequestTypeExtension() = delete;
    // The text of "SB_CM_008" for a game invitation, of "SB_CM_009" for a
    // friend request, empty otherwise.
    static std::string GetTitle(RequestType type);
    // A game invitation: "SB_CM_010" formatted with the nickname and param
    // (the display name of the invitation's play mode); a friend request:
    // "SB_CM_011" with the nickname alone; empty otherwise.
    static std::string GetLabel(RequestType type, std::string_view nickName, std::string_view param);
};

// A friend request or a game invitation.
struct RequestInformation {
    std::int64_t index = 0; // key of the request
    std::int64_t sendUserNum = 0;
    std::int64_t recieveUserNum = 0;
    RequestType requestType = RequestType::NONE;
    std::int32_t mode = 0;          // play mode of an invitation
    std::string requestMatchingkey; // room key of an invitation, as another user sent it
    std::string nickname;           // the other user's nickname
    std::string senderNickname;
    League league = League::NONE; // the other user's league
    bool isBatch = false;
    pf::DateTime addDtm; // when sent
    std::int32_t researcherTitleCode = 0;
    std::string region; // region of the sender
};
PF_JSON_FIELDS(RequestInformation, PF_JSON_KEY(index, "idx"), PF_JSON_KEY(sendUserNum, "sun"),
               PF_JSON_KEY(recieveUserNum, "run"), PF_JSON_KEY(requestType, "rtyp"), PF_JSON_KEY(mode, "rval"),
               PF_JSON_KEY(requestMatchingkey, "rstr"), PF_JSON_KEY(nickname, "nnm"),
               PF_JSON_KEY(senderNickname, "snnm"), PF_JSON_KEY(league, "leg"), PF_JSON_KEY(isBatch, "bat"),
               PF_JSON_WITH(addDtm, "adtm", pf::JsonEpochMs), PF_JSON_KEY(researcherTitleCode, "rtc"),
               PF_JSON_KEY(region, "rg"));

// One entry of the honour list of a past season.
struct Honor {
    std::int32_t honorNum = 0;
    std::int32_t userNum = 0;
    std::string nickname;
    std::int32_t rankPoint = 0;
    std::int32_t rank = 0;
};
PF_JSON_FIELDS(Honor, PF_JSON_KEY(honorNum, "num"), PF_JSON_KEY(userNum, "sou"), PF_JSON_KEY(nickname, "nic"),
               PF_JSON_KEY(rankPoint, "sop"), rank);

// One ranking entry; its members travel under their own names.
struct Ranking {
    std::int32_t rank = 0;
    std::int32_t rankPoint = 0;
    std::string nickname;
    League league = League::NONE;
    BattleRecord battleRecord;
};
PF_JSON_FIELDS(Ranking, PF_JSON_WITH(rank, "rank", JsonNotNegative), PF_JSON_WITH(rankPoint, "rankPoint", JsonNotNegative),
               nickname, league, battleRecord);
// Every row of a ranking carries its nickname; a row without one, or with a
// negative rank or points, is left out of the list with a line.
struct RankingKeys {
    static constexpr std::string_view names[] = {"nickname"};
};
using JsonRankingList = JsonCheckedList<Ranking, RankingKeys>;

// The player's ranked season: the region (by member name, possibly empty)
// and the games played per region name.
struct RankingBattleRegion {
    PF_ENUM_IN_CLASS(ZuE_REGION, int, (NONE, 0), (GO, 1), (SG, 2), (OH, 3));
    std::int32_t season = 0;
    std::string region;
    std::map<std::string, std::int32_t> regionDic;

    // NONE for an empty region; a name the enumeration lacks is logged and
    // gives NONE.
    ZuE_REGION GetRegion() const;
    // The region's share of all games of the season; 0 without a region,
    // without its entry, or when the season has no games at all.
    float GetUseRate() const;
};
PF_JSON_FIELDS(RankingBattleRegion, PF_JSON_KEY(season, "sea"), PF_JSON_KEY(region, "reg"),
               PF_JSON_KEY(regionDic, "rmap"));

// A player's record sheet.
struct UserRecord {
    std::int32_t userNum = 0;
    std::int32_t battle = 0; // games
    std::int32_t highRankRate = 0;
    std::int32_t averageRank = 0;
    std::int32_t win = 0;
    std::int32_t hackingSuccess = 0; // wins by hacking
    std::int32_t characterKill = 0;
    std::int32_t death = 0;
    std::int64_t fieldShift = 0; // area moves
    std::int32_t characterPurchase = 0;
};
PF_JSON_FIELDS(UserRecord, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(battle, "btl"), PF_JSON_KEY(highRankRate, "hrr"),
               PF_JSON_KEY(averageRank, "avg"), PF_JSON_KEY(win, "win"), PF_JSON_KEY(hackingSuccess, "hss"),
               PF_JSON_KEY(characterKill, "ckl"), PF_JSON_KEY(death, "dea"), PF_JSON_KEY(fieldShift, "fst"),
               PF_JSON_KEY(characterPurchase, "cps"));

// The characters that joined a ranked match.
struct JoinRankUsers {
    std::vector<Character> joinCharacters;
};
PF_JSON_FIELDS(JoinRankUsers, joinCharacters);

// One purchase; the purchase manager keeps these to know what was bought today.
struct PurchaseHistory {
    std::int64_t userNum = 0;
    std::string productId;
    pf::DateTime logDtm;
};
PF_JSON_FIELDS(PurchaseHistory, PF_JSON_KEY(userNum, "usn"), PF_JSON_KEY(productId, "pid"),
               PF_JSON_WITH(logDtm, "ldt", pf::JsonEpochMs));

} // namespace Duskwarden::Model
