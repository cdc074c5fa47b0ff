/*
 * Scans the arguments for two keys and keeps the stripped text of each in a session.
 */
#include "platform/kits/DmmCommandLine.h"

#include "platform/engine/Application.h"

namespace pf::kits {

namespace {
constexpr const char* ViewerKey = "/viewer_id=";
constexpr const char* TokenKey = "/onetime_token=";

// For "/viewer_id= 12 " the removal leaves " 12 " and the trim gives "12"; white space alone gives
// an empty string.
std::string Strip(const std::string& argument, const std::string& key) {
    // One left-to-right pass: copies joined by a removal are not removed again.
    std::string text;
    std::size_t from = 0;
    for (auto at = argument.find(key); at != std::string::npos; at = argument.find(key, from)) {
        text.append(argument, from, at - from);
        from = at + key.size();
    }
    text.append(argument, from, std::string::npos);
    const char* space = " \t\r\n\f\v";
    auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}
} // namespace

DmmSession DmmSession::FromArguments(const std::vector<std::string>& arguments) {
    DmmSession session;
    for (const auto& argument : arguments) {
        // The key may stand anywhere, so "x/viewer_id=7" gives "x7". An argument holding both keys
        // sets only the viewer id, with the token key left in its text.
        if (argument.find(ViewerKey) != std::string::npos) session.viewerId = Strip(argument, ViewerKey);
        else if (argument.find(TokenKey) != std::string::npos) session.onetimeToken = Strip(argument, TokenKey);
    }
    return session;
}

DmmSession DmmSession::FromCommandLine() { return FromArguments(Application::GetCommandLineArgs()); }

} // namespace pf::kits
