// The HUD's command panels: what each button sends to a real battle peer in
// each HUD state (or that a refusal sends nothing), the panel swap when a
// fight starts and ends, the action lock, and the blocks that status effects
// and area statuses put on the buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/ButtonCoolDownControl.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/skills/SkillButton.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "core/app/ZuGameManager.h"
#include "data/model/BattleNotifications.h"
#include "tests/support/BattleSessionDouble.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/HudCommandsFixture.h"
#include "tests/battle/RestPanelFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using nlohmann::json;
using namespace dwtest;
using Status = GameContext::IngameStatus;
using Duskwarden::Model::CharacterStance;
using Duskwarden::Model::SkillType;

// The record carries nothing but its class, which is also what an attack request names: Monster(7)
// is expected on the wire as "monster": 7.
BattleUserInfo Monster(int monsterClass) {
    Duskwarden::Model::MonsterInfomation monster;
    monster.monsterClass = monsterClass;
    return BattleUserInfo(monster);
}

// The enemy record selects the survivor kind of opponent. Its nickname is what the peer is told,
// as enemyUserNick in an attack and as enemyNickname when a cast begins.
BattleUserInfo Survivor(const std::string& nickname) {
    Duskwarden::Model::EnemyInfomation enemy;
    enemy.userNickname = nickname;
    return BattleUserInfo(enemy);
}

// The HUD beside a facade connected to the battle peer, which answers every
// request with an empty success.
class HudCommands : public BattlePopupSuite {
protected:
    // The base set-up has to run first, because the scene, its session and the connection used
    // below come from it.
    void SetUp() override {
        BattlePopupSuite::SetUp();
        // The game manager is a singleton that outlives a test, so the mode is put to a known
        // value here.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        // The script has just a default answer, so a request with any method name gets code 200
        // and an empty result. Tests can then look at what was sent without scripting a reply for
        // it.
        Connect({{"default", {{"cod", 200}, {"rst", json::object()}}}});
        fight = pf::SceneObject::Create("BattleManager")->AddComponent<BattleManager>();
        // The handler ignores the mode and the opponent, so an ended fight counts the same
        // whatever started it and whoever it was against.
        scene.session->eventManager->OnEndBattle.Subscribe(
            [this](BattleMode, const BattleUserInfo*) { ++fightsEnded; });
    }
    // A fight on screen, with the HUD's combat panel.
    void StartFight(BattleMode mode, const BattleUserInfo* target) {
        // Sequence and status are set before the HUD hears of the fight, so whatever it reads
        // while swapping its panels already describes a running fight. A null target is allowed
        // and gives a fight without an opponent.
        SetFightPlaying(true);
        scene.session->game->gameStatus = Status::Battle;
        scene.hud->OnStartBattle(mode, target);
    }
    // This writes the sequence and nothing else: no event is raised and the game status stays as
    // it was. That lets a case have a playing fight while the status is still Idle, as "stance
    // during a fight" does.
    void SetFightPlaying(bool playing) const {
        fight->currentSequence = playing ? BattleSequence::Fighting : BattleSequence::None;
    }

    // A plain pointer to the component that SetUp adds; the scene object holds the component, so
    // nothing is deleted here.
    BattleManager* fight = nullptr;
    // Counts from SetUp on and is not reset within a test. GoogleTest makes a new fixture object
    // for each test, so it starts at 0 again.
    int fightsEnded = 0;
};

