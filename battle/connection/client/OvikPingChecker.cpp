/*
 * Sends ICMP echoes as coroutines that poll an echo until it is done. One routine repeats against
 * a single address and feeds each time into running statistics; the other goes through a list of
 * servers once and keeps a ranked list of regions. Both get their echo from Send, so a replacement
 * sender serves both, and each has its own handle. PingTest and Clear stop both routines before
 * the statistics are reset, so no earlier run adds to the new figures.
 */
#include "battle/connection/client/OvikPingChecker.h"

#include <algorithm>
#include <utility>

#include "core/app/EngineReset.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/IcmpProbe.h"

namespace {

constexpr int NoAnswerTime = 9999;
constexpr float StepSeconds = 0.1f;
constexpr int MaxSteps = 50;
// A ranking probe gives up after the whole wait, 50 steps of 0.1 s; the
// measuring loop counts its own 5 s down by the frames.
constexpr int ProbeTimeoutMs = 5000;
constexpr float EchoLimitSeconds = 5.0f;

class IcmpEcho : public OvikPingChecker::Echo {
public:
    explicit IcmpEcho(const std::string& ipAddr) : probe_(ipAddr, ProbeTimeoutMs) {}
    bool isDone() override { return probe_.poll(); }
    int time() const override { return probe_.timeMs(); }
    void release() override { probe_.release(); }

private:
    pf::IcmpProbe probe_;
};

// Returns a reference to the one process-wide slot, which SetEchoSender assigns through. The
// second static exists for its initializer: it registers the slot for the engine reset on the
// first call only.
OvikPingChecker::EchoSender& Sender() {
    static OvikPingChecker::EchoSender sender;
    static const bool resets = (dw::ResetWithEngine(sender), true);
    (void)resets;
    return sender;
}

std::unique_ptr<OvikPingChecker::Echo> Send(const std::string& ipAddr) {
    if (const auto& sender = Sender()) return sender(ipAddr);
    return std::make_unique<IcmpEcho>(ipAddr);
}

} // namespace

void OvikPingChecker::SetEchoSender(EchoSender sender) { Sender() = std::move(sender); }

// A copy measures nothing of its own: the routines stay with the object it was copied from.
OvikPingChecker::OvikPingChecker(const OvikPingChecker& other)
    : SingletonComponent(other),
      lastPingTime(other.lastPingTime),
      ipAddress(other.ipAddress),
      max(other.max),
      min(other.min),
      avg(other.avg),
      total(other.total),
      count(other.count),
      pingServerList_(other.pingServerList_) {}

void OvikPingChecker::OnCreateSingleton() { pf::DontDestroyOnLoad(gameObject()); }

void OvikPingChecker::StopAll() {
    StopRoutine(ranking_);
    StopRoutine(measuring_);
    ranking_ = {};
    measuring_ = {};
}

// min starts high so that the first ordinary ping lowers it. lastPingTime is not touched and keeps
// the previous run's value.
void OvikPingChecker::ResetStatistics() {
    count = 0;
    max = 0;
    min = 10000;
    avg = 0;
    total = 0;
}

void OvikPingChecker::Clear() {
    StopAll();
    ResetStatistics();
}

void OvikPingChecker::PingTest(const std::string& address, float pingInterVal) {
    StopAll();
    ResetStatistics();
    ipAddress = address;
    ZuLogger::Log("############[ping]  ipAddress = " + address);
    if (address.empty()) {
        ZuLogger::LogError("[OvikPingChecker.PingTest] ipAddress is empty.");
        return;
    }
    measuring_ = StartRoutine(Measure(this, address, pingInterVal), "PingTest");
}

bool OvikPingChecker::p_isMeasuring() const { return measuring_.IsRunning(); }

// The address is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first suspension.
pf::Routine OvikPingChecker::Measure(OvikPingChecker* self, std::string address, float interval) {
    for (;;) {
        std::unique_ptr<Echo> echo = Send(address);
        float remaining = EchoLimitSeconds;
        // The echo is polled before the time is counted down, so one that completes in the frame
        // the limit would run out still counts.
        while (!echo->isDone()) {
            remaining -= pf::Time::DeltaTime();
            if (remaining <= 0) {
                ZuLogger::LogError("[OvikPingChecker.PingTest] TimeOut ping.");
                echo->release();
                co_return;
            }
            co_await pf::NextFrame{};
        }
        const int time = echo->time();
        // Stored even without an answer, so it can become -1, while UpdatePing leaves the
        // statistics alone.
        self->lastPingTime = time;
        self->UpdatePing(static_cast<float>(time));
        ZuLogger::Log(pf::Format("############[ping]  ping Time = {0}", time));
        co_await pf::WaitForSeconds(interval);
    }
}

void OvikPingChecker::UpdatePing(float latency) {
    // Written as a negated comparison so that NaN is rejected too. Pings of 40 and then 60 give
    // total 100, count 2 and avg 50.
    if (!(latency > 0)) return;
    if (latency > max) max = latency;
    if (latency < min) min = latency;
    total += latency;
    count += 1;
    avg = total / static_cast<float>(count);
}

int OvikPingChecker::GetMax() const { return pf::Mathf::RoundToInt(max); }
int OvikPingChecker::GetMin() const { return pf::Mathf::RoundToInt(min); }
int OvikPingChecker::GetAvg() const { return pf::Mathf::RoundToInt(avg); }

void OvikPingChecker::PingAndRecord(std::vector<Duskwarden::Model::PingServerData> pingServerList) {
    // Only the ranking is replaced; a running PingTest loop goes on.
    StopRoutine(ranking_);
    ranking_ = StartRoutine(Rank(this, std::move(pingServerList)), "PingAndRecord");
}

pf::Routine OvikPingChecker::Rank(OvikPingChecker* self, std::vector<Duskwarden::Model::PingServerData> servers) {
    // From here the optional holds an empty list, which readers can tell from the unset state
    // before the first ranking.
    self->pingServerList_.emplace().clear();
    std::vector<Duskwarden::Model::PingServerData> answered;
    for (Duskwarden::Model::PingServerData& server : servers) {
        server.pingTime = NoAnswerTime;
        std::unique_ptr<Echo> echo = Send(server.ipAddr);
        for (int step = 0; step < MaxSteps && !echo->isDone(); ++step) co_await pf::WaitForSeconds(StepSeconds);
        const int time = echo->time();
        echo->release();
        ZuLogger::LogError(pf::Format("Region: {0} | Ip: {1} | time: {2}", server.region, server.ipAddr, time));
        if (time <= 0) continue;
        server.pingTime = time;
        answered.push_back(server);
        // Stable, so regions with equal times keep the order given: A 80, B 30, C 30 becomes B, C,
        // A.
        std::stable_sort(answered.begin(), answered.end(),
                         [](const auto& a, const auto& b) { return a.pingTime < b.pingTime; });
        std::vector<std::string> regions;
        for (const auto& region : answered) regions.push_back(region.region);
        // Published after each answer, so a reader during the run sees a ranking of the regions
        // answered so far.
        self->pingServerList_ = std::move(regions);
    }
}
