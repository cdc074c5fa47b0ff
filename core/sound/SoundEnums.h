#pragma once
// The enumerations of the sound system: the effects, the music kinds, the
// character and monster situations, the announcement kinds with their count
// keys, and the kinds of the skill-effect, story, codex and expedition sounds.
// Member names appear in event paths ("event:/Announce/<folder>/alarm_kill",
// "event:/Story/Sfx/Siren_1"), so neither names nor values may change.
#include <cstdint>

#include "platform/lib/EnumTable.h"

// Every effect of the effect player; ZuSoundFx holds the event and start
// second of each. There are no 56, 57, 68, 78 and 79.
PF_ENUM(ZuE_SOUND_FX_TYPE, std::int32_t, (NONE, 0), (UI_BTN, 1), (UI_POPUP_OPEN, 2), (UI_SLIDE, 3), (UI_POPUP_CLOSE, 4),
        (UI_BTN_WEAK, 5), (UI_BTN_READY, 6), (UI_BTN_PURCHASE, 7), (UI_CHAT, 8), (UPGRADE_START, 9),
        (UPGRADE_SUCCESS, 10), (UPGRADE_FAIL, 11), (WAITROOM_READY, 12), (WAITROOM_STAMP, 13),
        (WAITROOM_READY_DRAGON, 14), (WAITROOM_READY_BEAR, 15), (WAITROOM_READY_LION, 16), (WAITROOM_READY_WOLF, 17),
        (WAITROOM_READY_FOX, 18), (WAITROOM_READY_ELEPHANT, 19), (WAITROOM_READY_BUFFALO, 20),
        (WAITROOM_READY_HORSE, 21), (WAITROOM_READY_RABBIT, 22), (WAITROOM_READY_MOUSE, 23), (DEAD, 24), (WIN, 25),
        (WIN_SCENARIO, 26), (RESULT_LEAGUE_UP, 27), (RESULT, 28), (RESULT_NUMBER, 29), (SEARCH_MEET_RUNAWAY, 30),
        (HIT_MISS, 31), (HIT_CRITICAL, 32), (INTRO_TEXT, 40), (INTRO_START, 41), (SEARCH, 42), (SEARCH_EXP, 43),
        (USE_TRAP, 44), (SEARCH_TRAP, 45), (SEARCH_BODY, 46), (SEARCH_ITEM_LOW, 47), (SEARCH_ITEM_HIGH, 48),
        (SEARCH_EXHAUSTED, 49), (ITEM_GET, 50), (ITEM_FULL, 51), (USE_EAT, 52), (USE_DRINK, 53), (USE_ARROW, 54),
        (USE_BULLET, 55), (USE_LAPTOP, 58), (USE_LAPTOP_OK, 59), (USE_LAPTOP_FAIL, 60), (USE_PASSWORD, 61),
        (USE_SILENCER, 62), (USE_WHETSTONE, 63), (USE_NAIL, 64), (USE_BLACKIRON, 65), (USE_BLACKIRON_FAIL, 66),
        (USE_QUEENOFHEART, 67), (USE_DIMMAK, 69), (USE_ZEPHYROS, 70), (USE_STIMULANT, 71), (USE_RADAR, 72),
        (USE_HEARTBEAT, 73), (USE_OPG, 74), (ITEM_TAKEOFF, 75), (ITEM_EQUIP, 76), (ITEM_DUMP, 77), (COMMAND_MOVE, 80),
        (COMMAND_STANCE, 81), (REST_SLEEP, 82), (REST_CURE, 83), (REST_FIRSTAID, 84), (EFFECT_LEVELUP, 85),
        (EFFECT_HP, 86), (EFFECT_STAMINA, 87), (EFFECT_HEARTBEAT, 88), (EFFECT_BROKEN, 89), (EFFECT_BLUNT, 90),
        (EFFECT_RELOAD, 91), (EFFECT_MET, 92), (EFFECT_WOUNDED, 93), (EFFECT_DEAD, 94), (EFFECT_LOUD, 95),
        (EFFECT_GUN, 96), (EFFECT_SIREN, 97), (ROULETTE_TRIGER_BACK, 98), (ROULETTE_ITEM_INPUT, 99),
        (ROULETTE_SPIN, 100), (ROULETTE_GUN_SHOT, 101), (ROULETTE_REWARD_OPEN, 102), (EFFECT_HALFBROKEN, 103),
        (SEARCH_WALK, 200), (WEAPON_GUN, 301), (WEAPON_BOW, 302), (WEAPON_THROW, 303), (WEAPON_BLADE, 304),
        (WEAPON_PIERCE, 305), (WEAPON_PUNCH, 306), (WEAPON_BLUNT, 307), (INTRO_BGM, 308), (BGM_PART_CITY_FENCE, 309),
        (BGM_PART_FACTORY_CHAIN_1, 310), (BGM_PART_FACTORY_CHAIN_2, 311), (BGM_PART_FACTORY_LATCH, 312),
        (BGM_PART_FACTORY_METAL_GATE, 313), (BGM_PART_FACTORY_METAL_SQUEAK_2, 314), (VORNPOINT_CARD_START, 315),
        (VORNPOINT_CARD_SELECT, 316), (VORNPOINT_CARD_FLIP, 317), (VORNPOINT_CARD_REWARD, 318), (DOOR_OPEN, 319),
        (DOOR_CLOSE, 320), (MATCHING_ICON, 321), (GACHA_ID, 322), (GACHA_SFX, 323), (GACHA_FAKE, 324),
        (GACHA_PIKA, 325), (GORILLA_SKILL, 326), (BEAR_SKILL, 327), (VORN_POINT_START, 328), (VORN_POINT_LOOP, 329),
        (VORN_POINT_CARD_OPEN, 330), (VORN_POINT_CARD_PROGRESS, 331), (VORN_POINT_CARD_UNLOCK, 332),
        (VORN_POINT_CARD_IMPACT, 333), (VORN_POINT_CARD_SHOW, 334), (VORN_POINT_CARD_CLOSE, 335), (PICK_UP, 336),
        (PICK_UP_RESULT, 337), (CODEX_HOME, 338), (CODEX_TIME_LINE, 339), (CODEX_CLOSE, 340),
        (VOTE_RESULT_BOX_DROP, 341), (VOTE_RESULT_BOX_DROP_FINISH, 342), (PVE_BATTLE_CUT_SCENE, 343),
        (PVE_BATTLE_WIN, 344), (PVE_EXPEDITION_END, 345), (PVE_CARD_COMBINE, 346), (PVE_UNLOCK_AREA_BACKGROUND, 347),
        (PVE_UNLOCK_AREA_01, 348), (PVE_UNLOCK_AREA_02, 349), (PVE_UNLOCK_AREA_03, 350), (PVE_UNLOCK_AREA_04, 351),
        (PVE_UNLOCK_AREA_END, 352), (SUPPLY_RECEIVE, 353));

