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
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/records/ModelRecords.h"
#include "data/tables/BattleDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/MonsterDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"


namespace {

using namespace Duskwarden::Model;

// Mastery rows of the blade: F from 0, E from 100 (80 on the team map),
// E+ from 200 (150).
const char* const kBladeRanks = R"({"battleData":{"mts":[
    {"mid":1,"wpt":1,"grd":1,"fex":0,"tfex":0},{"mid":2,"wpt":1,"grd":2,"fex":100,"tfex":80},
    {"mid":3,"wpt":1,"grd":3,"fex":200,"tfex":150}]}})";

// Runs the records against global state: the battle session's slots, the localized texts and the
// game tables. Each test fills just what it needs, and what it leaves unset is often part of the
// check, such as a missing text shown as its key or a missing table giving NONE. That works only
// because every test starts from an empty state.
class FieldCharacterRulesTest : public ::testing::Test {
protected:
    // The slots hold lambdas that capture locals of the test body by reference, and those locals
    // are gone by now, so the slots must be emptied before a later test can call them. Texts and
    // tables are global too; a row left behind would turn a later check for a missing one into a
    // hit.
    void TearDown() override {
        dwtest::BattleSession().battleSocketLatency = nullptr;
        dwtest::BattleSession().enemyInfomation = nullptr;
        LocalizationDB::ResetForTests();
        GameDB::Clear();
    }
    dw::test::CapturedLog log;
};

// The time left is the sent time less half the latency: 10 with 0.2 gives 9.9. It stops at 0: a
// latency of 20 takes exactly the 10 away, and 21 would give -0.5 but also answers 0. Without a
// battle socket a positive time answers 0. A negative time comes back unchanged, with or without a
// socket.
TEST_F(FieldCharacterRulesTest, RemainingTimesLoseHalfTheRoundTrip) {
    struct Case {
        std::optional<float> latency; // none: no battle socket
        float sent;
        float expected;
    };
    for (const Case& c : {Case{0.2f, 10.0f, 9.9f}, Case{20.0f, 10.0f, 0.0f}, Case{21.0f, 10.0f, 0.0f},
                          Case{std::nullopt, 10.0f, 0.0f}, Case{0.2f, 0.0f, 0.0f}, Case{0.2f, -1.0f, -1.0f},
                          Case{std::nullopt, -1.0f, -1.0f}}) {
        // Captures the loop's case by reference, which holds because the slot is replaced on the
        // next pass and emptied after the loop.
        dwtest::BattleSession().battleSocketLatency = [&] { return c.latency; };
        SkillStatus status;
        status._duration = c.sent;
        status._coolTime = c.sent;
        EXPECT_FLOAT_EQ(status.remainDuration(), c.expected) << c.sent << " with " << c.latency.value_or(-1);
        EXPECT_FLOAT_EQ(status.remainCoolTime(), c.expected) << c.sent;
    }
    // Distinct from the cases above, where the slot was filled and answered that there is no
    // socket. Here there is no function to call at all, and the getter has to check for that
    // before calling.
    dwtest::BattleSession().battleSocketLatency = nullptr;
    SkillStatus unfilled;
    unfilled._duration = 4;
    EXPECT_EQ(unfilled.remainDuration(), 0.0f) << "an empty slot is no battle socket";
}

