#pragma once
// Battle enumerations that the records do not read themselves but the server
// and the game-data tables send as numbers (so each keeps its value), the
// scenario-task kinds with their texts, and the colour tags of the battle log.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/ActType.h"
#include "data/records/ModelSmallEnums.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

// The order slots of the batched skill log lines. UsePassive reads its texts
// from the log key group "skill_passive", every other slot from "skill_field"
// (LocalizationDB::BattleActionLogger).
PF_ENUM(FlushActionLogSequence, std::int32_t, (None, 0), (Encounter, 1), (Counter, 2), (Status, 3), (UsePassive, 4),
        (UseField, 5), (FieldResult, 6));

PF_ENUM(BattleActionLogSequence, std::int32_t, (None, 0), (Cast, 1), (BloodSucking, 2), (Defence, 3),
        (DefenceOnlyMe, 4), (Both, 5), (Debuff, 6), (StackAndDuration, 7), (StackAndCooltime, 8), (UseItem, 9));

PF_ENUM(AttackType, std::int32_t, (NONE, 0), (BLADE, 1), (STAB, 2), (SPECIALTY, 3));

PF_ENUM(BattleEventType, std::int32_t, (PING, 0), (ATTACK, 1), (SEARCH, 2), (CHAT, 3));

PF_ENUM(EncounterResultType, std::int32_t, (NONE, 0), (DEAD, 1), (DAMAGED_AND_COUNTERATTACK_FAILED, 2),
        (DAMAGED_AND_ENEMY_AVOID, 3), (DAMAGED_AND_ENEMY_DAMAGED, 4), (DAMAGED_AND_ENEMY_DEAD, 5),
        (AVOID_AND_COUNTERATTACK_FAILED, 6), (AVOID_AND_ENEMY_AVOID, 7), (AVOID_AND_ENEMY_DAMAGED, 8),
        (AVOID_AND_ENEMY_DEAD, 9), (FIND, 10));

// Each level carries its number as its value.
PF_ENUM(FieldCharacterLevel, std::int32_t, (NONE, 0), (LEVEL1, 1), (LEVEL2, 2), (LEVEL3, 3), (LEVEL4, 4),
        (LEVEL5, 5), (LEVEL6, 6), (LEVEL7, 7), (LEVEL8, 8), (LEVEL9, 9), (LEVEL10, 10), (LEVEL11, 11), (LEVEL12, 12),
        (LEVEL13, 13), (LEVEL14, 14), (LEVEL15, 15), (LEVEL16, 16), (LEVEL17, 17), (LEVEL18, 18));

// The server's item kinds of a field item. Not ItemType: there WEAPON is 8,
// here 7.
PF_ENUM(FieldItemType, std::int32_t, (NONE, 0), (ARM_PROTECTOR, 1), (CHEST_PROTECTOR, 2), (HEAD_PROTECTOR, 3),
        (LEG_PROTECTOR, 4), (TRINKET, 5), (FOOD, 6), (WEAPON, 7), (MISCELLANY, 8));

// The kind of an attendance event.
PF_ENUM(GameEventType, std::int32_t, (NONE, 0), (DAILY, 1), (PURCHASE_BONUS, 2));

// StaminaFoodCategory stands with the item kinds (data/model/ItemTypeExtension.h).

// The texts of a scenario-task kind, looked up in the text database when
// asked (a missing key shows the key itself); NONE and undeclared values give
// an empty text.
class ActTypeExtension {
public:
    ActTypeExtension() = delete;
    static std::string GetName(ActType type);
    static std::string GetTitle(ActType type);
    static std::string GetDesc(ActType type);
    // The chapter caption: the kind's "...\n{0}장" text formatted with `text`.
    static std::string GetSubTitle(ActType type, std::string_view text);
};

class ActionLog {
public:
    ActionLog() = delete;
    // The value wrapped in the colour tag of its class; an empty text when
    // there is no value (never an empty tag). A class without a colour gives
    // the value's plain text.
    static std::string MakeLogColor(ColorType colorType, const std::optional<pf::FormatArg>& param);
};

} // namespace Duskwarden::Model
