/*
 * Checks the job that feeds the prologue's scripted battle with its enemy, search results and
 * fights. SetUp fills a small item table, creates the scenario with its player and a
 * SearchManager, and calls the job's Init last. Searches write into the result shared with the
 * HUD, while fights are prepared in the job's own result. A fight takes two calls:
 * SetPlayerAttackInfo fixes the outcome, and ShowPlayerAttack then plays it against an enemy the
 * battle has already met.
 */
#include "tutorial/prologue/ZuTutorialUI_InGameJob.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/panels/BattleManager.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "data/model/ActionResults.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

using namespace Duskwarden::Model;

namespace {

// The bundle size matters to the search test: it becomes the quantity found, 3 for the food and 1
// where it is left out.
ItemData Row(std::int32_t code, ItemType type, std::int32_t bundle = 1) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.initialBundleQty = bundle;
    return row;
}

class PrologueEnemyTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "PrologueTutorial", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        RegisterBattleSession(); // the fights name the local player through the running battle
        ItemDB::Model items;
        // The first five rows are the scripted enemy's equipment. Codes missing from the table are
        // skipped, so removing one of them would lower the counts of 5 expected below. Code 11007
        // is the player's weapon.
        items.items = {Row(14008, ItemType::WEAPON),          Row(21007, ItemType::HEAD_PROTECTOR),
                       Row(22017, ItemType::CHEST_PROTECTOR), Row(23013, ItemType::ARM_PROTECTOR),
                       Row(24008, ItemType::TRINKET),         Row(11007, ItemType::WEAPON),
                       Row(30001, ItemType::HEALTH_FOOD, 3)};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        // The nickname has to be set before Init, which takes it over into the job's player
        // information.
        Ingame::InitScenario()->player->fieldCharacter->userNickname = "Wren";
        search = pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
        // Comes last because it relies on the item table and the scenario's player made above.
        job.Init();
    }
    // The scenario and the item table are global, so both are dropped for the next test. The
    // scenario is checked first, as it may not exist if SetUp stopped early.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_item(nullptr);
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    // The result held by the SearchManager, which is what the HUD reads. It is separate from
    // job.result(), where prepared fights are kept.
    SearchResult& Search() { return *search->searchResultProcess->searchResult; }

    pf::Engine engine;
    SearchManager* search = nullptr;
    ZuTutorialUI_InGameJob job;
};

TEST_F(PrologueEnemyTest, TheScriptedEnemyIsRegisteredOnceWithItsKnownEquipment) {
    const auto enemy = job.FindEnemy(ZuTutorialUI_InGameJob::ENEMY_NAME);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->activeCharacterSkinType, 201);
    EXPECT_EQ(enemy->level, 8);
    EXPECT_EQ(enemy->health, 110);
    EXPECT_EQ(enemy->maxHealth, 110);
    EXPECT_EQ(enemy->weaponType, static_cast<int>(ZuE_WEAPON_TYPE::STAB));
    EXPECT_EQ(enemy->veteranGrade, VeteranGrade::C);
    EXPECT_EQ(enemy->lastEncounteredFieldType, 23);
    EXPECT_TRUE(enemy->lastEncounteredAt.has_value());
    ASSERT_TRUE(enemy->equipments.has_value());
    EXPECT_EQ(std::as_const(*enemy->equipments).GetAllItems().size(), 5u);
    EXPECT_EQ(job.myInfo().nickname, "Wren");
    EXPECT_EQ(job.myInfo().attackWeapon, 11007);
    EXPECT_EQ(job.myInfo().weaponType, ZuE_WEAPON_TYPE::PUNCH);

    // A second registration keeps the first record; unknown codes are skipped.
    job.AddEnemy(ZuTutorialUI_InGameJob::ENEMY_NAME, 999, 1, 1, 1, ZuE_WEAPON_TYPE::GUN, VeteranGrade::F, {}, "x");
    EXPECT_EQ(job.FindEnemy(ZuTutorialUI_InGameJob::ENEMY_NAME), enemy);
    EXPECT_EQ(enemy->level, 8);
    // Of the three codes only 14008 is in the table; 99999 and 0 are left out without failing the
    // registration, so one item remains.
    job.AddEnemy("other", 202, 3, 50, 60, ZuE_WEAPON_TYPE::BLADE, VeteranGrade::F, {14008, 99999, 0}, "w");
    ASSERT_NE(job.FindEnemy("other"), nullptr);
    EXPECT_EQ(std::as_const(*job.FindEnemy("other")->equipments).GetAllItems().size(), 1u);
}

