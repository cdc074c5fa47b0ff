#pragma once
// The expedition's end-to-end runs: reading the client's output until a text
// shows, the end of it for a failure's message, and the "/labyrinth/"
// requests the development server saw.
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace e2e {

class ExpeditionRoadTest : public RoadTest {
protected:
    // A safety net only: a run is stopped once it has shown what it waits for.
    static constexpr double kWaitSeconds = 120;

    struct Seen {
        std::string method;
        std::vector<std::string> segments; // after "labyrinth"
        std::string body;
    };

    // The end of a run's output, for a failure's message.
    static std::string Tail(const std::string& out) {
        constexpr std::size_t kTail = 20000;
        return out.size() > kTail ? out.substr(out.size() - kTail) : out;
    }
    // Reads until `text` shows after `from` in the output; its place, or npos.
    static std::size_t After(ClientProcess& client, const std::string& text, std::size_t from = 0,
                             double seconds = kWaitSeconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            const auto at = client.out().find(text, from);
            if (at != std::string::npos) return at;
            client.WaitFor("\x01\x02", 0.05); // reads what has come meanwhile
        }
        return client.out().find(text, from);
    }
    std::vector<Seen> LabyrinthSeen() const {
        std::vector<Seen> out;
        for (const nlohmann::json& r : nlohmann::json::parse(dwtest::DevControl(*server, "/_dev/labyrinth/requests"))) {
            const auto segments = r["segments"].get<std::vector<std::string>>();
            if (segments.size() < 2 || segments[0] != "labyrinth") continue;
            out.push_back({r["method"].get<std::string>(),
                           {segments.begin() + 1, segments.end()},
                           r["body"].is_string() ? r["body"].get<std::string>() : std::string()});
        }
        return out;
    }
};

} // namespace e2e
