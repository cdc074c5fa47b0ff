// The opponent's picture's two sequences on the manual clock: the opponent's
// attack on a still picture (the main picture fades in, zooms and fades out
// while the sub picture dips and comes back; the hit flash and the strong
// shake; back in place after 1 s), then the player's strike whose tint
// brings the faded picture back to full; the spectator's motions on a still
// picture; the default step lengths restored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/BattleCharacter.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/presentation/SkinRenderer.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "data/model/EnemyRecords.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TextureWidget.h"
#include "tests/battle/BackGroundScene.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/support/EmptyScene.h"

namespace {

using namespace Duskwarden::Model;

// The figure, the effect layer and a watched area picture are set up together because an attack
// acts on all three: it moves the pictures, starts the flash and shakes the area.
class IngameSkinSequence : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        RegisterBattlePresentation();
        // The session comes before the figure, which is shown within it. A failed assertion in
        // SetUp keeps the test body from running, so the tests use the pointers below without
        // checking them again.
        ASSERT_NE(Ingame::InitScenario(), nullptr);
        pf::Instantiate(pf::Resources::Load<pf::Template>("UI/BattleCharacter"));
        // The effect layer, whose hit flash the strike starts, and the area
        // picture it shakes.
        effects = fxtest::BuildEffectLayer();
        shake = dwtest::WatchPictureShake(*dwtest::BuildAreaPicture());
        for (pf::Transform* t = BattleCharacter::inst()->skinRendererObject->transform(); t; t = t->parent())
            t->gameObject()->SetActive(true);
        engine.Step(kStep);
        renderer = BattleCharacter::inst()->skinRendererObject->GetComponent<IngameSkinRenderer>();
        ASSERT_NE(renderer, nullptr);
        main = renderer->textureSkin.Get();
        ASSERT_NE(main, nullptr);
        sub = renderer->textureSubSkin.Get();
        ASSERT_NE(sub, nullptr);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    void Run(float seconds) {
        // Rounded to whole frames, so 0.35 s is 35 steps. The times in the test add up over the
        // calls.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) engine.Step(kStep);
    }
    static BattleUserInfo Moss() {
        EnemyInfomation enemy;
        enemy.userNickname = "Moss";
        return BattleUserInfo(enemy);
    }

    static constexpr float kStep = 0.01f;
    // The engine is a member so that it lives as long as the test. The pointers below do not own
    // what they point to.
    pf::Engine engine;
    IngameSkinRenderer* renderer = nullptr;
    pf::ui::TextureWidget* main = nullptr;
    pf::ui::TextureWidget* sub = nullptr;
    EffectManager* effects = nullptr;
    dwtest::PictureShakeWatch* shake = nullptr;
    // The layer shows the flash of a hit taken.
    bool Flashed() const {
        // Both conditions are needed: the object may be left active with another sprite, or keep
        // the sprite's name while hidden.
        return effects->HitObj->ActiveSelf() && effects->HitSprite->SpriteName() == EffectManager::AttackedSprite;
    }
};

