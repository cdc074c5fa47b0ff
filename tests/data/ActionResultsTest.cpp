// The replies of the battle actions, decoded as the battle server sends them
// (records inside them under their short keys), and their rules: the skill
// row, which exchange of a fight is the local player's and who struck first,
// and the names of the areas a field skill covered.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"

namespace {

using namespace Duskwarden::Model;

// An "attackFieldCharacter" reply: the local player "Fox" hits "Wolf", who
// strikes back; a trap, a death reason, the bag, the equipment and what the
// player now knows of Wolf ride along. "receiveTime" is the client's own.
constexpr const char* kAttackReply = R"({
  "me": {"unn": "Fox", "cft": 3, "cht": 2, "ivn": {"cpc": 10, "fos": [{"itm": 10101, "bqt": 1}]}},
  "exp": 14, "clue": true, "restrictRemainSec": 5000000000, "shiftFieldCoolTime": 2.5,
  "memoryFieldItem": [{"itm": 401101, "bqt": 2}], "memoryFieldItemCount": 1,
  "trap": {"isn": "Wolf", "trp": 52004, "ist": 10201},
  "deadReasonResult": {"drt": 3, "knn": "Wolf", "kwi": 10101},
  "hackResult": 5, "killerNickname": "Bear", "killerMonsterClass": 3, "activatedSkillId": 1002,
  "damage": 7.5, "deadNickname": "Owl", "enemyNickname": "Wolf", "enemyUserNum": 4294967297,
  "enemySkinType": 10201, "healthStatus": 3, "monsterHealthStatus": 1,
  "fightInfoList": [
    {"aif": {"nn": "Fox", "itm": 10101}, "dif": {"nn": "Wolf"}, "fat": 1, "frt": 2, "tdm": 12.0, "hs": true},
    {"aif": {"nn": "Wolf"}, "dif": {"nn": "Fox"}, "fat": 2, "frt": 2, "tdm": 7.5, "hs": true}
  ],
  "monsterClass": null,
  "equipments": {"itc": 1, "eqp": {"8": {"itm": 10101, "bqt": 1}}},
  "itemList": [{"itm": 601101, "bqt": 1}], "supplyItem": {"itm": 701001, "bqt": 1},
  "weaponEnhanceResult": 2, "enhanceAmount": 1.5, "exhaust": true, "exhaustDamage": 3.0,
  "monsterDropItems": [{"itm": 301001, "bqt": 1}], "monsterRandomDropCount": 2,
  "monsterHealth": 40.0, "monsterMaxHealth": 120.0, "monsterSignedHealth": 35.5,
  "enemyInformation": {"unn": "Wolf", "unb": 4294967297, "lvl": 4, "hea": 60.0, "mha": 100.0},
  "UsedSkillName": "not sent", "unknownKey": [1, 2]
})";

// The replies read the session, the localization texts and the game tables from global places, so
// every test here has to start with all three empty.
class ActionResultsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Assigning a fresh value drops the nickname and socket hooks, which brings back the state
        // of having no battle.
        dwtest::BattleSession() = {};
        LocalizationDB::ResetForTests();
        GameDB::Clear();
    }

    // The battle with the player context's nickname; with or without the
    // battle socket.
    void Battle(const std::string& contextNickname, bool socket) {
        // Both hooks take their arguments by value, because they are called long after this
        // function has returned.
        auto& hooks = dwtest::BattleSession();
        hooks.myNickname = [contextNickname] { return contextNickname; };
        // Whether a latency value is present tells the code under test that a socket exists. An
        // empty optional means that there is none.
        hooks.battleSocketLatency = [socket]() -> std::optional<float> {
            if (!socket) return std::nullopt;
            return 0.05f;
        };
    }

    // Builds one blow with just the nicknames and the attack type varying; the result and the
    // other numbers are fixed because the rules tested here do not depend on them.
    static FightInfo Exchange(const char* attacker, const char* defender, FightAttackType type) {
        FightUnitInfo a;
        a.nickname = attacker;
        FightUnitInfo d;
        d.nickname = defender;
        return FightInfo(a, d, type, FightResultType::DAMAGED, 1.f, 0.f, true);
    }

    // Collects log output for the whole test, so a test that counts lines per case has to clear it
    // between cases.
    dw::test::CapturedLog log;
};