TEST_F(FieldCharacterRulesTest, StatChangeTexts) {
    // The Korean stat words are themselves the localization keys, so these entries translate them
    // for the test.
    LocalizationDB::localData.Set("공격력", "ATK");
    LocalizationDB::localData.Set("방어력", "DEF");
    LocalizationDB::localData.Set("회복", "HEAL");
    struct Case {
        int type;
        float value;
        const char* expected;
    };
    // The text is the stat name, a space, a colour tag and the truncated number with a sign chosen
    // by the type. Types 1, 2, 7 and 8 are losses with a minus, 3 to 6 are gains with a plus. A
    // type without a name keeps the leading space, so the results start with a blank. Types
    // outside 1 to 8 give no text at all.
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
    // Converting a NaN or an out-of-range float to an integer is undefined in C++, so the text has
    // to handle both before the conversion: NaN gives 0 and 1e20 gives the largest 32-bit integer.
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
    // The index is a mapping of its own and cannot be computed from the listing order: the arm is
    // 300050 and the chest 300040. A value outside the enumeration is treated like NONE and gives
    // 0.
    for (const Case& c : {Case{WoundType::NONE, 0}, Case{WoundType::HEAD, 300030}, Case{WoundType::ARM, 300050},
                          Case{WoundType::CHEST, 300040}, Case{WoundType::LEG, 300060},
                          Case{static_cast<WoundType>(9), 0}}) {
        EXPECT_EQ(WoundTypeExtension::GetIndex(c.type), c.index);
        // The sprite name is built from the index without a special case, so no wound gives S0 and
        // not an empty name.
        EXPECT_EQ(WoundTypeExtension::GetIconSprite(c.type), "S" + std::to_string(c.index));
    }
    // Name and description are looked up by the index, the body part by the enumerator's name, so
    // the two kinds of text have separate keys.
    EXPECT_EQ(WoundTypeExtension::GetName(WoundType::HEAD), "Head wound");
    EXPECT_EQ(WoundTypeExtension::GetDesc(WoundType::LEG), "Slower");
    EXPECT_EQ(WoundTypeExtension::GetPartName(WoundType::ARM), "Arm");
    EXPECT_EQ(WoundTypeExtension::GetName(WoundType::CHEST), "Concept/Status_Name/300040") << "a missing text is its key";
}

TEST_F(FieldCharacterRulesTest, StatNames) {
    LocalizationDB::localData.Set("방어력", "DEF");
    // An increase and a decrease of the same stat share one name; the direction shows only in the
    // sign and colour of the change text.
    EXPECT_EQ(StatTypeExtension::GetStatName(StatType::INCR_DFENSE_POINT), "DEF");
    EXPECT_EQ(StatTypeExtension::GetStatName(StatType::DECR_DFENSE_POINT), "DEF");
    EXPECT_EQ(StatTypeExtension::GetStatName(StatType::DECR_ATTACK_POINT), "공격력") << "missing: the key itself";
    EXPECT_EQ(StatTypeExtension::GetStatName(StatType::RECOVER_HEALTH_POINT), "회복");
    // Health damage and stamina changes have no name, which is why their change texts begin with a
    // blank. An unknown value is answered the same way.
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
    // Blue's mark and score colours differ by one in green and in blue, 122 and 143 against 123
    // and 144, so the two getters cannot share a constant. Only red has a text here, so the blue
    // name shows its key. A team number that does not exist is handled like NONE, in white.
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
        // The action log's colour has six digits, without the alpha that GetColorCode carries, and
        // it is the one that GetTeamName puts in its tag.
        EXPECT_EQ(TeamNumberExtension::GetColorActionLog(c.team), c.log);
        EXPECT_EQ(TeamNumberExtension::GetTeamName(c.team), c.name);
    }
}

TEST_F(FieldCharacterRulesTest, WeaponKindInHandAndSkillLookup) {
    auto c = pf::FromJson<FieldCharacter>(R"({"wtp":5,"sbl":[{"ski":7,"stc":1},{"ski":8},{"ski":7,"stc":2}]})");
    EXPECT_EQ(c.GetEquipedWeaponType(), ZuE_WEAPON_TYPE::PUNCH) << "no equipment sent";
    // An equipment set without a single item is enough: the getter then trusts the kind the server
    // sent. Only the absence of the whole set means bare hands.
    c.equipments.emplace();
    EXPECT_EQ(c.GetEquipedWeaponType(), ZuE_WEAPON_TYPE::GUN);

    int calls = 0;
    // Two states share id 7, with stack counts 1 and 2, to show which is found. The callback
    // receives a reference into the character's list, so what it changes stays changed.
    SkillStatus* found = c.FindSkillStatus(7, [&](SkillStatus& s) {
        ++calls;
        s.isActivated = true;
    });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->stackCount, 1) << "the first of that id";
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(c.skillStatusList[0].isActivated) << "the callback got the stored state";
    // Uses the same counter, so the check after it proves that the callback was not run for an
    // unknown id.
    EXPECT_EQ(c.FindSkillStatus(99, [&](SkillStatus&) { ++calls; }), nullptr);
    EXPECT_EQ(calls, 1) << "no callback without a find";
    EXPECT_NE(c.FindSkillStatus(8), nullptr) << "the callback is optional";
}

