#pragma once
// What a spectator reads of a running match: the observer log's replies
// (ObserverActionResult), each with a slice of battle actions
// (BattleActionSet: what happened, to whom, where, and two text parameters
// whose meaning depends on the action kind), the action kinds and the sets the
// spectator model tests, the area sound kinds, the animation trigger names of
// the spectator's character pictures, and the timed status icon on an area of
// the spectator map (FieldStatusIcon). The battle server's short keys.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/config/ModelEnums.h"
#include "core/sound/SoundEnums.h"
#include "data/model/CharacterAbility.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/FieldCharacter.h"
#include "data/model/FightRecords.h"
#include "data/model/Inventory.h"
#include "data/model/SurvivorEnums.h"
#include "data/records/VeteranGrade.h"
#include "platform/engine/Object.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace pf::ui {
class Atlas;
class Sprite;
} // namespace pf::ui

namespace Duskwarden::Model {

PF_ENUM(BattleActionType, std::int32_t, (NONE, 0), (GAME_START, 1), (GAME_END, 2), (HACKING, 3), (UNLOCK_MAP, 4),
        (FIND_CLUE, 5), (ENTER_PASS_CODE, 6), (KILL_CHARACTER, 7), (KILL_MONSTER, 8), (SEARCH, 11),
        (SHIFT_FIELD, 12), (CHANGE_STANCE, 13), (ENEMY_ENCOUNTER, 21), (PLAYER_HIT, 22), (ENEMY_FIND_CORPSE, 23),
        (ENEMY_TAKE_ITEM, 24), (ENEMY_DROP_CORPSE, 25), (ENEMY_TO_DEBUFF, 26), (MONSTER_FIND, 31),
        (MONSTER_HIT, 32), (MONSTER_FIND_CORPSE, 33), (MONSTER_TAKE_ITEM, 34), (MONSTER_DROP_CORPSE, 35),
        (MONSTER_APPEAR, 36), (MONSTER_MOVE, 37), (ITEM_FIND, 41), (ITEM_TAKE, 42), (ITEM_DROP, 43),
        (ITEM_DISCARD, 44), (ITEM_USE, 45), (ITEM_MAKE, 46), (ITEM_EQUIP, 47), (ITEM_UNEQUIP, 48),
        (ITEM_BOMB_TRAP, 49), (ACTIVE_SKILL, 50), (EFFECT_SKILL_DAMAGE, 54), (BEGIN_REST, 61), (SUSPEND_REST, 62),
        (FIRST_AID, 63), (HEALTH_RECOVERY, 64), (STAMINA_RECOVERY, 65), (SEARCH_GET_EXP, 71),
        (NOTHING_HAPPEN, 72), (RUN_AWAY, 73), (TRAP_BOMB, 82), (TEAM_TO_BUFF, 91), (RESTRICT_FIELD, 101),
        (UPDATE_STATUS, 111), (FIGHT_ADDITIONAL_EFFECT, 121), (WEAPON_ENHANCE, 122), (WEAPON_RELOAD, 123),
        (FIELD_SOUND, 131), (MINIMAP_EFFECT, 141), (FIELD_EFFECT, 151), (SKILL_UPDATE, 161),
        (SKILL_DEACTIVE, 162), (GAME_EXIT, 171));

struct BattleActionTypeExtension {
    BattleActionTypeExtension() = delete;
    // Kills and hits between rivals.
    static bool IsRival(BattleActionType type);
    // Damage that an area deals (skill effects, trap bombs).
    static bool IsFieldType(BattleActionType type);
    // The kinds the spectator queue passes to the observer context.
    static bool ThroughContext(BattleActionType type);
};

PF_ENUM(FieldSoundType, std::int32_t, (NONE, 0), (NOISY, 1), (SCREAM, 2), (GUN, 3));

struct FieldSoundTypeExtension {
    FieldSoundTypeExtension() = delete;
    // Empty for NONE; otherwise "observer_log_0" followed by the type's
    // number plus 9 (observer_log_010 for NOISY).
    static std::string GetLocalizationKey(FieldSoundType type);
    // EFFECT_LOUD for NOISY and SCREAM, EFFECT_GUN for GUN, NONE otherwise.
    static ZuE_SOUND_FX_TYPE GetSoundFXType(FieldSoundType type);
};

PF_ENUM(AttackOrderType, std::int32_t, (NONE, 0), (FIND_ATTACK, 1), (AMBUSH_ATTACK, 2), (COUNTER_ATTACK, 3),
        (SKILL_ATTACK, 4), (ADDITIONAL_ATTACK, 5));

// Who a spectator's character picture reacts to.
PF_ENUM(Trigger, std::int32_t, (NONE, 0), (UNKNOWN, 1), (TARGET_COUNTER, 2), (ENEMY_COUNTER, 3));
// How a skin picture is drawn: a flat texture, a layered 2D rig or a 2D
// skeletal rig. Defined here, the first place that reads it; the skin
// renderer uses this one.
PF_ENUM(SkinRenderType, std::int32_t, (TEXTURE, 0), (LIVE2D, 1), (SPINE, 2));

struct TriggerExtension {
    TriggerExtension() = delete;
    // The animator parameter the picture switches on: "anyone" for UNKNOWN;
    // "enemy"/"me" for a texture picture and "enemy_live2d"/"me_live2d" for
    // any other render type; empty for any other trigger.
    static std::string GetID(Trigger trigger, SkinRenderType renderType);
};

// A unit of an action: a player, or a wild animal by its class.
struct UnitInfo {
    std::int64_t userNum = 0;
    std::int32_t monsterClass = 0;
};
PF_JSON_FIELDS(UnitInfo, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(monsterClass, "mc"));

// The acting player's new state.
struct UpdateInfoSet {
    float currenHp = 0;
    float maxHp = 0;
    float currenSt = 0;
    float maxSt = 0;
    float offence = 0;
    float defence = 0;
    std::vector<FieldItem> inventoryItems;
    std::vector<FieldItem> equipmentItems;
    std::int32_t level = 0;
    ZuE_WEAPON_TYPE weaponType = ZuE_WEAPON_TYPE::NONE;
    VeteranGrade veteranGrade = VeteranGrade::NONE;
};
PF_JSON_FIELDS(UpdateInfoSet, PF_JSON_KEY(currenHp, "chp"), PF_JSON_KEY(maxHp, "mhp"), PF_JSON_KEY(currenSt, "cst"),
               PF_JSON_KEY(maxSt, "mst"), PF_JSON_KEY(offence, "cto"), PF_JSON_KEY(defence, "ctd"),
               PF_JSON_KEY(inventoryItems, "iit"), PF_JSON_KEY(equipmentItems, "eit"), PF_JSON_KEY(level, "lv"),
               PF_JSON_KEY(weaponType, "wtp"), PF_JSON_KEY(veteranGrade, "vg"));

// The area closing state.
struct RestrictInfoSet {
    std::optional<std::vector<std::int32_t>> banFieldList;  // areas closed now
    std::optional<std::vector<std::int32_t>> warnFieldList; // areas closing next
    std::int64_t fieldRestrictRemainSec = 0;                 // seconds until the next closing
    // Remaining restriction count per area; a closed area at 0 is closed for good.
    std::optional<std::map<std::int32_t, std::int32_t>> remainRestrictionCounts;

