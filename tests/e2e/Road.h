#pragma once
// A road of content/roads, as `scripts/run --road NAME` plays it: the
// server's REST scenario, the samples its peers play and each run's steps
// file, options, cues and end, and what the run must show on both sides: the
// views it prints, what the server and its peers received, the [Error] lines
// it provokes on purpose (scripts/road.py tells each key). The end-to-end test
// of a road reads the same file, so what the test checks is what the road
// plays, and it fails on what fails the road.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/lib/HttpTransport.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevControl.h"
#include "tests/support/DevServer.h"

namespace e2e {

// What the server and its peers noted so far, for Road::Faults: the
// requests, and the battle and matching peers' messages but pings.
struct RoadNotes {
    nlohmann::json rest = nlohmann::json::array();
    std::map<std::string, nlohmann::json> peers;
    std::map<std::string, nlohmann::json> mismatches;
};
// What "$NAME" in a run's records met (a name the client made up).
using RoadBound = std::map<std::string, nlohmann::json>;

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
    // The run's own options (clock, frames, views), with the log echoed, so
    // its [Error] lines show.
    std::vector<std::string> Args(std::size_t i) const {
        std::vector<std::string> args = Run(i).value("args", std::vector<std::string>{});
        if (std::find(args.begin(), args.end(), "-v") == args.end() &&
            std::find(args.begin(), args.end(), "--log-stderr") == args.end())
            args.push_back("-v");
        return args;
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

    // --- what the run must show ---
    using Notes = RoadNotes;
    using Bound = RoadBound;
    static Notes Received(const dwtest::DevServer& server) {
        Notes notes;
        notes.rest = nlohmann::json::parse(pf::HttpGetSync(server.url("/_dev/received")).body, nullptr, false);
        for (const char* peer : {"battle", "matching"}) {
            const nlohmann::json log = dwtest::BattlePeer(server, peer).Log();
            nlohmann::json& messages = notes.peers[peer] = nlohmann::json::array();
            for (const nlohmann::json& r : log.value("received", nlohmann::json::array()))
                if (r.contains("message") && r["message"].is_object() && r["message"].value("mtd", "") != "ping")
                    messages.push_back(r["message"]);
            notes.mismatches[peer] = log.value("mismatches", nlohmann::json::array());
        }
        return notes;
    }

    // What run `i` lacks or shows that it must not, one line each; empty when
    // it holds: its output's ends in order, its views, the [Error] lines (only
    // those it names, each of them), and what the server received since
    // `before` (a reading taken as the run started; none: since the server's start).
    std::string Faults(std::size_t i, const std::string& out, const dwtest::DevServer& server,
                       const Notes& before = {}) const {
        Bound bound;
        const std::string received = ReceivedFaults(i, server, before, &bound);
        return EndFaults(i, out) + ErrorFaults(i, out) + received + ViewFaults(i, out, bound);
    }
    std::string EndFaults(std::size_t i, const std::string& out) const {
        std::size_t at = 0;
        for (const std::string& mark : Ends(i)) {
            at = out.find(mark, at);
            if (at == std::string::npos) return "its output lacks, after the marks before it: " + mark + "\n";
            at += mark.size();
        }
        return {};
    }
    std::string ViewFaults(std::size_t i, const std::string& out, const Bound& bound = {}) const {
        std::string faults;
        for (const nlohmann::json& show : Run(i).value("shows", nlohmann::json::array())) {
            std::size_t start = 0;
            for (const std::string& mark : show.value("after", std::vector<std::string>{}))
                if (start != std::string::npos && (start = out.find(mark, start)) != std::string::npos)
                    start += mark.size();
            std::vector<std::string> lines = show["holds"];
            for (std::string& line : lines)
                for (const auto& [name, value] : bound) {
                    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
                    for (std::size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + text.size()))
                        line.replace(at, name.size(), text);
                }
            bool found = false;
            for (std::size_t v = start == std::string::npos ? start : out.find(kViewHead, start);
                 v != std::string::npos && !found; v = out.find(kViewHead, v + 1)) {
                const std::size_t next = out.find(kViewHead, v + 1);
                const std::string view = out.substr(v, next == std::string::npos ? std::string::npos : next - v);
                const std::string block = show.contains("block") ? ViewBlock(view, show["block"].get<std::string>()) : view;
                found = !block.empty() && std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
                    return block.find(line) != std::string::npos;
                });
            }
            if (!found) faults += "no view holds " + show.dump() + "\n";
        }
        return faults;
    }
    std::string ErrorFaults(std::size_t i, const std::string& out) const {
        const std::vector<std::string> named = Run(i).value("errors", std::vector<std::string>{});
        const std::vector<std::string> waiting = WaitingErrors();
        std::map<std::string, int> others;
        std::vector<std::string> logged;
        for (std::size_t at = 0; at < out.size();) {
            const std::size_t end = std::min(out.find('\n', at), out.size());
            if (out.compare(at, kErrorMark.size(), kErrorMark) == 0) {
                logged.push_back(out.substr(at + kErrorMark.size(), end - at - kErrorMark.size()));
                const auto namesIt = [&](const std::string& name) { return Names(name, logged.back()); };
                if (std::none_of(named.begin(), named.end(), namesIt) &&
                    std::none_of(waiting.begin(), waiting.end(), namesIt))
                    ++others[logged.back()];
            }
            at = end + 1;
        }
        std::string faults;
        for (const auto& [line, n] : others)
            faults += "an [Error] line the road does not name (" + std::to_string(n) + "x): " + line + "\n";
        for (const std::string& name : named)
            if (std::none_of(logged.begin(), logged.end(), [&](const std::string& line) { return Names(name, line); }))
                faults += "the [Error] line the road provokes did not show: " + name + "\n";
        return faults;
    }
    std::string ReceivedFaults(std::size_t i, const dwtest::DevServer& server, const Notes& before = {},
                               Bound* met = nullptr) const {
        Bound own;
        Bound& bound = met ? *met : own;
        const Notes now = Received(server);
        const nlohmann::json wanted = Run(i).value("received", nlohmann::json::object());
        const auto since = [](const nlohmann::json& all, const nlohmann::json& earlier) {
            nlohmann::json later = nlohmann::json::array();
            const std::size_t from = earlier.is_array() ? earlier.size() : 0;
            for (std::size_t k = from; all.is_array() && k < all.size(); ++k) later.push_back(all[k]);
            return later;
        };
        nlohmann::json rest = nlohmann::json::array(), labyrinth = nlohmann::json::array();
        for (const nlohmann::json& r : since(now.rest, before.rest))
            (r.value("path", "").rfind("/labyrinth/", 0) == 0 ? labyrinth : rest).push_back(r);
        std::string faults;
        const auto check = [&](const char* side, const nlohmann::json& records, bool request) {
            std::size_t at = 0;
            for (const nlohmann::json& want : wanted.value(side, nlohmann::json::array())) {
                for (; at < records.size(); ++at) {
                    Bound trial = bound;
                    if (request ? FitsRequest(records[at], want, trial) : FitsMessage(records[at], want, trial)) {
                        bound = std::move(trial);
                        break;
                    }
                }
                if (at == records.size()) {
                    faults += std::string(side) + " did not receive, after what came before it: " + want.dump() + "\n";
                    return;
                }
                ++at;
            }
        };
        check("rest", rest, true);
        check("labyrinth", labyrinth, true);
        for (const char* peer : {"battle", "matching"}) {
            check(peer, since(now.peers.at(peer), before.peers.count(peer) ? before.peers.at(peer) : nlohmann::json()),
                  false);
            const nlohmann::json mismatches =
                since(now.mismatches.at(peer), before.mismatches.count(peer) ? before.mismatches.at(peer) : nlohmann::json());
            if (!mismatches.empty()) faults += std::string(peer) + " requests unlike its scenario: " + mismatches.dump() + "\n";
        }
        return faults;
    }

    // Whether `got` holds `want`: an object's keys with what they hold, a
    // list item by item, a value as it is; "$NAME" the value it met first.
    static bool Holds(const nlohmann::json& got, const nlohmann::json& want, Bound& bound) {
        if (want.is_string() && want.get<std::string>().size() > 1 && want.get<std::string>()[0] == '$') {
            const auto known = bound.find(want.get<std::string>());
            if (known != bound.end()) return got == known->second;
            if (!got.is_string() && !got.is_number()) return false;
            bound[want.get<std::string>()] = got;
            return true;
        }
        if (want.is_object()) {
            if (!got.is_object()) return false;
            for (const auto& [key, value] : want.items())
                if (!got.contains(key) || !Holds(got[key], value, bound)) return false;
            return true;
        }
        if (want.is_array()) {
            if (!got.is_array() || got.size() != want.size()) return false;
            for (std::size_t k = 0; k < want.size(); ++k)
                if (!Holds(got[k], want[k], bound)) return false;
            return true;
        }
        return got == want;
    }

    // The [Error] lines still to mend (content/roads/errors-waiting.txt),
    // which no road fails on.
    static std::vector<std::string> WaitingErrors() {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/roads/errors-waiting.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') lines.push_back(line);
        return lines;
    }
    // A named [Error] line: the line itself, or its start before a final "*".
    static bool Names(const std::string& name, const std::string& line) {
        if (!name.empty() && name.back() == '*') return line.compare(0, name.size() - 1, name, 0, name.size() - 1) == 0;
        return line == name;
    }

private:
    static inline const std::string kErrorMark = "[Error] ";
    static inline const std::string kViewHead = "--- view: ";

    static bool FitsRequest(const nlohmann::json& got, const nlohmann::json& want, Bound& bound) {
        return got.value("path", "") == want.value("path", "") &&
               (!want.contains("method") || got.value("method", "") == want["method"]) &&
               Holds(got.value("query", nlohmann::json::object()), want.value("query", nlohmann::json::object()),
                     bound) &&
               (!want.contains("body") || (got.contains("body") && Holds(got["body"], want["body"], bound)));
    }
    static bool FitsMessage(const nlohmann::json& got, const nlohmann::json& want, Bound& bound) {
        return got.value("mtd", "") == want.value("mtd", "") &&
               Holds(got.value("prm", nlohmann::json::object()), want.value("prm", nlohmann::json::object()), bound);
    }
    nlohmann::json manifest_;
};

} // namespace e2e
