// The run manager's hit logs (strongest hit dealt, weakest taken) and its
// taken-item log, as they go to the server with the run record.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "expedition/battle/ZuFormula.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "tests/support/PvECharacterFixture.h"

namespace {

using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvETeam;
using CardInfo = ZuPvEGameManager::ZuPvESimpleCardInfo;

// A hand card of that row's id at that level.
CardInfo Card(std::int32_t cardId, std::int32_t level) {
    ExpeditionCardData row;
    row.cardId = cardId;
    return CardInfo(cardId, nullptr, &row, level);
}

// Card 11 (the first row's normal card) gets skill 501 at level 1.
constexpr const char* kNormalCardRows =
    R"({"expeditionCard":[{"cid":11,"ctp":1,"csk":{"1":[501],"2":[502]}},{"cid":12,"ctp":12}]})";
// The two rates are far apart so that reading the wrong level shows: level 1 uses 501 and gives 30
// x (1 + 1.5) = 75, while level 2's 502 would give 30 x (1 + 9) = 300.
constexpr const char* kSkillRows = R"({"expeditionSkill":[{"sid":501,"evl":1.5},{"sid":502,"evl":9}]})";

// GoogleTest builds a new fixture object for each test, so each test starts with a manager whose
// logs are unset and with its own two units.
class PvERunLogTest : public dwtest::PvECharacterFixture {
protected:
    void SetUp() override {
        PvECharacterFixture::SetUp();
        // Both tables are global and one test below swaps the card table, so they are set again
        // before each test. They must be in place before the units are made.
        GameDB::set_expeditionCard(
            std::make_shared<ExpeditionCardDB>(pf::FromJson<ExpeditionCardDB::Model>(kNormalCardRows)));
        GameDB::set_expeditionSkill(
            std::make_shared<ExpeditionSkillDB>(pf::FromJson<ExpeditionSkillDB::Model>(kSkillRows)));
        manager.leaveToLobby = [] {};
        attacker = Unit(1, 201);
        // Values chosen to be recognisable in the log: SECOND reads back as teamIdx 1, since the
        // index counts from zero, and 77 as skinCode.
        attacker->SetCharacterID(ZuPvETeam::CharacterID::SECOND);
        attacker->SetSkinCode(77);
        target = Unit(10001, 201);
    }

    // The hit shares the fixture's units through shared pointers, so effects put on target show
    // through it, while resetting a pointer in one hit leaves the fixture and other hits intact.
    ZuPvEDamageData Hit(float damage) const {
        ZuPvEDamageData data;
        data.attacker = attacker;
        data.target = target;
        data.damage = damage;
        return data;
    }
    static std::shared_ptr<Duskwarden::PvE::ZuPvESkillEffectBase> Effect(int groupId) {
        ExpeditionSkillData skill;
        skill.skillGroupId = groupId;
        return std::make_shared<Duskwarden::PvE::ZuPvESkillEffectBase>(skill);
    }

