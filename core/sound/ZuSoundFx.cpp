/*
 * Plays short effects, chosen by type from a fixed table or given directly as an event path with
 * its settings. A typed request passes the scene and manager checks, is resolved to a table row
 * and goes on to the detailed PlayFx, which works out the volume and either hands the sound to the
 * manager's queue or starts it through PlaySound. The heartbeat leaves this path early: it has its
 * own handle, so it can be restarted and stopped by itself. The volume setting and the manager are
 * shared by all these routes.
 */
#include "core/sound/ZuSoundFx.h"

#include <map>

#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/lib/Format.h"

using pf::audio::EventInstance;

namespace {

// Many types share one event and differ in the second at which playback begins: UI_BTN_PURCHASE
// enters "event:/SFX/UI" at second 8, UI_CHAT at second 9. Moving sounds inside such an event
// therefore means changing the start seconds here too. Two types may also use the same spot with
// other settings, as WIN and WIN_SCENARIO do at second 26 with release times 10 and 5. A type may
// have one row: with a repeated key the map keeps a single entry. The order of the rows has no
// effect on lookup. EFFECT_HEARTBEAT has no row because PlayFx handles it before the lookup.
const std::map<ZuE_SOUND_FX_TYPE, ZuSoundFx::FxEntry>& FxTable() {
    // Event, start second, release time, volume coefficient, queued, looping.
    static const std::map<ZuE_SOUND_FX_TYPE, ZuSoundFx::FxEntry> table{
        {ZuE_SOUND_FX_TYPE::UI_BTN, {"event:/SFX/UI", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::UI_POPUP_OPEN, {"event:/SFX/UI", 1, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::UI_SLIDE, {"event:/SFX/UI", 2, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE, {"event:/SFX/UI", 3, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::UI_BTN_WEAK, {"event:/SFX/UI", 15, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::UI_BTN_READY, {"event:/SFX/UI", 4, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::UI_BTN_PURCHASE, {"event:/SFX/UI", 8, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::UI_CHAT, {"event:/SFX/UI", 9, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::UPGRADE_START, {"event:/SFX/UI", 10, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::RESULT, {"event:/SFX/UI", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::RESULT_NUMBER, {"event:/SFX/UI", 12, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_BLUNT, {"event:/SFX/UI", 20, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_RELOAD, {"event:/SFX/UI", 24, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::UPGRADE_SUCCESS, {"event:/SFX/Upgrade", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::UPGRADE_FAIL, {"event:/SFX/Upgrade", 6, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_READY, {"event:/SFX/Upgrade", 10, 10.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::DEAD, {"event:/SFX/Upgrade", 20, 10.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WIN, {"event:/SFX/Upgrade", 26, 10.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WIN_SCENARIO, {"event:/SFX/Upgrade", 26, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::RESULT_LEAGUE_UP, {"event:/SFX/Upgrade", 34, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_STAMP, {"event:/SFX/Ready", 0, 3.0f, 0.7f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_READY_DRAGON, {"event:/SFX/Ready", 3, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_READY_BEAR, {"event:/SFX/Ready", 5, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_READY_LION, {"event:/SFX/Ready", 7, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_READY_WOLF, {"event:/SFX/Ready", 9, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_READY_FOX, {"event:/SFX/Ready", 11, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_READY_ELEPHANT, {"event:/SFX/Ready", 14, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_READY_BUFFALO, {"event:/SFX/Ready", 16, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_READY_HORSE, {"event:/SFX/Ready", 19, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_READY_RABBIT, {"event:/SFX/Ready", 21, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WAITROOM_READY_MOUSE, {"event:/SFX/Ready", 22, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::DOOR_OPEN, {"event:/SFX/Ready", 23, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::DOOR_CLOSE, {"event:/SFX/Ready", 26, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::MATCHING_ICON, {"event:/SFX/Ready", 28, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::SEARCH_MEET_RUNAWAY, {"event:/SFX/Search", 20, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::SEARCH, {"event:/SFX/Search", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::SEARCH_EXP, {"event:/SFX/Search", 3, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_TRAP, {"event:/SFX/Search", 6, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::SEARCH_TRAP, {"event:/SFX/Search", 7, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::SEARCH_BODY, {"event:/SFX/Search", 8, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::SEARCH_ITEM_LOW, {"event:/SFX/Search", 12, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::SEARCH_ITEM_HIGH, {"event:/SFX/Search", 14, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::SEARCH_EXHAUSTED, {"event:/SFX/Search", 17, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::COMMAND_MOVE, {"event:/SFX/Search", 22, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::COMMAND_STANCE, {"event:/SFX/Search", 25, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::SEARCH_WALK, {"event:/SFX/Search", 22, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::HIT_MISS, {"event:/SFX/Hit", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::HIT_CRITICAL, {"event:/SFX/Hit", 1, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WEAPON_GUN, {"event:/SFX/Hit", 9, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WEAPON_BOW, {"event:/SFX/Hit", 8, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WEAPON_THROW, {"event:/SFX/Hit", 7, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WEAPON_BLADE, {"event:/SFX/Hit", 5, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WEAPON_PIERCE, {"event:/SFX/Hit", 6, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WEAPON_PUNCH, {"event:/SFX/Hit", 3, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::WEAPON_BLUNT, {"event:/SFX/Hit", 4, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::INTRO_START, {"event:/SFX/Intro", 1, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::INTRO_BGM, {"event:/SFX/Intro", 2, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::ITEM_GET, {"event:/SFX/Item", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::ITEM_FULL, {"event:/SFX/Item", 1, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_EAT, {"event:/SFX/Item", 2, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_DRINK, {"event:/SFX/Item", 4, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_ARROW, {"event:/SFX/Item", 8, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_BULLET, {"event:/SFX/Item", 10, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_LAPTOP, {"event:/SFX/Item", 11, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_LAPTOP_OK, {"event:/SFX/Item", 14, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_LAPTOP_FAIL, {"event:/SFX/Item", 17, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_PASSWORD, {"event:/SFX/Item", 20, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_SILENCER, {"event:/SFX/Item", 22, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_WHETSTONE, {"event:/SFX/Item", 23, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_NAIL, {"event:/SFX/Item", 25, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_BLACKIRON, {"event:/SFX/Item", 26, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_BLACKIRON_FAIL, {"event:/SFX/Item", 28, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_QUEENOFHEART, {"event:/SFX/Item", 30, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_DIMMAK, {"event:/SFX/Item", 33, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_ZEPHYROS, {"event:/SFX/Item", 36, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_STIMULANT, {"event:/SFX/Item", 38, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_RADAR, {"event:/SFX/Item", 41, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_HEARTBEAT, {"event:/SFX/Item", 43, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::USE_OPG, {"event:/SFX/Item", 46, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::ITEM_TAKEOFF, {"event:/SFX/Item", 3, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::ITEM_EQUIP, {"event:/SFX/Item", 6, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::ITEM_DUMP, {"event:/SFX/Item", 7, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_LEVELUP, {"event:/SFX/EffectStatus", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_HP, {"event:/SFX/EffectStatus", 4, 1.0f, 0.5f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_STAMINA, {"event:/SFX/EffectStatus", 8, 2.0f, 0.5f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_BROKEN, {"event:/SFX/EffectStatus", 16, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_HALFBROKEN, {"event:/SFX/EffectStatus", 26, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_MET, {"event:/SFX/EffectEvent", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_WOUNDED, {"event:/SFX/EffectEvent", 5, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_DEAD, {"event:/SFX/EffectEvent", 17, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_LOUD, {"event:/SFX/EffectEvent", 22, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_GUN, {"event:/SFX/EffectEvent", 8, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::EFFECT_SIREN, {"event:/SFX/EffectEvent", 11, 5.0f, 1.0f, true, false}},
        {ZuE_SOUND_FX_TYPE::ROULETTE_TRIGER_BACK, {"event:/SFX/VornPoint", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::ROULETTE_ITEM_INPUT, {"event:/SFX/VornPoint", 1, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::ROULETTE_SPIN, {"event:/SFX/VornPoint", 2, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::ROULETTE_GUN_SHOT, {"event:/SFX/VornPoint", 3, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::ROULETTE_REWARD_OPEN, {"event:/SFX/VornPoint", 5, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::BGM_PART_CITY_FENCE, {"event:/SFX/BGM_Part", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::BGM_PART_FACTORY_CHAIN_1, {"event:/SFX/BGM_Part", 5, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::BGM_PART_FACTORY_CHAIN_2, {"event:/SFX/BGM_Part", 9, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::BGM_PART_FACTORY_LATCH, {"event:/SFX/BGM_Part", 12, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::BGM_PART_FACTORY_METAL_GATE, {"event:/SFX/BGM_Part", 16, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::BGM_PART_FACTORY_METAL_SQUEAK_2, {"event:/SFX/BGM_Part", 23, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VORNPOINT_CARD_START, {"event:/SFX/VornPoint_card", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VORNPOINT_CARD_SELECT, {"event:/SFX/VornPoint_card", 2, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VORNPOINT_CARD_FLIP, {"event:/SFX/VornPoint_card", 5, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VORNPOINT_CARD_REWARD, {"event:/SFX/VornPoint_card", 7, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::GACHA_ID, {"event:/SFX/Gacha", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::GACHA_SFX, {"event:/SFX/Gacha", 2, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::GACHA_FAKE, {"event:/SFX/Gacha", 6, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::GACHA_PIKA, {"event:/SFX/Gacha", 11, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::GORILLA_SKILL, {"event:/SFX/Gorilla_Skill", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::BEAR_SKILL, {"event:/SFX/Bear_Skill", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VORN_POINT_START, {"event:/SFX/Vornpoint/Start", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VORN_POINT_LOOP, {"event:/SFX/Vornpoint/Loop", 0, 5.0f, 1.0f, false, true}},
        {ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_OPEN, {"event:/SFX/VornpointCard/Open", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_PROGRESS,
         {"event:/SFX/VornpointCard/Progress", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_UNLOCK, {"event:/SFX/VornpointCard/Unlock", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_IMPACT, {"event:/SFX/VornpointCard/Impact", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_SHOW, {"event:/SFX/VornpointCard/Show", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_CLOSE, {"event:/SFX/VornpointCard/Close", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PICK_UP, {"event:/SFX/PickUp/Pickup", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PICK_UP_RESULT, {"event:/SFX/PickUp/Result", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::CODEX_HOME, {"event:/SFX/Codex/Home", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::CODEX_TIME_LINE, {"event:/SFX/Codex/TimeLine", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::CODEX_CLOSE, {"event:/SFX/Codex/Close", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VOTE_RESULT_BOX_DROP, {"event:/SFX/Vote/ResultBoxDrop", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::VOTE_RESULT_BOX_DROP_FINISH,
         {"event:/SFX/Vote/ResultBoxDropFinish", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PVE_BATTLE_CUT_SCENE, {"event:/SFX/PvE/BattleCutScene", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PVE_BATTLE_WIN, {"event:/SFX/PvE/BattleWin", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PVE_EXPEDITION_END, {"event:/SFX/PvE/ExpeditionEnd", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PVE_CARD_COMBINE, {"event:/SFX/PvE/CardCombine", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PVE_UNLOCK_AREA_BACKGROUND,
         {"event:/SFX/PvE/UnlockArea/Background", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PVE_UNLOCK_AREA_01, {"event:/SFX/PvE/UnlockArea/1", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PVE_UNLOCK_AREA_02, {"event:/SFX/PvE/UnlockArea/2", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PVE_UNLOCK_AREA_03, {"event:/SFX/PvE/UnlockArea/3", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PVE_UNLOCK_AREA_04, {"event:/SFX/PvE/UnlockArea/4", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::PVE_UNLOCK_AREA_END, {"event:/SFX/PvE/UnlockArea/End", 0, 5.0f, 1.0f, false, false}},
        {ZuE_SOUND_FX_TYPE::SUPPLY_RECEIVE, {"event:/SFX/Supply/Receive", 0, 5.0f, 1.0f, false, false}},
    };
    // The table is a function-local static, built on the first call and shared afterwards. Being
    // const, it does not change, so references and pointers to its rows stay usable after this
    // function returns.
    return table;
}

} // namespace

// Returns a pointer into the shared table, which the caller must not delete, or null for a type
// without a row. Callers must test for null before reading the settings.
const ZuSoundFx::FxEntry* ZuSoundFx::FindEntry(ZuE_SOUND_FX_TYPE type) {
    const auto& table = FxTable();
    auto it = table.find(type);
    return it == table.end() ? nullptr : &it->second;
}

// The pointer is tested first, so IsInit is not called through a null manager.
bool ZuSoundFx::ManagerReady() const { return soundManager && soundManager->IsInit(); }

// Resolves a type to its settings and passes them on. For WAITROOM_STAMP that means
// "event:/SFX/Ready" from second 0, release time 3 and volume coefficient 0.7, neither queued nor
// looping. A request that cannot be served is logged and dropped; nothing is reported to the
// caller.
void ZuSoundFx::PlayFx(ZuE_SOUND_FX_TYPE _soundType) {
    // Typed effects are dropped while the start scene is loaded. This test belongs to the typed
    // form alone: the detailed PlayFx and PlayHeartBeatSound can be called directly without it.
    if (ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene)) {
        ZuLogger::SimpleTrace("Is Loaded Scene.");
        return;
    }
    if (!ManagerReady()) {
        ZuLogger::SimpleTrace("soundManager init Faield");
        return;
    }
    // This must come before the lookup. The heartbeat has no table row, so it would otherwise end
    // in the warning below and stay silent.
    if (_soundType == ZuE_SOUND_FX_TYPE::EFFECT_HEARTBEAT) {
        PlayHeartBeatSound();
        return;
    }
    const FxEntry* entry = FindEntry(_soundType);
    // A type added to the enum without a table row ends up here: it gives a warning and no sound.
    if (!entry) {
        ZuLogger::LogWarning(pf::Format("[ZuSoundFx] {0} does not exsit", _soundType));
        return;
    }
    // The arguments are matched by position, and two floats and two bools stand side by side, so a
    // swapped pair would still compile.
    PlayFx(entry->path, entry->second, entry->releaseTime, entry->volumeCoefficient, entry->isQueueing, entry->isLoop);
}

// Plays any event path, whether or not it is in the table. timeLine is the start point in whole
// seconds, and volumeCoefficient scales the player's volume rather than replacing it.
void ZuSoundFx::PlayFx(std::string_view fx, int timeLine, float releaseTime, float volumeCoefficient, bool isQueueing,
                       bool isLoop) {
    // Repeated here because this form can be called without the typed one, and the queue branch
    // below uses the manager pointer directly.
    if (!ManagerReady()) {
        ZuLogger::SimpleTrace("soundManager Init Failed");
        return;
    }
    EventInstance instance = CreateInstance(fx);
    // The coefficient softens single effects relative to the player's setting. With soundVolume
    // 0.8 the waiting-room stamp, at 0.7, plays at 0.56; a coefficient of 1 leaves 0.8.
    const float volume = soundVolume * volumeCoefficient;
    // A queued sound is not started here. Its start second and computed volume travel with the
    // queue entry, because the code below that would apply them is skipped. In the table
    // EFFECT_SIREN is the one row that takes this branch, with second 11.
    if (isQueueing) {
        soundManager->AddQueue(SoundQueueInfo(instance, 100, 5.0f, timeLine, volume));
        return;
    }
    // Set before playback starts, so the effect does not begin at another loudness.
    instance.SetVolume(volume);
    // A looping sound must not be released on a timer, or it would end by itself; hence the
    // negated flag. VORN_POINT_LOOP arrives as not auto-released, and its release time of 5 then
    // goes unused.
    PlaySound(instance, timeLine, !isLoop, releaseTime);
}

// Positions and starts an effect instance. It is separate from the base class's PlaySound, whose
// name it hides inside this class, so base versions need the ZuSoundBase:: prefix. releaseTime
// matters only when isAutoRelease is true.
void ZuSoundFx::PlaySound(EventInstance soundInstance, int timeline, bool isAutoRelease, float releaseTime) {
    // An invalid instance ends here quietly, before it can be listed or given a release timer.
    if (!soundInstance.IsValid()) return;
    // Seconds become thousandths: 15 gives 15000. A negative start is raised to 0, so -3 plays
    // from the beginning. The product is an int, which limits the start to 2147483 seconds.
    // Setting the position before starting keeps the event's opening, which may belong to another
    // effect, from being heard.
    soundInstance.SetTimelinePosition(std::max(0, timeline) * 1000);
    // Done ahead of the branch, so that looping and auto-released sounds are both listed.
    List(soundInstance);
    // The two ways of starting exclude each other: the return keeps an auto-released sound from
    // also reaching Start below.
    if (isAutoRelease) {
        StartAutoRelease(soundInstance, releaseTime, true);
        return;
    }
    soundInstance.Start();
}

// Restarts the heartbeat from its beginning, even if one is already running. It plays without
// automatic release, so it needs StopHeartBeat or StopAllSound to be stopped from here.
void ZuSoundFx::PlayHeartBeatSound() {
    if (!ManagerReady()) {
        ZuLogger::SimpleTrace("soundManager Init Failed");
        return;
    }
    // Stopping before the handle is replaced keeps two heartbeats from overlapping. The stop is
    // immediate because a fading old beat would mix with the new one.
    StopSound(_heartBeat, StopMode::Immediate);
    // The heartbeat shares this event with the status effects in the table, such as EFFECT_STAMINA
    // at second 8 and EFFECT_BROKEN at second 16. Its own start value of 12 lies between them, so
    // a change to the event's layout has to be carried over here as well.
    _heartBeat = CreateInstance("event:/SFX/EffectStatus");
    // The prefix selects the base version; without it the call would go to this class's own
    // PlaySound, which also lists the instance and sets its position itself.
    ZuSoundBase::PlaySound(_heartBeat, 12, false, 0.0f);
}

// Lets the beat fade out, unlike the immediate stop used on a restart. Other effects keep playing.
void ZuSoundFx::StopHeartBeat() { StopSound(_heartBeat, StopMode::AllowFadeOut); }

// Stops what the base class handles and then the heartbeat, which is kept in its own field and was
// not passed to List by this class.
void ZuSoundFx::StopAllSound() {
    // The override replaces the base version, so the base's own stopping happens only through this
    // explicit call.
    ZuSoundBase::StopAllSound();
    StopSound(_heartBeat, StopMode::AllowFadeOut);
}
