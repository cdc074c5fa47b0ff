/*
 * Keeps one process-wide permission state behind a mutex. Grant and Revoke edit the set that the
 * query reads, while a request only records the name and calls the handler, which decides whether
 * to change that set.
 */
#include "platform/android/Permission.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace pf::android {

namespace {
struct PermissionState {
    std::mutex mutex;
    std::set<std::string> granted;
    // Repeated requests for one name are all kept, in order.
    std::vector<std::string> requests;
    std::function<void(const std::string&)> handler;
};
PermissionState& Permissions() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static PermissionState state;
    return state;
}
} // namespace

bool Permission::HasUserAuthorizedPermission(const std::string& permission) {
    PermissionState& s = Permissions();
    std::lock_guard lock(s.mutex);
    return s.granted.count(permission) != 0;
}

void Permission::RequestUserPermission(const std::string& permission) {
    PermissionState& s = Permissions();
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(s.mutex);
        s.requests.push_back(permission);
        // Copied so that a SetRequestHandler or Reset during the call cannot destroy the function
        // being run.
        handler = s.handler;
    }
    // Outside the lock: the handler grants or revokes.
    if (handler) handler(permission);
}

void Permission::Grant(const std::string& permission) {
    PermissionState& s = Permissions();
    std::lock_guard lock(s.mutex);
    // A set holds each name once, so one Revoke undoes several Grants.
    s.granted.insert(permission);
}

void Permission::Revoke(const std::string& permission) {
    PermissionState& s = Permissions();
    std::lock_guard lock(s.mutex);
    s.granted.erase(permission);
}

void Permission::SetRequestHandler(std::function<void(const std::string&)> handler) {
    PermissionState& s = Permissions();
    std::lock_guard lock(s.mutex);
    s.handler = std::move(handler);
}

std::vector<std::string> Permission::Requests() {
    PermissionState& s = Permissions();
    std::lock_guard lock(s.mutex);
    return s.requests;
}

void Permission::Reset() {
    PermissionState& s = Permissions();
    std::lock_guard lock(s.mutex);
    s.granted.clear();
    s.requests.clear();
    s.handler = nullptr;
}

} // namespace pf::android
