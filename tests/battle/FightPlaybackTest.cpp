// The fight player frame by frame on the manual clock: the strikes in the
// server's order with their pauses, the banners, the fight lines, the
// wounds and weapon damage applied once whatever step a fight is ended at,
// the corpse panel after a kill, and fight records the client cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameFailureEffects.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/notifications/NotificationDelivery.h"
#include "battle/presentation/skills/SkillEffectManager.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/MonsterDB.h"
#include "tests/battle/FightSceneFixture.h"

namespace {

using namespace Duskwarden::Model;
using dwtest::FakeSkinRenderer;
using Seq = BattleSequence;

constexpr float H = FakeSkinRenderer::kHitSeconds;
constexpr float A = FakeSkinRenderer::kAttackSeconds;
constexpr float P = BattleManager::kMotionChangeSeconds;
constexpr float Q = BattleManager::kAfterEnemySeconds;
constexpr float X = BattleCharacter::APPEAR_TIME;
// Each strike ends a frame or two after its animation.
constexpr float Slack = 0.06f;

class FightPlayback : public dwtest::FightScene {};

struct Order {
    const char* name;
    bool mineListed;
    bool theirsListed;
    bool myFirstInList; // when both are listed
    bool counter;
    std::vector<std::string> strikes;
    float secondStrikeAt; // -1 without a second strike
    float endAt;
};

TEST_F(FightPlayback, StrikesFollowTheServersOrderWithTheirPauses) {
    // The player's strike is followed by P in each row that has one, whichever side opens. Q
    // appears just where the opponent answers the player: H + P + A + Q + X. When the opponent
    // opens, the player's strike follows at A with no pause, and a lone opponent's strike goes
    // straight to the exit, ending at A + X.
    const std::vector<Order> orders = {
        {"player first", true, true, true, false, {"hit 30", "struck 12"}, H + P, H + P + A + Q + X},
        {"opponent first", true, true, false, false, {"struck 12", "hit 30"}, A, A + H + P + X},
        {"only the opponent strikes", false, true, false, false, {"struck 12"}, -1, A + X},
        {"only the player strikes", true, false, false, false, {"hit 30"}, -1, H + P + X},
        {"counter-attack, player first", true, true, true, true, {"hit 30", "struck 12"}, H + P,
         H + P + A + Q + X},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        // The clock keeps running across the cases, so times are measured from start. The old
        // lines go because At returns the first match and Count would add earlier fights.
        lines.clear();
        FightList list;
        if (order.myFirstInList) {
            if (order.mineListed) list.push_back(Strike(true, 30.7f));
            if (order.theirsListed) list.push_back(Strike(false, 12));
        } else {
            if (order.theirsListed) list.push_back(Strike(false, 12));
            if (order.mineListed) list.push_back(Strike(true, 30.7f));
        }
        const FightInfo* mine = nullptr;
        const FightInfo* theirs = nullptr;
        // Sorts the records by striker. The pointers are taken after the last push_back, since a
        // growing vector moves its elements and would leave them dangling; a side that isn't
        // listed stays null.
        for (const FightInfo& f : list) (f.IsMyAttack() ? mine : theirs) = &f;
        const float start = now;
        // Counter opens the fight and starts the strikes in one call, so it takes no meeting
        // first; the other orders meet the opponent, then play the attack's result.
        if (order.counter) {
            fight->Counter(list, mine, theirs, {}, Moss());
        } else {
            fight->Encounter({}, nullptr, nullptr, {}, Moss());
            fight->enemyInfo = Moss();
            fight->StartBattle(list, mine, theirs, {}, ZuE_WEAPON_TYPE::BLADE);
        }
        EXPECT_EQ(fight->GetSequence(), Seq::Fighting);
        Run(3.f);
        std::vector<std::string> shown;
        for (const std::string& text : Texts())
            if (text.rfind("hit", 0) == 0 || text.rfind("struck", 0) == 0) shown.push_back(text);
        EXPECT_EQ(shown, order.strikes);
        EXPECT_FLOAT_EQ(At(order.strikes.front()), start) << "the first strike starts at once";
        if (order.secondStrikeAt >= 0) {
            EXPECT_NEAR(At(order.strikes.back()) - start, order.secondStrikeAt, Slack);
        }
        // At gives -1 for an end that never came, which puts the difference far outside the slack,
        // so a fight that hangs fails here too.
        EXPECT_NEAR(At("end") - start, order.endAt, Slack);
        EXPECT_EQ(Count("end"), 1);
        EXPECT_FALSE(fight->IsBattle());
        EXPECT_EQ(GameStatus(), Status::Idle);
    }
}

TEST_F(FightPlayback, APlainMeetingWaitsForTheAttackAndAnnouncesTheFightOnce) {
    fight->Encounter({}, nullptr, nullptr, {}, Moss());
    EXPECT_EQ(fight->GetBattleMode(), BattleMode::NormalAttack);
    EXPECT_EQ(GameStatus(), Status::Battle);
    Run(3.f);
    EXPECT_EQ(fight->GetSequence(), Seq::Encounter) << "no strike until the attack reply";
    // The start event comes last because Note first collects the pending blur, banner and HUD
    // changes and then adds its own line. Those changes therefore have to be made before the event
    // is raised.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"blur on", "banner found", "hud combat", "start NormalAttack"}));

    const FightList list{Strike(true, 30)};
    fight->StartBattle(list, &list[0], nullptr, {}, ZuE_WEAPON_TYPE::BLADE);
    Run(2.f);
    EXPECT_EQ(Count("start NormalAttack"), 1) << "the attack continues the meeting's fight";
    const std::vector<std::string> texts = Texts();
    const std::vector<std::string> tail(texts.end() - 3, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"blur off", "hud field", "end"})) << "the end's steps in order";
}

