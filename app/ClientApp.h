#pragma once
// The client run: the server health check, then the engine's frames until a
// stop condition, with the headless view printed when --view asks.
//
// Decisions:
// - Stops, checked around each frame: --frames N (after N frames; 0 runs
//   none), --seconds S (real time; with --fast the manual clock's time, so
//   S seconds are S*60 frames), --until frame=N / scene=NAME (checked after
//   each frame, so at least one frame runs), Application::Quit (its exit
//   code becomes the process's), SIGINT or SIGTERM (exit code 0, the frame
//   in progress finishes). Without any, the run goes on until one of the
//   last two.
// - Every stop ends with Application::Quit, so components get their quit
//   call and changed preferences are saved, as when the original app exits.
// - Real mode sleeps to the target frame rate (Application's, 60 when unset)
//   and steps the measured real delta; --fast steps 1/60 s on a manual clock.
// - --view scene prints when a scene load completes, from the load event,
//   so the boot scene 0 prints at frame 0, before its Starts ran.
// - Scene 0 "StartScene" is a demonstration until the game registers its
//   own build list: one root "StartDemo" whose component logs once at Start.
#include <iosfwd>

#include "app/Options.h"

namespace app {

// Registers the demonstration build list.
void RegisterDemoScenes();

// Runs the frames (no health check); prints views and the stop line to `out`.
// Returns the exit code. Application values are taken as they are (a quit
// already requested stops the run after its first frame).
int RunFrames(const Options& options, std::ostream& out);

// The whole client, as main() runs it.
int Main(int argc, char** argv, std::ostream& out, std::ostream& err, const char* version);

// Asks a running RunFrames to stop after the current frame; safe from a
// signal handler.
void RequestStop();

} // namespace app
