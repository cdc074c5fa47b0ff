// The engine's permission query and request, headless: nothing granted until
// granted, requests recorded and handed to the stand-in for the player.
#include "platform/android/Permission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pf::android::Permission;

namespace {

TEST(PermissionTest, ARequestReachesThePlayersStandInWhoseAnswerTheNextQuerySees) {
    Permission::Reset();
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission("android.permission.CAMERA"));
    Permission::RequestUserPermission("android.permission.CAMERA");
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission("android.permission.CAMERA")) << "nobody answered";

    Permission::SetRequestHandler([](const std::string& permission) { Permission::Grant(permission); });
    Permission::RequestUserPermission("android.permission.CAMERA");
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission("android.permission.CAMERA"));
    EXPECT_EQ(Permission::Requests(), (std::vector<std::string>{"android.permission.CAMERA", "android.permission.CAMERA"}));

    Permission::Revoke("android.permission.CAMERA");
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission("android.permission.CAMERA"));
    Permission::Grant("android.permission.SEND_SMS");
    Permission::Reset();
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission("android.permission.SEND_SMS"));
    EXPECT_TRUE(Permission::Requests().empty());
}

} // namespace