TEST_F(FightPlayback, AnAmbushPlaysItsBannerAndStrikesAtOnce) {
    // This meeting already carries an opponent's strike and so goes straight to Fighting, unlike
    // one that holds just the player's, which stays at Encounter. The arguments take the player's
    // record first and the opponent's second, hence &list[1] before &list[0].
    const FightList list{Strike(false, 12), Strike(true, 30)};
    fight->Encounter(list, &list[1], &list[0], {}, Moss());
    EXPECT_EQ(fight->GetBattleMode(), BattleMode::SurpriseAttack);
    EXPECT_EQ(fight->GetSequence(), Seq::Fighting);
    EXPECT_EQ(Count("banner ambush"), 1);
    EXPECT_FLOAT_EQ(At("struck 12"), 0.f);
}

TEST_F(FightPlayback, ACounterAttackShowsTheEnemyFoundBannerAndWritesNoFightLines) {
    const FightList list{Strike(true, 30), Strike(false, 12)};
    fight->Counter(list, &list[0], &list[1], {}, Moss());
    EXPECT_EQ(fight->GetBattleMode(), BattleMode::CounterAttack);
    EXPECT_EQ(Count("banner found"), 1);
    Run(3.f);
    EXPECT_TRUE(fightLines.empty()) << "the \"fight\" notice writes them";
}

TEST_F(FightPlayback, FightLinesAreThePlayersRecordsInListOrderAndABadRecordIsSkipped) {
    // Of five records, two may be written: index 0, where Wren is struck, and index 4, where Wren
    // strikes. Renaming the striker of others to "Ash" leaves neither side the player's, and a
    // record without a striker or without an attack type gives no line.
    FightInfo others = Strike(true, 5);
    others.attackerInfo->nickname = "Ash";
    FightInfo noAttacker = Strike(false, 7);
    noAttacker.attackerInfo.reset();
    FightInfo silent = Strike(true, 9);
    silent.fightAttackType = FightAttackType::None; // no text of its own
    const FightList list{Strike(false, 12), others, noAttacker, silent, Strike(true, 30)};
    fight->Encounter({}, nullptr, nullptr, {}, Moss());
    fight->StartBattle(list, &list[4], &list[0], {}, ZuE_WEAPON_TYPE::BLADE);
    // The lines are written within StartBattle, so they are checked before any time passes; the
    // assertion guards the two indexed reads.
    ASSERT_EQ(fightLines.size(), 2u);
    EXPECT_EQ(fightLines[0], "[C9C9C9]" + list[0].GetActionLog() + "[-]");
    EXPECT_EQ(fightLines[1], "[C9C9C9]" + list[4].GetActionLog() + "[-]");
    Run(3.f);
    EXPECT_FALSE(fight->IsBattle()) << "the fight plays on past the record it cannot read";
}

