#include "story/commands/game/ZuGameWaits.h"

#include "platform/engine/Application.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Wait.h"
#include "story/engine/common/ApplicationBehaviour.h"

namespace Kestrova::GameWaits {

namespace {

// Summed frame times land a hair short of a round delay (ten frames of
// 0.1 s); within a microsecond counts as reached, as the engine's waits do.
constexpr double kReachedSlack = 1e-6;

// Polled at the end of each frame against the game time noted when made.
struct GameTimeAtEndOfFrame {
    float seconds;
    pf::detail::RoutineWait MakeWait(const pf::RoutineClock& clock) const {
        const double start = clock.ScaledTime();
        const pf::RoutineClock* c = &clock;
        const double wanted = static_cast<double>(seconds) - kReachedSlack;
        return {pf::detail::WaitPhase::EndOfFrame,
                [c, start, wanted] { return pf::Application::IsPlaying() && c->ScaledTime() - start < wanted; }};
    }
};

template <class Wait>
pf::Routine WaitOnce(Wait wait) {
    co_await wait;
}

template <class Wait>
pf::Task<void> RunOnHost(Wait wait) {
    pf::TaskCompletionSource<void> done;
    ApplicationBehaviour* host = pf::Application::IsPlaying() ? ApplicationBehaviour::Singleton() : nullptr;
    if (!host) {
        done.SetResult();
        return done.Task();
    }
    const pf::RoutineHandle handle = host->StartRoutine(WaitOnce(std::move(wait)), "GameWait");
    // Ended however it ends: waited out, stopped, or its host destroyed.
    handle.WhenEnded([done] { done.TrySetResult(); });
    if (!handle.IsRunning()) done.TrySetResult();
    return done.Task();
}

} // namespace

pf::Task<void> RealSeconds(float seconds) {
    if (!(seconds > 0)) return pf::Task<void>::CompletedTask();
    return RunOnHost(pf::WaitForSecondsRealtime(seconds));
}

pf::Task<void> SecondsAtEndOfFrame(float seconds) { return RunOnHost(GameTimeAtEndOfFrame{seconds}); }

} // namespace Kestrova::GameWaits
