#pragma once
// The engine's Android run-time permission query and request
// (UnityEngine.Android.Permission), headless: a set of granted permission
// names and a request hook standing in for the system's question.
//
// Nothing is granted until a test (or the app) grants it. A request is
// recorded and handed to the request handler when one is set (a test's
// "user" granting or refusing); without one nothing changes, as when the
// player leaves the system's question unanswered.
#include <functional>
#include <string>
#include <vector>

namespace pf::android {

class Permission {
public:
    Permission() = delete;

    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermission(const std::string& permission);

    static void Grant(const std::string& permission);
    static void Revoke(const std::string& permission);
    // Called with each requested permission, on the caller's thread.
    static void SetRequestHandler(std::function<void(const std::string& permission)> handler);
    static std::vector<std::string> Requests();
    // Nothing granted, no handler, no requests.
    static void Reset();
};

} // namespace pf::android
