// The scripted searches of the first battle on the real HUD: what the next
// search finds (an item only in the listed areas, nothing, an animal, a
// survivor), the fights prepared for the attack button, and how long each
// job waits for the player to use what it prepared.
#include "tests/tutorial/ScenarioTutorialBattleFixture.h"

#include <memory>
#include <optional>
#include <string>

#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/session/skills/SearchManager.h"
#include "data/model/ActionResults.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "tutorial/scenario/JobContext.h"

using namespace Duskwarden::Model;

namespace {

// The tests bind searchResult elements through Play and step frames so that the job writes the
// pending search and, for an animal or a survivor, a fight on actionResultStack. They then use up
// what was prepared, either by hand or through the HUD's buttons. Job, HUD and test share that
// state, so a change made by a test shows after the next Frames(1), when Running() turns false.
class ScenarioTutorialBattleSearchTest : public dwtest::ScenarioTutorialBattleFixture {
protected:
    // The base SetUp has to run first, because it makes the scene, the HUD and the interpreter
    // that PlayOut needs. ingameLoad then gives the player a character and a bag and puts them in
    // area 23, the state the tests start from.
    void SetUp() override {
        ScenarioTutorialBattleFixture::SetUp();
        ASSERT_TRUE(PlayOut("<ingameLoad/>"));
    }
    // Hands out the live result, so a write through the reference changes the state under test.
    // searchResult must not be null here, which is why the cancelling test works on the pointer
    // itself.
    static Duskwarden::Model::SearchResult& Pending() {
        return *SearchManager::inst()->searchResultProcess->searchResult;
    }
    // The parameter the running searchResult job wrote back; none when no
    // such job runs.
    std::optional<std::string> JobValue(const std::string& key) const {
        // The first active searchResult context wins, so with two such jobs waiting at once the
        // values of the later one are not reachable through this helper.
        for (int i = 0; i < manager->ContextCount(); ++i) {
            const Scenario::JobContext& context = manager->ContextAt(i);
            if (context.Active() && context.GetJobNode().Name() == "searchResult") return context.GetValue(key);
        }
        return std::nullopt;
    }
    static FieldItem Stack(std::int32_t code) {
        FieldItem item;
        item.item = code;
        item.quantity = 1;
        return item;
    }
};

TEST_F(ScenarioTutorialBattleSearchTest, AnItemIsPreparedOnlyInAListedAreaAndTheJobWaitsUntilItIsTaken) {
    // ingameLoad left the player in area 23, which is not in the list, so the area is set before
    // the element starts. The blanks in '7 | 12' do not keep 12 from matching.
    Player().currentFieldType = 12;
    Play("<searchResult type='item' itemCode='32004' quantity='2' field='7 | 12'/>");
    // The job starts on the first of these frames; the other two show that it keeps waiting while
    // nobody takes the item.
    Frames(3);
    ASSERT_TRUE(Running());
    EXPECT_EQ(JobValue("curField"), "12");
    EXPECT_EQ(Pending().searchResultType, BattleSearchResultType::FIND_FIELD_ITEM);
    ASSERT_EQ(Pending().itemList.size(), 1u);
    EXPECT_EQ(Pending().itemList[0].item, 32004);
    EXPECT_EQ(Pending().itemList[0].quantity, 2);

    // The item goes straight into the bag without a search. One piece is enough to end the wait
    // although two were prepared, so the job looks for the item code and not for the whole
    // quantity.
    Player().AddItem(Stack(32004));
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Pending().searchResultType, BattleSearchResultType::NONE);
    EXPECT_TRUE(Pending().itemList.empty());
}

TEST_F(ScenarioTutorialBattleSearchTest, LeavingTheMatchedAreaTakesThePreparedItemAway) {
    Player().currentFieldType = 7;
    Play("<searchResult type='item' itemCode='31007' field='7|12'/>");
    Frames(3);
    ASSERT_TRUE(Running());
    EXPECT_EQ(Pending().itemList.at(0).quantity, 1) << "one when no quantity is given";
    // Area 12 is in the list as well, yet the job still ends: it holds on to the area that matched
    // when it started, here 7, and any move away from it withdraws the item.
    Player().currentFieldType = 12;
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Pending().itemList.empty());
}

