#pragma once
// Small game-data tables for the tests of the battle's records, hits and
// formulas, installed in GameDB for each test and dropped with the engine at
// its end. Units have no mastery table, so they hit at 0.7 and gain no
// mastery bonus; their offence and defence come from their rows alone.
//
// Units (class/grade): 1/201 with 100 HP, offence 100 (+10 a level),
// defence 0 (+5), kill exp 10; 1/205 (LEGEND) with kill exp 10; 1/202
// (UNCOMMON) with kill exp 20; 1/203 (RARE) kill exp 10; 2/201 with 10 HP,
// offence 0 and defence 100. Levels: 1 from 0, 2 from 100, 3 from 200.
// Items: 6001 HEALTH_FOOD, 7001 STAMINA_FOOD, 10001 AMMO loading ARROW,
// 10002 AMMO loading BULLET, 13001 MATERIAL.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/LevelExpTableDB.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace dwtest {

using Duskwarden::PvE::ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvESkillEffectBase;

// A status effect of a row (sub type, group, stacks) with a fixed status map.
class RecordsTestEffect : public ZuPvESkillEffectBase {
public:
    RecordsTestEffect(ExpeditionSkillData row,
                      std::initializer_list<std::pair<ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE, float>> status)
        : ZuPvESkillEffectBase(std::move(row)) {
        for (const auto& [type, value] : status) p_dicCharacterStatus.Add(type, value);
    }
    void SetStacks(std::int32_t count) { _stackCount = count; }
};

constexpr const char* kRecordsUnitRows = R"({"expeditionUnit":[
    {"uc":1,"ug":201,"ht":100,"st":50,"of":100,"iof":10,"df":0,"idf":5,"kxp":10},
    {"uc":1,"ug":202,"ht":100,"st":50,"kxp":20},
    {"uc":1,"ug":203,"ht":100,"st":50,"kxp":10},
    {"uc":1,"ug":205,"ht":100,"st":50,"kxp":10},
    {"uc":2,"ug":201,"ht":10,"st":50,"of":0,"df":100}],
  "unitClass":[]})";

constexpr const char* kRecordsLevelRows = R"({"tableList":[
    {"lv":1,"mtp":3,"sxp":0,"usl":99,"hnx":true},{"lv":2,"mtp":3,"sxp":100,"usl":199,"hnx":true},
    {"lv":3,"mtp":3,"sxp":200,"usl":299,"hnx":false}]})";

class RecordsTestUnits : public ::testing::Test {
protected:
    void SetUp() override {
        GameDB::set_levelExpTable(
            std::make_shared<LevelExpTableDB>(pf::FromJson<LevelExpTableDB::Model>(kRecordsLevelRows)));
        GameDB::set_expeditionUnit(
            std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(kRecordsUnitRows)));
        ItemDB::Model items;
        using Duskwarden::Model::ItemType;
        using Duskwarden::Model::LoadableType;
        const struct {
            std::int32_t code;
            ItemType type;
            LoadableType loads;
        } rows[] = {{6001, ItemType::HEALTH_FOOD, LoadableType::NONE},
                    {7001, ItemType::STAMINA_FOOD, LoadableType::NONE},
                    {10001, ItemType::AMMO, LoadableType::ARROW},
                    {10002, ItemType::AMMO, LoadableType::BULLET},
                    {13001, ItemType::MATERIAL, LoadableType::NONE}};
        for (const auto& r : rows) {
            ItemData row;
            row.code = r.code;
            row.itemTypeCode = static_cast<std::int32_t>(r.type);
            row.loadableType = r.loads;
            items.items.push_back(row);
        }
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
    }

    // A new unit of that row at level 1 (or at the experience), shared as
    // the battle shares units.
    static std::shared_ptr<ZuPvECharacter> Unit(std::int32_t unitClass = 1, std::int32_t unitGrade = 201,
                                                float exp = 0) {
        return std::make_shared<ZuPvECharacter>(*GameDB::expeditionUnit()->Find(unitClass, unitGrade), exp);
    }
    // Lays an effect with that status map on the unit.
    static void AddStatus(ZuPvECharacter& unit,
                          std::initializer_list<std::pair<ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE, float>> status,
                          ExpeditionSkillData row = {}) {
        unit.AddEffect(std::make_shared<RecordsTestEffect>(std::move(row), status));
    }
    // Lays an effect of that sub type (and group, with stacks) on the unit.
    static void AddEffectOf(ZuPvECharacter& unit, ExpeditionSkillSubType subType, ExpeditionSkillGroupId group = 0,
                            std::int32_t stacks = 0) {
        ExpeditionSkillData row;
        row.skillSubType = subType;
        row.skillGroupId = group;
        auto effect = std::make_shared<RecordsTestEffect>(row, std::initializer_list<std::pair<ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE, float>>{});
        effect->SetStacks(stacks);
        unit.AddEffect(effect);
    }

    dw::test::CapturedLog log; // holds the engine, whose reset empties GameDB and the hooks
};

// The user alone on the blue side against `a` and `b` on the red side, the
// blue side's turn, `turns` turns in.
inline void OneAgainstTwo(Duskwarden::PvE::ZuPvEBattleData& battle,
                          const std::shared_ptr<Duskwarden::PvE::ZuPvECharacter>& user,
                          const std::shared_ptr<Duskwarden::PvE::ZuPvECharacter>& a,
                          const std::shared_ptr<Duskwarden::PvE::ZuPvECharacter>& b, int turns) {
    using Duskwarden::PvE::ZuPvETeam;
    auto mine = std::make_shared<ZuPvETeam>();
    mine->SetTeam(true);
    mine->AddCharacter(user);
    auto theirs = std::make_shared<ZuPvETeam>();
    theirs->SetTeam(false);
    theirs->AddCharacter(a);
    theirs->AddCharacter(b);
    battle.SetUserTeam(ZuPvETeam::TeamID::BLUE);
    battle.AddTeam(mine);
    battle.AddTeam(theirs);
    battle.ChangeTurn(ZuPvETeam::TeamID::BLUE);
    battle.AddTurnCount(turns);
}

} // namespace dwtest