// The main HUD is brought up to the player after an area move's reply: a
// maximum health the player's record changed meanwhile shows in the health
// line.
TEST_F(HudCommands, AMoveReplyRefreshesTheHealthLineOfTheMainHud) {
    pf::ui::Label* health = scene.Object("CharacterStatus/Container/HealthObject/Label_Point")->GetComponent<pf::ui::Label>();
    scene.hud->SetHealth(50.f, 100.f);
    ASSERT_EQ(health->Text(), "50 / 100");
    // The maximum changes in the player's record alone, so the label still reads 100 at this
    // point. The 120 can reach it only through a refresh.
    scene.session->player->ability->maxHealth = 120.f;
    const auto sent = SentBy([&] { facade->StartMoveMap(5); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["mtd"], "shiftField");
    // The reply arrives over a connection some frames after the request went out, so the test
    // steps until the text changes instead of checking at once.
    EXPECT_TRUE(StepUntil([&] { return health->Text() == "50 / 120"; })) << health->Text();
}

// Each button in each HUD state: the one request it sends, or nothing.
TEST_F(HudCommands, EachButtonSendsOneRequestOrNothing) {
    // The cases below capture both opponents by reference and hand their addresses to the HUD, so
    // they have to live as long as the case list.
    const BattleUserInfo wolf = Monster(7), ash = Survivor("Ash");
    // The last argument is the casting time in seconds. With 0 the skill button sends its attack
    // directly; with a time it would start a cast first.
    auto& combatSkill = scene.AddSkill(3001, SkillType::COMBAT, 0);
    (void)combatSkill;
    // The buttons take up the player's skills in this call, so it comes after AddSkill.
    scene.hud->InitCharacterSpecialty();
    // The map openings and the item popups are gathered over the whole run and checked once after
    // the loop, which also shows that no other case opened one.
    int maps = 0;
    std::vector<std::string> popups;
    pf::SceneObject* rest = pf::SceneObject::Create("Ingame_Rest");
    Ingame_Rest::BuildTemplate(*rest);
    StartHidden(*rest); // so its opening asks for the rates at once
    scene.BuildMap();
    // The item popup a tap on a normal slot opens.
    pf::SceneObject* popupRoot = pf::SceneObject::Create("Ingame_ItemPopup");
    Ingame_ItemPopup::BuildTemplate(*popupRoot);
    Ingame_ItemPopup* popup = popupRoot->GetComponent<Ingame_ItemPopup>();
    // One frame passes before the first tap, so the freshly built panels have been through an
    // update when they are needed.
    engine.Step(0.016f);
    // A reference to the player's live values: the cases and the reset write through it, and the
    // HUD sees the change.
    auto& ability = *scene.session->player->ability;

    // One row of the table. state runs after the common reset and prepares the situation; tap is
    // the part handed to SentBy, so the requests are judged by the tap.
    struct Case {
        const char* name;
        std::function<void()> state;
        std::function<void()> tap;
        std::string method; // empty: nothing is sent
        // Just the keys listed here are compared, so a request may carry more. An empty object
        // checks the method name alone.
        json params;
    };
    // The loop resets the field before each row, so the rows do not build on one another. The
    // totals after the loop do cover the whole table: a new row that ends a fight, opens the map
    // or shows the item popup changes them.
    const std::vector<Case> cases = {
        {"first attack on a wild animal", [&] { StartFight(BattleMode::NormalAttack, &wolf); },
         [&] { scene.hud->OnClickAttack1(); }, "attackMonster", {{"attackType", 0}, {"skillId", 0}, {"monster", 7}}},
        {"first attack on a survivor", [&] { StartFight(BattleMode::NormalAttack, &ash); },
         [&] { scene.hud->OnClickAttack1(); }, "attackFieldCharacter", {{"enemyUserNick", "Ash"}}},
        {"first attack outside a fight",
         [&] {
             // StartFight sets the status to Battle and the next line takes it back, while the
             // sequence still says Fighting and the combat panel is up. The refusal therefore
             // comes from the game status and not from a missing fight.
             StartFight(BattleMode::NormalAttack, &wolf);
             scene.session->game->gameStatus = Status::Idle;
         },
         [&] { scene.hud->OnClickAttack1(); }, "", {}},
        {"first attack while locked",
         [&] {
             // The lock is taken by hand, as if an earlier tap were still being played. The
             // OnEndBattle in the next row's reset releases it.
             StartFight(BattleMode::NormalAttack, &wolf);
             scene.hud->SetActiveAction(true);
         },
         [&] { scene.hud->OnClickAttack1(); }, "", {}},
        {"first attack without an opponent", [&] { StartFight(BattleMode::NormalAttack, nullptr); },
         [&] { scene.hud->OnClickAttack1(); }, "", {}},
        {"second attack", [&] { StartFight(BattleMode::NormalAttack, &ash); },
         [&] { scene.hud->OnClickAttack2(nullptr); }, "attackFieldCharacter", {{"enemyUserNick", "Ash"}}},
        {"combat skill without a cast", [&] { StartFight(BattleMode::NormalAttack, &wolf); },
         [&] { scene.hud->OnUseCombatSkill(); }, "attackMonster", {{"attackType", 3}, {"skillId", 3001}}},
        {"combat skill outside a fight", [&] { scene.session->game->gameStatus = Status::Idle; },
         [&] { scene.hud->OnUseCombatSkill(); }, "", {}},
        {"run away without an observer", [&] { StartFight(BattleMode::NormalAttack, &wolf); },
         [&] { scene.hud->OnClickRunAway(); }, "", {}},
        {"run away with an observer",
         [&] {
             // The same fight as in the row before, with an observer added, so the flag alone
             // decides whether the flight is sent to the peer.
             StartFight(BattleMode::NormalAttack, &wolf);
             scene.session->game->ExistObserver = true;
         },
         [&] { scene.hud->OnClickRunAway(); }, "runaway", json::object()},
        {"stance from battle", [&] { scene.session->player->fieldCharacter->characterStance = CharacterStance::BATTLE; },
         [&] { scene.hud->OnClickChangeStanceBtn(); }, "changeStance", {{"stanceCode", 2}}},
        {"stance from none", [&] { scene.session->player->fieldCharacter->characterStance = CharacterStance::NONE; },
         [&] { scene.hud->OnClickChangeStanceBtn(); }, "changeStance", {{"stanceCode", 1}}},
        {"stance during a fight", [&] { SetFightPlaying(true); }, [&] { scene.hud->OnClickChangeStanceBtn(); }, "", {}},
        {"rest while resting", [&] { scene.Cast(Duskwarden::Model::CastingType::HP_CURE); }, [&] { scene.hud->OnClickRestBtn(); }, "suspendRest",
         json::object()},
        // The rest popup opens, and its opening asks for the rates.
        {"rest while idle", [] {}, [&] { scene.hud->OnClickRestBtn(); }, "restInfo", json::object()},
        {"quick bread at full health",
         [&] {
             // The reset leaves health and stamina at 50. Raising health alone to 100 shows that
             // bread is refused on health, even though stamina is still low.
             scene.SwitchRing(InventoryRotate::InventoryType::Quick);
             ability.health = 100;
         },
         [&] { scene.hud->OnClickHaveItem(1); }, "", {}},
        {"quick bread when hurt", [&] { scene.SwitchRing(InventoryRotate::InventoryType::Quick); },
         [&] { scene.hud->OnClickHaveItem(1); }, "useInventoryItem", {{"fieldItemCode", "b1"}}},
        {"quick water at full stamina",
         [&] {
             // The counterpart for water, which sits in the second slot: stamina is full while
             // health stays at 50.
             scene.SwitchRing(InventoryRotate::InventoryType::Quick);
             ability.stamina = 100;
         },
         [&] { scene.hud->OnClickHaveItem(2); }, "", {}},
        {"normal bread", [] {}, [&] { scene.hud->OnClickHaveItem(1); }, "", {}},
        {"potential while searching", [&] { scene.session->game->gameStatus = Status::Searching; },
         [&] { scene.hud->OnUsePotential(); }, "", {}},
        // The map opens and asks for the public marks.
        {"move", [] {}, [&] {
             // The opening is taken up inside the tap, right after the click that caused it, so it
             // does not linger into a later row.
             scene.hud->OnClickMoveBtn();
             maps += scene.TakeMapOpening() ? 1 : 0;
         },
         "everythingLocation", {{"varietyLocation", 4}}},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, since the checks below share the same lines
        // for the whole table.
        SCOPED_TRACE(c.name);
        // A fresh field state with bread and water in the bag; the fight a
        // case left on screen is over before the HUD returns to the field,
        // so the reset ends no fight of its own.
        scene.session->game->gameStatus = Status::Idle;
        SetFightPlaying(false);
        // Brings the field panel back and releases the action lock that an attack or the "locked"
        // row left behind. Without it the following attack rows would be refused.
        scene.hud->OnEndBattle();
        scene.session->game->ExistObserver = false;
        scene.SwitchRing(InventoryRotate::InventoryType::Normal);
        // Half values, so food and drink can be used unless a row fills one of them up.
        ability.health = ability.stamina = 50;
        scene.Cast(Duskwarden::Model::CastingType::NONE);
        // The bag is filled before the row's own state runs. While the automatic switch is on, a
        // refill turns a quick ring back to normal, so a row that needs the quick ring has to
        // switch it afterwards.
        scene.SetInventory({Item(kBread, "b1"), Item(kWater, "w1")});
        c.state();
        const auto sent = SentBy(c.tap);
        // A popup left open would be counted again in the next row, so its item is noted and it is
        // closed. An empty string stands for a popup without an item.
        if (popup->IsOpened()) {
            const Duskwarden::Model::FieldItem* shown = popup->GetHandItem("");
            popups.push_back(shown ? shown->fieldItemCode : std::string());
            popup->close();
        }
        if (c.method.empty()) {
            EXPECT_TRUE(sent.empty()) << (sent.empty() ? "" : sent[0].dump());
            continue;
        }
        // An assertion and not an expectation, because the next lines read sent[0]. A wrong count
        // ends the test here and leaves the remaining rows unrun.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["mtd"], c.method);
        // Walks the expected keys, not the sent ones. For the combat skill that means attackType 3
        // and skillId 3001 are compared, while the monster's class is not.
        for (const auto& [key, value] : c.params.items()) EXPECT_EQ(sent[0]["prm"][key], value) << key;
    }
    // The refusals at full health shake the ring with their text.
    EXPECT_TRUE(scene.Logged("log/using_potion_at_full_hp"));
    EXPECT_TRUE(scene.Logged("log/using_potion_at_full_sp"));
    EXPECT_EQ(maps, 1);
    // Only "normal bread" goes through the popup. With the quick ring, the same tap on slot 1
    // sends useInventoryItem directly and opens nothing.
    EXPECT_EQ(popups, (std::vector<std::string>{"b1"}));
    // Both flights end the fight on the client, and each of the four attacks
    // that the peer answers without a strike ends its fight once played.
    EXPECT_EQ(fightsEnded, 6);
}

TEST_F(HudCommands, TwoAttackTapsSendOneAttackUntilTheFightEnds) {
    const BattleUserInfo wolf = Monster(7);
    StartFight(BattleMode::NormalAttack, &wolf);
    // The five taps follow one another without a frame between them, so the lock has to be taken
    // by the first tap itself and not by the peer's reply.
    const auto sent = SentBy([&] {
        scene.hud->OnClickAttack1();
        scene.hud->OnClickAttack1();
        scene.hud->OnClickAttack2(nullptr);
        scene.hud->OnUseCombatSkill();
        scene.hud->OnClickRunAway();
    });
    // One request out of five taps: the lock holds back the second attack, the combat skill and
    // the flight as well as a repeat of the same button.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["mtd"], "attackMonster");
    // The end of the fight releases the lock (here without a casting overlay).
    scene.hud->OnEndBattle();
    EXPECT_FALSE(scene.hud->GetActiveAction());
    // A fresh fight shows the release in practice: the flag is down, and an attack tap sends its
    // request again.
    StartFight(BattleMode::NormalAttack, &wolf);
    EXPECT_EQ(SentBy([&] { scene.hud->OnClickAttack1(); }).size(), 1u);
}

TEST_F(HudCommands, ACastSkillIsSentWhenItsCastEnds) {
    // Two seconds of casting time, which the bar is later expected to show as its duration.
    scene.AddSkill(3002, SkillType::COMBAT, 2);
    scene.hud->InitCharacterSpecialty();
    // The battle UI manager, whose skill casting bar runs the cast.
    IngameUIManager::BuildTemplate(*pf::SceneObject::Create("IngameUIManager"));
    // The bar belongs to the UI manager built just above, so that has to exist before the instance
    // is asked for it.
    PanelSkillCasting& bar = *IngameUIManager::Instance()->panelSkillCasting();
    const BattleUserInfo ash = Survivor("Ash");
    StartFight(BattleMode::NormalAttack, &ash);
    auto sent = SentBy([&] { scene.hud->OnUseCombatSkill(); });
    ASSERT_EQ(sent.size(), 1u);
    // The start of the cast already tells the peer who is being aimed at; the attack itself is a
    // separate request that follows when the bar is done.
    EXPECT_EQ(sent[0]["mtd"], "targetingEnemy");
    EXPECT_EQ(sent[0]["prm"]["enemyNickname"], "Ash");
    // If no cast is running, the frame loop below would stop at once and say nothing useful, so
    // the test ends here in that case.
    ASSERT_TRUE(bar.p_isEnable());
    EXPECT_EQ(bar.p_duration(), 2.0f);
    sent = SentBy([&] {
        // Fifty frames of 0.1 s make 5 s, well beyond the 2 s cast. The limit keeps the loop from
        // running forever if the bar does not finish, and normally the loop leaves as soon as the
        // bar is off.
        for (int frame = 0; frame < 50 && bar.p_isEnable(); ++frame) engine.Step(0.1f);
    });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["mtd"], "attackFieldCharacter");
    // The same attack type 3 as for a skill without a cast, so the casting time changes when the
    // attack is sent but not what kind it is.
    EXPECT_EQ(sent[0]["prm"]["attackType"], 3);
    EXPECT_EQ(sent[0]["prm"]["skillId"], 3002);
}

