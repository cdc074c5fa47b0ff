#pragma once
// The battle server's records of the room before a match: who is in it with
// which character, perks, title and matching card, the room key and the
// observer. They answer the room requests on the battle socket ("createRoom",
// "joinRoom", "joinMatchedRoom", "changeTeam" ...) and the notifications
// "userJoin" and "userLeft". Every field travels under its own name; maps
// keyed by a user number travel as objects with decimal keys.
//
// ReadyRoomTypeExtension converts between the settings of the open-room
// screen and the play modes and codes sent to the server.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/ModelRecords.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

PF_ENUM(RoomMode, std::int32_t, (Classic, 0), (Team, 1));
PF_ENUM(ObserverType, std::int32_t, (None, 0), (Observer, 1));
// The settings of the open-room screen, in the order of its combo boxes.
PF_ENUM(RoomSettingType, std::int32_t, (Mode, 0), (Reward, 1), (Observer, 2), (Private, 3));

// Decided: lists hold no entries when their key is absent or null; no rule of
// these records tells an absent list from an empty one.
struct BaseRoomResult {
    std::vector<Character> characters;                               // the members with their characters
    std::map<std::int64_t, std::vector<std::int32_t>> userPerkListMap; // research perks, main first
    std::map<std::int64_t, std::int32_t> userTitleListMap;            // researcher title
    std::map<std::int64_t, std::int32_t> userMatchingCardListMap;     // matching card
};
PF_JSON_FIELDS(BaseRoomResult, characters, userPerkListMap, userTitleListMap, userMatchingCardListMap);

// "createRoom", "createTutorialRoom".
struct CreatePrivateRoomResult : BaseRoomResult {
    std::string roomKey;
    std::string observerNickName;
    std::int64_t observerUserNum = 0;
};
PF_JSON_FIELDS(CreatePrivateRoomResult, PF_JSON_BASE(BaseRoomResult), roomKey, observerNickName, observerUserNum);

// "createOpenRoom".
struct CreateReadyRoomResult : BaseRoomResult {
    std::string roomKey;
    std::string observerNickName;
    std::int64_t observerUserNum = 0;
};
PF_JSON_FIELDS(CreateReadyRoomResult, PF_JSON_BASE(BaseRoomResult), roomKey, observerNickName, observerUserNum);

// No request of the client is answered with it.
struct CreateTeamRoomResult : BaseRoomResult {
    std::string roomKey;
    std::string observerNickName;
    std::int64_t observerUserNum = 0;
};
PF_JSON_FIELDS(CreateTeamRoomResult, PF_JSON_BASE(BaseRoomResult), roomKey, observerNickName, observerUserNum);

// "joinRoom".
struct JoinPrivateRoomResult : BaseRoomResult {
    std::string observerNickName;
    std::int64_t observerUserNum = 0;
};
PF_JSON_FIELDS(JoinPrivateRoomResult, PF_JSON_BASE(BaseRoomResult), observerNickName, observerUserNum);

// "joinOpenRoom".
struct JoinReadyRoomResult : BaseRoomResult {
    std::string observerNickName;
    std::int64_t observerUserNum = 0;
};
PF_JSON_FIELDS(JoinReadyRoomResult, PF_JSON_BASE(BaseRoomResult), observerNickName, observerUserNum);

// "joinMatchedRoom".
struct JoinMatchedRoomResult : BaseRoomResult {
    std::int32_t battleMode = 0; // a PlayMode value
    std::int32_t myTeamNumber = 0;

    // battleMode as the play mode, also when the number is no declared mode
    // (its rules then answer as for no mode).
    PlayMode GetBattleMode() const { return static_cast<PlayMode>(battleMode); }
};
PF_JSON_FIELDS(JoinMatchedRoomResult, PF_JSON_BASE(BaseRoomResult), battleMode, myTeamNumber);

