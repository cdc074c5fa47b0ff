#pragma once
// The waits of the game's commands: in game time (the time scale counts,
// so a skipping story runs them faster), or in real time (it does not).
// Each completes its task from the waiting routine itself, so a command
// resumes in the frame its wait ends rather than a hop or two later; a wait
// whose host is gone (the application no longer running) completes at once.
#include "platform/engine/Task.h"

namespace Kestrova::GameWaits {

// At the end of the first frame by which the seconds have passed since the
// call: the frame of the call itself for 0 or less.
pf::Task<void> SecondsAtEndOfFrame(float seconds);
// At the first frame (update) by which the seconds of real time have passed,
// whatever the time scale; 0 or less: a completed task.
pf::Task<void> RealSeconds(float seconds);

} // namespace Kestrova::GameWaits
