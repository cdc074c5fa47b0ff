// The fight records: exchanges decoded from the battle server's short keys,
// their battle-log lines against the text database (the Korean source
// sentences as keys, with the particle fix-up), side details, skills, wounds
// and the death messages.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/model/FightRecords.h"
#include "platform/lib/Json.h"
#include "tests/data/BattleRecordsFixture.h"

namespace {

using namespace Duskwarden::Model;
using Reason = DeadReasonResult::Type;
using Msg = DeadReasonResult::MsgType;

// Fixture for the record tests. The names, skills and items the tests refer to by number, such as
// 7 for 곰 or 3001 for 급소 찌르기, are not defined here, so an expected line changes when the data set
// up by the base fixture changes. The local player is kMe, and the literal 민준 in the JSON and in
// the expected lines has to stay equal to it, or the "my side" rules stop matching.
class FightRecordsTest : public dw::test::BattleRecordsFixture {
protected:
    // The base set-up runs first, so the sentences below are added on top of whatever it prepares.
    void SetUp() override {
        BattleRecordsFixture::SetUp();
        // The log's sentences as the text database holds them: the Korean
        // source sentence is its own key and text here, so the particle
        // fix-up shows.
        for (const char* key : {"{0}(을)를 [FCF967]공격![-]", "{0}(을)를 [EE82EE]{1}[-] [FCF967]공격![-]",
                                "{0}에게 [FF4500]발동![-]", "{0}의 [FF4500]공격![-]",
                                "{0}의 [EE82EE]{1}[-] [FF4500]공격![-]", "{0}의 [FF4500]발동![-]",
                                "{0}의 {1} [FF4500]발동![-]", "[FF4500]치명적 피해[-] [{1}]{0}[-]", "피해 [{1}]{0}[-]",
                                ", [FFFFFF]스태미너[-] [{1}]{0}[-]"})
            LocalizationDB::localData.Set(key, key);
        // These three get a text that differs from their key, so an expected "Miss" or "Guard"
        // proves that the line went through the text database and did not just print the key.
        SetTexts({{"빗나감", "Miss"}, {"회피", "Evaded"}, {"가드", "Guard"}});
    }

    // Builds one side of an exchange with everything but name and monster class left at its
    // default. A player has a name and class 0; an animal has an empty name and a class, and its
    // shown name is then looked up from the class. It returns by value, so a test can add skills
    // or effects to its own copy.
    static FightUnitInfo Side(const std::string& name, int monsterClass = 0) {
        FightUnitInfo side;
        side.nickname = name;
        side.monsterClass = monsterClass;
        return side;
    }
};

TEST_F(FightRecordsTest, AnExchangeDecodesFromItsShortKeys) {
    // Three shapes of record in one list: a full one, one whose attacker is null, and one with no
    // keys at all. The unknown key "extra" must be skipped without upsetting the fields around it.
    const auto list = pf::FromJson<std::vector<FightInfo>>(R"([
        {"aif":{"nn":"민준","cst":10102,"mon":0,"csl":[{"stt":3,"val":4.5}],"hsl":[3001,5020],"fae":[4,2],
                "itm":101101,"wpt":1,"cht":2,"drr":null,"extra":[1,2]},
         "dif":{"nn":"","mon":7,"cht":5,"drr":{"drt":11,"kwi":0,"knn":"민준","klm":0,"dsi":3001}},
         "fat":2,"frt":1,"tdm":27.9,"tsdm":3.0,"hs":true},
        {"aif":null,"fat":1},
        {}])");
    // Asserted, not just expected, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(list.size(), 3u);
    const FightInfo& kill = list[0];
    ASSERT_TRUE(kill.attackerInfo && kill.defenderInfo);
    EXPECT_EQ(kill.attackerInfo->charSkinType, 10102);
    EXPECT_EQ(kill.attackerInfo->changedStatList.at(0).statType, 3);
    EXPECT_EQ(kill.attackerInfo->hitSkillList, (std::vector<int>{3001, 5020}));
    // Effects keep the order in which they were sent: "fae":[4,2] gives CRITICAL first, then
    // HALF_BROKEN.
    EXPECT_EQ(kill.attackerInfo->fightAddtionalEffectList,
              (std::vector<FightAddtionalEffect>{FightAddtionalEffect::CRITICAL, FightAddtionalEffect::HALF_BROKEN}));
    EXPECT_EQ(kill.attackerInfo->weaponType, ZuE_WEAPON_TYPE::BLADE);
    EXPECT_EQ(kill.attackerInfo->healthStatus, HealthStatus::SCRATCHED);
    // A null "drr" leaves no death result, while the defender's object creates one. Callers
    // therefore test the pointer to know whether that side carries a cause of death.
    EXPECT_FALSE(kill.attackerInfo->deadReasonResult);
    ASSERT_TRUE(kill.defenderInfo->deadReasonResult);
    EXPECT_EQ(kill.defenderInfo->deadReasonResult->type, Reason::Monster);
    EXPECT_EQ(kill.defenderInfo->deadReasonResult->skillId, 3001);
    // The defender's "nn" is empty and its "mon" is 7, so the name comes from the monster data and
    // not from the record.
    EXPECT_EQ(kill.defenderInfo->GetName(), "곰");
    EXPECT_TRUE(kill.IsDead());
    EXPECT_TRUE(kill.useCombatSkill());
    EXPECT_TRUE(kill.IsMyAttack());
    EXPECT_FALSE(kill.IsMyDefence());
    // Both answers rest on the attacker's "fae" list, since the defender in this record has no
    // effects.
    EXPECT_TRUE(kill.isCritical());
    EXPECT_TRUE(kill.weaponAlmostBroken());
    EXPECT_FLOAT_EQ(kill.totalStaminaDamage, 3.0f);