TEST_F(ActionResultsTest, AttackReplyDecodesEveryField) {
    // Decoding must also get past "unknownKey", a name that the record does not have, without
    // failing.
    const auto r = pf::FromJson<ActionResult>(kAttackReply);
    ASSERT_TRUE(r.me.has_value());
    EXPECT_EQ(r.me->userNickname, "Fox");
    EXPECT_EQ(r.me->currentFieldType, 3);
    // The inventory nested in the character and the reply's own inventory are separate fields:
    // this one is filled, while the other is checked as absent further down.
    ASSERT_TRUE(r.me->inventory.has_value());
    EXPECT_EQ(r.me->inventory->FieldItems.size(), 1u);
    EXPECT_EQ(r.exp, 14);
    EXPECT_TRUE(r.clue);
    // Five billion does not fit into 32 bits, so this also checks the width of the field.
    EXPECT_EQ(r.restrictRemainSec, 5000000000LL);
    EXPECT_FLOAT_EQ(r.shiftFieldCoolTime, 2.5f);
    ASSERT_EQ(r.memoryFieldItem.size(), 1u);
    EXPECT_EQ(r.memoryFieldItem[0].quantity, 2);
    EXPECT_EQ(r.memoryFieldItemCount, 1);
    ASSERT_TRUE(r.trap.has_value());
    EXPECT_EQ(r.trap->installerNickname, "Wolf");
    EXPECT_EQ(r.trap->trap, 52004);
    ASSERT_TRUE(r.deadReasonResult.has_value());
    // Enumerations travel as numbers: the reply's "drt" of 3 must become Damage, just as a
    // hackResult of 5 becomes COOL_TIME below.
    EXPECT_EQ(r.deadReasonResult->type, DeadReasonResult::Type::Damage);
    EXPECT_EQ(r.deadReasonResult->killerNickName, "Wolf");
    EXPECT_EQ(r.hackResult, HackResult::COOL_TIME);
    EXPECT_EQ(r.killerNickname, "Bear");
    EXPECT_EQ(r.killerMonsterClass, 3);
    EXPECT_EQ(r.activatedSkillId, 1002);
    EXPECT_FLOAT_EQ(r.damage, 7.5f);
    EXPECT_EQ(r.deadNickname, "Owl");
    EXPECT_EQ(r.enemyNickname, "Wolf");
    // 4294967297 is two to the power of 32 plus 1, so a user number cut to 32 bits would show up
    // as 1.
    EXPECT_EQ(r.enemyUserNum, 4294967297LL);
    EXPECT_EQ(r.enemySkinType, 10201);
    EXPECT_EQ(r.healthStatus, HealthStatus::SLIGHT);
    EXPECT_EQ(r.monsterHealthStatus, HealthStatus::NORMAL);
    ASSERT_EQ(r.fightInfoList.size(), 2u);
    // The second exchange has "fat" 2 and the first has 1, so checking the second also confirms
    // that the list keeps its order.
    EXPECT_EQ(r.fightInfoList[1].fightAttackType, FightAttackType::Combat);
    // An explicit null leaves the optional empty; on the next line, a key that the reply does not
    // contain has the same effect.
    EXPECT_FALSE(r.monsterClass.has_value());
    EXPECT_FALSE(r.inventory.has_value());
    ASSERT_TRUE(r.equipments.has_value());
    // JSON object keys are strings, so "8" has to be turned into the integer key 8 of the map.
    EXPECT_EQ(r.equipments->equips.at(8).item, 10101);
    ASSERT_EQ(r.itemList.size(), 1u);
    EXPECT_EQ(r.itemList[0].item, 601101);
    ASSERT_TRUE(r.supplyItem.has_value());
    EXPECT_EQ(r.supplyItem->item, 701001);
    EXPECT_EQ(r.weaponEnhanceResult, WeaponEnhanceResult::SUCCEED);
    EXPECT_FLOAT_EQ(r.enhanceAmount, 1.5f);
    EXPECT_TRUE(r.exhaust);
    EXPECT_FLOAT_EQ(r.exhaustDamage, 3.f);
    EXPECT_EQ(r.monsterDropItems.size(), 1u);
    EXPECT_EQ(r.monsterRandomDropCount, 2);
    EXPECT_FLOAT_EQ(r.monsterHealth, 40.f);
    EXPECT_FLOAT_EQ(r.monsterMaxHealth, 120.f);
    EXPECT_FLOAT_EQ(r.monsterSignedHealth, 35.5f);
    ASSERT_TRUE(r.enemyInformation.has_value());
    EXPECT_EQ(r.enemyInformation->userNumber, 4294967297LL);
    // The client's own fields do not travel.
    EXPECT_TRUE(r.UsedSkillName.empty());
    // Unlike UsedSkillName, which the reply carries and which is ignored, receiveTime is not in
    // the JSON at all and simply keeps its zero.
    EXPECT_EQ(r.receiveTime, 0.f);
}