    ZuPvEGameManager manager;
    std::shared_ptr<ZuPvECharacter> attacker;
    std::shared_ptr<ZuPvECharacter> target;
};

// The defence log's -1 means no hit yet rather than a very weak one: the hit of 42 below replaces
// it although 42 is larger.
TEST_F(PvERunLogTest, BeforeAnyHitTheAttackLogIsZeroAndTheDefenceLogMinusOne) {
    EXPECT_EQ(manager.maxDamage(), 0.f);
    EXPECT_EQ(manager.minDamage(), -1.f);
    // With no hit, units and card are written as null rather than left out, so the record keeps
    // the same keys.
    EXPECT_EQ(pf::ToJson(manager.defDamageLog), R"({"atkr":null,"tgt":null,"uc":null,"dmg":-1.0,"ndmg":0.0})");

    const ZuPvEDamageData hit = Hit(42);
    const CardInfo card = Card(12, 3);
    manager.SetAtkDamageLog(&hit, &card);
    manager.SetDefDamageLog(&hit, &card);
    Duskwarden::Model::FieldItem item = Item(5);
    manager.AddFieldItemLog(&item);
    EXPECT_EQ(manager.maxDamage(), 42.f);
    EXPECT_EQ(manager.minDamage(), 42.f);

    // Both logs and the item list were filled above, so clearing has something to undo. The
    // defence log must return to -1, not 0, or an empty log would read as a hit of no damage.
    manager.ClearLog();
    EXPECT_EQ(manager.maxDamage(), 0.f);
    EXPECT_EQ(manager.minDamage(), -1.f);
    EXPECT_FALSE(manager.atkDamageLog.attacker);
    EXPECT_FALSE(manager.defDamageLog.useCard);
    EXPECT_EQ(manager.defDamageLog.normalDamage, 0.f);
    EXPECT_TRUE(manager.takenItems.empty());
}

TEST_F(PvERunLogTest, AHitLogHoldsBothUnitsTheCardAndTheNormalLevelOneDamage) {
    // The ids are added out of numeric order, 40 then 7, so the check below also proves that the
    // order of adding is kept.
    target->AddEffect(Effect(40));
    target->AddEffect(Effect(7));
    // 33.5 is exact in binary, which lets the float be compared with EXPECT_EQ and found in the
    // JSON as plain text.
    const ZuPvEDamageData hit = Hit(33.5f);
    const CardInfo card = Card(12, 2);
    manager.SetAtkDamageLog(&hit, &card);

    // This local name hides the fixture's captured message log for the rest of the test.
    const auto& log = manager.atkDamageLog;
    ASSERT_TRUE(log.attacker && log.attacker->character);
    EXPECT_EQ(log.attacker->character->teamIdx, 1);
    EXPECT_EQ(log.attacker->character->unitClass, 1);
    EXPECT_EQ(log.attacker->character->skinCode, 77);
    EXPECT_FLOAT_EQ(log.attacker->character->curHp, attacker->p_CurHP());
    EXPECT_EQ(log.attacker->effGroupId, std::nullopt); // no effects: written as null
    ASSERT_TRUE(log.target && log.target->character);
    EXPECT_EQ(log.target->character->unitClass, 10001);
    EXPECT_EQ(log.target->effGroupId, (std::vector<std::int32_t>{40, 7}));
    ASSERT_TRUE(log.useCard);
    EXPECT_EQ(log.useCard->cardID, 12);
    EXPECT_EQ(log.useCard->cardLv, 2);
    EXPECT_EQ(log.damage, 33.5f);
    // Skill 501 of the normal card at level 1 (rate 1.5), no added damage:
    // offence 30 x 100 / (defence 0 + 100) x (1 + 1.5).
    EXPECT_FLOAT_EQ(log.normalDamage, 75.f);
    const std::string json = pf::ToJson(log);
    EXPECT_NE(json.find(R"("egid":null)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("egid":[40,7])"), std::string::npos) << json;
    // The search stops after the ndmg key, so it does not depend on how the computed float is
    // printed.
    EXPECT_NE(json.find(R"("uc":{"cid":12,"clv":2},"dmg":33.5,"ndmg":)"), std::string::npos) << json;
    EXPECT_TRUE(manager.defDamageLog.attacker == std::nullopt); // the other log is untouched
}

TEST_F(PvERunLogTest, ARefusedHitChangesNeitherLog) {
    const ZuPvEDamageData good = Hit(10);
    const CardInfo card = Card(12, 1);
    // The defence log is filled first so that a refused hit which overwrote even part of it would
    // show. The attack log stays unset, so its damage must remain 0.
    manager.SetDefDamageLog(&good, &card);
    const std::string before = pf::ToJson(manager.defDamageLog);

    // The broken hits carry 5, below the 10 already logged and above the attack log's 0, so either
    // log would change if one were accepted.
    ZuPvEDamageData noAttacker = Hit(5);
    noAttacker.attacker.reset();
    ZuPvEDamageData noTarget = Hit(5);
    noTarget.target.reset();
    struct Case {
        const ZuPvEDamageData* data;
        const CardInfo* card;
        const char* error;
    };
    const std::vector<Case> cases = {
        {nullptr, &card, "ZuPvEDamageData is null."},
        {&noAttacker, &card, "ZuPvECharacter is null."},
        {&noTarget, &card, "ZuPvECharacter is null."},
        {&good, nullptr, "ZuPvESimpleCardInfo is null."},
    };
    for (const Case& c : cases) {
        // Cleared on each pass, so the two errors expected below are exactly one from each setter.
        log.Clear();
        manager.SetDefDamageLog(c.data, c.card);
        manager.SetAtkDamageLog(c.data, c.card);
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{c.error, c.error}));
        EXPECT_EQ(pf::ToJson(manager.defDamageLog), before) << c.error;
        EXPECT_EQ(manager.maxDamage(), 0.f) << c.error;
    }
}

