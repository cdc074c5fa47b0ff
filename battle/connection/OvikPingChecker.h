#pragma once
// The ping checker, in the least form the battle options need: it ranks the
// play regions by the ICMP echo time of their servers (PingAndRecord, handed
// the reply of "/pingServerList") and keeps their names fastest first
// (p_pingServerList). One component on a persistent object of its own.
//
// Decided:
// - A ranking started while another still runs replaces it, so two runs
//   never write the list in turn.
// - The echo is the platform's ICMP probe (pf::IcmpProbe); tests hand in
//   their own with SetEchoSender. A probe the kernel refuses (no
//   unprivileged ICMP) ends at once without an answer: that region is left
//   out, as one that did not answer.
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
    };
    using EchoSender = std::function<std::unique_ptr<Echo>(const std::string& ipAddr)>;
    // Empty: the platform's ICMP echo.
    static void SetEchoSender(EchoSender sender);

    OvikPingChecker() = default;
    OvikPingChecker(const OvikPingChecker& other) = default;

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
    static pf::Routine Rank(OvikPingChecker* self, std::vector<Duskwarden::Model::PingServerData> servers);

    std::optional<std::vector<std::string>> pingServerList_;
    pf::RoutineHandle ranking_;
};
