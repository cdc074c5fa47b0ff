// The fight operations of the battle facade against the development
// server's battle peer: what each attack sends, how a fight reply reaches the
// fight player and the session, death and the practice revival, corpses,
// stance and the failure tags; and, without a socket, the hit banner and the
// win sequence.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/presentation/EventEffect.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ModelEnums.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/model/FightRecords.h"
#include "data/model/WorldRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Json.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/battle/BannerPanel.h"
#include "tests/battle/FacadeActionFixture.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/battle/FightOnScreen.h"

namespace {

using Duskwarden::Model::DamagedByUserAttack;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::FightInfo;
using Duskwarden::Model::HealthStatus;
using Duskwarden::Model::SkillStatus;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// A test prepares a scenario, calls Play, acts through the facade and waits with Answered before
// reading results. The number given to Answered counts from the start of the test, so a second
// request waits for 2, not 1.
class CombatActionsTest : public dwtest::FacadeActionFixture {
protected:
    // The base goes first, since the rest builds on its scene. The call to Session() below creates
    // the battle session, so the panels built after it find one.
    void SetUp() override {
        FacadeActionFixture::SetUp();
        // The session's enemy book, whose refreshes the fight replies raise.
        Session().eventManager->OnEnemyUpdated.Subscribe(this, [this] { ++refreshes; });
        // The main HUD, whose inventory type a fight reply locks.
        Ingame_Basic::BuildTemplate(*pf::SceneObject::Create("Ingame_Basic"));
        // The corpse panel, with a corpse whose items the replies clear.
        pf::SceneObject* corpseRoot = pf::SceneObject::Create("Ingame_Corpse");
        Ingame_Corpse::BuildTemplate(*corpseRoot);
        corpse = corpseRoot->GetComponent<Ingame_Corpse>();
        dwtest::BuildDefeatScreen();
    }
    // The session's event holds a callback on this object, so the session is destroyed while the
    // fixture still exists, and before the base takes down what lies beneath it.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        FacadeActionFixture::TearDown();
    }
    // The nicknames the session's enemy book knows.
    static std::vector<std::string> Known() {
        std::vector<std::string> names;
        for (const auto& [name, record] : Session().game->allEnemyInfos.enemyInfos()) names.push_back(name);
        return names;
    }
    // The battle session, made on first use.
    static Ingame& Session() {
        if (!Ingame::inst()) Ingame::InitScenario();
        return *Ingame::inst();
    }

    // The fight player the attack replies made; none before the first.
    static BattleManager* Fight() { return BattleManager::Live(); }
    // A missing strike or attacker gives an empty name, so a comparison fails with a readable
    // message instead of reading through null.
    static std::string AttackerOf(const std::optional<FightInfo>& strike) {
        return strike && strike->attackerInfo ? strike->attackerInfo->nickname : std::string();
    }
    // A single item, which therefore lands in the first slot, the one CorpseHoldsItems looks at.
    // Its code is the one the tests pass to TakeEnemyItem.
    static std::vector<FieldItem> CorpseItems() {
        FieldItem item;
        item.item = 101101;
        item.fieldItemCode = "fi-1";
        return {item};
    }

    // A slot that was never made counts as empty, just like one marked empty.
    bool CorpseHoldsItems() const { return corpse->InvenItem[0] && !corpse->InvenItem[0]->isEmpty; }

    Ingame_Corpse* corpse = nullptr;
    int refreshes = 0;
};

