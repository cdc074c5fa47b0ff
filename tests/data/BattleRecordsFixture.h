#pragma once
// A small island for the battle-record tests: a few skill, wild-animal, item
// and perk rows built from the tables' own JSON, a local player in a running
// battle, and text rows set per test. Everything goes back at the end.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dw::test {

class BattleRecordsFixture : public ::testing::Test {
protected:
    static constexpr const char* kMe = "민준";

    void SetUp() override {
        // Rows: 3001 a combat skill, 2013 the unmanned robot (a field skill),
        // 5020 an item skill logged as a cast, 5032 a defence skill seen only
        // by its holder, 5047 a defence skill logged on both sides, 5050 a
        // character skill with an empty name, 6004 a potential skill.
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(R"({"skillData":[
            {"rid":3001,"sid":301,"stp":3,"shd":1},
            {"rid":2013,"sid":213,"stp":2,"shd":1},
            {"rid":5020,"sid":520,"stp":4,"shd":2,"slnt":1},
            {"rid":5032,"sid":532,"stp":4,"shd":2,"slnt":5},
            {"rid":5047,"sid":547,"stp":4,"shd":2,"slnt":6},
            {"rid":5050,"sid":550,"stp":4,"shd":1},
            {"rid":6004,"sid":604,"stp":2,"shd":3,"slnt":4}]})")));
        GameDB::set_monster(std::make_shared<MonsterDB>(pf::FromJson<MonsterDB::Model>(R"({"monsters":[
            {"cod":1,"mtp":1,"msc":7},{"cod":2,"mtp":2,"msc":7},{"cod":3,"mtp":1,"msc":6}]})"),
                                                        nullptr, nullptr));
        SetTexts({
            {"Skill_Name/301", "급소 찌르기"},
            {"Skill_Name/213", "무인 로봇"},
            {"Skill_Name/520", "흡혈"},
            {"Skill_Name/532", "방탄"},
            {"Skill_Name/547", "수호자"},
            {"Skill_Name/550", ""},
            {"Skill_Name/604", "반격"},
            {"Concept/Monster_Name/BEAR", "곰"},
            {"Concept/Monster_Name/GORILLA", "고릴라"},
            {"Item/Name/101101", "식칼"},
            {"Item/Name/301201", "덫"},
        });
        // Item rows are named when the table is built: texts first.
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(R"({"items":[
            {"cod":101101,"itp":8,"igd":3,"wpt":1},
            {"cod":301201,"itp":6,"igd":1}]})")));

        auto& hooks = dwtest::BattleSession();
        hooks.sessionExists = [] { return true; };
        hooks.myNickname = [] { return std::string(kMe); };
        hooks.playMode = [this] { return playMode; };
        dwtest::CoreRoles().Session().battleNickname = []() -> std::optional<std::string> { return std::string(kMe); };
    }

    void TearDown() override {
        dwtest::BattleSession() = dwtest::BattleSessionDouble();
        dwtest::CoreRoles().Session().battleNickname = {};
        GameDB::Clear();
        LocalizationDB::ResetForTests();
    }

    static void SetTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        for (const auto& [key, text] : texts) LocalizationDB::localData.Set(key, text);
    }

    // No battle: nobody is the local player.
    static void LeaveBattle() {
        dwtest::BattleSession() = dwtest::BattleSessionDouble();
        dwtest::CoreRoles().Session().battleNickname = {};
    }

    int playMode = 20; // a solo match on the island
    CapturedLog log;
};

} // namespace dw::test