TEST_F(ScenarioTutorialBattleSearchTest, NothingIsPreparedOutsideTheAreasOrForItemZero) {
    struct Case {
        const char* name;
        std::string element;
    };
    // Area 3 is not in '7|12', so the first case fails on the area; the second has no area list
    // and fails on the item code. Item 0 has to stay last, because the check after the loop reads
    // what the last case left behind.
    for (const Case& c : {Case{"other area", "<searchResult type='item' itemCode='32004' field='7|12'/>"},
                          Case{"item 0", "<searchResult type='item' itemCode='0'/>"}}) {
        Player().currentFieldType = 3;
        // TRAP is a marker that neither element asks for. It is set again for each case, so a NONE
        // after the loop must have been written by the item 0 job.
        Pending().searchResultType = BattleSearchResultType::TRAP;
        Pending().itemList.clear();
        Play(c.element);
        Frames(1);
        EXPECT_FALSE(Running()) << c.name;
        EXPECT_TRUE(Pending().itemList.empty()) << c.name;
    }
    // Item 0 makes the next search find nothing at all.
    EXPECT_EQ(Pending().searchResultType, BattleSearchResultType::NONE);
}

TEST_F(ScenarioTutorialBattleSearchTest, TheHudsNextSearchShowsThePreparedItem) {
    // The starting camp is no place to search: the player has moved on.
    Player().currentFieldType = 12;
    // Without a field attribute the item is prepared wherever the player stands, here in area 12.
    Play("<searchResult type='item' itemCode='31007'/>");
    Frames(2);
    Ingame_Basic::inst()->OnClickSearch();
    Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
    ASSERT_NE(popup, nullptr);
    // The popup opens some time after the click, so the loop steps until it shows, for at most 80
    // frames of 1/8 s, which is 10 s of game time.
    for (int i = 0; i < 80 && !popup->gameObject()->ActiveInHierarchy(); ++i) Frames(1);
    EXPECT_TRUE(popup->gameObject()->ActiveInHierarchy()) << "the search walk ends with the found item";
    EXPECT_TRUE(Running()) << "the item is found, not yet taken";
}

TEST_F(ScenarioTutorialBattleSearchTest, AKilledAnimalTakesOneBlowAndLeavesTheFixedLoot) {
    // Read before the fight is prepared, so that the check on fight.me can show that a blow
    // without a taken attribute costs the player nothing.
    const float health = Player().GetHealth();
    // The blow is larger than the health left: 30 - 45 gives the signed health -15, while
    // monsterHealth stops at 0. The health word is accepted in lower case, and kill is given with
    // an empty value.
    Play("<searchResult type='monster' monsterCode='2' health='critical' monsterHealth='30' monsterMaxHealth='80'"
         " myDmg='45' kill=''/>");
    Frames(3);
    ASSERT_TRUE(Running());
    EXPECT_EQ(Pending().searchResultType, BattleSearchResultType::ENCOUNTER_MONSTER);
    EXPECT_EQ(Pending().monsterClass, 2);
    EXPECT_EQ(Pending().monsterHealthStatus, HealthStatus::CRITICAL);
    EXPECT_FLOAT_EQ(Pending().monsterSignedHealth, 30);
    ASSERT_EQ(Pending().monsterDropItems.size(), 2u);
    EXPECT_EQ(Pending().monsterDropItems[1].item, 31104);
    EXPECT_EQ(Pending().monsterRandomDropCount, 1);

    ASSERT_EQ(Game().actionResultStack.size(), 1u);
    // The job writes back the height of the stack once its own fight lies on it, so the first
    // fight gives "1".
    EXPECT_EQ(JobValue("stackPoint"), "1");
    const ActionResult& fight = *Game().actionResultStack.top();
    EXPECT_FLOAT_EQ(fight.monsterHealth, 0) << "never below 0";
    EXPECT_FLOAT_EQ(fight.monsterSignedHealth, -15);
    ASSERT_EQ(fight.fightInfoList.size(), 1u);
    EXPECT_EQ(fight.fightInfoList[0].fightResultType, FightResultType::DEAD);
    EXPECT_FLOAT_EQ(fight.fightInfoList[0].totalDamage, 45);
    EXPECT_EQ(fight.fightInfoList[0].attackerInfo->nickname, "Wren");
    EXPECT_EQ(fight.fightInfoList[0].attackerInfo->attackWeapon, 11007);
    EXPECT_EQ(fight.fightInfoList[0].defenderInfo->monsterClass, 2);
    ASSERT_EQ(fight.items.size(), 3u);
    EXPECT_EQ(fight.items[0].item, 32004);
    EXPECT_EQ(fight.items[0].quantity, 3);
    EXPECT_EQ(fight.items[1].quantity, 2);
    EXPECT_EQ(fight.items[2].item, 31011);
    EXPECT_FLOAT_EQ(fight.me->characterAbility->health, health);

    // The attack takes the fight: the job ends and the search is spent.
    Game().actionResultStack.pop();
    // The pop before this frame does what the attack button does to the stack; the job notices the
    // missing fight on its next step and clears the pending search.
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Pending().searchResultType, BattleSearchResultType::NONE);
}

