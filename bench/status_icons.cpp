// One battle frame with the status icon strip holding 40 icons that count
// down, beside the same frame without the strip, in the same run: 40 status
// effects whose durations the server renews before they run out, so every
// frame moves 40 masks and numbers, and both frames count the same effects
// down. The difference is what the strip costs a frame. (An effect that runs
// out leaves the strip for good: the benchmark would soon measure an empty
// strip.)
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/panels/StatusIcon.h"
#include "battle/session/panels/StatusIconPanel.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kIcons = 40;
constexpr int kFirstEffect = 11001;
// Twice the time between two renewals: no effect runs out.
constexpr float kRenewBelowSeconds = 0.5f;
constexpr int kWarmFrames = 6 * 60;

void StartInEmptyScene() {
    pf::Time::Reset();
    dwtest::StartInEmptyScene();
    pf::SetLogEcho(getenv("DW_BENCH_LOG") != nullptr);
}

// A session whose player carries kIcons status effects of 1 to 5 s.
class Match {
public:
    explicit Match(bool withStrip) {
        StartInEmptyScene();
        RegisterBattleSession();
        SkillDB::Model skills;
        for (int i = 0; i < kIcons; ++i) {
            SkillData row;
            row.id = row.skillId = kFirstEffect + i;
            row.skillType = Duskwarden::Model::SkillType::EFFECT;
            row.duration = 1 + i % 5;
            skills.skillData.push_back(row);
        }
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
        session_ = Ingame::InitScenario();
        for (int i = 0; i < kIcons; ++i) Apply(i);
        if (withStrip) {
            pf::SceneObject* object = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/PanelStatusIcon"));
            strip_ = object->GetComponent<PanelStatusIcon>();
        }
        engine_.Step(kFrame);
        // Past the longest duration: every effect has been renewed before a frame is timed.
        for (int i = 0; i < kWarmFrames; ++i) Frame();
    }
    ~Match() { GameDB::Clear(); }

    // One frame; every quarter of a second an effect about to run out gets
    // its duration again, as the server's updates would give it.
    void Frame() {
        engine_.Step(kFrame);
        if (++frame_ % 15 != 0) return;
        for (int i = 0; i < kIcons; ++i) {
            const StatusEffectContext* effect = session_->player->FindStatusEffect(kFirstEffect + i);
            if (effect && effect->duration < kRenewBelowSeconds) Apply(i);
        }
    }
    int Counting() const {
        if (!strip_) return 0;
        int n = 0;
        for (StatusIcon* icon : strip_->Icons()) n += icon->TimerRunning() ? 1 : 0;
        return n;
    }
    std::size_t Icons() const { return strip_ ? strip_->Icons().size() : 0; }

private:
    void Apply(int i) {
        const float seconds = static_cast<float>(1 + i % 5);
        session_->player->UpdateEffectContext(
            Duskwarden::Model::StatusEffect(kFirstEffect + i, 1, 3, seconds, true));
    }

    pf::Engine engine_;
    Ingame* session_ = nullptr;
    PanelStatusIcon* strip_ = nullptr;
    long frame_ = 0;
};

void StatusIconStripCounting(benchmark::State& state) {
    Match match(true);
    if (match.Icons() != kIcons) state.SkipWithError("the strip does not hold 40 icons");
    for (auto _ : state) match.Frame();
    const int counting = match.Counting();
    if (match.Icons() != kIcons || counting != kIcons)
        state.SkipWithError("icons left the strip or stopped counting: the frame measured an idle strip");
    state.counters["icons"] = static_cast<double>(match.Icons());
    state.counters["counting"] = counting;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StatusIconStripCounting)->Unit(benchmark::kMicrosecond);

void StatusIconFrameWithoutStrip(benchmark::State& state) {
    Match match(false);
    for (auto _ : state) match.Frame();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StatusIconFrameWithoutStrip)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
