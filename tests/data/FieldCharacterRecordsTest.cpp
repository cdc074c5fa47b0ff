// The survivor records decoded from the battle server's short keys: the
// local player's character with its bag, worn items, skills and wounds, a
// status row, status effects and their notifications; missing keys and
// nulls keep the defaults.
#include <gtest/gtest.h>

#include <string>

#include "data/model/FieldCharacter.h"
#include "platform/lib/Json.h"

namespace {

using namespace Duskwarden::Model;

// One object with a value for nearly every field, each unlike the default, so a key bound to the
// wrong field shows up as a wrong value. The trailing key has no field and must be ignored.
TEST(FieldCharacterRecordsTest, DecodesTheLocalCharacterFromShortKeys) {
    const auto c = pf::FromJson<FieldCharacter>(R"({
        "ivn":{"cpc":10,"fos":[{"fin":"21","itm":502101,"bqt":4}]},
        "eqp":{"itc":1,"eqp":{"8":{"fin":"20","itm":205101,"lqt":6,"bqt":1}}},
        "wdt":[1,4],"cto":31.5,"ctd":12.0,"ckc":2,"mkc":5,"lfu":"Wolfram","cft":7,"cht":3,
        "mfi":[{"fin":"33","itm":401101,"bqt":1}],
        "sbl":[{"ski":1001,"isa":true,"stc":2,"stm":3,"lta":"Wolfram","rdu":10.0,"idr":15.0,"rco":4.5,"ict":20.0}],
        "sdl":[{"ski":2002,"rdu":3.0}],
        "wtp":5,"ded":false,"ddc":1,"isl":true,"ant":"A1","aot":"M1","ltt":"L1","cvt":"V1","emj":"E1",
        "rcc":4,"asc":3,"sil":[{"nnm":"Noisy","ban":true}],"pkl":[11,22,33],"tis":[5,6],"extra":[1,2]})");
    ASSERT_TRUE(c.inventory.has_value());
    // The checks use at() where no size was asserted: on an empty list it throws and fails this
    // test, whereas operator[] would be undefined.
    EXPECT_EQ(c.inventory->FieldItems.at(0).quantity, 4);
    ASSERT_TRUE(c.equipments.has_value());
    // JSON object keys are strings, so the slot "8" has to become the number 8 to be found here.
    EXPECT_EQ(c.equipments->equips.at(8).loadingQuantity, 6);
    // Wounds come under wdt in this record. The key wtp, which carries wounds in the enemy record,
    // is the weapon kind here and is checked further down.
    EXPECT_EQ(c.woundTypes, (std::vector<WoundType>{WoundType::HEAD, WoundType::LEG}));
    EXPECT_FLOAT_EQ(c.CharacterOffence, 31.5f);
    EXPECT_EQ(c.characterKillCount, 2);
    EXPECT_EQ(c.lastFightUserNickName, "Wolfram");
    EXPECT_EQ(c.currentFieldType, 7);
    EXPECT_EQ(c.characterHealthStatus, HealthStatus::SLIGHT);
    EXPECT_EQ(c.memoryFieldItem.at(0).item, 401101);
    // Asserted rather than expected, because the reference bound next would be invalid on an empty
    // list.
    ASSERT_EQ(c.skillStatusList.size(), 1u);
    const SkillStatus& s = c.skillStatusList[0];
    EXPECT_EQ(s.skillId, 1001);
    EXPECT_TRUE(s.isActivated);
    EXPECT_EQ(s.stackCount, 2);
    EXPECT_EQ(s.maxStack, 3);
    EXPECT_EQ(s.lastTarget, "Wolfram");
    // The field as sent. The remaining time is worked out from it by remainDuration(), which also
    // needs the battle socket's latency, so the raw value is what a decoding test can compare.
    EXPECT_FLOAT_EQ(s._duration, 10.0f);
    EXPECT_FLOAT_EQ(s.initialCoolTime, 20.0f);
    EXPECT_EQ(c.debuffStatusList.at(0).skillId, 2002);
    // The decoded field only; GetEquipedWeaponType() answers PUNCH for the same value as long as
    // no equipment was sent.
    EXPECT_EQ(c.myWeaponType, ZuE_WEAPON_TYPE::GUN);
    EXPECT_TRUE(c.isSlayer);
    EXPECT_EQ(c.voiceName, "V1");
    EXPECT_EQ(c.assistKillCount, 3);
    ASSERT_EQ(c.muteList.size(), 1u);
    EXPECT_EQ(c.muteList[0].userName, "Noisy");
    EXPECT_TRUE(c.muteList[0].mute);
    EXPECT_EQ(c.perkIdList, (std::vector<std::int32_t>{11, 22, 33}));
    EXPECT_EQ(c.takeSupplyList, (std::vector<std::int32_t>{5, 6}));
}