TEST_F(FieldCharacterRulesTest, StatusRowPerksAndMasteryGrade) {
    GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(R"({"perkData":[
        {"rid":10001,"pcg":10000,"plv":1,"ski":5001},{"rid":10101,"pcg":10000,"plv":100,"ski":5002},
        {"rid":10201,"pcg":10000,"plv":200,"ski":5003}]})")));
    GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(kBladeRanks)));

    // The list names the level 200 perk before the level 100 one. The getters follow that order,
    // so the first achievement perk is 10201: the position decides, not the level. No team is
    // sent, so the grade starts out on the solo scale.
    auto row = pf::FromJson<FieldCharacterStatus>(R"({"pkl":[10001,10201,10101],"bfw":1,"bft":90})");
    ASSERT_NE(row.GetPerkData(), nullptr);
    EXPECT_EQ(row.GetPerkData()->id, 10001);
    EXPECT_EQ(row.GetFirstAchievementPerkData()->id, 10201);
    EXPECT_EQ(row.GetSecondAchievementPerkData()->id, 10101);
    row.perkIdList = {10001};
    EXPECT_EQ(row.GetFirstAchievementPerkData(), nullptr) << "a shorter list";
    // An id that the table does not know gives null, the same answer as an empty list.
    row.perkIdList = {777};
    EXPECT_EQ(row.GetPerkData(), nullptr) << "a perk without a row";
    row.perkIdList.clear();
    EXPECT_EQ(row.GetPerkData(), nullptr);

    EXPECT_EQ(row.GetVeteranGrade(), VeteranGrade::F) << "90 is below the solo threshold of 100";
    // The familiarity is still 90; only the team changes. Any grade worked out earlier would be
    // out of date now, so it has to be computed on each call.
    row.teamNumber = 2;
    EXPECT_EQ(row.GetVeteranGrade(), VeteranGrade::E) << "the team scale begins E at 80";
    // Reaches the team threshold of E+ exactly, so the comparison must include the threshold. On
    // the solo scale 150 would still be E.
    row.bestFamiliarity = 150;
    EXPECT_EQ(row.GetVeteranGrade(), VeteranGrade::E_PLUS) << "at the threshold itself";
    row.weaponType = ZuE_WEAPON_TYPE::GUN;
    EXPECT_EQ(row.GetVeteranGrade(), VeteranGrade::NONE) << "no rank rows for the kind";
    // Drops the tables in mid-test: both getters have to cope with a table that is not loaded, not
    // just with a missing row.
    GameDB::Clear();
    EXPECT_EQ(row.GetVeteranGrade(), VeteranGrade::NONE) << "no battle table";
    EXPECT_EQ(row.GetPerkData(), nullptr);
}

TEST_F(FieldCharacterRulesTest, CharacterStatusValuesAreTheServers) {
    // These numbers travel in the JSON, so renumbering or reordering the enumerators would change
    // what the server is told. Note that DEAD is 3, not 2.
    EXPECT_EQ(static_cast<int>(CharacterStatus::NONE), 0);
    EXPECT_EQ(static_cast<int>(CharacterStatus::NORMAL), 1);
    EXPECT_EQ(static_cast<int>(CharacterStatus::DEAD), 3);
    Character revived = pf::FromJson<Character>(R"({"cls":1,"ctt":3})");
    EXPECT_TRUE(revived.IsDead());
    revived.characterStatus = CharacterStatus::NORMAL;
    // Checks the way back as well: the enumerator is written under ctt as its bare number.
    EXPECT_EQ(pf::ToJsonValue(revived).Get("ctt").AsInt64(), 1) << "a revived character is written as the server's NORMAL";
}

