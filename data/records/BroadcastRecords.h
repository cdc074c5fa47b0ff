#pragma once
// The live-broadcast directory: a broadcaster's registration (BroadcastInfo),
// one listed broadcast (BroadcastRoom), a custom-game room open for
// spectating (BroadcastReadyRoom), the concept and language enumerations of
// the directory and the conversions between the app's text languages, the
// directory's languages, their codes and their display texts
// (BroadcastTypeExtension). Dates travel as epoch milliseconds and are held
// in local time.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/config/ModelEnums.h"
#include "core/text/SupportLanguage.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// A broadcaster's registration.
struct BroadcastInfo {
    std::int64_t userNum = 0;
    pf::DateTime registDtm;
    pf::DateTime expireDtm;
    std::int32_t grade = 0;
};
PF_JSON_FIELDS(BroadcastInfo, userNum, PF_JSON_WITH(registDtm, "registDtm", pf::JsonEpochMs),
               PF_JSON_WITH(expireDtm, "expireDtm", pf::JsonEpochMs), grade);

// One listed live broadcast.
struct BroadcastRoom {
    bool isBanner = false;
    std::int64_t userNum = 0;
    std::string nickname;
    std::int32_t rankPoint = 0;
    std::int32_t leaguePoint = 0;
    std::string title;
    std::string langCode; // the app language code of the broadcast, or "etc"
    std::string platformType;
    // The address as the streamer entered it; what a screen opens is
    // GetOpenableAddress().
    std::string webAddress;
    std::string concept_; // "concept" (a C++ keyword): the concept tags
    pf::DateTime startDtm;
    pf::DateTime endDtm;

    BroadcastRoom() = default;
    // leaguePoint stays 0.
    BroadcastRoom(std::string nickname, std::string langCode, std::string platformType, std::string title,
                  std::string webAddress, pf::DateTime startDtm, pf::DateTime endDtm, bool isBanner,
                  std::int64_t userNum, std::int32_t RankPoint, std::string conceptTags);

    // A new room with this one's nickname, title, language, platform,
    // address, banner flag, user, rank points and concept, starting now and
    // ending two hours from now (local time); leaguePoint is not copied.
    BroadcastRoom CopyBroadcastRoom() const;
    // Decided: the address to open, or an empty text when it is not an
    // absolute http or https address with a host. The addresses are
    // streamer-entered and the screens hand them to the platform's opener,
    // which would also start other schemes (files, intents, scripts).
    std::string GetOpenableAddress() const;
};
PF_JSON_FIELDS(BroadcastRoom, isBanner, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(nickname, "nnm"),
               PF_JSON_KEY(rankPoint, "lrp"), PF_JSON_KEY(leaguePoint, "leg"), PF_JSON_KEY(title, "ttl"),
               PF_JSON_KEY(langCode, "lanc"), PF_JSON_KEY(platformType, "pft"), PF_JSON_KEY(webAddress, "wbad"),
               PF_JSON_KEY(concept_, "conc"), PF_JSON_WITH(startDtm, "stdtm", pf::JsonEpochMs),
               PF_JSON_WITH(endDtm, "eddtm", pf::JsonEpochMs));

// A custom-game room open for spectating.
struct BroadcastReadyRoom {
    bool isSelect = false; // selected in the list; the client's own, never sent
    std::string roomKey;
    std::int64_t createdAT = 0;
    std::string battleServerHost;
    std::int32_t maxCapacity = 0;
    std::int32_t curCapacity = 0;
    std::string title;
    std::int32_t leaguePoint = 0; // the host's league points
    std::int64_t hostUserNum = 0;
    std::string hostUserNick;
    PlayMode playMode = PlayMode::NONE;
    bool hostObserver = false; // the host only watches
    bool enablePrize = false;
    std::map<std::int32_t, std::int32_t> prizeMap; // prize of each rank
    std::string password;

