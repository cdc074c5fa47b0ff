// The battle's ability records as the battle server sends them, and the
// small class, grade and stance helpers.
#include <gtest/gtest.h>

#include <string>

#include "core/text/LocalizationDB.h"
#include "data/model/CharacterAbility.h"
#include "data/model/CharacterExtensions.h"
#include "data/model/SpectatorRecords.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// The decode cases build their records from JSON, while the helper cases depend on texts in the
// shared LocalizationDB. The reset after each case lets the next one rely on a missing text
// showing its key or nothing.
class CharacterDBAbilityTest : public ::testing::Test {
protected:
    void TearDown() override { LocalizationDB::ResetForTests(); }
    dw::test::CapturedLog log;
};

// The two nested records use the same short keys for different fields. In the ability, "mht" and
// "msm" are the inherent maxima and "tmh" and "tms" the current ones; in the stat update, "mht"
// and "msm" fill maxHealth and maxStamina. The inputs differ on purpose: "mht" is 700 in the first
// and 820.5 in the second.
TEST_F(CharacterDBAbilityTest, TheAbilityUpdateDecodesUnderItsKeys) {
    const auto updated = pf::FromJson<CharacterAbilityUpdated>(R"({
        "setCharacterAbility": {"tmh": 820.5, "hea": 410, "sta": 300, "mht": 700, "tms": 450, "msm": 400,
                                "off": 35.5, "def": 12, "lvl": 7, "exp": 88.25, "hst": 3, "isAlreadyUsed": true},
        "setCharacterStatUpdate": {"hea": 400, "mht": 820.5, "sta": 290, "msm": 450},
        "unknown": 1})");
    const CharacterAbility& a = updated.characterAbility;
    // Exact comparison works because 820.5, 35.5 and 88.25 have exact binary forms, so the decode
    // loses nothing.
    EXPECT_EQ(a.maxHealth, 820.5f);
    EXPECT_EQ(a.health, 410);
    EXPECT_EQ(a.stamina, 300);
    EXPECT_EQ(a.inherentMaxHealth, 700);
    EXPECT_EQ(a.maxStamina, 450);
    EXPECT_EQ(a.inherentMaxStamina, 400);
    EXPECT_EQ(a.offence, 35.5f);
    EXPECT_EQ(a.defence, 12);
    EXPECT_EQ(a.level, 7);
    EXPECT_EQ(a.exp, 88.25f);
    EXPECT_EQ(a.healthStatus, HealthStatus::SLIGHT);
    EXPECT_TRUE(a.isAlreadyUsed);
    const CharacterStatUpdate& u = updated.characterStatUpdate;
    EXPECT_EQ(u.health, 400);
    EXPECT_EQ(u.maxHealth, 820.5f);
    EXPECT_EQ(u.stamina, 290);
    EXPECT_EQ(u.maxStamina, 450);

    // A null object, like the absent stat update beside it, does not fail the decode; the ability
    // keeps its default values.
    const auto empty = pf::FromJson<CharacterAbilityUpdated>(R"({"setCharacterAbility": null})");
    EXPECT_EQ(empty.characterAbility.level, 0);
    EXPECT_EQ(empty.characterAbility.healthStatus, HealthStatus::NONE);
}

TEST_F(CharacterDBAbilityTest, DeadUnlessTheHealthIsAboveZero) {
    const struct {
        float health;
        bool dead;
    } cases[] = {{0.f, true}, {-5.f, true}, {0.01f, false}, {500.f, false}};
    // The limit is zero itself, with no rounding: 0.01 still counts as alive, while exactly 0 and
    // values below it count as dead.
    for (const auto& c : cases) {
        CharacterAbility ability;
        ability.health = c.health;
        EXPECT_EQ(ability.isDead(), c.dead) << c.health;
    }
}

TEST_F(CharacterDBAbilityTest, TheSpectatorFeedCopiesHealthStaminaAndLevelOnly) {
    UpdateInfoSet info;
    info.currenHp = 90;
    info.maxHp = 100;
    info.currenSt = 40;
    info.maxSt = 50;
    // The feed's offence of 99 differs from the 12 set on the ability, so copying it by mistake
    // would show in the check below.
    info.offence = 99;
    info.level = 4;
    CharacterAbility ability;
    ability.offence = 12;
    ability.exp = 3;
    // The cast gives the null a pointer type, which selects the UpdateInfoSet form of the call. A
    // null info must leave the ability untouched.
    ability.UpdateAbility(static_cast<const UpdateInfoSet*>(nullptr));
    EXPECT_EQ(ability.health, 0) << "no info: nothing";
    ability.UpdateAbility(&info);
    EXPECT_EQ(ability.health, 90);
    EXPECT_EQ(ability.maxHealth, 100);
    EXPECT_EQ(ability.stamina, 40);
    EXPECT_EQ(ability.maxStamina, 50);
    EXPECT_EQ(ability.level, 4);
    EXPECT_EQ(ability.offence, 12) << "the rest stays";
    EXPECT_EQ(ability.exp, 3);
}

