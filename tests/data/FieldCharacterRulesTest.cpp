// The survivor records' rules: skill times adjusted for the battle socket's
// round trip, stat change texts, wounds, stat names and team colours, the
// character's weapon kind and skill lookup, and the status row's perks and
// mastery grade against small tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "core/text/LocalizationDB.h"
#include "data/model/FieldCharacter.h"
#include "data/model/IngameHooks.h"
#include "data/records/ModelRecords.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Json.h"

namespace {

using namespace Duskwarden::Model;

class FieldCharacterRulesTest : public ::testing::Test {
protected:
    void TearDown() override {
        dw::IngameHooks::Get().battleSocketLatency = nullptr;
        LocalizationDB::ResetForTests();
        GameDB::Clear();
    }
    pf::Engine engine;
};

TEST_F(FieldCharacterRulesTest, RemainingTimesLoseHalfTheRoundTrip) {
    struct Case {
        std::optional<float> latency; // none: no battle socket
        float sent;
        float expected;
    };
    for (const Case& c : {Case{0.2f, 10.0f, 9.9f}, Case{20.0f, 10.0f, 0.0f}, Case{21.0f, 10.0f, 0.0f},
                          Case{std::nullopt, 10.0f, 0.0f}, Case{0.2f, 0.0f, 0.0f}, Case{0.2f, -1.0f, -1.0f},
                          Case{std::nullopt, -1.0f, -1.0f}}) {
        dw::IngameHooks::Get().battleSocketLatency = [&] { return c.latency; };
        SkillStatus status;
        status._duration = c.sent;
        status._coolTime = c.sent;
        EXPECT_FLOAT_EQ(status.remainDuration(), c.expected) << c.sent << " with " << c.latency.value_or(-1);
        EXPECT_FLOAT_EQ(status.remainCoolTime(), c.expected) << c.sent;
    }
    dw::IngameHooks::Get().battleSocketLatency = nullptr;
    SkillStatus unfilled;
    unfilled._duration = 4;
    EXPECT_EQ(unfilled.remainDuration(), 0.0f) << "an empty slot is no battle socket";
}

TEST_F(FieldCharacterRulesTest, StatChangeTexts) {
    LocalizationDB::localData.Set("공격력", "ATK");
    LocalizationDB::localData.Set("방어력", "DEF");
    LocalizationDB::localData.Set("회복", "HEAL");
    struct Case {
        int type;
        float value;
        const char* expected;
    };
    for (const Case& c : {
             Case{1, 12.8f, " [FF4500]-12[-]"},  // damage: no stat name
             Case{2, 3.0f, " [FF4500]-3[-]"},
             Case{3, 4.9f, "ATK [FCF967]+4[-]"},
             Case{4, 2.0f, "DEF [FCF967]+2[-]"},
             Case{5, 30.5f, "HEAL [FCF967]+30[-]"},
             Case{6, 7.0f, " [FCF967]+7[-]"},    // stamina: no stat name
             Case{7, 1.2f, "ATK [FF4500]-1[-]"},
             Case{8, 9.99f, "DEF [FF4500]-9[-]"},
             Case{3, -2.7f, "ATK [FCF967]+-2[-]"}, // truncated toward zero, its sign kept
             Case{0, 5.0f, ""},
             Case{9, 5.0f, ""},
             Case{-1, 5.0f, ""},
         }) {
        ChangedStat change;
        change.statType = c.type;
        change.value = c.value;
        EXPECT_EQ(change.log(), c.expected) << c.type << " " << c.value;
    }
    ChangedStat huge;
    huge.statType = 1;
    huge.value = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(huge.log(), " [FF4500]-0[-]") << "a value that is no number gives 0";
    huge.value = 1e20f;
    EXPECT_EQ(huge.log(), " [FF4500]-2147483647[-]") << "an out-of-range value saturates";
}

TEST_F(FieldCharacterRulesTest, WoundsNameTheirIndexAndPart) {
    LocalizationDB::localData.Set("Concept/Status_Name/300030", "Head wound");
    LocalizationDB::localData.Set("Concept/Status_Desc/300060", "Slower");
    LocalizationDB::localData.Set("Game_LUI/Status_Window/ARM", "Arm");
    struct Case {
        WoundType type;
        int index;
    };
    for (const Case& c : {Case{WoundType::NONE, 0}, Case{WoundType::HEAD, 300030}, Case{WoundType::ARM, 300050},
                          Case{WoundType::CHEST, 300040}, Case{WoundType::LEG, 300060},
                          Case{static_cast<WoundType>(9), 0}}) {
        EXPECT_EQ(WoundTypeExtension::GetIndex(c.type), c.index);
        EXPECT_EQ(WoundTypeExtension::GetIconSprite(c.type), "S" + std::to_string(c.index));
    }
    EXPECT_EQ(WoundTypeExtension::GetName(WoundType::HEAD), "Head wound");
    EXPECT_EQ(WoundTypeExtension::GetDesc(WoundType::LEG), "Slower");
    EXPECT_EQ(WoundTypeExtension::GetPartName(WoundType::ARM), "Arm");
    EXPECT_EQ(WoundTypeExtension::GetName(WoundType::CHEST), "Concept/Status_Name/300040") << "a missing text is its key";
}

TEST_F(FieldCharacterRulesTest, StatNames) {
    LocalizationDB::localData.Set("방어력", "DEF");
    EXPECT_EQ(StatTypeExtension::GetStatName(StatType::INCR_DFENSE_POINT), "DEF");
    EXPECT_EQ(StatTypeExtension::GetStatName(StatType::DECR_DFENSE_POINT), "DEF");
    EXPECT_EQ(StatTypeExtension::GetStatName(StatType::DECR_ATTACK_POINT), "공격력") << "missing: the key itself";
    EXPECT_EQ(StatTypeExtension::GetStatName(StatType::RECOVER_HEALTH_POINT), "회복");
    for (StatType none : {StatType::NONE, StatType::DAMAGE_HEALTH_POINT, StatType::DAMAGE_STAMINA_POINT,
                          StatType::RECOVER_STAMINA_POINT, static_cast<StatType>(42)})
        EXPECT_EQ(StatTypeExtension::GetStatName(none), "");
}

TEST_F(FieldCharacterRulesTest, TeamColours) {
    LocalizationDB::localData.Set("레드", "Red");
    struct Case {
        TeamNumber team;
        pf::Color32 mark, score;
        const char* code;
        const char* log;
        const char* name;
    };
    const pf::Color32 white{255, 255, 255, 255};
    for (const Case& c : {
             Case{TeamNumber::RED, {178, 65, 66, 255}, {178, 65, 66, 255}, "FF0000FF", "E83333", "[E83333]Red[-]"},
             Case{TeamNumber::BLUE, {13, 122, 143, 255}, {13, 123, 144, 255}, "2800FFFF", "3380E8",
                  "[3380E8]블루[-]"},
             Case{TeamNumber::NONE, white, white, "FFFFFFFF", "FFFFFF", "[FFFFFF]???[-]"},
             Case{static_cast<TeamNumber>(3), white, white, "FFFFFFFF", "FFFFFF", "[FFFFFF]???[-]"},
         }) {
        EXPECT_EQ(TeamNumberExtension::GetColorMark(c.team), c.mark);
        EXPECT_EQ(TeamNumberExtension::GetColoScore(c.team), c.score);
        EXPECT_EQ(TeamNumberExtension::GetColorCode(c.team), c.code);
        EXPECT_EQ(TeamNumberExtension::GetColorActionLog(c.team), c.log);
        EXPECT_EQ(TeamNumberExtension::GetTeamName(c.team), c.name);
    }
}

TEST_F(FieldCharacterRulesTest, WeaponKindInHandAndSkillLookup) {
    auto c = pf::FromJson<FieldCharacter>(R"({"wtp":5,"sbl":[{"ski":7,"stc":1},{"ski":8},{"ski":7,"stc":2}]})");
    EXPECT_EQ(c.GetEquipedWeaponType(), ZuE_WEAPON_TYPE::PUNCH) << "no equipment sent";
    c.equipments.emplace();
    EXPECT_EQ(c.GetEquipedWeaponType(), ZuE_WEAPON_TYPE::GUN);

    int calls = 0;
    SkillStatus* found = c.FindSkillStatus(7, [&](SkillStatus& s) {
        ++calls;
        s.isActivated = true;
    });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->stackCount, 1) << "the first of that id";
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(c.skillStatusList[0].isActivated) << "the callback got the stored state";
    EXPECT_EQ(c.FindSkillStatus(99, [&](SkillStatus&) { ++calls; }), nullptr);
    EXPECT_EQ(calls, 1) << "no callback without a find";
    EXPECT_NE(c.FindSkillStatus(8), nullptr) << "the callback is optional";
}

