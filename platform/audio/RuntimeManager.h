#pragma once
// The event-based audio engine, headless: banks of event metadata, event
// descriptions and instances that keep time but make no sound. No buses.
//
// Bank bytes are UTF-8 JSON of our own:
//   {"events": [{"path": "event:/BGM/Lobby", "length": 120000, "loop": true,
//                "fadeOut": 500, "properties": {"9": 0, "duration": 2.5}}]}
// "length" and "fadeOut" are milliseconds (whole, >= 0, default 0), "loop"
// defaults to false, "properties" to none. Anything else (not JSON, a missing
// "events" list, a bad field, a path twice in one bank) is ERR_FILE_BAD with
// an error log line naming the bank; nothing is loaded then. Samples are never
// held, so loading without sample preload is the only mode.
//
// Decided:
// - The engine initialises itself on first use; Initialize() is idempotent.
// - A bank name loads once: a second LoadBank of a loaded name answers
//   ERR_EVENT_ALREADY_LOADED and keeps the first. HasBankLoaded is true from
//   the LoadBank call, also while the load is pending.
// - Loads finish at once unless SetLoadDelayFrames(n) asks for n engine
//   frames; until then the bank's events are not found and its event list
//   answers ERR_NOTREADY. WaitForAllLoads finishes every pending load.
// - Event paths compare exactly (case-sensitive). When two banks hold the
//   same path, the one loaded first serves it.
// - Unloading a bank destroys the instances of its events.
// - CreateInstance of an unknown path gives an invalid instance and
//   ERR_EVENT_NOTFOUND from the Result form; nothing is logged.
// - State resets with the engine's static-reset hooks (ResetForTests and the
//   engine's destructor), so each test engine starts with no banks.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioTypes.h"
#include "platform/audio/Bank.h"
#include "platform/audio/EventDescription.h"
#include "platform/audio/EventInstance.h"

namespace pf::audio {

class RuntimeManager {
public:
    RuntimeManager() = delete;

    static void Initialize();
    static bool IsInitialized();

    static Result LoadBank(std::string_view name, std::span<const std::uint8_t> bytes, bool loadSamples = false);
    static Result LoadBank(std::string_view name, std::string_view bytes, bool loadSamples = false);
    static bool HasBankLoaded(std::string_view name);
    // ERR_EVENT_NOTFOUND when no bank of that name is loaded.
    static Result UnloadBank(std::string_view name);
    static Result GetBank(std::string_view name, Bank& bank);
    // Loaded and loading banks, in load order.
    static Result GetBankList(std::vector<Bank>& banks);
    // Blocks until no bank load is pending (here: finishes them at once).
    static void WaitForAllLoads();
    static bool AnyBankLoading();

    static Result GetEvent(std::string_view path, EventDescription& description);
    // Invalid when the path is unknown.
    static EventDescription GetEventDescription(std::string_view path);
    static Result CreateInstance(std::string_view path, EventInstance& instance);
    // Invalid when the path is unknown.
    static EventInstance CreateInstance(std::string_view path);

    // Live instances (for tests and diagnostics).
    static int InstanceCount();
    // The event paths of the instances playing now, in the order they were
    // made (for the headless view).
    static std::vector<std::string> PlayingEventPaths();

    // Starts and stops of instances in the order they were asked, kept while
    // recording is on (what a run's step lines show as heard). At most
    // kRecordLimit wait to be taken; older ones are dropped, so a run that
    // never takes them stays bounded. Turning recording off drops them.
    static constexpr std::size_t kRecordLimit = 1024;
    static void SetRecording(bool on);
    static std::vector<EventRecord> TakeRecords();

    // --- tests ---
    // Pending loads of later LoadBank calls finish after this many frames.
    static void SetLoadDelayFrames(int frames);
    // Forgets every bank and instance.
    static void Reset();
};

} // namespace pf::audio
