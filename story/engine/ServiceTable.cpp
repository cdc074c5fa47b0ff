/*
 * Keeps one process-wide list of service entries, sorted by rank as it is filled, and answers the
 * lookups that an entry's construct function makes while it resolves constructor inputs. A lookup
 * goes through the state start-up passes in: the set of classes being built and the services built
 * so far.
 */
#include "story/engine/ServiceTable.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "platform/lib/Exceptions.h"

namespace Kestrova {

namespace {
std::vector<ServiceTable::Entry>& TableEntries() {
    static std::vector<ServiceTable::Entry> entries;
    return entries;
}
} // namespace

IEngineService& ServiceInputs::Service(std::type_index type, const std::string& typeName,
                                       const std::string& forService) const {
    // Tested before the constructed map, because a class outside the set would otherwise be
    // reported as a cycle.
    if (std::find(ordered.begin(), ordered.end(), type) == ordered.end()) {
        ZuLogger::LogError(
            "Only `Configuration`, `IEngineBehaviour` and `IEngineService` with an `InitializeAtRuntimeAttribute` "
            "can be requested in an engine service constructor.");
        throw pf::InvalidOperationException("Failed to construct `" + forService + "`: `" + typeName +
                                            "` is not a registered engine service.");
    }
    auto found = constructed.find(type);
    if (found == constructed.end()) {
        throw pf::InvalidOperationException("Failed to construct `" + forService + "`: `" + typeName +
                                            "` is not constructed yet (a cyclic dependency).");
    }
    return *found->second;
}

IEngineBehaviour& ServiceInputs::Behaviour() const {
    if (!behaviour) throw pf::InvalidOperationException("Engine services are constructed without a behaviour.");
    return *behaviour;
}

void ServiceTable::Add(Entry entry) {
    std::vector<Entry>& entries = TableEntries();
    auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.type == entry.type; });
    // Erasing before the search lets a repeated registration take a new rank: with ranks 0, 2, 2
    // present, another class of rank 2 lands at index 3.
    if (same != entries.end()) entries.erase(same);
    // Kept sorted by rank; an equal rank goes after those already there.
    auto at = std::upper_bound(entries.begin(), entries.end(), entry.rank,
                               [](int rank, const Entry& e) { return rank < e.rank; });
    entries.insert(at, std::move(entry));
}

// Returned by value, so a caller can reorder its list without disturbing the table.
std::vector<ServiceTable::Entry> ServiceTable::Entries() { return TableEntries(); }

void ServiceTable::Clear() { TableEntries().clear(); }

} // namespace Kestrova