TEST_F(ScenarioTutorialBattleSearchTest, AWoundedAnimalStrikesBackForTheDamageTaken) {
    const float health = Player().GetHealth();
    // The blow leaves 50 - 20 = 30 health, so the animal survives and its answer of 12 becomes a
    // second entry. With async the job does not wait for the attack, but the fight stays on the
    // stack for the checks below.
    ASSERT_TRUE(PlayOut("<searchResult type='monster' monsterCode='3' health='SERIOUS' monsterHealth='50'"
                        " monsterMaxHealth='50' myDmg='20' taken='12' async=''/>"))
        << "async ends at once";
    ASSERT_EQ(Game().actionResultStack.size(), 1u);
    const ActionResult& fight = *Game().actionResultStack.top();
    // Entry 0 is the player's blow and entry 1 the answer, with attacker and defender swapped. The
    // 12 points are already taken off in fight.me, and a survivor of the blow leaves no loot.
    ASSERT_EQ(fight.fightInfoList.size(), 2u);
    EXPECT_EQ(fight.fightInfoList[0].fightResultType, FightResultType::DAMAGED);
    EXPECT_EQ(fight.fightInfoList[1].attackerInfo->monsterClass, 3);
    EXPECT_EQ(fight.fightInfoList[1].defenderInfo->nickname, "Wren");
    EXPECT_FLOAT_EQ(fight.fightInfoList[1].totalDamage, 12);
    EXPECT_FLOAT_EQ(fight.me->characterAbility->health, health - 12);
    EXPECT_FLOAT_EQ(fight.monsterHealth, 30);
    EXPECT_TRUE(fight.items.empty());
}