    // The area is closed now and its remaining count is 0.
    bool IsForeverBan(std::int32_t fieldType) const;
};
PF_JSON_FIELDS(RestrictInfoSet, PF_JSON_KEY(banFieldList, "bf"), PF_JSON_KEY(warnFieldList, "wf"),
               PF_JSON_KEY(fieldRestrictRemainSec, "tl"), PF_JSON_KEY(remainRestrictionCounts, "rc"));

// A typed action parameter: none, the text as it came, or what the action
// kind reads it as.
using BattleActionParam = std::variant<std::monostate, std::string, std::int32_t, float, DeadReasonResult::Type,
                                       CharacterStance, FightAddtionalEffect, AttackOrderType, WoundType,
                                       FieldSoundType>;

// One action of the observer log.
struct BattleActionSet {
    BattleActionType battleActionType = BattleActionType::NONE;
    std::int32_t count = 0;
    std::int64_t time = 0;             // time of the action in the match
    std::int64_t restrictTimeLeft = 0; // until the next area closing
    std::int32_t teamNumber = 0;
    std::int32_t skillId = 0;
    std::int32_t fieldType = 0; // the area
    float damage = 0;
    std::optional<UnitInfo> myInfo; // the acting unit
    std::optional<UpdateInfoSet> updateInfoSet;
    std::vector<UnitInfo> enemyInfoList;
    std::string subParam1;
    std::string subParam2;
    std::optional<SkillStatus> skillStatus;
    std::optional<RestrictInfoSet> restrictInfoSet;
    std::map<std::int32_t, std::int32_t> monsterFieldTypeMap; // wild animal to its area