// The player's strike: a wound to the arm and a broken weapon.
FightInfo Wounding() {
    // The effects go on the striker's unit, which for this record is Wren. In the recorded lines
    // the arm wound reads "wound 2" and the broken weapon "banner 6".
    FightInfo strike = dwtest::FightScene::Strike(true, 30);
    strike.attackerInfo->fightAddtionalEffectList = {FightAddtionalEffect::WOUND_ARM,
                                                     FightAddtionalEffect::COMPLETE_BROKEN};
    return strike;
}

TEST_F(FightPlayback, AForcedEndAtAnyStepAppliesTheEffectsAndEndsTheFightOnce) {
    struct Step {
        const char* name;
        float after; // seconds into the strikes
        Seq expected;
    };
    // The strikes: the player's (H), a pause (P), the opponent's (A), a pause (Q), the exit (X).
    const std::vector<Step> steps = {
        {"during the player's strike", 0.2f, Seq::Fighting},
        {"during the opponent's strike", H + P + 0.2f, Seq::Fighting},
        {"during the exit", H + P + A + Q + 0.1f, Seq::PostProcess},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        lines.clear();
        session->player->woundTypes.clear();
        const FightList list{Wounding(), Strike(false, 12)};
        fight->Encounter({}, nullptr, nullptr, {}, Moss());
        fight->StartBattle(list, &list[0], &list[1], {}, ZuE_WEAPON_TYPE::BLADE);
        Run(step.after);
        EXPECT_EQ(fight->GetSequence(), step.expected);
        fight->ForceEndBattle();
        EXPECT_TRUE(fight->IsBattle()) << "the fight ends when the figure has left";
        // The second call comes during the exit and must change nothing: the counts below stay at
        // one wound, one banner, one end and one HUD change.
        fight->ForceEndBattle();
        Run(3.f);
        EXPECT_FALSE(fight->IsBattle());
        EXPECT_EQ(Count("wound 2"), 1);
        EXPECT_EQ(Count("banner 6"), 1);
        EXPECT_EQ(Count("end"), 1);
        EXPECT_EQ(Count("hud field"), 1);
    }
}

TEST_F(FightPlayback, AForcedEndOfAMeetingAppliesAStrikeItAlreadyHolds) {
    const FightList list{Wounding()};
    fight->Encounter(list, &list[0], nullptr, {}, Moss());
    EXPECT_EQ(fight->GetSequence(), Seq::Encounter) << "the player's own strike does not make an ambush";
    fight->ForceEndBattle();
    // No frame has run since the forced end, so the wound must be applied inside that call and not
    // by the exit.
    EXPECT_EQ(Count("wound 2"), 1);
    // Brackets the exit: the fight is still on 0.05 s before X and over 0.05 s after it.
    Run(X - 0.05f);
    EXPECT_TRUE(fight->IsBattle());
    Run(0.1f);
    EXPECT_FALSE(fight->IsBattle());
    EXPECT_EQ(Count("end"), 1);
}

TEST_F(FightPlayback, CancellingOnlyEndsAMeetingAndEndingNothingDoesNothing) {
    fight->ForceEndBattle();
    fight->CancelEncounterSequence();
    EXPECT_TRUE(lines.empty());

    const FightList list{Strike(true, 30)};
    fight->Encounter({}, nullptr, nullptr, {}, Moss());
    fight->StartBattle(list, &list[0], nullptr, {}, ZuE_WEAPON_TYPE::BLADE);
    fight->CancelEncounterSequence();
    Run(0.2f);
    EXPECT_EQ(fight->GetSequence(), Seq::Fighting) << "a fight under way is not a meeting";

    Run(3.f);
    fight->Encounter({}, nullptr, nullptr, {}, Moss());
    fight->CancelEncounterSequence();
    Run(X + 0.05f);
    EXPECT_FALSE(fight->IsBattle());
    EXPECT_EQ(Count("end"), 2);
}

