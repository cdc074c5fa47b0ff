#pragma once
// A running expedition with a real run manager for the team builders, and
// the tables they read: units, levels 1 to 100, enemy groups and templates,
// and the expedition constants with global levels. Tests set the run's day,
// global level and difficulty on `run`.
//
// Levels: level n runs from (n - 1) x 100 (its start) to n x 100 - 1.
// Global levels: level n from (n - 1) x 1000 experience.
// Constants: enemy levels +2 to +4 around the global level, boss windows
// EASY +5/+6, NORMAL +10/+11, HARD +20/+21, subjects +3; equipment steps
// per 3 days on NORMAL (2 on HARD, 0 on EASY), allies one step up on NORMAL;
// waits 3 s for units and 2 s for wild animals.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/EnemyGroupDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/LevelExpTableDB.h"
#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Json.h"
#include "platform/lib/Random.h"
#include "tests/expedition/ExpeditionSceneFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {

using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvETeam;

// Units: the characters 1 (201, 202, 203), 3 (201 to 203) and 17 (201),
// JENNY 7 (201); the wild animal CROW 10001 (201) and BEAR 10007 (202);
// RERIZAZID 10008 and MAGE 10009 (202); BOSS_ZIVIDU 30001 and 30003 (201).
// Weapon kinds: 1 BLADE, 3 STAB, 30001 PUNCH, 30003 STAB; 10001 PUNCH.
constexpr const char* kTeamUnitRows = R"({"expeditionUnit":[
    {"uc":1,"ug":201,"ht":100,"st":50,"stn":1.5},{"uc":1,"ug":202,"ht":100,"st":50},{"uc":1,"ug":203,"ht":100,"st":50},
    {"uc":3,"ug":201,"ht":100,"st":50},{"uc":3,"ug":202,"ht":100,"st":50},{"uc":3,"ug":203,"ht":100,"st":50},
    {"uc":17,"ug":201,"ht":100,"st":50},{"uc":7,"ug":201,"ht":100,"st":50},
    {"uc":10001,"ug":201,"ht":80,"st":40},{"uc":10007,"ug":202,"ht":80,"st":40},
    {"uc":10008,"ug":202,"ht":80,"st":40},{"uc":10009,"ug":202,"ht":80,"st":40},
    {"uc":30001,"ug":201,"ht":500,"st":100},{"uc":30003,"ug":201,"ht":500,"st":100}],
  "unitClass":[{"cod":1,"wtpl":[1]},{"cod":3,"wtpl":[6]},{"cod":17,"wtpl":[1]},{"cod":7,"wtpl":[7]},
    {"cod":10001,"wtpl":[7]},{"cod":10007,"wtpl":[7]},{"cod":10008,"wtpl":[7]},{"cod":10009,"wtpl":[7]},
    {"cod":30001,"wtpl":[7]},{"cod":30003,"wtpl":[6]}]})";

inline std::string LevelRows() {
    std::string rows = R"({"tableList":[)";
    for (int lv = 1; lv <= 100; ++lv) {
        if (lv > 1) rows += ",";
        rows += R"({"lv":)" + std::to_string(lv) + R"(,"mtp":3,"sxp":)" + std::to_string((lv - 1) * 100) +
                R"(,"usl":)" + std::to_string(lv * 100 - 1) + R"(,"hnx":)" + (lv < 100 ? "true" : "false") + "}";
    }
    return rows + "]}";
}

inline std::string ConstantFile() {
    std::string xml = "<PvEGlobalData><PvEConstantData>"
                      R"(<CREATE_ENEMY_LV_MIN VALUE="2"/><CREATE_ENEMY_LV_MAX VALUE="4"/>)"
                      R"(<CREATE_BOSS_LV_EASY_MIN VALUE="5"/><CREATE_BOSS_LV_EASY_MAX VALUE="6"/>)"
                      R"(<CREATE_BOSS_LV_NORMAL_MIN VALUE="10"/><CREATE_BOSS_LV_NORMAL_MAX VALUE="11"/>)"
                      R"(<CREATE_BOSS_LV_HARD_MIN VALUE="20"/><CREATE_BOSS_LV_HARD_MAX VALUE="21"/>)"
                      R"(<CREATE_NOISE_LV4_SUBJECT_ADD_LV VALUE="3"/>)"
                      R"(<EQUIP_IDX_EASY VALUE="0"/><EQUIP_IDX_NORMAL VALUE="3"/><EQUIP_IDX_HARD VALUE="2"/>)"
                      R"(<EQUIP_IDX_EASY_START VALUE="0"/><EQUIP_IDX_NORMAL_START VALUE="1"/>)"
                      R"(<EQUIP_IDX_HARD_START VALUE="2"/>)"
                      R"(<MOVE_DELAY_UNIT VALUE="3"/><MOVE_DELAY_WILD_ANIMAL VALUE="2"/>)"
                      "</PvEConstantData><PvEGlobalLvData>";
    for (int lv = 1; lv <= 100; ++lv)
        xml += R"(<GlobalLv Level=")" + std::to_string(lv) + R"(" StartExp=")" + std::to_string((lv - 1) * 1000) +
               R"(" EndExp=")" + std::to_string(lv * 1000 - 1) + R"(" />)";
    return xml + "</PvEGlobalLvData></PvEGlobalData>";
}

class PvETeamFixture : public ExpeditionSceneFixture {
protected:
    void SetUp() override {
        ExpeditionSceneFixture::SetUp();
        pf::EngineRandom::InitState(20261229);
        RegisterEnemyGroups();
        const std::string constants = ConstantFile();
        dwtest::CoreRoles().Resources().loadTextAsset =
            [constants](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "PvEGlobalConstantData.xml") return std::nullopt;
            return std::vector<std::uint8_t>(constants.begin(), constants.end());
        };
        ZuPvEGlobalConstantDB::Instance().Load();
        GameDB::set_levelExpTable(std::make_shared<LevelExpTableDB>(pf::FromJson<LevelExpTableDB::Model>(LevelRows())));
        GameDB::set_expeditionUnit(
            std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(kTeamUnitRows)));
        EnterScene();
        run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
    }
    void TearDown() override {
        pf::EngineRandom::SetGenerator(nullptr);
        ExpeditionSceneFixture::TearDown();
    }

    static void Groups(const std::string& json) {
        GameDB::set_enemyGroup(std::make_shared<EnemyGroupDB>(pf::FromJson<EnemyGroupDB::Model>(json)));
    }
    // The run's global level by its experience.
    void GlobalLv(int level) { run->globalExp = static_cast<float>((level - 1) * 1000); }

    static std::vector<std::int32_t> Classes(const ZuPvETeam& team) {
        std::vector<std::int32_t> classes;
        for (const auto& unit : team.GetCharacters()) classes.push_back(unit->p_UnitData().unitClass);
        return classes;
    }

    ZuPvEGameManager* run = nullptr; // the scene's own run
};

} // namespace dwtest