TEST_F(PrologueEnemyTest, SearchesWriteTheHudsResultAndRefusedCodesLeaveItAlone) {
    job.AddSearchItem(30001);
    ASSERT_EQ(Search().items.size(), 1u);
    EXPECT_EQ(Search().items[0].item, 30001);
    EXPECT_EQ(Search().items[0].quantity, 3);
    EXPECT_EQ(Search().searchResultType, BattleSearchResultType::FIND_FIELD_ITEM);

    // Zero, a negative code and one absent from the table are refused before anything is written,
    // so the food found earlier stays as the result.
    for (const int refused : {0, -1, 77777}) {
        job.AddSearchItem(refused);
        ASSERT_EQ(Search().items.size(), 1u) << refused;
        EXPECT_EQ(Search().items[0].item, 30001) << refused;
    }
    // An unknown name gives null and leaves the result type of the item search in place.
    EXPECT_EQ(job.AddSearchEnemy("nobody"), nullptr);
    EXPECT_EQ(Search().searchResultType, BattleSearchResultType::FIND_FIELD_ITEM);

    const auto enemy = job.AddSearchEnemy(ZuTutorialUI_InGameJob::ENEMY_NAME);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy, job.FindEnemy(ZuTutorialUI_InGameJob::ENEMY_NAME));
    EXPECT_EQ(Search().searchResultType, BattleSearchResultType::ENCOUNTER_ENEMY);
    EXPECT_EQ(Search().enemyNickname, ZuTutorialUI_InGameJob::ENEMY_NAME);
    ASSERT_TRUE(Search().enemyInformation.has_value());
    EXPECT_EQ(Search().enemyInformation->level, 8);
    EXPECT_TRUE(Search().me.has_value());
    EXPECT_TRUE(Search().fightInfoList.empty());
    // An enemy search leaves the item list of the earlier item search.
    EXPECT_EQ(Search().items.size(), 1u);
}

TEST_F(PrologueEnemyTest, APreparedKillLootsEveryEquippedItemAndAWoundLootsNone) {
    job.SetPlayerAttackInfo("nobody", 10, true);
    EXPECT_TRUE(job.result().fightInfoList.empty());

    // The flag decides the outcome, not the numbers: 40 damage is far below the enemy's 110
    // health, yet the result is DEAD and all five equipped items become loot.
    job.SetPlayerAttackInfo(ZuTutorialUI_InGameJob::ENEMY_NAME, 40, true);
    ASSERT_EQ(job.result().fightInfoList.size(), 1u);
    const FightInfo& kill = job.result().fightInfoList[0];
    EXPECT_EQ(kill.fightResultType, FightResultType::DEAD);
    EXPECT_EQ(kill.totalDamage, 40);
    EXPECT_EQ(kill.fightAttackType, FightAttackType::Normal);
    ASSERT_TRUE(kill.defenderInfo.has_value());
    EXPECT_EQ(kill.defenderInfo->nickname, ZuTutorialUI_InGameJob::ENEMY_NAME);
    EXPECT_EQ(kill.defenderInfo->weaponType, ZuE_WEAPON_TYPE::STAB);
    EXPECT_EQ(job.result().items.size(), 5u);
    EXPECT_EQ(job.result().monsterClass, 0);

    // Preparing again replaces the earlier fight instead of adding to it: the list still has one
    // entry, and the five looted items are gone.
    job.SetPlayerAttackInfo(ZuTutorialUI_InGameJob::ENEMY_NAME, 15, false);
    ASSERT_EQ(job.result().fightInfoList.size(), 1u);
    EXPECT_EQ(job.result().fightInfoList[0].fightResultType, FightResultType::DAMAGED);
    EXPECT_TRUE(job.result().items.empty());
    // The job never writes the enemy's health itself.
    EXPECT_EQ(job.FindEnemy(ZuTutorialUI_InGameJob::ENEMY_NAME)->health, 110);
}

TEST_F(PrologueEnemyTest, PlayingWithoutAPreparedFightOrAKnownEnemyStartsNone) {
    // This job never had Init called. With nothing prepared the call must return quietly, as it
    // must in the cases below; reaching the end is the whole check.
    ZuTutorialUI_InGameJob fresh;
    fresh.ShowPlayerAttack(); // nothing prepared, no fight player: nothing happens
    // Prepared, but the battle never met the enemy: logged, no fight.
    job.SetPlayerAttackInfo(ZuTutorialUI_InGameJob::ENEMY_NAME, 15, false);
    job.ShowPlayerAttack();
    job.EnemyAttack(201, ZuTutorialUI_InGameJob::ENEMY_NAME, 12); // no effects in the scene: no fault
    SUCCEED();
}

TEST_F(PrologueEnemyTest, APreparedFightIsPlayedAgainstTheMetEnemyWithItsDamageShown) {
    BattleManager* battle = BattleManager::Instance();
    ASSERT_NE(battle, nullptr);
    const auto enemy = job.AddSearchEnemy(ZuTutorialUI_InGameJob::ENEMY_NAME);
    // The HUD's encounter registers what the search result carried.
    Ingame::inst()->game->EnemyFindUpdated(*Search().enemyInformation);
    // Prepared as a wound, so the enemy stays alive in the fight and the remaining health can be
    // read.
    job.SetPlayerAttackInfo(ZuTutorialUI_InGameJob::ENEMY_NAME, 40, false);
    job.ShowPlayerAttack();
    ASSERT_TRUE(battle->enemyInfo.enemyInfo.has_value());
    EXPECT_EQ(battle->enemyInfo.nickname, ZuTutorialUI_InGameJob::ENEMY_NAME);
    // The 40 damage is taken from the battle's own copy, 110 - 40 = 70. The job's record and the
    // game context both still hold 110.
    EXPECT_EQ(battle->enemyInfo.enemyInfo->signedHealth, 70);
    EXPECT_EQ(enemy->health, 110);
    EXPECT_EQ(Ingame::inst()->game->GetEnemyInfomation(ZuTutorialUI_InGameJob::ENEMY_NAME)->health, 110);
    EXPECT_TRUE(battle->IsBattle());

    // Nothing prepared: the running fight is ended and none is started.
    ZuTutorialUI_InGameJob().ShowPlayerAttack();
    EXPECT_FALSE(battle->IsBattle());
}

} // namespace