TEST_F(ScenarioTutorialBattleSearchTest, AKilledSurvivorWearsAndLeavesItsItemsWithTheirMainStat) {
    // The equipment comes as one attribute per slot, with the weapon named before the head
    // protector; the loot check further down expects the opposite order. The weapon type is
    // accepted in lower case.
    Play("<searchResult type='enemy' nickname='Kestrel' watchWord='see you' skinType='201' live2d='true' level='5'"
         " enemyHealth='40' enemyMaxHealth='90' weaponType='punch' masteryRank='C' myDmg='50' kill=''"
         " weapon='11007' head_protector='21008'/>");
    Frames(3);
    ASSERT_TRUE(Running());
    EXPECT_EQ(Pending().searchResultType, BattleSearchResultType::ENCOUNTER_ENEMY);
    EXPECT_EQ(Pending().enemyNickname, "Kestrel");
    ASSERT_TRUE(Pending().enemyInformation.has_value());
    const EnemyInfomation& survivor = *Pending().enemyInformation;
    EXPECT_EQ(survivor.activeCharacterSkinType, 201);
    EXPECT_TRUE(survivor.activeLive2D);
    EXPECT_EQ(survivor.level, 5);
    EXPECT_FLOAT_EQ(survivor.maxHealth, 90);
    // The element names no area: 23 is where ingameLoad put the player, and this test does not
    // move them.
    EXPECT_EQ(survivor.lastEncounteredFieldType, 23);
    EXPECT_EQ(survivor.userWatchword, "see you");
    EXPECT_EQ(survivor.veteranGrade, VeteranGrade::C);
    EXPECT_EQ(survivor.weaponType, static_cast<int>(ZuE_WEAPON_TYPE::PUNCH));
    ASSERT_TRUE(survivor.equipments.has_value());
    EXPECT_TRUE(survivor.equipments->HaveItem(11007));
    EXPECT_TRUE(survivor.equipments->HaveItem(21008));

    // The same element fills two places: the pending search describes the survivor who is met, and
    // this fight describes what the first attack will show.
    const ActionResult& fight = *Game().actionResultStack.top();
    EXPECT_EQ(fight.monsterClass, 0) << "present and 0: a survivor";
    EXPECT_EQ(fight.enemyNickname, "Kestrel");
    ASSERT_EQ(fight.fightInfoList.size(), 1u);
    EXPECT_EQ(fight.fightInfoList[0].fightResultType, FightResultType::DEAD);
    EXPECT_EQ(fight.fightInfoList[0].defenderInfo->weaponType, ZuE_WEAPON_TYPE::PUNCH);
    EXPECT_EQ(fight.fightInfoList[0].defenderInfo->healthStatus, HealthStatus::CRITICAL);
    // Slots in their declared order: the head protector before the weapon.
    ASSERT_EQ(fight.items.size(), 2u);
    EXPECT_EQ(fight.items[0].item, 21008);
    EXPECT_FLOAT_EQ(fight.items[0].offence, 0);
    EXPECT_FLOAT_EQ(fight.items[0].defence, 4);
    EXPECT_EQ(fight.items[1].item, 11007);
    EXPECT_FLOAT_EQ(fight.items[1].offence, 36);
    EXPECT_EQ(fight.items[1].quantity, 1);
}

TEST_F(ScenarioTutorialBattleSearchTest, TheHudMeetsThePreparedSurvivorAndItsAttackPlaysThePreparedFight) {
    // This test goes through the HUD from search to attack, so the player first has to leave area
    // 23, the starting camp, where no search is possible.
    Player().currentFieldType = 12;
    Play("<searchResult type='enemy' nickname='Kestrel' skinType='100201' level='3' enemyHealth='30'"
         " enemyMaxHealth='90' weaponType='BLADE' masteryRank='D' myDmg='40' kill='' weapon='11001'/>");
    Frames(2);
    Ingame_Basic* hud = Ingame_Basic::inst();
    hud->OnClickSearch();
    for (int i = 0; i < 80 && Game().gameStatus != GameContext::IngameStatus::Battle; ++i) Frames(1);
    ASSERT_EQ(Game().gameStatus, GameContext::IngameStatus::Battle) << "the search meets the survivor";
    ASSERT_NE(Game().GetEnemyInfomation("Kestrel"), nullptr) << "the meeting put the survivor in the book";
    EXPECT_TRUE(Running());

    hud->OnClickAttack1();
    // Checked before another frame is stepped: the click itself takes the fight off the stack, and
    // the job ends on the frame after it.
    EXPECT_TRUE(Game().actionResultStack.empty()) << "the attack took the prepared fight";
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Logged("no record of the scripted enemy"));
}

