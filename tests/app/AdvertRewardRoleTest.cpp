// The rewarded advert's revival, which the settings call up through a role:
// the application's registration leaves it played.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "core/app/Roles.h"
#include "platform/engine/Engine.h"
#include "settings/AdvertReward.h"

namespace {

TEST(AdvertRewardRoleTest, TheCharactersPlayTheAdvertsReward) {
    pf::Engine engine;
    app::RegisterGameModules({});
    EXPECT_NE(dw::RoleOf<dw::AdvertReward>(), nullptr) << "characters";
    const std::vector<std::string> unset = dw::UnsetRoles();
    EXPECT_EQ(std::find(unset.begin(), unset.end(), "dw::AdvertReward"), unset.end());
}

} // namespace
