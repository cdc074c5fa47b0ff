#pragma once
// What the game's analytics are to the story commands, a role (core/app/Roles.h)
// the application plays over ZuPluginLogManager.
#include <string>

namespace dw {

class StoryAnalytics {
public:
    virtual ~StoryAnalytics() = default;
    // ZuEnum.ConvertAllCase over ZuPluginLogManager.ZuE_EVENT_LOG_TYPE: the
    // number of the event type the name gives as written, title-cased or
    // upper-cased; 0 (None) when no form names one.
    virtual int EventTypeAllCase(const std::string& name) const = 0;
    // ZuPluginLogManager.TrackEvent_NewUser(eventType).
    virtual void TrackNewUserEvent(int eventType) = 0;
};

} // namespace dw