TEST_F(FieldCharacterRulesTest, TheCharacterRecordAndItsBattleStateDecodeTogether) {
    // A single flat object feeds both the general character fields and the battle fields, so their
    // keys must not collide. Ability, death reason and familiarities are nested objects or lists
    // with short keys of their own.
    const auto c = pf::FromJson<FieldCharacter>(R"({"cnm":55,"unm":9001,"cls":3,"unn":"Ash","ast":3002,"ctt":1,
        "tnm":2,"cha":{"tmh":120,"hea":80.5,"lvl":7},"chs":2,
        "wvg":[{"wtp":1,"bfy":30,"afy":10,"mrk":2}],"drr":{"drt":3,"kwi":101101,"knn":"Wolfram"},
        "aep":[{"bst":101,"val":4}],"wtp":1})");
    EXPECT_EQ(c.characterNum, 55);
    EXPECT_EQ(c.userNum, 9001);
    EXPECT_EQ(c.GetCharacterClassType(), ZuE_CharacterClass::Zahir);
    EXPECT_EQ(c.activeCharacterSkinType, 3002);
    EXPECT_EQ(c.characterStatus, CharacterStatus::NORMAL);
    EXPECT_EQ(c.teamNumber, 2);
    EXPECT_TRUE(c.IsMyNickName("Ash"));
    // Nicknames are compared with case, so two players whose names differ only in case are not
    // mixed up.
    EXPECT_FALSE(c.IsMyNickName("ash"));
    ASSERT_TRUE(c.characterAbility.has_value());
    EXPECT_FLOAT_EQ(c.characterAbility->health, 80.5f);
    EXPECT_EQ(c.characterAbility->level, 7);
    EXPECT_EQ(c.characterStance, CharacterStance::AVOID);
    ASSERT_TRUE(c.weaponVeteranGrades.has_value());
    EXPECT_EQ(c.weaponVeteranGrades->at(0).masteryRank, 2);
    ASSERT_TRUE(c.deadReasonResult.has_value());
    EXPECT_EQ(c.deadReasonResult->type, DeadReasonResult::Type::Damage);
    EXPECT_EQ(c.deadReasonResult->killerNickName, "Wolfram");
    ASSERT_EQ(c.properties.size(), 1u);
    EXPECT_EQ(c.properties[0].baseAbility, ItemBaseAbility::ITEM_AP);

    // These three are sent as null and must stay empty. The stance is not sent at all and must
    // read NONE.
    const auto bare = pf::FromJson<FieldCharacter>(R"({"cha":null,"wvg":null,"drr":null})");
    EXPECT_FALSE(bare.characterAbility.has_value());
    EXPECT_FALSE(bare.weaponVeteranGrades.has_value());
    EXPECT_FALSE(bare.deadReasonResult.has_value());
    EXPECT_EQ(bare.characterStance, CharacterStance::NONE);

    // The status row decodes the same death reason under the same key; 4 is the restricted field,
    // where 3 above was damage.
    const auto row = pf::FromJson<FieldCharacterStatus>(R"({"drr":{"drt":4}})");
    ASSERT_TRUE(row.deadReasonResult.has_value());
    EXPECT_EQ(row.deadReasonResult->type, DeadReasonResult::Type::RestrictedField);
}

// The argument is pasted in as raw JSON so that a caller can pass "null" as well as a list. A
// missing list and an empty one behave differently in some of the methods below.
FieldCharacter WithFamiliarities(const char* list) {
    return pf::FromJson<FieldCharacter>(std::string(R"({"wvg":)") + list + "}");
}

