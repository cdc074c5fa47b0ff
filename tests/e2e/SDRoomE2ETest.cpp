// The avatar room end to end: the client binary signs in as a guest on the
// development server and the input script opens the lobby's menu and its
// avatar entry. The room reads the guest's labs from the server and shows
// the lab sample's avatar lab with the three avatars placed in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

constexpr long kSDRoomFrames = 3000;
constexpr double kSDRoomSeconds = 120;
// The guest the sign-in makes (routes/users.py).
constexpr int kRoomGuest = 8001;

class SDRoomE2E : public e2e::RoadTest {};

TEST_F(SDRoomE2E, TheMenusAvatarEntryShowsTheFirstAvatarLabWithItsAvatars) {
    StartServer();
    const std::string script = std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
                               " tap BTN_Hamburger when shows UIL_EventBanner_Normal; tap BTN_Avatar;"
                               " view when shows SD_Character_401";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kSDRoomFrames, "none"), kSDRoomSeconds);
    const std::string tail = Tail(run.out);
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 1u) << tail;
    const std::string room = e2e::ViewBlock(views[0], "UIL_SDRoom");
    ASSERT_FALSE(room.empty()) << views[0];
    for (const char* avatar : {"SD_Character_101", "SD_Character_401", "SD_Character_1"})
        EXPECT_FALSE(e2e::ViewBlock(room, avatar).empty()) << avatar << "\n" << room;
    EXPECT_TRUE(e2e::ViewBlock(room, "SD_Character_2").empty()) << "the fox is owned, not placed";

    int loads = 0;
    const pf::JsonValue requests = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
    for (std::size_t i = 0; i < requests.Size(); ++i)
        if (requests.At(i).Get("path").AsString() == "/lab/all/" + std::to_string(kRoomGuest)) ++loads;
    EXPECT_EQ(loads, 1);
}

} // namespace
