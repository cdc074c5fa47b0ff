#pragma once
// A road of content/roads, as `scripts/run --road NAME` plays it: the
// server's REST scenario, the samples its peers play and each run's steps
// file, options, cues and end. The end-to-end test of a road reads the same
// file, so what the test checks is what the road plays.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BattlePeer.h"
#include "tests/support/DevControl.h"
#include "tests/support/DevServer.h"

namespace e2e {

class Road {
public:
    explicit Road(const std::string& name) {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/roads/" + name + ".json");
        manifest_ = nlohmann::json::parse(in, nullptr, false);
        if (manifest_.is_discarded()) ADD_FAILURE() << "the road " << name << " does not parse";
    }

    // The REST scenario's text for the server's --scenario file; empty without one.
    std::string Rest() const { return manifest_.contains("rest") ? manifest_["rest"].dump() : std::string(); }
    // The sample a peer ("battle", "matching") plays.
    std::string Peer(const std::string& peer) const { return manifest_["peers"].value(peer, ""); }
    // Loads the road's samples into the server's peers.
    void LoadPeers(const dwtest::DevServer& server) const {
        const nlohmann::json peers = manifest_.value("peers", nlohmann::json::object());
        for (const auto& [peer, sample] : peers.items())
            dwtest::BattlePeer(server, peer).LoadSample(sample.get<std::string>());
    }

    const nlohmann::json& Run(std::size_t i) const { return manifest_["runs"].at(i); }
    // The run's steps file, for --script.
    std::string Steps(std::size_t i) const {
        return std::string(DW_SOURCE_DIR) + "/content/" + Run(i)["steps"].get<std::string>();
    }
    // The run's steps as one inline script (--script-steps), for a test that adds steps after them.
    std::string InlineSteps(std::size_t i) const {
        std::ifstream in(Steps(i));
        std::string line, steps;
        while (std::getline(in, line))
            if (!line.empty() && line.front() != '#') steps += line + ";";
        return steps;
    }
    // The run's own options (clock, frames, views).
    std::vector<std::string> Args(std::size_t i) const {
        return Run(i).value("args", std::vector<std::string>{});
    }
    // The run's control calls to the server, made before it starts.
    void Controls(const dwtest::DevServer& server, std::size_t i) const {
        const nlohmann::json controls = Run(i).value("controls", nlohmann::json::array());
        for (const nlohmann::json& c : controls)
            dwtest::DevControl(server, c["path"].get<std::string>(),
                               c.contains("body") ? std::optional<std::string>(c["body"].dump()) : std::nullopt);
    }
    // The run's cue `k`: the text it waits for and the push it sends.
    std::string CueText(std::size_t i, std::size_t k = 0) const { return Run(i)["cues"].at(k)["when"]; }
    const nlohmann::json& CuePush(std::size_t i, std::size_t k = 0) const { return Run(i)["cues"].at(k)["push"]; }
    // The texts the run's output must show in this order.
    std::vector<std::string> Ends(std::size_t i) const { return Run(i).value("ends", std::vector<std::string>{}); }

private:
    nlohmann::json manifest_;
};

} // namespace e2e