// The value for a kind is the base plus the added familiarity: the blade gives 30 + 10 = 40 and
// the stab 50 + 5.9 = 55.9. The combined kind BLADE_STAB has no entry of its own and takes the
// larger of the two. The text form cuts the fraction off, so 55.9 reads 55.
TEST_F(FieldCharacterRulesTest, FamiliarityPerWeaponKind) {
    const FieldCharacter c = WithFamiliarities(
        R"([{"wtp":1,"bfy":30,"afy":10},{"wtp":6,"bfy":50,"afy":5.9},{"wtp":5,"bfy":0,"afy":0}])");
    EXPECT_FLOAT_EQ(c.GetPrimitiveFamilarityValue(ZuE_WEAPON_TYPE::BLADE), 40);
    EXPECT_FLOAT_EQ(c.GetFamiliarity(ZuE_WEAPON_TYPE::BLADE_STAB), 55.9f) << "the better of blade and stab";
    EXPECT_EQ(c.GetAlignedFamiliarity(ZuE_WEAPON_TYPE::STAB), "55") << "truncated";
    EXPECT_EQ(c.GetAlignedFamiliarity(ZuE_WEAPON_TYPE::GUN), "0");
    // The gun is listed with 0, which is a valid value and not a failed lookup, so nothing is
    // logged for it.
    EXPECT_TRUE(log.Texts().empty());

    // Both calls answer 0, but the messages tell a kind missing from the list apart from a missing
    // list. The second one goes through GetFamiliarity, which therefore relies on the primitive
    // lookup to report the failure.
    EXPECT_FLOAT_EQ(c.GetPrimitiveFamilarityValue(ZuE_WEAPON_TYPE::BOW), 0);
    EXPECT_FLOAT_EQ(WithFamiliarities("null").GetFamiliarity(ZuE_WEAPON_TYPE::BOW), 0);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "[FieldCharacter] GetPrimitiveFamilarityValue Failed",
                               "[FieldCharacter] GetPrimitiveFamilarityValue Failed : weaponVeteranGrades is null : "
                               "type =BOW",
                           }));
}

TEST_F(FieldCharacterRulesTest, TopFamiliarity) {
    struct Case {
        const char* list;
        ZuE_WEAPON_TYPE top;
    };
    for (const Case& c : {
             // The sums are compared, not the base values alone: the stab reaches 30 as 20 + 10.
             // The gun's 31 beats both. Without the gun, blade and stab tie at 30 and the earlier
             // entry wins, so a later one must be strictly greater. A sum that is not above 0
             // counts as no familiarity.
             Case{R"([{"wtp":1,"bfy":30},{"wtp":6,"bfy":20,"afy":10},{"wtp":5,"bfy":31}])", ZuE_WEAPON_TYPE::GUN},
             Case{R"([{"wtp":1,"bfy":30},{"wtp":6,"bfy":20,"afy":10}])", ZuE_WEAPON_TYPE::BLADE}, // tie: the first
             Case{R"([{"wtp":1,"bfy":0},{"wtp":6,"bfy":-3}])", ZuE_WEAPON_TYPE::NONE},
             Case{"[]", ZuE_WEAPON_TYPE::NONE},
             Case{"null", ZuE_WEAPON_TYPE::NONE},
         })
        EXPECT_EQ(WithFamiliarities(c.list).GetTopFamiliarityType(), c.top) << c.list;
}

