// Engine::Step over 10,000 objects with three components each that override
// only Update, and beside it a bare loop making the same virtual calls. The
// frame walks only the behaviours that override a phase's call, so the
// ratio to BareVirtualLoop is the frame loop's overhead.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Time.h"

namespace {

constexpr int kObjects = 10000;

class Ticker : public pf::ScriptBehaviour {
public:
    float value = 1.f;
    void Update() override { value = value * 1.0001f + 0.5f; }
};
class TickerB : public Ticker {};
class TickerC : public Ticker {};

void EngineStep(benchmark::State& state) {
    pf::SetLogEcho(false);
    pf::Time::Reset();
    pf::Engine engine;
    for (int i = 0; i < kObjects; ++i) {
        auto* o = pf::SceneObject::Create("O");
        o->AddComponent<Ticker>();
        o->AddComponent<TickerB>();
        o->AddComponent<TickerC>();
    }
    engine.Step(0.016f); // Starts out of the way
    for (auto _ : state) engine.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * kObjects * 3);
}
BENCHMARK(EngineStep)->Unit(benchmark::kMicrosecond);

void BareVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Ticker>> list;
    for (int i = 0; i < kObjects; ++i) {
        list.push_back(std::make_unique<Ticker>());
        list.push_back(std::make_unique<TickerB>());
        list.push_back(std::make_unique<TickerC>());
    }
    std::vector<pf::Behaviour*> calls;
    for (auto& t : list) calls.push_back(t.get());
    for (auto _ : state) {
        for (pf::Behaviour* b : calls) b->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects * 3);
}
BENCHMARK(BareVirtualLoop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
