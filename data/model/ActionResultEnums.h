#pragma once
// The enumerations of the battle actions' replies and their helpers: hacking
// and bag outcomes, search outcomes with their log and team texts, timed
// actions with the title, icon and bar colour of their progress bar, and the
// message-box bar colours those bars use.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

// The colours of a message box's bar (the spectator's boxes use the same).
PF_ENUM(MessageBoxBarColor, std::int32_t, (NONE, 0), (ORANGE, 1), (GREEN, 2), (BLUE, 3));

PF_ENUM(HackResult, std::int32_t, (NONE, 0), (SUCCESS, 1), (PC_BROKEN, 2), (DEAD, 3), (FAIL, 4), (COOL_TIME, 5));

PF_ENUM(InventoryAddResultType, std::int32_t, (NONE, 0), (PARTIAL_ADDED, 1), (SUCCESS, 2), (NO_AVAILABLE_SLOT, 3),
        (ZERO_QTY, 4));

PF_ENUM(BattleSearchResultType, std::int32_t, (NONE, 0), (BURNOUT, 1), (TRAP, 2), (ENCOUNTER_ENEMY, 3),
        (ENCOUNTER_MONSTER, 4), (FIND_DEAD_ENEMY, 5), (FIND_DEAD_MONSTER, 6), (FIND_FIELD_ITEM, 7),
        (EXP_ACQUISITION, 8), (FIND_CLUE, 9));

// Timed actions shown with a progress bar.
PF_ENUM(CastingType, std::int32_t, (NONE, 0), (DURATION_POTENTIAL, 1), (BANDAGE, 2), (HP_CURE, 3), (ST_CURE, 4),
        (BULLET_LOAD, 5), (ARROW_LOAD, 6), (USE_ITEM, 7), (TRAP, 8), (USE_ITEM_SKILL, 9));

class CastingTypeExtension {
public:
    CastingTypeExtension() = delete;
    // The bar's title: the text of the kind's key ("움식먹는중", eating, for
    // the kinds without a title of their own and for undeclared values).
    static std::string GetTitle(CastingType type);
    // The bar's icon sprite; empty for the kinds without one.
    static std::string GetIconSprite(CastingType type);
    // GREEN for first aid and cure, BLUE for sleep, ORANGE for every other kind.
    static MessageBoxBarColor GetBarColor(CastingType type);
};

class BattleSearchResultTypeExtension {
public:
    BattleSearchResultTypeExtension() = delete;
    // A player or a wild animal was met.
    static bool Encounter(BattleSearchResultType type);
    // The value whose name is `param` ignoring ASCII case; NONE when no name
    // matches (a number written as text is no name).
    static BattleSearchResultType FindType(std::string_view param);
    // The spectator log format of an outcome, as it stands: the caller looks
    // it up and formats it.
    static std::string GetObserverLog(BattleSearchResultType type);
    // The line shown to team mates about a mate's search outcome (not looked
    // up). optionInteger is the trap's item code (its grade-coloured name),
    // the wild animal's class (its name) or the met player's team number (its
    // colour code, with the player optionString); a code without a row gives
    // an empty name.
    static std::string GetTeamDesc(BattleSearchResultType type, std::string_view optionString,
                                   std::int32_t optionInteger);
};

} // namespace Duskwarden::Model