TEST_F(CharacterDBAbilityTest, FamiliarityAndStanceRowsDecode) {
    const auto familiarity = pf::FromJson<FamiliarityStatus>(R"({"wtp": 5, "bfy": 40.5, "afy": 12, "mrk": 3})");
    EXPECT_EQ(familiarity.weaponType, ZuE_WEAPON_TYPE::GUN);
    EXPECT_EQ(familiarity.masteryRank, 3);
    // The total is the sum of the familiarity before and after: 40.5 + 12 = 52.5.
    EXPECT_EQ(familiarity.totalFamiliarity(), 52.5f);

    const auto stance = pf::FromJson<CharacterStanceData>(
        R"({"sst": 2, "ofr": -0.1, "dfr": 0.15, "fer": 0.2, "bfr": -0.25, "ifr": 0.05})");
    // The row keeps the stance as its plain number, so callers cast it; 2 is AVOID.
    EXPECT_EQ(static_cast<CharacterStance>(stance.stanceType), CharacterStance::AVOID);
    EXPECT_EQ(stance.offenceRate, -0.1f);
    EXPECT_EQ(stance.deffenceRate, 0.15f);
    EXPECT_EQ(stance.findEnemyRate, 0.2f);
    EXPECT_EQ(stance.befindEnemyRate, -0.25f);
    EXPECT_EQ(stance.itemFindRate, 0.05f);
}

TEST_F(CharacterDBAbilityTest, ClassHelpers) {
    EXPECT_EQ(CharacterClassExtension::GetCode(ZuE_CharacterClass::Felix), 53);
    // 54 is the first number after Felix and no defined class. The helper gives 0 for it instead
    // of passing the number through.
    EXPECT_EQ(CharacterClassExtension::GetCode(static_cast<ZuE_CharacterClass>(54)), 0);
    LocalizationDB::localData.Set("Character/Name/001", "Zividu");
    EXPECT_EQ(CharacterClassExtension::GetName(ZuE_CharacterClass::Zividu), "Zividu");
    // The key ends in the class code padded to three digits, so class 2 looks for 002.
    EXPECT_EQ(CharacterClassExtension::GetName(ZuE_CharacterClass::Rurad), "Character/Name/002") << "the key itself";

    LocalizationDB::localData.Set("YV_RENEWAL_START_ITEM_EXCEPTION_VIVODU", "Vivodu fights bare-handed");
    // Vivodu and Cathy have an alert key of their own. Cathy's text is not set here, so her key is
    // shown, whereas Zividu and Eva have no alert and give an empty string.
    EXPECT_EQ(CharacterClassExtension::GetInvalidStartSetAlert(ZuE_CharacterClass::Vivodu),
              "Vivodu fights bare-handed");
    EXPECT_EQ(CharacterClassExtension::GetInvalidStartSetAlert(ZuE_CharacterClass::Cathy),
              "YV_RENEWAL_START_ITEM_EXCEPTION_CATHY");
    EXPECT_EQ(CharacterClassExtension::GetInvalidStartSetAlert(ZuE_CharacterClass::Zividu), "");
    EXPECT_EQ(CharacterClassExtension::GetInvalidStartSetAlert(ZuE_CharacterClass::Eva), "");
}

TEST_F(CharacterDBAbilityTest, AGradeMatchesTheExpeditionGradeTwoHundredAbove) {
    // The star number plus 200 must equal the unit grade: 3 + 200 = 203. Neither 103, which is a
    // hundred above, nor the neighbouring 204 matches.
    EXPECT_TRUE(ExtensionCharacterGrade::EqualExpeditionGrade(CharacterGrade::THREE_STAR, 203));
    EXPECT_FALSE(ExtensionCharacterGrade::EqualExpeditionGrade(CharacterGrade::THREE_STAR, 103));
    EXPECT_FALSE(ExtensionCharacterGrade::EqualExpeditionGrade(CharacterGrade::THREE_STAR, 204));
    EXPECT_TRUE(ExtensionCharacterGrade::EqualExpeditionGrade(CharacterGrade::ONE_STAR, ZuE_UNIT_GRADE::GRADE_COMMON));
    EXPECT_TRUE(ExtensionCharacterGrade::EqualExpeditionGrade(CharacterGrade::FIVE_STAR, ZuE_UNIT_GRADE::GRADE_LEGEND));
    // STAR_5 carries a five too, but it is not the value 205 that GRADE_LEGEND matches, so the
    // comparison goes by number and not by the count of stars.
    EXPECT_FALSE(ExtensionCharacterGrade::EqualExpeditionGrade(CharacterGrade::FIVE_STAR, ZuE_UNIT_GRADE::STAR_5));
}

TEST_F(CharacterDBAbilityTest, AStancesNameLogAndIconDescribeTheSameStance) {
    // One name and one log line are set, for different stances. Each stance therefore shows one
    // real text and one key, which proves that the two are looked up separately.
    LocalizationDB::localData.Set("전투", "Battle");
    LocalizationDB::localData.Set("회피태세로 변경!", "Now evading!");
    const struct {
        CharacterStance stance;
        const char* name;
        const char* log;
        const char* sprite;
    } cases[] = {
        {CharacterStance::BATTLE, "Battle", "공격태세로 변경!", "Ingame_Main_Icon_Stance_Attack"},
        {CharacterStance::AVOID, "회피", "Now evading!", "Ingame_Main_Icon_Stance_Evasion"},
        {CharacterStance::NONE, "", "", ""},
        {static_cast<CharacterStance>(3), "", "", ""},
    };
    // NONE and the undefined 3 must give three empty strings, so a caller gets no sprite name to
    // load for them.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stance));
        EXPECT_EQ(CharacterStanceExtension::GetName(c.stance), c.name);
        EXPECT_EQ(CharacterStanceExtension::GetLog(c.stance), c.log);
        EXPECT_EQ(CharacterStanceExtension::GetSpriteName(c.stance), c.sprite);
    }
}

} // namespace
