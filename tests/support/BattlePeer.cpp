/*
 * Drives a simulated battle server that a DevServer runs on the local machine. Scenarios, pushes
 * and drops are sent as HTTP requests to the peer's control paths, while Address gives the
 * WebSocket URL at which the peer is reached. The control calls go through Exchange, which
 * performs one request and insists on a JSON answer. The request lists, connection counts and
 * waits are worked out from Log, which fetches the record afresh each time, so nothing is cached
 * between calls.
 */
#include "tests/support/BattlePeer.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/lib/HttpTransport.h"
#include "tests/support/DevServer.h"

namespace dwtest {
namespace {

struct Answer {
    int status = 0;
    nlohmann::json body;
};

// One exchange with the control paths; a transport failure or a body that is
// not JSON is the test's environment failing, so it throws.
Answer Exchange(const std::string& method, const std::string& url, const nlohmann::json* body = nullptr) {
    pf::HttpRequest request;
    request.method = method;
    request.url = url;
    // A limit on the whole exchange makes a stuck server fail the test after ten seconds instead
    // of hanging it.
    request.totalTimeoutMs = 10'000;
    if (body) {
        request.body = body->dump();
        request.contentType = "application/json";
    }
    const pf::HttpResult result = pf::HttpTransportPool::Perform(request);
    if (!result.error.empty()) throw std::runtime_error("battle peer: " + method + " " + url + ": " + result.error);
    Answer answer;
    answer.status = result.status;
    // With exceptions off, a bad body gives a discarded value, so the error thrown below can name
    // the URL, the status and the start of the body. A status other than 200 is not an error here;
    // the callers judge it.
    answer.body = nlohmann::json::parse(result.body, nullptr, false);
    if (answer.body.is_discarded()) {
        throw std::runtime_error("battle peer: " + url + " answered " + std::to_string(result.status) +
                                 " without JSON: " + result.body.substr(0, 200));
    }
    return answer;
}

std::string ErrorOf(const Answer& a) {
    if (a.body.is_object() && a.body.contains("error") && a.body["error"].is_string()) return a.body["error"];
    return "status " + std::to_string(a.status);
}

// A command the peer answers with 200 (done) or 409 (no open connection);
// anything else is a malformed command of the test's.
bool Command(const std::string& url, const nlohmann::json& body) {
    const Answer a = Exchange("POST", url, &body);
    if (a.status == 200) return true;
    if (a.status == 409) return false;
    throw std::runtime_error("battle peer refused " + url + ": " + ErrorOf(a));
}

} // namespace

// Only the port number is kept, so the server must already have its port when the peer is built.
BattlePeer::BattlePeer(const DevServer& server, std::string peer) : port_(server.port()), peer_(std::move(peer)) {}

std::string BattlePeer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string BattlePeer::Address() const {
    return "ws://127.0.0.1:" + std::to_string(port_) + "/" + peer_ + "/ws";
}

std::string BattlePeer::control(const std::string& what) const { return url("/_dev/" + peer_ + "/" + what); }

void BattlePeer::Load(const nlohmann::json& scenario) const {
    const Answer a = Exchange("POST", control("scenario"), &scenario);
    if (a.status != 200) throw std::runtime_error("battle peer refused the scenario: " + ErrorOf(a));
}

void BattlePeer::LoadSample(const std::string& name) const {
    const std::string path = std::string(DW_SOURCE_DIR) + "/content/" + peer_ + "/scenarios/" + name + ".json";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("battle peer: no sample scenario " + path);
    std::stringstream text;
    text << in.rdbuf();
    // A malformed sample makes the parser throw here, before anything is sent.
    Load(nlohmann::json::parse(text.str()));
}

nlohmann::json BattlePeer::Log() const {
    Answer a = Exchange("GET", control("log"));
    if (a.status != 200) throw std::runtime_error("battle peer: no log: " + ErrorOf(a));
    // The body is a member of a local, which a plain return would copy; the move avoids that.
    return std::move(a.body);
}

std::vector<nlohmann::json> BattlePeer::Requests() const {
    std::vector<nlohmann::json> out;
    const nlohmann::json log = Log();
    for (const auto& r : log["received"]) {
        // Messages that are not JSON objects are skipped. WaitForRequests counts by the same rule,
        // so its number matches the length of this list.
        if (r["message"].is_object()) out.push_back(r["message"]);
    }
    return out;
}

std::vector<std::string> BattlePeer::RequestMethods() const {
    std::vector<std::string> out;
    for (const auto& r : Requests()) out.push_back(r["mtd"].get<std::string>());
    return out;
}

int BattlePeer::Connections() const { return static_cast<int>(Log()["connections"].size()); }

int BattlePeer::OpenConnections() const {
    int open = 0;
    const nlohmann::json log = Log();
    for (const auto& c : log["connections"]) open += c["closedAt"].is_null() ? 1 : 0;
    return open;
}

bool BattlePeer::Push(const nlohmann::json& push, int connection) const {
    // Connection 0 is a valid number, so only a negative one leaves the query out and the choice
    // to the peer.
    const std::string query = connection >= 0 ? "?connection=" + std::to_string(connection) : "";
    return Command(control("push" + query), push);
}

bool BattlePeer::Drop(const nlohmann::json& how) const {
    // A null argument is sent as an empty object, so the peer gets a JSON object in that case too.
    return Command(control("drop"), how.is_null() ? nlohmann::json::object() : how);
}

bool BattlePeer::Release() const { return Command(control("release"), nlohmann::json::object()); }

// The condition is tested before the clock, so it is checked at least once even with a limit of
// zero. The limit is not a hard one: a slow fetch of the log can run past it.
bool BattlePeer::WaitFor(const std::function<bool(const nlohmann::json&)>& done,
                         std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const nlohmann::json log = Log();
        if (done(log)) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool BattlePeer::WaitForRequests(std::size_t n, std::chrono::milliseconds limit) const {
    return WaitFor(
        [n](const nlohmann::json& log) {
            std::size_t count = 0;
            for (const auto& r : log["received"]) count += r["message"].is_object() ? 1 : 0;
            return count >= n;
        },
        limit);
}

} // namespace dwtest
