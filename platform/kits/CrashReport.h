#pragma once
// Crash report, analytics, support desk and social sign-in: recording
// no-ops on this platform.
//
// The crash report keeps the last Capacity() engine log lines in a ring
// once Start() subscribed it to the engine log (Stop() or destruction
// unsubscribes). Decided: default capacity 200 lines; a capacity of 0 keeps
// nothing.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace pf::kits {

class CrashReport {
public:
    explicit CrashReport(std::size_t capacity = 200) : capacity_(capacity) {}
    ~CrashReport();
    CrashReport(const CrashReport&) = delete;
    CrashReport& operator=(const CrashReport&) = delete;

    void Start();
    void Stop();
    bool Started() const { return handler_ != 0; }
    std::size_t Capacity() const { return capacity_; }
    void SetCapacity(std::size_t capacity);
    // "[Type] text", oldest first.
    std::vector<std::string> Lines() const { return {lines_.begin(), lines_.end()}; }
    void AddLine(std::string line);

private:
    std::size_t capacity_;
    std::deque<std::string> lines_;
    LogHandlerId handler_ = 0;
};

class Analytics {
public:
    struct Event {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    void TrackEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {}) {
        events_.push_back({std::move(name), std::move(parameters)});
    }
    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;
};

class SupportDesk {
public:
    // Calls by name and argument text, for tests.
    const std::vector<std::string>& Calls() const { return calls_; }
    void SetCampaignsDelegate() { calls_.push_back("SetCampaignsDelegate"); }
    void SetUserInfo(const std::string& userId, const std::string& name, const std::string& email) {
        calls_.push_back("SetUserInfo " + userId + " " + name + " " + email);
    }
    // No desk here: nothing is counted and nothing answers.
    void RequestUnreadMessagesCount(int) { calls_.push_back("RequestUnreadMessagesCount"); }
    void ShowConversation() { calls_.push_back("ShowConversation"); }

private:
    std::vector<std::string> calls_;
};

class Social {
public:
    // Nothing to set up here: calls back at once.
    void Init(const std::function<void()>& done) {
        initialised_ = true;
        if (done) done();
    }
    bool Initialised() const { return initialised_; }

private:
    bool initialised_ = false;
};

} // namespace pf::kits
