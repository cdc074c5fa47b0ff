// One frame of the battle ticker with 300 countdowns beside a plain loop
// calling the same 300 countdowns, in the same run. The difference is what
// the ticker's list costs a frame over calling each timer directly: the
// multicast dispatch, and for the life-held form the liveness test of each
// handler's owner.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BattleTicker.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kTimers = 300;

// A skill countdown: the frame's time off, held at 0.
struct Countdown {
    float cooltime = 1e9f;
    float duration = 1e9f;
    [[gnu::noinline]] void Progress(float tick) {
        if (cooltime > 0) cooltime = cooltime - tick > 0 ? cooltime - tick : 0;
        if (duration > 0) duration = duration - tick > 0 ? duration - tick : 0;
    }
};

class Ticker {
public:
    Ticker() { timers_.resize(kTimers); }

    IngameProgress& progress() { return battle_.progress(); }
    std::vector<Countdown>& timers() { return timers_; }
    const std::shared_ptr<const void>& life() const { return life_; }

private:
    dwbench::BattleTicker battle_;
    std::vector<Countdown> timers_;
    std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

// The contexts hold their object through a life record; others bind plainly.
void BM_TickerFrame(benchmark::State& state, bool lifeHeld) {
    Ticker ticker;
    for (Countdown& t : ticker.timers()) {
        if (lifeHeld)
            ticker.progress().AddObserver(ticker.life(), &t, &Countdown::Progress);
        else
            ticker.progress().UpdateObservers.Add(&t, &Countdown::Progress);
    }
    for (auto _ : state) ticker.progress().UpdateObservers.Raise(kFrame);
    benchmark::DoNotOptimize(ticker.timers().front().cooltime);
    state.SetItemsProcessed(state.iterations() * kTimers);
}
BENCHMARK_CAPTURE(BM_TickerFrame, BoundMethods, false);
BENCHMARK_CAPTURE(BM_TickerFrame, LifeHeld, true);

void BM_PlainLoop(benchmark::State& state) {
    Ticker ticker;
    for (auto _ : state) {
        for (Countdown& t : ticker.timers()) t.Progress(kFrame);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(ticker.timers().front().cooltime);
    state.SetItemsProcessed(state.iterations() * kTimers);
}
BENCHMARK(BM_PlainLoop);

} // namespace

BENCHMARK_MAIN();
