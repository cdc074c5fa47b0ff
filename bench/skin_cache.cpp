// SkinRenderer::SetSkin of a skin whose rig the renderer keeps (the other
// kept rig hidden, this one shown, its animator and sorting taken again)
// beside instantiating that skin's rig template under the same holder, which
// is what a skin not kept costs before anything is shown. The ratio is what
// the cache saves a screen that switches between skins it has shown.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/presentation/SkinRenderer.h"
#include "core/Hooks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/lib/Format.h"
#include "platform/rig/RigModel.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

// RigTemplate turns these ids into the names "L2D_10100" and "L2D_10200", and the loader in
// SkinScene compares against the same names written out. A changed id needs its literal changed
// too, or the loader answers null for that skin.
constexpr int kFirstSkin = 10100;
constexpr int kSecondSkin = 10200;
// A character rig of a usual size: its drawables and its masks.
constexpr int kDrawables = 60;
constexpr int kMasks = 2;

// The id is padded to five digits, so 10100 gives "L2D_10100". The names ArtMesh0 to ArtMesh59 are
// produced twice, once for the child objects and once for the rig's drawables, so both loops must
// keep the same count and format.
pf::Template* RigTemplate(int skin) {
    const std::string name = pf::Format("L2D_{0:00000}", skin);
    return pf::Template::Create(name, pf::TemplateRecipe{[](pf::SceneObject& root) {
        pf::SceneObject* body = pf::CreateChild(root, "AnimationCharacter");
        pf::SceneObject* drawables = pf::CreateChild(*body, "Drawables");
        for (int i = 0; i < kDrawables; ++i) pf::CreateChild(*drawables, pf::Format("ArtMesh{0}", i).c_str());
        auto* controller = pf::AnimatorController::Create("Rig");
        controller->Layer(0).AddState("Idle").defaultState = true;
        body->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(controller);
        auto* rig = body->AddComponent<pf::rig::RigModel>();
        for (int i = 0; i < kDrawables; ++i) rig->AddDrawable(pf::Format("ArtMesh{0}", i));
        for (int i = 0; i < kMasks; ++i) rig->AddMask(256, 256);
    }});
}

struct SkinScene {
    SkinScene() {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Scene0", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        first = RigTemplate(kFirstSkin);
        second = RigTemplate(kSecondSkin);
        // The lambda holds this scene's pointer while the roles object it is stored in outlives
        // the scene, which is why the destructor resets it. Names other than the two rigs give
        // null.
        dwtest::CoreRoles().Resources().loadLive2DTemplate = [this](const std::string& name) -> pf::Template* {
            if (name == "L2D_10100") return first;
            if (name == "L2D_10200") return second;
            return nullptr;
        };
        root = pf::SceneObject::Create("UIL_SkinRenderer");
        pf::CreateChild(*root, "Texture")->AddComponent<pf::ui::TextureWidget>();
        holder = pf::CreateChild(*root, "Live2D");
        root->AddComponent<pf::SortingGroup>();
        // The renderer goes on last, when both child objects and the sorting group are already in
        // place.
        renderer = root->AddComponent<SkinRenderer>();
    }
    // Runs while the engine member is still alive, because members are destroyed only after this
    // body.
    ~SkinScene() {
        pf::DestroyImmediate(root);
        dwtest::CoreRoles().Resources().loadLive2DTemplate = nullptr;
    }

    // Declared first, so it is constructed before the constructor body touches scenes and objects,
    // and destroyed after the other members.
    pf::Engine engine;
    pf::Template* first = nullptr;
    pf::Template* second = nullptr;
    pf::SceneObject* root = nullptr;
    pf::SceneObject* holder = nullptr;
    SkinRenderer* renderer = nullptr;
};

void ReshowCachedSkin(benchmark::State& state) {
    SkinScene scene;
    // Both skins are shown once before timing, so building their rigs stays out of the measured
    // loop. The second is shown last and the loop begins with the first, so every iteration really
    // changes the skin: first, second, first and so on.
    scene.renderer->SetSkin(kFirstSkin, true, false, true);
    scene.renderer->SetSkin(kSecondSkin, true, false, true);
    bool toFirst = true;
    for (auto _ : state) {
        scene.renderer->SetSkin(toFirst ? kFirstSkin : kSecondSkin, true, false, true);
        toFirst = !toFirst;
        benchmark::DoNotOptimize(scene.renderer->GetLive2dTransform());
    }
    // Checked once after the loop, so the check adds nothing to the measured time.
    if (scene.renderer->p_cachedSkinCount() != 2) state.SkipWithError("the renderer built a rig again");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ReshowCachedSkin)->Unit(benchmark::kMicrosecond);

void InstantiateRigTemplate(benchmark::State& state) {
    SkinScene scene;
    for (auto _ : state) {
        pf::SceneObject* instance = pf::Instantiate(scene.first, scene.holder);
        benchmark::DoNotOptimize(instance);
        // Destroying the copy is kept out of the time, yet done in every iteration so that
        // instances do not pile up under the holder and each one starts from the same scene.
        state.PauseTiming();
        pf::DestroyImmediate(instance);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(InstantiateRigTemplate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