TEST_F(FieldCharacterRulesTest, MasteryGradesAndSettingAFamiliarity) {
    GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(kBladeRanks)));
    FieldCharacter c = WithFamiliarities(R"([{"wtp":1,"bfy":120,"mrk":2},{"wtp":5,"bfy":10,"mrk":77}])");
    // The grade comes from the stored rank, not from the familiarity: rank 2 is looked up among
    // the battle rows and has grade E. The gun's rank 77 has no row, so its grade is NONE.
    EXPECT_EQ(c.GetVeteranGradeByWeaponType(ZuE_WEAPON_TYPE::BLADE), VeteranGrade::E);
    EXPECT_EQ(c.GetVeteranGradeByWeaponType(ZuE_WEAPON_TYPE::GUN), VeteranGrade::NONE) << "no rank row 77";

    // Setting the base also works out the rank anew from the thresholds: 200 reaches row 3, and
    // 199.9 falls back to row 2. The character has no team, so the solo scale applies; on the team
    // scale 199.9 would still be E+, which begins at 150 there.
    c.SetFamilarityValue(ZuE_WEAPON_TYPE::BLADE, 200);
    EXPECT_FLOAT_EQ(c.weaponVeteranGrades->at(0).baseFamiliarity, 200);
    EXPECT_EQ(c.weaponVeteranGrades->at(0).masteryRank, 3) << "at the E+ threshold";
    c.SetFamilarityValue(ZuE_WEAPON_TYPE::BLADE, 199.9f);
    EXPECT_EQ(c.weaponVeteranGrades->at(0).masteryRank, 2) << "just below it";
    // The table has no gun rows. The familiarity is stored all the same, and only the rank is left
    // alone.
    c.SetFamilarityValue(ZuE_WEAPON_TYPE::GUN, 500);
    EXPECT_FLOAT_EQ(c.weaponVeteranGrades->at(1).baseFamiliarity, 500);
    EXPECT_EQ(c.weaponVeteranGrades->at(1).masteryRank, 77) << "no rank row applies: the rank stays";

    log.Clear();
    c.SetFamilarityValue(ZuE_WEAPON_TYPE::NONE, 5);
    EXPECT_TRUE(log.Texts().empty()) << "NONE does nothing";
    c.SetFamilarityValue(ZuE_WEAPON_TYPE::BOW, 5);
    // With an empty list the setter reports the list as null, while the getter reports only the
    // missing entry. The getter names the list just when it is really null. The expected messages
    // below depend on this difference and on the order of the calls.
    FieldCharacter empty = WithFamiliarities("[]");
    empty.SetFamilarityValue(ZuE_WEAPON_TYPE::BOW, 5);
    EXPECT_EQ(empty.GetVeteranGradeByWeaponType(ZuE_WEAPON_TYPE::BOW), VeteranGrade::NONE);
    EXPECT_EQ(WithFamiliarities("null").GetVeteranGradeByWeaponType(ZuE_WEAPON_TYPE::BOW), VeteranGrade::NONE);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "[CharacterAbility] SetFamilarityValue : FamiliarityStatus is null : type =BOW",
                               "[CharacterAbility] SetFamilarityValue : weaponVeteranGrades is null : type =BOW",
                               "[CharacterAbility] GetVeteranGradeOfEquipedWeapon : FamiliarityStatus is null : "
                               "type =BOW",
                               "[CharacterAbility] GetVeteranGradeOfEquipedWeapon : weaponVeteranGrades is null : "
                               "type =BOW",
                           }));
}

TEST_F(FieldCharacterRulesTest, EnemiesInTheBook) {
    LocalizationDB::localData.Set("Item/Name/101101", "Kitchen Knife");
    GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item"))));
    AllEnemyInfomation book;
    book.SetEnemyInfomation(pf::FromJson<EnemyInfomation>(
        R"({"unn":"Wolfram","ast":3002,"eqp":{"itc":1,"eqp":{"8":{"itm":101101,"bqt":1}}}})"));
    book.SetEnemyInfomation(pf::FromJson<EnemyInfomation>(R"({"unn":"Bare","ast":1001})"));
    const FieldCharacter me;
    // With the session's slot empty there is no book to ask. The skin falls back to 0 and the
    // weapon name to the text for bare hands, shown as its key because no translation is set.
    EXPECT_EQ(me.GetEnemySkinType("Wolfram"), 0) << "no battle: no book";
    EXPECT_EQ(me.GetEnemyWeaponItemName("Wolfram"), "주먹");

    // The slot reads the local book by reference, so lookups see its current entries. The book has
    // to outlive each call made here; TearDown empties the slot afterwards.
    dwtest::BattleSession().enemyInfomation = [&](const std::string& name) { return book.GetEnemyInfomation(name); };
    EXPECT_EQ(me.GetEnemySkinType("Wolfram"), 3002);
    EXPECT_EQ(me.GetEnemyWeaponItem("Wolfram"), 101101);
    EXPECT_EQ(me.GetEnemyWeaponItemName("Wolfram"), "Kitchen Knife");
    EXPECT_EQ(me.GetEnemySkinType("Bare"), 1001);
    // An enemy in the book without equipment has weapon 0 and the bare-hands name. An enemy who is
    // not in the book gets the same name, so callers cannot tell the two apart by it.
    EXPECT_EQ(me.GetEnemyWeaponItem("Bare"), 0);
    EXPECT_EQ(me.GetEnemyWeaponItemName("Bare"), "주먹");
    EXPECT_EQ(me.GetEnemySkinType("Nobody"), 0);
    EXPECT_EQ(me.GetEnemyWeaponItemName("Nobody"), "주먹");
}

