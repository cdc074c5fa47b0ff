#pragma once
// Small game-data tables for the expedition unit's tests, installed in
// GameDB for each test and dropped with the engine at its end.
//
// Levels: 1 from 0, 2 from 100, 3 from 200, 4 from 300, 5 (the last) from 400.
// Mastery: every weapon kind has every rank, F at 50 and each next rank 100
// further (E 150, E_PLUS 250, D 350, D_PLUS 450, C 550 ... VF 1750). A rank's
// cost is a base per kind plus the rank's index (F 0, E 1 ...): BLADE 10,
// STAB 20, PUNCH 30, the others 40; the hit rates are BLADE 0.6, STAB 0.7,
// PUNCH 0.8, the others 0.9; the offence bonus is 0.01 x the index. The row
// with code 1 (every monster's cost) has cost 7.
// Units: ZIVIDU (1) at 201 with 200 HP (+10 a level), 100 stamina (+5),
// cards 11, 99 (no row), 12 and BLADE at D; ZIVIDU at 202 with 100 HP, 50
// stamina and the codes 302 and 905; JENNY (7) at 201; CROW (10001) at 201;
// BOSS_ZIVIDU (30001) at 201 with the boss skin 100102; 30021 at 201. The
// first row's team moves in 1.5 s (the others' in 0). Cards: 11 NORMAL,
// 12 and 13 SKILL_COMBAT.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/ZuEnum.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/LevelExpTableDB.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace dwtest {

// Whether the log holds exactly that error line.
inline bool HasError(const dw::test::CapturedLog& log, const std::string& line) {
    const std::vector<std::string> errors = log.Errors();
    return std::find(errors.begin(), errors.end(), line) != errors.end();
}

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::ZuE_UNIT_CLASS;
using Duskwarden::PvE::ZuPvECharacter;

// A status effect with a fixed status map.
class FixedEffect : public Duskwarden::PvE::ZuPvESkillEffectBase {
public:
    explicit FixedEffect(
        std::initializer_list<std::pair<Duskwarden::PvE::ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE, float>> status)
        : ZuPvESkillEffectBase(ExpeditionSkillData{}) {
        for (const auto& [type, value] : status) p_dicCharacterStatus.Add(type, value);
    }
};

inline float MasteryThreshold(ZuE_MASTERY_RANK_TYPE rank) {
    float exp = 50;
    for (auto r = ZuE_MASTERY_RANK_TYPE::F; r != rank; r = ZuEnum::NextValue(r)) exp += 100;
    return exp;
}

inline ExpeditionMasteryDB::Model MasteryRows() {
    ExpeditionMasteryDB::Model model;
    model.expeditionMastery.push_back({1, ZuE_WEAPON_TYPE::NONE, ZuE_MASTERY_RANK_TYPE::NONE, 0, 7, 0, 0});
    std::int32_t code = 2;
    for (const ZuE_WEAPON_TYPE weapon :
         {ZuE_WEAPON_TYPE::BLADE, ZuE_WEAPON_TYPE::BOW, ZuE_WEAPON_TYPE::BLUNT, ZuE_WEAPON_TYPE::GUN,
          ZuE_WEAPON_TYPE::PUNCH, ZuE_WEAPON_TYPE::STAB, ZuE_WEAPON_TYPE::THROW}) {
        const std::int32_t cost = weapon == ZuE_WEAPON_TYPE::BLADE   ? 10
                                  : weapon == ZuE_WEAPON_TYPE::STAB  ? 20
                                  : weapon == ZuE_WEAPON_TYPE::PUNCH ? 30
                                                                     : 40;
        const float hit = weapon == ZuE_WEAPON_TYPE::BLADE   ? 0.6f
                          : weapon == ZuE_WEAPON_TYPE::STAB  ? 0.7f
                          : weapon == ZuE_WEAPON_TYPE::PUNCH ? 0.8f
                                                             : 0.9f;
        std::int32_t index = 0;
        float exp = 50;
        for (auto rank = ZuE_MASTERY_RANK_TYPE::F;; rank = ZuEnum::NextValue(rank)) {
            model.expeditionMastery.push_back(
                {code++, weapon, rank, exp, cost + index, 0.01f * static_cast<float>(index), hit});
            ++index;
            exp += 100;
            if (rank == ZuE_MASTERY_RANK_TYPE::VF) break;
        }
    }
    return model;
}

