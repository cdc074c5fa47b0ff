#pragma once
// Enumerations of the game-data model that the core itself needs: their member
// names are part of stored setting keys ("StartingItemSet_Weapon_Zividu",
// "NewProduct_PACK_0") and their values key the game constants; the network
// session manager keeps a login provider and a play mode. They are
// defined here, in full, because the core cannot include the data model;
// data_records and the modules above reuse these definitions instead of
// declaring them a second time.
//
// Values and names are those the server protocol and the game-data tables use,
// so neither may change.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

// The playable characters; a character's class code is its value.
PF_ENUM(ZuE_CharacterClass, std::int32_t, (None, 0), Zividu, Rurad, Zahir, Zuzozad, William, Rosalio, Jenny, JP,
        Xiukai, Nadine, Aya, Hyejin, Alex, Cathy, Barbara, Isol, Leon, Magnus, Silvia, Vuveva, Chiara, Hart, Shoichi,
        Arda, Camilo, Bernice, Sissela, Adela, Adriana, Nathapon, Ruzi, Lenox, Sua, Mai, Jan, Luke, Rozzi, Voze, Eleven,
        Daniel, Rio, Eva, Nicky, Vivodu, Bianca, Chloe, Johann, Derozi, Laura, Aiden, Tia, Elena, Felix);

// Kinds of goods. There is no 23.
PF_ENUM(GoodsType, std::int32_t, (NONE, 0), (ASSET, 1), (CHARACTER, 2), (CHARACTER_MAXGRADE, 3),
        (CHARACTER_SKIN, 4), (LIVE2D_SKIN, 5), (LIVE2D_SKIN_TICKET, 6), (POTENTIAL_SKILL, 7), (BOOSTER, 8),
        (BOOSTER_DURATION, 9), (SUPPLY_BOX, 10), (MEMBERSHIP, 11), (TICKET, 12), (INSTANT, 13), (PACK, 14),
        (ROULETTE, 15), (FURNITURE, 16), (BACKGROUND, 17), (ANNOUNCE, 18), (LANTERN, 19), (CHARACTER_VOICE, 20),
        (EMOTICON, 21), (AVATAR, 22), (ZOVUZA_PASS, 24), (ZOVUZA_PASS_STORY, 25), (BGM, 26),
        (EXPERIENCE_TICKET, 27), (EXPERIENCE_SKIN, 28), (MONOLOGUE, 29), (RIZERAD_DECO, 30),
        (RESEARCHER_TITLE, 31), (OFFLINE, 32), (CHANGE_TICKET, 33), (MATCHING_CARD, 34), (DNA, 35),
        (LAB_PRODUCT, 36));

// Item kinds of the item table. There is no 11.
PF_ENUM(ItemType, std::int32_t, (NONE, 0), (ARM_PROTECTOR, 1), (CHEST_PROTECTOR, 2), (HEAD_PROTECTOR, 3),
        (LEG_PROTECTOR, 4), (TRINKET, 5), (HEALTH_FOOD, 6), (STAMINA_FOOD, 7), (WEAPON, 8), (ENHANCEMENT, 9),
        (AMMO, 10), (TRAP, 12), (MATERIAL, 13), (SPECIAL, 14));

PF_ENUM(ItemGrade, std::int32_t, (NONE, 0), (COMMON, 1), (UNCOMMON, 2), (RARE, 3), (EPIC, 4), (LEGEND, 5));

// Weapon kinds; PUNCH stands for an empty hand.
PF_ENUM(ZuE_WEAPON_TYPE, std::int32_t, (NONE, 0), (BLADE, 1), (BOW, 2), (BLADE_STAB, 3), (BLUNT, 4), (GUN, 5),
        (STAB, 6), (PUNCH, 7), (THROW, 8), (Random, 999));

// Login providers; the number is what the server receives. There is no 9.
PF_ENUM(AuthProvider, std::int32_t, (NONE, 0), (GOOGLE, 1), (APPLE, 2), (LINE, 3), (FACEBOOK, 4), (LINKEDIN, 5),
        (EMAIL, 6), (DEVICE, 7), (STEAM, 8), (DMM, 10), (OMBREL, 11), (WECHAT, 12), (QQ, 13), (XSOLLA, 14),
        (APPLE_LOGIN, 15), (QUENFORD, 16), (PANDREL_IOS, 17), (PANDREL_ANDROID, 18), (PANDREL_STEAM, 19), (GUEST, 20),
        (MOBTECH_QQ, 21), (MOBTECH_SMS, 22));

// The match modes, in the order the server's enumeration declares them
// (NONE first). HIDDEN is the private match, AI the match against computer
// players, TOURNURMENT the tournament and LABYRINTH the expedition.
PF_ENUM(PlayMode, std::int32_t, (NONE, 9999), (HIDDEN, 10), (AI, 12), (NORMAL, 20), (TEAM, 40), (TEAM_PRIVATE, 41),
        (RANK, 30), (TOURNURMENT, 50), (TUTORIAL, 60), (LABYRINTH, 70));

} // namespace Duskwarden::Model

// The kind of a starting set.
PF_ENUM(ZuE_StartingSetType, std::int32_t, (NONE, 0), (WEAPON, 1), (ARMOR, 2));

// Sort orders of the collection screen, stored by name.
PF_ENUM(ZuE_FilteringSortType, std::int32_t, (NONE, 0), (TESTER, 1), (DNA_TYPE, 2), (AMOUNT, 3));

// The expedition's unit kinds: each value is the number just below (for
// characters, the start of) the class range of its kind.
PF_ENUM(ZuE_UNIT_TYPE, std::int32_t, (CHARACTER_TYPE, 0), (WILD_ANIMAL_TYPE, 10000), (NAMED_TYPE, 10007),
        (DUMMY_TYPE, 20000), (BOSS_TYPE, 30000));

PF_ENUM(ZuE_UNIT_GRADE, std::int32_t, (NONE, 0), (STAR_1, 101), (STAR_2, 102), (STAR_3, 103), (STAR_4, 104),
        (STAR_5, 105), (GRADE_COMMON, 201), (GRADE_UNCOMMON, 202), (GRADE_RARE, 203), (GRADE_EPIC, 204),
        (GRADE_LEGEND, 205));

PF_ENUM(ZuE_EXPEDITION_DIFFICULTY, std::int32_t, (None, 0), (EASY, 1), (NORMAL, 2), (HARD, 3));