// Adds the sample tables and two item names to the fixture above. The inherited TearDown clears
// them again, so a derived test needs no cleanup of its own.
class SpecialtyLogTest : public FieldCharacterRulesTest {
protected:
    void SetUp() override {
        LocalizationDB::localData.Set("Item/Name/101101", "Kitchen Knife");
        LocalizationDB::localData.Set("Item/Name/401101", "Bandage");
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item"))));
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(SampleTable("skill"))));
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SampleTable("field"))));
        GameDB::set_monster(std::make_shared<MonsterDB>(pf::FromJson<MonsterDB::Model>(SampleTable("monster"))));
        // Last in the setup, so that nothing logged while the tables were loaded counts as a
        // message of the test.
        log.Clear();
    }
    static SpecialtyEffects Effect(const char* json) { return pf::FromJson<SpecialtyEffects>(json); }
};

TEST_F(SpecialtyLogTest, TheLineFillsItsEightPlaces) {
    // When the skill has a row, the text is keyed by the row's UISkillId and not by the skill id.
    // Reading it from the table keeps the key right if the sample row changes.
    const std::int32_t keyId = GameDB::skill()->Find(1001)->UISkillId();
    // The bars make empty places visible. In order the places are the enemy, the damage, the area,
    // the percentage, the items, the stack count, the animal and the second damage value.
    LocalizationDB::localData.Set("외부스킬발동_" + std::to_string(keyId), "{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}");
    LocalizationDB::localData.Set("Concept/Map_Name/HARBOR", "Harbor");
    LocalizationDB::localData.Set("Concept/Monster_Name/CROW", "Crow");
    const std::string area = "Harbor";
    const std::string animal = "Crow";

    // The damage is cut to a whole number, 33.7 to 33, but the second damage value keeps its
    // fraction. Area 1 and monster 1 are turned into names through their tables.
    EXPECT_EQ(Effect(R"({"skillId":1001,"enemyNickname":"Ash","damage":33.7,"fieldType":1,"percent":20,
                        "itemCode":101101,"stackCount":2,"monsterClass":1,"subDamage":1.5})")
                  .GetActionLog(),
              "Ash|33|" + area + "|20|[C4C4C4]Kitchen Knife[-]|2|" + animal + "|1.5");
    // Truncation would give -1 here; rounding down gives -2. An area or monster of 0 leaves its
    // place empty, while plain numbers print 0.
    EXPECT_EQ(Effect(R"({"skillId":1001,"damage":-1.5,"itemCodeList":[101101,401101]})").GetActionLog(),
              "|-2||0|[C4C4C4]Kitchen Knife[-], [C4C4C4]Bandage[-]|0||0")
        << "damage rounded down; the list joined when there is no single item";
    // A single item code that is not 0 wins over the list, even when it has no row, so the
    // bandaged-together list is not used as a substitute.
    EXPECT_EQ(Effect(R"({"skillId":1001,"itemCode":999999,"itemCodeList":[101101]})").GetActionLog(),
              "|0||0||0||0")
        << "a single item without a row names nothing";
}