// A battle with a nickname and a socket is set up, so the empty answers below come from the
// reply's missing data and not from a missing battle.
TEST_F(ActionResultsTest, EmptyReplyKeepsDefaultsAndItsRulesAnswerNone) {
    Battle("Fox", true);
    // Null is sent for three different kinds of field: a record, a list and an enumeration. None
    // of them may make the decoding fail.
    const auto r = pf::FromJson<ActionResult>(R"({"me":null,"fightInfoList":null,"hackResult":null})");
    EXPECT_FALSE(r.me.has_value());
    EXPECT_FALSE(r.hackResult.has_value());
    EXPECT_FALSE(r.weaponEnhanceResult.has_value());
    EXPECT_FALSE(r.killerMonsterClass.has_value());
    // A null list becomes an empty one, so the rules can loop over it without a separate check.
    EXPECT_TRUE(r.fightInfoList.empty());
    // The health status is a plain field with a default, whereas hackResult is optional and can be
    // told apart as absent.
    EXPECT_EQ(r.healthStatus, HealthStatus::NONE);
    EXPECT_EQ(r.skillData(), nullptr);
    EXPECT_EQ(r.myFightResult(), nullptr);
    EXPECT_EQ(r.enemyFightResult(), nullptr);
    EXPECT_EQ(r.enemyCast(), nullptr);
}

TEST_F(ActionResultsTest, SkillRowOfTheActivatedSkill) {
    // skillData searches the global skill table at the time of the call, so the table has to be in
    // place before the first question.
    GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(SampleTable("skill"))));
    ActionResult r;
    r.activatedSkillId = 1002;
    ASSERT_NE(r.skillData(), nullptr);
    EXPECT_EQ(r.skillData()->id, 1002);
    // Zero and an id without a row both give a null pointer, so a caller must check the result
    // before using it.
    r.activatedSkillId = 0;
    EXPECT_EQ(r.skillData(), nullptr);
    r.activatedSkillId = 999999;
    EXPECT_EQ(r.skillData(), nullptr);

    // The effect record finds its row through its specialty, sent as "csp", in the same way as the
    // reply does through the activated skill.
    SkillEffectResult effect = pf::FromJson<SkillEffectResult>(R"({"csp":1001,"isp":7,"pdv":1.5,"piq":2})");
    ASSERT_NE(effect.skillData(), nullptr);
    EXPECT_EQ(effect.skillData()->id, 1001);
    EXPECT_EQ(effect.itemSpecialty, 7);
    EXPECT_FLOAT_EQ(effect.plusDamageValue, 1.5f);
    EXPECT_EQ(effect.plusItemQuantity, 2);
    effect.specialty = 0;
    EXPECT_EQ(effect.skillData(), nullptr);
}

