// The start-up's small replies decoded from the server's JSON: the
// maintenance check without its keys lets the start-up go on, the membership
// gems and the cutout models under their own keys, and the service records
// under their short keys.
#include <gtest/gtest.h>

#include "data/records/ServiceRecords.h"
#include "net/api/DisplayCutoutApi.h"
#include "net/api/InitApi.h"
#include "net/api/MembershipApi.h"
#include "platform/lib/Json.h"

namespace {

using namespace Duskwarden::Model;

TEST(ServiceRecordsTest, AServerCheckWithoutItsKeysIsNeitherMaintenanceNorItsAnnouncement) {
    const auto none = pf::FromJson<InitApi::ServerCheckResult>("{}");
    EXPECT_FALSE(none.serverCheck);
    EXPECT_FALSE(none.beforeServerCheck);
    const auto soon = pf::FromJson<InitApi::ServerCheckResult>(R"({"beforeServerCheck": true})");
    EXPECT_TRUE(soon.beforeServerCheck);
    EXPECT_FALSE(soon.serverCheck);
}

TEST(ServiceRecordsTest, TheRepliesReadTheirOwnKeys) {
    EXPECT_EQ(pf::FromJson<MembershipApi::ResultAvailableGem>(R"({"ersAvailableGem": 120, "availableGem": 5})")
                  .availableGem,
              120);
    const auto cutouts = pf::FromJson<DisplayCutoutApi::DisplayCutoutResult>(
        R"({"cutoutList": [{"dvm": "SM-G998B"}, {"deviceModel": "ignored"}, {}]})");
    ASSERT_EQ(cutouts.cutoutList.size(), 3u);
    EXPECT_EQ(cutouts.cutoutList[0].deviceModel, "SM-G998B");
    EXPECT_EQ(cutouts.cutoutList[1].deviceModel, "");

    const auto mapping = pf::FromJson<AuthMapping>(R"({"unm": 42, "apd": 20, "pid": "guest-42"})");
    EXPECT_EQ(mapping.userNum, 42);
    EXPECT_EQ(mapping.authProvider, AuthProvider::GUEST);
    EXPECT_EQ(mapping.providerId, "guest-42");
    EXPECT_EQ(pf::FromJson<ExceptionResult>(R"({"msg": "room closed"})").msg, "room closed");
    const auto ping = pf::FromJson<PingServerData>(R"({"rgd": "Seoul", "rg": "KR", "ip": "10.0.0.1"})");
    EXPECT_EQ(ping.region, "KR");
    EXPECT_EQ(ping.pingTime, 0) << "the checker's to fill";
    EXPECT_EQ(pf::ToJson(ping), R"({"rgd":"Seoul","rg":"KR","ip":"10.0.0.1","pingTime":0})");
}

} // namespace