    // The parameters as the action kind reads them; a text that is no number
    // reads as 0 where a number is meant.
    BattleActionParam Param1() const;
    BattleActionParam Param2() const;
};
PF_JSON_FIELDS(BattleActionSet, PF_JSON_KEY(battleActionType, "at"), PF_JSON_KEY(count, "cn"),
               PF_JSON_KEY(time, "tm"), PF_JSON_KEY(restrictTimeLeft, "rt"), PF_JSON_KEY(teamNumber, "tn"),
               PF_JSON_KEY(skillId, "si"), PF_JSON_KEY(fieldType, "f"), PF_JSON_KEY(damage, "d"),
               PF_JSON_KEY(myInfo, "a"), PF_JSON_KEY(updateInfoSet, "u"), PF_JSON_KEY(enemyInfoList, "t"),
               PF_JSON_KEY(subParam1, "po"), PF_JSON_KEY(subParam2, "pt"), PF_JSON_KEY(skillStatus, "sk"),
               PF_JSON_KEY(restrictInfoSet, "rf"), PF_JSON_KEY(monsterFieldTypeMap, "mf"));

// The reply's action list, read one action at a time: an action that does
// not decode (a value of the wrong kind, a number out of range), one that
// cannot be (a negative time or count) or a null in the list is logged and
// dropped, and the rest of the reply stands. At most MAX_ACTIONS are kept;
// the rest are checked, counted in one line and dropped. A list that is no
// list is logged and read as empty.
struct ObserverActionListCodec {
    static constexpr std::size_t MAX_ACTIONS = 4096;
    static void Read(pf::JsonReader& r, std::vector<BattleActionSet>& out);
    static void Write(pf::JsonWriter& w, const std::vector<BattleActionSet>& value) { pf::JsonWrite(w, value); }
};

// The reply's flag: anything but true, false or null is logged and reads as
// false, and the reply stands.
struct ObserverFlagCodec {
    static void Read(pf::JsonReader& r, bool& out);
    static void Write(pf::JsonWriter& w, const bool& value) { pf::JsonWrite(w, value); }
};

// The reply's stamps, milliseconds since 1970: anything else (text, a
// fraction, a negative count) is logged and leaves DateTime::MinValue, the
// mark of a stamp that did not come; the reply stands.
struct ObserverStampCodec {
    static void Read(pf::JsonReader& r, pf::DateTime& out);
    static void Write(pf::JsonWriter& w, const pf::DateTime& value) { pf::JsonEpochMs::Write(w, value); }
};

// One reply of the observer log. A field that does not read is logged and
// left empty, and what can be read stands: a bad envelope never drops the
// page's actions.
struct ObserverActionResult {
    std::vector<BattleActionSet> battleActionList;
    bool moreData = false; // more actions are waiting
    pf::DateTime startDtm; // start of the match; MinValue when it did not come
    pf::DateTime curDtm;   // the server's current time; MinValue when it did not come

    // Both stamps came: the play time can be read from them.
    bool HasStamps() const { return startDtm != pf::DateTime::MinValue && curDtm != pf::DateTime::MinValue; }
};
PF_JSON_FIELDS(ObserverActionResult, PF_JSON_WITH(battleActionList, "battleActionList", ObserverActionListCodec),
               PF_JSON_WITH(moreData, "moreData", ObserverFlagCodec),
               PF_JSON_WITH(startDtm, "startDtm", ObserverStampCodec),
               PF_JSON_WITH(curDtm, "curDtm", ObserverStampCodec));

// A timed status icon on an area of the spectator map, around one sprite.
// While in use it counts its time down once a frame through the in-game
// progress service (dw::DataBattleSession); an icon given no time (0 or below)
// does not count and stays until it is used again or destroyed.
class FieldStatusIcon {
public:
    FieldStatusIcon(pf::ui::Atlas* atlas, pf::ui::Sprite* sprite);
    // Leaves the per-frame observers: the icon must not be called once gone.
    ~FieldStatusIcon();
    FieldStatusIcon(const FieldStatusIcon&) = delete;
    FieldStatusIcon& operator=(const FieldStatusIcon&) = delete;

    bool Free() const { return isFree; }
    std::int32_t Id() const { return id; }
    float LeftTime() const { return leftTime; }
    pf::ui::Sprite* GetSprite() const;

    // Shows the sprite with the name at the depth, sized to the sprite's
    // pixels, marks the icon used and starts counting. An icon still in use
    // is taken over: its earlier count stops.
    void Init(std::int32_t id, const std::string& spriteName, float leftTime, int depth,
              std::function<void()> callback);
    void UpdateProgress(float leftTime) { this->leftTime = leftTime; }
    void UpdateTime(float leftTime) { this->leftTime = leftTime; }
    // One frame of tick seconds; at 0 or below the icon is freed, hidden,
    // leaves the observers and calls its callback.
    void Progress(float tick);

private:
    void StopCounting();

    std::int32_t id = 0; // what the icon shows, 0 when free
    pf::Ref<pf::ui::Sprite> sprite;
    float leftTime = 0;
    bool isFree = true;
    std::function<void()> callback;
    std::optional<std::int64_t> observerId;
};

} // namespace Duskwarden::Model