TEST_F(ActionResultsTest, LocalPlayerIsTheRepliesCharacterWhileTheSocketExists) {
    // The reply's character is "Fox"; the player context says "Other".
    auto r = pf::FromJson<ActionResult>(kAttackReply);
    // The context name "Other" is in no exchange, so a match below can come from nowhere but the
    // reply's own character, Fox.
    Battle("Other", true);
    ASSERT_NE(r.myFightResult(), nullptr);
    // The result points into the reply's own list and is not a copy, which is why addresses are
    // compared. It stays valid as long as the list is neither changed nor destroyed.
    EXPECT_EQ(r.myFightResult(), &r.fightInfoList[0]);
    EXPECT_EQ(r.enemyFightResult(), &r.fightInfoList[1]);
    // Fox's blow has index 0 and Wolf's index 1, and the earlier one decides who struck first.
    EXPECT_TRUE(r.MyFirstAttck());
    EXPECT_FALSE(r.EnemyFirstAttck());

    // Without the socket (a scripted scene) the player context names the
    // local player: "Other" took part in neither exchange.
    Battle("Other", false);
    EXPECT_EQ(r.myFightResult(), nullptr);
    EXPECT_EQ(r.enemyFightResult(), nullptr);
    // With Wolf as the local player the same two exchanges swap roles, and both first-attack
    // answers turn around.
    Battle("Wolf", false);
    EXPECT_EQ(r.myFightResult(), &r.fightInfoList[1]);
    EXPECT_EQ(r.enemyFightResult(), &r.fightInfoList[0]);
    EXPECT_FALSE(r.MyFirstAttck());
    EXPECT_TRUE(r.EnemyFirstAttck());
}

// Compares the order of the two sides' attack exchanges. If one side has none, the other counts as
// first. If neither has one, both answers are false and a warning is logged.
TEST_F(ActionResultsTest, FirstAttackQuestions) {
    const struct {
        const char* name;
        std::vector<FightInfo> fights;
        bool myFirst;
        bool enemyFirst;
        // True when neither side has an attack exchange, in which case each of the two questions
        // logs its own warning.
        bool warns;
    } cases[] = {
        {"only the enemy attacked", {Exchange("Wolf", "Fox", FightAttackType::Normal)}, false, true, false},
        {"only the player attacked", {Exchange("Fox", "Wolf", FightAttackType::Combat)}, true, false, false},
        {"enemy first",
         {Exchange("Wolf", "Fox", FightAttackType::Combat), Exchange("Fox", "Wolf", FightAttackType::Normal)},
         false, true, false},
        {"player first",
         {Exchange("Fox", "Wolf", FightAttackType::Normal), Exchange("Wolf", "Fox", FightAttackType::Normal)},
         true, false, false},
        {"no fights", {}, false, false, true},
        // Cast skills and traps are no attack exchange of either side.
        {"only a cast skill and a trap",
         {Exchange("Wolf", "Fox", FightAttackType::Skill), Exchange("Fox", "Wolf", FightAttackType::Trap)}, false,
         false, true},
        {"neither side is the player", {Exchange("Wolf", "Bear", FightAttackType::Normal)}, false, false, true},
    };
    // The replies built below have no character of their own, so the local name comes from the
    // player context, which is used when there is no socket.
    Battle("Fox", false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActionResult r;
        r.fightInfoList = c.fights;
        // The captured log spans the whole loop, so without this the warnings of one case would
        // count towards the next.
        log.Clear();
        // In "enemy first" Wolf's blow is at index 0 and Fox's at index 1, so this is false and
        // the next question true, although both sides attacked.
        EXPECT_EQ(r.MyFirstAttck(), c.myFirst);
        EXPECT_EQ(r.EnemyFirstAttck(), c.enemyFirst);
        const auto warnings = log.Texts();
        // Two questions give two lines. A case where one side attacked logs nothing, even for the
        // question answered with false.
        EXPECT_EQ(warnings.size(), c.warns ? 2u : 0u);
        for (const auto& line : warnings) EXPECT_EQ(line, "Not Found FightInfo");
    }
}

// A cast counts when its type is Skill and the local player is the one struck. Among several, the
// first in the list is returned.
TEST_F(ActionResultsTest, EnemyCastIsTheFirstCastSkillOnThePlayerContext) {
    ActionResult r;
    // Index 0 is an ordinary attack and is passed over. Index 1 and index 2 both qualify for Fox,
    // so the expected answer shows that the earlier one is taken.
    r.fightInfoList = {Exchange("Wolf", "Fox", FightAttackType::Normal), Exchange("Bear", "Fox", FightAttackType::Skill),
                       Exchange("Wolf", "Fox", FightAttackType::Skill)};
    // The player context names the local player even while the socket exists.
    r.me = FieldCharacter{};
    // The reply's character is given a different name from the context on purpose: the two sources
    // lead to different answers, so the test can tell which one was used.
    r.me->userNickname = "Wolf";
    Battle("Fox", true);
    EXPECT_EQ(r.enemyCast(), &r.fightInfoList[1]);
    // All three exchanges strike Fox, so with Wolf as the local player no cast is directed at him,
    // and the answer is null.
    Battle("Wolf", true);
    EXPECT_EQ(r.enemyCast(), nullptr);
}