// A field skill with a casting time from its button, with the battle UI
// manager's skill casting bar: the bar runs for the skill's seconds, the request goes when it completes, and the reply
// reaches the skill's context and puts the status back to Idle.
TEST_F(HudCommands, AFieldSkillIsCastFromItsButtonAndItsReplyReachesItsContext) {
    RegisterHudStatusAndCasting();
    RegisterCombatAndItems();
    // The skill states' remaining times need a battle socket's latency.
    dwtest::BattleSession().battleSocketLatency = []() -> std::optional<float> { return 0.0f; };
    // A table with a single row takes the place of the game's skill table for this test. Its id,
    // type and 3 s casting time match the skill added to the player further down.
    SkillDB::Model skills;
    SkillData row;
    row.id = row.skillId = 2002;
    row.skillType = SkillType::FIELD;
    row.castingTime = 3;
    skills.skillData.push_back(row);
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
    // This script replaces the one from SetUp. The reply describes the player's skill 2002: isa
    // true is expected back as isActivate, and the 2 in stm as maxStack. A request whose
    // parameters differ from expectPrm turns up in the peer's list of mismatches.
    peer.Load(json::parse(R"({
      "default": {"cod": 200, "rst": {}},
      "methods": {"useFieldSkill": {
        "rst": {"me": {"unn": "Wren", "sbl": [{"ski": 2002, "isa": true, "stc": 1, "stm": 2, "rdu": 20, "idr": 20}]}},
        "expectPrm": {"skillId": 2002}}}
    })"));
    bool connected = false;
    client->Connect(peer.Address(), [&] { connected = true; });
    // The callback sets the flag while frames are stepped, so nothing may be sent before this wait
    // is over.
    ASSERT_TRUE(StepUntil([&] { return connected; }));
    pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/IngameUIManager"));
    // The reference is kept across the whole exchange, so the checks at the end look at the very
    // context the button was built from.
    CharacterSkillContext& context = scene.AddSkill(2002, SkillType::FIELD, 3);
    scene.hud->InitCharacterSpecialty();

    scene.hud->OnUseFieldSkill();
    // The status changes within the tap, before a frame has passed, while the request itself waits
    // for the bar.
    EXPECT_EQ(scene.session->game->gameStatus, Status::FieldCasting);
    // 29 frames of 0.1 s come to 2.9 s, just short of the 3 s cast.
    for (int frame = 0; frame < 29; ++frame) engine.Step(0.1f);
    EXPECT_TRUE(peer.Requests().empty()) << "2.9 s of a 3 s cast";
    // Three more frames bring the total to 3.2 s. The extra beyond 3 s absorbs the rounding of
    // adding up 0.1 s steps.
    for (int frame = 0; frame < 3; ++frame) engine.Step(0.1f);
    // The skill is a public mark: its reply also sends the skill's name as a public chat line.
    ASSERT_TRUE(StepUntil([&] { return peer.Requests().size() >= 2 && client->PendingRequests().empty(); }));
    EXPECT_EQ(peer.RequestMethods(), (std::vector<std::string>{"useFieldSkill", "chat"}));
    // Being empty means the request carried skillId 2002 as the script expected.
    EXPECT_TRUE(peer.Log()["mismatches"].empty());
    EXPECT_EQ(scene.session->game->gameStatus, Status::Idle);
    EXPECT_TRUE(context.isActivate);
    EXPECT_TRUE(context.isDurationRunning);
    EXPECT_EQ(context.maxStack, 2);
    // The skill table and the latency are shared state that lasts beyond this test, so both are
    // taken away again.
    GameDB::set_skill(nullptr);
    dwtest::BattleSession().battleSocketLatency = nullptr;
}