TEST_F(FieldCharacterRulesTest, StatusRowPerksAndMasteryGrade) {
    GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(R"({"perkData":[
        {"rid":10001,"pcg":10000,"plv":1,"ski":5001},{"rid":10101,"pcg":10000,"plv":100,"ski":5002},
        {"rid":10201,"pcg":10000,"plv":200,"ski":5003}]})")));
    GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(R"({"battleData":{"mts":[
        {"mid":1,"wpt":1,"grd":1,"fex":0,"tfex":0},{"mid":2,"wpt":1,"grd":2,"fex":100,"tfex":80},
        {"mid":3,"wpt":1,"grd":3,"fex":200,"tfex":150}]}})")));

    auto row = pf::FromJson<FieldCharacterStatus>(R"({"pkl":[10001,10201,10101],"bfw":1,"bft":90})");
    ASSERT_NE(row.GetPerkData(), nullptr);
    EXPECT_EQ(row.GetPerkData()->id, 10001);
    EXPECT_EQ(row.GetFirstAchievementPerkData()->id, 10201);
    EXPECT_EQ(row.GetSecondAchievementPerkData()->id, 10101);
    row.perkIdList = {10001};
    EXPECT_EQ(row.GetFirstAchievementPerkData(), nullptr) << "a shorter list";
    row.perkIdList = {777};
    EXPECT_EQ(row.GetPerkData(), nullptr) << "a perk without a row";
    row.perkIdList.clear();
    EXPECT_EQ(row.GetPerkData(), nullptr);

    EXPECT_EQ(row.GetVeteranGrade(), VeteranGrade::F) << "90 is below the solo threshold of 100";
    row.teamNumber = 2;
    EXPECT_EQ(row.GetVeteranGrade(), VeteranGrade::E) << "the team scale begins E at 80";
    row.bestFamiliarity = 150;
    EXPECT_EQ(row.GetVeteranGrade(), VeteranGrade::E_PLUS) << "at the threshold itself";
    row.weaponType = ZuE_WEAPON_TYPE::GUN;
    EXPECT_EQ(row.GetVeteranGrade(), VeteranGrade::NONE) << "no rank rows for the kind";
    GameDB::Clear();
    EXPECT_EQ(row.GetVeteranGrade(), VeteranGrade::NONE) << "no battle table";
    EXPECT_EQ(row.GetPerkData(), nullptr);
}

TEST_F(FieldCharacterRulesTest, CharacterStatusValuesAreTheServers) {
    EXPECT_EQ(static_cast<int>(CharacterStatus::NONE), 0);
    EXPECT_EQ(static_cast<int>(CharacterStatus::NORMAL), 1);
    EXPECT_EQ(static_cast<int>(CharacterStatus::DEAD), 3);
    Character revived = pf::FromJson<Character>(R"({"cls":1,"ctt":3})");
    EXPECT_TRUE(revived.IsDead());
    revived.characterStatus = CharacterStatus::NORMAL;
    EXPECT_EQ(pf::ToJsonValue(revived).Get("ctt").AsInt64(), 1) << "a revived character is written as the server's NORMAL";
}

} // namespace
