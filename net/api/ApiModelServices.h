#pragma once
// What the network layer needs of the game-data model and the player state,
// which live in higher modules: a table of hooks that those modules install
// at start-up (tests install fakes). An empty hook answers as "no data".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/lib/DateTime.h"

class PerkData; // a row of the perk table (data model)

namespace Duskwarden::Model {
enum class LeagueBorder : int;
}

struct ApiModelServices {
    // ErrorType's name of a server code; none when the code has no name.
    std::function<std::optional<std::string>(std::int32_t code)> errorTypeName;
    // PlayModeExtension.GetName: the display name of a play mode (may be empty).
    std::function<std::string(int playMode)> playModeName;
    // CharacterDB.GetCharacterName: the localised name of a character class.
    std::function<std::string(int characterClass)> characterName;
    // The member name of a ZuE_UNIT_CLASS value; none when it has no name.
    std::function<std::optional<std::string>(int unitClass)> unitClassName;
    // LeagueBorderExtension.GetName.
    std::function<std::string(Duskwarden::Model::LeagueBorder)> leagueBorderName;
    // PerkDB.GetPerkData and the row's id.
    std::function<const PerkData*(int perkId)> perkData;
    std::function<int(const PerkData&)> perkDataId;
    // The server clock (ZuTimer): the stored server time in UTC, and the two
    // setters, from a "Date" header value and from the device's UTC clock.
    std::function<pf::DateTime()> serverTimeUtc;
    std::function<void(const std::string& dateHeader)> setServerTime;
    std::function<void()> setServerTimeFromDevice;

    // The signed-in player's currencies (ZuPlayerInfo, AssetType).
    struct Currency {
        int value = 0;          // the AssetType value
        std::string name;       // its member name, as in the "X-Yv-<name>" header
    };
    std::function<bool()> isSignedIn;
    std::function<std::vector<Currency>()> assetTypes;
    std::function<std::int64_t(int assetType)> currencyAmount;
    std::function<void(int assetType, std::int32_t amount)> setCurrencyAmount;
    std::function<void()> refreshUserData;

    static ApiModelServices& Get();
    // Empties every hook (tests).
    static void Reset();
};
