#pragma once
// The client run: the start-up registration, the server check (the first REST
// request of a start-up, through the request runner), then the engine's
// frames until a stop condition, with the headless view printed when --view
// asks.
//
// Decided:
// - Stops, checked around each frame: --frames N (after N frames; 0 runs
//   none), --seconds S (real time; with --fast the manual clock's time, so
//   S seconds are S*60 frames), --until frame=N / scene=NAME (checked after
//   each frame, so at least one frame runs), Application::Quit (its exit
//   code becomes the process's), SIGINT or SIGTERM (exit code 0, the frame
//   in progress finishes). Without any, the run goes on until one of the
//   last two.
// - Every stop ends with Application::Quit, so components get their quit
//   call and changed preferences are saved, as when the game exits on a phone.
// - Real mode sleeps to the target frame rate (Application's, 60 when unset)
//   and steps the measured real delta; --fast steps 1/60 s on a manual clock,
//   unpaced, except that while work on other threads is out (a request, a
//   download, a file read: pf::BackgroundWork) a frame waits up to 1/60 s of
//   real time for it to end, so network waits cost frames at a phone's rate.
// - --speed X steps 1/60 s a frame on the manual clock as --fast does, but
//   paced: frame N runs no earlier than N/60/X s of real time after the
//   start. Sockets, servers and the overdue-reply watch of a match meet real
//   latencies, which a pace without bound would turn into minutes of game
//   time; a pace of a few times real time keeps a match's run short.
// - With --fast (or --speed) the wall clock (DateTime::Now) follows the frames too: it
//   starts at the real time and moves 1/60 s a frame, so what game time and
//   wall time measure agree. A button's double-click guard (wall time) then
//   sees the frames' half second, not the few real milliseconds a fast run
//   takes for it. Sockets and HTTP time-outs keep real time.
// - --view scene prints when a scene load completes, from the load event,
//   so the boot scene 0 prints at frame 0, before its Starts ran.
// - The server check runs on an engine of its own, stepped in real time
//   (sockets need it, --fast or not) until the runner's routine ends; its one
//   line is "server check: ok (maintenance: no|soon|running)" or
//   "server check: failed (<why>)". Failed (an HTTP failure, an undecodable
//   reply, a server code the error handler took, no end within 30 s) exits
//   1 before any frame runs; maintenance announced or running is an answer,
//   not a failure. A stop signal during the check ends it ("server check:
//   interrupted") and the frame loop then stops at once.
// - The run loads the game's build list (app/GameScenes.h) and its scene 0,
//   the start scene. The demonstration list (scene 0 "StartScene" with one
//   root "StartDemo" whose component logs once at Start) is for the frame
//   loop's own tests, which run without a server.
// - --steps prints a line for each start-up step as it begins and ends and
//   for each change of the active scene, each with the frame it happened
//   in: "frame 12: step Step_Logo begins", "frame 40: scene LobbyScene #1".
//   The lines are those the steps log; they are gathered on any thread and
//   printed after the frame, so they keep their order and never interleave
//   with a view.
// - --steps also prints each message box as it comes on screen, and --answer
//   presses one of its buttons (app/BoxWatch.h), so a headless run can get
//   past the boxes a player would answer.
// - --script / --script-steps run their steps (app/InputScript.h) after each
//   frame, once each step's condition holds; each step that ran prints
//   "frame N: script: step K TEXT", and a run that stops while a step still
//   waits prints "script: waiting at step K: TEXT" before the stop line.
// - --no-server-check skips the server check: the start-up's own requests
//   then meet a missing server with the boxes the player would see.
#include <iosfwd>

#include "app/GameScenes.h"
#include "app/Options.h"

namespace app {

// Registers the demonstration build list.
void RegisterDemoScenes();

using SceneList = void (*)();

// The server check against options.server; prints its line to `out`.
// Returns 0 when the server answered (or a stop was asked), else 1.
int CheckServer(const Options& options, std::ostream& out);

// Runs the frames (no server check); prints views and the stop line to `out`.
// Returns the exit code. Application values are taken as they are (a quit
// already requested stops the run after its first frame).
// `scenes` registers the build list whose scene 0 the run loads.
int RunFrames(const Options& options, std::ostream& out, SceneList scenes = RegisterGameScenes);

// The whole client, as main() runs it.
int Main(int argc, char** argv, std::ostream& out, std::ostream& err, const char* version);

// Asks a running RunFrames to stop after the current frame; safe from a
// signal handler.
void RequestStop();

} // namespace app