TEST_F(CombatActionsTest, TheTargetFollowsTheMonsterClassAndTheAttackTypeTheWeaponAndSkill) {
    Play(Scenario("combat-actions"));
    struct Row {
        int monsterClass;
        ZuE_WEAPON_TYPE weapon;
        int skillId;
        const char* method;
        int attackType;
    };
    // Monster class 7 selects attackMonster and 0 selects attackFieldCharacter. Without a skill
    // the type follows the weapon: blade 1, stab 2, gun 0. A skill overrides that with 3, as the
    // two gun rows show: 0 without a skill, 3 with 1301.
    const std::vector<Row> rows = {
        {7, ZuE_WEAPON_TYPE::BLADE, 0, "attackMonster", 1},
        {0, ZuE_WEAPON_TYPE::STAB, 0, "attackFieldCharacter", 2},
        {0, ZuE_WEAPON_TYPE::GUN, 0, "attackFieldCharacter", 0},
        {0, ZuE_WEAPON_TYPE::GUN, 1301, "attackFieldCharacter", 3},
        {7, ZuE_WEAPON_TYPE::BLADE_STAB, 1301, "attackMonster", 3},
    };
    // The five requests go out without waiting in between. The checks below pair them with the
    // rows by position, so they rely on the sending order being kept.
    for (const Row& row : rows) {
        if (row.skillId == 0)
            facade->StartAttack(row.monsterClass, "Moss", row.weapon);
        else
            facade->UseCombatAbility(row.monsterClass, "Moss", row.weapon, row.skillId);
    }
    ASSERT_TRUE(Answered(rows.size()));
    const auto received = Received();
    ASSERT_EQ(received.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const nlohmann::json& prm = received[i]["prm"];
        EXPECT_EQ(received[i]["mtd"], rows[i].method);
        EXPECT_EQ(prm["attackType"], rows[i].attackType);
        EXPECT_EQ(prm["skillId"], rows[i].skillId);
        if (rows[i].monsterClass != 0) {
            EXPECT_EQ(prm["monster"], rows[i].monsterClass);
            // The monster rows pass "Moss" as well, so this shows that the name is dropped, not
            // merely absent from the call.
            EXPECT_FALSE(prm.contains("enemyUserNick"));
        } else {
            EXPECT_EQ(prm["enemyUserNick"], "Moss");
        }
    }
}

TEST_F(CombatActionsTest, AMonsterFightTakesTheOpponentFromTheMonsterFieldsEvenWithAnEnemyRecord) {
    Play(Scenario("combat-actions"));
    facade->StartAttack(7, "", ZuE_WEAPON_TYPE::BLUNT);
    ASSERT_TRUE(Answered(1));
    ASSERT_NE(Fight(), nullptr);
    EXPECT_TRUE(Fight()->IsBattle());
    // A reference into the fight player, so it is good only while that object lives; no further
    // fight is started in this test.
    const BattleUserInfo& enemy = Fight()->enemyInfo;
    ASSERT_TRUE(enemy.isMonster);
    ASSERT_TRUE(enemy.monsterInfo);
    EXPECT_EQ(enemy.monsterClass, 7);
    // The three health values differ from one another, so a mix-up between current, signed and
    // maximum health would show.
    EXPECT_EQ(enemy.monsterInfo->health, 30);
    EXPECT_EQ(enemy.monsterInfo->sigendHealth, 18);
    EXPECT_EQ(enemy.monsterInfo->maxHealth, 60);
    ASSERT_TRUE(enemy.monsterInfo->dropItemInfo);
    EXPECT_EQ(enemy.monsterInfo->dropItemInfo->monsterDropItems.size(), 1u);
    EXPECT_EQ(enemy.monsterInfo->dropItemInfo->monsterRandomDropCount, 2);
    EXPECT_EQ(refreshes, 0) << "the enemy book is not touched by a wild-animal fight";
    EXPECT_TRUE(Known().empty());
}

TEST_F(CombatActionsTest, ASurvivorFightWithoutARecordInTheReplyUsesTheEnemyBookAndAppliesTheReply) {
    Duskwarden::Model::EnemyInfomation moss;
    moss.userNickname = "Moss";
    moss.activeCharacterSkinType = 201;
    // Entered before Play. The skin type 201 marks this record: finding it in the fight below
    // proves that the opponent came from the book.
    book["Moss"] = moss;
    Play(Scenario("combat-actions"));
    facade->StartAttack(0, "Moss", ZuE_WEAPON_TYPE::BLADE);
    ASSERT_TRUE(Answered(1));
    ASSERT_NE(Fight(), nullptr);
    EXPECT_TRUE(Fight()->IsBattle());
    const BattleUserInfo& enemy = Fight()->enemyInfo;
    EXPECT_FALSE(enemy.isMonster);
    EXPECT_EQ(enemy.nickname, "Moss");
    ASSERT_TRUE(enemy.enemyInfo);
    EXPECT_EQ(enemy.enemyInfo->activeCharacterSkinType, 201);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Known(), std::vector<std::string>{"Moss"});
    // The reply's strikes are sorted by who dealt them: the player's own result has Wren as
    // attacker, the enemy's has Moss.
    EXPECT_EQ(AttackerOf(Fight()->savedMyResult), "Wren");
    EXPECT_EQ(AttackerOf(Fight()->savedEnemyResult), "Moss");
    EXPECT_TRUE(InventoryLocked());
    EXPECT_EQ(characters.size(), 1u) << "the reply's character replaces the player's";
}