TEST(FieldCharacterRecordsTest, MissingKeysAndNullsKeepDefaults) {
    // Nulls and absent keys side by side: the bag is null and the equipment absent, the skills are
    // null and the remembered items absent, the health status is null and the area absent. Each
    // pair must end up the same, with empty optionals, empty lists, NONE or 0.
    const auto c = pf::FromJson<FieldCharacter>(R"({"ivn":null,"sbl":null,"cht":null,"wtp":null})");
    EXPECT_FALSE(c.inventory.has_value());
    EXPECT_FALSE(c.equipments.has_value());
    EXPECT_TRUE(c.skillStatusList.empty());
    EXPECT_TRUE(c.memoryFieldItem.empty());
    EXPECT_EQ(c.characterHealthStatus, HealthStatus::NONE);
    EXPECT_EQ(c.myWeaponType, ZuE_WEAPON_TYPE::NONE);
    EXPECT_EQ(c.currentFieldType, 0);
}

TEST(FieldCharacterRecordsTest, StatusRowEffectsAndSmallRecords) {
    // The status row has its own key set: the class is chc here but cls in the character record,
    // and the user number is unm here but unb in the enemy record. A key copied from one decoder
    // to another would silently leave a default.
    const auto row = pf::FromJson<FieldCharacterStatus>(R"({"chc":3,"ast":3002,"l2d":true,"lvl":9,
        "unn":"Ash","unm":123456789012,"rnk":2,"bfw":1,"bft":45.5,"pot":700,"ckc":3,"mkc":8,"ddc":0,
        "asc":1,"tdc":512.5,"tdm":90.0,"off":40.0,"def":22.0,"stp":1300,
        "eqp":{"itc":1,"eqp":{"8":{"itm":101101,"bqt":1}}},"isl":false,"wtnm":1,"tnm":2,"pkl":[4],"rtc":17})");
    EXPECT_EQ(row.characterClass, ZuE_CharacterClass::Zahir);
    // Larger than 32 bits can hold, so a narrower field would fail here.
    EXPECT_EQ(row.userNum, 123456789012);
    EXPECT_EQ(row.weaponType, ZuE_WEAPON_TYPE::BLADE);
    EXPECT_FLOAT_EQ(row.bestFamiliarity, 45.5f);
    ASSERT_TRUE(row.equipments.has_value());
    EXPECT_EQ(row.equipments->equips.at(8).item, 101101);
    // The row also sends wtnm with the value 1; expecting 2 shows that the team is read from tnm.
    EXPECT_EQ(row.teamNumber, 2);
    EXPECT_EQ(row.researcherTitleCode, 17);

    // The outer key is a full word and the inner ones are short. Stack and maximum get different
    // values, 2 and 5, so that swapping stk and stm would be noticed.
    const auto activated =
        pf::FromJson<StatusEffectStatus>(R"({"statusEffect":{"ski":3003,"stk":2,"stm":5,"gdf":7.5,"usd":true}})");
    ASSERT_TRUE(activated.statusEffect.has_value());
    EXPECT_EQ(activated.statusEffect->skillId, 3003);
    EXPECT_EQ(activated.statusEffect->stack, 2);
    EXPECT_EQ(activated.statusEffect->maxStack, 5);
    EXPECT_FLOAT_EQ(activated.statusEffect->duration, 7.5f);
    EXPECT_TRUE(activated.statusEffect->isDuration);
    // A null effect gives an empty optional, not an effect full of defaults.
    EXPECT_FALSE(pf::FromJson<StatusEffectStatus>(R"({"statusEffect":null})").statusEffect.has_value());
    EXPECT_EQ(pf::FromJson<DeactivateStatusEffect>(R"({"skillId":3003})").skillId, 3003);

    const auto condition = pf::FromJson<SkillConditionParam>(R"({"esc":2,"sct":1,"cpr":0.5})");
    EXPECT_EQ(condition.stepCondition, 2);
    EXPECT_EQ(condition.conditionTargetType, 1);
    EXPECT_FLOAT_EQ(condition.conditionParam, 0.5f);

    const auto change = pf::FromJson<ChangedStat>(R"({"stt":1,"val":12.8})");
    // The type is compared as a plain number, so a value outside the known kinds can still be
    // held; ChangedStat::log() then gives it an empty text.
    EXPECT_EQ(change.statType, 1);
    EXPECT_FLOAT_EQ(change.value, 12.8f);

    // This record uses full field names throughout, unlike the ones above. The single item is 0
    // while the list is filled, the combination for which the action log falls back to the list.
    const auto specialty = pf::FromJson<SpecialtyEffects>(R"({"skillId":5001,"enemyNickname":"Ash","damage":33.7,
        "fieldType":4,"percent":20,"itemCode":0,"itemCodeList":[101101,205101],"stackCount":2,"monsterClass":3,
        "subDamage":1.5,"enableEffect":true,"activateCount":1,"duration":2.0,"skipLog":false,"extension":true,
        "extensionParam":9})");
    EXPECT_EQ(specialty.skillId, 5001);
    EXPECT_EQ(specialty.itemCodeList.size(), 2u);
    EXPECT_TRUE(specialty.extension);
    EXPECT_EQ(specialty.extensionParam, 9);
}

} // namespace
