// What the data registration fills for the shop's records: the potential
// list a reply hands over is stored with each entry's expiry counted from its
// arrival, and each entry finds its skill row in the held skill table.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "net/api/NetPlayerRecords.h"
#include "core/app/Roles.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::UserPotentialSkill;

TEST(ProductRecordFillsTest, APotentialListIsStoredWithExpiriesFromItsArrival) {
    dw::test::CapturedLog log; // holds the engine
    const pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()};
    RegisterData();
    ZuPlayerInfo& player = ZuPlayerInfo::Create();
    const pf::DateTime arrival = pf::DateTime::FromUnixTimeMilliseconds(1767225600000);
    const pf::ManualWallClock clock(arrival);
    GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(SampleTable("skill"))));
    const SkillData& anyRow = GameDB::skill()->skillData.front();

    std::vector<UserPotentialSkill> reply(2);
    reply[0].skillId = anyRow.id;
    reply[0].remainTime = 60000;
    reply[1].skillId = -1;
    dw::RoleOf<dw::NetPlayerRecords>()->SetPotentialList(reply);
    ASSERT_TRUE(player.p_potentialList);
    const std::vector<UserPotentialSkill>& list = *player.p_potentialList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].GetExpiredTime(), arrival.ToLocalTime().AddMilliseconds(60000));
    EXPECT_EQ(list[1].GetExpiredTime(), arrival.ToLocalTime());
    EXPECT_EQ(list[0].GetSkillData(), &anyRow);
    EXPECT_EQ(list[1].GetSkillData(), nullptr);
    GameDB::Clear();
}

} // namespace