TEST_F(CombatActionsTest, ACombatSkillRefreshesAndActivatesItsContextFromTheReplysCharacter) {
    // The player's contexts of both skills; an activated one holds the
    // status's stack and, the status having time left, counts as activated.
    PlayerContext& player = *Session().player;
    // A fixed latency of zero keeps the connection's real delay out of the result.
    dwtest::BattleSession().battleSocketLatency = [] { return std::optional<float>(0.f); };
    // Two skills are given contexts but the reply has a status for 1301 alone, so 1999 shows what
    // happens when the status is missing. The player owns the contexts.
    for (int id : {1301, 1999}) {
        SkillData row;
        row.id = row.skillId = id;
        player.characterSkillContextList.push_back(std::make_unique<CharacterSkillContext>(row, player));
    }
    // Lists the id and stack of each activated context. The lookup is used without a null check
    // because both contexts were added just above.
    const auto activated = [&player] {
        std::vector<std::pair<int, int>> taken;
        for (int id : {1301, 1999})
            if (const CharacterSkillContext* context = player.FindSkillContext(id); context->isActivate)
                taken.emplace_back(id, context->stack);
        return taken;
    };
    std::ifstream file(std::string(DW_SOURCE_DIR) + "/content/battle/replies/attackSurvivor.json");
    nlohmann::json reply = nlohmann::json::parse(file);
    // Gives the reply's first status time left. A status without it would leave the context not
    // activated, and the test could not tell success from a skipped update.
    reply["me"]["sbl"][0]["rdu"] = 5;
    auto scenario = Scenario("combat-actions");
    // One object, not a list, answers this method, so the weapon attack and both skill attacks get
    // the same reply.
    scenario["methods"]["attackFieldCharacter"] = {{"rst", reply}};
    Play(scenario);
    facade->StartAttack(0, "Moss", ZuE_WEAPON_TYPE::GUN);
    ASSERT_TRUE(Answered(1));
    // This reply already contained the status of 1301, yet nothing was activated: the skill id of
    // the request decides, not the statuses found in the reply.
    EXPECT_TRUE(activated().empty()) << "a weapon attack has no skill";
    facade->UseCombatAbility(0, "Moss", ZuE_WEAPON_TYPE::GUN, 1301);
    facade->UseCombatAbility(0, "Moss", ZuE_WEAPON_TYPE::GUN, 1999);
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(activated(), (std::vector<std::pair<int, int>>{{1301, 2}})) << "1999 has no status in the reply";
}

// The attack reply of a fight that killed the player.
nlohmann::json Fatal(nlohmann::json scenario) {
    // The scenario is a copy, so the caller's stays as it was, and the other methods keep their
    // replies. The reply still carries the player's character and one exchange, which lets the
    // tests prove that a fatal result leaves them unapplied.
    scenario["methods"]["attackFieldCharacter"] = {
        {"rst",
         {{"me", {{"unn", "Wren"}, {"ctt", 3}}},
          {"enemyNickname", "Moss"},
          {"enemyInformation", {{"unn", "Moss"}}},
          {"deadReasonResult", {{"knn", "Moss"}}},
          {"fightInfoList", {{{"aif", {{"nn", "Wren"}}}, {"dif", {{"nn", "Moss"}}}, {"fat", 1}, {"frt", 1}}}}}}};
    return scenario;
}

TEST_F(CombatActionsTest, AFatalFightInASoloMatchEndsTheGameWithTheDefeatAndAppliesNothingElse) {
    Play(Fatal(Scenario("combat-actions")));
    facade->StartAttack(0, "Moss", ZuE_WEAPON_TYPE::BLADE);
    ASSERT_TRUE(Answered(1));
    ASSERT_NE(Fight(), nullptr);
    EXPECT_FALSE(Fight()->IsBattle()) << "the defeat ends the fight on screen";
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    // An empty text means that no defeat is shown. This must be fatal, because the next line reads
    // through the defeat screen and its reason.
    ASSERT_NE(dwtest::DefeatShown(), "");
    EXPECT_EQ(GameOverEffect::inst()->p_deadReasonResult()->killerNickName, "Moss");
    // A survived fight would have replaced the character and locked the inventory; a fatal one
    // skips both.
    EXPECT_TRUE(characters.empty());
    EXPECT_FALSE(InventoryLocked());
}