// The panels and the buttons, without a server.
class HudPanels : public ::testing::Test {
protected:
    // The empty scene is loaded before the HUD is built, so the HUD's objects belong to it. No
    // facade is connected here, so the buttons have nothing to send requests through.
    void SetUp() override {
        LoadEmptyBattleScene(engine);
        scene.Build();
        scene.BuildMap();
    }
    // The move button; a map it opened counts.
    void ClickMove() {
        scene.hud->OnClickMoveBtn();
        maps += scene.TakeMapOpening() ? 1 : 0;
    }
    void TearDown() override { scene.Clear(); }
    // A quarter of a second is exact in binary, so the steps add up without drift: Frames(4.5f)
    // takes 18 steps and Frames(1.f) takes 4. Other lengths are rounded up to the next quarter.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) engine.Step(0.25f);
    }

    // Declared before the scene, so it is constructed first and destroyed after it.
    pf::Engine engine;
    HudScene scene;
    int maps = 0;
};

TEST_F(HudPanels, AFightTheOpponentStartedHidesBothPanelsAChosenOneShowsTheCombatPanel) {
    const BattleUserInfo wolf = Monster(7);
    for (BattleMode mode : {BattleMode::SurpriseAttack, BattleMode::CounterAttack}) {
        SCOPED_TRACE(static_cast<int>(mode));
        scene.hud->OnStartBattle(mode, &wolf);
        EXPECT_FALSE(scene.Shown("FieldCommand"));
        EXPECT_FALSE(scene.Shown("CombatCommand"));
        // The HUD does not count these fights as its battle state, although one has begun: that
        // state goes with the combat panel, and searching is off all the same.
        EXPECT_FALSE(scene.hud->p_isBattleStatus());
        EXPECT_FALSE(scene.hud->IsReadySearch());
        scene.hud->OnEndBattle();
        EXPECT_TRUE(scene.Shown("FieldCommand"));
    }
    scene.hud->OnStartBattle(BattleMode::NormalAttack, &wolf);
    EXPECT_FALSE(scene.Shown("FieldCommand"));
    EXPECT_TRUE(scene.Shown("CombatCommand"));
    EXPECT_TRUE(scene.hud->p_isBattleStatus());
    // The expected text is worked out from the player's own weapon familiarity, so the check does
    // not depend on which weapon the scene gives.
    EXPECT_EQ(scene.Object("CombatCommand/Button_01/Label_Atk")->GetComponent<pf::ui::Label>()->Text(),
              Duskwarden::Model::WeaponTypeExtension::GetName(scene.session->player->GetEquipFamiliarity()));
    EXPECT_TRUE(scene.Object("CombatCommand/Button_01")->ActiveSelf());
    EXPECT_FALSE(scene.Object("CombatCommand/Button_02")->ActiveSelf());
    EXPECT_TRUE(scene.Object("CombatCommand/Button_03")->ActiveSelf());
    EXPECT_EQ(scene.Object("CombatCommand/Button_03/Spr_Icon")->GetComponent<pf::ui::Sprite>()->SpriteName(),
              "Ingame_Battle_Icon_Run");

    scene.hud->OnEndBattle();
    EXPECT_TRUE(scene.Shown("FieldCommand"));
    EXPECT_FALSE(scene.Shown("CombatCommand"));
    EXPECT_TRUE(scene.hud->IsReadySearch());
    // The HUD was given the address of a local opponent, so it has to let go of it when the fight
    // ends.
    EXPECT_EQ(scene.hud->p_attackTargetInfo(), nullptr);
}

