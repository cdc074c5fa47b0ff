/*
 * Builds the stage that the figure tests run on and gives them helpers to step it and read it
 * back. SetUp works in a fixed order: the monster table and the lantern's loader come first, then
 * the watched match, then the stage with its Init and one frame. A test then acts on Target() or
 * Enemy(), advances time with Frame or Run, and reads animator states, the damage mark and the
 * playing impacts. The readers change nothing, so they can be called between any two frames.
 * TearDown removes the loader before the base fixture takes down the rest.
 */
#pragma once
// The detail view's stage on the manual clock: the spectator's model with
// three players (11 followed and 12 in the harbour, 13 in the slum), wild
// animals of classes 4 and 9 on the island, the lantern served as
// "Basic_Lantern" with a swing of kLanternClip seconds, and the stage built
// and shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/MonsterDB.h"
#include "features/spectator/views/DamageMark.h"
#include "features/spectator/views/KillEffect.h"
#include "features/spectator/views/PlayerRenderer.h"
#include "features/spectator/views/SpectateDetailCenterUI.h"
#include "battle/panels/DamageEffect.h"
#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "tests/features_spectator/SpectatorModelFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace spectator_model_test {

inline constexpr float kLanternClip = 1.0f;
inline constexpr std::int32_t kBird = 4, kMage = 9;

// The context and stage pointers are set by SetUp and are not owned here; both are null before it
// runs.
class SpectateStageTest : public SpectatorModelTest {
protected:
    void SetUp() override {
        SpectatorModelTest::SetUp();
        MonsterDB::Model monsters;
        // Each row uses the same number as code and as class, so monster 4 is also class 4.
        for (const std::int32_t monsterClass : {kBird, kMage}) {
            MonsterData row;
            row.code = monsterClass;
            row.monsterClass = monsterClass;
            row.mapType = Duskwarden::Model::MapType::TARSEL;
            monsters.monsters.push_back(row);
        }
        GameDB::set_monster(std::make_shared<MonsterDB>(std::move(monsters), nullptr, nullptr));
        ServeLantern();
        context = &Watch({Player(11), Player(12), Player(13, kSlum)});
        // The model sets each player's weapon from its equipment (none: a fist).
        context->GetPlayerInfo(11)->weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::BOW;
        // Player 13 gets no weapon of its own here and keeps what the model gave it.
        context->GetPlayerInfo(12)->weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::GUN;
        pf::SceneObject* root = pf::SceneObject::Create("Center");
        SpectateDetailCenterUI::BuildTemplate(*root);
        stage = root->GetComponent<SpectateDetailCenterUI>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // stage without a null check.
        ASSERT_NE(stage, nullptr);
        stage->Init();
        Frame(0.05f);
        // The lantern is checked after the first frame, which shows that the loader set by
        // ServeLantern was asked and its template used.
        ASSERT_NE(stage->effect->lantern.Get(), nullptr);
    }
    void TearDown() override {
        // The loader holds a pointer to this test's lantern template, so it is removed before the
        // base is torn down and no later load can reach that pointer.
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        SpectatorModelTest::TearDown();
    }
    void ServeLantern() {
        pf::Template* lantern = pf::Template::Create("Basic_Lantern", pf::TemplateRecipe{[](pf::SceneObject& root) {
            auto* controller = pf::AnimatorController::Create("Lantern");
            // "Swing" is the default state, so the lantern needs no request to start it.
            controller->Layer(0).AddState("Swing", pf::AnimationClip::Create("Swing", kLanternClip, true)).defaultState =
                true;
            root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(controller);
            root.AddComponent<LanternFX_PlayControl>();
        }});
        // The template pointer is captured by value and stays usable after this method returns.
        // Any name other than "Basic_Lantern" yields null.
        dwtest::CoreRoles().Resources().loadTemplateAsset = [lantern](const std::string& name) -> pf::Template* {
            return name == "Basic_Lantern" ? lantern : nullptr;
        };
    }
    // The clock in steps of 0.05 s.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames, so float error cannot drop one:
        // 0.15 s gives 3 frames. A time between steps is rounded too, so 0.12 s runs only 2.
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5f); ++i) Frame(0.05f);
    }

    static bool In(const PlayerRenderer* figure, const char* state) {
        return figure->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // The names come in the animator's parameter order, which matters to a caller that expects
    // more than one.
    static std::vector<std::string> On(const PlayerRenderer* figure) {
        std::vector<std::string> names;
        for (const auto& parameter : figure->animator->Parameters())
            if (figure->animator->GetBool(parameter.name)) names.push_back(parameter.name);
        return names;
    }
    static float X(const PlayerRenderer* figure) { return figure->transform()->LocalPosition().x; }
    static DamageMark* Mark(const PlayerRenderer* figure) { return figure->actionUI->damageMark.Get(); }
    // What the mark shows: the number ("" when hidden) and the mark sprite ("" when hidden).
    static std::string Number(const PlayerRenderer* figure) {
        // ActiveSelf looks at the label's own switch and not at its parents, so a hidden panel
        // around it does not by itself make this return "".
        const DamageUILabel* number = Mark(figure)->damageUILabel.Get();
        return number->gameObject()->ActiveSelf() ? number->Text() : "";
    }
    static std::string MarkSprite(const PlayerRenderer* figure) {
        const pf::ui::Sprite* mark = Mark(figure)->addMark.Get();
        return mark->gameObject()->ActiveSelf() ? mark->SpriteName() : "";
    }
    // The impact effects that play.
    static std::vector<int> Impacts(const PlayerRenderer* figure) {
        std::vector<int> playing;
        // The indexes come out in ascending order, and an empty list means that no impact plays.
        for (int i = 0; i < PlayerRenderer::FX_COUNT; ++i)
            if (figure->fx[static_cast<std::size_t>(i)]->IsPlaying()) playing.push_back(i);
        return playing;
    }
    // Ends every impact effect of both figures (they play on after a scene).
    void Quiet() {
        // The casts give both list entries one type; a braced list of two different pointer types
        // would not compile.
        for (PlayerRenderer* figure : {static_cast<PlayerRenderer*>(Target()), static_cast<PlayerRenderer*>(Enemy())})
            for (const auto& impact : figure->fx)
                impact->Stop(true, pf::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    TargetPlayerRenderer* Target() const { return stage->target.Get(); }
    EnemyPlayerRenderer* Enemy() const { return stage->enemy.Get(); }

    SpectatorContext* context = nullptr;
    SpectateDetailCenterUI* stage = nullptr;
};

} // namespace spectator_model_test
