#pragma once
// The viewer id and one-time token the DMM launcher passes on the command
// line ("/viewer_id=123", "/onetime_token=abc"). An argument holding the
// key gives the value: the argument with every copy of the key removed,
// trimmed of white space; a later argument replaces an earlier one. A value
// not passed stays empty.
#include <string>
#include <vector>

namespace pf::kits {

struct DmmSession {
    std::string viewerId;
    std::string onetimeToken;

    static DmmSession FromArguments(const std::vector<std::string>& arguments);
    // From Application::GetCommandLineArgs().
    static DmmSession FromCommandLine();
};

} // namespace pf::kits
