// A frame of 1,000 running tweens, beside the same frame with no tweens, so the
// difference is the tween manager's own cost.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace {

constexpr int kTweens = 1000;

void Frame(benchmark::State& state, bool withTweens) {
    pf::SetLogEcho(false);
    pf::Time::Reset();
    pf::Engine engine;
    for (int i = 0; i < kTweens; ++i) {
        auto* t = pf::SceneObject::Create("T")->transform();
        // Endless yoyo loops keep every tween running for the whole measurement.
        if (withTweens)
            pf::tween::DOLocalMoveX(t, 10.0f, 1.0f)->SetEase(pf::tween::Ease::InOutSine)->SetLoops(-1, pf::tween::LoopType::Yoyo);
    }
    engine.Step(0.016f);
    for (auto _ : state) engine.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * kTweens);
}

void FrameWith1000Tweens(benchmark::State& state) { Frame(state, true); }
void FrameWithoutTweens(benchmark::State& state) { Frame(state, false); }

} // namespace

BENCHMARK(FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithoutTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
