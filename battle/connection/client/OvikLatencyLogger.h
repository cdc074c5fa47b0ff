#pragma once
// The round trip of every battle socket request, from sending (Save) to the
// reply with the same id (Check), with max / min / average statistics, and
// the battle socket's disconnections. State of the whole process, back to
// its start at the engine's static reset.
//
// Decided:
// - Send times are real time since the application started
//   (pf::Time::RealtimeSinceStartupAsDouble), so a paused or scaled game
//   clock does not stretch a round trip.
// - With no round trip counted, GetMin answers 10,000,000 (its start value
//   10000 s in milliseconds). The battle result's report sends it as the
//   server has always read it, beside a latencyCount of 0, which is what
//   says "no measurement" (HasMeasurement here).
// - Clear leaves the send times: a reply to a request sent before it still
//   counts afterwards. Save of an id already waiting takes the new send time
//   (a new battle client counts its ids from 1 again).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class OvikLatencyLogger {
public:
    OvikLatencyLogger() = delete;

    // The device's system language, read once; it tags the log lines.
    static std::string& systemLanguage();
    static int lastRTT();
    // In seconds.
    static float maxRTT();
    static float minRTT();
    static float avgRTT();
    static float totalRTT();
    static int count();
    // Raised by the battle client on a socket error and on a request
    // time-out; read into the battle result's report.
    static int& disconnectCount();
    // Requests sent and not yet answered, by id.
    static std::size_t p_pendingCount();

    // Remembers the send time of request `rid`.
    static void Save(std::int64_t rid);
    // Counts the round trip of request `rid` when it has a send time (once).
    static void Check(std::int64_t rid);
    // In seconds; 0 or less is ignored.
    static void UpdateLatency(float latency);
    // Resets the statistics and the disconnect count, not the send times.
    static void Clear();
    // Milliseconds, rounded half to even.
    static int GetMax();
    static int GetMin();
    static int GetAvg();
    static int GetCount() { return count(); }
    static bool HasMeasurement() { return count() > 0; }

    // The section a round trip of that many seconds falls in: "50m" below
    // 0.05 s, then "100m", "300m", "700m", "1000m", "1500m", "2000m", else
    // "over 2s".
    static const char* Section(double seconds);

    // The HTTP latency report of a match started from the lobby: the REST
    // runner's round trips and the ping checker's figures for that user,
    // posted to "/user/latency"; an error reply logs its message, success
    // clears the runner's statistics. `done` (may be empty) runs after
    // either, with whether it succeeded.
    static void SendHttpLatencyLog(std::int64_t userNum, std::function<void(bool ok)> done = {});
};