    // A null side is none: its rules log it and answer false, PUNCH or empty.
    const FightInfo& headless = list[1];
    EXPECT_FALSE(headless.attackerInfo);
    ASSERT_TRUE(headless.defenderInfo); // a missing key keeps the empty side
    // Empties the log so that the first error read further down is sure to come from the calls on
    // this headless record.
    log.Clear();
    EXPECT_FALSE(headless.IsMyAttack());
    EXPECT_FALSE(headless.IsMyAttack(kMe));
    EXPECT_EQ(headless.getAttakerWeaponType(), ZuE_WEAPON_TYPE::PUNCH);
    EXPECT_EQ(headless.GetColorAttackName(), "");
    EXPECT_EQ(headless.GetAttackerSkin(), nullptr);
    EXPECT_EQ(headless.attackWaeponName(), "");
    EXPECT_FALSE(headless.isCritical());
    EXPECT_EQ(headless.CombatSkillCode(), 0);
    // The first entry belongs to the IsMyAttack call right after the clear. Using at() makes an
    // empty log fail with an exception instead of reading out of bounds.
    EXPECT_EQ(log.Errors().at(0), "FightInfo:: Error!! attackerInfo is null!");

    // Unlike the headless record, this one has both sides, only empty ones. The PUNCH below is
    // thus the reading of a default weapon type, not the answer for a null attacker.
    const FightInfo& empty = list[2];
    EXPECT_EQ(empty.fightAttackType, FightAttackType::None);
    EXPECT_EQ(empty.fightResultType, FightResultType::NONE);
    EXPECT_FALSE(empty.hitSuccess);
    EXPECT_EQ(empty.getAttakerWeaponType(), ZuE_WEAPON_TYPE::PUNCH); // NONE reads as a fist
    EXPECT_EQ(empty.GetActionLog(), "");
}