TEST_F(ActionResultsTest, WithoutABattleNoExchangeIsThePlayers) {
    // No battle: no local nickname. A side without a nickname is not taken
    // for the local player.
    ActionResult r;
    // Both exchanges have one side with an empty nickname. If the absent local name were treated
    // as empty text and compared directly, it would match them.
    r.fightInfoList = {Exchange("", "Wolf", FightAttackType::Normal), Exchange("Wolf", "", FightAttackType::Skill)};
    // The first exchange has the empty name as attacker, the second as defender, which covers this
    // lookup and the one for a cast on the player.
    EXPECT_EQ(r.myFightResult(), nullptr);
    EXPECT_EQ(r.enemyCast(), nullptr);
    EXPECT_FALSE(r.MyFirstAttck());
}

TEST_F(ActionResultsTest, ActiveFieldNameListsAreasWithARow) {
    // Area names need two things: a row for the code in this table and a localized text for the
    // row.
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SampleTable("field")),
                                                        nullptr));
    LocalizationDB::localData.Set("Concept/Map_Name/HARBOR", "Harbor");
    LocalizationDB::localData.Set("Concept/Map_Name/FACTORY", "Factory");
    // Names follow the order of the codes, not of the table. For {2, 999, 1}, 2 gives "Factory",
    // 999 has no row and is dropped along with its separator, and 1 gives "Harbor".
    const struct {
        std::vector<std::int32_t> codes;
        const char* names;
    } cases[] = {
        {{1, 999}, "Harbor"},
        {{999, 2}, "Factory"},
        {{1, 2}, "Harbor, Factory"},
        {{2, 999, 1}, "Factory, Harbor"},
        {{999}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        UseFieldSkillResult r;
        r.fieldType = c.codes;
        EXPECT_EQ(r.activeFieldName(), c.names) << c.names;
    }
    // The localized texts are still present after this, so the empty answer for code 1 below is
    // due to the missing table alone.
    GameDB::Clear();
    UseFieldSkillResult noTable;
    noTable.fieldType = {1};
    EXPECT_EQ(noTable.activeFieldName(), "");
}

TEST_F(ActionResultsTest, SubclassRepliesCarryBaseAndOwnFields) {
    // exp belongs to the common part of the replies and sits in the same JSON object as the search
    // fields, with no nesting.
    const auto search = pf::FromJson<SearchResult>(R"({"searchResultType":7,"exp":3,"items":[{"itm":10101}]})");
    EXPECT_EQ(search.searchResultType, BattleSearchResultType::FIND_FIELD_ITEM);
    EXPECT_EQ(search.exp, 3);
    EXPECT_EQ(search.items.size(), 1u);

    const auto skill = pf::FromJson<UseFieldSkillResult>(R"({
      "openMap": true, "trapExists": true, "fieldSkillResult": true,
      "skillStatus": {"ski": 1001, "isa": true}, "releaseDamage": 4.5, "releaseResultDamage": 2.0,
      "enemyInformations": [{"unn": "Wolf"}], "enemyCount": 0, "trapList": [52004],
      "superEyeResult": {"3": 11}, "eyeOfAzraelResult": {"4294967297": 21}, "charLocation": {"1": 2},
      "monsterLocation": {"5": 1}, "lastMoveLocation": 2, "fieldType": [1, 2], "foundItems": [10101],
      "clue": true})");
    EXPECT_TRUE(skill.openMap);
    EXPECT_TRUE(skill.trapExists);
    EXPECT_TRUE(skill.fieldSkillResult);
    ASSERT_TRUE(skill.skillStatus.has_value());
    EXPECT_EQ(skill.skillStatus->skillId, 1001);
    // The field is optional, so this comparison also requires that a value is present.
    EXPECT_EQ(skill.releaseDamage, 4.5f);
    EXPECT_FLOAT_EQ(skill.releaseResultDamage, 2.f);
    ASSERT_EQ(skill.enemyInformations.size(), 1u);
    EXPECT_EQ(skill.enemyCount, 0); // present and 0, not absent
    EXPECT_EQ(skill.trapList, (std::vector<std::int32_t>{52004}));
    EXPECT_EQ(skill.superEyeResult.at(3), 11);
    // This map is keyed by 64-bit numbers. The key is above the 32-bit range and would become 1 if
    // it were shortened.
    EXPECT_EQ(skill.eyeOfAzraelResult.at(4294967297LL), 21);
    EXPECT_EQ(skill.charLocation.at(1), 2);
    EXPECT_EQ(skill.monsterLocation.at(5), 1);
    EXPECT_EQ(skill.lastMoveLocation, 2);
    EXPECT_EQ(skill.fieldType, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(skill.foundItems, (std::vector<std::int32_t>{10101}));
    EXPECT_TRUE(skill.clue);

    // An empty object leaves these three without a value. Together with the enemyCount of 0 above,
    // it shows that zero and absent remain distinct after decoding.
    const auto absent = pf::FromJson<UseFieldSkillResult>("{}");
    EXPECT_FALSE(absent.releaseDamage.has_value());
    EXPECT_FALSE(absent.enemyCount.has_value());
    EXPECT_FALSE(absent.lastMoveLocation.has_value());

    const auto item = pf::FromJson<UseInventoryItemResult>(
        R"({"increaseHealth":20.5,"increaseStamina":10.0,"hackCoolTime":30,"exhaust":true})");
    EXPECT_FLOAT_EQ(item.increaseHealth, 20.5f);
    EXPECT_FLOAT_EQ(item.increaseStamina, 10.f);
    EXPECT_EQ(item.hackCoolTime, 30);
    EXPECT_TRUE(item.exhaust);
}

