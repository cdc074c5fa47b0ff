/*
 * Keeps, for each group of alternative parts, the index of the one to show, and pushes that choice
 * onto the drawables of the RigModel on the same object. The stored index is the authority:
 * Apply() rewrites visibility from it after each change and again on every LateUpdate.
 */
#include "platform/rig/RigParts.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/lib/Exceptions.h"
#include "platform/rig/RigModel.h"

namespace pf::rig {

namespace {
std::string_view BarePart(std::string_view id) {
    constexpr std::string_view folder = "Drawables/";
    if (id.size() > folder.size() && id.substr(0, folder.size()) == folder) id.remove_prefix(folder.size());
    return id;
}
} // namespace

RigPartGroup* RigParts::Find(std::string_view id) {
    for (auto& g : groups_)
        if (g.id == id) return &g;
    return nullptr;
}

const RigPartGroup& RigParts::AddGroup(std::string_view id, std::vector<std::string> parts) {
    if (id.empty()) throw ArgumentException("a rig part group needs an id");
    if (Find(id)) throw ArgumentException("rig part group " + std::string(id) + " already exists");
    if (parts.empty()) throw ArgumentException("rig part group " + std::string(id) + " has no parts");
    // Prefixes go before the duplicate check, so "Drawables/Hat" and "Hat" in one list count as
    // the same part.
    for (auto& p : parts) p = std::string(BarePart(p));
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].empty() || std::find(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(i), parts[i]) !=
                                    parts.begin() + static_cast<std::ptrdiff_t>(i))
            throw ArgumentException("rig part group " + std::string(id) + " lists part \"" + parts[i] +
                                    "\" twice or empty");
    groups_.push_back({std::string(id), std::move(parts), 0});
    Apply();
    // This reference can dangle once another group is added, since the vector may reallocate.
    return groups_.back();
}

bool RigParts::SetVisiblePart(std::string_view group, std::string_view part) {
    RigPartGroup* g = Find(group);
    std::string_view bare = BarePart(part);
    if (g) {
        auto it = std::find(g->parts.begin(), g->parts.end(), bare);
        if (it != g->parts.end()) {
            g->visible = static_cast<std::size_t>(it - g->parts.begin());
            Apply();
            return true;
        }
    }
    LogWarning("rig parts " + Name() + ": no part " + std::string(part) + " in group " + std::string(group));
    return false;
}

std::string RigParts::VisiblePart(std::string_view group) const {
    // The index is in range because groups are never empty and it is only set to 0 or to a
    // position found in the list.
    for (const auto& g : groups_)
        if (g.id == group) return g.parts[g.visible];
    return {};
}

void RigParts::Apply() {
    // Groups may be set up before the component has an object; the choice is kept and written by a
    // later Apply().
    if (!gameObject()) return;
    RigModel* model = GetComponent<RigModel>();
    if (!model) return;
    // Groups are written in the order they were added, so a drawable listed in two groups ends up
    // as the later one decides.
    for (const auto& g : groups_)
        for (std::size_t i = 0; i < g.parts.size(); ++i)
            if (RigDrawable* d = model->FindDrawable(g.parts[i])) d->SetVisible(i == g.visible);
}

} // namespace pf::rig