// "reloadMatchingTeams".
struct ReloadTeamResult : BaseRoomResult {
    std::int32_t myTeamNumber = 0;
};
PF_JSON_FIELDS(ReloadTeamResult, PF_JSON_BASE(BaseRoomResult), myTeamNumber);

// Reply of "changeTeam".
struct ChangeTeamResult {
    std::vector<Character> characters;
    std::string observerNickName;
    std::int64_t observerUserNum = 0;
};
PF_JSON_FIELDS(ChangeTeamResult, characters, observerNickName, observerUserNum);

// Reply of "changeCharacter".
struct ChangeEnterCharacter {
    bool isChanged = false;
};
PF_JSON_FIELDS(ChangeEnterCharacter, isChanged);

// Notifications "userJoin" and "userLeft": the member who came or went.
struct ChangeCharacter {
    std::optional<Character> character;
    std::vector<std::int32_t> perkIdList;
    std::int32_t titleCode = 0;
    std::int32_t matchingCardCode = 0;
};
PF_JSON_FIELDS(ChangeCharacter, character, perkIdList, titleCode, matchingCardCode);

// No reply of the client decodes it.
struct JoinRoomResult {
    bool isObserver = false;
    std::optional<Character> observer;
    std::vector<Character> characters;
    std::string roomKey;
};
PF_JSON_FIELDS(JoinRoomResult, isObserver, observer, characters, roomKey);

struct ReadyRoomTypeExtension {
    static constexpr std::int32_t EMPTY_CODE = 99;
    static constexpr std::string_view EMPTY_WORD = "Empty";

    // The text of "TeamModeKey" for Team, of "ClassicModeKey" for Classic; any
    // other value looks up the empty key (an empty text and the text
    // database's missing-key log line).
    static std::string GetName(RoomMode roomMode);
    // RoomMode as a number: Team (1) for TEAM_PRIVATE only, Classic (0) for
    // every other mode, the public team mode included.
    static std::int32_t ConvertPlayMode(PlayMode playMode);
    // The play mode of a RoomMode code: TEAM_PRIVATE for 1, HIDDEN otherwise.
    static PlayMode ConvertPlayMode(std::int32_t inputCode);
    // ObserverType as a number: 1 for true, 0 for false.
    static std::int32_t ConvertObserver(bool isObserver);
    // True for the code 1 only.
    static bool ConvertObserver(std::int32_t inputCode);

    // The value of the name in T, exact case (a number written as text is no
    // name); EMPTY_CODE when T has no such name.
    template <class T>
        requires pf::HasEnumTable<T>
    static std::int32_t ConvertTypeCode(std::string_view inputWord) {
        const auto value = PfEnumTable(T{}).FindName(inputWord);
        return value ? static_cast<std::int32_t>(*value) : EMPTY_CODE;
    }
    // The name of the value in T; EMPTY_WORD when T declares no such value.
    template <class T>
        requires pf::HasEnumTable<T>
    static std::string ConvertTypeWord(std::int32_t inputCode) {
        const auto& table = PfEnumTable(T{});
        if (!table.IsDefinedNumber(inputCode)) return std::string(EMPTY_WORD);
        return std::string(*table.NameOf(static_cast<T>(inputCode)));
    }
    // The names of T's values ordered by value: the open-room screen takes a
    // combo box's selected position as the setting's code, so position i
    // holds the name of the i-th value.
    template <class T>
        requires pf::HasEnumTable<T>
    static std::vector<std::string> GetRoomModList() {
        // Every declared name, aliases included, as .NET's Enum.GetNames
        // lists them: by value compared as unsigned, ties in declaration order.
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
        auto entries = PfEnumTable(T{}).Entries();
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return static_cast<Unsigned>(a.value) < static_cast<Unsigned>(b.value);
        });
        std::vector<std::string> names;
        names.reserve(entries.size());
        for (const auto& entry : entries) names.emplace_back(entry.name);
        return names;
    }
};

} // namespace Duskwarden::Model