PF_ENUM(ZuE_LobbyBgmType, std::int32_t, (NONE, 0), (LOBBY, 100), (RANK, 110), (GACHA, 120), (AVATAR, 130));
PF_ENUM(ZuE_PvEBgmType, std::int32_t, (NONE, 0), (READY, 1), (BATTLE, 2), (BOSS, 3));

// A situation's value is also the start second of its line on the character's
// voice event.
PF_ENUM(ZuE_CHARACTER_SITUATION, std::int32_t, (ABILITY, 0), (SELECT, 1), (START, 2), (MEET, 3), (ATTACK, 4), (HIT, 5),
        (DIE, 6), (WIN, 7), (LOSE, 8), (SKILL_COMBAT, 9), (SKILL_PASSIVE, 10), (SKILL_FIELD_1, 11), (SKILL_FIELD_2, 12),
        (NONE, 99));

// The manager's PlayVoice: which kind of character line.
PF_ENUM(ZuE_VOICE_TYPE, std::int32_t, (NONE, 0), (SKILL, 1), (ENEMY, 2), (CHARACTER, 3));

// The member name is the last part of the announcement's event path. There is no 6.
PF_ENUM(ZuE_ANNOUNCE_VOICE_TYPE, std::int32_t, (NONE, 0), (alarm_game_select, 1), (alarm_game_start, 2), (alarm_lab, 3),
        (alarm_megaphone_ban, 4), (alarm_kill, 5), (alarm_survivor, 7), (alarm_someone_die, 8));
