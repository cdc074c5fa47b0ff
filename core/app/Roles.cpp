/*
 * Records which roles need a player, each with a function that checks for one. The checks run only
 * when UnsetRoles is called, so a player set after its role was noted still counts.
 */
#include "core/app/Roles.h"

#include <algorithm>
#include <utility>

namespace {

struct ExpectedRole {
    std::string name;
    bool (*isSet)() = nullptr;
};

struct ExpectedRoles {
    std::vector<ExpectedRole> roles;
};

ExpectedRoles& Expected() { return dw::ResetWithEngineInstance<ExpectedRoles>(); }

} // namespace

void dw::detail::NoteExpectedRole(std::string name, bool (*isSet)()) {
    auto& roles = Expected().roles;
    // A name noted again keeps its first entry and check.
    const bool known = std::any_of(roles.begin(), roles.end(), [&](const ExpectedRole& r) { return r.name == name; });
    if (!known) roles.push_back({std::move(name), isSet});
}

std::vector<std::string> dw::UnsetRoles() {
    std::vector<std::string> unset;
    for (const ExpectedRole& role : Expected().roles)
        if (!role.isSet()) unset.push_back(role.name);
    return unset;
}