TEST_F(CombatActionsTest, AFatalFightInATeamMatchEndsTheGameWithoutStartingTheDefeat) {
    // Set before Play, so the match is already of this mode when the fight reply comes in.
    mode = 40;
    Play(Fatal(Scenario("combat-actions")));
    facade->StartAttack(0, "Moss", ZuE_WEAPON_TYPE::BLADE);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    EXPECT_EQ(dwtest::DefeatShown(), "");
}

TEST_F(CombatActionsTest, AFatalFightInThePracticeMatchRevivesInstead) {
    mode = 60;
    Play(Fatal(Scenario("combat-actions")));
    facade->StartAttack(0, "Moss", ZuE_WEAPON_TYPE::BLADE);
    // The test sends one request and waits for two answers: the facade asks for the revival by
    // itself once the fatal reply has arrived.
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Received()[1]["mtd"], "reviveForPractice");
    EXPECT_NE(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    EXPECT_EQ(dwtest::DefeatShown(), "");
}

TEST_F(CombatActionsTest, APracticeRevivalPutsThePlayerBackInTheNamedAreaAndWorld) {
    // The touch area behind the popups, shown: closing every popup hides it.
    pf::SceneObject* collider = pf::SceneObject::CreateUI("MainCollider");
    collider->AddComponent<Ingame_MainCollider>();
    collider->SetActive(true);
    pf::SceneObject* siren = dwtest::BuildRestrictionSiren();
    // A session whose map reopens no area from step 6 on; both areas on its map.
    GameContext& game = *Session().game;
    // Both areas start out normal, so the restriction of 11 and the warning of 12 checked below
    // can only come from the revival's reply.
    for (std::int32_t area : {11, 12}) game.fieldInfo().SetFieldInfo(area, Duskwarden::Model::FieldStatus::Normal, 0);
    Play(Scenario("combat-actions"));
    // A fight has to be running beforehand, or finding none afterwards would prove nothing.
    BattleManager* fight = dwtest::FightOnScreen();

    facade->ReviveForPractice();
    // Read before any engine step, so the flag and the closing of the popups belong to the call
    // itself and do not wait for the reply.
    EXPECT_TRUE(facade->GetMovingMap()) << "set while the request is out";
    EXPECT_FALSE(collider->ActiveSelf()) << "every popup is closed";
    ASSERT_TRUE(Answered(1));
    EXPECT_FALSE(facade->GetMovingMap());
    // The area named by the reply. The move effect must show the same one, so the player's data
    // and the screen agree.
    EXPECT_EQ(Session().player->currentFieldType, 5);
    ASSERT_NE(MoveMapEffect::Live(), nullptr);
    EXPECT_TRUE(MoveMapEffect::Live()->IsRunningMoveEffect());
    EXPECT_EQ(MoveMapEffect::Live()->FieldType(), 5) << "the screen changes area";
    EXPECT_FALSE(fight->IsBattle()) << "the revival ends the fight on screen";
    EXPECT_EQ(characters.size(), 1u);
    EXPECT_TRUE(game.IsNight());
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 90);
    EXPECT_TRUE(game.IsRestrictedField(11));
    EXPECT_FALSE(game.IsRestrictedField(12));
    EXPECT_TRUE(game.IsWarningField(12));
    EXPECT_FALSE(game.fieldInfo().IsForeverRestriction(11)) << "one more step before it may reopen";
    // The step stays below this map's limit of 6, so area 11 is restricted but not for good, and
    // no line about reopening is logged.
    EXPECT_EQ(game.GetRestrictionFieldStep(), 4);
    EXPECT_FALSE(siren->ActiveSelf()) << "the warning follows the player's unwarned area";
    EXPECT_TRUE(actionLog.empty()) << "step 4 is not the step from which areas stay closed (6 is)";
}