TEST_F(SpecialtyLogTest, KeysParticlesAndMissingTexts) {
    // The texts carry both forms of a Korean particle, and the right one depends on the last sound
    // before it: 철수 ends in a vowel and takes 를, 철민 ends in a consonant and takes 이.
    LocalizationDB::localData.Set("외부스킬발동_777", "{0}(을)를 노렸다");
    LocalizationDB::localData.Set("ExtensionActionLog_777_3", "{0}(이)가 {5}회");
    EXPECT_EQ(Effect(R"({"skillId":777,"enemyNickname":"철수"})").GetActionLog(), "철수를 노렸다")
        << "a skill without a row keys by its own id; the particle fits the name";
    // An extended effect takes its text from another key, made of the skill id and the extension
    // parameter, and fills the same places: the stack count is still number 5.
    EXPECT_EQ(Effect(R"({"skillId":777,"enemyNickname":"철민","extension":true,"extensionParam":3,"stackCount":4})")
                  .GetActionLog(),
              "철민이 4회");
    EXPECT_TRUE(log.Texts().empty());

    // Three ways to an empty line, each logged with its own message. The second skill does have an
    // ordinary text, yet a missing extension text does not fall back to it. The third is
    // suppressed by its flag although its text exists.
    EXPECT_EQ(Effect(R"({"skillId":778})").GetActionLog(), "");
    EXPECT_EQ(Effect(R"({"skillId":777,"extension":true,"extensionParam":4})").GetActionLog(), "");
    EXPECT_EQ(Effect(R"({"skillId":777,"skipLog":true})").GetActionLog(), "");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "[StatusEffectStatus.GetActionLog] Key is Null. Failed Localization || Missing Key = "
                               "외부스킬발동_778",
                               "[StatusEffectStatus.GetExtensionActionLog] extensionKey is Null. Failed "
                               "Localization || Missing Key = ExtensionActionLog_777_4",
                               "[SpecialtyEffects.GetActionLog] skipLog : skillId = 777",
                           }));

    // Only places 0 to 7 are filled, so {9} cannot be. The whole text is then left unformatted,
    // including the {0} that could have been filled.
    LocalizationDB::localData.Set("외부스킬발동_779", "{0} {9}");
    EXPECT_EQ(Effect(R"({"skillId":779,"enemyNickname":"Ash"})").GetActionLog(), "{0} {9}")
        << "a text whose places do not fit is shown as it stands";
}

TEST_F(SpecialtyLogTest, StatusEffectTextsComeFromTheSkillRow) {
    const SkillData* row = GameDB::skill()->Find(1001);
    ASSERT_NE(row, nullptr);
    const StatusEffect effect(1001, 1, 3, 5.0f, true);
    // Compares pointers: the effect refers to the table's own row and does not hold a copy, so
    // replacing the table would make a kept pointer invalid.
    EXPECT_EQ(effect.skillData(), row);
    EXPECT_EQ(effect.GetIconSprite(), row->GetIconSprite());
    EXPECT_EQ(effect.GetAtlas(), row->GetAtlas());
    EXPECT_EQ(effect.GetName(), row->GetName(false));
    EXPECT_EQ(effect.GetDesc(), row->GetDesc(false));
    EXPECT_EQ(effect.GetDesc_Add(), row->GetDescAdd(false));
    EXPECT_EQ(effect.GetActionLog(), row->GetActionLog());
    // Without this the comparisons above could pass with two empty strings.
    EXPECT_FALSE(effect.GetIconSprite().empty());

    // An id without a row must not be dereferenced: texts come back empty and the atlas is None. A
    // default effect has no row either.
    const StatusEffect unknown(4242, 0, 0, 0, false);
    EXPECT_EQ(unknown.skillData(), nullptr);
    EXPECT_EQ(unknown.GetName(), "");
    EXPECT_EQ(unknown.GetIconSprite(), "");
    EXPECT_EQ(unknown.GetAtlas(), ZuE_ATLAS_TYPE::None);
    EXPECT_EQ(StatusEffect().skillData(), nullptr);

    SkillStatus status;
    status.skillId = 1001;
    EXPECT_EQ(status.skillData(), row);
    status.skillId = 0;
    EXPECT_EQ(status.skillData(), nullptr);

    FieldCharacterStatus player;
    // The potential is looked up in the skill table like any skill, so it shares the row's sprite,
    // and an unknown id gives an empty name.
    player.potentialId = 1001;
    EXPECT_EQ(player.GetPotentialSprite(), row->GetIconSprite());
    player.potentialId = 4242;
    EXPECT_EQ(player.GetPotentialSprite(), "");
}

} // namespace