// One table row: a label, the JSON to decode and the check to run on it. The label is not used for
// decoding; each check names its own record type.
struct OtherReply {
    const char* method;
    const char* reply;
    std::function<void(const char*)> check;
};

// Small replies share one table instead of one test each. A new reply needs a row with its JSON
// and a check.
TEST_F(ActionResultsTest, OtherRepliesDecode) {
    const std::vector<OtherReply> cases = {
        {"beginRest", R"({"healthTic":1.5,"staminaTic":2.5,"cureTime":10.0,"restType":4,"targetName":"Fox"})",
         [](const char* p) {
             const auto r = pf::FromJson<RestResult>(p);
             EXPECT_FLOAT_EQ(r.healthTic, 1.5f);
             EXPECT_FLOAT_EQ(r.staminaTic, 2.5f);
             EXPECT_FLOAT_EQ(r.cureTime, 10.f);
             // The rest type is compared after a cast to the casting kinds, so a 4 from the server
             // must mean ST_CURE in that enumeration.
             EXPECT_EQ(static_cast<CastingType>(r.restType), CastingType::ST_CURE);
             EXPECT_EQ(r.targetName, "Fox");
         }},
        {"reconnoiter", R"({"enemyInformations":[{"unn":"Wolf"}],"reconCount":2,"silenceSet":[{"nnm":"Owl","ban":true}]})",
         [](const char* p) {
             const auto r = pf::FromJson<ReconResult>(p);
             // ASSERT is used for the size because the next line indexes the list; a plain EXPECT
             // would go on and read past its end.
             ASSERT_EQ(r.enemyInformations.size(), 1u);
             EXPECT_EQ(r.enemyInformations[0].userNickname, "Wolf");
             EXPECT_EQ(r.reconCount, 2);
             ASSERT_EQ(r.silenceSet.size(), 1u);
             // The entries of this list use their own short keys, "nnm" for the name and "ban" for
             // the mute flag.
             EXPECT_EQ(r.silenceSet[0].userName, "Owl");
             EXPECT_TRUE(r.silenceSet[0].mute);
         }},
        {"playerStatus", R"({"fieldCharacterStatus":[{"unn":"Fox","rnk":1},{"unn":"Wolf","rnk":2}]})",
         [](const char* p) {
             const auto r = pf::FromJson<BattleStatusResult>(p);
             ASSERT_TRUE(r.fieldCharacterStatus.has_value());
             ASSERT_EQ(r.fieldCharacterStatus->size(), 2u);
             EXPECT_EQ((*r.fieldCharacterStatus)[1].rank, 2);
         }},
        {"playerStatus without its list", R"({"fieldCharacterStatus":null})",
         [](const char* p) {
             // Null and a missing key both give no list, while an empty array gives a list without
             // entries. Code that reads the status has to keep those two outcomes apart.
             EXPECT_FALSE(pf::FromJson<BattleStatusResult>(p).fieldCharacterStatus.has_value());
             EXPECT_FALSE(pf::FromJson<BattleStatusResult>("{}").fieldCharacterStatus.has_value());
             const auto empty = pf::FromJson<BattleStatusResult>(R"({"fieldCharacterStatus":[]})");
             ASSERT_TRUE(empty.fieldCharacterStatus.has_value()) << "an empty list is a list";
             EXPECT_TRUE(empty.fieldCharacterStatus->empty());
         }},
        {"finishSkillDuration", R"({"me":{"unn":"Fox"},"skillStatus":{"ski":1001,"rdu":3.0}})",
         [](const char* p) {
             const auto r = pf::FromJson<FinishSkillDuration>(p);
             // Both optionals are tested before the status is dereferenced on the next line.
             ASSERT_TRUE(r.me && r.skillStatus);
             EXPECT_EQ(r.skillStatus->skillId, 1001);
         }},
        {"ready2Start", R"({"wasStarted":true})",
         [](const char* p) { EXPECT_TRUE(pf::FromJson<ReadyResult>(p).wasStarted); }},
        {"reviveForPractice",
         R"({"me":{"unn":"Fox"},"fieldType":2,"restrictedFieldTypes":[1],"willRestrictFieldTypes":[11,21],
             "remainRestrictionCounts":{"2":1},"fieldRestrictRemainSec":90,"isNight":true,"restrictionFieldStep":3})",
         [](const char* p) {
             const auto r = pf::FromJson<ReviveForPracticeResult>(p);
             ASSERT_TRUE(r.me.has_value());
             EXPECT_EQ(r.fieldType, 2);
             // The two area lists have similar names and different contents, [1] against [11, 21],
             // so mixed-up keys would be noticed.
             EXPECT_EQ(r.restrictedFieldTypes, (std::vector<std::int32_t>{1}));
             EXPECT_EQ(r.willRestrictFieldTypes, (std::vector<std::int32_t>{11, 21}));
             EXPECT_EQ(r.remainRestrictionCounts.at(2), 1);
             EXPECT_EQ(r.fieldRestrictRemainSec, 90);
             EXPECT_TRUE(r.isNight);
             EXPECT_EQ(r.restrictionFieldStep, 3);
         }},
        {"reviveTeamPlayer", R"({"isSuccess":true})",
         [](const char* p) { EXPECT_TRUE(pf::FromJson<ReviveTeamPlayerReusult>(p).isSuccess); }},
        {"selectRobotField", R"({"me":{"cft":21}})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<SelectRobotFieldResult>(p).me->currentFieldType, 21); }},
        {"evolutionFieldItem", R"({"isEvolution":true,"me":{"cft":1}})",
         [](const char* p) {
             const auto r = pf::FromJson<EvolutionFieldItemResult>(p);
             EXPECT_TRUE(r.isEvolution);
             EXPECT_TRUE(r.me.has_value());
         }},
        {"selectUseItemForSkill", R"({"me":{},"upgradeEquipment":true})",
         [](const char* p) { EXPECT_TRUE(pf::FromJson<UseItemForSkillResult>(p).upgradeEquipment); }},
        {"checkTransmogItemList", R"({"itemList":[10101,10102]})",
         [](const char* p) {
             EXPECT_EQ(pf::FromJson<CheckTransmogItemListResult>(p).itemList, (std::vector<std::int32_t>{10101, 10102}));
         }},
        {"transmogItem", R"({"me":{},"itemList":[10102]})",
         [](const char* p) {
             const auto r = pf::FromJson<TransmogItemResult>(p);
             // An empty object counts as a character that is present with default fields. Null or
             // a missing key is what makes it absent.
             EXPECT_TRUE(r.me.has_value());
             EXPECT_EQ(r.itemList, (std::vector<std::int32_t>{10102}));
         }},
        {"getInGameSupplies",
         R"({"inGameSupplies":{"timeList":[{"beginSec":60.0,"durationSec":30.0}],"itemList":[{"code":1,"itemId":701001,"count":2}]}})",
         [](const char* p) {
             const auto r = pf::FromJson<RejoinRequestSupplyResult>(p);
             ASSERT_TRUE(r.inGameSupplies.has_value());
             ASSERT_EQ(r.inGameSupplies->timeList.size(), 1u);
             EXPECT_FLOAT_EQ(r.inGameSupplies->timeList[0].beginSec, 60.f);
             EXPECT_EQ(r.inGameSupplies->itemList[0].itemId, 701001);
         }},
        {"takeInGameSuppliesItem", R"({"me":{},"inventoryAddResult":1})",
         [](const char* p) {
             // The number 1 means that part of the items were added. The next row covers 3, where
             // no slot was available.
             EXPECT_EQ(pf::FromJson<RequestSupplyResult>(p).inventoryAddResult, InventoryAddResultType::PARTIAL_ADDED);
         }},
        {"selectPaintItem", R"({"inventoryAddResult":3})",
         [](const char* p) {
             const auto r = pf::FromJson<SelectPaintItemResult>(p);
             EXPECT_EQ(r.inventoryAddResult, InventoryAddResultType::NO_AVAILABLE_SLOT);
             // The reply has no "me" at all, so the character must stay absent even though the
             // result was decoded.
             EXPECT_FALSE(r.me.has_value());
         }},
        {"teamReadyStatus", R"({"teamReadyStatus":{"4294967297":true,"12":false}})",
         [](const char* p) {
             const auto r = pf::FromJson<ReadyStatusResult>(p);
             // User numbers serve as keys and one of them needs 64 bits. The second entry shows
             // that a false status is stored as an entry and not dropped.
             EXPECT_TRUE(r.teamReadyStatus.at(4294967297LL));
             EXPECT_FALSE(r.teamReadyStatus.at(12));
         }},
        {"checkNoMove", R"({"remainCount":2})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<CheckNoMoveResult>(p).remainCount, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // A failed ASSERT inside a check leaves that check alone, so the remaining replies are
        // still decoded and reported under their own labels.
        c.check(c.reply);
    }
}

