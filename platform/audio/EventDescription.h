#pragma once
// A handle to an event of a loaded bank. It is valid while that bank stays
// loaded; afterwards every call answers ERR_INVALID_HANDLE.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioTypes.h"

namespace pf::audio {

namespace detail {
struct EventData;
}
class EventInstance;

class EventDescription {
public:
    EventDescription() = default;

    bool IsValid() const;
    Result GetPath(std::string& path) const;
    // Length of the event's timeline in milliseconds.
    Result GetLength(int& lengthMs) const;
    Result IsLooping(bool& looping) const;
    // ERR_EVENT_NOTFOUND when the event has no property of that name
    // (names compare exactly).
    Result GetUserProperty(const std::string& name, UserProperty& property) const;
    Result GetUserPropertyCount(int& count) const;
    Result CreateInstance(EventInstance& instance) const;
    // The live instances of this event (released ones that still play
    // included), oldest first.
    Result GetInstanceCount(int& count) const;
    Result GetInstanceList(std::vector<EventInstance>& instances) const;

    // The path, or empty when invalid.
    std::string Path() const;

    bool operator==(const EventDescription& other) const;

private:
    friend class RuntimeManager;
    friend class EventInstance;
    friend class Bank;
    explicit EventDescription(std::weak_ptr<const detail::EventData> event) : event_(std::move(event)) {}
    std::weak_ptr<const detail::EventData> event_;
};

} // namespace pf::audio
