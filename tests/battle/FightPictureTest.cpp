// The opponent's picture in a fight on the manual clock: a whole fight on the
// battle scene's own templates shows the attack number, then the hit number,
// each strike taking the picture's time; an inactive picture starts nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/panels/BattleCharacter.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/DamageEffect.h"
#include "battle/panels/Ingame_EnemyInfo.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "data/model/FightRecords.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/BackGroundScene.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/support/EmptyScene.h"

namespace {

using namespace Duskwarden::Model;

constexpr float kFightPictureStep = 0.01f;

// Counts the times its object comes on screen.
struct FightPictureShownCount : pf::Behaviour {
    int shown = 0;
    void OnEnable() override { ++shown; }
};

class FightPicture : public ::testing::Test {
protected:
    // The session is created before its game and player fields are written, and the panel
    // templates before the tests use inst() on them. The templates are loaded whole, so the fights
    // here run on IngameSkinRenderer itself and its own timings.
    void SetUp() override {
        pf::SetLogEcho(false);
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        RegisterBattlePresentation();
        session = Ingame::InitScenario();
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        session->player->fieldCharacter->userNickname = "Wren";
        for (const char* name : {"UI/Ingame_EnemyInfo", "UI/BattleCharacter", "UI/DamageEffect"})
            pf::Instantiate(pf::Resources::Load<pf::Template>(name));
        // The effect layer, whose hit flash the opponent's strike starts,
        // and the area picture it shakes.
        effects = fxtest::BuildEffectLayer();
        // The counter sits on the flash's own object, so a strike that switches the flash on adds
        // one to shown, whoever struck.
        hitFlashes = effects->HitObj->AddComponent<FightPictureShownCount>();
        shake = dwtest::WatchPictureShake(*dwtest::BuildAreaPicture());
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        pf::SetLogEcho(true);
    }
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest step count. Without it a quotient such
        // as 0.05 / 0.01 that lands just under 5 would be cut to 4 and the clock would fall
        // behind.
        for (int i = 0; i < static_cast<int>(seconds / kFightPictureStep + 0.5f); ++i) {
            engine.Step(kFightPictureStep);
            now += kFightPictureStep;
            // Both numbers are looked at after the step, and just the first sighting is kept, so
            // firstShown holds the time a number appeared, to within one step. A number that is
            // hidden and shown again keeps its old time.
            for (DamageNumber* number : {DamageEffect::inst()->Attack.Get(), DamageEffect::inst()->Hit.Get()})
                if (number->gameObject()->ActiveSelf() && firstShown.count(number) == 0) firstShown[number] = now;
        }
    }
    static FightInfo Strike(bool mine, float damage, bool critical = false) {
        FightUnitInfo wren("Wren", 0, 0, ZuE_WEAPON_TYPE::BLADE, HealthStatus::NORMAL);
        FightUnitInfo moss("Moss", 0, 0, ZuE_WEAPON_TYPE::BLUNT, HealthStatus::NORMAL);
        // The critical effect belongs to the striker, so it goes on wren for the player's strike
        // and on moss for the opponent's, before the record is built from them.
        if (critical) (mine ? wren : moss).fightAddtionalEffectList = {FightAddtionalEffect::CRITICAL};
        return mine ? FightInfo(wren, moss, FightAttackType::Normal, FightResultType::DAMAGED, damage, 0, true)
                    : FightInfo(moss, wren, FightAttackType::Normal, FightResultType::DAMAGED, damage, 0, true);
    }
    static BattleUserInfo Moss() {
        EnemyInfomation enemy;
        enemy.userNickname = "Moss";
        enemy.health = enemy.signedHealth = 60;
        enemy.maxHealth = 100;
        return BattleUserInfo(enemy);
    }

    pf::Engine engine;
    Ingame* session = nullptr;
    float now = 0;
    std::map<DamageNumber*, float> firstShown;
    EffectManager* effects = nullptr;
    FightPictureShownCount* hitFlashes = nullptr;
    dwtest::PictureShakeWatch* shake = nullptr;
};

TEST_F(FightPicture, AFightOnTheScenesTemplatesShowsBothNumbersInTurn) {
    BattleManager* fight = BattleManager::Instance();
    // The list is a local that outlives the Run calls below, because StartBattle is given pointers
    // to its elements.
    const BattleManager::FightList list{Strike(true, 30), Strike(false, 12, true)};
    fight->Encounter({}, nullptr, nullptr, {}, Moss());
    fight->StartBattle(list, &list[0], &list[1], {}, ZuE_WEAPON_TYPE::BLADE);
    Run(0.05f);
    DamageEffect& numbers = *DamageEffect::inst();
    EXPECT_TRUE(numbers.Attack->gameObject()->ActiveSelf());
    EXPECT_EQ(numbers.Attack->damageLabel->Text(), "30");
    EXPECT_FALSE(numbers.Hit->gameObject()->ActiveSelf());

    Run(3.f);
    // An assertion, since the lookup by operator[] below would insert a time of 0 for a number
    // that never appeared.
    ASSERT_EQ(firstShown.count(numbers.Hit.Get()), 1u);
    // The opponent's hit number comes with its attack's third step.
    const IngameSkinRenderer& renderer = *BattleCharacter::inst()->skinRendererObject->GetComponent<IngameSkinRenderer>();
    // The expected time adds up the parts before the number: the player's strike, the pause after
    // it, then the opponent's first two steps. The step lengths are read from the live renderer,
    // so a change of the template's timing moves the expectation with it. The tolerance of 0.05 s
    // is five steps.
    const float strike = IngameSkinRenderer::kStrikeSeconds + BattleManager::kMotionChangeSeconds +
                         renderer.firstStepSeconds + renderer.secondStepSeconds;
    EXPECT_NEAR(firstShown[numbers.Hit.Get()], strike, 0.05f) << "after the player's strike, the pause and the zoom";
    EXPECT_EQ(numbers.Hit->damageLabel->Text(), "-12");
    EXPECT_TRUE(numbers.Hit->critical->ActiveSelf());
    EXPECT_EQ(hitFlashes->shown, 2) << "the player's strike landing, then the opponent's hit";
    EXPECT_EQ(effects->HitSprite->SpriteName(), EffectManager::AttackedSprite);
    EXPECT_TRUE(shake->Strong()) << "a critical strike shakes hard";
    EXPECT_FALSE(fight->IsBattle());
}

TEST_F(FightPicture, AnInactivePictureStartsNoStrike) {
    auto* picture = BattleCharacter::inst()->skinRendererObject->GetComponent<IngameSkinRenderer>();
    ASSERT_NE(picture, nullptr);
    // Hides the figure's root; the picture beneath it becomes inactive with it, while its
    // component stays reachable through the pointer taken above.
    BattleCharacter::inst()->gameObject()->SetActive(false);
    const BattleManager::AttackResultAttributes strike(30, true, true, false, false, false, false, true,
                                                       ZuE_WEAPON_TYPE::BLADE);
    EXPECT_FALSE(picture->Hit(Moss(), strike));
    EXPECT_FALSE(picture->EnemyAttack(Moss(), strike, false));
    // Placing the picture needs no running routine, so it must work while the figure is inactive:
    // hidden puts x at the hide position, shown at 0.
    picture->ResetCharacterPosition(false);
    EXPECT_FLOAT_EQ(picture->transform()->LocalPosition().x, BattleCharacter::CHARACTER_POSITION_HIDE.x);
    picture->ResetCharacterPosition(true);
    EXPECT_FLOAT_EQ(picture->transform()->LocalPosition().x, 0.f);
}

} // namespace
