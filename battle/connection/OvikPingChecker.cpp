/*
 * Ranks the play regions by pinging their servers one after another in a routine and rebuilding
 * the list after each answer. The routine polls an Echo, which comes from the sender that was set
 * or else wraps the platform's probe. Readers therefore see a list that grows while the ranking
 * runs.
 */
#include "battle/connection/OvikPingChecker.h"

#include <algorithm>
#include <utility>

#include "core/app/EngineReset.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/IcmpProbe.h"

namespace {

constexpr int NoAnswerTime = 9999;
constexpr float StepSeconds = 0.1f;
constexpr int MaxSteps = 50;
// The probe gives up after the whole wait, 50 steps of 0.1 s.
constexpr int ProbeTimeoutMs = 5000;

class IcmpEcho : public OvikPingChecker::Echo {
public:
    explicit IcmpEcho(const std::string& ipAddr) : probe_(ipAddr, ProbeTimeoutMs) {}
    bool isDone() override { return probe_.poll(); }
    int time() const override { return probe_.timeMs(); }

private:
    pf::IcmpProbe probe_;
};

OvikPingChecker::EchoSender& Sender() {
    static OvikPingChecker::EchoSender sender;
    // The static makes the reset hook register once, on the first call.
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

void OvikPingChecker::OnCreateSingleton() { pf::DontDestroyOnLoad(gameObject()); }

void OvikPingChecker::PingAndRecord(std::vector<Duskwarden::Model::PingServerData> pingServerList) {
    StopRoutine(ranking_);
    // The servers are moved into the routine's own frame, since this call can return before the
    // ranking ends.
    ranking_ = StartRoutine(Rank(this, std::move(pingServerList)), "PingAndRecord");
}

pf::Routine OvikPingChecker::Rank(OvikPingChecker* self, std::vector<Duskwarden::Model::PingServerData> servers) {
    // Makes the list present but empty, which readers can tell from none before the first ranking.
    self->pingServerList_.emplace().clear();
    std::vector<Duskwarden::Model::PingServerData> answered;
    for (Duskwarden::Model::PingServerData& server : servers) {
        server.pingTime = NoAnswerTime;
        std::unique_ptr<Echo> echo = Send(server.ipAddr);
        // A silent server holds up the ones after it by up to 50 x 0.1 = 5 s.
        for (int step = 0; step < MaxSteps && !echo->isDone(); ++step) co_await pf::WaitForSeconds(StepSeconds);
        const int time = echo->time();
        ZuLogger::LogError(pf::Format("Region: {0} | Ip: {1} | time: {2}", server.region, server.ipAddr, time));
        if (time <= 0) continue;
        server.pingTime = time;
        answered.push_back(server);
        // Equal times keep the given order: 80, 30, 80 becomes 30, then the two 80s as they came.
        std::stable_sort(answered.begin(), answered.end(),
                         [](const auto& a, const auto& b) { return a.pingTime < b.pingTime; });
        std::vector<std::string> regions;
        for (const auto& region : answered) regions.push_back(region.region);
        self->pingServerList_ = std::move(regions);
    }
}