TEST_F(PvERunLogTest, NormalLevelOneDamageNeedsANormalCardAndItsLevelOneSkill) {
    EXPECT_FLOAT_EQ(ZuPvEGameManager::GetNormalLv1Damage(*attacker, *target), 75.f);
    // Comparing with the formula at rate 1.5 and no added damage ties the result to the skill
    // row's rate.
    EXPECT_FLOAT_EQ(ZuPvEGameManager::GetNormalLv1Damage(*attacker, *target),
                    Duskwarden::PvE::ZuFormula::GetNormalDamage(*attacker, *target, 1.5f, 0))
        << "the battle's own rule";
    // Unit 7 has no cards at all.
    EXPECT_EQ(ZuPvEGameManager::GetNormalLv1Damage(*Unit(7, 201), *target), 0.f);
    // The normal card without a level-1 skill list.
    GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(
        pf::FromJson<ExpeditionCardDB::Model>(R"({"expeditionCard":[{"cid":11,"ctp":1,"csk":{"2":[502]}}]})")));
    EXPECT_EQ(ZuPvEGameManager::GetNormalLv1Damage(*Unit(1, 201), *target), 0.f);
    // A level-1 list whose skills have no rows.
    GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(
        pf::FromJson<ExpeditionCardDB::Model>(R"({"expeditionCard":[{"cid":11,"ctp":1,"csk":{"1":[999]}}]})")));
    // A skill without a row gives 0, not the 30 that a rate of zero would produce.
    EXPECT_EQ(ZuPvEGameManager::GetNormalLv1Damage(*Unit(1, 201), *target), 0.f);
}

TEST_F(PvERunLogTest, EffectGroupIdsOfNoUnitOrNoEffectsAreNone) {
    log.Clear();
    EXPECT_EQ(ZuPvEGameManager::GetEffGroupIds(nullptr), std::nullopt);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"ZuPvECharacter is null."});
    EXPECT_EQ(ZuPvEGameManager::GetEffGroupIds(target.get()), std::nullopt);
    // A unit without effects is an ordinary case: it leaves a message, and the result is none
    // rather than an empty list.
    EXPECT_EQ(log.Texts().back(), "List<ZuPvESkillEffectBase> is null or empty.");
    target->AddEffect(Effect(3));
    EXPECT_EQ(ZuPvEGameManager::GetEffGroupIds(target.get()), (std::vector<std::int32_t>{3}));
}

TEST_F(PvERunLogTest, TakenItemsAreAppendedInOrderEvenWithAnEmptyKey) {
    // The second argument comes out as lqt and quantity as qt. Using 4 and 2 makes a mix-up of the
    // two visible.
    Duskwarden::Model::FieldItem first = Item(31, 4);
    first.fieldItemCode = "31-abcdefabcdef";
    first.quantity = 2;
    Duskwarden::Model::FieldItem keyless = Item(32);
    manager.AddFieldItemLog(&first);
    manager.AddFieldItemLog(&keyless);
    log.Clear();
    // A null item is reported and not appended, so the list below still holds just two entries.
    manager.AddFieldItemLog(nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"FieldItem is null."});
    EXPECT_EQ(pf::ToJson(manager.takenItems),
              R"([{"fic":"31-abcdefabcdef","ic":31,"qt":2,"lqt":4},{"fic":"","ic":32,"qt":1,"lqt":0}])");
}

} // namespace