    BroadcastReadyRoom() = default;
    BroadcastReadyRoom(std::string roomKey, std::string battleServerHost, std::string title, std::int64_t hostUserNum,
                       std::string hostUserNick, bool hostObserver, std::string password, PlayMode playMode,
                       std::int32_t leaguePoint, std::map<std::int32_t, std::int32_t> prizeMap, bool enablePrize,
                       bool isSelect, std::int64_t createdAT, std::int32_t maxCapacity, std::int32_t curCapacity);
};
PF_JSON_FIELDS(BroadcastReadyRoom, PF_JSON_KEY(roomKey, "rky"), PF_JSON_KEY(createdAT, "cat"),
               PF_JSON_KEY(battleServerHost, "bsh"), PF_JSON_KEY(maxCapacity, "mc"), PF_JSON_KEY(curCapacity, "cc"),
               PF_JSON_KEY(title, "ttl"), PF_JSON_KEY(leaguePoint, "lrp"), PF_JSON_KEY(hostUserNum, "hun"),
               PF_JSON_KEY(hostUserNick, "hunk"), PF_JSON_KEY(playMode, "bmd"), PF_JSON_KEY(hostObserver, "hobs"),
               PF_JSON_KEY(enablePrize, "enpz"), PF_JSON_KEY(prizeMap, "pzm"), PF_JSON_KEY(password, "pwd"));

// Concept tags of a broadcast.
PF_ENUM(ZuE_YVLIVE_CONCEPT_TYPE, int, (Rank, 1), (Normal, 2), (Team, 3), (Tournament, 4), (Walkthrough, 5),
        (Gacha, 6), (Event, 7), (Cam, 8));
// The directory's language filter.
PF_ENUM(ZuE_BROADCAST_LANGUAGE, int, (All, 0), (Korean, 1), (Japanese, 2), (ChineseSimplified, 3),
        (ChineseTraditional, 4), (English, 5), (Thai, 6), (Vietnamese, 7), (Etc, 8));
// The directory's language codes as names (the app codes of the languages
// it lists).
PF_ENUM(BroadcastLanguage, int, (ko, 1), (ja, 2), (zh_CN, 3), (zh_TW, 4), (en, 5), (th, 6), (vi, 7), (etc, 8));

class BroadcastTypeExtension {
public:
    BroadcastTypeExtension() = delete;

    static constexpr std::string_view ALL_DESC_KEY = "전체";
    static constexpr std::string_view ETC_DESC_KEY = "VOZU_YVLive_List_Language_etc";
    static constexpr std::string_view ETC_CODE = "etc";
    // The number that stands for "another language" where a text language
    // number is expected.
    static constexpr int ETC_LANGUAGE = 99;

    // The text is a member name of ZuE_YVLIVE_CONCEPT_TYPE (exact case).
    static bool IsConceptType(std::string_view conceptCode);
    // The text of "VOZU_YVLive_BCSetting_Tag_" followed by the concept number.
    static std::string FromDesc(int conceptType);
    // The display text of a directory language: the text language's shown
    // name for Korean to Vietnamese, the texts of "전체" for All and of the
    // "etc" key for Etc, the digits for any other number.
    static std::string FromDesc(ZuE_BROADCAST_LANGUAGE language);
    // The text is a member name of BroadcastLanguage or of SupportLanguage.
    static bool IsBroadcastLanguage(std::string_view appLanguage);
    // 99 for "etc"; otherwise the text language of the code, English for a
    // code no language has.
    static int ConvertAppLanguageCode(std::string_view languageCode);
    // The shown name of a text language; the text of "전체" for 0 and of the
    // "etc" key for any other number.
    static std::string ConvertLanguageDesc(int language);
    static std::string ConvertLanguageDesc(std::string_view languageCode);
    // The app code of a text language; "etc" for any other number.
    static std::string ConvertAppLanguage(int language);
    // A text language to its BroadcastLanguage (99 when the directory does
    // not list it); a number that is no text language comes back unchanged.
    static int ConvertBroadcastLanguage(int language);
    static int ConvertBroadcastLanguage(std::string_view langCode);
    // The directory language of the same member name; Etc when there is none.
    static ZuE_BROADCAST_LANGUAGE ToBroadCastLanguage(SupportLanguage language);
    // The app code of the text language of the same member name; "etc" when
    // there is none (All, Etc).
    static std::string ToAppLanguage(ZuE_BROADCAST_LANGUAGE language);
    // The directory language of that member name; Etc when there is none.
    static ZuE_BROADCAST_LANGUAGE ConvertBroadCastLanguage(std::string_view text);
};

} // namespace Duskwarden::Model
