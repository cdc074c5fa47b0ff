// A story frame: eight sprite characters, each in the middle of a transition
// to its next appearance (eight different effects), and a line of text being
// revealed a character a frame, the way a printer reveals it. StageAtRest is
// one frame of the same stage with every transition landed and the text whole.
//
// Counters: StageMidTransition's "ratio_to_rest" is its time per frame over
// StageAtRest's in the same run (the median of StageAtRest's repetitions; 0
// when StageAtRest was filtered out), what the transitions and the reveal cost
// over a stage that only sits there. Numbers from a sanitizer build say little:
// compare in a RelWithDebInfo build without DW_SANITIZE.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/BaselineRuns.h"
#include "core/app/Roles.h"
#include "platform/canvas/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/pictures/SpriteActor.h"
#include "story/actors/pictures/StoryPictureNames.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"
#include "story/actors/printers/RevealableUIText.h"
#include "story/engine/Engine.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/RuntimeBehaviour.h"
#include "story/engine/ServiceTable.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr float kStoryStageStep = 1.f / 60.f;
constexpr int kStoryStageActors = 8;
// Long enough that no transition lands while the benchmark runs.
constexpr float kStoryStageEndless = 1e9f;

const Kestrova::TransitionType kStoryStageEffects[kStoryStageActors] = {
    Kestrova::TransitionType::Crossfade, Kestrova::TransitionType::RadialBlur, Kestrova::TransitionType::Blinds,
    Kestrova::TransitionType::Disolve,   Kestrova::TransitionType::Ripple,     Kestrova::TransitionType::SlideIn,
    Kestrova::TransitionType::Wave,      Kestrova::TransitionType::Pixelate,
};

// Two lines of about 70 characters, with markup, revealed again from the
// start once whole.
const char* const kStoryStageLine =
    "<b>Zividu</b> looked at the gate for a long while, then turned to the others and said nothing at all. "
    "The wind took the ash from the road, and somewhere below the walls a bell rang <i>twice</i>.";

// StageAtRest's runs, for StageMidTransition's ratio.
dwbench::BaselineRuns atRestRuns;

struct StoryStagePictureNames : dw::StoryPictureNames {
    std::string TextureNameFor(const std::string& objectName, const std::string& appearance) override {
        return "CharFull_" + objectName + "_" + appearance;
    }
};

// The story engine on a fresh frame loop with eight characters shown in their
// first appearance and a revealable text on a canvas.
struct StoryStage {
    pf::Engine engine;
    StoryStagePictureNames names;
    std::map<std::string, pf::Ref<pf::Texture2D>> textures;
    std::vector<std::unique_ptr<Kestrova::SpriteActor>> actors;
    Kestrova::RevealableUIText* text = nullptr;
    int appearance = 0;

    StoryStage() {
        dwtest::StartInEmptyScene();
        pf::Screen::SetSize(1920, 1080);
        engine.Step(kStoryStageStep);
        RegisterStoryActors();
        Kestrova::ServiceTable::Clear();
        dw::SetRole<dw::StoryPictureNames>(&names);
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) {
            auto it = textures.find(name);
            if (it == textures.end()) {
                pf::Texture2D* texture = pf::Texture2D::Create(512, 1024);
                texture->SetName(name);
                it = textures.emplace(name, texture).first;
            }
            return it->second.Get();
        };
        Finish(Kestrova::Engine::InitializeAsync(Kestrova::EngineConfiguration{},
                                                 Kestrova::RuntimeBehaviour::Create(), {}));
        for (int i = 0; i < kStoryStageActors; ++i) {
            Kestrova::OrthoActorMetadata metadata;
            metadata.LoaderConfiguration.PathPrefix = "Characters";
            auto actor = std::make_unique<Kestrova::SpriteActor>("Char0" + std::to_string(i), metadata);
            Finish(actor->ChangeAppearanceAsync("A", 0));
            Finish(actor->ChangeVisibilityAsync(true, 0));
            // The effect every later change of this actor uses.
            Finish(actor->SpriteRenderer()->TransitionToAsync(actor->SpriteRenderer()->MainTexture(), 0,
                                                              Kestrova::EasingType::Linear, kStoryStageEffects[i]));
            actors.push_back(std::move(actor));
        }
        pf::SceneObject* canvas = pf::SceneObject::CreateUI("Canvas");
        canvas->AddComponent<pf::canvas::Canvas>();
        pf::SceneObject* object = pf::SceneObject::CreateUI("Text");
        object->SetParentObject(canvas);
        static_cast<pf::RectTransform*>(object->transform())->SetSizeDelta({900.f, 300.f});
        text = object->AddComponent<Kestrova::RevealableUIText>();
        text->SetText(kStoryStageLine);
        engine.Step(kStoryStageStep);
    }
    ~StoryStage() {
        // The changes still running land first: a new change completes the
        // running one.
        if (!AllLanded()) ChangeAll(0);
        actors.clear();
        Kestrova::Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(kStoryStageStep);
        dw::SetRole<dw::StoryPictureNames>(nullptr);
        pf::Time::SetTimeScale(1);
        pf::Screen::Reset();
        pf::Resources::ResetForTests();
    }

    template <class T>
    void Finish(const pf::Task<T>& task) {
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i) engine.Step(kStoryStageStep);
    }

    // Every actor starts changing to its other appearance over `duration`.
    void ChangeAll(float duration) {
        appearance = 1 - appearance;
        for (auto& actor : actors) {
            pf::Task<void> change = actor->ChangeAppearanceAsync(appearance ? "B" : "A", duration);
            if (duration == 0)
                Finish(change);
            else
                changes.push_back(std::move(change));
        }
    }
    bool AllLanded() const {
        for (const auto& change : changes)
            if (!change.IsCompleted()) return false;
        return true;
    }
    std::vector<pf::Task<void>> changes;
};

void StageAtRest(benchmark::State& state) {
    StoryStage stage;
    stage.ChangeAll(0);
    stage.text->SetRevealProgress(1);
    for (int i = 0; i < 10; ++i) stage.engine.Step(kStoryStageStep);
    const double perFrame = dwbench::TimedLoop(state, [&stage] { stage.engine.Step(kStoryStageStep); });
    atRestRuns.Add(state.iterations(), perFrame);
}

void StageMidTransition(benchmark::State& state) {
    StoryStage stage;
    stage.ChangeAll(kStoryStageEndless);
    stage.text->SetRevealProgress(0);
    for (int i = 0; i < 10; ++i) stage.engine.Step(kStoryStageStep);
    const double perFrame = dwbench::TimedLoop(state, [&stage] {
        if (!stage.text->RevealNextChar(0.03f)) stage.text->SetRevealProgress(0);
        stage.engine.Step(kStoryStageStep);
    });
    const double atRest = atRestRuns.Median();
    state.counters["ratio_to_rest"] = atRest > 0 ? perFrame / atRest : 0;
}

} // namespace

BENCHMARK(StageAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(StageMidTransition)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
