/*
 * Reads event data through a weak reference that each query locks for its own duration. Instances
 * are not stored here: creation goes through RuntimeManager by path, and listing searches the
 * shared audio state.
 */
#include "platform/audio/EventDescription.h"

#include "platform/audio/EventInstance.h"
#include "platform/audio/RuntimeManager.h"
#include "platform/audio/detail/AudioState.h"

namespace pf::audio {

bool EventDescription::IsValid() const { return !event_.expired(); }

Result EventDescription::GetPath(std::string& path) const {
    auto event = event_.lock();
    if (!event) return Result::ERR_INVALID_HANDLE;
    path = event->path;
    return Result::OK;
}

Result EventDescription::GetLength(int& lengthMs) const {
    auto event = event_.lock();
    if (!event) return Result::ERR_INVALID_HANDLE;
    lengthMs = event->lengthMs;
    return Result::OK;
}

Result EventDescription::IsLooping(bool& looping) const {
    auto event = event_.lock();
    if (!event) return Result::ERR_INVALID_HANDLE;
    looping = event->loop;
    return Result::OK;
}

// The first property with the name wins if there are duplicates. `property` is written only on
// success.
Result EventDescription::GetUserProperty(const std::string& name, UserProperty& property) const {
    auto event = event_.lock();
    if (!event) return Result::ERR_INVALID_HANDLE;
    for (const auto& p : event->properties)
        if (p.name == name) {
            property = p;
            return Result::OK;
        }
    return Result::ERR_EVENT_NOTFOUND;
}

Result EventDescription::GetUserPropertyCount(int& count) const {
    auto event = event_.lock();
    if (!event) return Result::ERR_INVALID_HANDLE;
    count = static_cast<int>(event->properties.size());
    return Result::OK;
}

Result EventDescription::CreateInstance(EventInstance& instance) const {
    auto event = event_.lock();
    if (!event) {
        // Overwrites any handle the caller passed in, so a failed call cannot leave it controlling
        // an earlier instance.
        instance = EventInstance();
        return Result::ERR_INVALID_HANDLE;
    }
    return RuntimeManager::CreateInstance(event->path, instance);
}

Result EventDescription::GetInstanceList(std::vector<EventInstance>& instances) const {
    instances.clear();
    auto event = event_.lock();
    if (!event) return Result::ERR_INVALID_HANDLE;
    for (const auto& [id, data] : detail::State().instances)
        if (data.event == event) instances.push_back(EventInstance(id));
    return Result::OK;
}

// Builds the whole list to count it. An invalid handle sets `count` to 0, whereas
// GetUserPropertyCount leaves its output alone.
Result EventDescription::GetInstanceCount(int& count) const {
    std::vector<EventInstance> instances;
    const Result result = GetInstanceList(instances);
    count = static_cast<int>(instances.size());
    return result;
}

std::string EventDescription::Path() const {
    auto event = event_.lock();
    return event ? event->path : std::string();
}

// Compares ownership instead of locking, so the answer stays the same after the event is gone:
// copies of an expired handle are still equal, and handles to two different expired events still
// differ. Two default handles are equal.
bool EventDescription::operator==(const EventDescription& other) const {
    return !event_.owner_before(other.event_) && !other.event_.owner_before(event_);
}

} // namespace pf::audio
