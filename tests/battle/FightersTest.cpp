// The opponent's figure on the manual clock: where it stops, who greets, its
// health look, the team-buff marks, the strikes it starts and its exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "tests/battle/FightSceneFixture.h"

namespace {

using namespace Duskwarden::Model;
using Voice = BattleCharacter::MeetVoice;

// Drives the shared BattleCharacter through encounter, strike and exit by advancing time with Run,
// then reads the scene objects and the lines the fixture has recorded. The clock moves by hand, so
// a check placed between two Run calls pins down the state at that moment. Tests of movement,
// marks and strikes begin with EncounterEnemy, and the exit is started by EndBattle. The greeting
// and health-band rules are static functions and are checked from tables of cases.
class Fighters : public dwtest::FightScene {
protected:
    BattleCharacter& Figure() const { return *BattleCharacter::inst(); }
    float PictureX() const { return Figure().skinRendererObject->transform()->LocalPosition().x; }
    // The other monster fields keep their defaults, so the class number alone makes the cases
    // differ: 4 and 8 come to rest at -9, 1 at 0.
    static BattleUserInfo Animal(int monsterClass) {
        MonsterInfomation monster;
        monster.monsterClass = monsterClass;
        return BattleUserInfo(monster);
    }
};

TEST_F(Fighters, TheOpponentSlidesInToItsRestingPlace) {
    struct Case {
        const char* name;
        BattleUserInfo enemy;
        float restX;
    };
    const std::vector<Case> cases = {
        {"hunting dog", Animal(4), -9}, {"rerizazid", Animal(8), -9}, {"other animal", Animal(1), 0},
        {"survivor", Moss(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figure().EncounterEnemy(c.enemy, BattleMode::NormalAttack);
        EXPECT_TRUE(Figure().gameObject()->ActiveSelf());
        EXPECT_FALSE(Figure().watchWordLabelTransform->ActiveSelf());
        float furthest = PictureX();
        // The picture runs past its resting place toward lower x and comes back, so the smallest x
        // of all 40 steps is kept rather than the last one. The hunting dog must reach -9 - 20 =
        // -29, the survivor 0 - 20 = -20.
        for (int frame = 0; frame < 40; ++frame) {
            Run(kStep);
            furthest = std::min(furthest, PictureX());
        }
        EXPECT_FLOAT_EQ(furthest, c.restX - 20) << "the entrance overshoots by 20";
        EXPECT_TRUE(Figure().watchWordLabelTransform->ActiveSelf()) << "the battle word after the entrance";
        // The battle word is already up at this point, but the picture still needs the settle time
        // to return from the overshoot to restX.
        Run(BattleCharacter::kSettleSeconds);
        EXPECT_NEAR(PictureX(), c.restX, 1e-4f);
        // The same figure serves all four cases, so the exit is started and given time before the
        // next entrance; a leftover move would disturb the positions measured there.
        Figure().EndBattle({});
        Run(0.5f);
    }
}

TEST_F(Fighters, AnAmbushHasNoGreetingAndAMeetingSurvivorIsGreetedByThePlayer) {
    struct Case {
        const char* name;
        BattleUserInfo enemy;
        BattleMode mode;
        Voice voice;
    };
    // An ambush silences both sides, even class 9, which greets in a counter-attack. Otherwise the
    // player speaks to survivors and to class 4, while classes 8 and 9 speak for themselves.
    const std::vector<Case> cases = {
        {"ambush", Moss(), BattleMode::SurpriseAttack, Voice::None},
        {"ambushing animal", Animal(9), BattleMode::SurpriseAttack, Voice::None},
        {"meeting a survivor", Moss(), BattleMode::NormalAttack, Voice::Mine},
        {"counter-attack", Moss(), BattleMode::CounterAttack, Voice::Mine},
        {"meeting a plain animal", Animal(4), BattleMode::NormalAttack, Voice::Mine},
        {"meeting rerizazid", Animal(8), BattleMode::NormalAttack, Voice::Enemy},
        {"meeting class 9", Animal(9), BattleMode::CounterAttack, Voice::Enemy},
    };
    for (const Case& c : cases) EXPECT_EQ(BattleCharacter::MeetingVoice(c.enemy, c.mode), c.voice) << c.name;
}

TEST_F(Fighters, ASurvivorsHealthLookIsTheBandOfItsHealth) {
    struct Case {
        float health, max, band;
    };
    // The share of health is rounded up to the next fifth: 41 of 100 gives 0.6, while exactly 40
    // stays at 0.4. Zero health still gets the lowest band, 0.2, and a maximum of 0 gives the full
    // band instead of a division.
    for (const Case& c : std::vector<Case>{{50, 100, 0.6f}, {40, 100, 0.4f}, {41, 100, 0.6f}, {20, 100, 0.2f},
                                           {0, 100, 0.2f}, {80, 100, 0.8f}, {81, 100, 1.f}, {10, 0, 1.f}}) {
        SCOPED_TRACE(testing::Message() << c.health << " of " << c.max);
        EXPECT_FLOAT_EQ(BattleCharacter::HealthBand(c.health, c.max), c.band);
    }
    Figure().SetupCharacterTexture(Moss(50, 100));
    EXPECT_FLOAT_EQ(renderer->healthBand, 0.6f);
    EXPECT_EQ(Count("skin 10203"), 1);
    Figure().SetupCharacterTexture(Animal(4));
    EXPECT_EQ(Count("monster skin 4"), 1);
}

TEST_F(Fighters, TeamBuffMarksShowForASurvivorsTeamSkillsOnly) {
    SkillDB::Model skills;
    // These are the table's only rows, so 99999 below is an unknown skill, while 2001 is known but
    // lights no mark.
    for (int id : {15001, 15002, 2001}) {
        SkillData row;
        row.id = row.skillId = id;
        skills.skillData.push_back(row);
    }
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
    struct Case {
        const char* name;
        BattleUserInfo enemy;
        bool stimuli, unstoppable;
    };
    auto buffed = [](std::vector<int> buffs) {
        BattleUserInfo enemy = Moss();
        enemy.enemyInfo->teamBuffList = std::move(buffs);
        return enemy;
    };
    const std::vector<Case> cases = {
        {"one of each", buffed({15001, 15002}), true, true},
        {"an unknown and another skill", buffed({99999, 2001, 15002}), false, true},
        {"no buffs", Moss(), false, false},
        {"an animal", Animal(4), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The encounters follow one another without an exit, so marks must also go out: the first
        // case lights both, and the second expects the stimuli mark to be dark again.
        Figure().EncounterEnemy(c.enemy, BattleMode::NormalAttack);
        Run(0.5f);
        EXPECT_EQ(Figure().teamBuffEffect->teamStimuliEffect->ActiveSelf(), c.stimuli);
        EXPECT_EQ(Figure().teamBuffEffect->teamUnStoppableEffect->ActiveSelf(), c.unstoppable);
    }
    // The skill table is global, so it is taken out again before other tests run.
    GameDB::set_skill(nullptr);
}

TEST_F(Fighters, AStrikeRaisesItsAnimationAndReturnsThePicturesHandle) {
    std::vector<std::string> clips;
    // Subscribed before the encounter, so the exact list below also shows that the encounter
    // itself raises no clip.
    session->eventManager->OnAnimationUpdate.Subscribe(this, [&clips](const std::string& clip) { clips.push_back(clip); });
    Figure().EncounterEnemy(Moss(), BattleMode::NormalAttack);
    // The two strikes differ in the amount, the third value and the weapon type. This one must
    // come out as "attack" and "hit 30", the next as "damage" and "struck 12".
    const pf::RoutineHandle mine = Figure().PlayAttack({30, true, true, false, false, false, false, true,
                                                        ZuE_WEAPON_TYPE::BLADE});
    const pf::RoutineHandle theirs = Figure().PlayAttack({12, true, false, false, false, false, false, true,
                                                          ZuE_WEAPON_TYPE::BLUNT});
    EXPECT_EQ(clips, (std::vector<std::string>{"attack", "damage"}));
    // No time passes after the strikes, so both handles must still be running; the second strike
    // does not stop the first.
    EXPECT_TRUE(mine.IsRunning());
    EXPECT_TRUE(theirs.IsRunning());
    EXPECT_EQ(Count("hit 30"), 1);
    EXPECT_EQ(Count("struck 12"), 1);
    EXPECT_EQ(Count("picture shown"), 2);
}

TEST_F(Fighters, TheExitCallsBackOnlyAfterItsMoveAndHidesTheFigure) {
    Figure().EncounterEnemy(Moss(), BattleMode::NormalAttack);
    Run(1.f);
    int ended = 0;
    Figure().EndBattle([&ended] { ++ended; });
    EXPECT_FALSE(Figure().watchWordLabelTransform->ActiveSelf());
    EXPECT_FALSE(Ingame_EnemyInfo::inst()->isAppearedUI_EnemyInfo);
    // Stops 0.02 s short of the end of the move. The next 0.04 s carry it 0.02 s past the end, so
    // the callback and the hiding are seen on both sides of that moment.
    Run(BattleCharacter::APPEAR_TIME - 0.02f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Figure().gameObject()->ActiveSelf());
    Run(0.04f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Figure().gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(PictureX(), BattleCharacter::CHARACTER_POSITION_HIDE.x);

    // A second exit replaces the first, whose callback never runs.
    Figure().EncounterEnemy(Moss(), BattleMode::NormalAttack);
    Figure().EndBattle([&ended] { ended += 10; });
    Run(0.1f);
    Figure().EndBattle([&ended] { ended += 100; });
    Run(1.f);
    // The first exit left 1 and the last adds 100. The replaced callback would have added 10, so
    // 101 shows which of them ran.
    EXPECT_EQ(ended, 101);
}

TEST_F(Fighters, AMissingEnemyPanelIsLoggedAndTheFightGoesOn) {
    // Destroyed at once and before Encounter, so the whole fight runs without the panel.
    pf::DestroyImmediate(Ingame_EnemyInfo::inst()->gameObject());
    const FightList list{Strike(true, 30)};
    fight->Encounter({}, nullptr, nullptr, {}, Moss());
    fight->StartBattle(list, &list[0], nullptr, {}, ZuE_WEAPON_TYPE::BLADE);
    Run(2.f);
    EXPECT_FALSE(fight->IsBattle());
    EXPECT_EQ(Count("hit 30"), 1);
}

} // namespace