TEST_F(CombatActionsTest, APracticeRevivalAtTheNoReopenStepSaysSoAndCancelsARunningHacking) {
    // The same scenario as in the test before brings step 4. Here that reaches the limit, so the
    // notice is due.
    Session().game->mapType = Duskwarden::Model::MapType::SEOUL; // no area reopens from step 4 on
    // A hacking runs on the battle UI manager's bar; its cancel is told in
    // the session's action log.
    Play(Scenario("combat-actions"));
    // Built after Play and opened before the revival, so there is a running hacking for the
    // revival to cancel.
    IngameUIManager::BuildTemplate(*pf::SceneObject::Create("IngameUIManager"));
    IngameUIManager::Instance()->ShowHackingUI({});
    ASSERT_TRUE(IngameUIManager::Instance()->IsHackingOpened());
    // Collects the lines raised through the session's event, apart from the fixture's own
    // actionLog.
    std::vector<std::string> sessionLog;
    Session().eventManager->OnActionLog.Subscribe(
        this, [&](AllLogType, const std::string& text, const std::string&) { sessionLog.push_back(text); });
    facade->ReviveForPractice();
    // The requests but the hacking bar's chat warning, which may go out beside them.
    const auto methods = [this] {
        std::vector<std::string> sent = peer.RequestMethods();
        std::erase(sent, std::string("chat"));
        return sent;
    };
    // Answered counts requests of any kind, and the chat warning would upset that count. So this
    // waits for the two named requests, and for no request to be pending, so that the effects of
    // the last reply are in.
    ASSERT_TRUE(StepUntil([&] { return methods().size() >= 2 && client->PendingRequests().empty(); }));
    EXPECT_EQ(methods(), (std::vector<std::string>{"reviveForPractice", "cancelHacking"}));
    EXPECT_FALSE(IngameUIManager::Instance()->IsHackingRunning());
    // The first line says that the hacking was stopped, the second that restricted areas will not
    // reopen from now on. Their order is part of the check.
    EXPECT_EQ(sessionLog,
              (std::vector<std::string>{"해킹을 중단하였습니다.", "지금부터 금지구역은 재개방되지 않는다."}));
}

TEST_F(CombatActionsTest, AFailedPracticeRevivalClearsTheMovingFlag) {
    auto scenario = Scenario("combat-actions");
    // Changes the scenario object, so it must come before Play hands that to the peer.
    Refuse(scenario, "reviveForPractice");
    Play(scenario);
    facade->ReviveForPractice();
    ASSERT_TRUE(Answered(1));
    EXPECT_FALSE(facade->GetMovingMap()) << "else the player could never change area again";
    EXPECT_TRUE(Logged("reviveForPractice_refused"));
}

TEST_F(CombatActionsTest, AStanceChangeReportsTrueAfterTheReplyAndFalseBeforeTheFailureIsShown) {
    auto scenario = Scenario("combat-actions");
    // A list answers successive requests one entry at a time: the first stance change gets the
    // scenario's own reply, the second an error.
    scenario["methods"]["changeStance"] = nlohmann::json::array(
        {scenario["methods"]["changeStance"], {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);
    // Storing the count along with the answer shows the order of events. {true, 1} means that the
    // reply's character was applied before the callback ran; {false, 1} means that the refusal
    // added none.
    std::vector<std::pair<bool, std::size_t>> answers; // the answer, and the characters applied by then
    bool failureShownFirst = false;
    const auto callback = [&](bool ok) {
        answers.emplace_back(ok, characters.size());
        // Looks at the log from inside the callback. The same entry is found at the end of the
        // test, so the failure is shown after the caller has been told.
        if (!ok) failureShownFirst = Logged("StartChangeStance_refused");
    };
    facade->SendChangeStance(1, callback);
    ASSERT_TRUE(Answered(1));
    facade->SendChangeStance(2, callback);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Received()[0]["prm"]["stanceCode"], 1);
    EXPECT_EQ(Received()[1]["prm"]["stanceCode"], 2);
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::size_t>>{{true, 1}, {false, 1}}));
    EXPECT_FALSE(failureShownFirst);
    EXPECT_TRUE(Logged("StartChangeStance_refused"));
}