TEST_F(ActionResultsTest, RecordsNoRequestDecodesKeepTheirFields) {
    EXPECT_EQ(pf::FromJson<HotComboResult>(R"({"stack":4})").stack, 4);
    const auto status = pf::FromJson<RefreshStatus>(R"({"cto":21.5,"ctd":9.0,"CharacterOffence":1.0})");
    // The value comes from the short key "cto". The JSON also has "CharacterOffence" with 1.0, and
    // the 21.5 shows that the long name is not read.
    EXPECT_FLOAT_EQ(status.CharacterOffence, 21.5f);
    EXPECT_FLOAT_EQ(status.CharacterDefence, 9.f);
    const auto reset = pf::FromJson<StartResetResult>(R"({"incrPerTime":0.5,"needTime":4.0,"me":{"cft":2}})");
    EXPECT_FLOAT_EQ(reset.incrPerTime, 0.5f);
    EXPECT_FLOAT_EQ(reset.needTime, 4.f);
    // The JSON does contain a character, but this record does not take it from the reply, so the
    // field stays empty.
    EXPECT_FALSE(reset.me.has_value()) << "its character is the client's own";
    EXPECT_EQ(pf::FromJson<DisappearedSupplyItemResult>(R"({"fieldType":11})").fieldType, 11);
}

TEST_F(ActionResultsTest, UndeclaredEnumerationNumbersAreKept) {
    // A hack outcome the client does not know yet is kept as its number, so
    // its handlers can tell it from an absent one.
    const auto r = pf::FromJson<ActionResult>(R"({"hackResult":9,"weaponEnhanceResult":0})");
    // The optional is filled even though no member has the number 9. Turning it into an empty
    // optional would make it look as if the server had sent nothing.
    ASSERT_TRUE(r.hackResult.has_value());
    EXPECT_EQ(static_cast<int>(*r.hackResult), 9);
    // Zero is a declared member and arrives as a present value. An empty optional would not
    // compare equal to NONE.
    EXPECT_EQ(r.weaponEnhanceResult, WeaponEnhanceResult::NONE);
}

} // namespace