TEST_F(FightPlayback, WeaponDamageRemovesABrokenWeaponAndQueuesItsBanner) {
    struct Case {
        const char* name;
        FightAddtionalEffect effect;
        bool weaponKept;
        std::vector<std::string> banners;
    };
    const std::vector<Case> cases = {
        {"broken", FightAddtionalEffect::COMPLETE_BROKEN, false, {"banner 6"}},
        {"almost broken", FightAddtionalEffect::HALF_BROKEN, true, {"banner 12"}},
        {"unharmed", FightAddtionalEffect::NONE, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        // A fresh weapon is equipped for each case, since the broken one empties the slot for
        // those after it.
        FieldItem sword;
        sword.item = 101101;
        session->player->equipments->equips[static_cast<int>(ItemType::WEAPON)] = sword;
        FightInfo strike = Strike(true, 30);
        strike.attackerInfo->fightAddtionalEffectList = {c.effect};
        // Called directly, without a meeting or strikes, so that just this record's effects decide
        // the outcome. The striker is the player, and it is the striker's own weapon that suffers.
        fight->CheckAdditionalEffect(&strike);
        EXPECT_EQ(session->player->equipments->GetEquipItem(ItemType::WEAPON) != nullptr, c.weaponKept);
        std::vector<std::string> banners;
        for (const std::string& text : Texts())
            if (text.rfind("banner", 0) == 0) banners.push_back(text);
        EXPECT_EQ(banners, c.banners);
    }
    // A fight may lack a strike of the player's, so a null record has to be accepted; the call
    // passes by returning.
    fight->CheckAdditionalEffect(nullptr);
}

TEST_F(FightPlayback, AKillOpensTheCorpseExceptATeamKillWithoutItems) {
    struct Case {
        const char* name;
        int mode;
        bool monster;
        std::size_t items;
        std::vector<std::string> corpse;
    };
    // The Korean title reads "the corpse of Moss, killed by Wren". Mode 20 is solo and 40 is team.
    // An animal leaves the name blank and the skin at 0, and its class, 4, becomes the picture.
    const std::vector<Case> cases = {
        {"solo, no items",
         20,
         false,
         0,
         {"corpse Wren가 죽인 Moss의 시체", "corpse skin 10203 picture 0 items 0", "corpse open"}},
        {"team, no items", 40, false, 0, {}},
        {"team, items",
         40,
         false,
         2,
         {"corpse Wren가 죽인 Moss의 시체", "corpse skin 10203 picture 0 items 2", "corpse open"}},
        {"wild animal", 20, true, 1, {"corpse Wren가 죽인 의 시체", "corpse skin 0 picture 4 items 1", "corpse open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        session->game->mode = c.mode;
        MonsterInfomation dog;
        dog.monsterClass = 4;
        const BattleUserInfo enemy = c.monster ? BattleUserInfo(dog) : Moss();
        const FightList list{Strike(true, 60, FightResultType::DEAD)};
        fight->Encounter({}, nullptr, nullptr, {}, enemy);
        fight->StartBattle(list, &list[0], nullptr, BattleManager::Items(c.items), ZuE_WEAPON_TYPE::BLADE);
        Run(3.f);
        std::vector<std::string> corpse;
        for (const std::string& text : Texts())
            if (text.rfind("corpse", 0) == 0) corpse.push_back(text);
        EXPECT_EQ(corpse, c.corpse);
        EXPECT_EQ(Count(c.monster ? "kill effect" : "kill effect 0"), 1) << "an animal's kill shows no count";
        const std::vector<std::string> texts = Texts();
        // The search for the panel starts from the "end" line, so a corpse opened earlier is not
        // found. If "end" is missing the range is empty and the check fails as well.
        const auto end = std::find(texts.begin(), texts.end(), "end");
        EXPECT_TRUE(c.corpse.empty() || std::find(end, texts.end(), "corpse open") != texts.end())
            << "the panel opens after the fight's end";
    }
}

TEST_F(FightPlayback, AnAttackWithoutAMeetingOnScreenOpensItsOwnFight) {
    const FightList list{Strike(true, 30)};
    fight->enemyInfo = Moss();
    fight->StartBattle(list, &list[0], nullptr, {}, ZuE_WEAPON_TYPE::BLADE);
    EXPECT_EQ(Count("start NormalAttack"), 1);
    EXPECT_EQ(GameStatus(), Status::Battle);
    Run(3.f);
    EXPECT_EQ(Count("end"), 1);
}

TEST_F(FightPlayback, AMeetingDuringTheExitEndsTheLeavingFightFirst) {
    const FightList list{Wounding()};
    fight->Encounter({}, nullptr, nullptr, {}, Moss());
    fight->StartBattle(list, &list[0], nullptr, {}, ZuE_WEAPON_TYPE::BLADE);
    // With a lone player's strike the exit starts at H + P, so this stops 0.1 s into it.
    Run(H + P + 0.1f);
    ASSERT_EQ(fight->GetSequence(), Seq::PostProcess);
    fight->Encounter({}, nullptr, nullptr, {}, Moss());
    EXPECT_EQ(Count("end"), 1) << "the leaving fight ends at once";
    EXPECT_EQ(fight->GetSequence(), Seq::Encounter);
    // Runs on to outlast the old exit. A routine left over from the first fight would close the
    // new meeting here and hide the figure.
    Run(2.f);
    EXPECT_EQ(fight->GetSequence(), Seq::Encounter) << "the old exit does not end the new meeting";
    EXPECT_EQ(Count("wound 2"), 1);
    EXPECT_TRUE(BattleCharacter::inst()->gameObject()->ActiveSelf());
}

TEST_F(FightPlayback, AnAttackReplyWhileTheFightersLeaveStartsAFightOfItsOwn) {
    fight->Encounter({}, nullptr, nullptr, {}, Moss());
    fight->ForceEndBattle();
    Run(0.1f);
    const FightList list{Strike(true, 30)};
    fight->StartBattle(list, &list[0], nullptr, {}, ZuE_WEAPON_TYPE::BLADE);
    EXPECT_EQ(Count("end"), 1) << "the leaving meeting ended first";
    // One start is the meeting's, the other the attack's own. An attack that finds its meeting
    // still on screen continues it with a single start; here the meeting had begun to leave, so
    // its end comes before the second start.
    EXPECT_EQ(Count("start NormalAttack"), 2);
    Run(X);
    EXPECT_TRUE(fight->IsBattle()) << "the old exit does not end the attack's fight";
    Run(3.f);
    EXPECT_EQ(Count("hit 30"), 1);
    EXPECT_EQ(Count("end"), 2);
}

TEST_F(FightPlayback, TheEnemyPanelsHealthBarStartsAtOnceOrAfterTheOpponentsStrike) {
    for (const bool myFirst : {true, false}) {
        SCOPED_TRACE(myFirst ? "player first" : "opponent first");
        Run(3.f);
        // Left at 20 of 100 by the player's 30.
        FightList list{Strike(true, 30), Strike(false, 12)};
        if (!myFirst) std::swap(list[0], list[1]);
        const FightInfo* mine = myFirst ? &list[0] : &list[1];
        const FightInfo* theirs = myFirst ? &list[1] : &list[0];
        // The opponent's health arrives already reduced: 20 is what is left after the player's 30.
        // The bar starts from 20 + 30 = 50 of 100 and falls to 20.
        fight->Encounter({}, nullptr, nullptr, {}, Moss(20, 100));
        fight->StartBattle(list, mine, theirs, {}, ZuE_WEAPON_TYPE::BLADE);
        Ingame_EnemyInfo* panel = Ingame_EnemyInfo::inst();
        const float before = Ingame_EnemyInfo::HealthFill(50, 100);
        const float after = Ingame_EnemyInfo::HealthFill(20, 100);
        EXPECT_FLOAT_EQ(panel->sprHealthGreenBar->FillAmount(), before);
        // Player first, the bar has dropped within these 0.05 s. Opponent first, it still stands
        // at 50, since the opponent's strike lasts A, 0.4 s; the further second below takes it
        // past that.
        Run(0.05f);
        EXPECT_FLOAT_EQ(panel->sprHealthGreenBar->FillAmount(), myFirst ? after : before);
        Run(1.f);
        EXPECT_FLOAT_EQ(panel->sprHealthGreenBar->FillAmount(), after);
    }
}

TEST_F(FightPlayback, ACombatSkillStrikePlaysTheCutInAndMarksTheStrike) {
    pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    // The HUD's cut-in shows the skill's name on its label.
    auto* cutIn = hud->transform()->Find("SkillEffect/SkillEffect")->gameObject()->GetComponent<SkillEffectManager>();
    ASSERT_NE(cutIn, nullptr);
    FightInfo skill = Strike(true, 30);
    skill.fightAttackType = FightAttackType::Combat;
    const FightList list{skill, Strike(false, 12)};
    fight->Encounter({}, nullptr, nullptr, {}, Moss());
    fight->StartBattle(list, &list[0], &list[1], {}, ZuE_WEAPON_TYPE::BLADE);
    EXPECT_NE(cutIn->skillLabel()->Text(), "");
    EXPECT_TRUE(BattleManager::AttackResultAttributes(true, true, &list[0]).useSkill);

    // Emptied so that any text found afterwards must come from the plain strike.
    cutIn->skillLabel()->SetText("");
    const FightList plain{Strike(true, 30)};
    fight->StartBattle(plain, &plain[0], nullptr, {}, ZuE_WEAPON_TYPE::BLADE);
    EXPECT_EQ(cutIn->skillLabel()->Text(), "") << "a plain strike has no cut-in";
}

TEST_F(FightPlayback, AStrikesAttributesComeFromItsRecordAndAnAbsentOneIsNotShown) {
    // The outcome and the hit flag are read apart from each other: NOT_DAMAGED becomes isMissed,
    // hitSuccess becomes isHitSuccess, and the critical mark comes from the striker's effects.
    FightInfo critical = Strike(true, 30.9f, FightResultType::NOT_DAMAGED);
    critical.attackerInfo->fightAddtionalEffectList = {FightAddtionalEffect::CRITICAL};
    critical.hitSuccess = false;
    const BattleManager::AttackResultAttributes mine(false, true, &critical);
    EXPECT_TRUE(mine.isShowAttack);
    EXPECT_EQ(mine.damage, 30) << "truncated";
    EXPECT_TRUE(mine.isMissed);
    EXPECT_TRUE(mine.isCritical);
    EXPECT_FALSE(mine.isHitSuccess);
    EXPECT_EQ(mine.weaponType, ZuE_WEAPON_TYPE::BLADE);

    FightInfo bare = Strike(false, 5, FightResultType::DEAD);
    // A striker without a weapon is shown punching, so NONE must turn into PUNCH.
    bare.attackerInfo->weaponType = ZuE_WEAPON_TYPE::NONE;
    EXPECT_EQ(BattleManager::AttackResultAttributes(false, false, &bare).weaponType, ZuE_WEAPON_TYPE::PUNCH);
    EXPECT_TRUE(BattleManager::AttackResultAttributes(false, false, &bare).isDead);

    const BattleManager::AttackResultAttributes none(true, false, nullptr);
    EXPECT_FALSE(none.isShowAttack);
    EXPECT_FALSE(none.useSkill);
    EXPECT_TRUE(none.isHitSuccess);
    EXPECT_EQ(none.weaponType, ZuE_WEAPON_TYPE::PUNCH) << "the player holds no weapon";
}

TEST_F(FightPlayback, AnOpponentIsDescribedByItsRecordOrByItsAnimalsRowOnTheMatchsMap) {
    EnemyInfomation record;
    record.userNickname = "Moss";
    record.activeCharacterSkinType = 10203;
    record.userWatchword = "Run.";
    record.transformMode = true;
    const BattleUserInfo survivor(record);
    EXPECT_FALSE(survivor.isMonster);
    EXPECT_EQ(survivor.BattleTargetName(), "Moss");
    EXPECT_EQ(survivor.skinType, 10203);
    EXPECT_EQ(survivor.watchWord, "Run.");
    EXPECT_TRUE(survivor.transformMode);

    // Class 3 lives on the island, class 53 only on the team map.
    MonsterDB::Model rows;
    for (const auto& [monsterClass, map] : std::vector<std::pair<int, MapType>>{{3, MapType::TARSEL},
                                                                                 {53, MapType::SEOUL}}) {
        MonsterData row;
        row.code = monsterClass;
        row.monsterClass = monsterClass;
        row.mapType = map;
        rows.monsters.push_back(row);
    }
    GameDB::set_monster(std::make_shared<MonsterDB>(std::move(rows), nullptr, nullptr));
    LocalizationDB::localData.Set("Concept/Monster_Name/BAT2", "Cave Bat");
    MonsterInfomation animal;
    animal.monsterClass = 53;
    // The fixture's solo mode looks for rows on the island's map, where class 53 has none, so the
    // nickname stays empty. Switching to mode 40 below finds the row on the other map, and its
    // name through the localised text.
    EXPECT_TRUE(BattleUserInfo(animal).nickname.empty()) << "no row of class 53 on the island";
    session->game->mode = 40;
    const BattleUserInfo teamAnimal(animal);
    EXPECT_TRUE(teamAnimal.isMonster);
    EXPECT_EQ(teamAnimal.nickname, "Cave Bat");
    EXPECT_EQ(teamAnimal.BattleTargetName(), "") << "the server takes no name for an animal";
    EXPECT_EQ(BattleUserInfo::FromSkin(7).skinType, 7);
    // The monster table and the texts are shared statics, so they are cleared for the tests that
    // follow.
    GameDB::set_monster(nullptr);
    LocalizationDB::ResetForTests();
}

// --- The held "Win" and the slots of the modules below ---

class WinAnswerer : public pf::ScriptBehaviour, public NotificationAnswerer {
public:
    bool AnswerNotification(std::string_view name, std::string_view) override {
        if (name != "Win") return false;
        ++wins;
        return true;
    }
    int wins = 0;
};

TEST_F(FightPlayback, AWinArrivingDuringTheStrikesWaitsForTheFightsEnd) {
    const FightList list{Strike(true, 30), Strike(false, 12)};
    fight->Counter(list, &list[0], &list[1], {}, Moss());
    pf::SceneObject* target = pf::SceneObject::Create("Ingame_Socket");
    auto* answerer = target->AddComponent<WinAnswerer>();
    NotificationsQueueMananger::Instance()->EnqueueNoti(HeldNotification{pf::Ref<pf::SceneObject>(target), "Win", {}});
    // Stops as the opponent's strike ends, with the pause Q and the exit still to come, so the
    // fight is still on. The next second covers both and the release.
    Run(H + P + A);
    EXPECT_EQ(answerer->wins, 0) << "held while the strikes play";
    Run(1.f);
    EXPECT_FALSE(fight->IsBattle());
    EXPECT_EQ(answerer->wins, 1) << "released by the fight's end";
}

TEST_F(FightPlayback, TheFailedRepliesEffectsSeeAndEndTheFight) {
    EXPECT_FALSE(DefaultEffects().IsBattlePlaying());
    fight->Encounter({}, nullptr, nullptr, {}, Moss());
    ASSERT_EQ(BattleManager::Live(), fight) << "the fight the held queue looks at";
    EXPECT_EQ(fight->currentSequence, Seq::Encounter);
    EXPECT_TRUE(DefaultEffects().IsBattlePlaying());
    DefaultEffects().ForceEndBattle();
    Run(X + 0.05f);
    EXPECT_FALSE(fight->IsBattle());
    // Destroying the object must also clear what Live returns, so that code asking after a fight
    // gets null and not a dead object.
    pf::DestroyImmediate(fight->gameObject());
    EXPECT_EQ(BattleManager::Live(), nullptr);
}

} // namespace