TEST_F(CombatActionsTest, TakingFromACorpseAppliesTheReplyAndLeavingItOnlyClosesThePanel) {
    Play(Scenario("combat-actions"));
    struct Row {
        std::function<void()> act;
        const char* method;
        bool applied;
    };
    const std::vector<Row> rows = {
        {[&] { facade->TakeEnemyItem("fi-1"); }, "takeEnemyItem", true},
        {[&] { facade->TakeMonsterItem("fi-2"); }, "takeMonsterItem", true},
        {[&] { facade->AbandonDeadEnemy(); }, "abandonDeadEnemy", false},
        {[&] { facade->AbandonDeadMonster(); }, "abandonDeadMonster", false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].method);
        // The applied characters pile up over the rounds, so each row is judged by the difference:
        // 1 for taking an item, 0 for leaving the corpse.
        const std::size_t before = characters.size();
        const std::vector<FieldItem> items = CorpseItems();
        corpse->SetupCorpseItems(&items);
        // Each reply empties the panel, so it is filled again per row. Without this check a row
        // could pass on a corpse that was empty from the start.
        ASSERT_TRUE(CorpseHoldsItems());
        // The round before closed the touch area, so it has to be shown again for its closing to
        // mean anything.
        ShowCollider();
        rows[i].act();
        ASSERT_TRUE(Answered(i + 1));
        EXPECT_EQ(Received()[i]["mtd"], rows[i].method);
        EXPECT_EQ(characters.size() - before, rows[i].applied ? 1u : 0u);
        EXPECT_TRUE(ColliderClosed());
        EXPECT_FALSE(CorpseHoldsItems()) << "the corpse's items are cleared";
    }
    EXPECT_EQ(Received()[0]["prm"]["fieldItemCode"], "fi-1");
}

TEST_F(CombatActionsTest, EveryFailedFightRequestReportsItsTagAndChangesNothing) {
    auto scenario = Scenario("combat-actions");
    // Each method called below is refused, so whatever changed could only come from the calls
    // themselves and not from a reply.
    for (const char* method : {"attackFieldCharacter", "attackMonster", "targetingEnemy", "runaway", "takeEnemyItem",
                               "takeMonsterItem", "abandonDeadEnemy", "abandonDeadMonster"})
        Refuse(scenario, method);
    Play(scenario);
    const std::vector<FieldItem> items = CorpseItems();
    corpse->SetupCorpseItems(&items);
    facade->StartAttack(0, "Moss", ZuE_WEAPON_TYPE::BLADE);
    facade->StartAttack(7, "", ZuE_WEAPON_TYPE::BLADE);
    facade->TargetingEnemy("Moss");
    facade->SendRunaway();
    facade->TakeEnemyItem("fi-1");
    facade->TakeMonsterItem("fi-2");
    facade->AbandonDeadEnemy();
    facade->AbandonDeadMonster();
    // A refusal counts as an answer too.
    ASSERT_TRUE(Answered(8));
    // The tags are the facade's names for its operations and need not match the methods: a refused
    // attackFieldCharacter is logged as SendAttackEnemy, a refused targetingEnemy as
    // TargetingEnemy.
    for (const char* tag : {"SendAttackEnemy", "SendAttackMonster", "TargetingEnemy", "Runaway", "TakeEnemyItem",
                            "TakeMonsterItem", "AbandonDeadEnemy", "AbandonDeadMonster"})
        EXPECT_TRUE(Logged(std::string(tag) + "_refused")) << tag;
    EXPECT_EQ(Fight(), nullptr) << "no fight was played";
    EXPECT_TRUE(CorpseHoldsItems()) << "the corpse keeps its items";
    EXPECT_TRUE(characters.empty());
}

// --- the hit banner, without a socket ---

struct Banner {
    // A plain copy of one queued banner, which stays readable after the queue is cleared.
    int kind, skin, damage, skill;
    std::string attacker;
    bool hit;
};

// The tests call ShowEventEffect with a notice parsed from JSON, and no Play is needed. One notice
// can leave traces in three places: the banner queue, the session's health event and the flash on
// the effect layer.
class HitNoticeTest : public dwtest::FacadeActionFixture {
protected:
    void SetUp() override {
        FacadeActionFixture::SetUp();
        // Held, so the banners stay in the queue until TakeBanners collects them.
        bannerPanel = dwtest::BuildBannerPanel(true);
        StartSession()->eventManager->OnUpdateHealthStatus.Subscribe(
            this, [this](HealthStatus status) { health.push_back(status); });
        // The effect layer, whose hit flash a banner's hit starts.
        effects = fxtest::BuildEffectLayer();
        // An item skill logged as a cast, and a character skill.
        SkillDB::Model skills;
        // The two skills differ in id and holder while both are logged as casts, so a different
        // banner kind between them comes down to the holder.
        for (auto [id, holder] : {std::pair{5001, Duskwarden::Model::SkillHolder::ITEM},
                                  std::pair{1401, Duskwarden::Model::SkillHolder::CHARACTER}}) {
            SkillData row;
            row.id = id;
            row.skillId = id;
            row.holder = holder;
            row.skillLogNotiType = Duskwarden::Model::SkillLogNotiType::Cast;
            skills.skillData.push_back(row);
        }
        // The skill table is replaced as a whole, so 5001 and 1401 are the skills known during
        // these tests.
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
    }
    void TearDown() override {
        // The session's health event calls back into this object, so the session goes before the
        // fixture does.
        if (Ingame::inst()) Ingame::Destroy();
        FacadeActionFixture::TearDown();
    }
    static DamagedByUserAttack Notice(const std::string& json) { return pf::FromJson<DamagedByUserAttack>(json); }