TEST_F(HudPanels, StatusEffectsHoldTheMoveButtonAndTheCombatSkill) {
    struct Case {
        int effect;
        // How long the move button is expected to stay held, in seconds.
        float seconds;
    } cases[] = {{12306, 5.f}, {13003, 3.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        SkillData row;
        row.id = row.skillId = c.effect;
        // The row sets the ids and no duration, so the test does not supply the hold's length: it
        // is told by the effect's number.
        StatusEffectContext effect(&row, *scene.session->eventManager);
        scene.hud->OnDisableBtn(effect);
        maps = 0;
        // For the 5 s effect the first tap comes after 4.5 s and the second after 5.5 s; for the 3
        // s effect, after 2.5 s and 3.5 s. The half second on either side keeps the check clear of
        // the exact end.
        Frames(c.seconds - 0.5f);
        ClickMove();
        EXPECT_EQ(maps, 0) << "still held";
        Frames(1.f);
        ClickMove();
        EXPECT_EQ(maps, 1) << "free once its time has passed";
        // The end of the effect cuts a running hold short on the next frame.
        scene.hud->OnDisableBtn(effect);
        // The hold has just been started afresh and would last seconds more. A single short frame
        // later the move button works, so the count goes from 1 to 2.
        scene.hud->OnEnableBtn(c.effect);
        engine.Step(0.016f);
        ClickMove();
        EXPECT_EQ(maps, 2);
    }

    // The skill's own status is Enable, so the block checked below comes from the status effect
    // and not from the skill.
    scene.AddSkill(3001, SkillType::COMBAT, 0).skillStatus = ZuE_SkillStatus::Enable;
    scene.hud->InitCharacterSpecialty();
    SkillButton* combat = scene.hud->p_combatSkillButton();
    SkillData silence;
    silence.id = silence.skillId = 12506;
    StatusEffectContext effect(&silence, *scene.session->eventManager);
    scene.hud->OnDisableBtn(effect);
    EXPECT_TRUE(combat->p_forceBlock());
    // Status updates meanwhile do not free it.
    scene.hud->OnUpdateSkillStatus(*scene.session->player->characterSkillContextList.back());
    EXPECT_TRUE(combat->p_forceBlock());
    EXPECT_TRUE(combat->p_buttonGray());
    // Here the block is gone within the call, without a frame in between, unlike the move button's
    // hold above.
    scene.hud->OnEnableBtn(12506);
    EXPECT_FALSE(combat->p_forceBlock());
}

TEST_F(HudPanels, TheRestButtonGreysInANoRestAreaAndComesBack) {
    auto* rest = scene.Object("FieldCommand/Button_02");
    Duskwarden::Model::FieldStatusNoti notice;
    // The status set is optional in the notice, so it has to be created before its skill number
    // can be written.
    notice.fieldStatusSet.emplace();
    notice.fieldStatusSet->skillId = 13503;
    scene.hud->DisableRestButton(notice);
    EXPECT_TRUE(rest->GetComponent<pf::ui::Sprite>()->IsGray());
    // The grey picture is just the look; it is the disabled collider that keeps taps away, so both
    // have to change together.
    EXPECT_FALSE(rest->GetComponent<pf::Collider>()->Enabled());
    scene.hud->EnableRestButton(notice);
    EXPECT_FALSE(rest->GetComponent<pf::ui::Sprite>()->IsGray());
    EXPECT_TRUE(rest->GetComponent<pf::Collider>()->Enabled());
    scene.hud->DisableRestButton(notice);
    // This call takes no notice: it frees the button without being told which area status held it.
    scene.hud->EnableForceRestButton();
    EXPECT_TRUE(rest->GetComponent<pf::Collider>()->Enabled());
}

TEST_F(HudPanels, WithoutAFacadeTheStanceChangesOnTheClientAndSkillsAreRefused) {
    scene.session->player->fieldCharacter->characterStance = CharacterStance::BATTLE;
    scene.hud->OnClickChangeStanceBtn();
    // Starting from BATTLE, the icon turns to evasion within the click. With a facade the same
    // click sends changeStance with code 2 instead.
    EXPECT_EQ(scene.Object("FieldCommand/Button_03/Spr_Icon")->GetComponent<pf::ui::Sprite>()->SpriteName(),
              "Ingame_Main_Icon_Stance_Evasion");
    scene.AddSkill(2001, SkillType::FIELD);
    scene.hud->InitCharacterSpecialty();
    // With a facade this tap would put the status to FieldCasting or wait for an answer. Here
    // nothing could ever put it back, so it has to stay Idle.
    scene.hud->OnUseFieldSkill();
    EXPECT_EQ(scene.session->game->gameStatus, GameContext::IngameStatus::Idle) << "no request waits for a reply";
}

TEST_F(HudPanels, RememberedBoxesCountCapsAtFour) {
    auto* label = scene.Object("FieldCommand/Buttons/Button_Remember/Remember_Count");
    struct Case {
        bool enabled;
        int count;
        // The text is capped, not the count passed in: 5 and 7 both show "4", while 2 is shown as
        // it is. The disabled row still writes its "0" into the hidden label.
        const char* text;
    } cases[] = {{true, 4, "4"}, {true, 5, "4"}, {true, 7, "4"}, {true, 2, "2"}, {false, 0, "0"}};
    for (const Case& c : cases) {
        scene.hud->SetRememberButton(c.enabled, c.count);
        EXPECT_EQ(label->GetComponent<pf::ui::Label>()->Text(), c.text);
        EXPECT_EQ(label->ActiveSelf(), c.enabled);
        // The button's collider follows the same flag as the label, so it cannot be tapped while
        // the count is hidden.
        EXPECT_EQ(scene.Object("FieldCommand/Buttons/Button_Remember")->GetComponent<pf::Collider>()->Enabled(),
                  c.enabled);
    }
}

TEST_F(HudPanels, SkillButtonsFollowTheirContexts) {
    auto& field = scene.AddSkill(2001, SkillType::FIELD);
    auto& potential = scene.AddSkill(6006, SkillType::FIELD, 0, Duskwarden::Model::SkillHolder::POTENTIAL);
    // The cooldown is written into the context before the buttons are set up, so the button starts
    // out in the middle of it, with 3 s left of 4 s.
    field.skillStatus = ZuE_SkillStatus::Cooldown;
    field.cooltime = 3;
    field.initialCooltime = 4;
    scene.hud->InitCharacterSpecialty();
    SkillButton* fieldButton = scene.hud->p_fieldSkillButton();
    EXPECT_TRUE(fieldButton->p_isProgress());
    // The cover starts full, although a quarter of the cooldown is already over; the true share
    // appears with the first frame.
    EXPECT_FLOAT_EQ(fieldButton->p_coverFill(), 1.f);
    EXPECT_EQ(fieldButton->p_cooltimeText(), "3");
    EXPECT_TRUE(fieldButton->p_buttonGray()); // no facade: never usable
    engine.Step(0.25f);
    // 1 s had passed before the button was set up and 0.25 s passes now: 1.25 of 4 s is 0.3125,
    // which leaves a cover of 0.6875.
    EXPECT_NEAR(fieldButton->p_coverFill(), 1.f - 1.25f / 4.f, 1e-4);
    // Twelve more quarters make 3.25 s in all, past the 3 s that were left, so the cover and the
    // text are cleared.
    for (int i = 0; i < 12; ++i) engine.Step(0.25f);
    EXPECT_FALSE(fieldButton->p_isProgress());
    EXPECT_FLOAT_EQ(fieldButton->p_coverFill(), 0.f);
    EXPECT_EQ(fieldButton->p_cooltimeText(), "");

    // The call changes the name on the button, while the lookup by id below still finds skill
    // 2001.
    scene.hud->OnChangeSkillButton(field.skillData, "Flare", "SkillIcon_9");
    EXPECT_EQ(fieldButton->p_skillName(), "Flare");
    EXPECT_EQ(scene.hud->p_FieldSkillName(), "Flare");
    EXPECT_EQ(scene.hud->GetCurrentSkillData(2001)->skillId, 2001);
    EXPECT_EQ(scene.hud->GetCurrentSkillData(6006), nullptr); // the potential is not among them

    // The bullet-finding potential keeps the quick inventory for its refill.
    scene.session->game->gameStatus = GameContext::IngameStatus::Idle;
    (void)potential;
    scene.hud->OnUsePotential();
    // False means the lock is set, so the next refill leaves the ring on the quick inventory.
    EXPECT_FALSE(scene.hud->p_wantChangeInventoryTypeForSetItem());
}

} // namespace
