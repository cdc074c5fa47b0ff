/*
 * Keeps one program-wide list of actor classes, unique by exact name and searched from the front.
 */
#include "story/actors/model/ActorImplementations.h"

#include <algorithm>
#include <utility>

namespace Kestrova {

// Built on first use, so registration works even during static initialisation.
std::vector<ActorImplementations::Entry>& ActorImplementations::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void ActorImplementations::Add(Entry entry) {
    for (Entry& known : Entries()) {
        if (known.fullTypeName == entry.fullTypeName) {
            known = std::move(entry);
            return;
        }
    }
    Entries().push_back(std::move(entry));
}

// The pointer goes into the list's storage; don't keep it across an Add or Remove.
const ActorImplementations::Entry* ActorImplementations::Find(const std::string& fullTypeName) {
    for (const Entry& entry : Entries()) {
        if (entry.fullTypeName == fullTypeName) return &entry;
    }
    return nullptr;
}

void ActorImplementations::Remove(const std::string& fullTypeName) {
    std::erase_if(Entries(), [&](const Entry& entry) { return entry.fullTypeName == fullTypeName; });
}

} // namespace Kestrova