    // The banners the held panel queued, taken from it.
    std::vector<Banner> TakeBanners() {
        // A test may have destroyed the panel and cleared the pointer; that reads as no banners.
        // Otherwise the queue is emptied after copying, so the next call sees new banners only.
        std::vector<Banner> taken;
        if (!bannerPanel) return taken;
        for (const EventEffectData& queued : bannerPanel->queEventEffect)
            taken.push_back({static_cast<int>(queued.GetEventType()), queued.GetCharNum(), queued.damage,
                             queued.SkillCode(), queued.GetNickName(), queued.GetHitSuccess()});
        bannerPanel->queEventEffect.clear();
        return taken;
    }
    // 1 when the layer shows the flash of a hit taken, which is put away.
    int TakeFlash() {
        // The flash counts when the object is active and shows the sprite of a hit taken. Both are
        // then reset, so the next notice has to set them again and an old flash is not counted
        // twice.
        pf::SceneObject* hit = effects->HitObj.Get();
        if (!hit->ActiveSelf() || effects->HitSprite->SpriteName() != EffectManager::AttackedSprite) return 0;
        hit->SetActive(false);
        effects->HitSprite->SetSpriteName("");
        return 1;
    }

    EventEffect* bannerPanel = nullptr;
    EffectManager* effects = nullptr;
    std::vector<HealthStatus> health;
    int flashes = 0;
};