TEST_F(ScenarioTutorialBattleSearchTest, PreparedFightsAreTakenLastFirstAndEachJobWaitsForItsOwn) {
    // block='false' lets the second element start while the first still waits, so both fights are
    // on the stack within two frames, with the later one on top.
    Play("<searchResult type='enemy' nickname='First' skinType='1' level='1' enemyHealth='10' enemyMaxHealth='10'"
         " weaponType='BLADE' masteryRank='F' myDmg='5' block='false'/>"
         "<searchResult type='enemy' nickname='Second' skinType='1' level='1' enemyHealth='10' enemyMaxHealth='10'"
         " weaponType='BLADE' masteryRank='F' myDmg='5'/>");
    Frames(2);
    ASSERT_EQ(Game().actionResultStack.size(), 2u);
    EXPECT_EQ(Game().actionResultStack.top()->enemyNickname, "Second");
    EXPECT_TRUE(Game().actionResultStack.top()->items.empty()) << "a wound leaves nothing";
    Game().actionResultStack.pop();
    // Taking the top fight brings the stack from 2 to 1. That ends the second job, while the first
    // goes on until its own fight, the lowest, is gone too.
    Frames(1);
    EXPECT_TRUE(Running()) << "the first still waits for its fight";
    Game().actionResultStack.pop();
    Frames(1);
    EXPECT_FALSE(Running());
}

TEST_F(ScenarioTutorialBattleSearchTest, ACancelledSearchEndsTheWaitForBothKinds) {
    for (const char* element :
         {"<searchResult type='item' itemCode='31007'/>",
          "<searchResult type='monster' monsterCode='1' health='NORMAL' monsterHealth='9' monsterMaxHealth='9' "
          "myDmg='9' kill=''/>"}) {
        // The previous round left the pointer empty, so each round begins with a new, blank result
        // for the job to fill.
        SearchManager::inst()->searchResultProcess->searchResult = std::make_shared<Duskwarden::Model::SearchResult>();
        Play(element);
        Frames(3);
        ASSERT_TRUE(Running()) << element;
        // Dropping the result is the cancelled search. The test does not pop the animal's fight,
        // so that job's end comes from the missing result and not from a taken fight.
        SearchManager::inst()->searchResultProcess->searchResult.reset();
        Frames(1);
        EXPECT_FALSE(Running()) << element;
    }
}

TEST_F(ScenarioTutorialBattleSearchTest, ABadNameOrKindPreparesNoFightAndEndsAtOnce) {
    struct Case {
        const char* name;
        std::string element;
        const char* logged;
    };
    // Health words and weapon types pass in either case elsewhere in these tests ('critical',
    // 'SERIOUS', 'punch', 'BLADE'), but a rank has to match exactly: 'C' is taken and 'c' refused.
    // A number that cannot be read stops the job at its start.
    for (const Case& c :
         {Case{"health", "<searchResult type='monster' monsterCode='2' health='dizzy' myDmg='1'/>", "'dizzy' is no health"},
          Case{"weapon", "<searchResult type='enemy' nickname='N' weaponType='laser' masteryRank='C'/>", "'laser' is no weaponType"},
          Case{"rank case", "<searchResult type='enemy' nickname='N' weaponType='GUN' masteryRank='c'/>", "'c' is no masteryRank"},
          Case{"number", "<searchResult type='monster' monsterCode='two' health='NORMAL'/>", "searchResult failed to start"},
          Case{"kind", "<searchResult type='trap'/>", "[SearchResult] 적합하지 않은 타입 trap"}}) {
        // Play empties the collected log lines first, so the message looked for below must come
        // from this case and not from an earlier one.
        Play(c.element);
        Frames(2);
        EXPECT_FALSE(Running()) << c.name;
        EXPECT_TRUE(Game().actionResultStack.empty()) << c.name;
        EXPECT_TRUE(Logged(c.logged)) << c.name << (lines.empty() ? std::string() : lines.back());
    }
}

} // namespace