TEST_F(FightRecordsTest, LogLinesOfEachAttackKindAndResult) {
    const FightUnitInfo me = Side(kMe);
    const FightUnitInfo enemy = Side("철수");
    // No nickname and class 7 make this side an animal. Its name is shown in FFFFFF, where players
    // get FEE3AC.
    FightUnitInfo bear = Side("", 7);
    FightUnitInfo critical = Side(kMe);
    critical.fightAddtionalEffectList = {FightAddtionalEffect::CRITICAL};
    FightUnitInfo combat = Side(kMe);
    // 3001 is a combat skill and 5020 a cast. Each appears in its line only when the attack kind
    // fits, so the pairing with Combat and Skill in the table matters.
    combat.hitSkillList = {3001};
    FightUnitInfo enemyCast = Side("철수");
    enemyCast.hitSkillList = {5020};
    FightUnitInfo trapper = Side("철수");
    // The attack weapon supplies the trap's name, 덫, which fills {1} in the 발동 sentence.
    trapper.attackWeapon = 301201;

    // The arguments are attacker, defender, kind, result, damage, stamina damage and hit success.
    // Who is local picks the sentence: my attack names the target with (을)를 and colours numbers
    // FCF967, an enemy's names the attacker with 의 and uses FF4500. The particle follows the last
    // syllable of the name even across the closing tag: 철수 takes 를, 곰 takes 을. Damage is cut, not
    // rounded, so 27.9 shows as 27. With hit success false, 3.7 becomes "Guard 3" in place of the
    // 피해 part.
    const struct {
        const char* what;
        FightInfo fight;
        const char* line;
    } cases[] = {
        {"my normal kill, truncated damage", FightInfo(me, enemy, FightAttackType::Normal, FightResultType::DEAD, 27.9f, 0, true),
         "[FEE3AC]철수[-]를 [FCF967]공격![-] (피해 [FCF967]27[-])"},
        {"particle after a final consonant", FightInfo(enemy, me, FightAttackType::Normal, FightResultType::DAMAGED, 5, 0, true),
         "[FEE3AC]철수[-]의 [FF4500]공격![-] (피해 [FF4500]5[-])"},
        {"a wild animal's blow", FightInfo(bear, me, FightAttackType::Normal, FightResultType::DAMAGED, 12.5f, 0, true),
         "[FFFFFF]곰[-]의 [FF4500]공격![-] (피해 [FF4500]12[-])"},
        {"critical with stamina", FightInfo(critical, bear, FightAttackType::Normal, FightResultType::DAMAGED, 40, 7.9f, true),
         "[FFFFFF]곰[-]을 [FCF967]공격![-] ([FF4500]치명적 피해[-] [FCF967]40[-], [FFFFFF]스태미너[-] [FCF967]7[-])"},
        {"no stamina part at 0", FightInfo(me, enemy, FightAttackType::Normal, FightResultType::DAMAGED, 1, 0, true),
         "[FEE3AC]철수[-]를 [FCF967]공격![-] (피해 [FCF967]1[-])"},
        {"a guarded blow", FightInfo(enemy, me, FightAttackType::Normal, FightResultType::DAMAGED, 3.7f, 0, false),
         "[FEE3AC]철수[-]의 [FF4500]공격![-] (Guard[FF4500] 3[-])"},
        {"my combat skill", FightInfo(combat, enemy, FightAttackType::Combat, FightResultType::DAMAGED, 9, 0, true),
         "[FEE3AC]철수[-]를 [EE82EE]급소 찌르기[-] [FCF967]공격![-] (피해 [FCF967]9[-])\n(민준: [EE82EE]급소 찌르기[-])"},
        {"an enemy's cast", FightInfo(enemyCast, me, FightAttackType::Skill, FightResultType::DAMAGED, 2, 0, true),
         "[FEE3AC]철수[-]의 [FF4500]발동![-] (피해 [FF4500]2[-])\n(철수: [E0FFFF]흡혈[-])"},
        {"an enemy's trap", FightInfo(trapper, me, FightAttackType::Trap, FightResultType::DAMAGED, 15, 0, true),
         "[FEE3AC]철수[-]의 [C4C4C4]덫[-] [FF4500]발동![-] (피해 [FF4500]15[-])"},
        {"missed", FightInfo(me, enemy, FightAttackType::Normal, FightResultType::NOT_ATTACKED, 0, 0, true),
         "[FEE3AC]철수[-]를 [FCF967]공격![-] (Miss)"},
        {"evaded", FightInfo(enemy, me, FightAttackType::Normal, FightResultType::NOT_DAMAGED, 0, 0, true),
         "[FEE3AC]철수[-]의 [FF4500]공격![-] (Evaded)"},
        {"no result", FightInfo(me, enemy, FightAttackType::Normal, FightResultType::NONE, 4, 0, true),
         "[FEE3AC]철수[-]를 [FCF967]공격![-] (??\?)"},
        {"my own trap has no line", FightInfo(me, enemy, FightAttackType::Trap, FightResultType::DAMAGED, 4, 0, true), ""},
        {"no attack kind", FightInfo(enemy, me, FightAttackType::None, FightResultType::DAMAGED, 4, 0, true), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fight.GetActionLog(), c.line) << c.what;
}

TEST_F(FightRecordsTest, ANicknameWithMarkupShowsAsWrittenInTheLine) {
    // A player can pick a name that looks like a colour tag. The cast skill is needed as well:
    // without any detail to list, the second line that repeats the name would not be written.
    FightUnitInfo faker = Side("[C9C9C9]x");
    faker.hitSkillList = {5020};
    const FightInfo fight(faker, Side(kMe), FightAttackType::Skill, FightResultType::DAMAGED, 2, 0, true);
    const std::string line = fight.GetActionLog();
    // Only the opening bracket is escaped, as "[[]", which is enough to stop the tag from being
    // read. The FEE3AC tags around the name are added by ColorName itself and stay live.
    EXPECT_EQ(faker.ColorName(), "[FEE3AC][[]C9C9C9]x[-]");
    // Two checks on purpose: the raw form being absent would also hold if the detail line were
    // gone altogether, so the next one requires the escaped form to be present.
    EXPECT_EQ(line.find("([C9C9C9]x:"), std::string::npos) << line;
    EXPECT_NE(line.find("([[]C9C9C9]x:"), std::string::npos) << line;
}

TEST_F(FightRecordsTest, MyCastNamesTheSkillInItsHolderColour) {
    FightUnitInfo me = Side(kMe);
    me.hitSkillList = {5020};
    // The local player is the caster here, so the sentence names the target with 에게, whereas an
    // enemy's cast names the caster with 의.
    const FightInfo cast(me, Side("철수"), FightAttackType::Skill, FightResultType::DAMAGED, 8, 0, true);
    // The skill name is passed to this sentence too, but the text has no {1}, so it does not show.
    EXPECT_EQ(cast.GetAttackType(), "[FEE3AC]철수[-]에게 [FF4500]발동![-]");
    EXPECT_EQ(cast.GetColorCastSkillName(), "[E0FFFF]흡혈[-]");
    EXPECT_EQ(cast.CastSkillName(), "흡혈");
    // The key's {1} is the cast skill: a text that shows it gets it.
    LocalizationDB::localData.Set("{0}에게 [FF4500]발동![-]", "{1} → {0}");
    // The changed text takes effect on the same fight object, so the sentence is looked up at each
    // call and not stored when the record is built.
    EXPECT_EQ(cast.GetAttackType(), "[E0FFFF]흡혈[-] → [FEE3AC]철수[-]");
}

TEST_F(FightRecordsTest, CombatAndCastSkillsAreTheLastFittingHitSkill) {
    FightUnitInfo attacker = Side(kMe);
    // A combat skill, a field skill, a cast and a code with no data, in that order. The search
    // takes the last one that fits the attack kind, so for Combat it passes over 9999 and 5020 and
    // stops at 2013, not at 3001.
    attacker.hitSkillList = {3001, 2013, 5020, 9999};
    FightInfo fight(attacker, Side("철수"), FightAttackType::Combat, FightResultType::DAMAGED, 1, 0, true);
    EXPECT_EQ(fight.CombatSkillCode(), 2013); // a field skill counts too; 5020 and the unknown 9999 do not
    EXPECT_EQ(fight.CastSkillCode(), 0);      // not a Skill attack
    EXPECT_EQ(fight.CombatSkillData()->id, 2013);
    EXPECT_EQ(fight.GetColorCombatSkillName(), "[EE82EE]무인 로봇[-]");
    // This looks at the hit skill list itself, where 2013 is 무인 로봇, and does not depend on the
    // attack kind.
    EXPECT_TRUE(fight.attackerInfo->isMANLESS_ROBOT());
    // 5020 gives the Cast answer. None of the four codes is of the Both kind, so the next question
    // is answered with false.
    EXPECT_TRUE(fight.attackerInfo->IsContainExceptionSkill(SkillLogNotiType::Cast));
    EXPECT_FALSE(fight.attackerInfo->IsContainExceptionSkill(SkillLogNotiType::Both));

    // Changing only the kind on the same record swaps the two accessors: the combat code falls to
    // 0 and the cast code becomes 5020. At most one of them answers for a given kind.
    fight.fightAttackType = FightAttackType::Skill;
    EXPECT_EQ(fight.CombatSkillCode(), 0);
    EXPECT_EQ(fight.CastSkillCode(), 5020);
    fight.attackerInfo->hitSkillList = {5020, 13531}; // the attack order is a cast without a row
    EXPECT_EQ(fight.CastSkillCode(), 13531);
    // A code other than 0 does not promise a data row: 13531 is returned as the cast code, yet the
    // data pointer is null and the name empty. Code using CastSkillData has to check the pointer.
    EXPECT_EQ(fight.CastSkillData(), nullptr);
    EXPECT_EQ(fight.GetColorCastSkillName(), "");
    // A Skill attack whose list holds only a combat skill has no cast: code 0, no data and an
    // empty name.
    fight.attackerInfo->hitSkillList = {3001};
    EXPECT_EQ(fight.CastSkillCode(), 0);
    EXPECT_EQ(fight.CastSkillData(), nullptr);
    EXPECT_EQ(fight.CastSkillName(), "");
}

TEST_F(FightRecordsTest, DetailsOfEachSide) {
    SetTexts({{"actionlog/myattack/added_weapon_runout", "weapon worn"},
              {"Concept/Status_Name/300050", "arm wound"},
              {"무기 파괴 위험", "weapon at risk"},
              {"공격력", "ATK"}});
    FightUnitInfo me = Side(kMe);
    me.hitSkillList = {5020, 5032, 5047, 5050}; // a cast, a defence seen by its holder, a both, an empty name
    // CRITICAL sits between two effects that do have a text, which shows that an effect without
    // one is left out and brings no stray comma.
    me.fightAddtionalEffectList = {FightAddtionalEffect::EXAUST_WEAPON, FightAddtionalEffect::CRITICAL,
                                   FightAddtionalEffect::HALF_BROKEN};
    me.changedStatList = {{3, 4.9f}, {1, 12.8f}}; // attack up; health damage has no stat name
    FightUnitInfo enemy = Side("철수");
    // 5032 is the skill seen only by its holder, 5047 fits both attack and defence, and 6004 is a
    // defence skill shown for anyone.
    enemy.hitSkillList = {5032, 5047, 6004};
    enemy.fightAddtionalEffectList = {FightAddtionalEffect::EXAUST_WEAPON, FightAddtionalEffect::WOUND_ARM};

    // The attack list takes the cast and the skill that fits both. The defence skill 5032 is
    // skipped, and so is 5050, because a skill with an empty name would leave a bare separator.
    EXPECT_EQ(me.GetAddSkillsLog(), "[E0FFFF]흡혈[-], [E0FFFF]수호자[-]");
    std::string handed;
    // Effects come first in their list order, then the changed stats with the value cut to a whole
    // number and a sign: 4.9 becomes +4. Stat 1 has no name and is dropped with its 12.8. The
    // optional callback is given the same text that is returned.
    EXPECT_EQ(me.GetAddActionLog([&](const std::string& text) { handed = text; }),
              "weapon worn, weapon at risk, ATK [FCF967]+4[-]");
    EXPECT_EQ(handed, "weapon worn, weapon at risk, ATK [FCF967]+4[-]");
    // Only its wounds show of an enemy's side effects.
    EXPECT_EQ(enemy.GetAddActionLog(), "arm wound");
    // A DefenceOnlyMe skill is listed only in the local player's own record.
    EXPECT_EQ(enemy.GetAddDefenceSkillLog(), "[E0FFFF]수호자[-], [EE82EE]반격[-]");
    // The holder is now the local player, so 5032 is listed as 방탄. The cast 5020 is absent, as it
    // is no defence skill.
    EXPECT_EQ(me.GetAddDefenceSkillLog(), "[E0FFFF]방탄[-], [E0FFFF]수호자[-]");

    const FightInfo fight(me, enemy, FightAttackType::Normal, FightResultType::DAMAGED, 30, 0, true);
    // The attacker's line uses its attack skills and the defender's its defence skills, each
    // followed by that side's effects. Every line begins with its own line break, so the result
    // can be appended straight to the main sentence.
    EXPECT_EQ(fight.GetTotalAddActionLog(),
              "\n(민준: [E0FFFF]흡혈[-], [E0FFFF]수호자[-], weapon worn, weapon at risk, ATK [FCF967]+4[-])"
              "\n(철수: [E0FFFF]수호자[-], [EE82EE]반격[-], arm wound)");
    const FightInfo plain(Side(kMe), Side("철수"), FightAttackType::Normal, FightResultType::DAMAGED, 30, 0, true);
    // A side with nothing to tell gets no line at all, not an empty pair of parentheses.
    EXPECT_EQ(plain.GetTotalAddActionLog(), "");
}

TEST_F(FightRecordsTest, WoundsAndWeaponStateAreThoseOfTheLocalPlayersSide) {
    FightUnitInfo attacker = Side("철수");
    attacker.fightAddtionalEffectList = {FightAddtionalEffect::WOUND_LEG, FightAddtionalEffect::COMPLETE_BROKEN};
    FightUnitInfo defender = Side(kMe);
    // GUARD_ATTACK stands between two wounds to show that the wound list filters out other effects
    // and keeps the order of the rest.
    defender.fightAddtionalEffectList = {FightAddtionalEffect::WOUND_HEAD, FightAddtionalEffect::GUARD_ATTACK,
                                         FightAddtionalEffect::WOUND_CHEST};
    const FightInfo hit(attacker, defender, FightAttackType::Normal, FightResultType::DAMAGED, 5, 0, true);
    EXPECT_EQ(hit.woundList(), (std::vector<WoundType>{WoundType::HEAD, WoundType::CHEST}));
    EXPECT_TRUE(hit.HasWound());
    EXPECT_FALSE(hit.weaponDestroyed()); // the attacker's weapon broke, not mine

    // Neither side is the local player, so the questions put to the exchange answer "none",
    // although the attacker still has a leg wound and a broken weapon. The same question put to
    // the side itself answers true: only the exchange applies the local player's view.
    const FightInfo others(attacker, Side("영희"), FightAttackType::Normal, FightResultType::DAMAGED, 5, 0, true);
    EXPECT_TRUE(others.woundList().empty());
    EXPECT_FALSE(others.HasWound());
    EXPECT_FALSE(others.weaponDestroyed());
    EXPECT_TRUE(others.attackerInfo->weaponDestroyed());

    LeaveBattle(); // without a battle nobody is the local player, not even an empty name
    const FightInfo blank(Side(""), Side(""), FightAttackType::Normal, FightResultType::DAMAGED, 5, 0, true);
    // Both names are empty here, so a plain comparison with an empty local name would wrongly
    // match. Passing a name explicitly, as in the next check, does compare it as it is, and ""
    // equals "".
    EXPECT_FALSE(blank.IsMyAttack());
    EXPECT_TRUE(blank.IsMyAttack(""));
}

TEST_F(FightRecordsTest, AdditionalEffectTable) {
    // The text for COMPLETE_BROKEN is left out deliberately. The tag then falls back to its own
    // Korean sentence, while a log text that is not found gives an empty string, so the two
    // lookups must not be swapped.
    SetTexts({{"무기파괴 위험!", "Weapon at risk!"}, {"부상 당했다", "Wounded"}, {"actionlog/myattack/added_weapon_weak", "dull"}});
    using E = FightAddtionalEffect;
    const struct {
        E effect;
        const char* log;
        bool tag;
        const char* tagText;
        WoundType wound;
    } cases[] = {
        {E::UNSHAPENED, "dull", false, "", WoundType::NONE},
        {E::HALF_BROKEN, "", true, "Weapon at risk!", WoundType::NONE}, // its log text is missing: empty
        {E::COMPLETE_BROKEN, "", true, "무기가 파괴되었다.", WoundType::NONE},
        {E::CRITICAL, "", false, "", WoundType::NONE},
        {E::WOUND_HEAD, "", true, "Wounded", WoundType::HEAD},
        {E::WOUND_ARM, "", true, "Wounded", WoundType::ARM},
        {E::WOUND_CHEST, "", true, "Wounded", WoundType::CHEST},
        {E::WOUND_LEG, "", true, "Wounded", WoundType::LEG},
        {E::GUARD_ATTACK, "", false, "", WoundType::NONE},
    };
    for (const auto& c : cases) {
        // The checks below carry no label, so the trace adds the effect's number to any failure.
        SCOPED_TRACE(static_cast<int>(c.effect));
        EXPECT_EQ(FightAddtionalEffectExtension::GetAddActionLog(c.effect), c.log);
        EXPECT_EQ(FightAddtionalEffectExtension::IsViewSimpleTag(c.effect), c.tag);
        EXPECT_EQ(FightAddtionalEffectExtension::SimpleTagText(c.effect), c.tagText);
        EXPECT_EQ(FightAddtionalEffectExtension::GetWoundType(c.effect), c.wound);
        // In this table an effect is kept to the player's own log exactly when it is no wound.
        // That is why an enemy's details above show "arm wound" but not its worn weapon.
        EXPECT_EQ(FightAddtionalEffectExtension::OnlyMyLogView(c.effect), c.wound == WoundType::NONE);
    }
    // Normal and Combat count as blows, a cast and a trap do not.
    EXPECT_TRUE(FightAttackTypeExtension::IsBattle(FightAttackType::Normal));
    EXPECT_TRUE(FightAttackTypeExtension::IsBattle(FightAttackType::Combat));
    EXPECT_FALSE(FightAttackTypeExtension::IsBattle(FightAttackType::Skill));
    EXPECT_FALSE(FightAttackTypeExtension::IsBattle(FightAttackType::Trap));
}

TEST_F(FightRecordsTest, DeathMessages) {
    // The key is made of the message kind, the cause in lower case and, if such a text exists, a
    // suffix with the monster class or skill number. Class 6 finds monster_6; class 7 has no text
    // of its own and uses the plain monster one. In the sentences {0} is the dead player, {1} the
    // killer, {2} the weapon and {3} the skill.
    SetTexts({
        {"dead_reason/gameover/monster", "{1}에게 당했다"},
        {"dead_reason/gameover/monster_6", "{1}의 주먹에 {0}(이)가 쓰러졌다"},
        {"dead_reason/enemy_dead/damage", "{1}(이)가 {2}(으)로 {0}(을)를 쓰러뜨렸다"},
        {"dead_reason/player_dead/skilldamage", "{0}, {1}의 {3}"},
        {"dead_reason/player_dead/skilldamage_3001", "{0}(은)는 {1}의 {3}에 쓰러졌다"},
        {"dead_reason/gameover/team_lose", "{0}의 팀 패배"},
        {"dead_reason/gameover/burnout", "탈진 {5}"}, // a malformed text: shown unformatted
        {"누군가", "누군가"},
        {"주먹", "주먹"},
        {"알 수 없는 스킬", "알 수 없는 스킬"},
    });
    // Decoding from JSON leaves every key not given at its default, so a case can describe "no
    // killer name" or "no weapon" by omission.
    const auto reason = [](const char* json) { return pf::FromJson<DeadReasonResult>(json); };
    // PlayerDied shows the local player's name and ignores the one passed in: 영희 is given, 민준 is
    // shown. Without a killer name the text says 누군가, and weapon 0 becomes 주먹. The particle
    // depends on the last sound: 주먹 takes 으로, but 식칼 ends in ㄹ and takes 로. A weapon number
    // without data leaves {2} empty, so only the particle remains. Names are escaped before they
    // are put in, as in the battle lines.
    const struct {
        const char* what;
        DeadReasonResult result;
        Msg msg;
        const char* dead;
        const char* text;
    } cases[] = {
        {"a wild animal's own text", reason(R"({"drt":11,"klm":6})"), Msg::GameOverMessage, "영희",
         "고릴라의 주먹에 영희가 쓰러졌다"},
        {"falls back to the plain cause", reason(R"({"drt":11,"klm":7})"), Msg::GameOverMessage, "영희", "곰에게 당했다"},
        {"killer and weapon", reason(R"({"drt":3,"kwi":101101,"knn":"철수"})"), Msg::EnemyDied, "영희",
         "철수가 식칼로 영희를 쓰러뜨렸다"},
        {"someone with bare hands", reason(R"({"drt":3})"), Msg::EnemyDied, "영희", "누군가가 주먹으로 영희를 쓰러뜨렸다"},
        {"a weapon without a row", reason(R"({"drt":3,"kwi":999999,"knn":"철수"})"), Msg::EnemyDied, "영희",
         "철수가 로 영희를 쓰러뜨렸다"},
        {"the dead player is the local one", reason(R"({"drt":10,"knn":"철수","dsi":3001})"), Msg::PlayerDied, "영희",
         "민준은 철수의 급소 찌르기에 쓰러졌다"},
        {"an unknown skill", reason(R"({"drt":10,"knn":"철수","dsi":7777})"), Msg::PlayerDied, "", "민준, 철수의 알 수 없는 스킬"},
        {"lower-case cause name", reason(R"({"drt":12})"), Msg::GameOverMessage, "영희", "영희의 팀 패배"},
        {"no text", reason(R"({"drt":2})"), Msg::GameOverMessage, "영희", ""},
        {"malformed text", reason(R"({"drt":1})"), Msg::GameOverMessage, "영희", "탈진 {5}"},
        {"players' names bring no markup", reason(R"({"drt":3,"kwi":101101,"knn":"[FF0000]철수"})"), Msg::EnemyDied,
         "[-]영희", "[[]FF0000]철수가 식칼로 [[]-]영희를 쓰러뜨렸다"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result.GetDeadReasonString(c.msg, c.dead), c.text) << c.what;
}

TEST_F(FightRecordsTest, DeathReasonKindsAndDefaults) {
    // Null values and an unknown key are treated like absent keys: each field keeps its default
    // and decoding goes on.
    const DeadReasonResult empty = pf::FromJson<DeadReasonResult>(R"({"drt":null,"kwi":null,"other":"x"})");
    EXPECT_EQ(empty.type, Reason::Unknown);
    EXPECT_EQ(empty.item, 0);
    EXPECT_EQ(empty.killerNickName, "");
    EXPECT_EQ(DeadReasonResult(Reason::GiveUp, "철수").killerNickName, "철수");

    // A death counts as "alone" when no other party caused it. In this table only such causes have
    // an observer entry, and Unknown is the one that is alone and still has none, so an empty
    // observer string does not mean that there was a killer.
    const struct {
        Reason type;
        bool alone;
        const char* observer;
    } cases[] = {
        {Reason::Unknown, true, ""},
        {Reason::BurnOut, true, "observer_log_002"},
        {Reason::Trap, true, "observer_log_015"},
        {Reason::Damage, false, ""},
        {Reason::RestrictedField, true, "observer_log_004"},
        {Reason::Wound, true, "observer_log_016"},
        {Reason::HackingFailed, true, "observer_log_017"},
        {Reason::NoAction, true, "observer_log_018"},
        {Reason::GiveUp, true, "observer_log_003"},
        {Reason::SystemShutdown, false, ""},
        {Reason::SkillDamage, false, ""},
        {Reason::Monster, false, ""},
        {Reason::Team_Lose, false, ""},
        {Reason::Hacking, false, ""},
        {Reason::Observer, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(DeadReasonResult(c.type).IsDeadAlone(), c.alone);
        EXPECT_EQ(DeadReasonResult::GetDeadReasonObserver(c.type), c.observer);
    }
}

TEST_F(FightRecordsTest, DeathNoticeDecodes) {
    // The notice has a result of its own, and each entry in the list may bring another one under
    // the shorter key "drr". The first entry also repeats the monster class outside its result.
    const auto notice = pf::FromJson<DeathInfoClass>(R"({"leftUserCount":7,
        "deadReasonResult":{"drt":3,"knn":"철수","kwi":101101},
        "deathInformations":[{"drr":{"drt":11,"klm":7},"nnm":"영희","knn":"","klm":7,"cst":10201},{"nnm":"민준"}]})");
    EXPECT_EQ(notice.leftUserCount, 7);
    ASSERT_TRUE(notice.deadReasonResult);
    EXPECT_EQ(notice.deadReasonResult->item, 101101);
    // The size is asserted before the entries are indexed.
    ASSERT_EQ(notice.deathInformations.size(), 2u);
    EXPECT_EQ(notice.deathInformations[0].monsterClass, 7);
    EXPECT_EQ(notice.deathInformations[0].characterSkinType, 10201);
    EXPECT_EQ(notice.deathInformations[0].deadReasonResult->type, Reason::Monster);
    // A side left out of an exchange becomes an empty side, but a death result left out of an
    // entry stays absent, so it has to be tested before use.
    EXPECT_FALSE(notice.deathInformations[1].deadReasonResult);
}

TEST_F(FightRecordsTest, DamageBeyondIntegersStaysInRange) {
    // 1e20 does not fit an int, and converting such a float directly is undefined behaviour, so
    // the value is limited first and shows as 2147483647. Hit success is false to get the short
    // Guard form.
    const FightInfo huge(Side(kMe), Side("철수"), FightAttackType::Normal, FightResultType::DAMAGED, 1e20f, 0, false);
    EXPECT_EQ(huge.GetDamage(), "Guard[FCF967] 2147483647[-]");
    const FightInfo nan(Side(kMe), Side("철수"), FightAttackType::Normal, FightResultType::DAMAGED,
                        std::numeric_limits<float>::quiet_NaN(), 0, false);
    // NaN compares false with everything, so limits alone would not catch it; it has to come out
    // as 0.
    EXPECT_EQ(nan.GetDamage(), "Guard[FCF967] 0[-]");
    const FightInfo negative(Side(kMe), Side("철수"), FightAttackType::Normal, FightResultType::DAMAGED, -2.9f, 0, false);
    // Cutting goes toward zero: -2.9 gives -2, not -3 as rounding down would.
    EXPECT_EQ(negative.GetDamage(), "Guard[FCF967] -2[-]");
}

TEST_F(FightRecordsTest, TheFightNotificationPicksTheLocalPlayersExchanges) {
    // The list is arranged so that picking the wrong entry shows in the damage: the enemy's cast
    // does 4, the enemy's blow 6, my trap 1 and my combat blow 9. In both directions the entry
    // that is no blow comes first, so simply taking the first exchange of a side would fail.
    const auto notice = pf::FromJson<DamagedByUserAttack>(R"({"enemyNickname":"철수",
        "equipments":{"itc":1,"eqp":{"8":{"fin":"w","itm":101101,"bqt":1}}},
        "characterAbility":{"hea":40,"tmh":100},"enemyInformation":{"unn":"철수","lef":3},
        "fightInfoList":[
            {"aif":{"nn":"철수"},"dif":{"nn":"민준"},"fat":3,"frt":2,"tdm":4,"hs":true},
            {"aif":{"nn":"철수"},"dif":{"nn":"민준"},"fat":1,"frt":2,"tdm":6,"hs":true},
            {"aif":{"nn":"민준"},"dif":{"nn":"철수"},"fat":4,"frt":2,"tdm":1,"hs":true},
            {"aif":{"nn":"민준"},"dif":{"nn":"철수"},"fat":2,"frt":2,"tdm":9,"hs":true}],
        "items":[{"fin":"i","itm":301201,"bqt":2}],"beginEnemyWeapon":101101,"characterOffence":31.5,
        "characterDefence":12,"exhaust":true,"exhaustDamage":3.5,"targetName":"민준","hitSuccess":true})");
    EXPECT_EQ(notice.equipments->GetEquipItem(ItemType::WEAPON)->item, 101101);
    EXPECT_FLOAT_EQ(notice.characterAbility->health, 40);
    EXPECT_EQ(notice.enemyInformation->lastEncounteredFieldType, 3);
    EXPECT_EQ(notice.items.at(0).quantity, 2);
    EXPECT_TRUE(notice.exhaust);
    // Asserted because the next line dereferences the pointer; the three lookups give null when no
    // exchange fits.
    ASSERT_NE(notice.enemyCast(), nullptr);
    EXPECT_FLOAT_EQ(notice.enemyCast()->totalDamage, 4);
    ASSERT_NE(notice.enemyFightResult(), nullptr);
    EXPECT_FLOAT_EQ(notice.enemyFightResult()->totalDamage, 6); // the cast before it is no blow
    ASSERT_NE(notice.myFightResult(), nullptr);
    EXPECT_FLOAT_EQ(notice.myFightResult()->totalDamage, 9); // a trap is no blow either
    EXPECT_EQ(notice.GetEnemyWeaponItem(), 101101);
    EXPECT_EQ(notice.GetEnemyWeaponItemName(), "식칼");

    // A null list reads as an empty one and a null weapon as 0, so the lookups return null
    // pointers and the weapon name falls back to the bare fist.
    const auto bare = pf::FromJson<DamagedByUserAttack>(R"({"fightInfoList":null,"beginEnemyWeapon":null})");
    EXPECT_EQ(bare.myFightResult(), nullptr);
    EXPECT_EQ(bare.enemyFightResult(), nullptr);
    EXPECT_EQ(bare.enemyCast(), nullptr);
    EXPECT_EQ(bare.GetEnemyWeaponItem(), 0);
    EXPECT_EQ(bare.GetEnemyWeaponItemName(), "주먹"); // shown as it is
    // Objects that are not sent stay absent here, so equipment and enemy information need a check
    // before they are used.
    EXPECT_FALSE(bare.equipments);
    EXPECT_FALSE(bare.enemyInformation);
}

} // namespace