TEST_F(HitNoticeTest, TheBannerKindFollowsTheCriticalMarkTheResultAndTheCastSkillsHolder) {
    struct Row {
        const char* name;
        const char* fights;
        int kind;
        int damage;
        int skill;
        bool hit;
    };
    // Damage loses its fraction: 12.9 shows as 12 and 7.5 as 7. A critical mark gives kind 2
    // whether the blow hurt or killed, but with no damage it falls back to kind 1. A cast gives
    // kind 4 for the item skill 5001 and kind 1 for the character skill 1401.
    const std::vector<Row> rows = {
        {"a critical blow that hurt",
         R"([{"aif":{"nn":"Moss","cst":201,"fae":[4]},"dif":{"nn":"Wren","cht":3},"fat":1,"frt":2,"tdm":12.9,"hs":true}])",
         2, 12, 0, true},
        {"a critical blow that killed",
         R"([{"aif":{"nn":"Moss","cst":201,"fae":[4]},"dif":{"nn":"Wren","cht":3},"fat":1,"frt":1,"tdm":40,"hs":true}])",
         2, 40, 0, true},
        {"a critical blow that did no damage",
         R"([{"aif":{"nn":"Moss","cst":201,"fae":[4]},"dif":{"nn":"Wren","cht":3},"fat":1,"frt":3,"tdm":0,"hs":false}])",
         1, 0, 0, false},
        {"a cast of an item skill",
         R"([{"aif":{"nn":"Moss","cst":201,"hsl":[5001]},"dif":{"nn":"Wren","cht":4},"fat":3,"frt":2,"tdm":7.5,"hs":true}])",
         4, 7, 5001, true},
        {"a cast of a character skill",
         R"([{"aif":{"nn":"Moss","cst":201,"hsl":[1401]},"dif":{"nn":"Wren","cht":4},"fat":3,"frt":2,"tdm":3,"hs":true}])",
         1, 3, 1401, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The attacker's record is put around each row's fight list, because a notice without it
        // is ignored.
        facade->ShowEventEffect(
            Notice(std::string(R"({"enemyInformation":{"unn":"Moss"},"fightInfoList":)") + row.fights + "}"));
        const std::vector<Banner> banners = TakeBanners();
        flashes += TakeFlash();
        ASSERT_EQ(banners.size(), 1u);
        EXPECT_EQ(banners[0].kind, row.kind);
        EXPECT_EQ(banners[0].skin, 201);
        EXPECT_EQ(banners[0].damage, row.damage);
        EXPECT_EQ(banners[0].skill, row.skill);
        EXPECT_EQ(banners[0].hit, row.hit);
        EXPECT_NE(banners[0].attacker.find("Moss"), std::string::npos);
    }
    EXPECT_EQ(health.size(), rows.size());
    // The first row's "cht" of 3 arrives as SLIGHT.
    EXPECT_EQ(health.front(), HealthStatus::SLIGHT);
    // The flash does not depend on damage: the critical blow that did none is counted as well.
    EXPECT_EQ(flashes, static_cast<int>(rows.size()));
}

TEST_F(HitNoticeTest, NoticesWithoutTheBannerLayerTheAttackersRecordOrAnEntryAgainstThePlayerAreIgnored) {
    // This entry would raise a banner if the rest of the notice were complete. It is used once
    // without the attacker's record and once without the panel, so in each case a single missing
    // part explains the silence.
    const std::string fight =
        R"([{"aif":{"nn":"Moss","cst":201},"dif":{"nn":"Wren","cht":3},"fat":1,"frt":2,"tdm":5,"hs":true}])";
    facade->ShowEventEffect(Notice(R"({"fightInfoList":)" + fight + "}"));
    facade->ShowEventEffect(Notice(R"({"enemyInformation":{"unn":"Moss"},"fightInfoList":[]})"));
    // An exchange between two others: no entry in which the player was hit.
    facade->ShowEventEffect(Notice(
        R"({"enemyInformation":{"unn":"Moss"},"fightInfoList":[{"aif":{"nn":"Moss"},"dif":{"nn":"Ash"},"fat":1}]})"));
    EXPECT_TRUE(TakeBanners().empty());
    // Destroyed at once, not at the end of a step, so the panel is gone when the next notice comes
    // in. The pointer is cleared because TakeBanners reads through it.
    pf::DestroyImmediate(bannerPanel->gameObject());
    bannerPanel = nullptr;
    facade->ShowEventEffect(Notice(R"({"enemyInformation":{"unn":"Moss"},"fightInfoList":)" + fight + "}"));
    // None of the four notices raised the health event, so an ignored notice is dropped whole and
    // not just kept off the banner.
    EXPECT_TRUE(health.empty());
    EXPECT_EQ(TakeFlash(), 0);
}

// --- the win, on the manual clock ---

class WinTest : public dwtest::FacadeActionFixture {
protected:
    void SetUp() override {
        FacadeActionFixture::SetUp();
        // The key stands for its own text, so the logged line is the key with the name filled in.
        LocalizationDB::localData.Set(WinKey, WinKey);
        engine.Step(0.016f); // the facade starts
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        FacadeActionFixture::TearDown();
    }
    static constexpr const char* WinKey = "{0}(이)가 승리했습니다";
    // The "(이)가" leaves open which Korean particle follows, as that depends on how the name ends.
    // The expected line goes through ReplaceJosa, so the choice is not written into the test by
    // hand.
    const std::string line = Korean::ReplaceJosa("Wren(이)가 승리했습니다");
};

TEST_F(WinTest, TheWinIsMarkedAtOnceAndItsLineWaitsOnePointOneSeconds) {
    facade->StartWin("Wren");
    // No step follows before the next two checks, so the win and the play mode are recorded by the
    // call itself.
    EXPECT_TRUE(ZuNetworkManager::Instance().isGameWin);
    EXPECT_EQ(ZuNetworkManager::Instance().previousPlayMode, Duskwarden::Model::PlayMode::NORMAL);
    // Ten steps of 0.1 s reach 1.0 s, still short of the 1.1 s delay.
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_TRUE(actionLog.empty()) << "1.0 s";
    // The first of these steps lands right on 1.1 s, where rounding of the summed floats could
    // leave the wait just unfinished. The second, at 1.2 s, is clearly past it.
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(actionLog, std::vector<std::string>{line});
}

TEST_F(WinTest, AWinWithoutDelayWritesItsLineAtOnce) {
    // Starts the routine directly with a delay of 0. No engine step follows, so the line must be
    // written while the routine is being started.
    facade->StartRoutine(facade->WinStart("Wren", 0), "WinStart");
    EXPECT_EQ(actionLog, std::vector<std::string>{line});
}

} // namespace
