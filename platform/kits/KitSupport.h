#pragma once
// Shared pieces of the stand-in kits.
//
// Every kit here is an interface with a default that answers "not available
// here" (an error callback, a faulted task or a false result; never a crash)
// and a scriptable double for tests. Doubles delay their answers by whole
// frames, counted in the engine's input phase, so tests step the engine by
// hand and never sleep.
//
// Decided: a delay of 0 frames answers inside the call, as the real kits
// that answer synchronously do; N > 0 answers in the input phase of the N-th
// frame stepped after the call.
#include <functional>
#include <string>

#include "platform/lib/Exceptions.h"

namespace pf::kits {

PF_DECLARE_EXCEPTION(KitUnavailableException, NotSupportedException, "Duskwarden.Kits.KitUnavailableException");

// "<kit> is not available here".
std::string NotAvailableText(const std::string& kit);

// Runs `action` after `frames` frames of the current engine (see above).
// Frames > 0 with no engine running is InvalidOperationException.
void AfterFrames(int frames, std::function<void()> action);

} // namespace pf::kits
