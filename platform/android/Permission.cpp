#include "platform/android/Permission.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace pf::android {

namespace {
struct State {
    std::mutex mutex;
    std::set<std::string> granted;
    std::vector<std::string> requests;
    std::function<void(const std::string&)> handler;
};
State& Get() {
    static State state;
    return state;
}
} // namespace

bool Permission::HasUserAuthorizedPermission(const std::string& permission) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.granted.count(permission) != 0;
}

void Permission::RequestUserPermission(const std::string& permission) {
    State& s = Get();
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(s.mutex);
        s.requests.push_back(permission);
        handler = s.handler;
    }
    // Outside the lock: the handler grants or revokes.
    if (handler) handler(permission);
}

void Permission::Grant(const std::string& permission) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.granted.insert(permission);
}

void Permission::Revoke(const std::string& permission) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.granted.erase(permission);
}

void Permission::SetRequestHandler(std::function<void(const std::string&)> handler) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.handler = std::move(handler);
}

std::vector<std::string> Permission::Requests() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.requests;
}

void Permission::Reset() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.granted.clear();
    s.requests.clear();
    s.handler = nullptr;
}

} // namespace pf::android
