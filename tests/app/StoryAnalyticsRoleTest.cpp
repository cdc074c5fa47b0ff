// The application's player of the story commands' analytics role: an event
// name in the forms the "eventLog" command accepts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StoryRoles.h"
#include "core/app/Roles.h"
#include "story/commands/game/StoryAnalytics.h"

namespace {

TEST(StoryAnalyticsRoleTest, AnEventIsNamedAsWrittenTitleCasedOrUpperCased) {
    app::SetStoryRoles();
    dw::StoryAnalytics* analytics = dw::RoleOf<dw::StoryAnalytics>();
    ASSERT_NE(analytics, nullptr);
    struct Case {
        std::string name;
        int type;
    };
    const std::vector<Case> cases = {
        {"PrologueTalkStart", 27}, // as declared
        {"launch", 1},             // title case restores a single capital
        {"prologuetalkstart", 0},  // but not the inner ones, and the upper case is no name either
        {"PROLOGUETALKEND", 0},
        {"None", 0},
        {"CompleteUnpacking", 56},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(analytics->EventTypeAllCase(c.name), c.type) << c.name;
    analytics->TrackNewUserEvent(27); // reports nothing in this build, and does not fail
}

} // namespace