// The counts of the counted announcements (each value is a start second).
PF_ENUM(ZuE_LAB_KEY, std::int32_t, (OPEN, 0), (CLOSE, 1));
PF_ENUM(ZuE_BAN_KEY, std::int32_t, (Ban_1, 0), (Ban_2, 1), (Ban_3, 2), (Ban_4, 3), (Ban_5, 4), (Ban_6, 5), (Ban_7, 6),
        (Ban_8, 7), (Ban_Last, 8));
PF_ENUM(ZuE_KILL_KEY, std::int32_t, (First, 0), (Double, 1), (Triple, 2), (Quad, 3), (Penta, 4), (Hexa, 5), (Hepta, 6),
        (Octa, 7), (Exterminate, 8));
PF_ENUM(ZuE_SURVIVOR_KEY, std::int32_t, (TWO, 0), (THREE, 1), (HALF, 2));

PF_ENUM(ZuE_MONSTER_VOICE, std::int32_t, (None, 0), (Crow, 1), (Osprey, 2), (Bat, 3), (Hound, 4), (Blood_Hound, 5),
        (Gorilla, 6), (Bear, 7), (Ruvezazu, 8), (Meiji, 9));
// A monster situation's value is the start second on the monster's event.
PF_ENUM(ZuE_MONSTER_SITUATION, std::int32_t, (MEET, 0), (HIT, 1), (ATTACK, 2), (DIE, 3), (NONE, 10));

PF_ENUM(ZuE_SIGNATURE_VOICE_TYPE, std::int32_t, (NONE, 0), (TRUST_1, 1), (HATE, 2), (LOBBY, 3), (TRUST_2, 4));

PF_ENUM(ZuE_SKILL_EFFECT_TYPE, std::int32_t, (NONE, 0), (DAMAGE, 1), (CASTING_START, 2), (CASTING_END, 3),
        (SPECIALTY_RENEW, 4), (SELF_EFFECT, 5), (STATUS_EFFECT, 6), (ITEM_EFFECT, 7), (FIELD_EFFECT, 8),
        (DURATION_EFFECT_START, 9), (DURATION_EFFECT_END, 10), (STANDALONE_EFFECT, 11));

PF_ENUM(ZuE_StorySoundType, std::int32_t, (NONE, 0), (TALK, 1), (EFFECT, 2), (BGM, 3));
PF_ENUM(ZuE_StoryEffectType, std::int32_t, (NONE, 0), (PROCESS_SHOW, 1), (PROCESSING, 2), (PROCESSING_DONE, 3),
        (GAUGE, 4), (PIP_1, 5), (PIP_2, 6), (SHUTDOWN, 7), (SIREN_1, 8), (SIREN_2, 9), (SHAKE, 10));

PF_ENUM(ZuE_CODEX_SOUND_TYPE, std::int32_t, (None, 0), (Voice, 1), (TimeLine, 2));

PF_ENUM(ZuE_EXPEDITION_EVENT_TYPE, std::int32_t, (NONE, 0), (SAMPLE_1, 1), (SAMPLE_2, 2), (SAMPLE_3, 3), (SAMPLE_4, 4));
PF_ENUM(ZuE_EXPEDITION_EFFECT_TYPE, std::int32_t, (NONE, 0), (SAMPLE_1, 1), (SAMPLE_2, 2), (SAMPLE_3, 3));
// Declared with the expedition kinds; nothing plays it.
PF_ENUM(ZuE_PVE_VOICE_TYPE, std::int32_t, (NONE, 0), (DUMMY, 1));

#include <string>
#include <variant>

namespace dw {
// A story sound's code: none, a text code, or one of the story effects.
using StorySoundCode = std::variant<std::monostate, std::string, ZuE_StoryEffectType>;
} // namespace dw