TEST_F(IngameSkinSequence, AnAttackFadesTheStillPictureOutAndAStrikeTintsItBack) {
    const BattleManager::AttackResultAttributes attack(12, true, false, false, false, false, false, true,
                                                       ZuE_WEAPON_TYPE::BLADE);
    renderer->ResetCharacterPosition(true);
    // Hidden on purpose, so that finding it active straight after the call proves that the attack
    // turned it on.
    sub->gameObject()->SetActive(false);
    pf::RoutineHandle run = renderer->EnemyAttack(Moss(), attack, true);
    ASSERT_TRUE(run);
    EXPECT_TRUE(sub->gameObject()->ActiveSelf()) << "the attack shows the sub picture";
    // 0.12 s lies inside the first step of 0.15 s: the main picture is still fading in, while the
    // sub picture has already reached its lowest point.
    Run(0.12f);
    EXPECT_GT(main->Alpha(), 0.f);
    EXPECT_LT(main->Alpha(), 0.65f);
    EXPECT_NEAR(sub->transform()->LocalPosition().y, -15.f, 1e-3f) << "the sub picture dips";
    EXPECT_NEAR(sub->transform()->LocalScale().x, 0.95f, 1e-3f);
    EXPECT_FALSE(Flashed()) << "the hit flash waits for the third step";
    // The third step begins at 0.15 + 0.05 = 0.2 s, so the flash is missing at 0.12 s and must be
    // there at 0.22 s.
    Run(0.1f); // 0.22 s: the zoom
    EXPECT_TRUE(Flashed());
    EXPECT_GT(main->transform()->LocalScale().x, 1.f);
    EXPECT_GT(sub->transform()->LocalPosition().y, -15.f) << "the sub picture comes back";
    // Now at 0.57 s, just past the first four steps (0.15 + 0.05 + 0.05 + 0.3 = 0.55 s). The sub
    // picture is back, but the routine still has its last part to go.
    Run(0.35f);
    EXPECT_TRUE(shake->Strong()) << "the opponent's attack always shakes hard";
    EXPECT_NEAR(sub->transform()->LocalPosition().y, 0.f, 1e-3f);
    EXPECT_TRUE(run.IsRunning());
    Run(0.45f); // 1.02 s
    EXPECT_FALSE(run.IsRunning());
    // The main picture stays transparent after the attack. The strike below starts from this
    // state, which is what makes its tint worth checking.
    EXPECT_FLOAT_EQ(main->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(main->transform()->LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(renderer->transform()->LocalPosition().x, 0.f);
    EXPECT_TRUE(sub->gameObject()->ActiveSelf()) << "the sub picture stays";
    EXPECT_FLOAT_EQ(sub->transform()->LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(sub->transform()->LocalPosition().y, 0.f);

    const BattleManager::AttackResultAttributes strike(30, true, true, false, false, false, false, true,
                                                       ZuE_WEAPON_TYPE::BLADE);
    pf::RoutineHandle hit = renderer->Hit(Moss(), strike);
    ASSERT_TRUE(hit);
    // Read before any frame has passed: the strike sets both tints at once, and that lifts the
    // main picture out of its alpha of 0.
    EXPECT_FLOAT_EQ(main->Alpha(), IngameSkinRenderer::CHARACTER_COLOR_1.a);
    EXPECT_EQ(sub->GetColor(), IngameSkinRenderer::CHARACTER_COLOR_2);
    Run(0.75f);
    EXPECT_FALSE(hit.IsRunning()) << "the strike lasts its 0.73 s";
    EXPECT_FLOAT_EQ(renderer->transform()->LocalPosition().x, 0.f);
    // The landing's reset leaves the tints to end: both pictures back to white.
    Run(0.3f);
    // The alpha is part of the comparison, so this also shows that the faded main picture has come
    // back to full.
    EXPECT_EQ(main->GetColor(), (pf::Color{1.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ(sub->GetColor(), (pf::Color{1.f, 1.f, 1.f, 1.f}));
}

TEST_F(IngameSkinSequence, AStillPictureHandsTheSpectatorsMotionOnAsItIs) {
    // A rig would answer "Live2D_Attack" and keep the own picture's damage to itself. A still
    // picture has no motion to play, so it passes on all three names unchanged, the own damage
    // included.
    std::vector<std::string> answers;
    for (const char* motion : {"Damage", "Attack", "Wave"})
        renderer->SpectatorMode_Play(true, motion, [&](const std::string& name) { answers.push_back(name); });
    EXPECT_EQ(answers, (std::vector<std::string>{"Damage", "Attack", "Wave"}));
    renderer->SpectatorMode_Play(false, "Damage", nullptr); // no callback: nothing to call
}

TEST_F(IngameSkinSequence, ChangedStepLengthsReturnToTheDefaults) {
    // The two changed values, one longer than its default and one 0, show that the reset
    // overwrites whatever is there. The other three are checked as well, since the reset must
    // leave them at their defaults.
    renderer->firstStepSeconds = 1.f;
    renderer->fifthStepSeconds = 0.f;
    renderer->ResetDefaultSeconds();
    EXPECT_FLOAT_EQ(renderer->firstStepSeconds, 0.15f);
    EXPECT_FLOAT_EQ(renderer->secondStepSeconds, 0.05f);
    EXPECT_FLOAT_EQ(renderer->thirdStepSeconds, 0.05f);
    EXPECT_FLOAT_EQ(renderer->fourthStepSeconds, 0.3f);
    EXPECT_FLOAT_EQ(renderer->fifthStepSeconds, 0.2f);
}

} // namespace
