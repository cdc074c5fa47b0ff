/*
 * Starts a skill-visual test in an empty scene and answers template requests from a map that the
 * test fills by name. Templates must be added before the effect that loads them is made, because a
 * name not in the map gives null. The tests then move time with Frames() and read the animator
 * through InState() and StateTime(), so animation is checked at exact steps and not by waiting.
 * The loader points back into the fixture and is taken out again when the fixture is destroyed.
 */
#pragma once
// Effect templates for the skill-visual tests: a root whose child "Effect"
// holds particles and an animator with the states "idle" (default), "start"
// (1 s), "end" (0.5 s, then "done", which carries the idle hider), served by
// name through the template slot; everything else is missing. Whole-screen
// templates carry that animator on their root, with states of their own.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/presentation/skills/SkillEffectIdle.h"
#include "core/Hooks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace skillfxtest {

enum class EffectChild { ParticlesAndAnimator, None };

// Extra states are added ahead of the common ones, but "idle" stays the starting state because it
// is marked as default explicitly.
inline pf::AnimatorController* EffectController(const std::string& name,
                                                const std::vector<std::string>& moreStates = {}) {
    auto* controller = pf::AnimatorController::Create(name);
    auto& layer = controller->Layer(0);
    for (const std::string& state : moreStates) layer.AddState(state, pf::AnimationClip::Create(state, 1.0f, true));
    layer.AddState("idle", pf::AnimationClip::Create("idle", 1.0f, true)).defaultState = true;
    layer.AddState("start", pf::AnimationClip::Create("start", 1.0f, true));
    // The exit time of 1.0 means the clip runs through once before "done" is entered: 0.5 s, or
    // ten frames of 0.05 s. The idle hider sits on "done", so an effect stays visible for all of
    // "end".
    layer.AddState("end", pf::AnimationClip::Create("end", 0.5f)).AddTransition("done").ExitTime(1.0f);
    layer.AddState("done", pf::AnimationClip::Create("done", 1.0f, true)).AddBehaviour<SkillEffectIdle>();
    return controller;
}

class SkillEffectFixture : public ::testing::Test {
protected:
    SkillEffectFixture() {
        dwtest::StartInEmptyScene();
        dwtest::CoreRoles().Resources().loadTemplateAsset = [this](const std::string& name) -> pf::Template* {
            const auto found = templates.find(name);
            return found == templates.end() ? nullptr : found->second;
        };
        // Effects are made under this object. Layer 5 is set so that a test can see whether the
        // layer was passed on to the loaded objects.
        parent = pf::SceneObject::Create("CastSkillEffect");
        parent->SetLayer(5);
    }
    // The loader captured this fixture, so it must be removed before the template map goes away.
    ~SkillEffectFixture() override { dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr; }

    // Adding a name again replaces its template. The controller is created inside the recipe, so
    // it is made when the template is built and not here.
    void AddEffect(const std::string& name, EffectChild child = EffectChild::ParticlesAndAnimator) {
        templates[name] = pf::Template::Create(name, pf::TemplateRecipe{[name, child](pf::SceneObject& root) {
            if (child == EffectChild::None) return;
            pf::SceneObject* effect = pf::CreateChild(root, "Effect");
            effect->AddComponent<pf::ParticleSystem>();
            effect->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(EffectController(name));
        }});
    }
    void AddRootEffect(const std::string& name, const std::vector<std::string>& moreStates = {}) {
        templates[name] = pf::Template::Create(name, pf::TemplateRecipe{[name, moreStates](pf::SceneObject& root) {
            root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(EffectController(name, moreStates));
        }});
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // A null animator gives false, so EXPECT_FALSE on this also passes when there is no animator;
    // tests that need one check for it separately.
    static bool InState(pf::Animator* animator, const char* state) {
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // The result is a fraction of the clip, not seconds. The two agree for the 1 s "start", but
    // 0.25 s into the 0.5 s "end" would read 0.5. The animator must not be null.
    static float StateTime(pf::Animator* animator) {
        return animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }

    dw::test::CapturedLog log;
    // Bound before the constructor body runs, so an engine must already be current when the
    // fixture is created.
    pf::Engine& engine = *pf::Engine::Current();
    std::map<std::string, pf::Template*> templates;
    pf::SceneObject* parent = nullptr;
};

} // namespace skillfxtest
