#pragma once
// The expedition's names for unit classes and for the weapon-mastery kinds
// and ranks (its unit grades, kinds and difficulties are the core's, in
// core/config/ModelEnums.h). The game-data tables read them (the unit
// table tests class names, the mastery table keys its rows by rank), so they
// sit with the tables; the helpers built on them live with the units.
#include <cstdint>
#include <string>

#include "core/config/ModelEnums.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

// 1-47 playable characters (the character number), 10001-10007 wild animals,
// 10008-20000 named monsters, 20001-30000 training dummies, above 30000
// bosses numbered 30000 + the character they are made from.
PF_ENUM(ZuE_UNIT_CLASS, std::int32_t, (NONE, 0), (ZIVIDU, 1), (RURAD, 2), (ZAHIR, 3), (ZUZOZAD, 4), (WILLIAM, 5),
        (ROSALIO, 6), (JENNY, 7), (JP, 8), (XIUKAI, 9), (NADINE, 10), (AYA, 11), (HYEJIN, 12), (ALEX, 13), (CATHY, 14),
        (BARBARA, 15), (ISOL, 16), (LEON, 17), (MAGNUS, 18), (SILVIA, 19), (VUVEVA, 20), (CHIARA, 21), (HART, 22),
        (SHOICHI, 23), (ARDA, 24), (CAMILO, 25), (BERNICE, 26), (SISSELA, 27), (ADELA, 28), (ADRIANA, 29),
        (NATHAPON, 30), (RUZI, 31), (LENOX, 32), (SUA, 33), (MAI, 34), (JAN, 35), (LUKE, 36), (ROZZI, 37), (VOZE, 38),
        (ELEVEN, 39), (DANIEL, 40), (RIO, 41), (EVA, 42), (NICKY, 43), (VIVODU, 44), (BIANCA, 45), (CHLOE, 46),
        (JOHANN, 47), (CROW, 10001), (OSPREY, 10002), (BAT, 10003), (HUNTING_DOG, 10004), (BLOOD_HOUND, 10005),
        (GORILLA, 10006), (BEAR, 10007), (RERIZAZID, 10008), (MAGE, 10009), (DUMMY_DEALER, 20001),
        (DUMMY_SUPPORTER, 20011), (DUMMY_DEBUFFER, 20021), (BOSS_ZIVIDU, 30001), (BOSS_ZAHIR, 30003),
        (BOSS_ZUZOZAD, 30004), (BOSS_JENNY, 30007), (BOSS_CHIARA, 30021), (BOSS_BERNICE, 30026), (BOSS_ADELA, 30028),
        (BOSS_NICKY, 30043));

// The weapon kinds of mastery. They share their names, not their numbers, with
// ZuE_WEAPON_TYPE: convert between the two by name.
PF_ENUM(ZuE_MASTERY_TYPE, std::int32_t, (NONE, 0), (PUNCH, 1), (BLUNT, 2), (BLADE, 3), (STAB, 4), (THROW, 5), (BOW, 6),
        (GUN, 7));

PF_ENUM(ZuE_MASTERY_RANK_TYPE, std::int32_t, (NONE, 0), (F, 10), (E, 20), (E_PLUS, 30), (D, 40), (D_PLUS, 50), (C, 60),
        (C_PLUS, 70), (B, 80), (B_PLUS, 90), (A, 100), (A_PLUS, 110), (S, 120), (S_PLUS, 130), (SS, 140),
        (SS_PLUS, 150), (M, 160), (M_PLUS, 170), (VF, 180));

// The compact rank inside a mastery code (kind x 100 + rank code); the codes
// skip 2. Same names as ZuE_MASTERY_RANK_TYPE.
PF_ENUM(ZuE_MASTERY_RANK_CODE_TYPE, std::int32_t, (NONE, 0), (F, 1), (E, 3), (E_PLUS, 4), (D, 5), (D_PLUS, 6), (C, 7),
        (C_PLUS, 8), (B, 9), (B_PLUS, 10), (A, 11), (A_PLUS, 12), (S, 13), (S_PLUS, 14), (SS, 15), (SS_PLUS, 16),
        (M, 17), (M_PLUS, 18), (VF, 19));

// The rank's badge sprite: "Mastery_" + its name, "PLUS" as "Plus" ("Mastery_S_Plus").
inline std::string MasteryRankSpriteName(ZuE_MASTERY_RANK_TYPE rank) {
    std::string name = "Mastery_" + PfEnumTable(rank).ToString(rank);
    if (const std::size_t plus = name.rfind("PLUS"); plus != std::string::npos) name.replace(plus, 4, "Plus");
    return name;
}

} // namespace Duskwarden::PvE
