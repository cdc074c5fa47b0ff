// One frame of the battle ticker with 60 status effects counting down beside
// 60 bare countdowns on the same ticker, in the same run. The difference is
// what an effect's frame costs over the least handler: the virtual countdown
// behind its function-held entry.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "bench/BattleTicker.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/SkillDB.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kEffects = 60;

// The least handler: the frame's time off, held at 0.
struct Countdown {
    float duration = 1e9f;
    [[gnu::noinline]] void Progress(float tick) {
        if (duration > 0) duration = duration - tick > 0 ? duration - tick : 0;
    }
};

void BM_StatusEffects(benchmark::State& state) {
    dwbench::BattleTicker ticker;
    IngameEventManager hub;
    // Plain and server-driven rows, so the frame goes through both kinds.
    std::vector<SkillData> rows(kEffects);
    std::vector<std::unique_ptr<StatusEffectContext>> effects;
    for (int i = 0; i < kEffects; ++i) {
        rows[i].id = rows[i].skillId = i % 2 ? 10000 + i : 12005;
        effects.push_back(StatusEffectContextFactory::Create(rows[i], hub));
        effects.back()->UpdateStatus(Duskwarden::Model::StatusEffect(rows[i].skillId, 1, 1, 1e9f, true));
    }
    for (auto _ : state) ticker.progress().UpdateObservers.Raise(kFrame);
    benchmark::DoNotOptimize(effects.front()->duration);
    state.SetItemsProcessed(state.iterations() * kEffects);
}
BENCHMARK(BM_StatusEffects);

void BM_BareHandlers(benchmark::State& state) {
    dwbench::BattleTicker ticker;
    std::vector<Countdown> timers(kEffects);
    for (Countdown& t : timers) ticker.progress().UpdateObservers.Add(&t, &Countdown::Progress);
    for (auto _ : state) ticker.progress().UpdateObservers.Raise(kFrame);
    benchmark::DoNotOptimize(timers.front().duration);
    state.SetItemsProcessed(state.iterations() * kEffects);
}
BENCHMARK(BM_BareHandlers);

} // namespace

BENCHMARK_MAIN();