constexpr const char* kUnitRows = R"({"expeditionUnit":[
    {"uc":1,"ug":201,"ht":200,"iht":10,"st":100,"ist":5,"of":30,"cdl":[11,99,12],"mr":[305],"stn":1.5},
    {"uc":1,"ug":202,"ht":100,"st":50,"mr":[302,905]},
    {"uc":7,"ug":201,"ht":100,"st":50},
    {"uc":10001,"ug":201,"ht":80,"st":40},
    {"uc":30001,"ug":201,"ht":500,"st":100,"bst":100102},
    {"uc":30021,"ug":201,"ht":300,"st":100}],
  "unitClass":[{"cod":1,"wtpl":[1]}]})";

constexpr const char* kLevelRows = R"({"tableList":[
    {"lv":1,"mtp":3,"sxp":0,"usl":99,"hnx":true},{"lv":2,"mtp":3,"sxp":100,"usl":199,"hnx":true},
    {"lv":3,"mtp":3,"sxp":200,"usl":299,"hnx":true},{"lv":4,"mtp":3,"sxp":300,"usl":399,"hnx":true},
    {"lv":5,"mtp":3,"sxp":400,"usl":499,"hnx":false}]})";

constexpr const char* kCardRows = R"({"expeditionCard":[{"cid":11,"ctp":1},{"cid":12,"ctp":12},{"cid":13,"ctp":12}]})";

inline ItemData ItemRow(std::int32_t code, ItemType type, std::vector<ItemBaseStat> stats,
                        ZuE_WEAPON_TYPE weapon = ZuE_WEAPON_TYPE::NONE) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.weaponType = weapon;
    row.initialBundleQty = 1;
    row.properties = std::move(stats);
    return row;
}

// The level, mastery and unit tables of these samples.
inline void InstallUnitTables() {
    GameDB::set_levelExpTable(std::make_shared<LevelExpTableDB>(pf::FromJson<LevelExpTableDB::Model>(kLevelRows)));
    GameDB::set_expeditionMastery(std::make_shared<ExpeditionMasteryDB>(MasteryRows()));
    GameDB::set_expeditionUnit(
        std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(kUnitRows)));
}

class PvECharacterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        InstallUnitTables();
        GameDB::set_expeditionCard(
            std::make_shared<ExpeditionCardDB>(pf::FromJson<ExpeditionCardDB::Model>(kCardRows)));
    }

    static const ExpeditionUnitData& Row(std::int32_t unitClass, std::int32_t unitGrade) {
        return *GameDB::expeditionUnit()->Find(unitClass, unitGrade);
    }
    // A new unit of that row, shared as the battle shares units.
    static std::shared_ptr<ZuPvECharacter> Unit(std::int32_t unitClass = 1, std::int32_t unitGrade = 201,
                                                float exp = 0) {
        return std::make_shared<ZuPvECharacter>(Row(unitClass, unitGrade), exp);
    }
    static void SetItems(std::vector<ItemData> rows) {
        ItemDB::Model model;
        model.items = std::move(rows);
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    }
    static Duskwarden::Model::FieldItem Item(std::int32_t code, std::int32_t loaded = 0) {
        Duskwarden::Model::FieldItem item;
        item.item = code;
        item.quantity = 1;
        item.loadingQuantity = loaded;
        return item;
    }

    dw::test::CapturedLog log; // holds the engine, whose reset empties GameDB and the hooks
};

} // namespace dwtest
