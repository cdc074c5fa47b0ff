// The detail stage's scenes on the manual clock: a trap search's result
// after 0.1 s whatever the lantern's swing, an encounter after the swing,
// a search cut short, an attack on a player elsewhere, on a player here and
// with two victims, the ambushes by the mage and by an animal, a hit by a
// player and by a trap bomb, damage 0 in each scene, the rests, items and
// skills in the message box, the escape and the death.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "features/spectator/views/PlayerMessageBox.h"
#include "platform/ui/Label.h"
#include "tests/features_spectator/SpectateStageFixture.h"
#include "ui/studio/OvikImageRenderer.h"
#include "ui/studio/OvikSprite.h"

namespace spectator_model_test {
namespace {

using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Names = std::vector<std::string>;

// Adds readable captions, builders for the two kinds of action the scenes take, and readers for
// the message box. In a UnitInfo the first number names a player and the second a monster, with 0
// for the one that does not apply.
class SpectateDetailStageTest : public SpectateStageTest {
protected:
    void SetUp() override {
        SpectateStageTest::SetUp();
        // Fixed English texts make the captions comparable. The {0} stands at the end of its text,
        // so a caption can be checked by its beginning without knowing the item's or skill's name.
        LocalizationDB::localData.Set("응급처치중", "First aid");
        LocalizationDB::localData.Set("움식먹는중", "Eating");
        LocalizationDB::localData.Set("SB_OM_011", "used {0}");
        LocalizationDB::localData.Set("SB_OM_012", "set {0}");
        LocalizationDB::localData.Set("SB_OM_013", "hacking");
        // Lets 0.1 s pass before the test body starts; the tests do the same after each AniReset,
        // so every scene begins from a settled stage.
        Run(0.1f);
    }
    // The result word is the action's first parameter and decides which scene follows the search;
    // the second is empty unless a case needs it.
    static BattleActionSet Search(const char* result, std::vector<UnitInfo> met = {}, std::string second = {}) {
        BattleActionSet set = Action(BattleActionType::SEARCH, 11, std::move(met), result, std::move(second));
        return set;
    }
    // Victims travel as the action's unit list and the effect code as its first parameter, \"0\"
    // by default. Actor and damage are set afterwards, because Action does not take them.
    static BattleActionSet Strike(BattleActionType type, UnitInfo actor, std::vector<UnitInfo> victims, float damage,
                                  std::string effect = "0") {
        BattleActionSet set = Action(type, 0, std::move(victims), std::move(effect));
        set.myInfo = actor;
        set.damage = damage;
        return set;
    }
    PlayerMessageBox* Box() const { return Target()->targetActionUI()->messageBox.Get(); }
    // A closed box reads as "", so the text left in its label from an earlier scene cannot pass
    // for a caption on show.
    std::string Caption() const { return Box()->IsOpened() ? Box()->label->Text() : ""; }
    // Gives "" when the icon's widget is not a sprite, which is what an empty icon in the caption
    // table stands for.
    std::string IconName() const {
        const auto* sprite = dynamic_cast<const pf::ui::Sprite*>(Box()->iconRenderer->widget());
        return sprite ? sprite->SpriteName() : "";
    }
};

TEST_F(SpectateDetailStageTest, ATrapSearchShowsTheTrapDamageATenthOfASecondLaterWhateverTheSwing) {
    BattleActionSet trap = Search("TRAP");
    // The fraction is there to show the rounding: 14.7 must appear as 14, where rounding to
    // nearest would give 15.
    trap.damage = 14.7f;
    stage->StartSearch(trap);
    // The first half of the 0.1 s delay; the result must not show yet, and the next frame
    // completes the delay.
    Frame(0.05f);
    EXPECT_FALSE(In(Target(), "Damage"));
    Frame(0.05f);
    EXPECT_TRUE(In(Target(), "Damage")) << "0.1 s, not the 1.1 s of the swing";
    EXPECT_EQ(On(Target()), Names{"anyone"});
    EXPECT_TRUE(stage->effect->Attack_Trap->ActiveSelf()) << "the trap strike shows";
    // The number is read a little after the damage animation starts, as the mark is not complete
    // at once; the other hit tests wait the same 0.15 s.
    Run(0.15f);
    EXPECT_EQ(Number(Target()), "14") << "rounded down";
    EXPECT_EQ(MarkSprite(Target()), "");
    EXPECT_EQ(Impacts(Target()), std::vector<int>{}) << "a trap has no weapon";
    // Together with the 0.15 s before, the strike is now 1.15 s old and still within its 1.2 s;
    // the next 0.1 s takes it to 1.25 s and past the end.
    Run(1.0f);
    EXPECT_TRUE(stage->effect->Attack_Trap->ActiveSelf()) << "1.15 s into the strike";
    Run(0.1f);
    EXPECT_FALSE(stage->effect->Attack_Trap->ActiveSelf()) << "0.8 + 0.2 + 0.2 s";
}

TEST_F(SpectateDetailStageTest, AnEncounterPlaysAfterTheSwingWhenOneLivingUnitIsMet) {
    stage->StartSearch(Search("ENCOUNTER_ENEMY", {UnitInfo{12, 0}}));
    // The result is due at 1.1 s: at 1.05 s nothing may show, and the next 0.1 s passes the mark.
    Run(1.05f);
    EXPECT_FALSE(In(Enemy(), "Encounter"));
    Run(0.1f);
    EXPECT_TRUE(In(Target(), "Encounter")) << "1.0 s of swing times 1.1";
    EXPECT_TRUE(In(Enemy(), "Encounter"));
    EXPECT_EQ(Enemy()->enemyActionUI()->nameLabel->Text(), "p12");
    EXPECT_EQ(Enemy()->enemyActionUI()->nameWidget->Alpha(), 1.f);
    EXPECT_EQ(On(Target()), Names{});

    struct Case {
        const char* what;
        BattleActionSet search;
        bool plays;
    };
    // Player 13 is dead for the whole table. The row with two met therefore holds one living and
    // one dead player and still plays nothing, so the dead are not sorted out before the units are
    // counted.
    context->GetPlayerInfo(13)->isDead = true;
    const Case cases[] = {
        {"a wild animal of the island", Search("ENCOUNTER_MONSTER", {UnitInfo{0, kBird}}), true},
        {"an animal without a row", Search("ENCOUNTER_MONSTER", {UnitInfo{0, 5}}), false},
        {"the second parameter 2", Search("ENCOUNTER_ENEMY", {UnitInfo{12, 0}}, "2"), false},
        {"two met", Search("ENCOUNTER_ENEMY", {UnitInfo{12, 0}, UnitInfo{13, 0}}), false},
        {"a dead player", Search("ENCOUNTER_ENEMY", {UnitInfo{13, 0}}), false},
        {"an unknown player", Search("ENCOUNTER_ENEMY", {UnitInfo{99, 0}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the encounter left by the scene before; otherwise a case that should play nothing
        // would still find the enemy in "Encounter".
        stage->AniReset();
        Run(0.1f);
        stage->StartSearch(c.search);
        // Waiting beyond the 1.1 s matters most for the rows that expect nothing, since any row
        // would pass before the swing is over.
        Run(1.2f);
        EXPECT_EQ(In(Enemy(), "Encounter"), c.plays);
    }
}

TEST_F(SpectateDetailStageTest, ASearchCutShortByAnAreaNoticeShowsNoResult) {
    stage->StartSearch(Search("ENCOUNTER_ENEMY", {UnitInfo{12, 0}}));
    Run(0.5f);
    // Raises the event directly on the shared hub, so the stage gets the notice without any change
    // to the followed player's own area.
    Spectator::inst()->eventManager().OnFieldUpdate.Raise(kFactory);
    // 1.5 s have now passed since the search began, well beyond the 1.1 s at which its result
    // would have come.
    Run(1.0f);
    EXPECT_FALSE(In(Enemy(), "Encounter"));
    EXPECT_FALSE(stage->effect->lantern->gameObject()->ActiveSelf());
}

TEST_F(SpectateDetailStageTest, AnAttackOnAPlayerElsewhereReturnsAndOneHereLands) {
    // The followed player 11 attacks 13, who is elsewhere: both figures still step to their
    // fighting places, but one returns and the other leaves.
    stage->Attack(Strike(BattleActionType::PLAYER_HIT, UnitInfo{11, 0}, {UnitInfo{13, 0}}, 9));
    EXPECT_TRUE(In(Target(), "Return"));
    EXPECT_TRUE(In(Enemy(), "Exit"));
    EXPECT_EQ(X(Target()), SpectateDetailCenterUI::TARGET_FIGHT_X);
    EXPECT_EQ(X(Enemy()), SpectateDetailCenterUI::ENEMY_FIGHT_X);
    // Twice the time a landed hit needs to show its number, so an empty number here is not just an
    // early look.
    Run(0.3f);
    EXPECT_EQ(Number(Enemy()), "") << "no damage shows";

    stage->AniReset();
    Run(0.1f);
    // Player 12 is here, so the blow lands. Damage 9.9 shows as 9, and the effect \"4\" selects
    // the critical sprite.
    stage->Attack(Strike(BattleActionType::PLAYER_HIT, UnitInfo{11, 0}, {UnitInfo{12, 0}}, 9.9f, "4"));
    EXPECT_TRUE(In(Target(), "Attack"));
    EXPECT_TRUE(In(Enemy(), "Damage"));
    EXPECT_EQ(On(Target()), Names{"me"});
    EXPECT_EQ(On(Enemy()), Names{"me"});
    Run(0.15f);
    EXPECT_EQ(Number(Enemy()), "9");
    EXPECT_EQ(MarkSprite(Enemy()), DamageMark::CRITICAL_SPRITE);
    EXPECT_EQ(Impacts(Enemy()), std::vector<int>{1}) << "the followed player's bow";

    stage->AniReset();
    Run(0.1f);
    EXPECT_EQ(X(Enemy()), SpectateDetailCenterUI::ENEMY_REST_X);
    // The first victim is the one who was hit a moment ago, so it is the number of victims that
    // stops the scene. The figures keep the state AniReset gave them.
    stage->Attack(Strike(BattleActionType::PLAYER_HIT, UnitInfo{11, 0}, {UnitInfo{12, 0}, UnitInfo{13, 0}}, 9));
    EXPECT_TRUE(In(Target(), "Reset")) << "two victims: no scene";
    EXPECT_EQ(X(Enemy()), SpectateDetailCenterUI::ENEMY_REST_X);
}

TEST_F(SpectateDetailStageTest, TheMageAmbushesWithAGunAndAnAnimalWithoutAWeapon) {
    // An attacker with player number 0 and a monster kind makes this an ambush: the enemy figure
    // steps forward and attacks, unlike a hit by another player, where it stays at rest.
    stage->Hit(Strike(BattleActionType::PLAYER_HIT, UnitInfo{0, kMage}, {UnitInfo{11, 0}}, 6));
    EXPECT_TRUE(In(Target(), "Damage"));
    EXPECT_TRUE(In(Enemy(), "Attack"));
    EXPECT_EQ(On(Target()), Names{"enemy"});
    EXPECT_EQ(X(Enemy()), SpectateDetailCenterUI::ENEMY_FIGHT_X);
    Run(0.15f);
    EXPECT_EQ(Number(Target()), "6");
    // The same impact number as for player 12's gun in the next test.
    EXPECT_EQ(Impacts(Target()), std::vector<int>{3});

    stage->AniReset();
    Quiet();
    Run(0.1f);
    stage->Hit(Strike(BattleActionType::PLAYER_HIT, UnitInfo{0, kBird}, {UnitInfo{11, 0}}, 4));
    Run(0.15f);
    EXPECT_EQ(Number(Target()), "4");
    EXPECT_EQ(Impacts(Target()), std::vector<int>{}) << "an animal's mark without impact";
}

TEST_F(SpectateDetailStageTest, AHitByAPlayerUsesItsWeaponAndATrapBombNone) {
    // The attacker's weapon is looked up from player 12 and gives impact 3, while the effect
    // \"10\" selects the guard sprite.
    stage->Hit(Strike(BattleActionType::PLAYER_HIT, UnitInfo{12, 0}, {UnitInfo{11, 0}}, 8, "10"));
    EXPECT_TRUE(In(Target(), "Damage"));
    EXPECT_EQ(On(Target()), Names{"anyone"});
    EXPECT_EQ(X(Enemy()), SpectateDetailCenterUI::ENEMY_REST_X) << "the attacker is not shown";
    Run(0.15f);
    EXPECT_EQ(MarkSprite(Target()), DamageMark::GUARD_SPRITE);
    EXPECT_EQ(Impacts(Target()), std::vector<int>{3}) << "the attacker's gun";

    stage->AniReset();
    Quiet();
    Run(0.1f);
    // Same attacker, and an effect code that marks a critical hit in an attack. The action type
    // alone makes the stage drop both the sprite and the weapon's impact, leaving the plain number
    // 8.
    stage->Hit(Strike(BattleActionType::TRAP_BOMB, UnitInfo{12, 0}, {UnitInfo{11, 0}}, 8, "4"));
    Run(0.15f);
    EXPECT_EQ(Number(Target()), "8");
    EXPECT_EQ(MarkSprite(Target()), "") << "a trap bomb carries no effect";
    EXPECT_EQ(Impacts(Target()), std::vector<int>{});

    stage->AniReset();
    Run(0.1f);
    // Player 99 is not in the match, so there is no weapon to look up, and the target stays in the
    // "Reset" that AniReset left.
    stage->Hit(Strike(BattleActionType::PLAYER_HIT, UnitInfo{99, 0}, {UnitInfo{11, 0}}, 8));
    EXPECT_TRUE(In(Target(), "Reset")) << "an unknown attacker: nothing";
}

TEST_F(SpectateDetailStageTest, DamageZeroShowsTheMissMarkInEveryScene) {
    struct Case {
        const char* what;
        std::function<void()> scene;
        // Picks the figure that takes the blow: the enemy when the followed player attacks, the
        // target otherwise. The stage comes in as an argument, so the lambdas capture nothing and
        // convert to a plain function pointer, while the scenes need std::function to hold this.
        PlayerRenderer* (*hit)(SpectateDetailCenterUI&);
    };
    const auto target = [](SpectateDetailCenterUI& s) -> PlayerRenderer* { return s.target.Get(); };
    const auto enemy = [](SpectateDetailCenterUI& s) -> PlayerRenderer* { return s.enemy.Get(); };
    // The ambush deals 0.6, which rounds down to 0 and so counts as a miss like the exact zeros.
    const Case cases[] = {
        {"an attack", [this] { stage->Attack(Strike(BattleActionType::MONSTER_HIT, UnitInfo{11, 0}, {UnitInfo{0, kBird}}, 0)); }, enemy},
        {"an ambush", [this] { stage->Hit(Strike(BattleActionType::PLAYER_HIT, UnitInfo{0, kBird}, {UnitInfo{11, 0}}, 0.6f)); }, target},
        {"a hit", [this] { stage->Hit(Strike(BattleActionType::PLAYER_HIT, UnitInfo{12, 0}, {UnitInfo{11, 0}}, 0)); }, target},
        {"a trap", [this] { stage->TargetTrap(0); }, target},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage->AniReset();
        Run(0.1f);
        c.scene();
        Run(0.15f);
        // The miss sprite takes the number's place; no "0" is written beside it.
        EXPECT_EQ(Number(c.hit(*stage)), "");
        EXPECT_EQ(MarkSprite(c.hit(*stage)), DamageMark::MISS_SPRITE);
    }
}

TEST_F(SpectateDetailStageTest, RestsItemsSkillsAndHackingShowTheirCaption) {
    struct Case {
        const char* what;
        std::function<void()> scene;
        std::string caption; // "": no box
        // Null skips the icon check, while "" demands a widget that is not a sprite.
        const char* icon;    // the sprite shown; none: not a sprite
    };
    const Case cases[] = {
        {"first aid", [this] { stage->StartRest(2); }, "First aid", "Ingame_Rest_Emergency"},
        {"a rest of kind 7", [this] { stage->StartRest(7); }, "Eating", ""},
        {"a rest of kind 5", [this] { stage->StartRest(5); }, "Eating", ""},
        {"food", [this] { stage->UseItem(kFood); }, "used ", nullptr},
        {"a trap", [this] { stage->UseItem(kRareTrap); }, "set ", nullptr},
        {"a helmet", [this] { stage->UseItem(kHelmet); }, "", ""},
        {"a weapon", [this] { stage->UseItem(kMixedBlade); }, "", ""},
        {"an unknown item", [this] { stage->UseItem(999); }, "", ""},
        {"a skill", [this] { stage->ActiveSkill(kCombatSkill); }, "used ", "SkillIcon_101"},
        {"an unknown skill", [this] { stage->ActiveSkill(999); }, "", ""},
        {"hacking", [this] { stage->TryHacking(); }, "hacking", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a case that opens no box, such as the helmet, would find the one left by
        // the trap before it.
        Box()->Close();
        c.scene();
        // Compares only as many characters as the case names, because the item's or skill's name
        // follows. An empty caption matches anything here, so for those cases the next check on
        // the box being open decides.
        EXPECT_EQ(Caption().substr(0, c.caption.size()), c.caption);
        EXPECT_EQ(Box()->IsOpened(), !c.caption.empty());
        if (!c.caption.empty() && c.icon) {
            EXPECT_EQ(IconName(), c.icon);
        }
    }
    stage->StartRest(3);
    Spectator::inst()->eventManager().OnFieldUpdate.Raise(kSlum);
    EXPECT_FALSE(Box()->IsOpened()) << "an area notice closes the box";
}

TEST_F(SpectateDetailStageTest, AnEscapeSendsTheOtherAwayAndADeathGreysTheFollowedPlayer) {
    // Brings the enemy into the fight first, so that the escape has a figure to send away and the
    // death a damage mark to clear.
    stage->Attack(Strike(BattleActionType::PLAYER_HIT, UnitInfo{11, 0}, {UnitInfo{12, 0}}, 3));
    // Ends in the same pair of animations as an attack on a player elsewhere: the other exits, the
    // followed player returns.
    stage->TargetExit();
    EXPECT_TRUE(In(Enemy(), "Exit"));
    EXPECT_EQ(Enemy()->aniName(), "Exit");
    EXPECT_TRUE(In(Target(), "Return"));

    // Read before the death as well, so the grey is known to come from Dead and not from the
    // figure's start state.
    EXPECT_FALSE(Target()->skinRenderer->IsGrayScale());
    stage->Dead();
    EXPECT_TRUE(Target()->skinRenderer->IsGrayScale());
    EXPECT_EQ(X(Target()), SpectateDetailCenterUI::TARGET_REST_X);
    EXPECT_EQ(X(Enemy()), SpectateDetailCenterUI::ENEMY_REST_X);
    EXPECT_EQ(Number(Enemy()), "") << "the rest clears the other's mark";
}

} // namespace
} // namespace spectator_model_test
