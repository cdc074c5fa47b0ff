/*
 * Times battle requests by id and keeps running latency figures for them in one shared State. Save
 * stores the send time, Check takes it out again when the reply comes and passes the difference to
 * UpdateLatency, and the Get methods give the results in milliseconds. SendHttpLatencyLog stands
 * apart: it reports the figures held by RequestDelegate and OvikPingChecker, not the ones gathered
 * here.
 */
#include "battle/connection/client/OvikLatencyLogger.h"

#include <cmath>
#include <exception>
#include <unordered_map>
#include <utility>

#include "battle/connection/client/OvikPingChecker.h"
#include "core/app/EngineReset.h"
#include "core/log/ZuLogger.h"
#include "data/records/LatencyModel.h"
#include "net/api/LobbyApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Application.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"

namespace {

struct State {
    std::string systemLanguage;
    bool languageRead = false;
    std::unordered_map<std::int64_t, double> sendTimeMap;
    // Whole milliseconds, unlike the float figures below, which are in seconds.
    int lastRTT = 0;
    float maxRTT = 0;
    // A high start that the first real sample undercuts; until then GetMin gives 10000000 ms.
    float minRTT = 10000;
    float avgRTT = 0;
    float totalRTT = 0;
    int count = 0;
    int disconnectCount = 0;
};

State& S() { return dw::ResetWithEngineInstance<State>(); }

int Milliseconds(float seconds) { return pf::Mathf::RoundToInt(seconds * 1000.0f); }

} // namespace

std::string& OvikLatencyLogger::systemLanguage() {
    State& s = S();
    // Read from the engine on first use only, so text assigned through the returned reference
    // stays.
    if (!s.languageRead) {
        s.languageRead = true;
        s.systemLanguage = pf::SystemLanguageName(pf::Application::GetSystemLanguage());
    }
    return s.systemLanguage;
}

int OvikLatencyLogger::lastRTT() { return S().lastRTT; }
float OvikLatencyLogger::maxRTT() { return S().maxRTT; }
float OvikLatencyLogger::minRTT() { return S().minRTT; }
float OvikLatencyLogger::avgRTT() { return S().avgRTT; }
float OvikLatencyLogger::totalRTT() { return S().totalRTT; }
int OvikLatencyLogger::count() { return S().count; }
int& OvikLatencyLogger::disconnectCount() { return S().disconnectCount; }
std::size_t OvikLatencyLogger::p_pendingCount() { return S().sendTimeMap.size(); }

void OvikLatencyLogger::Save(std::int64_t rid) {
    try {
        // Saving an id again overwrites its time, so the latency runs from the latest send.
        S().sendTimeMap[rid] = pf::Time::RealtimeSinceStartupAsDouble();
    } catch (const std::exception& error) {
        ZuLogger::LogException(error);
    }
}

const char* OvikLatencyLogger::Section(double seconds) {
    // Upper bounds are exclusive: exactly 0.05 s falls into "100m", and exactly 2.0 s into "over
    // 2s".
    if (seconds < 0.05) return "50m";
    if (seconds < 0.1) return "100m";
    if (seconds < 0.3) return "300m";
    if (seconds < 0.7) return "700m";
    if (seconds < 1.0) return "1000m";
    if (seconds < 1.5) return "1500m";
    if (seconds < 2.0) return "2000m";
    return "over 2s";
}

void OvikLatencyLogger::Check(std::int64_t rid) {
    try {
        State& s = S();
        const auto found = s.sendTimeMap.find(rid);
        // An id that was not saved, or was already checked, is ignored, so a repeated reply adds
        // no sample.
        if (found == s.sendTimeMap.end()) return;
        const double seconds = pf::Time::RealtimeSinceStartupAsDouble() - found->second;
        s.sendTimeMap.erase(found);
        // Narrowed only after the subtraction in double, so a long uptime does not cost the small
        // difference its precision.
        const float rtt = static_cast<float>(seconds);
        s.lastRTT = Milliseconds(rtt);
        UpdateLatency(rtt);
        ZuLogger::Debug(pf::Format("[OvikLatencyLogger_{3}] rid: {0}, latency: {1}, section: {2}", rid, s.lastRTT,
                                   Section(seconds), systemLanguage()));
    } catch (const std::exception& error) {
        ZuLogger::LogException(error);
    }
}

void OvikLatencyLogger::UpdateLatency(float latency) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(latency > 0)) return;
    State& s = S();
    if (latency > s.maxRTT) s.maxRTT = latency;
    if (latency < s.minRTT) s.minRTT = latency;
    s.totalRTT += latency;
    s.count += 1;
    // Samples of 0.1 and 0.3 s give a total of 0.4 over 2, an average of 0.2, and GetAvg returns
    // 200.
    s.avgRTT = s.totalRTT / static_cast<float>(s.count);
}

void OvikLatencyLogger::Clear() {
    // sendTimeMap is left alone, so requests still in flight are measured into the new figures.
    State& s = S();
    s.lastRTT = 0;
    s.maxRTT = 0;
    s.minRTT = 10000;
    s.avgRTT = 0;
    s.totalRTT = 0;
    s.count = 0;
    s.disconnectCount = 0;
}

int OvikLatencyLogger::GetMax() { return Milliseconds(S().maxRTT); }
int OvikLatencyLogger::GetMin() { return Milliseconds(S().minRTT); }
int OvikLatencyLogger::GetAvg() { return Milliseconds(S().avgRTT); }

void OvikLatencyLogger::SendHttpLatencyLog(std::int64_t userNum, std::function<void(bool ok)> done) {
    // Only figures that exist: no runner or checker is made for the report.
    RequestDelegate* runner = pf::FindObjectOfType<RequestDelegate>(true);
    OvikPingChecker* checker = pf::FindObjectOfType<OvikPingChecker>(true);
    const Duskwarden::Model::LatencyHttpModel model(
        userNum, runner ? runner->GetMax() : 0, runner ? runner->GetMin() : 0, runner ? runner->GetAvg() : 0,
        runner ? runner->GetCount() : 0, checker ? checker->GetMax() : 0, checker ? checker->GetMin() : 0,
        checker ? checker->GetAvg() : 0, checker ? checker->GetCount() : 0);
    RequestDelegate::request<pf::JsonText>(
        LobbyApi::latencyLog(model),
        [done = std::move(done)](std::optional<RequestDelegateError> error, std::optional<pf::JsonText>) {
            // The runner's figures are cleared only once the report went through, so after an
            // error they remain for the next one. The runner is looked up again because it may
            // have gone while the request was out.
            if (error) {
                ZuLogger::LogError(error->message);
            } else if (RequestDelegate* live = pf::FindObjectOfType<RequestDelegate>(true)) {
                live->Clear();
            }
            if (done) done(!error);
        });
}
