#pragma once
// ICMP echo (ping) times: to the server a socket has just connected to
// (PingTest, every few seconds, with max / min / average statistics), and to
// each play region's server once, to rank the regions fastest first
// (PingAndRecord, handed the reply of "/pingServerList"). One component on a
// persistent object of its own.
//
// Decided:
// - A ranking started while another still runs replaces it, so two runs
//   never write the list in turn; a PingTest or Clear stops both routines.
// - The echo is the platform's ICMP probe (pf::IcmpProbe); tests hand in
//   their own with SetEchoSender. A probe the kernel refuses (no
//   unprivileged ICMP) ends at once without an answer: that region is left
//   out, as one that did not answer, and PingTest's loop records nothing
//   for it and waits its interval before the next echo.
// - With no ping counted, GetMin answers its start value 10000: reports that
//   carry it also carry a count of 0, which is what says "no measurement"
//   (HasMeasurement here).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/SingletonComponent.h"
#include "data/records/ModelRecords.h"
#include "platform/engine/Routine.h"

class OvikPingChecker : public SingletonComponent<OvikPingChecker> {
public:
    // One echo in flight.
    class Echo {
    public:
        virtual ~Echo() = default;
        // Polls; true once it answered or gave up.
        virtual bool isDone() = 0;
        // The round trip in milliseconds; -1 without an answer.
        virtual int time() const = 0;
        // Gives up the echo; a later answer is not taken.
        virtual void release() {}
    };
    using EchoSender = std::function<std::unique_ptr<Echo>(const std::string& ipAddr)>;
    // Empty: the platform's ICMP echo.
    static void SetEchoSender(EchoSender sender);

    OvikPingChecker() = default;
    OvikPingChecker(const OvikPingChecker& other);

    // The last measured ping in milliseconds.
    int lastPingTime = 0;
    // The address PingTest measures.
    std::string ipAddress;
    // Statistics of the measured pings in milliseconds.
    float max = 0;
    float min = 10000;
    float avg = 0;
    float total = 0;
    int count = 0;

    // Stops both routines, resets the statistics and measures `ipAddress`
    // every `pingInterVal` seconds: an echo that has not answered within 5 s
    // ends the measuring until the next PingTest. An empty address logs an
    // error and measures nothing.
    void PingTest(const std::string& ipAddress, float pingInterVal);
    // A latency of 0 or less is ignored; else it counts into the statistics.
    void UpdatePing(float latency);
    // Stops both routines and resets the statistics.
    void Clear();
    // Milliseconds, rounded half to even.
    int GetMax() const;
    int GetMin() const;
    int GetAvg() const;
    int GetCount() const { return count; }
    bool HasMeasurement() const { return count > 0; }
    // PingTest's loop is running.
    bool p_isMeasuring() const;

    // The regions that answered, fastest first; none before the first ranking.
    const std::optional<std::vector<std::string>>& p_pingServerList() const { return pingServerList_; }

    // Empties the list, then pings each region's server once, in the order
    // given: while an echo has not completed it waits in steps of 0.1 s, at
    // most 50 steps; the region's pingTime starts at 9999 and becomes the
    // echo's time when that is above 0, and the list is rebuilt from the
    // regions answered so far, fastest first. The others are not listed.
    void PingAndRecord(std::vector<Duskwarden::Model::PingServerData> pingServerList);

protected:
    void OnCreateSingleton() override;

private:
    static pf::Routine Measure(OvikPingChecker* self, std::string ipAddress, float interval);
    static pf::Routine Rank(OvikPingChecker* self, std::vector<Duskwarden::Model::PingServerData> servers);
    void StopAll();
    void ResetStatistics();

    std::optional<std::vector<std::string>> pingServerList_;
    pf::RoutineHandle ranking_;
    pf::RoutineHandle measuring_;
};
